/*
 * Drives two hints during a fight, each from a coroutine that polls FishingStateModel once per
 * pass. Entry builds the hint data and then starts the loop; the loop compares a bar with its
 * limits and calls Show or Hide; Exit stops the loop and hides what is left. Flags remember what
 * is on screen, so the hint service is called on changes and not on every pass. Both lessons use
 * the same hint service, and the power move also locks it against new hints.
 */
#include "game/tutorial/lessons/pulling_hint_lessons.h"

#include <limits>

#include "game/services/balancing/tutorial_steps/tutorial_step_configs.h"
#include "game/tutorial/lessons/tutorial_hints.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace game::tutorial {

TutorialTensionLimitPullingStateStrategy::TutorialTensionLimitPullingStateStrategy(
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager, std::shared_ptr<ui::IHintService> hintService,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<ui::IntentsConstants> intentsConstants,
    const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing,
    const std::shared_ptr<fishing::CoreMechanicsBarsViewController>& bars)
    : CheckingPullingCompanion(std::move(coroutineManager)),
      _fishingStateModel(std::move(fishingStateModel)),
      _hintService(std::move(hintService)),
      _localisation(std::move(localisation)),
      _intentsConstants(std::move(intentsConstants)),
      _config(balancing->GetTutorialTensionLimitPullingStateConfig()),
      _barsPanel(bars->RectTransform()) {}

// Both hints must exist before the loop starts, since Check may show either on its first pass.
void TutorialTensionLimitPullingStateStrategy::Entry() {
  _lowHint = HintRequest(*_localisation, "TutorialTensionTooLowHint", ui::TextPosition::Down,
                         _intentsConstants->IndentWithArrow);
  _highHint = HintRequest(*_localisation, "TutorialTensionTooHighHint", ui::TextPosition::Down,
                          _intentsConstants->IndentWithArrow);
  RestartCheck(Check());
}

// The loop is stopped first; otherwise a later pass could show a hint again after Hide.
void TutorialTensionLimitPullingStateStrategy::Exit() {
  StopCheck();
  Hide();
}

platform::engine::Routine TutorialTensionLimitPullingStateStrategy::Check() {
  while (true) {
    // The time also runs down while the tension stays at an end. With a hint time of 3 seconds and
    // 5 seconds spent at the low end, the hint stays for those 5 and goes on the first pass back
    // in the middle.
    if (timeToHidePopup > 0) timeToHidePopup -= platform::engine::Time::deltaTime();
    const float tension = _fishingStateModel->TensionBar();
    if (tension <= _config->MinTension()) {
      // The flag is cleared only by Hide, so dipping low again before the time is up neither shows
      // the hint anew nor restarts its time.
      if (!_lowHintShown) {
        _lowHintShown = true;
        Show(_lowHint);
      }
    } else if (tension >= _config->MaxTension()) {
      if (!_highHintShown) {
        _highHintShown = true;
        Show(_highHint);
      }
    } else if (timeToHidePopup <= 0) {
      Hide();
    }
    co_yield nullptr;
  }
}

// Clearing comes before showing, so it cannot take down the hint just asked for.
void TutorialTensionLimitPullingStateStrategy::Show(const std::shared_ptr<ui::HintData>& hint) {
  timeToHidePopup = _config->ShowHintTime();
  _hintService->HideAllHints(0);
  _hintService->ShowHint(_barsPanel, hint);
}

// Reached on every idle pass in the middle range, so it returns early unless one of this lesson's
// hints was shown. Clearing both flags lets either hint appear again.
void TutorialTensionLimitPullingStateStrategy::Hide() {
  if (!_lowHintShown && !_highHintShown) return;
  _lowHintShown = false;
  _highHintShown = false;
  timeToHidePopup = 0;
  _hintService->HideHint(*_barsPanel);
}

// The icon's rect is taken from the _icons field, as the parameter has been moved from; _icons
// must therefore stay declared before _iconRect.
PowerMoveReadyPullingStateStrategy::PowerMoveReadyPullingStateStrategy(
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager, std::shared_ptr<ui::IHintService> hintService,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<ui::IntentsConstants> intentsConstants, std::shared_ptr<ui::SpecialTutorialIconsController> icons,
    const std::shared_ptr<fishing::CoreMechanicsBarsViewController>& bars)
    : CheckingPullingCompanion(std::move(coroutineManager)),
      _fishingStateModel(std::move(fishingStateModel)),
      _hintService(std::move(hintService)),
      _localisation(std::move(localisation)),
      _intentsConstants(std::move(intentsConstants)),
      _icons(std::move(icons)),
      _iconRect(_icons->GetRectTransform(ui::SpecialTutorialIcons::PowerUpHint)) {
  // Under the bars panel by half the icon's own height.
  const auto panel = bars->RectTransform()->position();
  // With the panel at y 200 and an icon 80 high, the icon goes to y 160; without a rect the height
  // counts as 0 and it sits at the panel's own position. This is worked out once, so later panel
  // moves are not followed.
  const float iconHeight = _iconRect ? _iconRect->rect().height : 0;
  _iconPosition = {panel.x, panel.y - iconHeight / 2};
}

void PowerMoveReadyPullingStateStrategy::Entry() {
  _hint = HintRequest(*_localisation, "SwipeUp", ui::TextPosition::Right, _intentsConstants->Indent);
  RestartCheck(Check());
}

void PowerMoveReadyPullingStateStrategy::Exit() {
  StopCheck();
  Hide();
}

// Acts only on a change: at 0.9 nothing happens, at 1.0 the hint appears, further full passes do
// nothing, and a drop to 0.4 hides it.
platform::engine::Routine PowerMoveReadyPullingStateStrategy::Check() {
  while (true) {
    const bool full = _fishingStateModel->EnergyBar() >= 1.0f;
    if (!_hintShown && full)
      Show();
    else if (_hintShown && !full)
      Hide();
    co_yield nullptr;
  }
}

// The lock comes last, after this lesson's own hint has been requested, so that it holds back only
// later ones.
void PowerMoveReadyPullingStateStrategy::Show() {
  _hintShown = true;
  _icons->ShowIcon(ui::SpecialTutorialIcons::PowerUpHint, _iconPosition);
  _hintService->HideAllHints(std::numeric_limits<int>::max());
  _hintService->ShowHint(_iconRect, _hint);
  _hintService->LockNewHintsAppearing();
}

// The flag pairs each unlock with one earlier lock, though both Check and Exit may call this.
void PowerMoveReadyPullingStateStrategy::Hide() {
  if (!_hintShown) return;
  _hintShown = false;
  // HideHint takes a reference, so a missing rect has to be skipped; the icon and the lock are
  // still released.
  if (_iconRect) _hintService->HideHint(*_iconRect);
  _icons->HideIcon(ui::SpecialTutorialIcons::PowerUpHint);
  _hintService->UnlockNewHintsAppearing();
}

}  // namespace game::tutorial
