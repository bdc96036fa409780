/*
 * Listens to the reel input's two events between a start and a stop and keeps the running counts
 * in public fields, which outlive the subscriptions until the next start clears them.
 */
#include "game/analytics/tutorial/tutorial_cast_button_tracker.h"

#include <utility>

#include "game/fishing/pulling/rod/reel_input_controller.h"

namespace game::analytics {

TutorialCastButtonTracker::TutorialCastButtonTracker(
    std::shared_ptr<fishing::pulling::ReelInputController> reelInputController)
    : _reelInputController(std::move(reelInputController)) {}

void TutorialCastButtonTracker::StartTracking() {
  StopTracking();
  TapsCount = 0;
  HoldsCount = 0;
  PowerMovesCount = 0;
  _stateChange = _reelInputController->OnStateChange.Add([this] { OnStateChange(); });
  _powerMove = _reelInputController->OnPowerMove.Add([this] { ++PowerMovesCount; });
}

void TutorialCastButtonTracker::StopTracking() {
  // Both callbacks capture this, so the destructor's call to this method is what keeps the reel
  // input from calling a destroyed tracker.
  platform::DisposeOf(_stateChange);
  platform::DisposeOf(_powerMove);
}

void TutorialCastButtonTracker::OnStateChange() {
  // One notification may count both.
  if (_reelInputController->Taped()) ++TapsCount;
  if (_reelInputController->Holding()) ++HoldsCount;
}

}  // namespace game::analytics
