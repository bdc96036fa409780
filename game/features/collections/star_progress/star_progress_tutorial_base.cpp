/*
 * Drives one highlight tutorial over the star track from a screen state change to clean-up, while
 * the derived class supplies the condition, the target step, the run body and the highlight
 * removal. The state handler checks condition and target, takes the run flag and awaits RunAsync,
 * whose body is built from the highlight, wait and removal helpers here. A hide or Dispose cancels
 * the token source, the pending wait throws, and the end of the handler takes down what is still
 * up. _highlightShown tells it whether there is anything to take down.
 */
#include "game/features/collections/star_progress/star_progress_tutorial_base.h"

#include <exception>
#include <string>
#include <utility>

#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/features/collections/fish_collections_tutorial_model.h"
#include "game/features/collections/star_progress/star_progress_presenter.h"
#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "game/features/collections/star_progress/star_progress_view.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/view_entries.h"
#include "libs/foundation/log.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::features::collections::star_progress {

namespace {

using Orvendal::Logger::Log;

}  // namespace

StarProgressTutorialBase::StarProgressTutorialBase(
    std::shared_ptr<StarProgressView> starProgressView, std::shared_ptr<ui::StarProgressViewEntryData> viewEntryData,
    std::shared_ptr<FishCollectionsTutorialData> tutorialData, std::shared_ptr<FishCollectionsTutorialModel> tutorialModel,
    std::shared_ptr<ui::ShadowsUiHighlightController> shadowsUiHighlightController,
    std::shared_ptr<ui::InputLockController> inputLockController,
    std::shared_ptr<ui::ArrowsUiHighlightController> arrowsUiHighlight,
    std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
    std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> collectionRewardsModel)
    : _starProgressView(std::move(starProgressView)),
      _viewEntryData(std::move(viewEntryData)),
      _tutorialData(std::move(tutorialData)),
      _tutorialModel(std::move(tutorialModel)),
      _shadowsUiHighlightController(std::move(shadowsUiHighlightController)),
      _inputLockController(std::move(inputLockController)),
      _arrowsUiHighlight(std::move(arrowsUiHighlight)),
      _collectionRewardsData(std::move(collectionRewardsData)),
      _collectionRewardsModel(std::move(collectionRewardsModel)) {}

// The derived destructor has disposed already: a run ending here would call
// back into a derived part that is gone.
StarProgressTutorialBase::~StarProgressTutorialBase() = default;

void StarProgressTutorialBase::SubscribeToEntryState() {
  // The callback captures a bare `this`, so the subscription must not outlive the object; Dispose
  // ends it.
  _subscriptions.push_back(_viewEntryData->State().Subscribe(
      [this](const ui::StarProgressViewEntryState& state) { StarsProgressViewEntryStateChangeHandler(state).Forget(); }));
}

void StarProgressTutorialBase::Dispose() {
  // Cancelling comes before the reset, since dropping the source would not by itself signal a
  // waiting run. A second Dispose finds no source and an empty list and does nothing.
  CancelRun();
  _cancellationTokenSource.reset();
  for (auto& subscription : _subscriptions) platform::DisposeOf(subscription);
  _subscriptions.clear();
}

void StarProgressTutorialBase::CancelRun() {
  if (_cancellationTokenSource && !_cancellationTokenSource->IsCancellationRequested()) _cancellationTokenSource->Cancel();
}

bool StarProgressTutorialBase::IsTargetAvailable(int32_t stepIdx) const {
  // The track has one entry more than there are reward steps, and entry 0 is refused as a target.
  // With 5 reward steps `entries` is 6, so 1 to 5 pass on to the state check while 0 and 6 are
  // turned down.
  const auto entries = static_cast<int32_t>(_collectionRewardsModel->GetAllStarProgressionSteps().size()) + 1;
  if (stepIdx < 1 || stepIdx >= entries) return false;
  return StarProgressPresenter::StepState(stepIdx, _collectionRewardsData->StarProgressStep().Value(), *_collectionRewardsData) ==
         StarsProgressStepState::Available;
}

