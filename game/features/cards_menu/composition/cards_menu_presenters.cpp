/*
 * Binds the tab bar's presenter and the activatable that stands for the lures tab's entry.
 */
#include "game/features/cards_menu/composition/cards_menu_presenters.h"

#include "game/ui/view_entry_systems.h"
#include "platform/di/di_container.h"

namespace game::features::cards_menu {

void RodsTabPresenterInstaller::InstallBindings() {
  Container().Bind<ui::IPresenter, platform::IDisposable>().To<CardMenuTabsPresenter>().AsSingle();
  Container()
      .Bind<ui::IActivatable>()
      .FromMethod([](platform::di::InjectContext& c) -> std::shared_ptr<ui::IActivatable> {
        // Resolved when the factory runs, not while bindings are being installed.
        return c.Container->Resolve<ui::LuresMenuViewEntrySystem>();
      })
      .AsSingle();
}

}  // namespace game::features::cards_menu
