#pragma once
// What the duels read of the daily challenge, which comes after them: the
// player's place and score, the current challenge's rush, the badge's parts
// that the duel result screens animate, and the arming of the rush lessons.
// The daily challenge implements these faces.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"

namespace game::ui {

enum class ViewVariant : int32_t { Long = 0, Medium = 1, Short = 2 };

struct DailyChallengePlayerScore {
  int32_t Score = 0;
};

// The player's entry in the daily leaderboard.
struct DailyChallengePlayerStatsContainer {
  DailyChallengePlayerScore Score;
  int32_t Place = 0;
};

class IDailyChallengePlayerStats {
 public:
  virtual ~IDailyChallengePlayerStats() = default;
  // The entry as it was before the last duel.
  virtual std::optional<DailyChallengePlayerStatsContainer> CachedPlayerStats() const = 0;
  virtual std::optional<DailyChallengePlayerStatsContainer> GetCurrentPlayerStats() const = 0;
};

// The running challenge as far as the duels show it.
struct DailyChallengeInfo {
  int32_t RushDuelsStreak = 0;
  // Game-clock seconds.
  int64_t RushStartTime = 0;
};

class IDailyChallengeData {
 public:
  virtual ~IDailyChallengeData() = default;
  // None while no challenge runs.
  virtual const platform::reactive::IReadOnlyReactiveProperty<std::shared_ptr<const DailyChallengeInfo>>& DailyChallenge()
      const = 0;
};

// Rolls the badge's place from one value to another.
class IDailyChallengeViewPlaceTween {
 public:
  virtual ~IDailyChallengeViewPlaceTween() = default;
  // Equal places are set at once; a better place rolls up, a worse one down.
  virtual void SetPlacePosition(int32_t from, int32_t to) = 0;
  // Raised when a roll ends.
  platform::Event<> CounterCompleted;
};

// When the two rush lessons of the duel result screens are ready.
class IDailyChallengeTutorialData {
 public:
  virtual ~IDailyChallengeTutorialData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& IsRushMechanicStartTutorialReady() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& IsRushMechanicVictoryTutorialReady() const = 0;
};

// Arms and disarms the rush lessons.
class IDailyChallengeTutorialSystem {
 public:
  virtual ~IDailyChallengeTutorialSystem() = default;
  virtual void ArmRushMechanicStartTutorial() = 0;
  virtual void ArmRushMechanicVictoryTutorial() = 0;
  virtual void DisarmRushMechanicStartTutorial() = 0;
  virtual void DisarmRushMechanicVictoryTutorial() = 0;
};

}  // namespace game::ui
