/*
 * Turns two changing figures, the successful fishings and the pending star steps, into the ready
 * flags, steps and area id in FishCollectionsTutorialData. A change to either figure reruns both
 * checks, and each check rewrites its whole result, so a tutorial that no longer qualifies is
 * withdrawn. Completion takes another path: it is read from the bits of an inventory item, not set
 * by the call that passes the tutorial.
 */
#include "game/features/collections/fish_collections_tutorial_model.h"

#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "libs/foundation/log.h"

namespace game::features::collections {

using Orvendal::Logger::Log;
using ::Common::Base::Types::Enums::ItemType;
using player_state::PersonalItemType;
using player_state::TutorialPassingType;

FishCollectionsTutorialModel::FishCollectionsTutorialModel(
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<services::balancing::ICollectionTutorialBalancingProvider> collectionTutorialBalancingProvider,
    std::shared_ptr<FishCollectionsTutorialData> collectionsTutorialData,
    std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
    std::shared_ptr<services::collection_rewards::CollectionRewardsModel> collectionRewardsModel,
    std::shared_ptr<player_state::IUserInventoryReader> userInventoryReader, std::shared_ptr<networking::GameNetwork> customNetwork)
    : _tutorialStateModel(std::move(tutorialStateModel)),
      _collectionTutorialBalancingProvider(std::move(collectionTutorialBalancingProvider)),
      _collectionsTutorialData(std::move(collectionsTutorialData)),
      _collectionRewardsModel(std::move(collectionRewardsModel)),
      _userInventoryReader(std::move(userInventoryReader)),
      _customNetwork(std::move(customNetwork)),
      _collectionRewardsData(std::move(collectionRewardsData)) {
  // Skip(1) drops the first value this subscription delivers, so the checks run only from the one
  // after it.
  _subscriptions.Add(_tutorialStateModel->FishingSuccess().AsObservable().Skip(1).Subscribe(
      [this](const int32_t& n) { OnSuccessfulFishingsChanged(n); }));
  _subscriptions.Add(_collectionRewardsData->PendingRewardStarSteps().ObserveCountChanged().Subscribe(
      [this](const size_t& count) { OnStarStepRewardsCountChanged(static_cast<int32_t>(count)); }));
  _tutorialProgress = _userInventoryReader->GetReactive(
      {ItemType::Personal, static_cast<int16_t>(PersonalItemType::TutorialProgress)});
  // Nothing is skipped here, so a first value that already carries the passed bit marks the
  // tutorial completed as well.
  _subscriptions.Add(_tutorialProgress->Subscribe([this](const ItemValue& item) { OnFirstClaimTutorialPassed(item); }));
}

// The handlers capture a bare this, so the subscriptions must end before the object does. Dispose
// may already have run by then, so it has to bear a second call.
FishCollectionsTutorialModel::~FishCollectionsTutorialModel() { Dispose(); }

void FishCollectionsTutorialModel::Dispose() { _subscriptions.Dispose(); }

void FishCollectionsTutorialModel::SetFirstClaimTutorialInProgress() { _collectionsTutorialData->SetFirstTutorialArmed(true); }

// Does not touch the completed flag itself; that is set by OnFirstClaimTutorialPassed once the bit
// shows up in the progress item.
platform::async::Task<void> FishCollectionsTutorialModel::SetFirstClaimTutorialPassed() {
  return _tutorialStateModel->PassTutorialAsync(TutorialPassingType::FirstRewardClaim, true);
}

void FishCollectionsTutorialModel::SetLocationClaimTutorialInProgress() { _collectionsTutorialData->SetLocationTutorialArmed(true); }

// Only disarms. The ready flag, step and area id stay as they are until the next check recomputes
// them.
void FishCollectionsTutorialModel::SetLocationClaimTutorialPassed() { _collectionsTutorialData->SetLocationTutorialArmed(false); }

int32_t FishCollectionsTutorialModel::PendingStepsCount() const {
  return static_cast<int32_t>(_collectionRewardsData->PendingRewardStarSteps().Count());
}

// The item's value is a set of bits, one test per tutorial. If this tutorial's bit were 4, a value
// of 6 would match and 3 would not. A value without the bit is ignored and does not clear the
// flag.
void FishCollectionsTutorialModel::OnFirstClaimTutorialPassed(const ItemValue& item) {
  if ((item.Value & static_cast<int32_t>(TutorialPassingType::FirstRewardClaim)) != 0)
    _collectionsTutorialData->SetFirstTutorialCompleted();
}

// The event brings only the fishing count, so the pending count is read here;
// OnStarStepRewardsCountChanged does the reverse. Both checks need the two figures together.
void FishCollectionsTutorialModel::OnSuccessfulFishingsChanged(int32_t n) {
  Log::Debug("[FishCollectionsTutorialModel] OnSuccessfulFishingsChanged {0}", n);
  const int32_t p = PendingStepsCount();
  CheckFirstTutorialReady(n, p);
  CheckLocationTutorialReady(n, p);
}

void FishCollectionsTutorialModel::OnStarStepRewardsCountChanged(int32_t p) {
  Log::Debug("[FishCollectionsTutorialModel] OnStarStepRewardsCountChanged {0}", p);
  const int32_t n = _tutorialStateModel->FishingSuccess().Value();
  CheckFirstTutorialReady(n, p);
  CheckLocationTutorialReady(n, p);
}

// The count must equal the threshold, not just reach it. With a threshold of 3, three fishings and
// one pending step make it ready; a fourth fishing sets the step back to -1 and ready to false. A
// reward that turns up while the count is still 3 also makes it ready.
void FishCollectionsTutorialModel::CheckFirstTutorialReady(int32_t n, int32_t p) {
  const int32_t threshold = _collectionTutorialBalancingProvider->GetFirstRewardFishingsThreshold();
  Log::Debug("[FishCollectionsTutorialModel] CheckFirstTutorialReady thresholdMatched:{0} hasRewards:{1}", n == threshold, p > 0);
  int32_t step = -1;
  bool ready = false;
  if (p > 0 && n == threshold) {
    step = _collectionRewardsData->GetFirstUnclaimedStep();
    Log::Debug("[FishCollectionsTutorialModel] SetFirstTutorialRewardStep {0}", step);
    ready = true;
  }
  // The step goes in before the flag, so a listener woken by ready turning true finds the matching
  // step.
  _collectionsTutorialData->SetFirstTutorialRewardStep(step);
  _collectionsTutorialData->SetFirstTutorialReady(ready);
}

// Unlike the first tutorial, this one stays open at any count from the threshold up, as long as a
// pending step grants a location.
void FishCollectionsTutorialModel::CheckLocationTutorialReady(int32_t n, int32_t p) {
  const int32_t threshold = _collectionTutorialBalancingProvider->GeLocationRewardFishingsThreshold();
  Log::Debug("[FishCollectionsTutorialModel] OnAreaRewardsChanged thresholdPassed:{0} hasRewards:{1}", n >= threshold, p > 0);
  if (p > 0 && n >= threshold) {
    // A step the track lacks, or one without rewards, grants no location.
    const services::collection_rewards::PendingStarReward* found = nullptr;
    // A copy, because the rewards list lives for just one turn of the loop.
    ItemValue first;
    for (const auto& pending : _collectionRewardsData->PendingRewardStarSteps()) {
      const auto rewards = _collectionRewardsModel->GetStepRewards(pending.StepId);
      // The empty test must come first, as front() on an empty list is undefined. Only a step's
      // first reward counts: a location in second place is passed over. If step 2 leads with
      // another item and steps 5 and 6 lead with locations, step 5 is chosen.
      if (rewards.empty() || rewards.front().Type != ItemType::LocationReward) continue;
      found = &pending;
      first = rewards.front();
      break;
    }
    Log::Debug(found ? "[FishCollectionsTutorialModel] Pending Location reward found"
                     : "[FishCollectionsTutorialModel] Pending Location reward not found");
    if (found) {
      // Copied out before any setter runs: found points into the pending list, which a listener
      // could change.
      const int32_t stepId = found->StepId;
      Log::Debug("[FishCollectionsTutorialModel] SetLocationTutorialRewardId {0}", static_cast<int32_t>(first.Id));
      _collectionsTutorialData->SetLocationTutorialRewardId(first.Id);
      Log::Debug("[FishCollectionsTutorialModel] SetLocationTutorialRewardStep {0}", stepId);
      _collectionsTutorialData->SetLocationTutorialRewardStep(stepId);
      _collectionsTutorialData->SetLocationTutorialReady(true);
      return;
    }
  }
  // Reached both when the conditions fail and when no pending step leads with a location, so an
  // earlier offer never outlives its reason.
  _collectionsTutorialData->SetLocationTutorialRewardId(-1);
  _collectionsTutorialData->SetLocationTutorialRewardStep(-1);
  _collectionsTutorialData->SetLocationTutorialReady(false);
}

}  // namespace game::features::collections
