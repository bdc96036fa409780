#pragma once
// What the headless player waits for of the three live events once its
// rounds are played, with --events: one championship, one daily challenge
// and one quest event each seen running, seen ended and with what it earned
// claimed. A reward waits for the way back to the hub (the pre-fishing
// ceremonies and the hub's start open the claim popups), so while one is due
// the player plays one round more; otherwise it stays in the hub. Like the
// player it knows nothing of the game's objects: the main job reads each
// event into a sight every frame.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "apps/client/headless_player.h"

namespace client {

enum class LiveFeature { Championship, Daily, Quest };
inline constexpr std::array<LiveFeature, 3> kLiveFeatures{LiveFeature::Championship, LiveFeature::Daily, LiveFeature::Quest};
// "championship", "daily", "quest": the first word of the feature's lines.
std::string_view FeatureName(LiveFeature feature);

// One live event as the game shows it this frame.
struct LiveEventSight {
  // Tells one run of the event from the next; none while there is none.
  std::optional<int64_t> Run;
  bool Ended = false;
  // Player's-clock seconds from now to the run's own finish time.
  double SecondsToFinish = 0;
  // Something the event earned waits for its claim (of this run or one before).
  bool ClaimDue = false;
};

class LiveEventsPolicy {
 public:
  LiveEventsPolicy(HeadlessPlayer& player, double timeoutSeconds) : player_(player), timeout_(timeoutSeconds) {}

  // Each frame, for each feature.
  void Frame(LiveFeature feature, const LiveEventSight& sight, double nowSeconds);
  // On a ready hub once the rounds asked for are played.
  AfterRounds AfterLastRound(double nowSeconds);
  // "events: championship 1, daily 1, quest 1": the runs seen through.
  std::string Summary() const;

 private:
  struct Feature {
    std::optional<int64_t> run;
    // The current run has ended.
    bool ended = false;
    double finishAt = 0;
    std::optional<double> endedAt;
    bool claimDue = false;
    // A run has ended and what it earned is not claimed yet.
    bool unpaid = false;
    int completed = 0;
  };
  void GiveUpIfStuck(double nowSeconds);

  HeadlessPlayer& player_;
  const double timeout_;
  std::array<Feature, 3> features_{};
  // When the last round had been played and the waiting began.
  std::optional<double> waitingSince_;
};

}  // namespace client
