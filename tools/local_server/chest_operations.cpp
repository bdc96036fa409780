/*
 * Handles the chest requests of a player: listing, unlocking, opening, paying, ad bonuses, the
 * free chest and the chest for duel wins. The handlers that alter the player's state do so in a
 * function given to Change, which either refuses with an error code or changes the state and fills
 * the response. Openings share one path: the conditions are tested and any price is spent, the
 * chest's contents are granted, the delta is taken from the same Grants object, and the quests are
 * advanced last. That order matters, since a later assignment of the delta would lose what the
 * quest step wrote into it. RegisterChestOperations ties the handlers to their operation codes.
 */
#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "platform/system/exceptions.h"
#include "shared_model/protocol/request_and_response/chest_shop_records.h"
#include "shared_model/protocol/request_and_response/collection_records.h"
#include "shared_model/shared_rules.h"
#include "shared_model/storage/config_tables_1.h"
#include "shared_model/storage/duel_tables_2.h"
#include "shared_model/storage/duel_tables_4.h"
#include "shared_model/storage/shop_tables_3.h"
#include "tools/local_server/chest_rules.h"
#include "tools/local_server/game_server.h"
#include "tools/local_server/operation_groups.h"
#include "tools/local_server/quest_event_rules.h"

namespace LocalServer {

namespace {

using Common::Logic::Helpers::ChestsHelper;
using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomOperationCode;
namespace Records = Common::Protocol::RequestAndResponse;
namespace Enums = Common::Base::Types::Enums;
namespace Grids = Common::Storage::GridStorageItems;
using Enums::ItemType;
using Delta = Common::Protocol::Data::ChangePropertiesDTO;

constexpr int16_t kHard = static_cast<int16_t>(Enums::CurrencyItemType::Hard);
constexpr int16_t kAd = static_cast<int16_t>(Enums::CurrencyItemType::Ad);

// The chest of slot `index`, or with `pendingToo` and index 0 the chest that
// found no free slot; else the refusal: no such slot, or an empty one.
Outcome FindChest(PlayerState& state, uint8_t index, bool pendingToo, Data::ChestSlotDTO*& chest) {
  // The pointer given back reaches into the player's state, so changes made through it are changes
  // to the state. It holds only as long as the slot list or the pending record is not replaced.
  chest = nullptr;
  if (index == 0) {
    // The held state shares the record until the step's state is written: change a copy.
    if (pendingToo && state.PendingChest) state.PendingChest = std::make_shared<Data::ChestSlotDTO>(*state.PendingChest);
    // Without `pendingToo`, index 0 leaves the pointer null and ends in the refusal for a missing
    // slot, even if a chest is waiting.
    if (pendingToo) chest = state.PendingChest.get();
  } else if (state.Slots) {
    // Slots are matched by their stored index, not by their position in the list.
    const auto slot = std::find_if(state.Slots->begin(), state.Slots->end(), [&](const auto& s) { return s.Index == index; });
    if (slot != state.Slots->end()) chest = &*slot;
  }
  if (!chest) return Refusal{CustomErrorCode::ChestSlotNotFound, "No slot " + std::to_string(index)};
  if (chest->ChestStorageId == 0) return Refusal{CustomErrorCode::ChestSlotIsEmpty, "Slot " + std::to_string(index) + " is empty"};
  return std::nullopt;
}

// The response gets a copy of its own, so it does not share a record with the state.
std::shared_ptr<Data::ChestSlotDTO> Shown(const Data::ChestSlotDTO& chest) { return std::make_shared<Data::ChestSlotDTO>(chest); }

// Without a config row the price per second is 0, and the minimum price below falls back to 0 in
// the same way.
float PricePerSecond() {
  const auto config = Grids::GlobalConfigGSI::Value();
  return config ? config->ChestAccelerationPricePerSecond() : 0;
}

int32_t MinimumPrice() {
  const auto config = Grids::ChestConfigGSI::Value();
  return config ? config->MinChestOpenPrice() : 0;
}

// A negative price is raised to 0, so that spending it can never add currency. The same list is
// used for the payment and for reporting the payment to the quests.
Rewards HardPrice(int32_t price) { return {Structs::ItemValue(ItemType::Currency, kHard, std::max(price, 0))}; }

Outcome SpendHard(ItemChanges& items, int32_t price) { return Spend(items, HardPrice(price)); }

// An opened chest towards the quests: the chest of its kind, the currencies
// it brought and the price paid for it.
void CountChestForQuests(PlayerState& state, int32_t now, Enums::QuestConditionType condition, const Rewards& rewards,
                         const Rewards& paid, Delta& delta) {
  // Currency won and currency paid become steps of their own, and the chest itself adds one more
  // step of 1. All of them are applied in a single call.
  std::vector<QuestStep> steps = CurrencySteps(rewards, paid);
  steps.push_back({condition, 1, QuestStep::YRule::Any, 0});
  AdvanceQuests(state, now, steps, delta);
}

// Opens the record's chest, doubled when an ad marked it, and empties the
// record: a slot keeps its index, the chest without a slot is gone.
Rewards OpenAndEmpty(const OperationCall& call, PlayerState& state, Grants& grants, Data::ChestSlotDTO& chest) {
  // The chest's id and its doubling mark are read first, because the next lines wipe the record.
  // For the pending chest the reset may even destroy the object `chest` refers to, so it must not
  // be touched after that.
  const int16_t chestId = chest.ChestStorageId;
  const bool doubled = chest.DoubleRewards.value_or(false);
  if (chest.Index == 0) state.PendingChest.reset();
  else chest = NewChest(chest.Index, 0, 0);
  return OpenChest(state, grants, chestId, doubled, call.Services.Contents);
}

HttpReply UserChestSlotsListGet(const OperationCall& call) {
  Records::UserChestSlotsListGetResponse response;
  // The function returns false because it only reads the state. A player without a slot list gets
  // an empty one.
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    response.Slots = state.Slots.value_or(std::vector<Data::ChestSlotDTO>{});
    return false;
  });
  return call.Success(response);
}

