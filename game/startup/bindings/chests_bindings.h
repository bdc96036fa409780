#pragma once
// The chests subsystem in the project and location scene containers: the chests
// service, its network handler, the chest reward records and the free-chest
// model.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
// Its settings assets: the free chest's settings.
void BindChestsSettings(platform::di::DiContainer& container);
void BindChests(platform::di::DiContainer& container);
// The location scene's part: the chest scene mechanics.
void BindChestsScene(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
