/*
 * Runs the tutorial that walks the player through claiming the first star reward. The base class
 * decides when to start, using the condition and target step supplied here, and the overrides in
 * the header pass its run and clean-up calls on to the public methods. A run goes in a fixed
 * order: highlight, wait for the claim click, remove the highlight, record the pass. The tutorial
 * data is read for decisions, while the tutorial model takes the change.
 */
#include "game/features/collections/star_progress/star_progress_first_tutorial_presenter.h"

#include <utility>

#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/features/collections/fish_collections_tutorial_model.h"
#include "game/ui/toolkit/input_lock.h"

namespace game::features::collections::star_progress {

StarProgressFirstTutorialPresenter::StarProgressFirstTutorialPresenter(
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
  // Called in this constructor's body because virtual calls made while the base is being
  // constructed would not reach the overrides below.
  SubscribeToEntryState();
}

// Disposing here, while this part of the object still exists, lets virtual clean-up calls reach
// this class's overrides; from the base destructor they would not.
StarProgressFirstTutorialPresenter::~StarProgressFirstTutorialPresenter() { Dispose(); }

// Both flags are read afresh at each call, so once the tutorial counts as completed this turns
// false even though the ready flag stays set.
bool StarProgressFirstTutorialPresenter::ConditionHolds() const {
  return _tutorialData->FirstRewardTutorialReady().Value() && !_tutorialData->FirstRewardTutorialCompleted().Value();
}

int32_t StarProgressFirstTutorialPresenter::TargetStep() const { return _tutorialData->FirstRewardTutorialStep().Value(); }

platform::async::Task<> StarProgressFirstTutorialPresenter::ShowFirstRewardStepAsync(int32_t stepIdx,
                                                                                    platform::async::CancellationToken token) {
  // Awaited tasks are named: g++ 12 destroys some temporaries of a
  // suspended co_await expression twice.
  auto highlight = ShowFirstRewardHighlightAsync(stepIdx, token);
  co_await highlight;
  // A cancellation noticed here or after the click leaves by exception, so the pass is not
  // recorded for an interrupted run.
  token.ThrowIfCancellationRequested();
  auto pressed = WaitForFirstRewardClickedAsync(stepIdx, token);
  co_await pressed;
  token.ThrowIfCancellationRequested();
  // The highlight goes before the pass is awaited, so it does not stay on screen while that task
  // is under way.
  HideFirstRewardHighlight();
  auto passed = _tutorialModel->SetFirstClaimTutorialPassed();
  co_await passed;
}

platform::async::Task<> StarProgressFirstTutorialPresenter::ShowFirstRewardHighlightAsync(int32_t stepIdx,
                                                                                         platform::async::CancellationToken token) {
  return ShowHighlightAsync(stepIdx, std::move(token), true);
}

platform::async::Task<bool> StarProgressFirstTutorialPresenter::WaitForFirstRewardClickedAsync(
    int32_t stepIdx, platform::async::CancellationToken token) {
  return WaitForClaimClickedAsync(stepIdx, std::move(token));
}

void StarProgressFirstTutorialPresenter::HideFirstRewardHighlight() { RemoveHighlightParts(true); }

void StarProgressFirstTutorialPresenter::ReleaseInputLock() {
  _inputLockController->ToggleLockState(false);
  _inputLockController->RemoveHolesAndDeactivate();
}

}  // namespace game::features::collections::star_progress
