#pragma once
// The rewards, results and area screens subsystem in the project and location
// scene containers: its settings asset of the level-up rewards popup.
#include <memory>

#include "platform/di/di_container.h"

namespace game::features::reward_screens {
class LevelUpRewardsPopupSettings;
}

namespace game::startup::bindings {
// The designers' values of the level-up popup; null binds the defaults.
void BindRewardsScreensSettings(platform::di::DiContainer& container,
                                std::shared_ptr<features::reward_screens::LevelUpRewardsPopupSettings> levelUpRewardsPopupSettings);
// The location scene's part: the area unlock progress.
void BindRewardsScreensScene(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
