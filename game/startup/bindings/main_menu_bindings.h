#pragma once
// The main menu, rod selector and system popups subsystem in the project
// container: the chest info sprites, the experience converter, rate-us and
// feedback.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
// Its settings assets: the chest info sprite names.
void BindMainMenuSettings(platform::di::DiContainer& container);
void BindMainMenu(platform::di::DiContainer& container);
// The location scene's part; the rod selector binds itself.
void BindMainMenuScene(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
