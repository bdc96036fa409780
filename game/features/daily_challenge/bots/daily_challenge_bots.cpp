/*
 * Passes each kind's settings to the shared base and holds the one reaction to the player's score.
 * The kinds differ in which settings they supply and which base gains their overrides call.
 */
#include "game/features/daily_challenge/bots/daily_challenge_bots.h"

#include <utility>

namespace game::features::daily_challenge {

using IntRange = Quellbay::Utils::ValueRange<int32_t>;
using SpanRange = Quellbay::Utils::ValueRange<platform::TimeSpan>;

// The zero ranges and spans are fillers: the evaluating and simulating overrides of an Outcast are
// empty, so its stored score stays as it was given.
DailyChallengeOutcastBot::DailyChallengeOutcastBot(int64_t id, UserInfoBlock userInfo, int32_t botPointsBase, double botPointVariation,
                                                   SpanRange slackTimeRange, std::unique_ptr<BotRandom> random, int16_t rodId,
                                                   int32_t storedScore)
    : DailyChallengeBotBase(id, std::move(userInfo), botPointsBase, botPointVariation, slackTimeRange, IntRange{0, 0},
                            platform::TimeSpan::Zero(), IntRange{0, 0}, platform::TimeSpan::Zero(), IntRange{0, 0}, std::move(random), rodId,
                            storedScore, std::nullopt) {}

// The nullopt leaves the score without progress, which a Lazy bot has no use for because it
// ignores the player's points.
DailyChallengeLazyboyBot::DailyChallengeLazyboyBot(int64_t id, UserInfoBlock userInfo, int32_t botPointsBase, double botPointVariation,
                                                   SpanRange slackTimeRange, IntRange initialScoreRange,
                                                   platform::TimeSpan simulationGranularity, IntRange simulatedScoreGainRange,
                                                   platform::TimeSpan scoreGainPeriod, IntRange periodicScoreGainRange,
                                                   std::unique_ptr<BotRandom> random, int16_t rodId, int32_t storedScore)
    : DailyChallengeBotBase(id, std::move(userInfo), botPointsBase, botPointVariation, slackTimeRange, initialScoreRange, simulationGranularity,
                            simulatedScoreGainRange, scoreGainPeriod, periodicScoreGainRange, std::move(random), rodId, storedScore,
                            std::nullopt) {}

DailyChallengeRivalBot::DailyChallengeRivalBot(int64_t id, UserInfoBlock userInfo, int32_t botPointsBase, double botPointVariation,
                                               SpanRange slackTimeRange, IntRange initialScoreRange, platform::TimeSpan simulationGranularity,
                                               IntRange simulatedScoreGainRange, platform::TimeSpan scoreGainPeriod,
                                               IntRange periodicScoreGainRange, bool isEnemy, double enemyScoreVariation,
                                               std::unique_ptr<BotRandom> random, int16_t rodId, int32_t storedScore,
                                               std::optional<int32_t> storedProgress)
    : DailyChallengeBotBase(id, std::move(userInfo), botPointsBase, botPointVariation, slackTimeRange, initialScoreRange, simulationGranularity,
                            simulatedScoreGainRange, scoreGainPeriod, periodicScoreGainRange, std::move(random), rodId, storedScore,
                            storedProgress),
      _isEnemy(isEnemy),
      _enemyScoreVariation(enemyScoreVariation) {}

// Replaces the score instead of adding to it, so the bot's earlier points are dropped and its
// score can fall. With a player score of 1000, a variation of 2, a base of 50, no point deviation
// and a draw of 0.3, the offset is 100, the new score 900, and progress 3 becomes 2.
void DailyChallengeRivalBot::Evaluate(int32_t playerScore) {
  const PlayerScore& current = Score();
  // Returns before drawing, so a bot that may not jump leaves its generator untouched.
  if (!_isEnemy || !current.Progress || *current.Progress < 1) return;
  const double u = NextDouble();
  // A draw of exactly 0.5 gives 0, which puts the bot level with the player.
  const int32_t sign = u < 0.5 ? -1 : (u > 0.5 ? 1 : 0);
  const int32_t offset = ConvertBotPoints(_enemyScoreVariation);
  PlayerScore changed = current;
  // Multiplying as unsigned negates without signed overflow, even for an offset of INT32_MIN,
  // which stays the same.
  changed.Score = WrappingAdd(playerScore, static_cast<int32_t>(static_cast<uint32_t>(sign) * static_cast<uint32_t>(offset)));
  changed.Progress = *current.Progress - 1;
  // current refers to the stored score itself, so it must be read before this line replaces it.
  SetScore(std::move(changed));
}

}  // namespace game::features::daily_challenge
