/*
 * Plays the script of the first guided pull as coroutines. Entry puts an unbreakable-line record
 * on the rod balancing stack and starts MainRoutine, which runs the steps in order: hints while
 * time is slowed, a wait for a held reel, a second slow-down and a wait for a released reel. The
 * last step starts a separate routine that comments on the tension until it is terminated. Exit
 * may come during any step, so it undoes what a step may have left behind. The steps change the
 * time scale through ChangeTimeScale, which records the end time that Exit needs.
 */
#include "game/tutorial/lessons/tutorial_step1_pulling.h"

#include <algorithm>
#include <limits>

#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/rod_upgrade_config.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/balancing/tutorial_steps/tutorial_step_configs.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tutorial_ok_button.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace game::tutorial {

namespace {

using platform::engine::Routine;
using platform::engine::WaitForSecondsRealtime;
using ui::TextPosition;

// The default pause and resume around an "Ok" button.
constexpr services::balancing::TimeScalingData DefaultPause{0, 0.5f};
constexpr services::balancing::TimeScalingData DefaultResume{1, 0.5f};

// A scale and a duration of 0 is what a row left empty reads as, not a wish
// to stop the game for good: a resume of it would leave the pull frozen with
// nothing to unfreeze it. It takes the default of its kind.
services::balancing::TimeScalingData OrDefault(const services::balancing::TimeScalingData& data,
                                               const services::balancing::TimeScalingData& fallback) {
  // Only the pair 0 and 0 is replaced: a row of 0 and 0.3 stays a pause eased over 0.3 seconds.
  return data == services::balancing::TimeScalingData{} ? fallback : data;
}

std::shared_ptr<platform::engine::RectTransform> PowerBarRect(const fishing::ICoreMechanicsBarsController& bars) {
  const auto* component = dynamic_cast<const platform::engine::Component*>(&bars);
  return component ? ui::HighlightRectHolderUtils::GetHighlightRect(*component) : nullptr;
}

}  // namespace

// The rectangles come from _round, not from the moved-from parameter, so _round must stay declared
// before them. The configuration is fetched once, and every later pull uses that same object.
PullingStateTutorialStep1Strategy::PullingStateTutorialStep1Strategy(
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel, Round round, Toolkit toolkit,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    const services::balancing::ITutorialState2AndTensionLimitPullingBalancingProvider& balancing,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager)
    : _tutorialStateModel(std::move(tutorialStateModel)),
      _round(std::move(round)),
      _toolkit(std::move(toolkit)),
      _localisation(std::move(localisation)),
      _coroutineManager(std::move(coroutineManager)),
      _config(balancing.GetTutorialState2Config()),
      _powerBarRect(PowerBarRect(*_round.bars)),
      _reelButtonRect(ui::HighlightRectHolderUtils::GetHighlightRect(*_round.reelButton)) {}

// The coroutines work on this object's members, so they must be terminated before those are
// destroyed.
PullingStateTutorialStep1Strategy::~PullingStateTutorialStep1Strategy() { StopRoutines(); }

void PullingStateTutorialStep1Strategy::Entry() {
  // The regular start has set up the round's rod by now, so this record
  // stays on top of it for the whole pull: the first line never breaks.
  auto unbreakable = std::make_shared<player_state::RodUpgradeConfigData>();
  unbreakable->SetTimeToBreakTheLine(UnreachableLineBreak);
  unbreakable->SetPowerValueToBrokeLineImmediately(UnreachableLineBreak);
  // An Entry without an Exit in between drops the old record first, so this object keeps at most
  // one on the stack.
  if (_rodBalancingOverride) _round.fishingStateModel->RemoveRodBalancingOverride(_rodBalancingOverride);
  _rodBalancingOverride = unbreakable;
  _round.fishingStateModel->PushRodBalancingOverride(unbreakable);
  StopRoutines();
  _mainRoutine = _coroutineManager->RunCoroutine(MainRoutine());
}

