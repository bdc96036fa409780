/*
 * Hands one container to four binding functions in turn, which between them bind the start-up,
 * main game, menu, shop and championship screens.
 */
#include "game/startup/scene_installers.h"

#include "game/startup/bindings/screens_bindings.h"

namespace game::startup {

void ScreensStateInstaller::InstallBindings() {
  auto& container = Container();
  bindings::BindStartupAndGeneralScreens(container);
  bindings::BindMainGameScreen(container);
  bindings::BindMenuScreens(container);
  bindings::BindShopAndChampionshipScreens(container);
}

}  // namespace game::startup
