/*
 * Runs one guided step over the album's rewards button, from a change of the entry's state to the
 * press or to cancellation. The state handler claims the run, calls the derived class's step,
 * which is built from the highlight and wait helpers here, and then cleans up according to
 * _highlightUp. That flag is the link between the parts: the highlight sets it, the normal
 * take-down clears it, and if it is still set when the step ends, the run was not finished.
 * Derived classes must subscribe at the end of their constructors and dispose in their
 * destructors, since the handler calls their virtual methods.
 */
#include "game/features/collections/album/fish_album_tutorial_base.h"

#include <exception>
#include <utility>

#include "game/features/collections/album/fish_album_view.h"
#include "game/features/collections/album/rewards_button_view.h"
#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/view_entries.h"
#include "libs/foundation/log.h"
#include "platform/async/error_sink.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::features::collections::album {

namespace {

using Orvendal::Logger::Log;

}  // namespace

FishAlbumTutorialBase::FishAlbumTutorialBase(std::shared_ptr<FishAlbumView> fishAlbumView,
                                             std::shared_ptr<ui::FishAlbumViewEntryData> fishAlbumViewEntryData,
                                             std::shared_ptr<FishCollectionsTutorialData> tutorialData,
                                             std::shared_ptr<ui::ShadowsUiHighlightController> shadowsUiHighlightController,
                                             std::shared_ptr<ui::InputLockController> inputLockController,
                                             std::shared_ptr<ui::ArrowsUiHighlightController> arrowsUiHighlight)
    : _fishAlbumView(std::move(fishAlbumView)),
      _fishAlbumViewEntryData(std::move(fishAlbumViewEntryData)),
      _tutorialData(std::move(tutorialData)),
      _shadowsUiHighlightController(std::move(shadowsUiHighlightController)),
      _inputLockController(std::move(inputLockController)),
      _arrowsUiHighlight(std::move(arrowsUiHighlight)) {}

// The derived destructor has disposed already: a run ending here would call
// back into a derived part that is gone.
FishAlbumTutorialBase::~FishAlbumTutorialBase() = default;

void FishAlbumTutorialBase::SubscribeToEntryState() {
  // The task is forgotten, so nobody awaits its outcome; the handler has to deal with its own
  // failures. The lambda holds a bare `this`, so the subscription must be disposed before the
  // object goes.
  _subscriptions.push_back(_fishAlbumViewEntryData->State().Subscribe(
      [this](const ui::FishAlbumViewEntryState& state) { FishAlbumViewEntryStateChangeHandler(state).Forget(); }));
}

// May be called again, as the derived destructors do: the second call finds no source and an empty
// list. The run is cancelled while the derived part still exists, because its clean-up is virtual.
void FishAlbumTutorialBase::Dispose() {
  // A waiting run resumes inside Cancel and ends before this returns.
  if (_cancellationTokenSource && !_cancellationTokenSource->IsCancellationRequested()) _cancellationTokenSource->Cancel();
  _cancellationTokenSource.reset();
  for (auto& subscription : _subscriptions) platform::DisposeOf(subscription);
  _subscriptions.clear();
}

// The state is taken by value so that the coroutine has its own copy, whatever becomes of the
// caller's reference after a suspension.
platform::async::Task<> FishAlbumTutorialBase::FishAlbumViewEntryStateChangeHandler(ui::FishAlbumViewEntryState state) {
  // Checked before the claim below, so a closing album or an unmet condition does not use up a
  // run.
  if (!state.Enabled || !ConditionHolds()) co_return;
  int32_t idle = 0;
  // Only a change from 0 to 1 starts a run. The first opening finds 0, writes 1 and goes on;
  // another state change during that run finds 1 and returns.
  if (!_tutorialPresented.compare_exchange_strong(idle, 1)) co_return;
  _running = true;
  // Each run gets a new source, since a cancelled one stays cancelled.
  _cancellationTokenSource = std::make_unique<platform::async::CancellationTokenSource>();
  const auto token = _cancellationTokenSource->Token();
  try {
    co_await ShowRewardsButtonStepAsync(token);
  } catch (const platform::OperationCanceledException& cancelled) {
    Log::Warn("[{0}] {1}", TutorialName(), cancelled.what());
  } catch (...) {
    platform::async::ReportError(std::current_exception());
  }
  // Ended before the press: nothing it put up may stay blocking the screen.
  if (_highlightUp) RemoveUnfinishedRun();
  _running = false;
  // Released last, after the clean-up, so a new run cannot start while the old one is being taken
  // down. Without RunsAgain the value stays 1 and later openings stop at the claim.
  if (RunsAgain()) _tutorialPresented.store(0);
}

