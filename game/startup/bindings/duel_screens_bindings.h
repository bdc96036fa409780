#pragma once
// The duel screens subsystem in the project and location scene containers: its
// settings assets, the duel result and participant view settings.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
void BindDuelScreensSettings(platform::di::DiContainer& container);
// The location scene's part: the points fly effect.
void BindDuelScreensScene(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
