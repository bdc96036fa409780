#pragma once
// The quest events subsystem in the project container.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
void BindQuestEvents(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