// One unlock runs at a time: a started chest holds the timer until it is opened.
HttpReply UserChestUnlock(const OperationCall& call) {
  const auto* request = call.Request<Records::UserChestUnlockRequest>();
  if (!request) return call.Failure("No slot");
  Records::UserChestUnlockResponse response;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    Data::ChestSlotDTO* chest = nullptr;
    if (Outcome missing = FindChest(state, request->Index, false, chest)) return missing;
    // A set end time means the unlock was started, whether or not it has ended by now.
    if (chest->AvailableAt) return Refusal{CustomErrorCode::ChestSlotIsOpeningAlready, "The chest is unlocking already"};
    // The chest was found among the slots, so the list is known to be present here. A chest whose
    // time has run out but which is still unopened blocks the others as well.
    for (const Data::ChestSlotDTO& other : *state.Slots)
      if (other.ChestStorageId != 0 && other.AvailableAt)
        return Refusal{CustomErrorCode::UserChestUnlockFailed, "Slot " + std::to_string(other.Index) + " holds the unlock"};
    // Started at second 1000 with a duration of 3600, the chest is available at 4600. The sum is
    // made in 64 bits and capped, so a late time cannot wrap to a negative one.
    chest->AvailableAt = static_cast<int32_t>(std::min<int64_t>(int64_t{now} + OwnDuration(*chest), std::numeric_limits<int32_t>::max()));
    response.Chest = Shown(*chest);
    return std::nullopt;
  });
  return Reply(call, refused, response);
}

