#pragma once
// What the headless player does with its hands during a round, frame by
// frame, through the reel input's own entry points as a finger would: when
// to stop the radar's marker, and how to work the reel by the caption under
// its button. Both take what the screen shows and the game time; neither
// knows the game's objects beyond the reel input.
#include <optional>

#include "game/fishing/pulling/reel_caption.h"
#include "game/fishing/radar/radar_records.h"

namespace game::fishing::pulling {
class ReelInputController;
}

namespace client {

using game::fishing::pulling::ReelButtonTextType;
using game::fishing::radar::RadarResultType;

// The aiming game as the player sees it in one frame.
struct RadarSight {
  // Too few successful fishings for the radar: there is nothing to aim.
  bool Locked = false;
  // The field has appeared and the marker sweeps; a press before is lost.
  bool MarkerMoving = false;
  // The grade of the target's chance under the marker now.
  RadarResultType ShownGrade = RadarResultType::None;
};

// Stops the marker at the first Perfect, from 3 s of sweeping on at Great,
// from 6 s at once. A press is one frame down and released the next; when a
// press was not taken the next qualifying frame presses again.
class RadarPolicy {
 public:
  static constexpr double kGreatFromSeconds = 3;
  static constexpr double kAnyFromSeconds = 6;

  explicit RadarPolicy(game::fishing::pulling::ReelInputController& reel) : _reel(reel) {}
  // Once per frame while the aiming game runs; true when it pressed now.
  bool Frame(const RadarSight& sight, double nowSeconds);
  // A new aiming game.
  void Reset();

 private:
  game::fishing::pulling::ReelInputController& _reel;
  std::optional<double> _sweepStart;
  bool _down = false;
};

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

  explicit FightPolicy(game::fishing::pulling::ReelInputController& reel) : _reel(reel) {}
  void Frame(const FightSight& sight, double nowSeconds);
  // A new fight: the finger is lifted.
  void Reset();
  // Power moves the swipe started.
  int PowerMovesStarted() const { return _powerMovesStarted; }

 private:
  void Press();
  void Release();

  game::fishing::pulling::ReelInputController& _reel;
  bool _down = false;
  bool _swiping = false;
  std::optional<double> _lastTap;
  int _powerMovesStarted = 0;
};

}  // namespace client
