/*
 * Holds the rules of a duel against a bot: setting it up, planning the bot's throws, scoring both
 * sides and booking the result. NewDuel picks the bot from the schedule, StartDuel needs the
 * chosen lures to lay out the bot's throws, and FinishDuel compares DuelPoints of both sides. The
 * played counters tie duels together: finishing or cancelling raises them, and NextDuelNumber
 * reads them to choose the next schedule row. FinishDuel also passes the player's points on to the
 * daily challenge.
 */
#include "tools/local_server/duel_rules.h"

#include <algorithm>
#include <cmath>

#include "libs/foundation/custom_random.h"
#include "libs/foundation/numbers_extensions.h"
#include "shared_model/bot_custom_fish_item_helper.h"
#include "shared_model/storage/duel_tables_1.h"
#include "shared_model/storage/duel_tables_2.h"
#include "shared_model/storage/duel_tables_3.h"
#include "shared_model/storage/duel_tables_4.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/table_lookups.h"
#include "shared_model/enums/tutorial_configs.h"
#include "shared_model/storage/tutorial_tables_1.h"
#include "tools/local_server/daily_challenge_rules.h"

namespace LocalServer {

namespace {

namespace Enums = Common::Base::Types::Enums;
namespace Grids = Common::Storage::GridStorageItems;
using Enums::CounterItemType;
using Enums::DuelType;
using Enums::ItemType;
using Enums::PersonalItemType;
using Orvendal::Common::CustomRandom;
using Quellbay::Utils::NumbersExtensions;

// Bot ids stay clear of user ids.
constexpr int64_t kBotIdBase = 1'000'000'000'000;
// A win and a loss together raise the rank by 5, as long as SetRank does not meet a limit.
constexpr int32_t kRankOnWin = 15;
constexpr int32_t kRankOnLoss = -10;

int16_t Id(CounterItemType counter) { return static_cast<int16_t>(counter); }

int32_t Counter(const ItemChanges& items, CounterItemType counter) {
  return items.Value(ItemType::Counter, Id(counter)).value_or(0);
}
void AddToCounter(ItemChanges& items, CounterItemType counter) {
  items.Set(ItemType::Counter, Id(counter), Counter(items, counter) + 1);
}
int32_t Personal(const ItemChanges& items, PersonalItemType type) {
  return items.Value(ItemType::Personal, static_cast<int16_t>(type)).value_or(0);
}

// The counters without Simple in their name belong to Master duels; any other type counts as
// Simple in these three.
CounterItemType Played(DuelType type) { return type == DuelType::Master ? CounterItemType::Duel : CounterItemType::SimpleDuel; }
CounterItemType Won(DuelType type) { return type == DuelType::Master ? CounterItemType::DuelWins : CounterItemType::SimpleDuelWins; }
CounterItemType Lost(DuelType type) { return type == DuelType::Master ? CounterItemType::DuelLoss : CounterItemType::SimpleDuelLoss; }

// The row of (type, number), else the type's last row.
std::shared_ptr<Grids::Bot::DuelBotSchedulerGRSI> SchedulerRow(DuelType type, int16_t number) {
  std::shared_ptr<Grids::Bot::DuelBotSchedulerGRSI> row;
  if (Grids::Bot::DuelBotSchedulerGSI::Instance()->TryGet({type, number}, row) && row) return row;
  // Cleared so that the search below starts from nothing and returns null when the type has no
  // rows.
  row.reset();
  // Keeps the highest number seen, whatever order the table is walked in. With rows 1 to 50, duel
  // 73 gets row 50, so a player never runs out of opponents.
  int16_t last = 0;
  for (const auto& [key, candidate] : Grids::Bot::DuelBotSchedulerGSI::Instance()->Values())
    if (key.DuelType == type && key.DuelId >= last) {
      last = key.DuelId;
      row = candidate;
    }
  return row;
}

// One of the values, drawn; `fallback` when there are none.
template <class T>
T DrawOne(const std::vector<T>& values, T fallback) {
  // Returns before drawing, because an empty list would give an empty range and no valid index.
  if (values.empty()) return fallback;
  return values[static_cast<size_t>(CustomRandom::RandomRange(0, static_cast<int32_t>(values.size())))];
}

std::shared_ptr<Grids::Tutorial::TutorialDuelGRSI> TutorialRow(int16_t number) {
  std::shared_ptr<Grids::Tutorial::TutorialDuelGRSI> row;
  // Number 0 stands for a duel outside the tutorial and is never looked up.
  if (number == 0 || !Grids::Tutorial::TutorialDuelGSI::Instance()->TryGet(number, row)) return nullptr;
  return row;
}

// Rounds each throw before it is added up or compared, so two catches of 10.4 make 20 and not 21.
int32_t Points(const Data::DuelRodThrowDTO& fishThrow) { return NumbersExtensions::RoundToInt(fishThrow.Points); }

int32_t FishCaughtBonus(int32_t catches) {
  std::shared_ptr<Grids::DuelSkillBonusGRSI> row;
  const auto key = static_cast<int16_t>(static_cast<uint8_t>(catches));
  // A catch count without a row gives a bonus of 0, which leaves the score unchanged.
  return Grids::DuelSkillBonusGSI::Instance()->TryGet(key, row) && row ? row->Bonus() : 0;
}

// The first rewards row whose levels hold the player's level.
std::vector<Structs::ItemValue> DuelRewards(int32_t level, bool won) {
  for (const auto& [key, row] : Grids::DuelRewardGSI::Instance()->Values())
    if (level >= row->UserLevelMin() && level <= row->UserLevelMax()) return won ? row->WinnerRewards() : row->LoserRewards();
  return {};
}

// The scheduled chest of the number into the first empty slot, else as the
// chest without a slot; none when the schedule has no chest for it.
std::shared_ptr<Data::ChestSlotDTO> PlaceDuelChest(PlayerState& state, int16_t number, int32_t now) {
  std::shared_ptr<Grids::DuelChestSchedulerGRSI> row;
  // The chest must also exist in the chest table, so a schedule row alone is not enough.
  if (!Grids::DuelChestSchedulerGSI::Instance()->TryGet(number, row) || !row || !ChestRow(row->ChestId())) return nullptr;
  if (state.Slots)
    for (Data::ChestSlotDTO& slot : *state.Slots)
      if (slot.ChestStorageId == 0) {
        // `slot` refers into the state, so this fills the player's slot and keeps its index. The
        // result below is a separate copy.
        slot = NewChest(slot.Index, row->ChestId(), now);
        return std::make_shared<Data::ChestSlotDTO>(slot);
      }
  auto chest = std::make_shared<Data::ChestSlotDTO>(NewChest(0, row->ChestId(), now));
  // Reached when no slot is free. A chest already waiting is not replaced, but the new one is
  // returned for the duel's result either way.
  if (!state.PendingChest || state.PendingChest->ChestStorageId == 0) state.PendingChest = chest;
  return chest;
}

int32_t SetRank(ItemChanges& items, int32_t change) {
  const auto lower = static_cast<int32_t>(Grids::DuelConfigsExt::Value(Enums::DuelConfigs::PlayerRankLowerLimit));
  const auto upper = static_cast<int32_t>(Grids::DuelConfigsExt::Value(Enums::DuelConfigs::PlayerRankUpperLimit));
  // The upper limit is raised to at least the lower one, because std::clamp is undefined for
  // crossed limits. With a lower limit of 0, a loss at rank 4 gives 0 and not -6.
  const int32_t rank = std::clamp(Personal(items, PersonalItemType::Rank) + change, lower, std::max(lower, upper));
  items.Set(ItemType::Personal, static_cast<int16_t>(PersonalItemType::Rank), rank);
  return rank;
}

}  // namespace

// Counts from 1 and separately for each type. Lost and cancelled duels move it on too, as they
// raise the played counter.
int16_t NextDuelNumber(const ItemChanges& items, DuelType type) { return static_cast<int16_t>(Counter(items, Played(type)) + 1); }

int32_t DuelsWon(const ItemChanges& items) {
  return Counter(items, CounterItemType::DuelWins) + Counter(items, CounterItemType::SimpleDuelWins);
}

std::shared_ptr<PlayerDuel> NewDuel(PlayerState& state, DuelType type) {
  const ItemChanges items(state);
  const int16_t number = NextDuelNumber(items, type);
  const auto row = SchedulerRow(type, number);
  // Leaves before DuelsFound is raised, so a failed search uses up no duel id.
  if (!row) return nullptr;
  auto duel = std::make_shared<PlayerDuel>();
  duel->DuelId = ++state.DuelsFound;
  duel->Type = type;
  duel->Number = number;
  duel->State = Enums::DuelStateEnum::Init;
  // Tutorial duels follow the wins of both types, not the duels played: after 2 wins the number is
  // 3, and it stays 3 until that duel is won.
  const auto tutorial = static_cast<int16_t>(DuelsWon(items) + 1);
  if (type == DuelType::Simple && TutorialRow(tutorial)) duel->TutorialNumber = tutorial;

  auto bot = std::make_shared<Data::DuelBotDTO>();
  bot->BotId = kBotIdBase + duel->DuelId;
  const int16_t nameId = DrawOne(row->Names(), int16_t{0});
  std::shared_ptr<Grids::Bot::BotNamesGRSI> name;
  bot->Name = Grids::Bot::BotNamesGSI::Instance()->TryGet(nameId, name) && name ? name->Name() : "Bot";
  bot->CountryId = DrawOne(row->Countries(), int16_t{1});
  bot->AvatarId = DrawOne(row->Avatars(), uint8_t{1});
  // Both rank limits can be drawn; a maximum below the minimum counts as the minimum.
  bot->Rank = CustomRandom::RandomRange(row->MinRank(), std::max(row->MinRank(), row->MaxRank()) + 1);
  bot->Difficulty = row->BotDifficulty();
  duel->Opponent = bot;
  // The lists start empty but present. StartDuel relies on this, as it appends to BotThrows
  // without checking for it.
  duel->Lures.emplace();
  duel->UserThrows.emplace();
  duel->BotThrows.emplace();
  return duel;
}

std::vector<int16_t> OfferedLures(const ItemChanges& items) {
  const auto location = Personal(items, PersonalItemType::CurrentLocation);
  std::vector<int16_t> lures;
  // A lure and its fish share one item id, so the fish table's key also finds the player's lure.
  // It is offered when the fish lives at the current location and the lure's value is above 0.
  for (const auto& [key, fish] : Grids::FishGSI::Instance()->Values())
    if (fish->LocationId() == location && items.Value(ItemType::Lure, key.ItemId).value_or(0) > 0) lures.push_back(key.ItemId);
  // Sorted so that a drawn position means the same lure whatever order the table is walked in.
  std::sort(lures.begin(), lures.end());
  return lures;
}

void StartDuel(PlayerState& state, PlayerDuel& duel, int32_t now, std::optional<int32_t> duration) {
  const ItemChanges items(state);
  std::shared_ptr<Grids::DuelGRSI> duelRow;
  // A given duration wins over the table's. Without either the duration is 0.
  duel.Duration = duration.value_or(Grids::DuelGSI::Instance()->TryGet(duel.Type, duelRow) && duelRow ? duelRow->Duration() : 0);
  duel.StartTime = now;
  duel.State = Enums::DuelStateEnum::Started;
  const auto row = SchedulerRow(duel.Type, duel.Number);
  duel.IsSurrender = row && row->IsSurrender();
  // Stores the duel's own number, even when the row found is the type's last one. DuelBotRodPull
  // accepts throws only when this is set.
  if (row && row->IsCustom()) duel.CustomDuelStorageId = duel.Number;

  const std::vector<int16_t> lures = duel.Lures.value_or(std::vector<int16_t>{});
  if (lures.empty()) return;
  // A player without a selected rod reads as 0, which is raised to 1 for building the bot's
  // throws.
  const auto rod = static_cast<int16_t>(std::max(1, Personal(items, PersonalItemType::SelectedRod)));
  // Only rows of exactly this duel number count. Unlike the schedule there is no fall back to a
  // last row, so a duel without rows gets no planned throws.
  std::vector<std::pair<uint8_t, std::shared_ptr<Grids::Bot::DuelBotStartingFishGRSI>>> rows;
  for (const auto& [key, fishRow] : Grids::Bot::DuelBotStartingFishGSI::Instance()->Values())
    if (key.Type == duel.Type && key.DuelId == duel.Number) rows.emplace_back(key.Index, fishRow);
  // Sorted by index because each throw's start depends on the end of the one before.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  int32_t start = now;
  for (const auto& [index, fishRow] : rows) {
    // The row's lure counts the duel's lures from 1.
    const int16_t lure = lures[std::clamp<size_t>(fishRow->Lure(), 1, lures.size()) - 1];
    const auto level = static_cast<uint8_t>(std::max(1, items.Value(ItemType::Lure, lure).value_or(1)));
    // The fish of the other lure, where there is one. With lures 7 and 3, a throw on 7 gets 3 and
    // a throw on 3 gets 7; a single lure gets its own.
    const int16_t defaultFish = lures.front() == lure && lures.size() > 1 ? lures.back() : lures.front();
    Data::DuelRodThrowDTO fishThrow = Common::Logic::Helpers::BotCustomFishItemHelper::CreateDuelRodThrowDTO(
        duel.Opponent ? duel.Opponent->BotId : 0, duel.DuelId, {lure, level}, defaultFish, *fishRow, start, rod);
    fishThrow.Id = static_cast<int64_t>(duel.BotThrows->size()) + 1;
    // Chains the throws: one that ends at 1012 with a pause of 3 lets the next start at 1015.
    // Nothing stops the chain at the finish time, as DuelPoints leaves out throws that end later.
    start = fishThrow.EndTime + fishRow->AfterFishingPause();
    duel.BotThrows->push_back(fishThrow);
  }
}

int32_t DuelPoints(const PlayerDuel& duel, const std::vector<Data::DuelRodThrowDTO>& throws, int32_t masterWins) {
  const std::vector<int16_t> lures = duel.Lures.value_or(std::vector<int16_t>{});
  if (lures.empty()) return 0;
  // A throw counts when it was completed, caught a fish and ended no later than the finish, the
  // finish second included.
  const auto counted = [&](const Data::DuelRodThrowDTO& t) { return t.IsCompleted && t.FishId != 0 && t.EndTime <= duel.FinishTime(); };
  // A Simple duel adds up every counted catch of its one fish, so repeated catches pay.
  if (duel.Type != DuelType::Master) {
    int32_t total = 0;
    for (const auto& t : throws)
      if (counted(t) && t.FishId == lures.front()) total += Points(t);
    return total;
  }
  int32_t catches = 0;
  std::vector<int32_t> best(lures.size(), 0);
  for (const auto& t : throws) {
    if (!counted(t)) continue;
    // Counts catches of other fish as well; they add no points of their own but can raise the
    // bonus.
    ++catches;
    for (size_t i = 0; i < lures.size(); ++i)
      if (t.FishId == lures[i]) best[i] = std::max(best[i], Points(t));
  }
  int32_t raw = 0;
  for (int32_t points : best) raw += points;
  // The bonus applies once the player has enough Master wins. The bot's score goes through the
  // same test with the player's count, so both sides are scored alike.
  const bool shown = static_cast<float>(masterWins) >=
                     Grids::DuelConfigsExt::Value(Enums::DuelConfigs::DuelsCountAfterFishBonusActivate);
  const float multiplier = shown ? static_cast<float>(FishCaughtBonus(catches)) / 100.0f + 1.0f : 1.0f;
  return NumbersExtensions::RoundToInt(static_cast<float>(raw) * multiplier);
}

void FinishDuel(PlayerState& state, Grants& grants, PlayerDuel& duel, int64_t userId, int32_t now) {
  ItemChanges& items = grants.Items();
  // Read before the counters go up below, so this duel's own win does not count towards its bonus.
  const int32_t masterWins = Counter(items, CounterItemType::DuelWins);
  const int32_t player = DuelPoints(duel, duel.UserThrows.value_or(std::vector<Data::DuelRodThrowDTO>{}), masterWins);
  std::vector<Data::DuelRodThrowDTO> botThrows = duel.BotThrows.value_or(std::vector<Data::DuelRodThrowDTO>{});
  int32_t bot = DuelPoints(duel, botThrows, masterWins);
  // The tutorial bot is credited each pull's points at the player's next catch.
  const auto tutorialPoints = duel.TutorialBotPoints.value_or(std::vector<double>{});
  // Stops one short because the last pull has no later catch to credit it. Pulls of 50, 40 and 30
  // give the bot 90.
  for (size_t i = 0; i + 1 < tutorialPoints.size(); ++i) bot += NumbersExtensions::RoundToInt(tutorialPoints[i]);
  const auto tutorial = TutorialRow(duel.TutorialNumber);
  const bool botWinsInDraw = tutorial && tutorial->BotWinsInDraw();
  // A draw goes to the player unless the tutorial row gives it to the bot.
  const bool won = player > bot || (player == bot && !botWinsInDraw);

  duel.WinnerId = won ? userId : (duel.Opponent ? duel.Opponent->BotId : 0);
  duel.Rewards.emplace();
  for (const Structs::ItemValue& reward : DuelRewards(Personal(items, PersonalItemType::Level), won))
    duel.Rewards->push_back(grants.Grant(reward));
  duel.Chest = won ? PlaceDuelChest(state, duel.Number, now) : nullptr;
  duel.Rank = SetRank(items, won ? kRankOnWin : kRankOnLoss);
  AddToCounter(items, Played(duel.Type));
  AddToCounter(items, won ? Won(duel.Type) : Lost(duel.Type));
  // Passes on the player's points before any win coefficient, which the daily challenge applies
  // itself.
  AddDuelToDailyChallenge(state, items, player, won, now);
  // A throw still waiting for its pull ends with the duel and scores nothing.
  duel.PendingThrow.reset();
  duel.PendingFish.reset();
  duel.LostThrow.reset();
  duel.State = Enums::DuelStateEnum::Finished;
}

// Books a loss without scoring the throws: the rank falls, both counters go up and the bot wins.
// No rewards or chest are given, and the daily challenge gets no points.
int32_t CancelDuel(ItemChanges& items, PlayerDuel& duel) {
  duel.Rank = SetRank(items, kRankOnLoss);
  AddToCounter(items, Played(duel.Type));
  AddToCounter(items, Lost(duel.Type));
  duel.WinnerId = duel.Opponent ? duel.Opponent->BotId : 0;
  duel.Rewards.emplace();
  duel.Chest.reset();
  duel.PendingThrow.reset();
  duel.PendingFish.reset();
  duel.LostThrow.reset();
  duel.State = Enums::DuelStateEnum::Finished;
  return duel.Rank;
}

std::shared_ptr<Data::DuelDTO> OpenDuel(const PlayerState& state, int32_t now) {
  // Only the state is checked, so a started duel whose time has run out is still returned until
  // something finishes it. Its elapsed time can then exceed its duration.
  if (!state.Duel || state.Duel->State != Enums::DuelStateEnum::Started) return nullptr;
  const PlayerDuel& duel = *state.Duel;
  auto open = std::make_shared<Data::DuelDTO>();
  open->DuelId = duel.DuelId;
  // An empty bot stands in for a missing one, so the opponent is never null.
  open->Opponent = duel.Opponent ? duel.Opponent : std::make_shared<Data::DuelBotDTO>();
  open->DuelState = duel.State;
  open->DuelDuration = duel.Duration;
  // Held at 0 in case `now` lies before the start.
  open->DuelElapsedDuration = std::max(0, now - duel.StartTime);
  open->IsSurrender = duel.IsSurrender;
  open->UserDuelRodThrows = duel.UserThrows.value_or(std::vector<Data::DuelRodThrowDTO>{});
  open->BotDuelRodThrows = duel.BotThrows.value_or(std::vector<Data::DuelRodThrowDTO>{});
  open->DuelLures = duel.Lures.value_or(std::vector<int16_t>{});
  open->CustomDuelStorageId = duel.CustomDuelStorageId;
  open->DuelType = duel.Type;
  return open;
}

bool FreeRetryInBoostersLesson(PlayerState& state) {
  const ItemChanges items(state);
  const int32_t step = Counter(items, CounterItemType::TutorialStep);
  // The retry belongs to two tutorial steps, and the checks below narrow it to one duel and one
  // situation.
  if (step != static_cast<int32_t>(Enums::TutorialStepsEnum::OpenChest) &&
      step != static_cast<int32_t>(Enums::TutorialStepsEnum::EndFishingWithBoosters))
    return false;
  const auto lessonDuel = static_cast<int32_t>(Grids::TutorialConfigsExt::Value(Enums::TutorialConfigs::DuelNumberBoosterTutorial));
  // Uses the same wins plus one as NewDuel's tutorial number, so it holds until the lesson's duel
  // is won.
  if (DuelsWon(items) + 1 != lessonDuel) return false;
  // LostThrow is set by a lost pull and cleared by a catch, a finish or a cancel, so it tells that
  // the latest pull lost its fish.
  if (!state.Duel || state.Duel->State != Enums::DuelStateEnum::Started || !state.Duel->LostThrow) return false;
  const auto& throws = state.Duel->UserThrows.value_or(std::vector<Data::DuelRodThrowDTO>{});
  // One completed catch in this duel is enough to end the free retry.
  return std::none_of(throws.begin(), throws.end(), [](const Data::DuelRodThrowDTO& t) { return t.IsCompleted; });
}

}  // namespace LocalServer
