/*
 * Keeps the rows of a shop tab in step with the ad-currency data. Bind casts the tab content and
 * passes its popup to the base presenter's SetView. From then on a change of the tab's items or of
 * EnabledPerItem leads to RefreshItems, which looks each Ad-priced item up by its id. The system's
 * ForceFrequentUpdate flag is raised in SetView and lowered in ViewUnsubscribe.
 */
#include "game/features/shop/views/buy_ads_currencies_tab_presenter.h"

#include "game/features/shop/ads_currencies/buy_ads_currencies_data.h"
#include "game/features/shop/ads_currencies/buy_ads_currencies_system.h"
#include "game/features/shop/views/offer_tracking_timer.h"
#include "game/player_state/shop_items.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "platform/engine/game_object.h"
#include "platform/system/exceptions.h"

namespace game::features::shop {

BuyAdsCurrenciesTabPresenter::BuyAdsCurrenciesTabPresenter(
    std::shared_ptr<BuyAdsCurrenciesData> data, std::shared_ptr<BuyAdsCurrenciesSystem> system,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation)
    : _data(std::move(data)), _system(std::move(system)), _localisation(std::move(localisation)) {}

void BuyAdsCurrenciesTabPresenter::Bind(std::shared_ptr<ui::BaseViewController> tabContent) {
  auto content = std::dynamic_pointer_cast<ShopTabContent>(tabContent);
  // Only a non-null content of another type throws; a null one returns on the next line and leaves
  // the present binding as it is.
  if (tabContent && !content) throw platform::InvalidCastException("The tab content is not a shop tab's content");
  if (!content) return;
  static_cast<ui::IPresenter&>(*this).SetView(content->AsPopup());
}

void BuyAdsCurrenciesTabPresenter::SetView(const std::shared_ptr<ShopTabContent>& view) {
  // With a subscription already held, a second one would repeat the refresh on each change, so the
  // rows are only brought up to date.
  if (!Disposables.empty()) {
    RefreshItems(view->Items());
  } else {
    _itemsUpdated = view->OnItemsUpdated.Add([this](const ShopTabContent::ItemsMap& items) { RefreshItems(items); });
    Disposables.push_back(_data->EnabledPerItem.Subscribe([this](const BuyAdsCurrenciesData::EnabledMap&) {
      if (View) RefreshItems(View->Items());
    }));
  }
  _system->ForceFrequentUpdate = true;
}

void BuyAdsCurrenciesTabPresenter::ViewUnsubscribe(const std::shared_ptr<ShopTabContent>&) {
  if (auto subscription = std::exchange(_itemsUpdated, nullptr)) subscription->Dispose();
  _system->ForceFrequentUpdate = false;
}

void BuyAdsCurrenciesTabPresenter::RefreshItems(const ShopTabContent::ItemsMap& items) {
  for (const auto& [item, view] : items) {
    if (!item || !view) continue;
    auto timer = view->gameObject().GetComponentInChildren<OfferTrackingTimer>(true);
    // For other prices the timer is hidden and the buy button is left untouched.
    if (item->Price.Type != player_state::PriceType::Ad) {
      if (timer) timer->gameObject().SetActive(false);
      continue;
    }
    const auto entry = _data->Find(item->Id);
    item->CanWatchAd = entry.Enabled;
    view->SetBuyButtonInteractable(entry.Enabled);
    if (!timer) continue;
    // Button and timer are opposites: Enabled true gives a usable button and no timer, false a
    // blocked button and a visible countdown.
    timer->gameObject().SetActive(!entry.Enabled);
    // The formatter captures its own pointer to the localisation instead of the presenter, so it
    // doesn't depend on the presenter's lifetime.
    timer->AssignData(std::make_shared<BasicTimeTrackable>(
        entry.EndTime, [localisation = _localisation](int32_t seconds) {
          return localisation->GetLocalisedTimeTwoValuesFormat(seconds);
        }));
  }
}

}  // namespace game::features::shop
