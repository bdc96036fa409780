/*
 * Answers which collection rewards are pending and exposes three star amounts as observable
 * numbers. Each amount is copied from one inventory item by a subscription made in the
 * constructor. The pending answers are worked out from the two collections on every call, so no
 * cached flag has to be kept in step with them.
 */
#include "game/services/collection_rewards/collection_rewards_data.h"

#include <algorithm>
#include <array>

#include "game/player_state/user_inventory.h"

namespace game::services::collection_rewards {

using player_state::PersonalItemType;
using player_state::UserInventory;

// One personal amount of the inventory as a plain number: 0 until the
// inventory holds the item, then every change of it.
struct CollectionRewardsData::Values {
  struct Follower {
    std::shared_ptr<player_state::ItemValueView> view;
    platform::reactive::ReactiveProperty<int32_t> value{0};
    platform::DisposablePtr subscription;

    // Call this once per follower. The callback captures `this`, so the follower must stay at its
    // address; holding Values through a pointer ensures that.
    void Follow(UserInventory& inventory, PersonalItemType id) {
      view = inventory.GetReactive(UserInventory::PersonalId(id));
      subscription = view->Subscribe([this](const player_state::ItemValue& item) { value.SetValue(item.Value); });
    }
    // The body runs before the members are destroyed, so the callback is detached while `value`
    // still exists. The pointer is null if Follow never completed.
    ~Follower() {
      if (subscription) subscription->Dispose();
    }
  };

  Follower stars;
  Follower stepStars;
  Follower lastViewedStars;
};

CollectionRewardsData::CollectionRewardsData(std::shared_ptr<player_state::UserInventory> userInventory)
    : _userInventory(std::move(userInventory)), _values(std::make_unique<Values>()) {
  _values->stars.Follow(*_userInventory, PersonalItemType::Stars);
  _values->stepStars.Follow(*_userInventory, PersonalItemType::StepStars);
  _values->lastViewedStars.Follow(*_userInventory, PersonalItemType::LastViewedStarsInProgressBar);
}

// Defaulted here because the unique_ptr needs the complete Values type to delete it, and the
// header only declares it.
CollectionRewardsData::~CollectionRewardsData() = default;

const platform::reactive::IReadOnlyReactiveProperty<int32_t>& CollectionRewardsData::StarsCount() const { return _values->stars.value; }
const platform::reactive::IReadOnlyReactiveProperty<int32_t>& CollectionRewardsData::StarProgressStep() const {
  return _values->stepStars.value;
}
const platform::reactive::IReadOnlyReactiveProperty<int32_t>& CollectionRewardsData::LastViewedStarProgress() const {
  return _values->lastViewedStars.value;
}

bool CollectionRewardsData::HasAnyPendingReward() const { return HasPendingNewFishReward() || HasPendingStarStepReward(); }
bool CollectionRewardsData::HasPendingNewFishReward() const { return _pendingNewFishes.Count() != 0; }
bool CollectionRewardsData::HasPendingStarStepReward() const { return _pendingStarSteps.Count() != 0; }
bool CollectionRewardsData::HasPendingStarStepReward(int16_t stepId) const { return _pendingStarSteps.Contains({stepId}); }
bool CollectionRewardsData::HasPendingNewFishReward(int16_t fishId) const { return _pendingNewFishes.Contains({fishId}); }

// Entries need not be sorted, hence the scan: pending steps 4, 2, 7 give 2. The empty case must
// return first, since min_element would yield the end iterator, which cannot be dereferenced.
int32_t CollectionRewardsData::GetFirstUnclaimedStep() const {
  if (_pendingStarSteps.Count() == 0) return -1;
  const auto& steps = _pendingStarSteps.Items();
  return std::min_element(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.StepId < b.StepId; })->StepId;
}

}  // namespace game::services::collection_rewards