platform::async::Task<> FishAlbumTutorialBase::ShowRewardsButtonHighlightAsync(platform::async::CancellationToken token) {
  // Set before anything is put up, so a throw at any later step, such as the missing button below,
  // still leads to removal.
  _highlightUp = true;
  _inputLockController->Activate();
  if (_locksInputState) {
    _inputLockController->ToggleLockState(true);
    _lockStateHeld = true;
  }
  _shadowsUiHighlightController->Show();
  // The album filled on the same change of state is laid out by then.
  co_await platform::async::NextFrame(platform::async::FramePhase::Update, token);
  token.ThrowIfCancellationRequested();
  const auto button = _fishAlbumView->RewardsButtonView();
  if (!button) throw platform::InvalidOperationException("The album has no rewards button");
  // Measured once, after the frame's wait, and shared by the lifted area, the arrow and the hole
  // so that the three agree.
  const auto rect = ui::HighlightRectHolderUtils::GetHighlightRect(*button);
  _shadowsUiHighlightController->RenderOverShadow(rect);
  _arrowsUiHighlight->HighlightUiElement(rect, ui::ArrowPosition::Left, true);
  _inputLockController->MakeHole(rect);
}

void FishAlbumTutorialBase::HideRewardsButtonHighlight() {
  // Clearing this tells the handler that the run finished, so a step calls this method only after
  // the press.
  _highlightUp = false;
  _shadowsUiHighlightController->Hide();
  _inputLockController->RemoveAllHoles();
  _arrowsUiHighlight->Hide();
}

void FishAlbumTutorialBase::RemoveUnfinishedRun() {
  HideRewardsButtonHighlight();
  // Only a run that locked the state unlocks it; a run with _locksInputState false skips this.
  if (_lockStateHeld) {
    _inputLockController->ToggleLockState(false);
    _lockStateHeld = false;
  }
  _inputLockController->RemoveHolesAndDeactivate();
}

platform::async::Task<bool> FishAlbumTutorialBase::WaitForRewardsButtonClickedAsync(platform::async::CancellationToken token) {
  platform::async::TaskCompletionSource<bool> pressed;
  // The handler must remove itself, but its handle exists only once Add returns, hence the shared
  // holder. Whichever comes first, the press or the clean-up below, takes the handle out of it.
  auto press = std::make_shared<platform::DisposablePtr>();
  *press = _fishAlbumView->OnRewardPressed.Add([pressed, press] {
    if (auto own = std::move(*press)) own->Dispose();
    pressed.TrySetResult(true);
  });
  // Both sides use the Try forms, so the first of press and cancellation settles the wait and the
  // later one changes nothing.
  auto registration = token.Register([pressed] { pressed.TrySetCanceled(); });
  std::exception_ptr failure;
  bool result = false;
  try {
    result = co_await pressed.Task();
  } catch (...) {
    // Kept for a moment so that the clean-up below runs on success and failure alike, then thrown
    // on to the step.
    failure = std::current_exception();
  }
  // A cancelled wait leaves no handler on the view.
  if (auto own = std::move(*press)) own->Dispose();
  registration.Dispose();
  if (failure) std::rethrow_exception(failure);
  co_return result;
}

}  // namespace game::features::collections::album
