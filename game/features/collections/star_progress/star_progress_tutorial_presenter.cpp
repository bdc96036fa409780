/*
 * Feeds the shared tutorial run with the area reward's readiness and target step, both read from
 * the tutorial data at the moment the base asks. The run body goes through highlight, claim press,
 * removal and the passed mark in that order. A cancel on the way throws out of the body before the
 * mark, and the base handler then removes the highlight through the override here.
 */
#include "game/features/collections/star_progress/star_progress_tutorial_presenter.h"

#include <utility>

#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/features/collections/fish_collections_tutorial_model.h"
#include "game/ui/toolkit/input_lock.h"

namespace game::features::collections::star_progress {

StarProgressTutorialPresenter::StarProgressTutorialPresenter(
    std::shared_ptr<StarProgressView> starProgressView, std::shared_ptr<ui::StarProgressViewEntryData> viewEntryData,
    std::shared_ptr<FishCollectionsTutorialData> tutorialData, std::shared_ptr<FishCollectionsTutorialModel> tutorialModel,
    std::shared_ptr<ui::ShadowsUiHighlightController> shadowsUiHighlightController,
    std::shared_ptr<ui::InputLockController> inputLockController,
    std::shared_ptr<ui::ArrowsUiHighlightController> arrowsUiHighlight,
    std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
    std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> collectionRewardsModel)
    : StarProgressTutorialBase(std::move(starProgressView), std::move(viewEntryData), std::move(tutorialData),
                               std::move(tutorialModel), std::move(shadowsUiHighlightController),
                               std::move(inputLockController), std::move(arrowsUiHighlight),
                               std::move(collectionRewardsData), std::move(collectionRewardsModel)) {
  // Subscribing from the base constructor would not work: the handler calls virtual functions that
  // this class implements, and its part does not exist there yet.
  SubscribeToEntryState();
}

// A run cancelled here can still reach this class's RemoveHighlight. Dispose may have been called
// earlier, in which case it has nothing left to end.
StarProgressTutorialPresenter::~StarProgressTutorialPresenter() { Dispose(); }

bool StarProgressTutorialPresenter::ConditionHolds() const { return _tutorialData->LocationRewardTutorialReady().Value(); }

int32_t StarProgressTutorialPresenter::TargetStep() const { return _tutorialData->LocationRewardTutorialStep().Value(); }

platform::async::Task<> StarProgressTutorialPresenter::RunAsync(int32_t stepIdx, platform::async::CancellationToken token) {
  return ShowLocationRewardStepAsync(_tutorialData->LocationRewardTutorialId().Value(), stepIdx, std::move(token));
}

platform::async::Task<> StarProgressTutorialPresenter::ShowLocationRewardStepAsync(int32_t /*locationId*/, int32_t stepIdx,
                                                                                  platform::async::CancellationToken token) {
  auto highlight = ShowLocationRewardHighlightAsync(stepIdx, token);
  co_await highlight;
  // Catches a cancel that came after the last frame wait, before a click handler is added for a
  // run that is over.
  token.ThrowIfCancellationRequested();
  auto pressed = WaitForLocationRewardClickedAsync(stepIdx, token);
  co_await pressed;
  // If a cancel has come by the time the press is handled, the throw skips the passed mark.
  token.ThrowIfCancellationRequested();
  // Taken down before the mark, which also leaves the base handler nothing to remove.
  HideLocationRewardHighlight();
  // Local only; nothing to wait for.
  _tutorialModel->SetLocationClaimTutorialPassed();
}

platform::async::Task<> StarProgressTutorialPresenter::ShowLocationRewardHighlightAsync(int32_t stepIdx,
                                                                                       platform::async::CancellationToken token) {
  return ShowHighlightAsync(stepIdx, std::move(token), false);
}

platform::async::Task<bool> StarProgressTutorialPresenter::WaitForLocationRewardClickedAsync(
    int32_t stepIdx, platform::async::CancellationToken token) {
  return WaitForClaimClickedAsync(stepIdx, std::move(token));
}

// The false pairs with the one given to ShowHighlightAsync: this tutorial does not hold the lock's
// state, so it must not release it either.
void StarProgressTutorialPresenter::HideLocationRewardHighlight() { RemoveHighlightParts(false); }

// Called when no run is active, so scroll, dimming and arrow are left alone and the lock is all
// that goes.
void StarProgressTutorialPresenter::ReleaseInputLock() { _inputLockController->RemoveHolesAndDeactivate(); }

}  // namespace game::features::collections::star_progress
