/*
 * Drives the rod while a fish is pulled: each Update picks the normal or the power move settings,
 * advances the wobble clock, turns the reel, then eases line stretch, rod bend, side position and
 * rotation towards targets taken from the fishing state. The Next… and target helpers compute
 * values without applying them, so the blend routine can reuse them as its end values. Reset comes
 * before a new run and rearms the opening stretch of full tension.
 */
#include "game/fishing/rod/pulling_rod_moving_strategy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "game/fishing/pulling/core_mechanics_model.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/fishing/rod/rod_animation.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/balancing/designer_values_reader.h"
#include "libs/game_utils/angle_utils.h"
#include "libs/game_utils/tween_callbacker.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace game::fishing {

using platform::engine::Time;
using Quellbay::Utils::AngleUtils;
using Quellbay::Utils::EasingFunctions;
using Quellbay::Utils::EasingFunctionsUtils;

std::shared_ptr<PullingRodMoveSettings> PullingRodMoveSettings::FromJson(const nlohmann::json& values, const char* asset) {
  const services::balancing::AssetReader reader(asset);
  const std::string at = asset;
  if (!values.is_object()) reader.Refuse(at, "an object");
  auto s = std::make_shared<PullingRodMoveSettings>();
  reader.Float(values, "RodSwitchingBorderX", at, s->RodSwitchingBorderX);
  s->LeftRodPosition = reader.Vector3(values, "LeftRodPosition", at, s->LeftRodPosition);
  s->RightRodPosition = reader.Vector3(values, "RightRodPosition", at, s->RightRodPosition);
  reader.Float(values, "RodSideSwitchingSpeed", at, s->RodSideSwitchingSpeed);
  reader.Float(values, "MaxRodDeformDistance", at, s->MaxRodDeformDistance);
  reader.Float(values, "RodDeformSpeed", at, s->RodDeformSpeed);
  reader.Float(values, "MinRodDeformLevel", at, s->MinRodDeformLevel);
  reader.Float(values, "RodTensionMultiplier", at, s->RodTensionMultiplier);
  reader.Float(values, "RodTensionOffset", at, s->RodTensionOffset);
  reader.Float(values, "RodTensionChnagingSpeed", at, s->RodTensionChnagingSpeed);
  reader.Float(values, "StartFullStretchtensionTime", at, s->StartFullStretchtensionTime);
  reader.Float(values, "GlobalHorizontalRotation", at, s->GlobalHorizontalRotation);
  reader.Float(values, "GlobalHorizontalRotationSpeed", at, s->GlobalHorizontalRotationSpeed);
  reader.Float(values, "MoveToRingsSpeed", at, s->MoveToRingsSpeed);
  reader.Float(values, "ReelRotationSpeed", at, s->ReelRotationSpeed);
  reader.Float(values, "HoldStartDelayTime", at, s->HoldStartDelayTime);
  reader.Float(values, "ActiveResponseTime", at, s->ActiveResponseTime);
  reader.Float(values, "WobbleSpeedMultiplier", at, s->WobbleSpeedMultiplier);
  reader.Float(values, "RodDeformWobblingAmplitude", at, s->RodDeformWobblingAmplitude);
  reader.Float(values, "GlobalHorizontalRotationWobblingAmplitude", at, s->GlobalHorizontalRotationWobblingAmplitude);
  // Read as a plain integer so that the range is checked before the cast; -1, for example, is
  // refused and never becomes an enum value.
  int32_t easing = static_cast<int32_t>(s->GlobalHorizontalRotationEasing);
  reader.Integer(values, "GlobalHorizontalRotationEasing", at, easing);
  // The asset's own curve has no counterpart here; refusing it at load keeps
  // a fight from failing on its first wobble.
  if (easing < 0 || easing > static_cast<int32_t>(EasingFunctions::CustomOne) ||
      easing == static_cast<int32_t>(EasingFunctions::CustomAnimationCurve))
    reader.Refuse(at + ".GlobalHorizontalRotationEasing", "a named easing");
  s->GlobalHorizontalRotationEasing = static_cast<EasingFunctions>(easing);
  reader.Bool(values, "RodResponseEnabled", at, s->RodResponseEnabled);
  reader.Bool(values, "VisualiseRodSwitching", at, s->VisualiseRodSwitching);
  reader.Float(values, "RodSwitchingDebugHeight", at, s->RodSwitchingDebugHeight);
  s->RodSwitchingDebugSize = reader.Vector3(values, "RodSwitchingDebugSize", at, s->RodSwitchingDebugSize);
  return s;
}

