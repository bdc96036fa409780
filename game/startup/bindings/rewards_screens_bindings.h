#pragma once
// The rewards, results and area screens subsystem in the project and location
// scene containers: its settings asset of the level-up rewards popup.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
void BindRewardsScreensSettings(platform::di::DiContainer& container);
// The location scene's part: the area unlock progress.
void BindRewardsScreensScene(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
