/*
 * Turning the indicator on starts a routine that hides it, waits appearDelay seconds and then
 * shows it; turning it off hides it and cancels the wait.
 */
#include "game/features/cards_menu/widgets/delayed_loading_indicator.h"

namespace game::features::cards_menu {

namespace engine = platform::engine;

void DelayedLoadingIndicator::ToggleActive(bool value) {
  if (value) {
    // An earlier wait is stopped first, so a repeated call counts the delay afresh.
    StopRoutine(_activation);
    _activation = {};
    if (gameObject().activeInHierarchy()) _activation = StartRoutine(ShowAfterDelay());
    return;
  }
  SetIndicatorActive(false);
  StopRoutine(_activation);
  _activation = {};
}

engine::Routine DelayedLoadingIndicator::ShowAfterDelay() {
  SetIndicatorActive(false);
  co_yield engine::WaitForSeconds{appearDelay};
  SetIndicatorActive(true);
  _activation = {};
}

void DelayedLoadingIndicator::SetIndicatorActive(bool active) {
  if (_indicator) _indicator->SetActive(active);
}

}  // namespace game::features::cards_menu
