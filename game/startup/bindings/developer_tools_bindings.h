#pragma once
// The developer tools subsystem in the project container: the cheats and the
// benchmark player.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
// Its settings assets: the benchmark player's settings.
void BindDeveloperToolsSettings(platform::di::DiContainer& container);
void BindDeveloperTools(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
