/*
 * Turns chest and ad tables plus one player's state into chest openings, free chest offers and ad
 * allowances. Opening takes preset or drawn contents, doubles them if asked, and passes them one
 * by one through Grants, which writes the player's state and gathers what changed for one delta.
 * Ad counters roll over lazily: the day is compared whenever they are read or written, so nothing
 * has to run at midnight. Sums are formed in 64 bits and clamped, so large amounts stop at the
 * 32-bit bounds instead of wrapping.
 */
#include "tools/local_server/chest_rules.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

#include "libs/foundation/custom_random.h"
#include "shared_model/custom_random_helper.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/shop_tables_3.h"
#include "tools/local_server/starting_state.h"

namespace LocalServer {

namespace {

namespace Grids = Common::Storage::GridStorageItems;
namespace Enums = Common::Base::Types::Enums;
using Enums::ItemType;

constexpr int32_t kSecondsPerDay = 24 * 3600;
constexpr int16_t kFreeChestItem = static_cast<int16_t>(Enums::PersonalItemType::FreeChestAvailable);

int32_t Saturated(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The scheduler's keys in key order.
std::vector<Structs::FreeChestScheduler> ScheduleOrder() {
  std::vector<Structs::FreeChestScheduler> keys;
  for (const auto& key : Grids::Chest::FreeChestTimerSchedulerGSI::Instance()->Keys()) keys.push_back(key);
  std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return std::tie(a.Day, a.Index) < std::tie(b.Day, b.Index); });
  return keys;
}

// A fixed amount (maximum not above minimum) is returned without using up a random number.
// Otherwise the bound passed is one above the row's maximum so that the maximum can be drawn: 3 to
// 5 becomes RandomRange(3, 6). At the largest int32_t adding one would overflow, so that bound is
// passed as it is.
int32_t Amount(const Grids::Chest::ChestRewardsGRSI& row) {
  const int32_t min = row.CountMin(), max = row.CountMax();
  if (max <= min) return min;
  using Orvendal::Common::CustomRandom;
  return max == std::numeric_limits<int32_t>::max() ? CustomRandom::RandomRange(min, max) : CustomRandom::RandomRange(min, max + 1);
}

}  // namespace

std::shared_ptr<Grids::Chest::ChestGRSI> ChestRow(int16_t chestId) {
  std::shared_ptr<Grids::Chest::ChestGRSI> row;
  if (chestId == 0 || !Grids::Chest::ChestGSI::Instance()->TryGet(Structs::ItemTypeItemId(ItemType::Chests, chestId), row)) return nullptr;
  return row;
}

// A duration set on the record wins even when it is 0. A chest with neither its own duration nor a
// table row counts as 0 seconds.
int32_t OwnDuration(const Data::ChestSlotDTO& chest) {
  if (chest.Duration) return *chest.Duration;
  const auto row = ChestRow(chest.ChestStorageId);
  return row ? row->UnlockTime() : 0;
}

Data::ChestSlotDTO NewChest(uint8_t index, int16_t chestId, int32_t now) {
  Data::ChestSlotDTO chest;
  chest.Index = index;
  chest.ChestStorageId = chestId;
  chest.ReceivedAt = now;
  return chest;
}

namespace {

// The counters as they stand on the day of `now`.
AdCounters OfTheDay(const AdCounters* held, int32_t now) {
  const int32_t today = now / kSecondsPerDay;
  if (held && held->Day == today) return *held;
  AdCounters fresh;
  fresh.Day = today;
  // The last times must survive the change of day, unlike the counts; without this an ad watched
  // just before midnight would seem never to have been watched.
  if (held) {
    fresh.LastChestSpeedupAt = held->LastChestSpeedupAt;
    fresh.LastDoubleRewardsAt = held->LastDoubleRewardsAt;
    fresh.LastLureRefreshAt = held->LastLureRefreshAt;
  }
  return fresh;
}

}  // namespace

// The reference points into the record just stored, so it should not be kept across another call,
// which puts a new record in its place.
AdCounters& TodaysAds(PlayerState& state, int32_t now) {
  AdCounters today = OfTheDay(state.Ads.get(), now);
  state.Ads = std::make_shared<AdCounters>(std::move(today));
  return *state.Ads;
}

namespace {
// A missing configuration row gives null, which the three allowance functions below turn into 0,
// so no ad rewards are allowed then.
std::shared_ptr<Grids::Configs::AdsConfigGRSI> AdsConfig() {
  std::shared_ptr<Grids::Configs::AdsConfigGRSI> row;
  return Grids::Configs::AdsConfigGSI::Instance()->TryGet(Grids::Configs::AdsConfigGSI::ConfigRowIndex, row) ? row : nullptr;
}
}  // namespace

