#include "game/features/system_popups/rate_us/rate_us_presenter.h"

#include "game/features/system_popups/rate_us/rate_us_system.h"

namespace game::features::system_popups {

RateUsPresenter::~RateUsPresenter() { Unsubscribe(); }

void RateUsPresenter::SetView(const std::shared_ptr<RateUsView>& view) {
  Unsubscribe();
  _viewSubscriptions.push_back(view->RateClicked.Add([this](int32_t rate) { _rateUsSystem->CloseRateUs(rate).Forget(); }));
  _viewSubscriptions.push_back(view->SkipClicked.Add([this] { _rateUsSystem->SkipRateUs(); }));
}

void RateUsPresenter::ViewUnsubscribe(const std::shared_ptr<RateUsView>&) { Unsubscribe(); }

void RateUsPresenter::Dispose() {
  Unsubscribe();
  BasePresenter::Dispose();
}

void RateUsPresenter::Unsubscribe() {
  for (auto& subscription : std::exchange(_viewSubscriptions, {}))
    if (subscription) subscription->Dispose();
}

}  // namespace game::features::system_popups
