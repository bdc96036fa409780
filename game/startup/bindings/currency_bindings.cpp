/*
 * Binds the currency journal: one data object at the centre and a separate accounting model for
 * each part of the game, each reached through its own interface. The free function at the end is
 * the entry for start-up and only runs the installer.
 */
#include "game/startup/bindings/currency_bindings.h"

#include "game/player_state/currency_accounting.h"

namespace game::startup {

namespace ps = game::player_state;

void CurrencyAccountingInstaller::InstallBindings() {
  auto& container = Container();
  // The read and the mutable interface lead to the same single object, so what is written through
  // one is seen through the other.
  container.Bind<ps::ICurrencyAccountantData, ps::ICurrencyAccountantMutableData>().To<ps::CurrencyAccountantData>().AsSingle();
  // Of these models only this one is made without a request.
  container.Bind<ps::ICurrencyAccountingModel>().To<ps::CurrencyAccountingModel>().AsSingle().NonLazy();
  container.Bind<ps::IUpgradeCurrencyAccountingModel>().To<ps::UpgradeCurrencyAccountingModel>().AsSingle();
  container.Bind<ps::ICoreGameCurrencyAccountingModel>().To<ps::CoreGameCurrencyAccountingModel>().AsSingle();
  container.Bind<ps::IChestsCurrencyAccountingModel>().To<ps::ChestsCurrencyAccountingModel>().AsSingle();
  container.Bind<ps::IShopCurrencyAccountingModel>().To<ps::ShopCurrencyAccountingModel>().AsSingle();
  container.Bind<ps::ICollectionsCurrencyAccountingModel>().To<ps::CollectionsCurrencyAccountingModel>().AsSingle();
  container.Bind<ps::IDailyChallengeCurrencyAccountingModel>().To<ps::DailyChallengeCurrencyAccountingModel>().AsSingle();
}

namespace bindings {
void BindCurrencyAccounting(platform::di::DiContainer& container) { container.Install<CurrencyAccountingInstaller>(); }
}  // namespace bindings

}  // namespace game::startup