PullingRodMovingStrategy::PullingRodMovingStrategy(std::shared_ptr<pulling::ReelInputController> reelInput,
                                                   std::shared_ptr<pulling::ICoreMechanicsModel> coreMechanics,
                                                   std::shared_ptr<PullingRodMoveSettings> normalSettings,
                                                   std::shared_ptr<PullingRodMoveSettings> powerMoveSettings,
                                                   std::shared_ptr<ReelButtonController> reelButton,
                                                   std::shared_ptr<player_state::FishingStateModel> state,
                                                   std::shared_ptr<IGameRodProvider> rodProvider)
    : _reelInput(std::move(reelInput)),
      _coreMechanics(std::move(coreMechanics)),
      _normalSettings(std::move(normalSettings)),
      _powerMoveSettings(std::move(powerMoveSettings)),
      _reelButton(std::move(reelButton)),
      _state(std::move(state)) {
  // The parts stay null until a first rod arrives, which is why the updates test them. A null
  // current rod is not reported, so the previous rod's parts are kept until the next one is there.
  // The callback captures this, so the subscription must not outlive the strategy.
  _rodSubscription = RodChangedTrack(*rodProvider, [this](const std::shared_ptr<IGameRod>& rod) {
    _line = rod->RodLine();
    _deformer = rod->RodDeformer();
    _rotator = rod->ConcreteRodRotator();
    _reelRotator = rod->ReelRotator();
    _reelModel = rod->ReelModel();
  });
  SelectSettings();
}

PullingRodMovingStrategy::~PullingRodMovingStrategy() { Dispose(); }

void PullingRodMovingStrategy::Dispose() {
  if (_rodSubscription) _rodSubscription->Dispose();
  _rodSubscription = nullptr;
}

// The raw pointer points into one of the two settings objects this strategy owns. It has to be
// chosen before any helper runs, hence the calls from the constructor, Reset and Update.
void PullingRodMovingStrategy::SelectSettings() {
  _settings = _state->PowerMoveIsActive() ? _powerMoveSettings.get() : _normalSettings.get();
}

// The share of the remaining gap that one call closes: speed 0.2 with multiplier 2 gives 0.4, and
// anything above 1 lands on the target without overshoot. _useMaximumLerp makes it 1, which turns
// the helpers below into plain target calculations.
float PullingRodMovingStrategy::Fraction(float speed) const {
  return _useMaximumLerp ? 1.0f : std::clamp(speed * _lerpMultiplier, 0.0f, 1.0f);
}

Vector3 PullingRodMovingStrategy::HookPosition() const { return _state->HookPosition; }

// With offset 0.5, multiplier 0.5 and tension 0.6 the target is 0.8; from a stretch of 0.5 and a
// fraction of 0.25 the result is 0.575. A power move or a running countdown replaces the target
// with 1, a taut line.
float PullingRodMovingStrategy::NextStretch() const {
  const float target = _coreMechanics->IsPowerMoveActive() || _fullStretchCountdown > 0
                           ? 1.0f
                           : _settings->RodTensionOffset + _state->TensionBar() * _settings->RodTensionMultiplier;
  const float current = _line ? _line->Stretch() : 0.0f;
  return std::clamp(current + (target - current) * Fraction(_settings->RodTensionChnagingSpeed), 0.0f, 1.0f);
}

// The sideways distance from reel to hook fills the range above the minimum bend: minimum 0.2 and
// a distance of 3 out of 6 give 0.2 + 0.5 * 0.8 = 0.6. The share may exceed 1; the final clamp
// holds the bend. The sine adds nothing while _activeResponseTime is 0.
float PullingRodMovingStrategy::NextBend() const {
  const float reelX = _reelRotator && _reelRotator->Transform() ? _reelRotator->Transform()->position().x : 0.0f;
  // No largest distance, no share of it: the distance adds nothing.
  const float distanceShare =
      _settings->MaxRodDeformDistance > 0 ? std::fabs(reelX - HookPosition().x) / _settings->MaxRodDeformDistance : 0.0f;
  const float target = _settings->MinRodDeformLevel + distanceShare * (1 - _settings->MinRodDeformLevel) +
                       _settings->RodDeformWobblingAmplitude * std::sin(_activeResponseTime * _settings->WobbleSpeedMultiplier);
  const float current = _deformer ? _deformer->LastVerticalDeformValue() : 0.0f;
  return std::clamp(current + (target - current) * Fraction(_settings->RodDeformSpeed), 0.0f, 1.0f);
}

