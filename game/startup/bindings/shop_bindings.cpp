#include "game/startup/bindings/shop_bindings.h"

#include "game/fishing/states/shop_state_settings.h"
#include "game/stand_ins/shop_model.h"
#include "game/stand_ins/shop_services.h"
#include "game/startup/bindings/settings_assets.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindShopSettings(di::DiContainer& container, std::shared_ptr<fishing::ShopStateSettings> settings) {
  container.Bind<fishing::ShopStateSettings>().FromInstance(std::move(settings));
}

void BindShop(di::DiContainer& container) {
  container.Bind<si::ChestContentModelFactory>().AsSingle();
  si::BindRecording<si::OffersService, si::RecordingOffersService>(container).NonLazy();
  container.Bind<si::OffersModel>().AsSingle();
  container.BindInterfacesTo<si::PurchasesStorageProvider>().AsSingle();
  container.Bind<si::ShopModel>().AsSingle();
  container.Bind<si::IShopModel>().To<si::FakeShopModel>().AsSingle();
  container.Bind<si::OfferPackDetailsWindow>().AsSingle();
  container.BindInterfacesTo<si::ShopService>().AsSingle();
  si::BindRecording<si::IShopItemsProvider, si::RecordingShopItemsProvider>(container);
  container.Install<si::ShopProjectInstaller>();
}

}  // namespace game::startup::bindings
