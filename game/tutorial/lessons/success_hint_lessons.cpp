/*
 * Runs the guide's explanation of the result stars as a cancellable coroutine. Entry starts it; it
 * waits for the pull report, compares the catch count with two thresholds and, only on a match,
 * locks the screen, waits for the result to be presented, shows the text and waits for a tap. Each
 * Entry makes a new cancellation source, which Exit, the next Entry or destruction cancels. The
 * locked flag tells Exit whether the coroutine still holds the screen.
 */
#include "game/tutorial/lessons/success_hint_lessons.h"

#include "game/fishing/states/result_screens.h"
#include "game/networking/localisation_data_provider.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/tutorial/framework/subscription.h"
#include "game/tutorial/lessons/tutorial_step2.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "platform/async/frame_awaitables.h"
#include "platform/ui/widgets.h"

namespace game::tutorial {

namespace {

using platform::async::CancellationToken;
using platform::async::Task;
using platform::async::TaskCompletionSource;

// Completes with `source`, or as cancelled once `token` is.
Task<void> Until(TaskCompletionSource<void> source, CancellationToken token) {
  // Cancelling completes the shared source as cancelled, which ends the await below with an
  // exception. If a result got there first, the Try form does nothing.
  auto registration = token.Register([source] { source.TrySetCanceled(); });
  try {
    co_await source.Task();
  } catch (...) {
    // Released on both paths, so the token keeps no callback for a wait that has ended.
    registration.Dispose();
    throw;
  }
  registration.Dispose();
}

// Held in the coroutine frame, the subscription lasts as long as the wait. The property is taken
// by reference and must outlive it.
Task<void> FirstTrue(const platform::reactive::IReadOnlyReactiveProperty<bool>& value, CancellationToken token) {
  TaskCompletionSource<void> presented;
  Subscription subscription = value.Subscribe([presented](const bool& now) {
    if (now) presented.TrySetResult();
  });
  co_await Until(presented, token);
}

}  // namespace

SuccessfulFishingStateTutorialNpcStrategy::SuccessfulFishingStateTutorialNpcStrategy(
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel, std::shared_ptr<ui::TutorialNpcController> guide,
    std::shared_ptr<ui::InputLockController> inputLock, std::shared_ptr<ui::ShadowsUiHighlightController> shadows,
    std::shared_ptr<ui::SpecialTutorialIconsController> icons,
    std::shared_ptr<fishing::SuccessfulFishingController> successScreen,
    std::shared_ptr<networking::ILocalisationDataProvider> localisation,
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing)
    : _fishingStateModel(std::move(fishingStateModel)),
      _guide(std::move(guide)),
      _inputLock(std::move(inputLock)),
      _shadows(std::move(shadows)),
      _icons(std::move(icons)),
      _successScreen(std::move(successScreen)),
      _localisation(std::move(localisation)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _firstStarsCount(balancing->FishingCountsForBrennaEndFishingStarOne()),
      _secondStarsCount(balancing->FishingCountsForBrennaEndFishingStarTwo()) {}

// A hint still waiting ends here, before what it would touch goes.
SuccessfulFishingStateTutorialNpcStrategy::~SuccessfulFishingStateTutorialNpcStrategy() { CancelHint(); }

// Does nothing before the first Entry. The source stays in place once cancelled, so Exit followed
// by the destructor reaches the same one twice.
void SuccessfulFishingStateTutorialNpcStrategy::CancelHint() {
  if (_hint) _hint->Cancel();
}

void SuccessfulFishingStateTutorialNpcStrategy::Entry() {
  // The old run is cancelled before emplace destroys its source; the new run gets a fresh token.
  CancelHint();
  _hint.emplace();
  // A cancelled hint ends quietly.
  ShowHint(_hint->Token()).Forget();
}

Task<void> SuccessfulFishingStateTutorialNpcStrategy::ShowHint(CancellationToken token) {
  // Checks once a frame; a report already there at Entry passes without waiting.
  while (!_fishingStateModel->PullReported) {
    token.ThrowIfCancellationRequested();
    co_await platform::async::NextFrame(platform::async::FramePhase::Update, token);
  }
  // There is no await between this check and Lock, so a hint cancelled by now does not take the
  // screen.
  token.ThrowIfCancellationRequested();
  const int32_t catches = _tutorialStateModel->FishingSuccess().Value();
  // With thresholds 3 and 5, a count of 3 picks the first text, 5 the second, and 4 ends the hint
  // with the screen untouched. If both thresholds were equal, the first text would win.
  const bool first = catches == _firstStarsCount;
  if (!first && catches != _secondStarsCount) co_return;

  // Locking comes before the wait, so input is already held while the result is still on its way.
  Lock();
  if (!_successScreen->IsResultPresented.Value()) co_await FirstTrue(_successScreen->IsResultPresented, token);
  token.ThrowIfCancellationRequested();
  if (first) {
    co_await ShowGuide(_localisation->GetTutorialText("TutorialSuccessfulSecondFishing"), token);
    // Reached only after the tap: a cancelled wait throws out of ShowGuide and leaves the flag as
    // it was.
    _tutorialStateModel->FirstStarsHintShown.SetValue(true);
  } else {
    co_await ShowGuide(_localisation->GetTutorialText("TutorialSuccessfulLastFishing"), token);
    _tutorialStateModel->SecondStarsHintShown.SetValue(true);
  }
  // Exit cancels before it unlocks, so a hint cancelled by now stops here instead of unlocking a
  // second time.
  token.ThrowIfCancellationRequested();
  Unlock();
}

// Returns on a tap. Cancellation leaves by exception with the shadows and the guide still up;
// Unlock takes them down.
Task<void> SuccessfulFishingStateTutorialNpcStrategy::ShowGuide(std::string text, CancellationToken token) {
  _shadows->ShowWithTapToContinue();
  _shadows->HighlightUiElement(_successScreen->StarsRect, true);
  _guide->Show(GuideSaying(ui::TutorialNpcPosition::Right, std::move(text), {0, -0.22f}));
  // No hole is open: a tap anywhere is outside.
  TaskCompletionSource<void> tapped;
  Subscription tap = _inputLock->OnOuterAreaClick.Add(platform::Action([tapped] { tapped.TrySetResult(); }));
  co_await Until(tapped, token);
}

void SuccessfulFishingStateTutorialNpcStrategy::Lock() {
  _inputLock->Activate();
  // The special icons (the rotate arrows) give way while the guide speaks.
  if (const auto canvas = _icons->gameObject().GetComponent<platform::ui::Canvas>()) canvas->SetEnabled(false);
  _locked = true;
}

// Undoes Lock and also hides what ShowGuide put up. Exit can get here before the guide was shown,
// if the result was not yet presented.
void SuccessfulFishingStateTutorialNpcStrategy::Unlock() {
  _locked = false;
  _inputLock->Deactivate();
  if (const auto canvas = _icons->gameObject().GetComponent<platform::ui::Canvas>()) canvas->SetEnabled(true);
  _shadows->Hide();
  _guide->Hide();
}

void SuccessfulFishingStateTutorialNpcStrategy::Exit() {
  CancelHint();
  // Leaving with the guide up must not keep the screen locked.
  if (_locked) Unlock();
  // The confirmation goes by the catch count alone, not by whether the tap came.
  const int32_t catches = _tutorialStateModel->FishingSuccess().Value();
  if (catches == _firstStarsCount)
    _tutorialStateModel->FirstStarsHintConfirmed.SetValue(true);
  else if (catches == _secondStarsCount)
    _tutorialStateModel->SecondStarsHintConfirmed.SetValue(true);
}

}  // namespace game::tutorial
