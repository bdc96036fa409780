#include "game/startup/bindings/screens_bindings.h"

#include "game/features/championship/championships_pages.h"
#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/systems/championship_system_faces.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/duel_faces.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/screens_model.h"
#include "libs/game_utils/di_container_extensions.h"
#include "game/features/shop/resources_group.h"
#include "game/startup/screens_stand_ins.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/popup_service.h"

namespace game::startup::bindings {

void BindShopAndChampionshipScreens(platform::di::DiContainer& container) {
  container.Install<features::shop::ResourcesGroupGenericInstaller>();
  container.Install<features::championship::ChampionshipsInstaller<ChampionshipPresenters>>();
}

}  // namespace game::startup::bindings