void PullingStateTutorialStep1Strategy::Exit() {
  if (_rodBalancingOverride) _round.fishingStateModel->RemoveRodBalancingOverride(_rodBalancingOverride);
  _rodBalancingOverride.reset();
  _toolkit.timeScale->SetTimeScale(1, 0);
  // A slow-down still easing would go on writing its scale after this one;
  // an ease to 1 that ends no earlier has the last word every frame.
  const double now = platform::engine::Time::realtimeSinceStartup();
  // If the last ease ends at 100.5 and it is now 100.2, this one takes 0.35 seconds and so ends
  // 0.05 after it.
  if (now < _scaleChangesEnd) _toolkit.timeScale->SetTimeScale(1, static_cast<float>(_scaleChangesEnd - now) + 0.05f);
  _scaleChangesEnd = 0;
  _round.fishingStateModel->TensionTapChangeCoefficient = 1;
  StopRoutines();
  HideHighlights();
  _round.energyOverlay->Hide();
  _toolkit.shadows->HideRenderOverShadow(*_reelButtonRect);
  _toolkit.okButton->Hide();
}

// May be called repeatedly: the handles are emptied after termination, and the first Entry already
// passes empty ones. There are two handles because TensionCommentary goes on after MainRoutine has
// finished.
void PullingStateTutorialStep1Strategy::StopRoutines() {
  if (!_coroutineManager) return;
  _coroutineManager->TerminateCoroutine(_mainRoutine);
  _coroutineManager->TerminateCoroutine(_tensionRoutine);
  _mainRoutine = {};
  _tensionRoutine = {};
}

// Each yielded step finishes before the next line runs. The first pause lasts until WaitForHold
// resumes the game, the second until WaitForRelease does, unless an "Ok" button in between has
// resumed it already.
Routine PullingStateTutorialStep1Strategy::MainRoutine() {
  Pause(OrDefault(_config->Step3TimeScalingIntro(), DefaultPause));
  co_yield Step3a();
  co_yield Step3b();
  co_yield WaitForHold();
  co_yield WaitForSecondsRealtime{_config->HideAnimationWaitTime()};
  co_yield WaitForProgress();
  Pause(OrDefault(_config->Step4TimeScalingIntro(), DefaultPause));
  co_yield Step4bAnd4c();
  co_yield Step4d();
  co_yield WaitForRelease();
  co_yield Step4f();
}

Routine PullingStateTutorialStep1Strategy::Step3a() {
  ShowHint(_powerBarRect, "TutorialLineTensionHint", "TutorialLineTensionHint", TextPosition::Down, true);
  _toolkit.shadows->HighlightUiElement(_powerBarRect);
  _toolkit.arrows->HighlightUiElement(_powerBarRect, ui::ArrowPosition::Down, true);
  // Without the button the hint and the arrow stay up and the script moves straight on to Step3b,
  // which hides the hint after its own delay.
  if (!_config->UseOkButtonFor3a()) co_return;
  // No pause is asked for: MainRoutine has already slowed the game, and the resume that goes with
  // a pause would end that before the player has held the reel.
  co_yield ShowOkButton("Step_3a", false);
  _tutorialStateModel->TensionHintConfirmed.SetValue(true);
  _toolkit.hints->HideHint(*_powerBarRect);
  _toolkit.arrows->HideArrow(*_powerBarRect);
}

Routine PullingStateTutorialStep1Strategy::Step3b() {
  _toolkit.shadows->RenderOverShadow(_reelButtonRect);
  _toolkit.arrows->HighlightUiElement(_reelButtonRect, ui::ArrowPosition::Left, true);
  ShowHint(_reelButtonRect, "TutorialTapAndHoldHint", "TutorialTapAndHoldHint", TextPosition::Left, false);
  _tutorialStateModel->HoldHintShown.SetValue(true);
  if (!_config->UseOkButtonFor3a()) co_yield WaitForSecondsRealtime{_config->From3aTo3bStepsDelay()};
  // Step3a has already hidden this hint if it used the "Ok" button.
  if (_toolkit.hints->CheckHintIsActive(*_powerBarRect)) _toolkit.hints->HideHint(*_powerBarRect);
  _toolkit.hints->HideHint(*_reelButtonRect);
}

Routine PullingStateTutorialStep1Strategy::WaitForHold() {
  float left = _config->MinHoldingTime();
  while (left > 0) {
    co_yield nullptr;
    // The hold must be unbroken: with a minimum of 0.5 seconds, 0.3 held leaves 0.2, and letting
    // go puts it back to 0.5. Unscaled time keeps the count running while the game stands still.
    left = _round.reelInput->ButtonPressed() ? left - platform::engine::Time::unscaledDeltaTime() : _config->MinHoldingTime();
  }
  HideHighlights();
  _toolkit.shadows->HideRenderOverShadow(*_reelButtonRect);
  Resume(OrDefault(_config->Step3TimeScalingOutro(), DefaultResume));
  _tutorialStateModel->HeldReelButton.SetValue(true);
}

