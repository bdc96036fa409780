/*
 * Builds the container from which test tabs, their tiles and their timers are injected. The caller
 * supplies the three shared services and keeps ownership of the result, which must live as long as
 * pages are made from it.
 */
#include "game/features/shop/tests/shop_tab_rigs.h"

#include "game/networking/api_protocol.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"

namespace game::features::shop::testing {

std::shared_ptr<platform::di::DiContainer> TabContainer(
    std::shared_ptr<player_state::UserInventory> inventory,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> host) {
  auto container = std::make_shared<platform::di::DiContainer>();
  container->Bind<player_state::UserInventory>().FromInstance(std::move(inventory));
  container->Bind<services::localisation::LocalisationDataProvider>().FromInstance(std::move(localisation));
  container->Bind<Quellbay::Utils::CoroutineManager>().FromInstance(std::move(host));
  // The factories are bound into the same container as the services, so the tiles and windows they
  // make can draw on the instances above.
  BindShopItemViewFactory(*container);
  BindShopDetailsWindowFactory(*container);
  return container;
}

}  // namespace game::features::shop::testing
