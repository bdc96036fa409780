/*
 * Marks a tab button with a looping red dot and switches it with the AdsEnabled observable. Bind
 * clears the former dot and subscription before making new ones, and Dispose and the destructor
 * use the same cleanup.
 */
#include "game/features/shop/views/buy_ads_currencies_tab_red_dot_presenter.h"

#include "game/features/shop/ads_currencies/buy_ads_currencies_data.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/widgets/tabs.h"

namespace game::features::shop {

BuyAdsCurrenciesTabRedDotPresenter::BuyAdsCurrenciesTabRedDotPresenter(
    std::shared_ptr<BuyAdsCurrenciesData> data, std::shared_ptr<ui::IRedDotService> redDotService,
    std::shared_ptr<platform::async::CancellationTokenSource> globalSource)
    : _data(std::move(data)), _redDotService(std::move(redDotService)), _globalSource(std::move(globalSource)) {}

BuyAdsCurrenciesTabRedDotPresenter::~BuyAdsCurrenciesTabRedDotPresenter() { ViewUnsubscribe(); }

void BuyAdsCurrenciesTabRedDotPresenter::Bind(std::shared_ptr<ui::TabCategory> tabButton) {
  ViewUnsubscribe();
  if (!tabButton) return;
  _redDot = _redDotService->MarkObject(std::make_shared<ui::RedDotModel>(ui::RedDotAnimatingShakeType::Loop),
                                       tabButton->RedDotHolder.get(), platform::engine::Vector2{0, 0});
  // Without a dot there is nothing to switch, so no subscription is made.
  if (!_redDot) return;
  _subscription = _data->AdsEnabled().Subscribe([dot = _redDot](bool enabled) {
    if (enabled)
      dot->Activate();
    else
      dot->Deactivate();
  });
}

void BuyAdsCurrenciesTabRedDotPresenter::ViewUnsubscribe() {
  // The subscription ends before the dot is despawned, so no later change reaches a despawned dot.
  // The exchanges leave both fields null, which makes repeated calls harmless.
  if (auto subscription = std::exchange(_subscription, nullptr)) subscription->Dispose();
  if (auto dot = std::exchange(_redDot, nullptr)) _redDotService->DotDespawn(dot);
}

}  // namespace game::features::shop
