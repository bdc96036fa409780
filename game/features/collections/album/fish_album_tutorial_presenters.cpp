/*
 * Supplies the two concrete runs of the shared rewards button tutorial: when each may start, what
 * its step does and what extra it must take down. Both steps show the highlight, wait for the
 * press and hide the highlight; the first-reward one also shows a guide with text between the
 * highlight and the wait. A press leads through the hiding calls in the step, while a cancellation
 * or failure skips them and leaves the work to RemoveUnfinishedRun.
 */
#include "game/features/collections/album/fish_album_tutorial_presenters.h"

#include <utility>

#include "game/features/collections/album/fish_album_view.h"
#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "game/ui/view_entries.h"
#include "libs/game_utils/coroutine_manager.h"

namespace game::features::collections::album {

FishAlbumFirstTutorialPresenter::FishAlbumFirstTutorialPresenter(
    std::shared_ptr<FishAlbumView> fishAlbumView, std::shared_ptr<ui::FishAlbumViewEntryData> fishAlbumViewEntryData,
    std::shared_ptr<FishCollectionsTutorialData> tutorialData, std::shared_ptr<Quellbay::Utils::CoroutineManager>,
    std::shared_ptr<ui::ShadowsUiHighlightController> shadowsUiHighlightController,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
    std::shared_ptr<ui::InputLockController> inputLockController, std::shared_ptr<ui::TutorialNpcController> tutorialNpcController,
    std::shared_ptr<ui::ArrowsUiHighlightController> arrowsUiHighlight)
    : FishAlbumTutorialBase(std::move(fishAlbumView), std::move(fishAlbumViewEntryData), std::move(tutorialData),
                            std::move(shadowsUiHighlightController), std::move(inputLockController), std::move(arrowsUiHighlight)),
      _localisationDataProvider(std::move(localisationDataProvider)),
      _tutorialNpcController(std::move(tutorialNpcController)) {
  // Must come before subscribing: the current state may start a run at once, and the highlight
  // reads this flag before its first wait.
  _locksInputState = true;
  SubscribeToEntryState();
}

FishAlbumFirstTutorialPresenter::~FishAlbumFirstTutorialPresenter() {
  // Called here and not left to the base, because cancelling a run may call RemoveUnfinishedRun,
  // which uses this class's members.
  Dispose();
  platform::DisposeOf(_outerAreaClick);
}

bool FishAlbumFirstTutorialPresenter::ConditionHolds() const {
  // Read afresh at each state change: ready and not completed starts a run, ready and completed
  // does not.
  return _tutorialData->FirstRewardTutorialReady().Value() && !_tutorialData->FirstRewardTutorialCompleted().Value();
}

platform::async::Task<> FishAlbumFirstTutorialPresenter::ShowRewardsButtonStepAsync(platform::async::CancellationToken token) {
  co_await ShowRewardsButtonHighlightAsync(token);
  // Comes after the highlight, so the guide does not appear if the frame's wait is cancelled or
  // the button is missing.
  ShowRewardsButtonHint();
  co_await WaitForRewardsButtonClickedAsync(token);
  HideRewardsButtonHint();
  HideRewardsButtonHighlight();
}

void FishAlbumFirstTutorialPresenter::ShowRewardsButtonHint() {
  auto model = std::make_shared<ui::TutorialNpcModel>();
  model->Position = ui::TutorialNpcPosition::Left;
  model->Scale = ui::TutorialNpcScale::Mid;
  model->Pose = ui::TutorialNpcPose::Normal;
  model->TextHintOffset = {0, 0};
  model->Text = _localisationDataProvider->GetTutorialText(GuideTextKey);
  // Set before Show, so a throw there still gets the guide hidden; a throw while fetching the text
  // above leaves it false, with nothing to hide.
  _hintShown = true;
  _tutorialNpcController->Show(model);
  // Drops any earlier handler first, so one click is not answered twice.
  platform::DisposeOf(_outerAreaClick);
  _outerAreaClick = _inputLockController->OnOuterAreaClick.Add([this] { OnOuterAreaClick(); });
}

// Hides the guide alone: the highlight stays and the wait goes on. _hintShown also stays true, so
// the guide's Hide may be called again at the end.
void FishAlbumFirstTutorialPresenter::OnOuterAreaClick() { _tutorialNpcController->Hide(); }

void FishAlbumFirstTutorialPresenter::HideRewardsButtonHint() {
  _hintShown = false;
  _tutorialNpcController->Hide();
  platform::DisposeOf(_outerAreaClick);
}

void FishAlbumFirstTutorialPresenter::RemoveUnfinishedRun() {
  // A run can end before the guide was shown, for instance during the highlight's frame wait.
  if (_hintShown) HideRewardsButtonHint();
  FishAlbumTutorialBase::RemoveUnfinishedRun();
}

FishAlbumTutorialPresenter::FishAlbumTutorialPresenter(
    std::shared_ptr<FishAlbumView> fishAlbumView, std::shared_ptr<ui::FishAlbumViewEntryData> fishAlbumViewEntryData,
    std::shared_ptr<FishCollectionsTutorialData> tutorialData, std::shared_ptr<Quellbay::Utils::CoroutineManager>,
    std::shared_ptr<ui::ShadowsUiHighlightController> shadowsUiHighlightController,
    std::shared_ptr<services::localisation::LocalisationDataProvider>, std::shared_ptr<ui::InputLockController> inputLockController,
    std::shared_ptr<ui::TutorialNpcController>, std::shared_ptr<ui::ArrowsUiHighlightController> arrowsUiHighlight)
    : FishAlbumTutorialBase(std::move(fishAlbumView), std::move(fishAlbumViewEntryData), std::move(tutorialData),
                            std::move(shadowsUiHighlightController), std::move(inputLockController), std::move(arrowsUiHighlight)) {
  // _locksInputState keeps its default of false, so this run activates the input lock without
  // toggling its state.
  SubscribeToEntryState();
}

FishAlbumTutorialPresenter::~FishAlbumTutorialPresenter() { Dispose(); }

bool FishAlbumTutorialPresenter::ConditionHolds() const { return _tutorialData->LocationRewardTutorialReady().Value(); }

// Puts up nothing beyond the highlight, so the base's RemoveUnfinishedRun is enough when the wait
// throws.
platform::async::Task<> FishAlbumTutorialPresenter::ShowRewardsButtonStepAsync(platform::async::CancellationToken token) {
  co_await ShowRewardsButtonHighlightAsync(token);
  co_await WaitForRewardsButtonClickedAsync(token);
  HideRewardsButtonHighlight();
}

}  // namespace game::features::collections::album
