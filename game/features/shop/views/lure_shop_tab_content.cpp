/*
 * Joins the Lures tab's item list with the shared lure shop data and the ad card. UpdateItems
 * rebuilds the rows, puts the card first and publishes the offers. While enabled, the tab also
 * listens to the same data and rebuilds its rows when somebody else sets new offers. The
 * _publishing flag keeps these two directions from feeding each other.
 */
#include "game/features/shop/views/lure_shop_tab_content.h"

#include "game/features/shop/lure_shop/lure_shop_data.h"
#include "game/features/shop/views/lure_shop_ads_tab_item_view.h"
#include "game/features/shop/views/lure_shop_asd_tab_item_presenter.h"
#include "game/player_state/shop_items.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"

namespace game::features::shop {

void LureShopTabContent::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  ShopTabContent::Inject(container, arguments);
  using Deps = platform::di::Deps<LureShopAsdTabItemPresenter, LureShopData>;
  // The null pointer is never a real object; it only carries the dependency list's type to the
  // call.
  platform::engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &LureShopTabContent::Construct, container,
                                     arguments);
}

void LureShopTabContent::Construct(std::shared_ptr<LureShopAsdTabItemPresenter> presenter,
                                   std::shared_ptr<LureShopData> lureShopData) {
  _presenter = std::move(presenter);
  _lureShopData = std::move(lureShopData);
  PlaceCard();
}

void LureShopTabContent::OnCloned(const platform::engine::CloneMap& map) {
  ShopTabContent::OnCloned(map);
  map.Remap(_adsCard);
}

// The card leaves its place in the template for the item list, and stays first there.
void LureShopTabContent::PlaceCard() {
  if (!_adsCard) return;
  auto& card = _adsCard->transform();
  auto* list = _itemsParent ? static_cast<platform::engine::Transform*>(_itemsParent.get()) : &transform();
  // True only until the card has been moved: afterwards its parent is the list, so later calls
  // just put it first again. Without an _itemsParent the content itself is the list and nothing
  // moves.
  if (card.parent() == &transform() && list != &transform()) {
    card.SetParent(list, false);
    _adsCard->gameObject().SetActive(true);
  }
  card.SetAsFirstSibling();
}

void LureShopTabContent::UpdateItems() {
  ShopTabContent::UpdateItems();
  PlaceCard();
  PublishItems();
}

void LureShopTabContent::PublishItems() {
  if (!_lureShopData) return;
  LureShopData::Offers offers;
  // Items of other types are left out: five items of which four are offers publish four.
  for (const auto& item : _items)
    if (auto offer = std::dynamic_pointer_cast<player_state::OfferShopItemModel>(item)) offers.push_back(std::move(offer));
  // Setting the value can call this tab's own subscriber at once, so the flag has to be up around
  // the call.
  _publishing = true;
  _lureShopData->Items.SetValue(std::move(offers));
  _publishing = false;
}

void LureShopTabContent::OnEnable() {
  ShopTabContent::OnEnable();
  if (_presenter && _adsCard) static_cast<ui::IPresenter&>(*_presenter).SetView(_adsCard->AsPopup());
  if (!_lureShopData) return;
  // Clears what an earlier enable left, so that one change does not rebuild the rows twice.
  DisposeSubscriptions();
  // Skip(1) drops the value delivered on subscribing, so only later changes replace the items.
  _subscriptions.push_back(_lureShopData->Items.AsObservable().Skip(1).Subscribe([this](const LureShopData::Offers& offers) {
    if (_publishing) return;
    _items.assign(offers.begin(), offers.end());
    // The qualified call rebuilds the rows without the override's PublishItems, which would send
    // the received offers back.
    ShopTabContent::UpdateItems();
    PlaceCard();
  }));
}

void LureShopTabContent::OnDisable() {
  ShopTabContent::OnDisable();
  // Hiding the card ends the presenter's binding.
  if (_adsCard && _adsCard->HasOwner() && !_adsCard->gameObject().IsDestroyed()) _adsCard->Hide(true);
  DisposeSubscriptions();
}

void LureShopTabContent::DisposeSubscriptions() {
  for (const auto& subscription : std::exchange(_subscriptions, {})) subscription->Dispose();
}

}  // namespace game::features::shop
