/*
 * Registers the lure shop, the ad-paid currencies and their data as single instances, so the
 * systems and presenters resolved from this container work on the same data objects.
 */
#include "game/features/shop/shop_project_installer.h"

#include "game/features/shop/ads_currencies/buy_ads_currencies_data.h"
#include "game/features/shop/ads_currencies/buy_ads_currencies_system.h"
#include "game/features/shop/lure_shop/lure_shop_data.h"
#include "game/features/shop/lure_shop/lure_shop_system.h"
#include "game/features/shop/offers_service.h"
#include "game/features/shop/views/lure_shop_asd_tab_item_presenter.h"
#include "game/networking/shop_networking.h"
#include "game/services/ads/ads_service.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/toolkit/input_lock.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::features::shop {

using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

void ShopProjectInstaller::InstallBindings() {
  auto& container = Container();
  Ext::BindSelfWithIDisposable<LureShopAsdTabItemPresenter>(container).AsSingle();
  Ext::BindSelfWithIDisposable<LureShopSystem>(container).AsSingle();
  Ext::BindSelfWithIDisposable<BuyAdsCurrenciesSystem>(container).AsSingle();
  container.Bind<LureShopData>().AsSingle();
  // One instance answers for both the concrete class and the interface, so what is written through
  // the class is what a reader of fishing::IBuyAdsCurrenciesData sees. Binding the two apart would
  // risk two objects with different contents.
  container.Bind<BuyAdsCurrenciesData, fishing::IBuyAdsCurrenciesData>().To<BuyAdsCurrenciesData>().AsSingle();
}

}  // namespace game::features::shop
