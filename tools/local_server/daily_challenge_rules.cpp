/*
 * Builds a daily challenge against drawn bots, adds duel points to it and pays out a place when it
 * closes. NewDailyChallenge makes the record, AddDuelToDailyChallenge raises points and rush
 * progress as duels finish, and CurrentDailyChallenge reads that progress back to tell whether the
 * challenge still runs. The record sits in PlayerState while the score sits in the player's items,
 * so the two must be changed together. NewDailyChallenge touches no items; CloseDailyChallenge has
 * to clear the old score before a new challenge starts counting.
 */
#include "tools/local_server/daily_challenge_rules.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "libs/foundation/numbers_extensions.h"
#include "shared_model/custom_random_helper.h"
#include "shared_model/shared_rules.h"
#include "shared_model/storage/duel_tables_2.h"
#include "shared_model/storage/duel_tables_3.h"
#include "shared_model/storage/event_tables_1.h"
#include "shared_model/storage/event_tables_2.h"
#include "shared_model/storage/event_tables_3.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/item_tables_4.h"
#include "tools/local_server/bot_profiles.h"
#include "tools/local_server/event_schedule.h"

namespace LocalServer {

namespace {

namespace Enums = Common::Base::Types::Enums;
namespace Grids = Common::Storage::GridStorageItems;
using Enums::ItemType;
using Enums::PersonalItemType;
using Orvendal::Common::CustomRandom;
using Quellbay::Utils::NumbersExtensions;

// Rival ids stay clear of user ids and of duel bots' ids.
constexpr int64_t kRivalIdBase = 2'000'000'000'000;
// Each challenge number owns a block of 1000 ids. Number 3 starts at 2'000'000'003'000 and its
// first bot gets 2'000'000'003'001, so up to 1000 bots fit before ids would meet the next block.
constexpr int64_t kRivalsPerChallenge = 1000;

int16_t Id(PersonalItemType type) { return static_cast<int16_t>(type); }

// Reads the stored items directly, for callers that have a PlayerState but no ItemChanges. A
// player without the item, or without an item list, holds 0.
int32_t Held(const PlayerState& state, PersonalItemType type) {
  for (const Data::ResourcesItemDTO& item : state.ResourcesItems.value_or(std::vector<Data::ResourcesItemDTO>{}))
    if (item.StorageItemId == Structs::ItemTypeItemId(ItemType::Personal, Id(type))) return item.Value;
  return 0;
}

// Sets the item unless it already holds the value (a missing item holds 0).
void SetPersonal(ItemChanges& items, PersonalItemType type, int32_t value) {
  if (items.Value(ItemType::Personal, Id(type)).value_or(0) != value) items.Set(ItemType::Personal, Id(type), value);
}

// Both ends can be drawn: 3 and 5 give 3, 4 or 5. A high bound below the low one is raised to it,
// so 5 and 3 give 5 instead of an empty range.
int32_t DrawBetween(int32_t low, int32_t high) { return CustomRandom::RandomRange(low, std::max(low, high) + 1); }

// A rod within the type's limits (none without a row).
int16_t DrawRod(Enums::DailyChallengeBotType type) {
  std::shared_ptr<Grids::DailyChallenge::DailyChallengeBotRodLimitGRSI> limits;
  if (!Grids::DailyChallenge::DailyChallengeBotRodLimitGSI::Instance()->TryGet(type, limits) || !limits) return DrawBotRod({});
  RodLimits allowed;
  for (const auto& [rarity, limit] : limits->RodLimits()) allowed.emplace_back(rarity, limit);
  return DrawBotRod(allowed);
}

}  // namespace

// The finish second itself no longer counts as running. The start time is not looked at, so a
// caller that cares about it must compare StartedAt itself. A rush count of 0 is already reached
// by a progress of 0.
std::shared_ptr<Data::DailyChallengeDTO> CurrentDailyChallenge(const PlayerState& state, int32_t now) {
  const std::shared_ptr<Data::DailyChallengeDTO>& challenge = state.DailyChallenge;
  if (!challenge || now >= challenge->FinishedAt) return nullptr;
  if (Held(state, PersonalItemType::DailyChallengeRushProgress) >= challenge->RushCount) return nullptr;
  return challenge;
}

std::shared_ptr<Data::DailyChallengeDTO> NewDailyChallenge(int32_t now, int32_t number, CustomRandom::Stream& source,
                                                           const EventSchedule& schedule) {
  // Has to stand before the first draw: the draws below name no stream, and this object ties them
  // to `source`.
  const CustomRandom::Stream::Use draws(source);
  const auto config = Grids::Configs::DailyChallengeConfigGSI::Value();
  const auto bots = Grids::Configs::DailyChallengeBotsConfigGSI::Value();
  const auto enemies = Grids::DailyChallenge::DailyChallengeEnemyInfoGSI::Value();

  auto challenge = std::make_shared<Data::DailyChallengeDTO>();
  const DailyChallengeTimes times = NextDailyChallenge(now, schedule);
  challenge->StartedAt = times.StartedAt;
  challenge->FinishedAt = times.FinishedAt;
  challenge->RushActivatedAt = times.RushActivatedAt;
  challenge->RushCount = config ? config->RushDuelsCount() : 0;
  challenge->BotPoints = bots ? bots->BotPointsBase() : 0;
  challenge->Bots.emplace();

  BotNameDraw names;
  // Holds positions in Bots instead of pointers, because push_back may move the bots while the
  // list grows.
  std::vector<size_t> rivals;
  const int64_t firstId = kRivalIdBase + int64_t{number} * kRivalsPerChallenge;
  if (bots)
    for (const auto& [type, count] : bots->BotCounts())
      for (int i = 0; i < count; ++i) {
        Data::DailyChallengeBotDTO bot;
        // The size is read before the bot is added, so ids within the block count from 1.
        bot.BotId = firstId + static_cast<int64_t>(challenge->Bots->size()) + 1;
        bot.BotType = type;
        bot.Name = names.Next();
        bot.AvatarId = DrawBotAvatar();
        bot.CountryId = DrawBotCountry();
        bot.RodId = DrawRod(type);
        if (type == Enums::DailyChallengeBotType::Rival) rivals.push_back(challenge->Bots->size());
        challenge->Bots->push_back(std::move(bot));
      }

  if (enemies) {
    // Capped at the number of Rival bots, as each enemy uses one up. A draw of 4 with 2 rivals
    // marks both, and the range drawn from in the loop never becomes empty.
    const auto count = static_cast<size_t>(std::min<int32_t>(DrawBetween(enemies->EnemiesMinCount(), enemies->EnemiesMaxCount()),
                                                             static_cast<int32_t>(rivals.size())));
    for (size_t i = 0; i < count; ++i) {
      const auto at = static_cast<size_t>(CustomRandom::RandomRange(0, static_cast<int32_t>(rivals.size())));
      // The reference stays valid because no bot is added any more in this loop.
      Data::DailyChallengeBotDTO& enemy = challenge->Bots->at(rivals[at]);
      // Taking the position out keeps the same bot from being marked twice; the next draw runs
      // over the shorter list.
      rivals.erase(rivals.begin() + static_cast<std::ptrdiff_t>(at));
      enemy.IsEnemy = true;
      enemy.EnemyDuelsProgress = DrawBetween(enemies->EnemyTimeMinDuelsCount(), enemies->EnemyTimeMaxDuelsCount());
    }
  }
  return challenge;
}

void CloseDailyChallenge(PlayerState& state, ItemChanges& items) {
  // Whether the challenge has ended is not checked here; the caller decides when to close it.
  if (const std::shared_ptr<Data::DailyChallengeDTO> closed = state.DailyChallenge) {
    const int32_t points = items.Value(ItemType::Personal, Id(PersonalItemType::DailyChallengePoints)).value_or(0);
    // The player's own points join the bots' on the board, so the list is never empty and holds
    // the value being placed.
    std::vector<int32_t> board{points};
    for (const Data::DailyChallengeBotDTO& bot : closed->Bots.value_or(std::vector<Data::DailyChallengeBotDTO>{}))
      board.push_back(bot.Points);
    const int32_t place = Common::Logic::Helpers::LeaderboardHelper::GetUserPlaceInLeaderboard(board, points);
    std::shared_ptr<Grids::DailyChallenge::DailyChallengeRewardGRSI> reward;
    // The bounds are tested before the cast to the table's uint8_t key. Without the upper one,
    // place 257 would turn into 1 and earn the first row's reward.
    const bool rewarded = place > 0 && place <= std::numeric_limits<uint8_t>::max() &&
                          Grids::DailyChallenge::DailyChallengeRewardGSI::Instance()->TryGet(static_cast<uint8_t>(place), reward) &&
                          reward;
    // A reward not yet claimed is never replaced by a later one.
    if (rewarded && items.Value(ItemType::Personal, Id(PersonalItemType::DailyChallengeRewardAvailable)).value_or(0) == 0) {
      // The item holds the place, not the reward's contents, and 0 means that nothing waits.
      items.Set(ItemType::Personal, Id(PersonalItemType::DailyChallengeRewardAvailable), place);
      state.DailyChallengeRewardStartedAt = closed->StartedAt;
    }
    state.DailyChallenge.reset();
  }
  // Runs even without a challenge, so leftover progress cannot carry over. It must follow the
  // placing above, which still needs the points.
  SetPersonal(items, PersonalItemType::DailyChallengePoints, 0);
  SetPersonal(items, PersonalItemType::DailyChallengeRushProgress, 0);
}

void AddDuelToDailyChallenge(PlayerState& state, ItemChanges& items, int32_t duelPoints, bool won, int32_t now) {
  const std::shared_ptr<Data::DailyChallengeDTO> challenge = CurrentDailyChallenge(state, now);
  // CurrentDailyChallenge only rules out an ended challenge, so the start is checked here.
  if (!challenge || now < challenge->StartedAt) return;
  const auto config = Grids::Configs::DailyChallengeConfigGSI::Value();
  // A lost duel, or a missing config row, counts its points once.
  const double coefficient = won && config ? config->WinPointsCoefficient() : 1.0;
  const int64_t gained = NumbersExtensions::RoundToInt(static_cast<double>(duelPoints) * coefficient);
  // Summed in 64 bits so that the clamp below sees the true total: 2'147'483'600 plus 100 is held
  // at 2'147'483'647 instead of overflowing.
  const int64_t total = int64_t{items.Value(ItemType::Personal, Id(PersonalItemType::DailyChallengePoints)).value_or(0)} + gained;
  SetPersonal(items, PersonalItemType::DailyChallengePoints,
              static_cast<int32_t>(std::clamp<int64_t>(total, 0, std::numeric_limits<int32_t>::max())));
  // Won and lost duels both add one. Once the progress reaches RushCount, CurrentDailyChallenge
  // stops returning the challenge.
  if (now >= challenge->RushActivatedAt)
    SetPersonal(items, PersonalItemType::DailyChallengeRushProgress,
                items.Value(ItemType::Personal, Id(PersonalItemType::DailyChallengeRushProgress)).value_or(0) + 1);
}

}  // namespace LocalServer