int32_t SpeedUpsPerDay() {
  const auto config = AdsConfig();
  return config ? config->SpeedUpsChestTimes() : 0;
}

int32_t DoublingsPerDay() {
  const auto config = AdsConfig();
  return config ? config->NumberOfDoublingChestsRewards() : 0;
}

int32_t LureRefreshesPerDay() {
  const auto config = AdsConfig();
  return config ? config->LureOfferRefreshLimit() : 0;
}

// Applies the day's rollover to a copy, so reading never stores it. LuresRefreshed carries the
// refreshes left, not those used: a limit of 3 with 1 used gives 2. The floor of 0 matters when
// the count exceeds the limit, for example 5 used of 3.
Data::UserAdsDTO TodaysAdsEntry(const PlayerState& state, int32_t now) {
  const AdCounters today = OfTheDay(state.Ads.get(), now);
  Data::UserAdsDTO entry;
  entry.LuresRefreshed = std::max(0, LureRefreshesPerDay() - today.LureRefreshes);
  entry.LastLureRefresh = today.LastLureRefreshAt;
  entry.FreeChestsOpened = today.FreeChestsOpened;
  entry.RegularChestsSpeedup = today.ChestSpeedups;
  entry.LastChestSpeedupAt = today.LastChestSpeedupAt;
  entry.ChestSpeedupsLeft = std::max(0, SpeedUpsPerDay() - today.ChestSpeedups);
  entry.DoubleRewardsLeft = std::max(0, DoublingsPerDay() - today.Doublings);
  entry.LastDoubleRewardsAt = today.LastDoubleRewardsAt;
  return entry;
}

Common::Protocol::Data::ChangePropertiesDTO WithAds(Common::Protocol::Data::ChangePropertiesDTO delta, const PlayerState& state,
                                                    int32_t now) {
  delta.UserAdsChanged = std::vector<Data::UserAdsDTO>{TodaysAdsEntry(state, now)};
  return delta;
}

void SetFreeChestOffer(PlayerState& state, ItemChanges& items, std::shared_ptr<FreeChestOffer> offer) {
  // A player who was never offered one holds no such item.
  if (offer || items.Value(ItemType::Personal, kFreeChestItem)) items.Set(ItemType::Personal, kFreeChestItem, offer ? 1 : 0);
  // Moved last because the item's value above is chosen by testing the pointer; after a move it
  // would be empty and the item would be set to 0.
  state.FreeChest = std::move(offer);
}

// Advances the schedule by one place and stores both the offer and the place. Withdrawing an offer
// does not clear the place, so the next call continues from there.
void OfferNextFreeChest(PlayerState& state, ItemChanges& items, int32_t from) {
  const std::vector<Structs::FreeChestScheduler> order = ScheduleOrder();
  if (order.empty()) {
    SetFreeChestOffer(state, items, nullptr);
    return;
  }
  auto next = order.begin();
  // With keys (1, 1), (1, 2), (2, 1), a last place of (1, 2) leads to (2, 1), and (2, 1) leads
  // back to (1, 1). A remembered key that is no longer in the table also falls back to the first.
  if (state.FreeChestScheduled) {
    const auto last = std::find_if(order.begin(), order.end(), [&](const auto& key) {
      return std::tie(key.Day, key.Index) == std::tie(state.FreeChestScheduled->Row.Day, state.FreeChestScheduled->Row.Index);
    });
    if (last != order.end() && std::next(last) != order.end()) next = std::next(last);
  }
  const auto row = Grids::Chest::FreeChestTimerSchedulerGSI::Instance()->Get(*next);
  std::shared_ptr<Grids::Chest::ChestTimerGRSI> timer;
  // A row whose timer is not found has no wait, so its chest is available at `from`.
  const int32_t wait = Grids::Chest::ChestTimerGSI::Instance()->TryGet(row->TimerId(), timer) ? timer->Duration() : 0;
  auto offer = std::make_shared<FreeChestOffer>();
  offer->ChestId = row->ChestId();
  offer->AvailableAt = Saturated(int64_t{from} + wait);
  offer->Price = row->Price();
  state.FreeChestScheduled = std::make_shared<FreeChestPlace>();
  state.FreeChestScheduled->Row = *next;
  SetFreeChestOffer(state, items, std::move(offer));
}

