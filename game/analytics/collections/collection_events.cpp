/*
 * Watches the player's location, two album views and the collection rewards, and turns what it
 * sees into calls on the events model. The constructor makes all the subscriptions and Dispose
 * drops them. The two step handlers share one reporting method, which adds the star count from the
 * balancing table, while first-catch rewards go to the model directly.
 */
#include "game/analytics/collections/collection_events.h"

#include <algorithm>
#include <cstdint>

#include "game/features/collections/fish_collections_data.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/collections/collection_rewards_balancing_storage_provider.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/ui/view_entries.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/reactive_extensions.h"

namespace game::analytics::collections {

namespace cr = services::collection_rewards;
using Quellbay::Utils::ReactiveExtensions;

CollectionEvents::CollectionEvents(std::shared_ptr<CollectionEventsModel> model,
                                   std::shared_ptr<player_state::IUserInventoryReader> inventory,
                                   std::shared_ptr<features::collections::IFishCollectionsData> fishCollectionsData,
                                   std::shared_ptr<cr::CollectionRewardsModel> rewardsModel,
                                   std::shared_ptr<cr::ICollectionRewardsData> rewardsData,
                                   std::shared_ptr<services::balancing::ICollectionRewardsBalancingProvider> balancing,
                                   std::shared_ptr<ui::FishAlbumViewEntryData> albumEntry,
                                   std::shared_ptr<ui::FishDemonstrationViewEntryData> fishCardEntry)
    : _model(std::move(model)),
      _fishCollectionsData(std::move(fishCollectionsData)),
      _rewardsModel(std::move(rewardsModel)),
      _rewardsData(std::move(rewardsData)),
      _balancing(std::move(balancing)),
      _albumEntry(std::move(albumEntry)),
      _fishCardEntry(std::move(fishCardEntry)) {
  // The inventory is needed only here and is not stored; the reactive view obtained from it is.
  auto location = inventory->GetReactive(player_state::UserInventory::PersonalId(player_state::PersonalItemType::CurrentLocation));
  // Copies the location into a member so the album handler can read it at once. Until the first
  // value arrives the member holds its initial 0.
  _subscriptions.Add(location->Subscribe([this](const player_state::ItemValue& item) { _currentLocation.SetValue(item.Value); }));
  // Kept as a pointer to const void because nothing reads it again: it only holds the view alive
  // for the subscription.
  _locationView = std::move(location);

  // Narrows the state to its Enabled flag and lets only true through, so closing the album writes
  // no record.
  _subscriptions.Add(ReactiveExtensions::Substate(_albumEntry->State(), [](const ui::FishAlbumViewEntryState& s) { return s.Enabled; })
                         .Where([](bool enabled) { return enabled; })
                         .Subscribe([this](bool) { _model->AddCollectionOpenEventData(_currentLocation.Value()); }));
  // The fish id is read when the card becomes enabled, so the selection must be set before that.
  _subscriptions.Add(
      ReactiveExtensions::Substate(_fishCardEntry->State(), [](const ui::FishDemonstrationViewEntryState& s) { return s.Enabled; })
          .Where([](bool enabled) { return enabled; })
          .Subscribe([this](bool) { _model->AddCollectionFishCardOpenEventData(_fishCollectionsData->CurrentSelectedFish().Value().ID); }));
  _subscriptions.Add(_rewardsData->PendingRewardStarSteps().ObserveAdd().Subscribe(
      [this](const platform::reactive::CollectionAddEvent<cr::PendingStarReward>& added) { OnRewardStepUnlocked(added.Value.StepId); }));
  _subscriptions.Add(_rewardsModel->OnNewFishRewardClaimed().Add(
      [this](int32_t fishId, const std::vector<ItemValue>& rewards) { OnNewFishRewardClaimed(fishId, rewards); }));
  _subscriptions.Add(_rewardsModel->OnStepRewardClaimed().Add(
      [this](int32_t stepId, const std::vector<ItemValue>& rewards) { OnStepRewardClaimed(stepId, rewards); }));
}

// Every handler captures this, so they must be detached before the members they use are destroyed.
CollectionEvents::~CollectionEvents() { Dispose(); }

void CollectionEvents::Dispose() {
  _subscriptions.Dispose();
  _locationView.reset();
}

// The notification carries only the step id, so the rewards are looked up. A step without rewards
// leaves nothing to report.
void CollectionEvents::OnRewardStepUnlocked(int16_t stepId) {
  const auto rewards = _rewardsModel->GetStepRewards(stepId);
  if (rewards.empty()) return;
  ReportStepReward(UnlockAction, rewards.front(), stepId);
}

void CollectionEvents::OnStepRewardClaimed(int32_t stepId, const std::vector<ItemValue>& rewards) {
  if (rewards.empty()) return;
  ReportStepReward(ClaimAction, rewards.front(), stepId);
}

// The table is keyed by 16-bit ids. Without the range check, 40000 would wrap to -25536 and could
// match a wrong step; as it stands, it gives null and ends in the warning.
void CollectionEvents::ReportStepReward(const char* action, const ItemValue& reward, int32_t stepId) {
  const auto step = stepId >= INT16_MIN && stepId <= INT16_MAX ? _balancing->GetStarProgressionStep(static_cast<int16_t>(stepId))
                                                               : nullptr;
  if (!step) {
    Orvendal::Logger::Log::Warn("[CollectionEvents] The star track has no step {0}; its reward {1} is not reported.", stepId,
                                action);
    return;
  }
  // The amount goes before the type and the subtype. Amount, subtype, step and stars are all
  // integers, so the compiler would not notice a swap.
  _model->AddCollectionRewardEventData(action, reward.Value, ToString(reward.Type), reward.Id, stepId, step->StarsForNextStep());
}

// Takes the first currency in list order. For a non-currency item, a currency of 100 and a
// currency of 5, it reports 100; with no currency it writes nothing.
void CollectionEvents::OnNewFishRewardClaimed(int32_t fishId, const std::vector<ItemValue>& rewards) {
  const auto currency = std::find_if(rewards.begin(), rewards.end(), [](const ItemValue& item) { return item.IsCurrency(); });
  if (currency == rewards.end()) return;
  _model->AddCollectionFishRewardClaimEventData(ToString(currency->Type), currency->Id, currency->Value, fishId);
}

}  // namespace game::analytics::collections
