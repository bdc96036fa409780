/*
 * Hands the container everything the shop screen is assembled from. Objects already laid out in
 * the scene are bound first, through methods that inject them when they are asked for; the
 * factories follow, then the classes the container builds itself. The two ad currency presenters
 * are bound under their own class and again under an interface that leads back to that class.
 */
#include "game/features/shop/views/shop_installer.h"

#include "game/features/shop/ads_currencies/buy_ads_currencies_data.h"
#include "game/features/shop/ads_currencies/buy_ads_currencies_system.h"
#include "game/features/shop/views/buy_ads_currencies_tab_presenter.h"
#include "game/features/shop/views/buy_ads_currencies_tab_red_dot_presenter.h"
#include "game/features/chests/chest_scene_mechanics.h"
#include "game/features/chests/chests_service.h"
#include "game/features/shop/views/purchased_item_presenters.h"
#include "game/features/shop/views/shop_screen.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/resources_bar.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "libs/game_utils/di_container_extensions.h"
#include "game/fishing/states/shop_state_settings.h"
#include "libs/game_utils/installer_fields.h"

namespace game::features::shop {

namespace di = platform::di;
using Quellbay::Utils::Filled;
using Quellbay::Utils::Injected;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

void ShopInstaller::InstallBindings() {
  auto& container = Container();
  // Filled gets the field together with its class and field name, at install time and not on first
  // use. The lambda captures this local pointer, not the installer, so it keeps the presenter
  // alive by itself.
  auto itemsList = Filled(_itemsListPurchasedItemPresenter, "ShopInstaller", "_itemsListPurchasedItemPresenter");
  container.Bind<ItemsListPurchasedItemPresenter>()
      .FromMethod([itemsList](di::InjectContext& context) { return Injected(*context.Container, itemsList); })
      .AsSingle();
  auto coins = Filled(_currencyPurchasedItemPresenter, "ShopInstaller", "_currencyPurchasedItemPresenter");
  container.Bind<CurrencyPurchasedItemPresenter>()
      .FromMethod([coins](di::InjectContext& context) { return Injected(*context.Container, coins); })
      .AsSingle();
  auto screen = Filled(_shopInterfaceController, "ShopInstaller", "_shopInterfaceController");
  // One binding carries both the class and the interface, so both share the single screen.
  container.Bind<ShopInterfaceController, fishing::IShopInterfaceController>()
      .FromMethod([screen](di::InjectContext& context) { return Injected(*context.Container, screen); })
      .AsSingle();
  BindShopItemViewFactory(container);
  BindShopDetailsWindowFactory(container);
  container.Bind<ShopTabContentFactory>().AsSingle();
  container.BindInterfacesAndSelfTo<ChestPurchasedItemPresenter>().AsSingle();
  Ext::BindSelfWithIDisposable<BuyAdsCurrenciesTabPresenter>(container).AsSingle();
  // FromResolve goes through the class binding above, so a user of the interface gets that same
  // presenter and not a second one.
  container.Bind<fishing::IBuyAdsCurrenciesTabPresenter>().To<BuyAdsCurrenciesTabPresenter>().FromResolve();
  Ext::BindSelfWithIDisposable<BuyAdsCurrenciesTabRedDotPresenter>(container).AsSingle();
  container.Bind<fishing::IBuyAdsCurrenciesTabRedDotPresenter>().To<BuyAdsCurrenciesTabRedDotPresenter>().FromResolve();
}

}  // namespace game::features::shop
