#pragma once
// The championship subsystem in the project container: its data, its systems
// and the recording stand-ins of the systems start-up calls.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
void BindChampionship(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
