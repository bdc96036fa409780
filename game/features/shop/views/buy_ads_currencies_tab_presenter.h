#pragma once
// The Currencies tab while it is shown: each Ad-priced item can be bought
// while its watch limit and the ad placement allow, and otherwise shows the
// time until its limit period ends. Binding also makes the ad-currency
// tracking update every interval, until the tab is hidden.
#include <memory>

#include "game/features/shop/views/shop_tab_content.h"
#include "game/fishing/shop_faces.h"
#include "game/ui/presenters.h"
#include "platform/di/dependencies.h"

namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::features::shop {

class BuyAdsCurrenciesData;
class BuyAdsCurrenciesSystem;

class BuyAdsCurrenciesTabPresenter final : public ui::BasePresenter<ShopTabContent>,
                                           public fishing::IBuyAdsCurrenciesTabPresenter {
 public:
  using Dependencies = platform::di::Deps<BuyAdsCurrenciesData, BuyAdsCurrenciesSystem,
                                          services::localisation::LocalisationDataProvider>;

  BuyAdsCurrenciesTabPresenter(std::shared_ptr<BuyAdsCurrenciesData> data, std::shared_ptr<BuyAdsCurrenciesSystem> system,
                               std::shared_ptr<services::localisation::LocalisationDataProvider> localisation);

  bool HasView() const override { return View != nullptr; }
  // InvalidCastException for a content that is not a shop tab's.
  void Bind(std::shared_ptr<ui::BaseViewController> tabContent) override;

 protected:
  void SetView(const std::shared_ptr<ShopTabContent>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<ShopTabContent>& view) override;

 private:
  void RefreshItems(const ShopTabContent::ItemsMap& items);

  std::shared_ptr<BuyAdsCurrenciesData> _data;
  std::shared_ptr<BuyAdsCurrenciesSystem> _system;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  platform::DisposablePtr _itemsUpdated;
};

}  // namespace game::features::shop