Routine PullingStateTutorialStep1Strategy::WaitForProgress() {
  float left = _config->Before4bStepDelay();
  // Ends on whichever comes first, the delay or the tension. Since 0 still passes the test, a
  // delay of 0 waits one frame if the tension is below the limit.
  while (left >= 0 && _round.fishingStateModel->TensionBar() < ProgressTension) {
    co_yield nullptr;
    left -= platform::engine::Time::unscaledDeltaTime();
  }
}

Routine PullingStateTutorialStep1Strategy::Step4bAnd4c() {
  if (_config->From4bTo4cStepsDelay() > 0 || _config->UseOkButtonFor4b()) {
    _round.energyOverlay->Show();
    _toolkit.shadows->HighlightUiElement(_powerBarRect);
    ShowHint(_powerBarRect, "TutorialKeepInZoneHint", "TutorialKeepInZoneHint", TextPosition::Down, true);
    // The button pauses and then resumes to a scale of 1, so Step4d starts with the slow-down
    // lifted; the timed branch leaves MainRoutine's slow-down in force.
    if (_config->UseOkButtonFor4b())
      co_yield ShowOkButton("Step_4b", true);
    else
      co_yield WaitForSecondsRealtime{_config->From4bTo4cStepsDelay()};
    _toolkit.shadows->Hide();
    _toolkit.hints->HideAllHints();
    _round.energyOverlay->Hide();
  }
  _toolkit.arrows->Hide(false);
  co_yield WaitForSecondsRealtime{_config->From4cTo4dStepsDelay()};
}

Routine PullingStateTutorialStep1Strategy::Step4d() {
  // A show time of 0 or less skips this step even when its "Ok" button is turned on;
  // WaitForRelease still follows.
  if (_config->ShowTime4dStep() <= 0) co_return;
  ShowHint(_powerBarRect, "TutorialReleaseHint", "TutorialReleaseHint", TextPosition::Down, true);
  _toolkit.shadows->RenderOverShadow(_reelButtonRect);
  _tutorialStateModel->ReleaseReelButtonHintShown.SetValue(true);
  if (_config->UseOkButtonFor4d()) {
    co_yield ShowOkButton("Step_4d", true);
    _tutorialStateModel->ReleaseReelButtonHintConfirmed.SetValue(true);
    _toolkit.hints->HideHint(*_powerBarRect);
    // Shown again without the room for the button, and left up until WaitForRelease hides it.
    ShowHint(_powerBarRect, "TutorialReleaseHint", "TutorialReleaseHint", TextPosition::Down, false);
  } else {
    co_yield WaitForSecondsRealtime{_config->ShowTime4dStep()};
  }
}

Routine PullingStateTutorialStep1Strategy::WaitForRelease() {
  const float health = _round.fishingStateModel->FishData.Health;
  float left = _config->MinReleasingTime();
  while (left > 0) {
    co_yield nullptr;
    // Each frame's change to the fish's health is overwritten with the value found on entry, so
    // the wait cannot wear the fish down, however long the reel stays held.
    _round.fishingStateModel->FishData.Health = health;
    // The reverse of WaitForHold: a press restarts the count.
    left = _round.reelInput->ButtonPressed() ? _config->MinReleasingTime() : left - platform::engine::Time::unscaledDeltaTime();
  }
  HideHighlights();
  _toolkit.shadows->HideRenderOverShadow(*_reelButtonRect);
  const auto outro = OrDefault(_config->Step4TimeScalingOutro(), DefaultResume);
  Resume(outro);
  // Lets the ease finish before Step4f starts counting its own delay.
  co_yield WaitForSecondsRealtime{outro.Duration};
}

Routine PullingStateTutorialStep1Strategy::Step4f() {
  co_yield WaitForSecondsRealtime{_config->Before4fStepDelay()};
  // The one hint whose priority is looked up under another key than its text.
  ShowHint(_powerBarRect, "TutorialHoldReleaseHint", "TutorialHoldReelHint", TextPosition::Down, true);
  if (_config->UseOkButtonFor4f())
    co_yield ShowOkButton("Step_4f", true);
  else
    co_yield WaitForSecondsRealtime{_config->ShowTime4fStep()};
  _toolkit.hints->HideAllHints();
  _tensionRoutine = _coroutineManager->RunCoroutine(TensionCommentary());
}

