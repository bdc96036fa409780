#include "game/startup/bindings/chests_bindings.h"

#include "game/features/chests/chest_scene_mechanics.h"
#include "game/features/chests/chests_network_handler.h"
#include "game/features/chests/chests_service.h"
#include "game/features/chests/free_chest/free_chest_model.h"
#include "game/features/chests/free_chest/free_chest_model_installer.h"
#include "game/features/chests/free_chest/free_chest_settings.h"
#include "game/features/chests/opening/chest_reward_model.h"
#include "game/features/chests/views/free_chest_presenter.h"
#include "game/networking/custom_request_handler_provider.h"
#include "game/networking/global_config.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/stand_ins/startup_services.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/ui/screens_data.h"
#include "libs/game_utils/coroutine_manager.h"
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
  container.BindInterfacesAndSelfTo<features::chests::ChestsService>().AsSingle().NonLazy();
  container.Bind<features::chests::IChestsNetworkHandler>()
      .To<features::chests::ChestsNetworkHandler>()
      .AsSingle()
      .NonLazy();
  container.BindInterfacesAndSelfTo<fch::ChestRewardModel>().AsSingle();
  container.BindInterfacesAndSelfTo<fch::ChestRewardData>().AsSingle();
  container.BindInterfacesAndSelfTo<fch::ChestRewardAnalyticsData>().AsSingle();
  // The free chest presenter takes the model itself, the rest its face.
  container.Bind<fch::IFreeChestModel, fch::FreeChestModel>()
      .FromSubContainerResolve()
      .ByInstaller<fch::FreeChestModelInstaller>()
      .AsCached()
      .NonLazy();
  container.BindInterfacesTo<services::collection_rewards::CollectionRewardsNetworkHandler>().AsSingle().NonLazy();
}

void BindChestsScene(di::DiContainer& container) {
  // The strip and the details popup are the scene's, bound by their installers.
  container.BindInterfacesAndSelfTo<fch::ChestSceneMechanics>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<fch::FreeChestPresenter>().AsSingle().NonLazy();
}

}  // namespace game::startup::bindings