// A slot's chest opens free once its unlock ended; the chest without a slot
// is paid as the client prices it, over its whole duration.
HttpReply UserChestOpen(const OperationCall& call) {
  const auto* request = call.Request<Records::UserChestOpenRequest>();
  if (!request) return call.Failure("No slot");
  Records::UserChestOpenResponse response;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    // One Grants object serves both the payment and the rewards, so a single delta tells the
    // client about both.
    Grants grants(state);
    Data::ChestSlotDTO* chest = nullptr;
    Rewards paid;
    if (request->Index == 0) {
      // The waiting chest is fetched directly instead of through FindChest, which gives its
      // absence an error code of its own. No copy is made, as the record is only read and then
      // dropped.
      chest = state.PendingChest.get();
      if (!chest || chest->ChestStorageId == 0) return Refusal{CustomErrorCode::ChestIsNotAvailable, "No chest is waiting for a slot"};
      const int32_t duration = OwnDuration(*chest);
      const int32_t price =
          ChestsHelper::ApplyMinimumPrice(ChestsHelper::GetNonListedPrice(PricePerSecond(), duration), duration, MinimumPrice());
      // The price is spent before the chest is opened, so the chest's own contents cannot help to
      // pay for it.
      if (Outcome poor = SpendHard(grants.Items(), price)) return poor;
      paid = HardPrice(price);
    } else {
      if (Outcome missing = FindChest(state, request->Index, false, chest)) return missing;
      if (!chest->AvailableAt) return Refusal{CustomErrorCode::ChestSlotIsNotUnlocked, "The chest's unlock was not started"};
      // At the very second of the end time the chest can already be opened.
      if (now < *chest->AvailableAt) return Refusal{CustomErrorCode::ChestSlotIsNotAvailableYet, "The chest is still unlocking"};
    }
    response.Rewards = OpenAndEmpty(call, state, grants, *chest);
    // The delta is taken after both the payment and the rewards, and before the quest step, which
    // writes into it.
    delta = grants.Delta(now);
    CountChestForQuests(state, now, Enums::QuestConditionType::OpenXLureboxes, *response.Rewards, paid, *delta);
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

// Opening now costs what the client shows: the seconds left at the server's
// second, priced by the shared rule with its minimum.
HttpReply UserChestQuickOpen(const OperationCall& call) {
  const auto* request = call.Request<Records::UserChestQuickOpenRequest>();
  if (!request) return call.Failure("No slot");
  Records::UserChestQuickOpenResponse response;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    Data::ChestSlotDTO* chest = nullptr;
    if (Outcome missing = FindChest(state, request->Index, false, chest)) return missing;
    const int32_t duration = OwnDuration(*chest);
    // A running unlock is priced by its remaining seconds: ending at 5000 and asked for at 4400,
    // that is 600. After the end the rest is held at 0, and a chest never started counts with its
    // full duration.
    const int64_t left = chest->AvailableAt ? std::max<int64_t>(0, int64_t{*chest->AvailableAt} - now) : duration;
    int32_t price = 0;
    try {
      price = ChestsHelper::GetAccelerationPrice(PricePerSecond(),
                                                 static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max())));
    } catch (const platform::OverflowException&) {
      return Refusal{CustomErrorCode::UserChestQuickOpenFailed, "The price is beyond 32 bits"};
    }
    Grants grants(state);
    // The minimum is judged with the chest's full duration, not with the seconds left that set the
    // price.
    const int32_t paid = ChestsHelper::ApplyMinimumPrice(price, duration, MinimumPrice());
    if (Outcome poor = SpendHard(grants.Items(), paid)) return poor;
    response.Rewards = OpenAndEmpty(call, state, grants, *chest);
    delta = grants.Delta(now);
    CountChestForQuests(state, now, Enums::QuestConditionType::OpenXLureboxes, *response.Rewards, HardPrice(paid), *delta);
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

