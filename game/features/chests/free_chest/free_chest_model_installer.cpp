/*
 * Binds the free chest's model and its network handler as single instances, so that whatever
 * resolves them from this container shares one offer and one set of counters.
 */
#include "game/features/chests/free_chest/free_chest_model_installer.h"

#include "game/features/chests/free_chest/free_chest_model.h"
#include "game/features/chests/free_chest/free_chest_network_handler.h"
#include "game/features/chests/free_chest/free_chest_settings.h"
#include "game/networking/game_session_system.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/user_inventory.h"
#include "game/services/ads/ads_service.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "platform/async/cancellation.h"

namespace game::features::chests {

void FreeChestModelInstaller::InstallBindings() {
  Container().BindInterfacesAndSelfTo<FreeChestModel>().AsSingle();
  // Bound under its interfaces alone, so it is not resolvable as the concrete class, unlike the
  // model.
  Container().BindInterfacesTo<FreeChestNetworkHandler>().AsSingle().NonLazy();
}

}  // namespace game::features::chests
