/*
 * Rates through the rate-us popup and, if it is still up 60 frames later, closes it. Update looks
 * the popup up and goes through two steps kept in flags, rate then close. The flags and the frame
 * count start over once no popup is shown.
 */
#include "apps/client/rate_us_watch.h"

#include <fmt/format.h>

#include <memory>

#include "apps/client/screen_checks.h"
#include "game/features/system_popups/rate_us/rate_us_view.h"
#include "game/ui/popup_convenience.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"

namespace client {

namespace {

// Frames a rated popup may stay up while the store's review runs.
constexpr int kFramesForTheReview = 60;

std::shared_ptr<game::features::system_popups::RateUsView> ShownRateUs() {
  auto* project = platform::engine::ProjectContextComponent::Instance();
  const auto container = project ? project->Container() : nullptr;
  const auto popups = container ? container->TryResolve<game::ui::IPopupStackManager>() : nullptr;
  auto view = popups ? game::ui::IPopupStackExtensions::GetFirstOrDefault<game::features::system_popups::RateUsView>(*popups)
                     : nullptr;
  return Shown(view.get()) ? view : nullptr;
}

}  // namespace

void RateUsWatch::Update() {
  if (player_.Exit()) return;
  const auto view = ShownRateUs();
  if (!view) {
    rated_ = closed_ = false;
    framesSinceRate_ = 0;
    return;
  }
  if (!rated_) {
    if (!Live(view->_rateButton.get())) return;
    const int32_t stars = view->Rate();
    // A refusal leaves rated_ unset, so the same press is offered again next frame.
    if (!player_.PopupButtonPressed(fmt::format("Rate ({} stars)", stars))) return;
    rated_ = true;
    view->_rateButton->Click();
    return;
  }
  // The 60th call after the rating is the first that may close; after that it waits for a live
  // button.
  if (closed_ || ++framesSinceRate_ < kFramesForTheReview || !Live(view->_closeButton.get())) return;
  if (!player_.PopupButtonPressed("Close")) return;
  closed_ = true;
  view->_closeButton->Click();
}

}  // namespace client
