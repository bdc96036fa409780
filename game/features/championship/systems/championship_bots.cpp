/*
 * Moves bot scores in answer to two inputs: progress through the run and the player's score. A
 * simple bot takes the target of a step it has passed; a hunter inherits that and adds a
 * randomised reply at the moment it is overtaken. Both paths end in UpdateScore, which stores the
 * score together with its progress, and the next search for steps begins at that stored progress.
 */
#include "game/features/championship/systems/championship_bots.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "libs/foundation/numbers_extensions.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::features::championship {

using Orvendal::Common::CustomRandom;

std::string ChampionshipBotStepConfiguration::ToString() const {
  return platform::FormatText("ChampionshipBotStepConfiguration { Time = {0}, Value = {1} }", Time, Value);
}

std::string ChampionshipBotConfiguration::ToString() const {
  // The steps print as a fixed text, so two configurations that differ only in their curves print
  // alike.
  return platform::FormatText(
      "ChampionshipBotConfiguration { BotNumber = {0}, UserInfo = {1}, Goal = {2}, StepsConfiguration = {3}, HunterValue = {4} }",
      BotNumber, UserInfo.ToString(), Goal, "ChampionshipBotStepConfiguration[]", HunterValue);
}

std::string ChampionshipBotState::ToString() const {
  return platform::FormatText("ChampionshipBotState { BotId = {0}, IsHunting = {1}, LastUpdatedAt = {2} }", BotId, IsHunting,
                              LastUpdatedAt ? platform::FormatText("{0}", *LastUpdatedAt) : std::string());
}

int32_t BotStepTarget(const ChampionshipBotStepConfiguration& step, int32_t goal) {
  // The product stays in float: the server rounds the same float.
  const float product = step.Value * static_cast<float>(goal);
  // A product of 2.5 gives 2 and 3.5 gives 4. The negated range test below also catches NaN, for
  // which both comparisons are false; casting such a value to int32 would be undefined.
  const double rounded = Quellbay::Utils::NumbersExtensions::RoundHalfToEven(static_cast<double>(product));
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) return INT32_MIN;
  return static_cast<int32_t>(rounded);
}

ChampionshipBotBase::ChampionshipBotBase(ChampionshipBotConfiguration configuration, int32_t score, float updatedAt)
    : _configuration(std::move(configuration)), _score(score), _updatedAt(updatedAt) {}

void ChampionshipBotBase::UpdateScore(int32_t score, float updatedAt) {
  _score = score;
  _updatedAt = updatedAt;
}

bool ChampionshipBotSimple::UpdateOnTime(float time) {
  const auto& steps = BotConfiguration().StepsConfiguration;
  if (!steps) return false;
  // The last match in list order wins, with both ends of the range included. For a bot updated at
  // 0.2 and a tick at 0.6, steps at 0.25 and 0.5 both match and the one at 0.5 is taken.
  const ChampionshipBotStepConfiguration* reached = nullptr;
  for (const auto& step : *steps)
    if (step.Time >= UpdatedAt() && step.Time <= time) reached = &step;
  if (!reached) return false;
  const int32_t target = BotStepTarget(*reached, BotConfiguration().Goal);
  // A bot already at or above the target, perhaps through a hunter's reply, keeps its score.
  // UpdatedAt stays as well, so the next tick searches from the same point again.
  if (target <= Score()) return false;
  UpdateScore(target, time);
  return true;
}

bool ChampionshipBotSimple::UpdateOnPlayerScore(int32_t, float) { return false; }

// The base is built before the members, so BotNumber() is already valid when it seeds the stream.
ChampionshipBotHunter::ChampionshipBotHunter(ChampionshipBotConfiguration configuration, int32_t score, float updatedAt,
                                             int32_t playerScore)
    : ChampionshipBotSimple(std::move(configuration), score, updatedAt), _rand(BotNumber()), _lastPlayerScore(playerScore) {}

bool ChampionshipBotHunter::UpdateOnPlayerScore(int32_t playerScore, float time) {
  const std::optional<int32_t> answer = TryApplyHunterMechanic(_lastPlayerScore, playerScore);
  // Stored after the check, which needs the previous value, and stored without an answer too, so
  // that the next score is compared with this one.
  _lastPlayerScore = playerScore;
  if (!answer) return false;
  UpdateScore(*answer, time);
  return true;
}

std::optional<int32_t> ChampionshipBotHunter::TryApplyHunterMechanic(int32_t lastPlayerScore, int32_t playerScore) {
  const int32_t score = Score();
  // Only the moment the player overtakes the bot.
  if (!(lastPlayerScore < score && playerScore >= score)) return std::nullopt;
  const int32_t spread = BotConfiguration().HunterValue;
  int32_t draw = 0;
  {
    const CustomRandom::Stream::Use use(_rand);
    // The upper bound is one above the spread, except at INT32_MAX, where adding one would
    // overflow.
    draw = CustomRandom::RandomRange(-spread, spread < INT32_MAX ? spread + 1 : spread);
  }
  // Unsigned addition wraps where signed addition would be undefined. With the bot at 100, the
  // player going from 90 to 120 and a spread of 10, a draw of -5 gives 115. A sum below the bot's
  // own score is dropped.
  const auto answer = static_cast<int32_t>(static_cast<uint32_t>(playerScore) + static_cast<uint32_t>(draw));
  if (answer < score) return std::nullopt;
  const auto& steps = BotConfiguration().StepsConfiguration;
  // Reached only once there is a reply to cap. ChampionshipBotsSystem::UpdateBots logs the
  // exception and carries on with the other bots.
  if (!steps || steps->empty()) throw platform::InvalidOperationException("A hunter bot without steps has no final step");
  // The final step is the one with the greatest Time, wherever it stands in the list. Its target
  // caps the reply: 115 becomes 110 if that target is 110.
  const ChampionshipBotStepConfiguration* last = &steps->front();
  for (const auto& step : *steps)
    if (step.Time > last->Time) last = &step;
  return std::min(answer, BotStepTarget(*last, BotConfiguration().Goal));
}

}  // namespace game::features::championship