platform::async::Task<> StarProgressTutorialBase::StarsProgressViewEntryStateChangeHandler(ui::StarProgressViewEntryState state) {
  if (!state.Enabled) {
    CancelRun();
    co_return;
  }
  if (!ConditionHolds()) co_return;
  const int32_t stepIdx = TargetStep();
  if (!IsTargetAvailable(stepIdx)) {
    // A state change can also arrive during a run, when the target may no longer be available. The
    // lock then belongs to that run and must stay on.
    if (!IsRunning()) {
      Log::Warn("[{0}] Entry {1} has no reward waiting; the tutorial does not start", TutorialName(), stepIdx);
      ReleaseInputLock();
    }
    co_return;
  }
  int32_t idle = 0;
  // Lets one run in at a time. A second enabled state leaves here, before it could replace the
  // token source through which the first run is cancelled.
  if (!_tutorialPresented.compare_exchange_strong(idle, 1)) co_return;
  _cancellationTokenSource = std::make_unique<platform::async::CancellationTokenSource>();
  const auto token = _cancellationTokenSource->Token();
  try {
    auto run = RunAsync(stepIdx, token);
    co_await run;
  } catch (const platform::OperationCanceledException&) {
    Log::Warn("[{0}] The tutorial was cancelled", TutorialName());
  } catch (...) {
    // Nobody awaits this task, so a failure is logged here and goes no further, and the clean-up
    // below still runs.
    Log::Error(std::current_exception());
  }
  // Ended before the press: nothing may stay blocked.
  if (_highlightShown) RemoveHighlight();
  // The flag drops after the highlight is gone; dropped earlier, it could admit a new run whose
  // highlight this clean-up would then take down.
  _tutorialPresented.exchange(0);
}

platform::async::Task<> StarProgressTutorialBase::ShowHighlightAsync(int32_t stepIdx, platform::async::CancellationToken token,
                                                                    bool lockState) {
  // Raised before anything goes up, so a cancel at either frame wait, or the throw for a missing
  // entry, still leads the handler to RemoveHighlight.
  _highlightShown = true;
  _inputLockController->Activate();
  if (lockState) _inputLockController->ToggleLockState(true);
  _shadowsUiHighlightController->Show();
  auto firstFrame = platform::async::NextFrame(platform::async::FramePhase::Update, token);
  co_await firstFrame;
  const auto steps = _starProgressView->GetSteps();
  if (stepIdx < 0 || static_cast<size_t>(stepIdx) >= steps.size())
    throw platform::ArgumentOutOfRangeException("stepIdx", "No entry " + std::to_string(stepIdx) + " on the track");
  const auto target = steps[static_cast<size_t>(stepIdx)];
  const auto rect = target->RectTransform();
  auto secondFrame = platform::async::NextFrame(platform::async::FramePhase::Update, token);
  co_await secondFrame;
  // The track is placed first and then held, so the lift, arrow and hole below are set on an entry
  // that stays put. The hold also keeps a later redraw of the view from scrolling it away.
  _starProgressView->FocusStep(target);
  _starProgressView->SetScrollEnabled(false);
  _shadowsUiHighlightController->RenderOverShadow(rect);
  _arrowsUiHighlight->HighlightUiElement(rect, ui::ArrowPosition::Right, true);
  _inputLockController->MakeHole(rect);
}

platform::async::Task<bool> StarProgressTutorialBase::WaitForClaimClickedAsync(int32_t stepIdx,
                                                                              platform::async::CancellationToken token) {
  platform::async::TaskCompletionSource<bool> pressed;
  // The subscription is known after Add returns, but the handler must be able to end it, so both
  // share this slot. Whoever moves it out first disposes it, and the other finds it empty.
  auto click = std::make_shared<platform::DisposablePtr>();
  *click = _starProgressView->OnStepButtonClaimedClick.Add([pressed, click, stepIdx](int32_t clickedStep) {
    if (clickedStep != stepIdx) return;
    if (auto own = std::move(*click)) own->Dispose();
    pressed.TrySetResult(true);
  });
  // Press and cancel complete the same task; with the Try forms the first one decides and the
  // later one has no effect.
  auto registration = token.Register([pressed] { pressed.TrySetCanceled(); });
  std::exception_ptr failure;
  bool result = false;
  try {
    auto press = pressed.Task();
    result = co_await press;
  } catch (...) {
    // Kept instead of rethrown on the spot, so that the click handler and the token registration
    // are released on both paths before the failure leaves.
    failure = std::current_exception();
  }
  // A cancelled wait leaves no handler on the view.
  if (auto own = std::move(*click)) own->Dispose();
  registration.Dispose();
  if (failure) std::rethrow_exception(failure);
  co_return result;
}

void StarProgressTutorialBase::RemoveHighlightParts(bool releaseStateLock) {
  // Cleared here so that the handler does not remove the same highlight again. `releaseStateLock`
  // has to match the `lockState` given to ShowHighlightAsync, or the lock's state would stay held.
  _highlightShown = false;
  _starProgressView->SetScrollEnabled(true);
  _shadowsUiHighlightController->Hide();
  if (releaseStateLock) _inputLockController->ToggleLockState(false);
  _inputLockController->RemoveHolesAndDeactivate();
  _arrowsUiHighlight->Hide();
}

}  // namespace game::features::collections::star_progress
