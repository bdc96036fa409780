#pragma once
// What every rival shares: its own generator, the conversion of bot points
// to game points with a random deviation, and the starting score of a fresh
// challenge, which grows over the slack part of the local day.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/features/daily_challenge/bots/daily_challenge_bot_faces.h"
#include "libs/foundation/custom_random.h"
#include "libs/game_utils/range.h"

namespace game::features::daily_challenge {

using BotRandom = Orvendal::Common::CustomRandom::Stream;

class DailyChallengeBotBase : public IDailyChallengeBot {
 public:
  const PlayerScore& Score() const override { return _score; }
  void Evaluate(int32_t playerScore) override = 0;
  void Evaluate(platform::TimeSpan time) override = 0;
  void Simulate(platform::DateTime fromTime, platform::DateTime toTime) override = 0;
  // A stored score above 0 is kept as it is, with an error line naming the
  // bot: a challenge the server never stamped may still carry points.
  void SimulateInitial(platform::DateTime time) override;

  virtual int32_t ConvertBotPoints(double botPoints);
  virtual int32_t GetLateScore() = 0;
  virtual int32_t GetEarlyScore() { return 0; }
  virtual int32_t GetNormalScore(platform::TimeSpan time);

  int16_t RodId() const { return _rodId; }

 protected:
  DailyChallengeBotBase(int64_t id, UserInfoBlock userInfo, int32_t botPointsBase, double botPointVariation,
                        Quellbay::Utils::ValueRange<platform::TimeSpan> slackTimeRange, Quellbay::Utils::ValueRange<int32_t> initialScoreRange,
                        platform::TimeSpan simulationGranularity, Quellbay::Utils::ValueRange<int32_t> simulatedScoreGainRange,
                        platform::TimeSpan scoreGainPeriod, Quellbay::Utils::ValueRange<int32_t> periodicScoreGainRange,
                        std::unique_ptr<BotRandom> random, int16_t rodId, int32_t storedScore, std::optional<int32_t> storedProgress);

  // [0, 1) and [min, max] from the bot's own generator.
  double NextDouble();
  int32_t NextInclusive(int32_t min, int32_t max);

  // The gains that Lazy and Rival share.
  void AddCatchUpGain(platform::DateTime fromTime, platform::DateTime toTime);
  void AddPeriodicGain(platform::TimeSpan time);
  int32_t DrawLateScore();
  void AddScore(int32_t gain);
  void SetScore(PlayerScore score) { _score = std::move(score); }

  const std::unique_ptr<BotRandom> Random;
  const int32_t BotPointsBase;
  const double BotPointVariation;
  const Quellbay::Utils::ValueRange<int32_t> InitialScoreRange;
  const platform::TimeSpan SimulationGranularity;
  const Quellbay::Utils::ValueRange<int32_t> SimulatedScoreGainRange;
  const platform::TimeSpan ScoreGainPeriod;
  const Quellbay::Utils::ValueRange<int32_t> PeriodicScoreGainRange;

 private:
  double DeviatedBotPoint();

  const Quellbay::Utils::ValueRange<platform::TimeSpan> _slackTimeRange;
  const int16_t _rodId;
  PlayerScore _score;
};

// Nearest whole number with halves to even; a result outside 32 bits (NaN
// included) becomes INT32_MIN.
int32_t RoundToInt32(double value);
// The same for the value as it is (already whole or to be truncated).
int32_t TruncateToInt32(double value);
// 32-bit sums wrap.
int32_t WrappingAdd(int32_t a, int32_t b);

}  // namespace game::features::daily_challenge
