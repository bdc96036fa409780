/*
 * Adjusts the core's tension from outside by acting just before and just after its update. The
 * cycled tap reduction swaps a scaled rod config in for the core to read and restores it
 * afterwards, while the long hold and idle play remember the tension beforehand and rewrite the
 * result. All of them work through the shared round state, so each PreUpdate needs its matching
 * PostUpdate in the same frame. Idle play additionally switches a list of other mechanics off
 * while its steps drive the tension.
 */
#include "game/fishing/pulling/extra_mechanics.h"

#include <algorithm>

#include "game/fishing/pulling/core_mechanics_model.h"
#include "game/services/balancing/fishing_process/fishing_process_balancing_storage_provider.h"
#include "game/services/balancing/long_hold/long_hold_mechanics_config.h"
#include "platform/engine/time.h"

namespace game::fishing::pulling {

using platform::engine::Time;
using services::balancing::IFishTensionBehavioursStepExtensions;

CycledTapReduceCoreMechanicsModel::CycledTapReduceCoreMechanicsModel(
    std::shared_ptr<player_state::FishingStateModel> state, std::shared_ptr<IReelInput> reelInput)
    : _state(std::move(state)),
      _reelInput(std::move(reelInput)),
      _rodSwapper(_state->RodConfig),
      _rodSpeedDecorator(std::make_shared<AiPullerRodConfigDecorator>()) {
  _rodSwapper.OverrideObject = _rodSpeedDecorator;
}

void CycledTapReduceCoreMechanicsModel::ResetMechanics() {
  _cycleTime = 0;
  _cycleTap = 0;
  _lastTapId = 0;
}

void CycledTapReduceCoreMechanicsModel::SetMultiplier(float value) {
  _rodSpeedDecorator->RodSpeedTapMult = value;
  _rodSpeedDecorator->RodSpeedHoldMult = value;
}

void CycledTapReduceCoreMechanicsModel::PreUpdate() {
  const auto& rod = *_state->RodConfig;
  const auto& coefficients = rod.TapCoefficients();
  const auto count = static_cast<int32_t>(coefficients.size());
  // A rod without coefficients has nothing to scale by (and no coefficient to read).
  if (count == 0) return;
  _cycleTime += Time::deltaTime();
  if (_reelInput->Taped()) ++_cycleTap;
  // With three coefficients the fourth tap makes _cycleTap 4, which becomes 1, and the first
  // coefficient applies again. Subtracting instead of zeroing is what keeps that tap.
  if (_cycleTap > count) {
    // The overflowing tap opens the next cycle.
    _cycleTime = 0;
    _cycleTap -= count;
    SetMultiplier(1);
  } else if (_cycleTime >= rod.TimeCycle()) {
    _cycleTime = 0;
    _cycleTap = 0;
    SetMultiplier(1);
  }
  // Before the first tap of a cycle the rod config is left unswapped, so the core sees the plain
  // speeds.
  if (_cycleTap <= 0) return;
  if (_cycleTap != _lastTapId) {
    // Taps count from 1 and the coefficients from 0. The early return above and the overflow
    // branch keep the index in range.
    SetMultiplier(coefficients[static_cast<std::size_t>(_cycleTap - 1)]);
    _lastTapId = _cycleTap;
  }
  if (!_configsSwapped) {
    // The decorator takes up the current config before the swap, while _state->RodConfig still
    // holds the undecorated one for this frame.
    DecorateCurrent(*_rodSpeedDecorator, _state->RodConfig);
    _rodSwapper.SwapObjects();
    _configsSwapped = true;
  }
}

void CycledTapReduceCoreMechanicsModel::PostUpdate() {
  // PreUpdate may have returned without swapping, and then there is nothing to restore.
  if (!_configsSwapped) return;
  _rodSwapper.RestoreObjects();
  _configsSwapped = false;
}

LongHoldMechanics::LongHoldMechanics(std::shared_ptr<player_state::FishingStateModel> state,
                                     std::shared_ptr<AiPullerSharedData> sharedData,
                                     std::shared_ptr<IReelInput> reelInput)
    : _state(std::move(state)), _sharedData(std::move(sharedData)), _reelInput(std::move(reelInput)) {}

// A null config is allowed: it empties the zones and makes PostUpdate leave tension alone.
void LongHoldMechanics::SetConfig(std::shared_ptr<const services::balancing::ILongHoldMechanicsConfig> config) {
  _config = std::move(config);
  _supportedZones.clear();
  if (_config) _supportedZones = _config->AiPullerSkipZones();
}

// Takes the tension before the core changes it, so PostUpdate can tell the core's step apart. This
// hold timer adds up scaled frame time, unlike the core's unscaled one.
void LongHoldMechanics::PreUpdate() {
  _prevTension = _state->TensionBar();
  if (_reelInput->Holding())
    _holdTime += Time::deltaTime();
  else
    _holdTime = 0;
}

void LongHoldMechanics::PostUpdate() {
  if (!_config) return;
  const float tension = _state->TensionBar();
  // Acts when the hold is long enough, tension is high enough and the current zone is in the
  // config's list.
  if (_holdTime < _config->HoldTime() || tension < _config->TensionCheck() ||
      std::find(_supportedZones.begin(), _supportedZones.end(), _sharedData->ZoneId) == _supportedZones.end())
    return;
  const float interpolation = _config->InterpolationTime();
  // No interpolation time means the steady speed at once, not 0/0.
  const float k = interpolation > 0
                      ? std::clamp(std::clamp(_holdTime - _config->HoldTime(), 0.0f, interpolation) / interpolation, 0.0f, 1.0f)
                      : 1.0f;
  // Blends the core's own change d into a steady Speed. With a HoldTime of 2, an interpolation of
  // 1 and a hold of 2.5, k is 0.5; if d is -0.01 and the steady step 0.03, tension ends 0.01 above
  // its earlier value.
  const float d = tension - _prevTension;
  _state->SetTensionBar(_prevTension + d + (_config->Speed() * Time::deltaTime() - d) * k);
}

LongHoldMechanics::BalancingInjector::BalancingInjector(std::shared_ptr<LongHoldMechanics> mechanics,
                                                        std::shared_ptr<IPullingBalancing> balancing,
                                                        std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
                                                        bool injectNow)
    : _mechanics(std::move(mechanics)), _balancing(std::move(balancing)), _equippedRod(std::move(equippedRod)) {
  if (injectNow) InjectConfig();
}

void LongHoldMechanics::BalancingInjector::InjectConfig() {
  const auto rod = _balancing->GetRodBalancing(EquippedRodId(*_equippedRod));
  // When the equipped rod has no balancing entry, the mechanics keep the config they had.
  if (rod) _mechanics->SetConfig(_balancing->LongHoldMechanicsConfig(rod->LongHoldMechanicsConfigId()));
}

IdlePlayingMechanics::IdlePlayingMechanics(std::shared_ptr<player_state::FishingStateModel> state,
                                           std::shared_ptr<IPullingBalancing> balancing,
                                           std::shared_ptr<ActivationList> activateMechanics,
                                           std::shared_ptr<IReelInput> reelInput)
    : _state(std::move(state)),
      _balancing(std::move(balancing)),
      _activateMechanics(std::move(activateMechanics)),
      _reelInput(std::move(reelInput)) {
  // Ending idle play by any path sets _activated to false, and this callback then gives the other
  // mechanics back.
  _subscription = _activated.Subscribe([this](bool active) {
    if (!active) SetMechanicsActiveState(true);
  });
}

// The callback captures this, so it must not outlive the object.
IdlePlayingMechanics::~IdlePlayingMechanics() { _subscription->Dispose(); }

void IdlePlayingMechanics::ResetMechanics() {
  _settings = nullptr;
  _steps = nullptr;
  _currentStep = -1;
  _maxBehaviours = 0;
  _stepDuration = 0;
  _firstHoldStarted = false;
  _holdTime = 0;
  _firstTapCaptured = false;
  _activated.SetValue(true);
  // Records that the other mechanics are on without switching them; this relies on the composite
  // turning every extra mechanic on after the resets.
  _swapHappen = true;
}

void IdlePlayingMechanics::PreUpdate() {
  const bool taped = _reelInput->Taped();
  // One tap is forgiven, since a hold may begin with it. A second tap, or letting go once the hold
  // has started, ends idle play.
  if (!_firstTapCaptured && taped) {
    _firstTapCaptured = true;
    return;
  }
  if ((taped && _firstTapCaptured) || (_firstHoldStarted && !_reelInput->Holding())) {
    _activated.SetValue(false);
    return;
  }
  if (!_firstHoldStarted && _reelInput->Holding()) {
    _firstHoldStarted = true;
    _settings = _balancing->GetRandomFishTensionBehavioursConfig();
    // Points at the steps of _settings, so _settings has to be kept as long as _steps is used.
    _steps = _settings ? &_settings->Steps() : nullptr;
    _maxBehaviours = _steps ? static_cast<int32_t>(_steps->size()) : 0;
    _stepDuration = _state->FishingProcessConfig->IdlePlayingTime();
  }
  if (!_firstHoldStarted) return;
  _holdTime += Time::deltaTime();
  // Covers both a missing config and an empty one, and keeps the modulo below from dividing by
  // zero.
  if (_maxBehaviours == 0) {
    _activated.SetValue(false);
    return;
  }
  // Stored ahead of the early return because PostUpdate needs a fresh value in each frame of a
  // running step.
  _lastTension = _state->TensionBar();
  if (_holdTime < _stepDuration) return;
  // The other mechanics stay on through the initial wait and go off when the first step begins.
  if (_currentStep == -1) SetMechanicsActiveState(false);
  _holdTime = 0;
  // Starts from -1 and wraps around: three steps run 0, 1, 2, 0.
  _currentStep = (_currentStep + 1) % _maxBehaviours;
  const auto& step = *(*_steps)[static_cast<std::size_t>(_currentStep)];
  _stepDuration = IFishTensionBehavioursStepExtensions::GetRandomTime(step);
  _currentSpeed = IFishTensionBehavioursStepExtensions::GetRandomSpeed(step);
}

void IdlePlayingMechanics::PostUpdate() {
  if (_currentStep < 0) return;
  // Clamped as every tension of the fight is: _lastTension is this write of
  // the frame before, so a one-signed speed would otherwise drift unbounded.
  _state->SetTensionBar(
      std::clamp(_lastTension + _currentSpeed * Time::deltaTime(), kLowestTension, kHighestTension));
}

void IdlePlayingMechanics::SetMechanicsActiveState(bool active) {
  // _swapHappen holds the state last applied, so idle play that ends before its first step does
  // not touch the other mechanics.
  if (active == _swapHappen) return;
  IMechanicsListProviderExtensions::SetActivationState(*_activateMechanics, active);
  _swapHappen = active;
}

}  // namespace game::fishing::pulling
