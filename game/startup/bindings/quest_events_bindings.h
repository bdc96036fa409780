#pragma once
// The quest events subsystem in the project and location scene containers.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
void BindQuestEvents(platform::di::DiContainer& container);
// The location scene's part: the hub's quest-events button.
void BindQuestEventsScene(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
