#pragma once
// The fight as the headless player sees and plays it: each frame of the
// Pulling state it reads the caption under the reel button, the power-up
// badge and whether a power move runs, and works the reel through the fight
// policy; it prints a bar line every half second of game time and a line per
// power move, and keeps how the fight ended for the round's line.
#include <memory>
#include <optional>

#include "apps/client/headless_player.h"
#include "game/fishing/pulling/fight_policy.h"

namespace game::player_state {
class FishingStateModel;
}
namespace game::startup {
class RoundControls;
}

namespace client {

class FightWatch {
 public:
  static constexpr double kLineEverySeconds = 0.5;

  explicit FightWatch(HeadlessPlayer& player) : player_(player) {}

  // Once per frame while the round is in Pulling; `gameSeconds` is the
  // engine's game time. Without `reelFree` (the tutorial has the reel) the
  // fight is read and printed but not played.
  void Frame(const game::startup::RoundControls& controls, const game::player_state::FishingStateModel& state,
             double gameSeconds, bool reelFree = true);
  // The finished fight, once; the watch is then ready for the next.
  std::optional<FightRecord> Take();
  // The round ended without its fight finishing (a cancelled round).
  void Reset();

 private:
  HeadlessPlayer& player_;
  std::optional<game::fishing::pulling::FightPolicy> policy_;
  std::optional<FightRecord> finished_;
  double start_ = 0;
  double nextLine_ = 0;
  int powerMoves_ = 0;
  bool done_ = false;
};

}  // namespace client
