#pragma once
// The Lures tab: its item list leads with the ad refresh card, and the tab
// shares its lure offers with the lure shop, both ways: it publishes the
// offers it shows, and shows the ones an ad refresh brings.
#include <memory>
#include <vector>

#include "game/features/shop/views/shop_tab_content.h"

namespace game::features::shop {

class LureShopAdsTabItemView;
class LureShopAsdTabItemPresenter;
class LureShopData;

class LureShopTabContent final : public ShopTabContent {
 public:
  // Set in the layout: a child of the content until it is first placed.
  std::shared_ptr<LureShopAdsTabItemView> _adsCard;

  LureShopTabContent() = default;
  LureShopTabContent(const LureShopTabContent& other) : ShopTabContent(other), _adsCard(other._adsCard) {}

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<LureShopAsdTabItemPresenter> presenter, std::shared_ptr<LureShopData> lureShopData);

  void UpdateItems() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlaceCard();
  void PublishItems();
  void DisposeSubscriptions();

  std::shared_ptr<LureShopAsdTabItemPresenter> _presenter;
  std::shared_ptr<LureShopData> _lureShopData;
  std::vector<platform::DisposablePtr> _subscriptions;
  // Set while this tab publishes, so it does not take its own offers back.
  bool _publishing = false;
};

}  // namespace game::features::shop
