/*
 * Binds the free chest presenter and the button it works with into the scene's container.
 */
#include "game/startup/free_chest_timer_button_view_installer.h"

#include "game/features/chests/views/free_chest_presenter.h"
#include "game/ui/main_screen/free_chest_timer_button_view.h"
#include "libs/game_utils/installer_fields.h"

namespace game::startup {

void FreeChestTimerButtonViewInstaller::InstallBindings() {
  auto& container = Container();
  // NonLazy creates the presenter even if nothing asks for it, and AsSingle makes all its faces
  // one instance.
  container.BindInterfacesAndSelfTo<features::chests::FreeChestPresenter>().AsSingle().NonLazy();
  container.Bind<ui::FreeChestTimerButtonView>().FromInstance(
      Quellbay::Utils::Filled(_freeChestTimerButtonView, "FreeChestTimerButtonViewInstaller", "_freeChestTimerButtonView"));
}

}  // namespace game::startup
