/*
 * Turns the view laid out in the scene into a popup that can be opened by its id. The view field
 * is checked first, then the presenter is bound in the container of its factory, the view is
 * offered through a popup provider, and the root view is created to drive the showing.
 */
#include "game/features/system_popups/rate_us/rate_us_view_installer.h"

#include "game/features/system_popups/rate_us/rate_us_presenter.h"
#include "game/features/system_popups/rate_us/rate_us_root_view.h"
#include "game/features/system_popups/rate_us/rate_us_system.h"
#include "game/features/system_popups/rate_us/rate_us_view.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers_install.h"
#include "game/ui/popup_service.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/game_utils/installer_fields.h"

namespace game::features::system_popups {

namespace di = platform::di;
using Quellbay::Utils::ContainerQuellbayStaticExtensions;
using Quellbay::Utils::Filled;
using Quellbay::Utils::Injected;

void RateUsViewInstaller::InstallBindings() {
  using Mvpd = ui::MvpdStaticExtensions;
  auto& container = Container();
  // Checked before anything is bound. The second and third arguments are the class and field names
  // as text, so a rename of the field has to be repeated here.
  auto view = Filled(_chestsRewardView, "RateUsViewInstaller", "_chestsRewardView");
  auto factory = Mvpd::BindVpFactoryAndGetContainer<IRateUsVpFactory, RateUsVpFactory>(container);
  Mvpd::BindMainPresenter<RateUsPresenter>(*factory, true, false);
  // The lambda keeps its own reference to the view and injects it from the container it is handed,
  // not from the scene's container directly.
  ui::PopupProvidersInstallUtils::BindPopupSingleInstanceProvider<RateUsView>(
      container, container.CreateSubContainer(), [view](di::DiContainer& from) { return Injected(from, view); },
      ui::QuellbayPopups::RateUs);
  // NonLazy creates the root along with the container, without waiting for another object to ask
  // for it.
  ContainerQuellbayStaticExtensions::BindSelfWithIDisposable<RateUsRootView>(container).AsSingle().NonLazy();
}

}  // namespace game::features::system_popups