// Every step of duel wins not yet rewarded earns the next accumulative chest.
HttpReply DuelAccumulativeRewardReceive(const OperationCall& call) {
  Records::DuelAccumulativeRewardReceiveResponse response;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    Grants grants(state);
    ItemChanges& items = grants.Items();
    // A counter the player does not have yet reads as 0. The 64-bit type keeps the sum of the two
    // win counters from overflowing.
    const auto counter = [&](ItemType type, auto id) { return int64_t{items.Value(type, static_cast<int16_t>(id)).value_or(0)}; };
    const int64_t wins = counter(ItemType::Counter, Enums::CounterItemType::DuelWins) +
                         counter(ItemType::Counter, Enums::CounterItemType::SimpleDuelWins);
    // Whatever its name suggests, this value is measured in wins, as it is subtracted from the
    // wins below.
    const int64_t rewarded = counter(ItemType::Personal, Enums::PersonalItemType::DuelAccumulateRewardsReceivedCount);
    const auto config = Grids::DuelAccumulativeRewardConfigGSI::Value();
    const int32_t step = config ? config->Step() : 0;
    // A missing config gives a step of 0 and ends here, as does an empty reward table, so the
    // chest lookup is not reached without data.
    if (step < 1 || Grids::DuelAccumulativeRewardGSI::Instance()->Count() == 0)
      return Refusal{CustomErrorCode::DuelAccumulativeRewardReceiveFailed, "No accumulative rewards are set"};
    // With a step of 5, 12 wins and 5 of them rewarded, 7 are open and the request passes. With 9
    // wins only 4 are open and it is refused.
    if (wins - rewarded < step)
      return Refusal{CustomErrorCode::DuelAccumulativeRewardIsNotAvailable, "Fewer unrewarded duel wins than one step"};
    int32_t newRewarded = 0;
    // The shared helper both picks the chest and returns, through `newRewarded`, the count to
    // store. Storing that count is what stops the same wins from being rewarded again.
    const int16_t chestId = ChestsHelper::GetDuelAccumulativeReward(static_cast<int32_t>(std::min<int64_t>(wins, INT32_MAX)),
                                                                   static_cast<int32_t>(rewarded), newRewarded);
    response.Rewards = OpenChest(state, grants, chestId, false, call.Services.Contents);
    // The new count is set before the delta is taken, so it reaches the client together with the
    // rewards.
    items.Set(ItemType::Personal, static_cast<int16_t>(Enums::PersonalItemType::DuelAccumulateRewardsReceivedCount), newRewarded);
    delta = grants.Delta(now);
    CountChestForQuests(state, now, Enums::QuestConditionType::OpenXDuelWinsLureboxes, *response.Rewards, {}, *delta);
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

// An ad doubles what the chest will give; once per chest.
HttpReply ChestAdsUpdate(const OperationCall& call) {
  const auto* request = call.Request<Records::ChestAdsUpdateRequest>();
  if (!request) return call.Failure("No slot");
  Records::ChestAdsUpdateResponse response;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t) -> Outcome {
    Data::ChestSlotDTO* chest = nullptr;
    // The chest waiting without a slot may be doubled too, hence `true` here. It also makes
    // FindChest replace the pending record with a copy, which the write below relies on.
    if (Outcome missing = FindChest(state, request->Index, true, chest)) return missing;
    if (chest->DoubleRewards.value_or(false)) return Refusal{CustomErrorCode::CannotUpdateChestByAds, "The chest is doubled already"};
    // Nothing is granted at this point: the mark stays on the chest until OpenAndEmpty reads it
    // and opens the chest doubled.
    chest->DoubleRewards = true;
    response.Chest = Shown(*chest);
    return std::nullopt;
  });
  return Reply(call, refused, response);
}

// An ad takes the shared amount off the chest's unlock: off a running one's
// end, else off the chest's own duration.
HttpReply ChestAdsSpeedUp(const OperationCall& call) {
  const auto* request = call.Request<Records::ChestAdsSpeedUpRequest>();
  if (!request) return call.Failure("No slot");
  Records::ChestAdsSpeedUpResponse response;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    Data::ChestSlotDTO* chest = nullptr;
    if (Outcome missing = FindChest(state, request->Index, false, chest)) return missing;
    const int32_t duration = OwnDuration(*chest);
    // Ready means two things: a started chest whose end has come, or an unstarted one with less
    // than a second of duration. Either would waste one of the day's speed-ups.
    if (chest->AvailableAt ? *chest->AvailableAt <= now : duration < 1)
      return Refusal{CustomErrorCode::ChestAdsSpeedupFailed, "The chest is ready to open"};
    // This is a reference into the state, so the counting further down is kept with the player.
    AdCounters& ads = TodaysAds(state, now);
    if (ads.ChestSpeedups >= SpeedUpsPerDay())
      return Refusal{CustomErrorCode::ChestSlotHasNoSpeedupsLeft, "No speed-ups are left today"};
    const auto row = ChestRow(chest->ChestStorageId);
    // The amount comes from the table's unlock time, not from what is left, so a second ad takes
    // off as much as the first. A chest without a row gets nothing off.
    const int64_t amount = row ? ChestsHelper::GetAdSpeedUpSeconds(row->UnlockTime(), row->SpeedupDuelChestPercent()) : 0;
    // With an amount of 900 seconds, a running unlock ending at 10000 now ends at 9100, while an
    // unstarted chest of 3600 seconds goes down to 2700. A duration stops at 0; an end time may
    // fall into the past, which makes the chest ready at once.
    if (chest->AvailableAt)
      chest->AvailableAt = static_cast<int32_t>(std::max<int64_t>(int64_t{*chest->AvailableAt} - amount, INT32_MIN));
    else
      chest->Duration = static_cast<int32_t>(std::max<int64_t>(int64_t{duration} - amount, 0));
    chest->LastAdsWatchedAt = now;
    ++ads.ChestSpeedups;
    ads.LastChestSpeedupAt = now;
    response.Chest = Shown(*chest);
    // No items change hands here, so the delta is built by hand with just the time. The ad
    // counters are added after they were raised, so the client sees the new numbers.
    Delta changed;
    changed.TransactionTime = now;
    delta = WithAds(changed, state, now);
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

// The developer's chest: into the first empty slot, else where a chest
// without a slot waits.
HttpReply ChestGenerate(const OperationCall& call) {
  if (!call.Services.Settings.DeveloperOperations) return call.Failure("Developer operations are off");
  const auto* request = call.Request<Records::ChestGenerateRequest>();
  // The chest id comes from the request and is checked against the table before the player's state
  // is touched.
  if (!request || !ChestRow(request->ChestStorageId)) return call.Failure("No such chest");
  Records::ChestGenerateResponse response;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    if (state.Slots)
      for (Data::ChestSlotDTO& slot : *state.Slots)
        if (slot.ChestStorageId == 0) {
          // The slot keeps its own index; only its contents are replaced. The return right after
          // it keeps a single request from filling more than one slot.
          slot = NewChest(slot.Index, request->ChestStorageId, now);
          response.Chest = Shown(slot);
          return std::nullopt;
        }
    // A waiting chest is never overwritten: once the slots and the waiting place are all taken,
    // the request is refused.
    if (state.PendingChest && state.PendingChest->ChestStorageId != 0)
      return Refusal{CustomErrorCode::ChestGenerateFailed, "Every slot holds a chest and one waits for a slot"};
    state.PendingChest = Shown(NewChest(0, request->ChestStorageId, now));
    response.Chest = Shown(*state.PendingChest);
    return std::nullopt;
  });
  return Reply(call, refused, response);
}

