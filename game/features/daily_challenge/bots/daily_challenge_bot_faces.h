#pragma once
// A simulated rival of the daily leaderboard, and what makes one from its
// loaded configuration.
#include <memory>

#include "game/features/daily_challenge/daily_challenge_records.h"
#include "platform/system/date_time.h"

namespace game::features::daily_challenge {

class IDailyChallengeBot {
 public:
  virtual ~IDailyChallengeBot() = default;
  virtual const PlayerScore& Score() const = 0;
  // Reacts to the player's new points.
  virtual void Evaluate(int32_t playerScore) = 0;
  // Gains points for that elapsed time.
  virtual void Evaluate(platform::TimeSpan time) = 0;
  // Catches up over an interval since the server's last update.
  virtual void Simulate(platform::DateTime fromTime, platform::DateTime toTime) = 0;
  // Gives a fresh bot its starting score for that time of day.
  virtual void SimulateInitial(platform::DateTime time) = 0;
};

class IDailyChallengeBotFactory {
 public:
  virtual ~IDailyChallengeBotFactory() = default;
  virtual std::unique_ptr<IDailyChallengeBot> CreateFromConfiguration(const DailyChallengeBotConfiguration& configuration) = 0;
};

}  // namespace game::features::daily_challenge
