#pragma once
// Drives the rate-us popup: a rating runs the store's review flow (not
// awaited: a failure of the flow goes to the unobserved-task sink), closing
// the popup skips the prompt for this run.
#include <memory>
#include <vector>

#include "game/features/system_popups/rate_us/rate_us_view.h"
#include "game/ui/presenters.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::features::system_popups {

class IRateUsSystem;

class RateUsPresenter final : public ui::BasePresenter<RateUsView> {
 public:
  using Dependencies = platform::di::Deps<IRateUsSystem>;

  explicit RateUsPresenter(std::shared_ptr<IRateUsSystem> rateUsSystem) : _rateUsSystem(std::move(rateUsSystem)) {}
  ~RateUsPresenter() override;

  void Dispose() override;

 protected:
  void SetView(const std::shared_ptr<RateUsView>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<RateUsView>& view) override;

 private:
  void Unsubscribe();

  std::shared_ptr<IRateUsSystem> _rateUsSystem;
  std::vector<platform::DisposablePtr> _viewSubscriptions;
};

}  // namespace game::features::system_popups
