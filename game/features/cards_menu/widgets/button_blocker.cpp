/*
 * Shows covers over buttons and, on the first tap, starts a routine that keeps the busy indicator
 * up until its token is cancelled. Deactivate cancels that token and hides everything.
 */
#include "game/features/cards_menu/widgets/button_blocker.h"

#include "libs/game_utils/cancellation_utils.h"

namespace game::features::cards_menu {

namespace engine = platform::engine;
using Quellbay::Utils::Async::CancellationUtils;

void ButtonBlocker::Awake() {
  for (const auto& blocker : _blockers)
    if (blocker) blocker->onClick += platform::Action(this, &ButtonBlocker::OnBlockerTapped);
}

// Points a copy at its own indicator and covers instead of those of the object it was cloned from.
void ButtonBlocker::OnCloned(const engine::CloneMap& map) {
  map.Remap(_busyIndicator);
  for (auto& blocker : _blockers) map.Remap(blocker);
}

void ButtonBlocker::Activate() {
  for (const auto& blocker : _blockers)
    if (blocker) blocker->gameObject().SetActive(true);
  gameObject().SetActive(true);
  SetBusyIndicatorActive(false);
}

void ButtonBlocker::Deactivate() {
  Cancel();
  for (const auto& blocker : _blockers)
    if (blocker) blocker->gameObject().SetActive(false);
  gameObject().SetActive(false);
  // Hidden directly as well, so the indicator does not depend on the routine getting another step.
  SetBusyIndicatorActive(false);
}

void ButtonBlocker::OnBlockerTapped() {
  // The source doubles as the running mark: further taps while it is set start no second routine.
  if (_busySource) return;
  _busySource = std::make_shared<platform::async::CancellationTokenSource>();
  StartRoutine(ShowBusyUntil(_busySource->Token()));
}

engine::Routine ButtonBlocker::ShowBusyUntil(platform::async::CancellationToken token) {
  SetBusyIndicatorActive(true);
  engine::WaitUntil cancelled([token] { return token.IsCancellationRequested(); });
  co_yield std::move(cancelled);
  SetBusyIndicatorActive(false);
}

void ButtonBlocker::Cancel() { CancellationUtils::CompleteAndNull(_busySource); }

void ButtonBlocker::SetBusyIndicatorActive(bool active) {
  if (_busyIndicator) _busyIndicator->SetActive(active);
}

}  // namespace game::features::cards_menu
