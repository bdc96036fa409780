/*
 * Binds the level-up popup's settings for the project container and the area unlock progress for
 * the location scene; the two calls serve different containers and share no state.
 */
#include "game/startup/bindings/rewards_screens_bindings.h"

#include "game/features/reward_screens/rewards_popup/level_up_rewards_popup.h"
#include "game/player_state/user_inventory.h"
#include "game/services/area_progression/area_unlock_progress_service.h"

namespace game::startup::bindings {

namespace di = platform::di;

void BindRewardsScreensSettings(di::DiContainer& container,
                                std::shared_ptr<features::reward_screens::LevelUpRewardsPopupSettings> levelUpRewardsPopupSettings) {
  // Null is replaced before the pointer is moved on, so the container is not handed a null
  // settings object.
  if (!levelUpRewardsPopupSettings) levelUpRewardsPopupSettings = std::make_shared<features::reward_screens::LevelUpRewardsPopupSettings>();
  container.Bind<features::reward_screens::LevelUpRewardsPopupSettings>().FromInstance(std::move(levelUpRewardsPopupSettings));
}

void BindRewardsScreensScene(di::DiContainer& container) {
  // Reads the player's stars and location afresh on every call.
  container.BindInterfacesAndSelfTo<services::area_progression::AreaUnlockProgressService>().AsSingle().NonLazy();
}

}  // namespace game::startup::bindings
