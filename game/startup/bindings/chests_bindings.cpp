#include "game/startup/bindings/chests_bindings.h"

#include "game/features/chests/free_chest/free_chest_model.h"
#include "game/features/chests/free_chest/free_chest_model_installer.h"
#include "game/features/chests/free_chest/free_chest_settings.h"
#include "game/features/chests/opening/chest_reward_model.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "game/stand_ins/chests_scene_services.h"
#include "game/player_state/testing/fake_chests_service.h"
#include "game/stand_ins/chests_services.h"
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/ui/screens_data.h"
#include "platform/engine/application_paths.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;
namespace fch = game::features::chests;

void BindChestsSettings(di::DiContainer& container) {
  container.Bind<fch::FreeChestSettings>().FromInstance(
      fch::FreeChestSettings::Load(platform::engine::ApplicationPaths::resourcesPath() / "Chests" / fch::FreeChestSettings::FileName));
}

void BindChests(di::DiContainer& container) {
  si::BindRecording<si::ChestsService, si::RecordingChestsService>(container).NonLazy();
  container.Bind<player_state::IChestsService>().To<player_state::testing::FakeChestsService>().AsSingle();
  container.Bind<si::IChestsNetworkHandler>().To<si::ChestsNetworkHandler>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<fch::ChestRewardModel>().AsSingle();
  container.BindInterfacesAndSelfTo<fch::ChestRewardData>().AsSingle();
  container.BindInterfacesAndSelfTo<fch::ChestRewardAnalyticsData>().AsSingle();
  container.Bind<fch::IFreeChestModel>().FromSubContainerResolve().ByInstaller<fch::FreeChestModelInstaller>().AsCached().NonLazy();
  container.BindInterfacesTo<services::collection_rewards::CollectionRewardsNetworkHandler>().AsSingle().NonLazy();
}

void BindChestsScene(di::DiContainer& container) {
  container.BindInterfacesAndSelfTo<si::ChestSceneMechanics>().AsSingle().NonLazy();
}

}  // namespace game::startup::bindings
