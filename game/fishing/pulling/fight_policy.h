#pragma once
// What the headless player does with the reel during a fight, frame by frame,
// through the reel input's own entry points as a finger would: it works the
// reel by the caption under its button. It takes what the screen shows and the
// game time and knows the game's objects no further than the reel input. The
// client's player and the fight simulator both play with it.
#include <optional>

#include "game/fishing/pulling/reel_caption.h"

namespace game::fishing::pulling {

class ReelInputController;

// The fight as the player sees it in one frame.
struct FightSight {
  ReelButtonTextType Caption = ReelButtonTextType::None;
  // The power-up badge on the reel button.
  bool PowerUpShown = false;
  bool PowerMoveRunning = false;
};

// Follows the caption: Hold presses and holds, Tap taps every 0.25 s (down
// one frame, up the next), LetGo releases, Pull with the badge shown presses
// and swipes upward 100 units a frame until the swipe completes the power
// move; while a move runs the button is left alone.
class FightPolicy {
 public:
  static constexpr double kTapPeriodSeconds = 0.25;
  static constexpr float kSwipeStep = 100;

  explicit FightPolicy(ReelInputController& reel) : _reel(reel) {}
  void Frame(const FightSight& sight, double nowSeconds);
  // A new fight: the finger is lifted.
  void Reset();
  // Power moves the swipe started.
  int PowerMovesStarted() const { return _powerMovesStarted; }

 private:
  void Press();
  void Release();

  ReelInputController& _reel;
  bool _down = false;
  bool _swiping = false;
  std::optional<double> _lastTap;
  int _powerMovesStarted = 0;
};

}  // namespace game::fishing::pulling
