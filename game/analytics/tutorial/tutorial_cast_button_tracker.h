#pragma once
// Counts how the player works the reel during a pull: taps, holds and power
// moves. The reel input announces a state change only when its tapped or
// holding flag changes, so each press counts one tap, and one hold more when
// it lasts past the tap duration. Tracking starts afresh at every pull and
// the counts stay after it for the round's event. Main thread.
#include <cstdint>
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::fishing::pulling {
class ReelInputController;
}

namespace game::analytics {

class TutorialCastButtonTracker final {
 public:
  using Dependencies = platform::di::Deps<fishing::pulling::ReelInputController>;
  explicit TutorialCastButtonTracker(std::shared_ptr<fishing::pulling::ReelInputController> reelInputController);
  ~TutorialCastButtonTracker() { StopTracking(); }
  TutorialCastButtonTracker(const TutorialCastButtonTracker&) = delete;
  TutorialCastButtonTracker& operator=(const TutorialCastButtonTracker&) = delete;

  int32_t TapsCount = 0;
  int32_t HoldsCount = 0;
  int32_t PowerMovesCount = 0;

  // The counts go back to 0. Started again while tracking, it listens once.
  void StartTracking();
  // The counts keep their values.
  void StopTracking();

 private:
  void OnStateChange();

  std::shared_ptr<fishing::pulling::ReelInputController> _reelInputController;
  platform::DisposablePtr _stateChange;
  platform::DisposablePtr _powerMove;
};

}  // namespace game::analytics
