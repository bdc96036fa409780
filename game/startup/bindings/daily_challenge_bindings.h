#pragma once
// The daily challenge subsystem in the project container.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
void BindDailyChallenge(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
