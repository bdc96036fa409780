#pragma once
// The cards menu subsystem in the project and location scene containers: the
// lures menu's cross-scene provider, the menu's analytics record and the cards
// fader.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
// Its settings assets: the cards fader's settings.
void BindCardsMenuSettings(platform::di::DiContainer& container);
void BindCardsMenu(platform::di::DiContainer& container);
// The location scene's part: the menus' shared data and the rods and lures menus.
void BindCardsMenuScene(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
