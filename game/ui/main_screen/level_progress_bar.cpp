/*
 * Animates a level bar and the effects that go with it. A redraw either moves the fill to the
 * current progress or, when the maximum has changed, first runs it to full and plays the level-up
 * effect. The end of that effect comes back as an animation event, passes through
 * LevelProgressBarVFX to the bar, and there starts the fill from empty and raises
 * LvlUpAnimationEnded. The bar's _isLevelingUp flag holds off other redraws while the fill runs to
 * full.
 */
#include "game/ui/main_screen/level_progress_bar.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "platform/engine/object.h"
#include "platform/system/format.h"
#include "platform/ui/widgets.h"

namespace game::ui {

bool BaseProgressBarEffectController::CanPlay() const {
  return _animator && !_animator->IsDestroyed() && _animator->HasOwner() && _animator->gameObject().activeInHierarchy();
}

void BaseProgressBarEffectController::PlayEffect() {
  if (CanPlay()) _animator->SetTrigger(Trigger());
}

// Events arrive by name, and a clip may carry others; a name different from AnimationEndedEvent is
// ignored.
void BaseProgressBarEffectController::OnAnimationEvent(std::string_view functionName) {
  if (functionName == AnimationEndedEvent) OnAnimationEndedAnimationEvent();
}

void ExperienceEffectController::StopEffect() {
  if (_animator) _animator->SetTrigger(_stopTrigger);
}

LevelProgressBarVFX::~LevelProgressBarVFX() { platform::DisposeOf(_levelUpEffectSubscription); }

void LevelProgressBarVFX::PlayLevelUp() {
  // PlayEffect does nothing, and says nothing, when the effect cannot play, so CanPlay is asked
  // first to know whether an end event can be expected.
  if (_levelUpEffect && _levelUpEffect->CanPlay()) {
    _levelUpEffect->PlayEffect();
    return;
  }
  LevelUpAnimationEnded();
}

void LevelProgressBarVFX::PlayExperience() {
  if (_experienceEffect) _experienceEffect->PlayEffect();
}

void LevelProgressBarVFX::StopExperience() {
  if (_experienceEffect) _experienceEffect->StopEffect();
}

void LevelProgressBarVFX::OnEnable() {
  // Dropping the old subscription first keeps it to one, so the end of an effect is not reported
  // twice.
  platform::DisposeOf(_levelUpEffectSubscription);
  if (_levelUpEffect)
    _levelUpEffectSubscription = _levelUpEffect->AnimationEnded.Add(platform::Action(this, &LevelProgressBarVFX::OnLevelUpEffectEnded));
}

void LevelProgressBarVFX::OnDisable() { platform::DisposeOf(_levelUpEffectSubscription); }

void LevelProgressBarVFX::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_levelUpEffect);
  map.Remap(_experienceEffect);
}

// _prevMaxProgress and _isLevelingUp are not copied; OnEnable sets both from the copy's own state.
LevelProgressBar::LevelProgressBar(const LevelProgressBar& other)
    : FillImageProgressBar(other),
      ILevelProgressBar(other),
      _progressText(other._progressText),
      _vfx(other._vfx),
      _infoButton(other._infoButton),
      Level(other.Level),
      MaxLevel(other.MaxLevel) {}

LevelProgressBar::~LevelProgressBar() { platform::DisposeOf(_vfxSubscription); }

void LevelProgressBar::Awake() {
  if (_vfx) _vfxSubscription = _vfx->LevelUpAnimationEnded.Add(platform::Action(this, &LevelProgressBar::OnLevelUpAnimationEnded));
}

// A bar that was hidden during a level change shows the new state without
// the level-up.
void LevelProgressBar::OnEnable() {
  _prevMaxProgress = MaxProgress();
  UpdateSlider(true);
  // If hiding the bar cut off a fill to full before its completion ran, the flag would still be
  // set and UpdateVisuals would keep returning early.
  _isLevelingUp = false;
}

