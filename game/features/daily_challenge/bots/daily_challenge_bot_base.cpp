/*
 * Keeps a bot's score and turns abstract bot points into game points. Gains over time are counted
 * in bot points, pass through ConvertBotPoints and end in AddScore. The draws come from the bot's
 * own generator, so adding, dropping or reordering one changes the results that follow for the
 * same seed.
 */
#include "game/features/daily_challenge/bots/daily_challenge_bot_base.h"

#include <cmath>
#include <utility>

#include "libs/foundation/log.h"
#include "libs/foundation/numbers_extensions.h"
#include "platform/system/device_clock.h"

namespace game::features::daily_challenge {

using Orvendal::Common::CustomRandom;
using Orvendal::Logger::Log;

// The negated test also catches NaN, for which both comparisons are false. It must precede the
// cast, because converting an out-of-range double to int32_t is undefined.
int32_t TruncateToInt32(double value) {
  const double whole = std::trunc(value);
  if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) return INT32_MIN;
  return static_cast<int32_t>(whole);
}

int32_t RoundToInt32(double value) { return TruncateToInt32(Quellbay::Utils::NumbersExtensions::RoundHalfToEven(value)); }

// Goes through unsigned because signed overflow is undefined: INT32_MAX plus 1 gives INT32_MIN.
int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

DailyChallengeBotBase::DailyChallengeBotBase(int64_t id, UserInfoBlock userInfo, int32_t botPointsBase, double botPointVariation,
                                             Quellbay::Utils::ValueRange<platform::TimeSpan> slackTimeRange,
                                             Quellbay::Utils::ValueRange<int32_t> initialScoreRange, platform::TimeSpan simulationGranularity,
                                             Quellbay::Utils::ValueRange<int32_t> simulatedScoreGainRange, platform::TimeSpan scoreGainPeriod,
                                             Quellbay::Utils::ValueRange<int32_t> periodicScoreGainRange, std::unique_ptr<BotRandom> random,
                                             int16_t rodId, int32_t storedScore, std::optional<int32_t> storedProgress)
    : Random(std::move(random)),
      BotPointsBase(botPointsBase),
      BotPointVariation(botPointVariation),
      InitialScoreRange(initialScoreRange),
      SimulationGranularity(simulationGranularity),
      SimulatedScoreGainRange(simulatedScoreGainRange),
      ScoreGainPeriod(scoreGainPeriod),
      PeriodicScoreGainRange(periodicScoreGainRange),
      _slackTimeRange(slackTimeRange),
      _rodId(rodId) {
  _score.PlayerId = id;
  _score.UserInfo = std::move(userInfo);
  _score.Score = storedScore;
  _score.Progress = storedProgress;
}

double DailyChallengeBotBase::NextDouble() {
  const BotRandom::Use use(*Random);
  return CustomRandom::RandomRange();
}

int32_t DailyChallengeBotBase::NextInclusive(int32_t min, int32_t max) {
  const BotRandom::Use use(*Random);
  // The upper bound is exclusive, hence the + 1. At INT32_MAX that would overflow, so the bound is
  // passed unchanged.
  return CustomRandom::RandomRange(min, max == INT32_MAX ? max : max + 1);
}

// The factor lies around 1: with base 100, variation 0.2 and a draw of 0.75 the point is worth
// (0.8 + 0.3) * 100 = 110.
double DailyChallengeBotBase::DeviatedBotPoint() {
  const double u = NextDouble();
  return (1.0 - BotPointVariation + u * 2.0 * BotPointVariation) * BotPointsBase;
}

int32_t DailyChallengeBotBase::ConvertBotPoints(double botPoints) {
  const int32_t whole = TruncateToInt32(botPoints);
  int32_t left = whole > 0 ? whole : 0;
  int32_t sum = 0;
  double point = DeviatedBotPoint();
  while (left > 0) {
    sum = WrappingAdd(sum, RoundToInt32(point));
    --left;
    point = DeviatedBotPoint();
  }
  return WrappingAdd(sum, RoundToInt32((botPoints - whole) * point));
}

void DailyChallengeBotBase::AddScore(int32_t gain) {
  PlayerScore changed = _score;
  changed.Score = WrappingAdd(changed.Score, gain);
  _score = std::move(changed);
}

// One rate is drawn for the whole interval. Three hours at a granularity of two hours and a rate
// of 5 make 7.5, floored to 7 bot points. The guard avoids dividing by a zero granularity.
void DailyChallengeBotBase::AddCatchUpGain(platform::DateTime fromTime, platform::DateTime toTime) {
  if (SimulationGranularity <= platform::TimeSpan::Zero()) return;
  const int32_t perUnit = NextInclusive(SimulatedScoreGainRange.Min, SimulatedScoreGainRange.Max);
  const double units = (toTime - fromTime).TotalHours() / SimulationGranularity.TotalHours();
  AddScore(ConvertBotPoints(std::floor(units * perUnit)));
}

// The floor applies per call and the remainder is not carried over: 5 minutes of a 10-minute
// period with a Min of 3 give 1 bot point, 1 minute gives none.
void DailyChallengeBotBase::AddPeriodicGain(platform::TimeSpan time) {
  if (ScoreGainPeriod <= platform::TimeSpan::Zero()) return;
  const double periods = time.TotalMinutes() / ScoreGainPeriod.TotalMinutes();
  AddScore(ConvertBotPoints(std::floor(periods * PeriodicScoreGainRange.Min)));
}

// Every call draws anew. For a range of 10 to 20 and a draw of 0.31 it converts 10 + 4 = 14 bot
// points.
int32_t DailyChallengeBotBase::DrawLateScore() {
  const double spread = static_cast<double>(InitialScoreRange.Max) - InitialScoreRange.Min;
  return ConvertBotPoints(InitialScoreRange.Min + std::ceil(NextDouble() * spread));
}

int32_t DailyChallengeBotBase::GetNormalScore(platform::TimeSpan time) {
  const int32_t early = GetEarlyScore();
  // Fetched once and kept, since a second call could return another score.
  const int32_t late = GetLateScore();
  const double slackHours = (_slackTimeRange.Max - _slackTimeRange.Min).TotalHours();
  if (slackHours <= 0) return early;
  // With slack from hour 8 to hour 20, hour 11 is a share of 0.25, so early 0 and late 1000 give
  // 250.
  const double share = (time - _slackTimeRange.Min).TotalHours() / slackHours;
  return WrappingAdd(early, TruncateToInt32(std::ceil(share * (static_cast<double>(late) - early))));
}

void DailyChallengeBotBase::SimulateInitial(platform::DateTime time) {
  if (_score.Score > 0) {
    Log::Error("Can not simulate initial bot score, since this bot already has a score: {0}; bot {1} keeps it", _score.Score,
               _score.PlayerId);
    return;
  }
  const platform::DateTime today = platform::DeviceClock::Now().Date();
  // Measured from today's midnight on the device, not from the date in time, so a time from
  // yesterday comes out negative.
  const platform::TimeSpan elapsed{time.Ticks() - today.Ticks()};
  int32_t score;
  if (elapsed < _slackTimeRange.Min) score = GetEarlyScore();
  else if (elapsed > _slackTimeRange.Max) score = GetLateScore();
  else score = GetNormalScore(elapsed);
  Log::Debug("Simulating initial score at {0:g} for {1}h, initial score: {2}", time, TruncateToInt32(elapsed.TotalHours()), score);
  AddScore(score);
}

}  // namespace game::features::daily_challenge