HttpReply UserFreeChestInfoGet(const OperationCall& call) {
  std::shared_ptr<FreeChestOffer> offer;
  // The shared pointer is copied out of the update, which keeps the offer alive while the reply is
  // built from it afterwards.
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    offer = state.FreeChest;
    return false;
  });
  if (!offer) return call.Failure(CustomErrorCode::UserFreeChestNotFound, "No free chest is offered");
  Records::UserFreeChestInfoGetResponse response;
  response.ChestId = offer->ChestId;
  response.AvailableAt = offer->AvailableAt;
  response.Price = offer->Price.value_or(Rewards{});
  return call.Success(response);
}

// A single part in the ad currency is enough to make the whole price an ad price. An empty price
// is not one.
bool PaidByAd(const Rewards& price) {
  return std::any_of(price.begin(), price.end(), [](const auto& part) { return part.Type == ItemType::Currency && part.Id == kAd; });
}

// The free chest opens at its time, by an ad when its price is the ad
// currency, or bought; then the schedule's next chest is offered.
HttpReply UserFreeChestOpen(const OperationCall& call) {
  const auto* request = call.Request<Records::UserFreeChestOpenRequest>();
  if (!request) return call.Failure("No way of opening");
  Records::UserFreeChestOpenResponse response;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    if (!state.FreeChest) return Refusal{CustomErrorCode::UserFreeChestNotFound, "No free chest is offered"};
    // The offer is copied because the state's own offer is replaced by the next one further down,
    // while its chest id and price are still needed.
    const FreeChestOffer offer = *state.FreeChest;
    const Rewards price = offer.Price.value_or(Rewards{});
    Grants grants(state);
    bool byAd = false;
    // The cases test their conditions, and a purchase also pays, before any reward is granted.
    // Time matters for the first way alone: an ad or a purchase may open the chest early.
    switch (request->OpenType) {
      case Enums::FreeChestOpenType::ByTime:
        if (now < offer.AvailableAt) return Refusal{CustomErrorCode::UserFreeChestIsNotAvailableYet, "The free chest's time has not come"};
        break;
      case Enums::FreeChestOpenType::ByAds:
        if (!PaidByAd(price)) return Refusal{CustomErrorCode::CannotOpenFreeChestByAds, "The free chest is not paid by an ad"};
        byAd = true;
        break;
      case Enums::FreeChestOpenType::ByPurchase:
        // An ad price cannot be bought, so the ad currency is never handed to Spend as if it were
        // money.
        if (PaidByAd(price)) return Refusal{CustomErrorCode::CantSpendItem, "The free chest is paid by an ad"};
        if (Outcome poor = Spend(grants.Items(), price)) return poor;
        break;
      default:
        return Refusal{CustomErrorCode::UserFreeChestOpenFailed, "No such way of opening"};
    }
    // The ad is counted only after the way of opening was accepted, and ahead of the delta, which
    // then carries the raised counter.
    if (byAd) ++TodaysAds(state, now).FreeChestsOpened;
    response.Rewards = OpenChest(state, grants, offer.ChestId, false, call.Services.Contents);
    // The next offer works on the same item changes as the rewards, so it has to come before the
    // delta is taken from them.
    OfferNextFreeChest(state, grants.Items(), now);
    delta = byAd ? WithAds(grants.Delta(now), state, now) : grants.Delta(now);
    CountChestForQuests(state, now, Enums::QuestConditionType::OpenXLureboxes, *response.Rewards,
                        byAd ? Rewards{} : price, *delta);
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

// After a rewarded ad the client asks for the last opened chest's rewards
// doubled; the server grants them once more, once per chest and within the
// day's allowance.
HttpReply AddItemToUser(const OperationCall& call) {
  const auto* request = call.Request<Records::AddItemsRequest>();
  if (!request) return call.Failure("No items");
  Records::AddItemsResponse response;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    const std::shared_ptr<OpenedChest> last = state.LastOpenedChest;
    const Rewards opened = last ? last->Rewards.value_or(Rewards{}) : Rewards{};
    // The request names the doubled total while just the missing half is granted: if the chest
    // gave 50, the client must ask for 100 and receives another 50. What is granted comes from the
    // server's own record, so the request serves only as a comparison.
    if (!last || request->Items.value_or(Rewards{}) != Doubled(opened))
      return Refusal{CustomErrorCode::AddItemFailed, "The items are not the last opened chest's rewards doubled"};
    const auto row = ChestRow(last->ChestId);
    if (!row || !row->DoubleFeature()) return Refusal{CustomErrorCode::AddItemFailed, "The chest cannot be doubled"};
    if (last->Doubled) return Refusal{CustomErrorCode::AddItemFailed, "The chest was doubled already"};
    AdCounters& ads = TodaysAds(state, now);
    // The allowance is tested after the checks on the chest itself, so a chest that cannot be
    // doubled is reported as such even on a day with no doublings left.
    if (ads.Doublings >= DoublingsPerDay())
      return Refusal{CustomErrorCode::AddItemFailed, "No doublings are left today"};
    Grants grants(state);
    response.Items.emplace();
    // Rewards with a value of 0 are passed over, so the response may list fewer items than the
    // chest did.
    for (const Structs::ItemValue& reward : opened)
      if (reward.Value != 0) response.Items->push_back(grants.Grant(reward));
    // The record is shared with the pointer held in `last`, so the mark is set on a fresh copy
    // that takes its place in the state. From then on the check above refuses the same chest.
    state.LastOpenedChest = std::make_shared<OpenedChest>(*last);
    state.LastOpenedChest->Doubled = true;
    ++ads.Doublings;
    ads.LastDoubleRewardsAt = now;
    // The entry is built after the counters were raised, so the response and the delta both report
    // this doubling.
    response.UserAds = std::make_shared<Data::UserAdsDTO>(TodaysAdsEntry(state, now));
    delta = WithAds(grants.Delta(now), state, now);
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

}  // namespace

// The handlers are local to this source, so being added here is what makes them reachable. A new
// operation needs its own line with its code.
void RegisterChestOperations(OperationHandlers& handlers) {
  handlers.Add(CustomOperationCode::UserChestSlotsListGet, UserChestSlotsListGet);
  handlers.Add(CustomOperationCode::UserChestUnlock, UserChestUnlock);
  handlers.Add(CustomOperationCode::UserChestOpen, UserChestOpen);
  handlers.Add(CustomOperationCode::UserChestQuickOpen, UserChestQuickOpen);
  handlers.Add(CustomOperationCode::DuelAccumulativeRewardReceive, DuelAccumulativeRewardReceive);
  handlers.Add(CustomOperationCode::ChestAdsUpdate, ChestAdsUpdate);
  handlers.Add(CustomOperationCode::ChestAdsSpeedUp, ChestAdsSpeedUp);
  handlers.Add(CustomOperationCode::ChestGenerate, ChestGenerate);
  handlers.Add(CustomOperationCode::UserFreeChestInfoGet, UserFreeChestInfoGet);
  handlers.Add(CustomOperationCode::UserFreeChestOpen, UserFreeChestOpen);
  handlers.Add(CustomOperationCode::AddItemToUser, AddItemToUser);
}

}  // namespace LocalServer
