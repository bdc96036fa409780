#pragma once
// The fight simulator's library: a scenario (the fight's rows and a timeline
// of reel events and tutorial-style limits), run frame by frame through the
// real composite, with a CSV trace and an outcome. The command prints the
// same trace; tests call the library.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/fishing/pulling/rig/fight_rows.h"

namespace tools::fight_sim {

struct FightEvent {
  enum class Kind { Press, Release, Drag, EndDrag, TensionClamp, EnergyLimit };
  int64_t Frame = 0;
  Kind What = Kind::Press;
  // Drag: the pointer's movement; TensionClamp: the range (none clears it);
  // EnergyLimit: the first value.
  float X = 0;
  float Y = 0;
  bool Clear = false;
};

struct FightScenario {
  std::shared_ptr<game::fishing::pulling::rig::FightRows> Rows;
  std::vector<FightEvent> Timeline;
};

struct FightOptions {
  int32_t Seed = 1;
  float Dt = 1.0f / 60;
  float TimeScale = 1;
  int64_t MaxFrames = 60 * 60 * 5;
  // Seconds of game time; none: only the frame limit.
  std::optional<double> MaxGameSeconds;
  // The headless player's caption policy plays in place of the timeline's
  // reel events (its limits still apply).
  bool CaptionPolicy = false;
  // The tension from which the caption asks to let go (the shipped reel
  // settings' value).
  float HighTensionThreshold = 0.9f;
  // How far the reel button travels up before the swipe completes (the
  // button's own default).
  float SwipeLength = 300;
};

struct FightOutcome {
  std::string Result;  // "caught", "broken" or "limit"
  int64_t Frames = 0;
  double Seconds = 0;
  int32_t PowerMoves = 0;
  std::string Line() const;
  bool operator==(const FightOutcome&) const = default;
};

// A scenario or store the simulator cannot read; the message names the file
// and the missing column or row.
class ScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The JSON scenario: one object per table, keyed by the tables' column
// names, and "Timeline" (see the README at the top of fight_sim.cpp).
FightScenario ReadScenario(const std::string& path);
// A timeline alone, as JSON: [{"Frame": 0, "Press": true}, ...].
std::vector<FightEvent> ReadTimeline(const std::string& path);

struct StoreSelection {
  std::string Store;
  int16_t Rod = 1;
  int32_t Reel = 1;
  int32_t Line = 1;
  int16_t Fish = 1;
  int32_t Location = 1;
  // The lure percent the fish's health is worked out at.
  double LurePercent = 0.5;
};
// The rows of a balance store through the balancing families.
FightScenario ReadStore(const StoreSelection& selection);

// Runs the fight; each frame's row goes to `trace` (with a header first)
// when it is given.
FightOutcome RunFight(const FightScenario& scenario, const FightOptions& options, std::ostream* trace);

}  // namespace tools::fight_sim
