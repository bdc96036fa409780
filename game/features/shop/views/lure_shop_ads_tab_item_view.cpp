/*
 * Passes the refresh button's clicks on as the card's own event and lets the timer text and button
 * state be set from outside, doing nothing for a part that is absent.
 */
#include "game/features/shop/views/lure_shop_ads_tab_item_view.h"

#include "platform/engine/game_object.h"

namespace game::features::shop {

void LureShopAdsTabItemView::Awake() {
  // The event is raised at click time, so listeners added after Awake are reached too.
  if (_refreshButton) _refreshButton->onClick += [this] { OnRefreshButtonPress(); };
}

void LureShopAdsTabItemView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_timerText);
  map.Remap(_refreshButton);
}

void LureShopAdsTabItemView::SetTimer(std::string text) {
  if (_timerText) _timerText->SetText(std::move(text));
}

void LureShopAdsTabItemView::SetButtonEnability(bool enabled) {
  if (_refreshButton) _refreshButton->SetInteractable(enabled);
}

}  // namespace game::features::shop