// Needs a rotator; the callers test for it. A hook beyond the border selects the left position,
// and one exactly on the border the right.
Vector3 PullingRodMovingStrategy::SidePosition() const {
  const Vector3 target =
      HookPosition().x > _settings->RodSwitchingBorderX ? _settings->LeftRodPosition : _settings->RightRodPosition;
  const Vector3 current = _rotator->LocalPosition();
  return current + (target - current) * Fraction(_settings->RodSideSwitchingSpeed);
}

float PullingRodMovingStrategy::WobblePitchTarget() const {
  // Without an active part there is no cycle to be inside of.
  const float progress = _settings->ActiveResponseTime > 0 ? _activeResponseTime / _settings->ActiveResponseTime : 0.0f;
  return _settings->GlobalHorizontalRotationWobblingAmplitude *
         EasingFunctionsUtils::EaseValue(progress, _settings->GlobalHorizontalRotationEasing);
}

// Splits the time held into cycles of a delay followed by an active part. With a delay of 1 and an
// active part of 2, holding for 0.5 gives 0, 2.5 gives 1.5, and 3.5 is in the next delay and gives
// 0. Letting go clears both times, so the next press begins with a full delay.
void PullingRodMovingStrategy::UpdateWobbleClock(float dt) {
  if ((_reelInput->ButtonPressed() || _coreMechanics->IsPowerMoveActive()) && _settings->RodResponseEnabled) {
    _holdTime += dt;
    const float cycle = _settings->HoldStartDelayTime + _settings->ActiveResponseTime;
    // The order of the arguments matters: a cycle of 0 makes fmod return NaN, and std::max returns
    // its first argument, 0, when the comparison with NaN fails. Swapped, the NaN would reach the
    // bend and the pitch.
    _activeResponseTime = std::max(0.0f, std::fmod(_holdTime, cycle) - _settings->HoldStartDelayTime);
  } else {
    _holdTime = 0;
    _activeResponseTime = 0;
  }
}

// In a power move the reel turns only in the delay part of the cycle and stands still while the
// rod responds, so the wobble clock has to be updated first. The exact comparison works because
// the clock writes a plain 0 outside the active part.
void PullingRodMovingStrategy::UpdateReel(float dt) {
  if (_state->PowerMoveIsActive()) {
    if (_activeResponseTime != 0) return;
    const float angle = _settings->ReelRotationSpeed * dt;
    if (_reelRotator) _reelRotator->RotateParts(angle);
    _reelButton->RotateHandle(-angle);
    return;
  }
  if (_reelModel) _reelModel->Update();
  _reelButton->UpdateRotation();
}

void PullingRodMovingStrategy::Update(float lerpMultiplier) {
  // Stays in force for later calls of Update() without an argument, until Reset puts it back to 1.
  _lerpMultiplier = lerpMultiplier;
  Update();
}

void PullingRodMovingStrategy::Update() {
  const float dt = Time::deltaTime();
  SelectSettings();
  // Reset only marks the countdown; the time is taken here, from the settings in force on the
  // first update. A blend run between the two therefore does not see the opening full stretch.
  if (_countdownPending) {
    _countdownPending = false;
    _fullStretchCountdown = _settings->StartFullStretchtensionTime;
  }
  UpdateWobbleClock(dt);
  UpdateReel(dt);
  if (_line) _line->SetStretch(NextStretch());
  if (_deformer) _deformer->SetVerticalDeform(NextBend());
  if (_rotator) {
    _rotator->SetLocalPosition(SidePosition());
    // A reference into the rotator: the angles written here show on the rod only once
    // UpdateRotation applies them.
    auto& cached = _rotator->CachedLocalRotationValue;
    cached.z = _rotator->CalculateZToPointAngleInterpolated(HookPosition(), Fraction(_settings->MoveToRingsSpeed));
    cached.x += (_settings->GlobalHorizontalRotation - cached.x) * Fraction(_settings->GlobalHorizontalRotationSpeed);
    const float childFraction =
        _useMaximumLerp ? 1.0f : std::clamp(_settings->GlobalHorizontalRotationSpeed * dt * _lerpMultiplier, 0.0f, 1.0f);
    auto& child = _rotator->CachedChildLocalRotation;
    child.x += (WobblePitchTarget() - child.x) * childFraction;
    _rotator->UpdateRotation();
    _rotator->UpdateChildRotation();
  }
  // Counted down after use, so the first frame gets the full stretch too: 0.05 at 0.02 a frame
  // lasts three frames.
  if (_fullStretchCountdown > 0) _fullStretchCountdown -= dt;
}

