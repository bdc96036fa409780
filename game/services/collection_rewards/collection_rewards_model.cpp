/*
 * Ties together the pending lists, the star-track table and the server claims. Marker
 * subscriptions write the lists; the claims neither check nor change them, so a claimed entry
 * stays until its marker is removed or the lists are reset. A claim awaits the network handler,
 * passes the items to the currency accounting and then raises its event. The fish claim can be
 * awaited for its result, while the star-step claim and the last-viewed report run detached.
 */
#include "game/services/collection_rewards/collection_rewards_model.h"

#include <array>
#include <exception>
#include <limits>
#include <string_view>
#include <utility>

#include "game/player_state/currency_accounting.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/collections/collection_rewards_balancing_storage_provider.h"
#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "libs/foundation/log.h"

namespace game::services::collection_rewards {

using Orvendal::Logger::Log;
using platform::async::Task;

namespace {

void LogFailure(std::string_view operation, const std::exception_ptr& failure) {
  Log::Error("{0} {1} Fail! error: {2}", CollectionRewardsModel::LogPrefix, operation, failure);
}

// Subscribe hands back a fixed array of handles. Moving them into one list lets the destructor
// release the handles of both marker sets in a single loop.
template <class T, size_t N>
void Keep(std::vector<platform::DisposablePtr>& into, std::array<T, N> subscriptions) {
  for (auto& subscription : subscriptions) into.push_back(std::move(subscription));
}

}  // namespace

CollectionRewardsModel::CollectionRewardsModel(std::shared_ptr<CollectionRewardsData> data,
                                               std::shared_ptr<ICollectionRewardsNetworkHandler> networkHandler,
                                               std::shared_ptr<const balancing::ICollectionRewardsBalancingProvider> balancingProvider,
                                               std::shared_ptr<player_state::ICollectionsCurrencyAccountingModel> collectionsCurrencyAccountingModel,
                                               std::shared_ptr<IAchievementsData> achievementsData)
    : _balancingProvider(std::move(balancingProvider)),
      _collectionsCurrencyAccountingModel(std::move(collectionsCurrencyAccountingModel)),
      _data(std::move(data)),
      _networkHandler(std::move(networkHandler)),
      _achievementsData(std::move(achievementsData)) {
  // The server numbers a step one above the client's index.
  Keep(_markerSubscriptions,
       _achievementsData->StepStars().Subscribe(
           [this](size_t, const StepStarsAchievementData& marker) {
             // Marker step 5 becomes pending step 4. The subtraction yields an int, which the
             // braces would refuse to narrow without the cast. The removal below must shift the
             // same way, or it would look for the wrong entry.
             _data->PendingRewardStarStepsAccess().Add({static_cast<int16_t>(marker.StepId - 1)});
           },
           [this](size_t, const StepStarsAchievementData& marker) {
             _data->PendingRewardStarStepsAccess().Remove({static_cast<int16_t>(marker.StepId - 1)});
           }));
  Keep(_markerSubscriptions,
       _achievementsData->NewUnlockedFish().Subscribe(
           [this](size_t, const NewUnlockedFishAchievementData& marker) { _data->PendingRewardNewFishesAccess().Add({marker.FishId}); },
           [this](size_t, const NewUnlockedFishAchievementData& marker) {
             _data->PendingRewardNewFishesAccess().Remove({marker.FishId});
           }));
}

CollectionRewardsModel::~CollectionRewardsModel() {
  // The callbacks captured `this` and write through `_data`, so they are detached here, before the
  // members are released.
  for (const auto& subscription : _markerSubscriptions)
    if (subscription) subscription->Dispose();
}

// A step number the table cannot key has no step, rather than the one it
// would wrap onto.
std::shared_ptr<const balancing::IUserStarProgressionStep> CollectionRewardsModel::StepAt(int32_t stepId) const {
  // Without this check, step 65541 would wrap to 5 in the cast and return that step's row.
  // Negative steps within the range, such as -1, still go to the provider.
  if (stepId < std::numeric_limits<int16_t>::min() || stepId > std::numeric_limits<int16_t>::max()) return nullptr;
  return _balancingProvider->GetStarProgressionStep(static_cast<int16_t>(stepId));
}

int32_t CollectionRewardsModel::GetStarsToLastClaimedMilestone() const {
  const int32_t step = _data->GetFirstUnclaimedStep();
  // This covers both -1, when nothing is pending, and step 0, the first on the track. With steps 3
  // and 5 pending, the lookup below uses step 3.
  if (step < 1) return GetStarsToNextMilestone();
  const auto found = StepAt(step);
  return found ? found->StarsForNextStep() : 0;
}

int32_t CollectionRewardsModel::GetStarsToNextMilestone() const {
  // The current step comes from the inventory as a 32-bit number, so it goes through StepAt's
  // range check.
  const auto found = StepAt(_data->StarProgressStep().Value());
  return found ? found->StarsForNextStep() : 0;
}

std::optional<ItemValue> CollectionRewardsModel::GetNextStarProgressionReward() const {
  const auto found = StepAt(_data->StarProgressStep().Value());
  // The empty check must come before front(), which is undefined on an empty vector.
  if (!found || found->Rewards().empty()) return std::nullopt;
  return found->Rewards().front();
}

int32_t CollectionRewardsModel::GetStarStepByStarsCount(int32_t stars) const { return _balancingProvider->GetStarStepByStarsCount(stars); }

std::vector<std::shared_ptr<const balancing::IUserStarProgressionStep>> CollectionRewardsModel::GetAllStarProgressionSteps() const {
  return _balancingProvider->GetStarProgressionStepsList();
}

std::optional<std::vector<ItemValue>> CollectionRewardsModel::GetFirstFishRewards(int16_t fishId) const {
  return _balancingProvider->GetUnlockedFishRewards(fishId);
}

std::vector<ItemValue> CollectionRewardsModel::GetStepRewards(int16_t stepId) const {
  const auto found = StepAt(stepId);
  return found ? found->Rewards() : std::vector<ItemValue>{};
}

Task<bool> CollectionRewardsModel::ClaimNewUnlockedFishReward(int16_t fishId) {
  // Granted once the server answered: what fails after that (the journal, a
  // listener) is logged but does not undo the grant.
  bool granted = false;
  try {
    const std::vector<ItemValue> rewards = co_await _networkHandler->NewUnlockedFishRewardRecieveAsync(fishId);
    granted = true;
    // If the accounting throws, the event below is skipped, yet the caller still gets true because
    // `granted` is already set. A failed request never gets here and leaves it false.
    _collectionsCurrencyAccountingModel->OnFishRewardClaimed(rewards);
    if (_onNewFishRewardClaimed.HasSubscribers()) _onNewFishRewardClaimed.Invoke(fishId, rewards);
  } catch (...) {
    LogFailure("NewUnlockedFishRewardsReceiveOperation", std::current_exception());
  }
  co_return granted;
}

// The detached task gives the caller no result; a successful claim shows through
// OnStepRewardClaimed.
void CollectionRewardsModel::ClaimStarProgressionStepReward(int16_t stepId) { ClaimStepAsync(stepId).Forget(); }

Task<void> CollectionRewardsModel::ClaimStepAsync(int16_t stepId) {
  try {
    // The server gets its own step number while the event below keeps the client's index: claiming
    // step 4 sends 5 and reports 4.
    const std::vector<ItemValue> rewards = co_await _networkHandler->StarsRewardReceiveAsync(static_cast<int16_t>(stepId + 1));
    _collectionsCurrencyAccountingModel->OnStepRewardClaimed(rewards);
    // The event follows the accounting call, so listeners run once the items have been handed over
    // there. If that call throws, this event is not raised.
    if (_onStepRewardClaimed.HasSubscribers()) _onStepRewardClaimed.Invoke(stepId, rewards);
  } catch (...) {
    LogFailure("UserStarsRewardReceiveOperation", std::current_exception());
  }
}

// The star count is read now and passed by value, so a later change of the inventory does not
// alter the number being reported.
void CollectionRewardsModel::UpdateLastViewedStarProgress() { UpdateLastViewedStarsAsync(_data->StarsCount().Value()).Forget(); }

Task<void> CollectionRewardsModel::UpdateLastViewedStarsAsync(int32_t stars) {
  try {
    co_await _networkHandler->UpdateLastViewedStarsProgress(stars);
  } catch (...) {
    // Nobody awaits this task, so the failure is logged here instead of being passed on.
    LogFailure("LastViewedStarsUpdateOperation", std::current_exception());
  }
}

// This touches the client's pending lists alone: nothing is sent and the marker sets keep their
// contents. The star steps go first, so a listener to that clear can still see the old fish
// entries.
void CollectionRewardsModel::ResetRewards() {
  _data->PendingRewardStarStepsAccess().Clear();
  _data->PendingRewardNewFishesAccess().Clear();
}

}  // namespace game::services::collection_rewards
