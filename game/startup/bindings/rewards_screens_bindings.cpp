#include "game/startup/bindings/rewards_screens_bindings.h"

#include "game/player_state/user_inventory.h"
#include "game/services/area_progression/area_unlock_progress_service.h"
#include "game/stand_ins/rewards_screens_services.h"
#include "game/startup/bindings/settings_assets.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindRewardsScreensSettings(di::DiContainer& container) {
  BindBlankSettings<si::LevelUpRewardsPopupSettings>(container);
}

void BindRewardsScreensScene(di::DiContainer& container) {
  // Reads the player's stars and location afresh on every call.
  container.BindInterfacesAndSelfTo<services::area_progression::AreaUnlockProgressService>().AsSingle().NonLazy();
}

}  // namespace game::startup::bindings