void LevelProgressBar::UpdateVisuals(bool /*immediate*/, std::function<void()> /*onComplete*/) {
  // A call dropped here loses no values: OnEnable and the end of the level-up both draw from the
  // progress current at that time.
  if (!isActiveAndEnabled() || _isLevelingUp) return;
  // With a last maximum of 100, a move to 30/100 is a plain animated move, while 10/150 runs the
  // bar to full first and shows 10/150 after the level-up.
  if (MaxProgress() == _prevMaxProgress) {
    UpdateSlider(false);
    return;
  }
  _isLevelingUp = true;
  // Recorded before the fill starts, so one change of the maximum gives one level-up.
  _prevMaxProgress = MaxProgress();
  // The completion can outlive the bar, so it holds it weakly; IsDestroyed is asked as well, since
  // a destroyed bar may still be kept in memory by another pointer.
  std::weak_ptr<LevelProgressBar> weak = platform::engine::SharedOf(*this);
  FillImageProgressBar::UpdateVisuals(1.0f, false, [weak] {
    const auto self = weak.lock();
    if (!self || self->IsDestroyed()) return;
    self->SetVisualProgress(1);
    self->CompleteAnimation();
    if (self->_vfx) {
      self->_vfx->PlayLevelUp();
    } else {
      // Nothing to play: the level-up is over once the bar is full.
      self->OnLevelUpAnimationEnded();
    }
    self->_isLevelingUp = false;
  });
}

void LevelProgressBar::UpdateSlider(bool immediately) {
  std::weak_ptr<LevelProgressBarVFX> vfx = _vfx;
  FillImageProgressBar::UpdateVisuals(NormalizedProgress(), immediately, [vfx] {
    if (const auto effects = vfx.lock()) effects->StopExperience();
  });
  // Both levels default to 0, so a bar that was given none also counts as being at its maximum and
  // is set to empty.
  if (Level >= MaxLevel) SetVisualProgress(0);
  if (!immediately && _vfx) _vfx->PlayExperience();
  if (_progressText) _progressText->SetText(platform::FormatText("{0}/{1}", Progress(), MaxProgress()));
}

void LevelProgressBar::OnLevelUpAnimationEnded() {
  // A bar hidden during the effect is left alone; OnEnable redraws it when it comes back.
  if (!isActiveAndEnabled()) return;
  SetVisualProgress(0);
  UpdateSlider(false);
  LvlUpAnimationEnded();
}

void LevelProgressBar::OnCloned(const platform::engine::CloneMap& map) {
  FillImageProgressBar::OnCloned(map);
  map.Remap(_progressText);
  map.Remap(_vfx);
  map.Remap(_infoButton);
}

// Disposing the returned handle removes the handler from all the bars. The handler is added to
// each bar separately, so it runs once for every bar that finishes a level-up.
platform::DisposablePtr MultiplyLevelProgressBar::AddLvlUpAnimationEnded(platform::Action handler) {
  auto all = std::make_shared<platform::CompositeDisposable>();
  for (const auto& bar : _levelProgressBars)
    if (bar) all->Add(bar->AddLvlUpAnimationEnded(handler));
  return all;
}

void MultiplyLevelProgressBar::RemoveLvlUpAnimationEnded(const platform::Action& handler) {
  for (const auto& bar : _levelProgressBars)
    if (bar) bar->RemoveLvlUpAnimationEnded(handler);
}

// LevelProgressBar ignores both arguments, so a caller cannot rely on onComplete being called.
void MultiplyLevelProgressBar::UpdateVisuals(bool immediate, std::function<void()> onComplete) {
  for (const auto& bar : _levelProgressBars)
    if (bar) bar->UpdateVisuals(immediate, onComplete);
}

void MultiplyLevelProgressBar::SwitchToManualUpdate() {
  for (const auto& bar : _levelProgressBars)
    if (bar) bar->SwitchToManualUpdate();
}

void MultiplyLevelProgressBar::SwitchToAutomaticUpdate() {
  for (const auto& bar : _levelProgressBars)
    if (bar) bar->SwitchToAutomaticUpdate();
}

void MultiplyLevelProgressBar::RestoreUpdateMode() {
  for (const auto& bar : _levelProgressBars)
    if (bar) bar->RestoreUpdateMode();
}

}  // namespace game::ui
