#pragma once
// What the daily challenge watches of the rest of the game, each as one
// reactive value: the player's points and rush progress as the server keeps
// them, a running duel, the challenge screen asked for, the challenge over.
#include <cstdint>

#include "platform/async/task.h"
#include "platform/reactive/reactive_property.h"

namespace game::features::daily_challenge {

class IPlayerDailyChallengeScoreTracker {
 public:
  virtual ~IPlayerDailyChallengeScoreTracker() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& PlayerScore() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& PlayerRushStreak() const = 0;
  // Already complete; start-up waits for it beside the system's.
  virtual platform::async::Task<void> Initialise() = 0;
};

class IDuelTracker {
 public:
  virtual ~IDuelTracker() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& IsInDuel() const = 0;
};

class IScreenTracker {
 public:
  virtual ~IScreenTracker() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& IsScreenRequested() const = 0;
};

class IDailyChallengeCompletedTracker {
 public:
  virtual ~IDailyChallengeCompletedTracker() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& IsCompleted() const = 0;
};

}  // namespace game::features::daily_challenge
