/*
 * Runs the stick fight, in which the player steers against or along the fish's movement to wear it
 * down. Each frame the fish's screen movement becomes a desired direction, the stick is compared
 * with it, and the result drives combo, hint, power stage, damage and line break. The parts talk
 * through the shared model and the round state, so their order within a frame matters. Reset must
 * run before the first Update of a fight.
 */
#include "game/fishing/pulling/pulling_stick_mechanics.h"

#include <algorithm>
#include <cmath>

#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/rod_upgrade_config.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/combo/combo_balancing_storage_provider.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "platform/engine/camera.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"

namespace game::fishing::pulling {

using platform::engine::Time;

namespace {
constexpr float kDegToRad = 0.017453292f;
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

void PullingStickMechanicsModel::SetStickDirection(Vector2 value) {
  _stickDirection = value;
  const float length = value.magnitude();
  // A stick at (3, 4) has length 5 and becomes (0.6, 0.8). A stick near the centre becomes the
  // zero vector instead of a division by almost nothing, and the zone test takes that as no input.
  _normalizedStickDirection = length > 0.00001f ? value / length : Vector2{};
}

void PullingStickMechanicsModel::SetFishDirection(Vector2 value) {
  _fishDirection = value;
  // The mode is applied here and not when read, so a mode set later takes effect with the next
  // fish direction.
  _desiredDirection = _controlsMode == ControlsModeEnum::Along ? value : -value;
}

void PullingStickMechanicsModel::SetComboBonus(float value) {
  // With a maximum of 5, a value of 7 becomes 5 and -1 becomes 0. A negative maximum counts as 0,
  // since std::clamp is undefined when its lower bound exceeds the upper.
  _comboBonus = std::clamp(value, 0.0f, static_cast<float>(std::max(0, _maxCombo)));
}

StickPullingValues GameBalancingStickReader::StickValues() const {
  StickPullingValues values;
  const auto rod = _equippedRod->EquippedRod().Value();
  // Without a rod or a combo config the maximum is 0, which pins the combo bonus at 0.
  const auto combo = rod ? _combo->GetComboConfig(rod->ItemId, rod->LineLevel) : nullptr;
  values.MaxCombo = combo ? combo->MaxPossibleCombo() : 0;
  values.TargetZoneSize = _facade->PullingStickZoneSize();
  values.ControlsMode = _facade->PulingStickControlsMode();
  values.ComboIncreaseRate = _facade->ComboIncreaseRate();
  values.ComboDecreaseRate = _facade->ComboDecreaseRate();
  values.TimeToShowHint = _facade->TimeToShowHint();
  values.TimeToBreakLine = _facade->TimeToBreakLine();
  values.DamageMultiplier = _facade->DamageMultiplier();
  values.DirectionWeight = _facade->DirectionWeight();
  return values;
}

void DirectionTransformMechanics::Update() {
  const Vector3 viewport = _camera->WorldToViewportPoint(_model.FishPosition());
  const Vector2 screen{viewport.x * static_cast<float>(platform::engine::Screen::width()),
                       viewport.y * static_cast<float>(platform::engine::Screen::height())};
  // The first frame of a fight has no earlier position to move from.
  if (Dot(_previousScreenPosition, _previousScreenPosition) >= 1e-10f) {
    const Vector2 delta = screen - _previousScreenPosition;
    const float length = delta.magnitude();
    const Vector2 unit = length > 0.00001f ? delta / length : Vector2{};
    const Vector2 swim = _model.TrueDirection();
    // Blends the model's direction with the movement seen on screen: weight 0 keeps the first,
    // weight 1 takes the second. At 0.25, (1, 0) and (0, 1) give (0.75, 0.25).
    _model.SetFishDirection(swim + (unit - swim) * std::clamp(_directionWeight, 0.0f, 1.0f));
  }
  _previousScreenPosition = screen;
}

bool DirectionInZoneMechanics::InZone() const {
  const Vector2 stick = _stick.NormalizedStickDirection();
  if (stick == Vector2{}) return false;
  // The size is an angle to either side: for a unit desired direction, 30 accepts a dot product
  // from about 0.866 up, an arc of 60 degrees in all. The zero stick is turned away first because
  // its dot product of 0 would pass in a zone wider than 90 degrees.
  return Dot(_direction.DesiredDirection(), stick) >= std::cos(_direction.TargetZoneSize() * kDegToRad);
}

bool FishDamageMechanics::Update(bool inZone, float dt) {
  const float perSecond = static_cast<float>(_state->RodUpgradeConfig->Damage());
  // Damage gathers each frame but leaves the health in one lump about once a second. At 20 per
  // second and a multiplier of 0.5, half a second inside and half outside add up to 10 + 5 = 15.
  _accumulated += inZone ? dt * perSecond : dt * perSecond * _damageMultiplier;
  _elapsed += dt;
  if (_elapsed >= 1) {
    _state->FishData.Health -= _accumulated;
    _accumulated = _elapsed = 0;
  }
  return _state->FishData.Health <= 0;
}

void FishStateMechanics::Reset() {
  _state->FishData.FishState = _state->IsFish() ? _state->FishData.StartState : FishState::Resting;
  // Must follow the state assignment, as the duration is drawn for the state stored at that
  // moment.
  SetFishStateDuration();
}

void FishStateMechanics::SetFishStateDuration() {
  _secondsLeft = FishStateDuration(*_state, _state->FishData.FishState).value_or(0.0f);
}

void FishStateMechanics::Update(float dt) {
  UpdateStateTime(dt);
  if (!StateChangeRequired()) return;
  _state->FishData.FishState = GetNextFishState();
  SetFishStateDuration();
}

PullingStickMechanics::PullingStickMechanics(std::shared_ptr<PullingStickMechanicsModel> model,
                                             std::shared_ptr<player_state::FishingStateModel> state,
                                             std::shared_ptr<platform::engine::Camera> camera,
                                             std::shared_ptr<IStickPullingBalancing> balancing)
    : PullingStickMechanics(std::move(model), std::move(state), std::move(camera), balancing->StickValues()) {}

// The helper members are built from _model and _state because the parameters have already been
// moved from; the class must therefore declare those two ahead of the helpers.
PullingStickMechanics::PullingStickMechanics(std::shared_ptr<PullingStickMechanicsModel> model,
                                             std::shared_ptr<player_state::FishingStateModel> state,
                                             std::shared_ptr<platform::engine::Camera> camera, const StickPullingValues& values)
    : _model(std::move(model)),
      _state(std::move(state)),
      _comboIncreaseRate(values.ComboIncreaseRate),
      _comboDecreaseRate(values.ComboDecreaseRate),
      _heatToShowHint(values.TimeToShowHint),
      // A small gap between showing and hiding keeps the hint from flickering.
      _heatToHideHint(values.TimeToShowHint - 0.3f),
      _timeToBreakLine(values.TimeToBreakLine),
      _fishState(_state),
      _damage(_state, values.DamageMultiplier),
      _inZone(*_model, *_model),
      _direction(*_model, std::move(camera), values.DirectionWeight) {
  _model->SetMaxCombo(values.MaxCombo);
  _model->SetTargetZoneSize(values.TargetZoneSize);
  _model->SetControlsMode(values.ControlsMode);
}

void PullingStickMechanics::Reset() {
  auto& m = *_model;
  m.FishingComplete = false;
  m.LineIsBroken = false;
  m.SetComboBonus(0);
  m.SetFishDirection({});
  m.SetStickDirection({});
  m.SetFishPosition({});
  m.PowerStage = player_state::PowerStage::Min;
  _wrongTime = 0;
  _hintHeat = 0;
  m.SetHintNeeded(false);
  _fishState.Reset();
  _damage.Reset();
  _direction.Reset();
}

void PullingStickMechanics::Update() {
  const float dt = Time::deltaTime();
  auto& m = *_model;
  // Goes before the zone test so that the stick is judged against this frame's fish direction.
  _direction.Update();
  _fishState.Update(dt);
  const bool inZone = _inZone.InZone();
  if (inZone) {
    _wrongTime = 0;
    _hintHeat = std::clamp(_hintHeat - dt, 0.0f, _heatToShowHint);
    m.SetComboBonus(m.ComboBonus() + _comboIncreaseRate * dt);
    m.PowerStage = player_state::PowerStage::High;
    // The wrong time drops to 0 at once, but the heat cools gradually: with the hint shown at 2.0
    // it goes away below 1.7, after some 0.3 s in the zone.
    if (_hintHeat < _heatToHideHint) m.SetHintNeeded(false);
  } else {
    _hintHeat = std::clamp(_hintHeat + dt, 0.0f, _heatToShowHint);
    _wrongTime += dt;
    m.SetComboBonus(m.ComboBonus() - _comboDecreaseRate * dt);
    if (_hintHeat >= _heatToShowHint && _wrongTime < _timeToBreakLine) {
      m.SetHintNeeded(true);
    } else if (_wrongTime >= _timeToBreakLine) {
      m.SetHintNeeded(false);
      m.LineIsBroken = true;
      m.FishingComplete = true;
      // Leaves before the damage step, so the frame that breaks the line adds no damage and cannot
      // overwrite FishingComplete.
      return;
    }
    m.PowerStage = player_state::PowerStage::Medium;
  }
  _state->ComboBonus = static_cast<int32_t>(m.ComboBonus());
  // Completion without LineIsBroken thus means the fish's health ran out.
  m.FishingComplete = _damage.Update(inZone, dt);
}

}  // namespace game::fishing::pulling
