/*
 * Replaces the daily challenge's data, lessons and badge with objects that hold plain values and
 * make no decisions beyond picking a badge variant. A test sets the public fields or reactive
 * properties, runs the screen under test and then reads back what was recorded. Changes to the
 * reactive properties reach subscribers, while the statistics are returned as copies and are seen
 * only at the next call.
 */
#pragma once
// The daily challenge's faces as the duel result screens' tests drive them:
// statistics set by hand, a badge that records what it was told, and the
// lessons' arming counted.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/daily_challenge_faces.h"
#include "game/ui/hub_faces.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"

namespace game::ui::testing {

// The two values are independent and both start empty, so a test can present cached statistics
// without current ones, or the reverse.
class FakeDailyChallengePlayerStats final : public IDailyChallengePlayerStats {
 public:
  std::optional<DailyChallengePlayerStatsContainer> CachedPlayerStats() const override { return cached; }
  std::optional<DailyChallengePlayerStatsContainer> GetCurrentPlayerStats() const override { return current; }
  std::optional<DailyChallengePlayerStatsContainer> cached;
  std::optional<DailyChallengePlayerStatsContainer> current;
};

class FakeDailyChallengeData final : public IDailyChallengeData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<std::shared_ptr<const DailyChallengeInfo>>& DailyChallenge()
      const override {
    return challenge;
  }
  // Starts with a default-constructed challenge rather than null, so code that reads it straight
  // away has an object to look at.
  platform::reactive::ReactiveProperty<std::shared_ptr<const DailyChallengeInfo>> challenge{
      std::make_shared<const DailyChallengeInfo>()};
};

// Records each call; an armed lesson is ready, a disarmed one is not.
class FakeDailyChallengeTutorialSystem final : public IDailyChallengeTutorialData, public IDailyChallengeTutorialSystem {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsRushMechanicStartTutorialReady() const override { return start; }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsRushMechanicVictoryTutorialReady() const override { return victory; }
  void ArmRushMechanicStartTutorial() override { Call("arm start", start, true); }
  void ArmRushMechanicVictoryTutorial() override { Call("arm victory", victory, true); }
  void DisarmRushMechanicStartTutorial() override { Call("disarm start", start, false); }
  void DisarmRushMechanicVictoryTutorial() override { Call("disarm victory", victory, false); }
  std::vector<std::string> calls;
  platform::reactive::ReactiveProperty<bool> start{false}, victory{false};

 private:
  // The call is recorded before the flag changes, so a subscriber woken by the change already
  // finds it in the list. Repeated calls are recorded again even when the flag stays the same.
  // Arming and then disarming the start lesson leaves "arm start", "disarm start" and the flag
  // false.
  void Call(const char* name, platform::reactive::ReactiveProperty<bool>& flag, bool on) {
    calls.push_back(name);
    flag.SetValue(on);
  }
};

class RecordingPlaceTween final : public IDailyChallengeViewPlaceTween {
 public:
  // Records the move without animating, so a roll from place 3 to 1 is simply the pair (3, 1).
  void SetPlacePosition(int32_t from, int32_t to) override { rolls.emplace_back(from, to); }
  std::vector<std::pair<int32_t, int32_t>> rolls;
};

// Put on an object with a rect; the score point and the animator are made
// on first use.
class RecordingDailyChallengeBadge final : public DailyChallengeBadgeViewBase {
 public:
  struct Data {
    int32_t place = 0, score = 0, streak = 0;
    int64_t rushStartTime = 0;
    std::optional<ViewVariant> forcedVariant;
  };
  void UpdateData(int32_t place, int32_t score, int32_t streak, int64_t rushStartTime,
                  std::optional<ViewVariant> forcedVariant) override {
    // Keeps only the latest update. The score given here stays inside the data; the separate score
    // field changes through UpdateScore alone.
    data = Data{place, score, streak, rushStartTime, forcedVariant};
    // A forced variant wins over the place. Without one, place 1 gives Long and place 4 gives
    // Medium.
    variant = forcedVariant ? *forcedVariant : (place == 1 ? ViewVariant::Long : ViewVariant::Medium);
  }
  // An empty score means this was not called yet; until then the counter flag says nothing.
  void UpdateScore(int32_t value, bool withCounter) override {
    score = value;
    counted = withCounter;
  }
  void UpdateCachedScore(int32_t value) override { cachedScore = value; }
  ViewVariant ViewVariantType() const override { return variant; }
  // The badge's own transform stands in for the score point.
  std::shared_ptr<platform::engine::Transform> ScorePoint() const override {
    return platform::engine::SharedOf(transform());
  }
  std::shared_ptr<platform::ui::Animator> Animator() const override {
    // Looks for an animator before adding one, so repeated calls return the same component and a
    // test can inspect the one the screen used.
    auto animator = gameObject().GetComponent<platform::ui::Animator>();
    return animator ? animator : gameObject().AddComponent<platform::ui::Animator>();
  }
  IDailyChallengeViewPlaceTween& DailyChallengeViewPlaceTween() override { return tween; }

  std::optional<Data> data;
  ViewVariant variant = ViewVariant::Long;
  std::optional<int32_t> score;
  bool counted = false;
  std::optional<int32_t> cachedScore;
  RecordingPlaceTween tween;
};

}  // namespace game::ui::testing
