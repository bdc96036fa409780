#pragma once
// The screens' pages and view entries in the project container, in four
// parts run in this order: the start-up and general screens with the reward
// claims; the main game screen; the menus, the collections and the
// connection warning; the shop's resource groups and the championships.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
void BindStartupAndGeneralScreens(platform::di::DiContainer& container);
void BindMainGameScreen(platform::di::DiContainer& container);
void BindMenuScreens(platform::di::DiContainer& container);
void BindShopAndChampionshipScreens(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
