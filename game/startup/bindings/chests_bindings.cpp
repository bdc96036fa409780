#include "game/startup/bindings/chests_bindings.h"

#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "game/stand_ins/chests_scene_services.h"
#include "game/player_state/testing/fake_chests_service.h"
#include "game/stand_ins/chests_services.h"
#include "game/startup/bindings/settings_assets.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindChestsSettings(di::DiContainer& container) {
  BindBlankSettings<si::FreeChestSettings>(container);
}

void BindChests(di::DiContainer& container) {
  si::BindRecording<si::ChestsService, si::RecordingChestsService>(container).NonLazy();
  container.Bind<player_state::IChestsService>().To<player_state::testing::FakeChestsService>().AsSingle();
  container.Bind<si::IChestsNetworkHandler>().To<si::ChestsNetworkHandler>().AsSingle().NonLazy();
  container.Bind<si::ChestRewardModel>().AsSingle();
  container.Bind<si::ChestRewardData>().AsSingle();
  container.Bind<si::ChestRewardAnalyticsData>().AsSingle();
  container.Bind<si::IFreeChestModel>().FromSubContainerResolve().ByInstaller<si::FreeChestModelInstaller>().AsCached().NonLazy();
  container.BindInterfacesTo<services::collection_rewards::CollectionRewardsNetworkHandler>().AsSingle().NonLazy();
}

void BindChestsScene(di::DiContainer& container) {
  container.BindInterfacesAndSelfTo<si::ChestSceneMechanics>().AsSingle().NonLazy();
}

}  // namespace game::startup::bindings
