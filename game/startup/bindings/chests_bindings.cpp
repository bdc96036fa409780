#include "game/startup/bindings/chests_bindings.h"

#include "game/features/chests/chests_network_handler.h"
#include "game/features/chests/chests_service.h"
#include "game/networking/custom_request_handler_provider.h"
#include "game/networking/global_config.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/stand_ins/chests_scene_services.h"
#include "game/stand_ins/chests_services.h"
#include "game/startup/bindings/settings_assets.h"
#include "libs/game_utils/coroutine_manager.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindChestsSettings(di::DiContainer& container) {
  BindBlankSettings<si::FreeChestSettings>(container);
}

void BindChests(di::DiContainer& container) {
  container.BindInterfacesAndSelfTo<features::chests::ChestsService>().AsSingle().NonLazy();
  container.Bind<features::chests::IChestsNetworkHandler>()
      .To<features::chests::ChestsNetworkHandler>()
      .AsSingle()
      .NonLazy();
  container.Bind<si::ChestRewardModel>().AsSingle();
  container.Bind<si::ChestRewardData>().AsSingle();
  container.Bind<si::ChestRewardAnalyticsData>().AsSingle();
  container.Bind<si::IFreeChestModel>().FromSubContainerResolve().ByInstaller<si::FreeChestModelInstaller>().AsCached().NonLazy();
}

void BindChestsScene(di::DiContainer& container) {
  container.BindInterfacesAndSelfTo<si::ChestSceneMechanics>().AsSingle().NonLazy();
}

}  // namespace game::startup::bindings