void PullingRodMovingStrategy::Reset() {
  SelectSettings();
  _fullStretchCountdown = 0;
  _countdownPending = true;
  _holdTime = 0;
  _activeResponseTime = 0;
  _useMaximumLerp = false;
  _lerpMultiplier = 1;
  if (_rotator) {
    _rotator->UpdateCachedLocalRotation();
    _rotator->UpdateCachedRotation();
  }
}

// The switch lives in the reel model and no copy is kept here, so a call without a rod has no
// effect and a rod that arrives later is not told.
void PullingRodMovingStrategy::EnableReelRotation() {
  if (_reelModel) _reelModel->ToggleRotating(true);
}

void PullingRodMovingStrategy::DisableReelRotation() {
  if (_reelModel) _reelModel->ToggleRotating(false);
}

// Blends the current rod pose into the one this strategy would settle on, using the settings last
// selected. A NaN overrideTension means none was given and the end stretch is computed; another
// value is taken as it is, without the clamp of NextStretch.
platform::engine::Routine PullingRodMovingStrategy::InterpolateToNextStrategyValue(float duration, float overrideTension) {
  if (!_line || !_deformer || !_rotator) {
    // Without a rod the round still waits the blend's time.
    co_yield platform::engine::WaitForSeconds{duration};
    co_return;
  }
  // Makes the helpers return their targets instead of one eased step, 0.8 rather than 0.575 in the
  // NextStretch example. It is cleared before the routine yields, so no Update in between can jump
  // to its targets.
  _useMaximumLerp = true;
  const float startStretch = _line->Stretch();
  const float endStretch = std::isnan(overrideTension) ? NextStretch() : overrideTension;
  const float startBend = std::clamp(_deformer->LastVerticalDeformValue(), 0.0f, 1.0f);
  const float endBend = NextBend();
  const Vector3 startPosition = _rotator->LocalPosition();
  const Vector3 endPosition = SidePosition();
  const Vector3 startRotation = AngleUtils::CalculateShortVector3(_rotator->CachedLocalRotationValue);
  const float endPitch = _settings->GlobalHorizontalRotation;
  const float startChildPitch = _rotator->CachedChildLocalRotation.x;
  const float endChildPitch = WobblePitchTarget();
  _useMaximumLerp = false;

  // Copies keep the blended rod's parts alive and the tween on them if the current rod changes
  // midway. The hook position is still read through this at each step, so the strategy has to
  // outlive the tween.
  auto rotator = _rotator;
  auto line = _line;
  auto deformer = _deformer;
  auto step = [=, this](float p) {
    const float a = std::clamp(p, 0.0f, 1.0f);
    const auto lerp = [a](float from, float to) { return from + (to - from) * a; };
    line->SetStretch(lerp(startStretch, endStretch));
    deformer->SetVerticalDeform(lerp(startBend, endBend));
    rotator->SetLocalPosition(startPosition + (endPosition - startPosition) * a);
    auto& cached = rotator->CachedLocalRotationValue;
    cached.x = lerp(startRotation.x, endPitch);
    // Update never writes y, so a sideways turn left over from before is taken out here.
    cached.y = lerp(startRotation.y, 0.0f);
    cached.z = rotator->CalculateZToPointAngleInterpolated(HookPosition(), p);
    rotator->CachedChildLocalRotation.x = lerp(startChildPitch, endChildPitch);
    rotator->UpdateRotation();
    rotator->UpdateChildRotation();
  };
  co_yield Quellbay::Utils::TweenCallbacker::Tween(step, duration, EasingFunctions::CubicOut, false);
}

}  // namespace game::fishing
