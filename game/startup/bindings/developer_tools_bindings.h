#pragma once
// The developer tools in the project container: with them the cheats
// service, which the performance overlay's benchmark switch and the round's
// cheat hooks reach, the debug windows' rectangle manager and the benchmark
// player's factory; without them an empty stand-in for the switch and the
// hooks.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
// Its settings assets: the benchmark player's settings, read when the first
// player is made.
void BindDeveloperToolsSettings(platform::di::DiContainer& container);
void BindDeveloperTools(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
