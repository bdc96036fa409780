#pragma once
// The start-up flow's strategy factory in the project container: a child
// container of the start-up steps, each bound under its step factory, whose
// strategy runs them.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
void BindStartupStrategy(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
