/*
 * Puts the championship pages into the caller's container by installing one installer template,
 * instantiated with the presenter set chosen here. Nothing else happens in this code, so callers
 * depend on a plain function and need neither the template nor the presenters' headers.
 */
#include "game/features/championship/screens/championship_screens_installer.h"

#include "game/features/championship/championships_pages.h"
#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/screens/championship_presenters.h"
#include "game/features/championship/systems/championship_system_faces.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/states/pre_fishing_ceremonies_state_strategy.h"
#include "game/networking/localisation_data_provider.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/cards_menu_faces.h"
#include "game/ui/duel_faces.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/popup_service.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::features::championship {

// The container is borrowed for the call and changed in place; nothing is kept afterwards.
void InstallChampionshipScreens(platform::di::DiContainer& container) {
  // The template argument decides at compile time which presenters the pages get, so a different
  // set is chosen here and callers stay as they are.
  container.Install<ChampionshipsInstaller<ChampionshipPresenters>>();
}

}  // namespace game::features::championship
