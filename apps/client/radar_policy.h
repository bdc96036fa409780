#pragma once
// What the headless player does during the radar's aiming game, frame by
// frame, through the reel input as a finger would: when to stop the marker.
// It takes what the screen shows and the game time; it knows the game's
// objects no further than the reel input. The fight's own policy is
// game/fishing/pulling/fight_policy.h.
#include <optional>

#include "game/fishing/radar/radar_records.h"

namespace game::fishing::pulling {
class ReelInputController;
}

namespace client {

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

}  // namespace client
