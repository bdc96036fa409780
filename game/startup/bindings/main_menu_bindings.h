#pragma once
// The main menu, rod selector and system popups subsystem in the project
// container: the chest info sprites, the experience converter, rate-us and
// feedback.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
// The designer's table of the chest contents icons named by kind and
// rarity, in the resources' "Chests" folder.
inline constexpr const char* ChestInfoSpriteNamesFile = "ChestInfoSpriteNames.json";
// Its settings assets: the chest info sprite names.
void BindMainMenuSettings(platform::di::DiContainer& container);
void BindMainMenu(platform::di::DiContainer& container);
// The location scene's part; the rod selector binds itself.
void BindMainMenuScene(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
