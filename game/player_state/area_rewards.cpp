/*
 * Turns the inventory's location rewards into reward objects and queues those whose popup is still
 * to be shown. Inventory events change Rewards, and the add, remove and replace notifications of
 * that collection drive RewardsQueue. Changes to the queue then tell the view entry whether
 * anything is waiting. Both classes work on the same two collections, which AreaRewardsData owns.
 */
#include "game/player_state/area_rewards.h"

#include <algorithm>

#include "game/networking/custom_network.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "shared_model/protocol/operations/collection_operations.h"

namespace game::player_state {

using Orvendal::Logger::Log;

// Each call adds another pair of subscriptions, so a second call would make every event run its
// handler twice.
void AreaRewardsData::InitialiseRewards() {
  LoadData();
  // The area id is ignored: a full reload does no harm, since LoadData leaves unchanged rewards
  // alone.
  _subscriptions.Add(_userInventory->OnLocationRewardAdded.Add([this](int16_t) { LoadData(); }));
  _subscriptions.Add(_userInventory->OnLocationRewardDeleted.Add([this](int16_t areaId) { RemoveReward(areaId); }));
}

AreaRewardPtr AreaRewardsData::Find(int16_t areaId) const {
  const auto& items = Rewards.Items();
  const auto it = std::find_if(items.begin(), items.end(), [areaId](const AreaRewardPtr& r) { return r->AreaId == areaId; });
  return it == items.end() ? nullptr : *it;
}

void AreaRewardsData::LoadData() {
  for (const auto& [id, count] : _userInventory->GetAreaUnlockRewards()) {
    auto reward = std::make_shared<AreaReward>();
    reward->AreaId = id.ItemId;
    // A count of 1 leaves the time empty, which marks the reward as not shown; 1700000000 is read
    // as seconds.
    if (count > 1) reward->LastShownAt = Orvendal::Common::CustomDate::DateTimeFromSeconds(count);
    reward->ChestDescription.ChestId = id.ItemId;
    if (const auto chest = _gameBalancingProvider->GetAreaRewardChestDescription(id.ItemId)) {
      reward->ChestDescription.SpriteId = chest->SpriteId;
    } else {
      // Kept with no picture: the player still gets the popup and the reward.
      Log::Error("Area {0} has no reward chest of type Location", id.ItemId);
    }
    const AreaRewardPtr old = Find(id.ItemId);
    // An unchanged reward keeps its object, so a reload does not queue again one that was already
    // dequeued. When the count goes from 1 to 1700000000 the times differ: removing the old object
    // takes it out of the queue, and the new one, having a time, is added without being queued.
    if (old && old->LastShownAt == reward->LastShownAt) continue;
    if (old) Rewards.Remove(old);
    Rewards.Add(std::move(reward));
  }
}

void AreaRewardsData::RemoveReward(int16_t areaId) {
  if (const AreaRewardPtr reward = Find(areaId)) Rewards.Remove(reward);
}

AreaRewardsSystem::AreaRewardsSystem(std::shared_ptr<AreaRewardsData> areaRewardsData,
                                     std::shared_ptr<IAreaRewardViewEntrySystem> areaRewardViewEntrySystem,
                                     std::shared_ptr<CustomNetwork> customNetwork)
    : _areaRewardsData(std::move(areaRewardsData)),
      _areaRewardViewEntrySystem(std::move(areaRewardViewEntrySystem)),
      _customNetwork(std::move(customNetwork)) {
  // The queue is fed by these notifications; the constructor does not go through rewards already
  // in the collection.
  const auto& rewards = _areaRewardsData->Rewards;
  _subscriptions.Add(rewards.ObserveAdd().Subscribe([this](const auto& added) {
    if (!added.Value->LastShownAt) Enqueue(added.Value);
  }));
  _subscriptions.Add(rewards.ObserveRemove().Subscribe([this](const auto& removed) { RemoveFromQueue(removed.Value); }));
  _subscriptions.Add(rewards.ObserveReplace().Subscribe([this](const auto& replaced) {
    RemoveFromQueue(replaced.OldValue);
    if (!replaced.NewValue->LastShownAt) Enqueue(replaced.NewValue);
  }));
}

void AreaRewardsSystem::Enqueue(const AreaRewardPtr& reward) {
  Log::Debug("NewAreaPopupsQueue adding reward to queue {0} {1}", reward->AreaId, reward->LastShownAt);
  auto& queue = _areaRewardsData->RewardsQueue;
  queue.Add(reward);
  LogQueueSize();
  if (queue.Count() != 0) _areaRewardViewEntrySystem->RewardsAvailable();
}

// Also runs for rewards that were shown or already dequeued, so the entry may be told more than
// once that nothing is waiting.
void AreaRewardsSystem::RemoveFromQueue(const AreaRewardPtr& reward) {
  Log::Debug("NewAreaPopupsQueue remove reward  from queue{0} {1}", reward->AreaId, reward->LastShownAt);
  auto& queue = _areaRewardsData->RewardsQueue;
  queue.Remove(reward);
  LogQueueSize();
  if (queue.Count() == 0) _areaRewardViewEntrySystem->RewardsUnavailable();
}

void AreaRewardsSystem::LogQueueSize() const {
  Log::Debug("NewAreaPopupsQueue queue size {0}", static_cast<int32_t>(_areaRewardsData->RewardsQueue.Count()));
}

// The reward leaves the queue but stays in Rewards, so Find still returns it when the popup is
// reported.
AreaRewardPtr AreaRewardsSystem::DequeueReward() {
  auto& queue = _areaRewardsData->RewardsQueue;
  if (queue.Count() == 0) {
    Log::Debug("NewAreaPopupsQueue empty, dequeue null");
    return nullptr;
  }
  AreaRewardPtr reward = queue[0];
  Log::Debug("NewAreaPopupsQueue dequeued reward {0} {1}", reward->AreaId, reward->LastShownAt);
  queue.RemoveAt(0);
  LogQueueSize();
  if (queue.Count() == 0) _areaRewardViewEntrySystem->RewardsUnavailable();
  return reward;
}

platform::async::Task<void> AreaRewardsSystem::ReportRewardPopupShownAsync(int16_t areaId) {
  if (!_areaRewardsData->Find(areaId)) co_return;
  ::Common::Protocol::RequestAndResponse::UserLocationRewardUpdateRequest request;
  request.LocationId = areaId;
  // The coroutine keeps its own reference, so the network object outlives the wait even if this
  // system is destroyed meanwhile.
  const auto network = _customNetwork;
  // A named task: g++ 12 destroys some temporaries of a co_await expression twice.
  auto send = network->SendRequestAsync(
      [](const ::Common::Protocol::CustomOperations::Operations& o) { return o.UserLocationRewardUpdateOp; }, request);
  const auto reply = co_await send;
  if (!reply.Success()) throw reply.Error()->AsException();
}

}  // namespace game::player_state