Routine PullingStateTutorialStep1Strategy::TensionCommentary() {
  enum class Zone { None, Low, Middle, High };
  Zone remembered = Zone::None;
  while (true) {
    const float tension = _round.fishingStateModel->TensionBar();
    // Both limits belong to the middle: with limits of 0.3 and 0.8, a tension of exactly 0.3 or
    // 0.8 gives Middle, 0.2 gives Low and 0.9 gives High.
    const Zone zone = tension < _config->ShowMinHintPowerBarValue()   ? Zone::Low
                      : tension > _config->ShowMaxHintPowerBarValue() ? Zone::High
                                                                       : Zone::Middle;
    if (zone == remembered || zone == Zone::Middle) {
      // Entering the middle zone clears the last hint once; after that the loop just waits frame
      // by frame.
      if (zone != remembered) {
        remembered = zone;
        _toolkit.hints->HideAllHints();
      }
      co_yield nullptr;
      continue;
    }
    remembered = zone;
    _toolkit.hints->HideAllHints();
    const char* key = zone == Zone::Low ? "TutorialTensionTooLowHint" : "TutorialTensionTooHighHint";
    ShowHint(_powerBarRect, key, key, TextPosition::Down, false);
    // The tension is not read during this wait, so a hint keeps its minimum time even if the zone
    // changes at once.
    co_yield WaitForSecondsRealtime{_config->HintsMinShowTime()};
  }
}

Routine PullingStateTutorialStep1Strategy::ShowOkButton(const char* stepId, bool pause) {
  if (pause) Pause(DefaultPause);
  auto model = std::make_shared<ui::ButtonUiHighlightModel>();
  model->StepId = stepId;
  // The button is placed below the power bar's hint, so the caller must have shown that hint
  // first, with room for the button.
  model->Target = _toolkit.hints->GetHintRectTransform(*_powerBarRect);
  model->Offset = ui::OffsetPosition::Down;
  model->Indent = _toolkit.intents->IndentWithArrow - _toolkit.intents->HintBorder;
  co_yield _toolkit.okButton->ShowButtonRoutine(model);
  if (pause) Resume(DefaultResume);
}

void PullingStateTutorialStep1Strategy::ChangeTimeScale(const services::balancing::TimeScalingData& data) {
  _round.fishingStateModel->TensionTapChangeCoefficient = data.TimeScale;
  _toolkit.timeScale->SetTimeScale(data.TimeScale, data.Duration);
  // Keeps the latest end: an ease ending at 12.0 followed by one ending at 11.5 leaves 12.0, so
  // Exit outlasts both.
  _scaleChangesEnd = std::max(_scaleChangesEnd, platform::engine::Time::realtimeSinceStartup() + data.Duration);
}

void PullingStateTutorialStep1Strategy::Pause(const services::balancing::TimeScalingData& data) {
  ChangeTimeScale(data);
  _round.reelAudio->Stop();
}

void PullingStateTutorialStep1Strategy::Resume(const services::balancing::TimeScalingData& data) {
  ChangeTimeScale(data);
  _round.reelAudio->PlaySlowSpeed();
}

// The reel button's place above the shadow is not undone here; the callers do that with
// HideRenderOverShadow.
void PullingStateTutorialStep1Strategy::HideHighlights() {
  _toolkit.shadows->Hide();
  _toolkit.arrows->Hide(false);
  _toolkit.hints->HideAllHints(std::numeric_limits<int>::max());
}

void PullingStateTutorialStep1Strategy::ShowHint(const std::shared_ptr<platform::engine::RectTransform>& target,
                                                 const std::string& key, const std::string& priorityKey,
                                                 ui::TextPosition position, bool expanded) {
  auto hint = std::make_shared<ui::HintData>();
  hint->Text = _localisation->GetTutorialText(key);
  hint->Position = position;
  hint->HintType = ui::HintType::Light;
  hint->Indent = _toolkit.intents->IndentWithArrow;
  hint->Priority = _localisation->GetTutorialHintPriority(priorityKey);
  if (expanded) hint->ExpandSize = platform::engine::Vector2{0, _toolkit.okButton->ButtonSize().y};
  _toolkit.hints->ShowHint(target, hint);
}

}  // namespace game::tutorial
