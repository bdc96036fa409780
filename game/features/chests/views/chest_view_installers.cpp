/*
 * Binds the chest views that the scene already holds into its container, so that other code gets
 * them by injection. Each installer checks its view field first and captures the view in a
 * function that injects it when the container or popup provider asks for it. The two popups go
 * through a popup provider keyed by popup id, while the strip is bound directly.
 */
#include "game/features/chests/views/chest_view_installers.h"

#include "game/features/chests/opening/chest_reward_presenter.h"
#include "game/features/chests/opening/chest_reward_root_view.h"
#include "game/features/chests/opening/chest_reward_view.h"
#include "game/features/chests/views/chest_popup_controller.h"
#include "game/features/chests/views/chests_slots_view_controller.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers_install.h"
#include "game/ui/popup_service.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/game_utils/installer_fields.h"

namespace game::features::chests {

namespace di = platform::di;
using Quellbay::Utils::ContainerQuellbayStaticExtensions;
using Quellbay::Utils::Filled;
using Quellbay::Utils::Injected;

void ChestsSlotsInstaller::InstallBindings() {
  auto view = Filled(_chestsSlotsViewController, "ChestsSlotsInstaller", "_chestsSlotsViewController");
  // Binds the strip's interfaces and its own class to one shared instance, so users of either
  // reach the same view.
  Container()
      .BindInterfacesAndSelfTo<ChestsSlotsViewController>()
      .FromMethod([view](di::InjectContext& context) { return Injected(*context.Container, view); })
      .AsSingle();
}

void ChestPopupControllerInstaller::InstallBindings() {
  auto& container = Container();
  auto popup = Filled(_chestPopupController, "ChestPopupControllerInstaller", "_chestPopupController");
  // The view is injected from the container handed to the function, not from the captured scene
  // container.
  ui::PopupProvidersInstallUtils::BindPopupSingleInstanceProvider<ChestPopupController>(
      container, container.CreateSubContainer(), [popup](di::DiContainer& from) { return Injected(from, popup); },
      ui::QuellbayPopups::ChestPopup);
}

void ChestRewardViewInstaller::InstallBindings() {
  using Mvpd = ui::MvpdStaticExtensions;
  auto& container = Container();
  auto view = Filled(_chestRewardView, "ChestRewardViewInstaller", "_chestRewardView");
  auto factory = Mvpd::BindVpFactoryAndGetContainer<IChestRewardVpFactory, ChestRewardVpFactory>(container);
  // The presenter is bound in the factory's own container, so it has to be added to the one
  // returned above and not to the scene's.
  Mvpd::BindMainPresenter<ChestRewardPresenter>(*factory, true, false);
  ui::PopupProvidersInstallUtils::BindPopupSingleInstanceProvider<ChestRewardView>(
      container, container.CreateSubContainer(), [view](di::DiContainer& from) { return Injected(from, view); },
      ui::QuellbayPopups::ChestReward);
  // Nothing here asks for the root, so NonLazy is what gets it created with the scene; AsSingle
  // keeps it to one.
  ContainerQuellbayStaticExtensions::BindSelfWithIDisposable<ChestRewardRootView>(container).AsSingle().NonLazy();
}

}  // namespace game::features::chests
