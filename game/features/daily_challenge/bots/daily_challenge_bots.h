#pragma once
// The three kinds of rival: an Outcast never changes its score; a Lazy bot
// gains points over time; a Rival gains like a Lazy bot and, marked as an
// enemy, jumps next to the player's score as many times as its progress
// allows.
#include "game/features/daily_challenge/bots/daily_challenge_bot_base.h"

namespace game::features::daily_challenge {

class DailyChallengeOutcastBot final : public DailyChallengeBotBase {
 public:
  DailyChallengeOutcastBot(int64_t id, UserInfoBlock userInfo, int32_t botPointsBase, double botPointVariation,
                           Quellbay::Utils::ValueRange<platform::TimeSpan> slackTimeRange, std::unique_ptr<BotRandom> random, int16_t rodId,
                           int32_t storedScore);

  void Evaluate(int32_t) override {}
  void Evaluate(platform::TimeSpan) override {}
  void Simulate(platform::DateTime, platform::DateTime) override {}
  void SimulateInitial(platform::DateTime) override {}
  int32_t GetLateScore() override { return 0; }
};

class DailyChallengeLazyboyBot final : public DailyChallengeBotBase {
 public:
  DailyChallengeLazyboyBot(int64_t id, UserInfoBlock userInfo, int32_t botPointsBase, double botPointVariation,
                           Quellbay::Utils::ValueRange<platform::TimeSpan> slackTimeRange, Quellbay::Utils::ValueRange<int32_t> initialScoreRange,
                           platform::TimeSpan simulationGranularity, Quellbay::Utils::ValueRange<int32_t> simulatedScoreGainRange,
                           platform::TimeSpan scoreGainPeriod, Quellbay::Utils::ValueRange<int32_t> periodicScoreGainRange,
                           std::unique_ptr<BotRandom> random, int16_t rodId, int32_t storedScore);

  void Evaluate(int32_t) override {}
  void Evaluate(platform::TimeSpan time) override { AddPeriodicGain(time); }
  void Simulate(platform::DateTime fromTime, platform::DateTime toTime) override { AddCatchUpGain(fromTime, toTime); }
  int32_t GetLateScore() override { return DrawLateScore(); }
};

class DailyChallengeRivalBot final : public DailyChallengeBotBase {
 public:
  DailyChallengeRivalBot(int64_t id, UserInfoBlock userInfo, int32_t botPointsBase, double botPointVariation,
                         Quellbay::Utils::ValueRange<platform::TimeSpan> slackTimeRange, Quellbay::Utils::ValueRange<int32_t> initialScoreRange,
                         platform::TimeSpan simulationGranularity, Quellbay::Utils::ValueRange<int32_t> simulatedScoreGainRange,
                         platform::TimeSpan scoreGainPeriod, Quellbay::Utils::ValueRange<int32_t> periodicScoreGainRange, bool isEnemy,
                         double enemyScoreVariation, std::unique_ptr<BotRandom> random, int16_t rodId, int32_t storedScore,
                         std::optional<int32_t> storedProgress);

  // An enemy with progress left takes the player's score plus or minus a
  // converted offset and spends one progress.
  void Evaluate(int32_t playerScore) override;
  void Evaluate(platform::TimeSpan time) override { AddPeriodicGain(time); }
  void Simulate(platform::DateTime fromTime, platform::DateTime toTime) override { AddCatchUpGain(fromTime, toTime); }
  int32_t GetLateScore() override { return DrawLateScore(); }

 private:
  const bool _isEnemy;
  const double _enemyScoreVariation;
};

}  // namespace game::features::daily_challenge
