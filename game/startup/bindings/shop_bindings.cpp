/*
 * Registers the shop's services, models and settings in the project container. BindShopSettings
 * takes a ready settings object, while BindShop leaves the building to the container and ends with
 * the shop's own project installer. Where one object stands behind several interfaces, its users
 * share its state without naming its class.
 */
#include "game/startup/bindings/shop_bindings.h"

#include "game/features/shop/offers_service.h"
#include "game/features/shop/purchases_storage_provider.h"
#include "game/features/shop/shop_catalogue.h"
#include "game/features/shop/shop_items_provider.h"
#include "game/features/shop/shop_project_installer.h"
#include "game/features/shop/shop_service.h"
#include "game/fishing/states/shop_state_settings.h"
#include "game/networking/game_session_system.h"
#include "game/networking/shop_networking.h"
#include "game/player_state/shop_items.h"
#include "game/player_state/user_inventory.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/ui/chest_contents/chest_content_model.h"
#include "libs/game_utils/coroutine_manager.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace fs = game::features::shop;

void BindShopSettings(di::DiContainer& container, std::shared_ptr<fishing::ShopStateSettings> settings) {
  // The pointer is passed on as given, with no default for null as the level-up popup's settings
  // have, so the caller must supply the settings.
  container.Bind<fishing::ShopStateSettings>().FromInstance(std::move(settings));
}

void BindShop(di::DiContainer& container) {
  container.Bind<ui::ChestContentModelFactory>().AsSingle();
  // The one binding written out here that is NonLazy: the offers service is built with the
  // container, not on first request.
  container.Bind<fs::OffersService, fishing::IOffersService>().To<fs::OffersService>().AsSingle().NonLazy();
  container.Bind<player_state::OffersModel>().AsSingle();
  // The two interfaces named IShopModel are different types, one of the player state and one of
  // the UI; both lead to the same model.
  container.Bind<fs::ShopModel, player_state::IShopModel, ui::IShopModel>().To<fs::ShopModel>().AsSingle();
  container.BindInterfacesTo<fs::ShopItemsProvider>().AsSingle();
  container.BindInterfacesTo<fs::PurchasesStorageProvider>().AsSingle();
  container.BindInterfacesTo<fs::ShopService>().AsSingle();
  container.Install<fs::ShopProjectInstaller>();
}

}  // namespace game::startup::bindings