// Changes the player's state at once, so later rewards of the same batch see earlier ones: of two
// copies of a new rod, the first joins the rods and the second counts as a duplicate. Duplicate
// items go through Grant again and reach the client through the delta, not through the returned
// value.
Structs::ItemValue Grants::Grant(const Structs::ItemValue& reward) {
  if (reward.Type == ItemType::Rod) {
    if (!state_.Rods) state_.Rods.emplace();
    const bool owned = std::any_of(state_.Rods->begin(), state_.Rods->end(), [&](const auto& rod) { return rod.Id == reward.Id; });
    if (!owned) {
      Data::RodInfoDTO rod = StartingRod(reward.Id);
      // The delta entries are taken from the rod before it is moved into the player's list, since
      // it must not be read afterwards.
      rodsAdded_.push_back({rod.Id, rod.IsFavourite});
      for (const auto& [type, level] : *rod.RodParameters) partsAdded_.push_back({rod.Id, type, level});
      state_.Rods->push_back(std::move(rod));
      return reward;
    }
    std::shared_ptr<Grids::RodGRSI> row;
    if (Grids::RodGSI::Instance()->TryGet(Structs::ItemTypeItemId(ItemType::Rod, reward.Id), row))
      for (const Structs::ItemValue& part : row->DuplicateItems()) Grant(part);
    return {ItemType::Rod, reward.Id, 0};
  }
  // A value of 0 writes nothing, so it cannot create an item the player does not hold. Otherwise
  // the value is added to the held amount, with a missing item as 0: 50 held and 20 granted gives
  // 70.
  if (reward.Value != 0)
    items_.Set(reward.Type, reward.Id, Saturated(int64_t{items_.Value(reward.Type, reward.Id).value_or(0)} + reward.Value));
  return reward;
}

Common::Protocol::Data::ChangePropertiesDTO Grants::Delta(int32_t now) const {
  Common::Protocol::Data::ChangePropertiesDTO delta = items_.Delta(now);
  // The two lists are set only when a rod was added, so a delta of plain items leaves these fields
  // unset.
  if (!rodsAdded_.empty()) delta.RodsAdded = rodsAdded_;
  if (!partsAdded_.empty()) delta.RodParametersAdded = partsAdded_;
  return delta;
}

Rewards DrawContents(int16_t chestId, Orvendal::Common::CustomRandom::Stream& source) {
  using Common::Base::Types::Classes::RandomItem;
  // Must live until the function returns: the draws below are static calls without a stream
  // argument, and this object ties them to `source`.
  const Orvendal::Common::CustomRandom::Stream::Use use(source);
  using Row = std::shared_ptr<Grids::Chest::ChestRewardsGRSI>;
  // Groups by Index, each in SubIndex order, so the draws follow the keys.
  std::map<uint8_t, std::map<uint8_t, Row>> groups;
  for (const auto& [key, row] : Grids::Chest::ChestRewardsGSI::Instance()->Values())
    if (key.Id == chestId) groups[key.Index][key.SubIndex] = row;
  Rewards rewards;
  for (const auto& [index, group] : groups) {
    std::vector<RandomItem<Row>> choices;
    double weight = 0;
    for (const auto& [subIndex, row] : group) {
      choices.emplace_back(row->Probability(), row);
      weight += row->Probability();
    }
    // A group whose weights add up to nothing has no row to choose, so it is skipped without a
    // draw.
    if (weight <= 0) continue;
    const Row row = Common::Logic::Helpers::CustomRandomHelper::SelectRandomItemBasedOnProbability(choices);
    // The row is chosen once, but each stack draws its own amount: 3 stacks of 2 to 4 may give 2,
    // 4 and 3 as separate rewards. A count of 0 gives nothing.
    for (int stack = 0; stack < row->StacksCount(); ++stack) rewards.push_back({row->ItemType(), row->ItemId(), Amount(*row)});
  }
  return rewards;
}

// Widening before multiplying keeps 1,500,000,000 from wrapping; it ends at 2,147,483,647.
Rewards Doubled(const Rewards& rewards) {
  Rewards doubled = rewards;
  for (Structs::ItemValue& reward : doubled) reward.Value = Saturated(int64_t{reward.Value} * 2);
  return doubled;
}

Rewards OpenChest(PlayerState& state, Grants& grants, int16_t chestId, bool doubled, Orvendal::Common::CustomRandom::Stream& source) {
  // Preset rewards replace the draw entirely, so `source` is not touched then, and a preset empty
  // list opens an empty chest. Moving out of the optional leaves it set, so the reset below is
  // what limits the preset to one opening.
  Rewards contents = state.NextChestRewards ? std::move(*state.NextChestRewards) : DrawContents(chestId, source);
  state.NextChestRewards.reset();
  // Doubling precedes granting so that the player's items and the shown rewards agree: a stack of
  // 20 is both granted and shown as 40.
  if (doubled) contents = Doubled(contents);
  Rewards shown;
  for (const Structs::ItemValue& reward : contents) shown.push_back(grants.Grant(reward));
  auto opened = std::make_shared<OpenedChest>();
  opened->ChestId = chestId;
  opened->Rewards = shown;
  opened->Doubled = doubled;
  state.LastOpenedChest = std::move(opened);
  return shown;
}

}  // namespace LocalServer
