/*
 * Derives what the championship shows from one stored value. Setting the current championship
 * publishes it and then its status; the bot and player holders subscribe to it and pass on their
 * part, and the leaderboard holder subscribes to those two and ranks them afresh on a change of
 * either. Subscriptions call back through a raw this pointer, so they have to end before their
 * holder does.
 */
#include "game/features/championship/data/championship_data.h"

#include <algorithm>

#include "libs/game_utils/time_formatter.h"
#include "shared_model/shared_rules.h"

namespace game::features::championship {

// The result is read once into a local, so both tests look at the same result.
bool IChampionshipDataUtils::RewardAvailable(const IChampionshipData& data) {
  const OptionalResult result = data.ChampionshipResult().Value();
  return result && result->Reward.has_value();
}

// The start belongs to the championship and the finish does not. With a start at tick 100 and a
// finish at tick 200, tick 99 is Pending, 100 and 199 are InProgress, and 200 is Completed.
ChampionshipStatus ChampionshipData::StatusOf(const OptionalChampionship& championship) {
  if (!championship) return ChampionshipStatus::Empty;
  const platform::DateTime now = Quellbay::Utils::CustomDateTimeUtils::Now();
  if (now.Ticks() < championship->ChampionshipInfo.StartedAt.Ticks()) return ChampionshipStatus::Pending;
  if (now.Ticks() >= championship->ChampionshipInfo.FinishedAt.Ticks()) return ChampionshipStatus::Completed;
  return ChampionshipStatus::InProgress;
}

void ChampionshipData::SetCurrentChampionship(OptionalChampionship championship) {
  _current.SetValue(std::move(championship));
  EvaluateChampionshipStatus();
}

// Nothing here watches the clock, so a status that changes merely because time passed is published
// when this is called and not before.
void ChampionshipData::EvaluateChampionshipStatus() { _status.SetValue(StatusOf(_current.Value())); }

// Of several callers racing for a clear flag, one swaps it and gets true. The flag then stays set
// until SetChampionshipStartState(false), and further attempts fail until that call.
bool ChampionshipData::TryBeginChampionshipStart() {
  bool expected = false;
  return _starting.compare_exchange_strong(expected, true);
}

void ChampionshipData::Dispose() {
  _current.Dispose();
  _status.Dispose();
  _result.Dispose();
}

ChampionshipBotScoresData::ChampionshipBotScoresData(std::shared_ptr<IChampionshipData> data) {
  _subscription = data->CurrentChampionship().Subscribe([this](const OptionalChampionship& championship) {
    _scores.SetValue(championship ? championship->Scores : nullptr);
  });
}

// Dropping the pointer makes a second call, such as the destructor's after an explicit one, find
// nothing to do.
void ChampionshipBotScoresData::Dispose() {
  if (_subscription) _subscription->Dispose();
  _subscription.reset();
}

// A championship gives a value even when the player's score is zero; an empty optional means there
// is no championship.
ChampionshipPlayerScoreData::ChampionshipPlayerScoreData(std::shared_ptr<IChampionshipData> data) {
  _subscription = data->CurrentChampionship().Subscribe([this](const OptionalChampionship& championship) {
    _playerScore.SetValue(championship ? std::optional<ChampionshipScore>(championship->PlayerScore) : std::nullopt);
  });
}

void ChampionshipPlayerScoreData::Dispose() {
  if (_subscription) _subscription->Dispose();
  _subscription.reset();
}

ChampionshipLeaderboardData::ChampionshipLeaderboardData(std::shared_ptr<IChampionshipBotScoresData> bots,
                                                         std::shared_ptr<IChampionshipPlayerScoreData> player)
    : _bots(std::move(bots)), _player(std::move(player)) {
  // Publishing before subscribing gives a complete list by the end of construction, built once
  // instead of three times.
  Publish(_bots->Scores().Value(), _player->PlayerScore().Value());
  // Both deliver their current values at once: the first of each is the one
  // already published.
  bool botsFirst = true;
  // The flag is captured by value and changed inside the lambda, hence mutable; the local outside
  // keeps its value.
  _subscriptions.Add(_bots->Scores().Subscribe([this, botsFirst](const BotScoresPtr& scores) mutable {
    if (std::exchange(botsFirst, false)) return;
    Publish(scores, _player->PlayerScore().Value());
  }));
  bool playerFirst = true;
  _subscriptions.Add(_player->PlayerScore().Subscribe([this, playerFirst](const std::optional<ChampionshipScore>& score) mutable {
    if (std::exchange(playerFirst, false)) return;
    Publish(_bots->Scores().Value(), score);
  }));
}

void ChampionshipLeaderboardData::Dispose() { _subscriptions.Dispose(); }

// Bots 1 with 30 and 2 with 50 and player 7 with 40 rank as 2, 7, 1. The map holds one entry per
// id, and the player, written last, replaces a bot with the same id. Entries the comparer finds
// equal stay in ascending id order, because the map yields them so and the sort is stable.
LeaderboardList ChampionshipLeaderboardData::Rank(const BotScoresPtr& bots, const std::optional<ChampionshipScore>& player) {
  if (!bots && !player) return nullptr;
  std::map<int64_t, ChampionshipScore> entries;
  if (bots)
    for (const auto& [number, score] : *bots) entries[number] = score;
  if (player) entries[player->PlayerId] = *player;
  // A bot map that exists but is empty, with no player, also gives null, so an empty list is never
  // returned.
  if (entries.empty()) return nullptr;
  std::vector<ChampionshipScore> ranked;
  ranked.reserve(entries.size());
  for (auto& [id, score] : entries) ranked.push_back(std::move(score));
  const ::Common::Logic::Helpers::LeaderboardHelper::ChampionshipScoreComparer comparer;
  std::stable_sort(ranked.begin(), ranked.end(), [&](const ChampionshipScore& a, const ChampionshipScore& b) {
    return comparer({a.PlayerId, a.Score}, {b.PlayerId, b.Score});
  });
  return std::make_shared<const std::vector<ChampionshipScore>>(std::move(ranked));
}

// The place counts from one: a player at index 1 gets place 2. Without a flagged entry the place
// is empty. The list goes out first, so a list subscriber reading the place during that call still
// finds the former one.
void ChampionshipLeaderboardData::Publish(const BotScoresPtr& bots, const std::optional<ChampionshipScore>& player) {
  LeaderboardList leaderboard = Rank(bots, player);
  std::optional<int32_t> position;
  if (leaderboard)
    for (size_t i = 0; i < leaderboard->size(); ++i)
      if ((*leaderboard)[i].IsPlayerScore) position = static_cast<int32_t>(i) + 1;
  _leaderboard.SetValue(std::move(leaderboard));
  _position.SetValue(position);
}

}  // namespace game::features::championship
