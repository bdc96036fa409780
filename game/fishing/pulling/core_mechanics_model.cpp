/*
 * Advances the fight by one frame and writes tension, energy, fish state and health into the
 * shared round state. Update turns reel input into hold time and tap queues, counts down the
 * fish's state and moves tension; the line-break timer, energy, power move and damage then work
 * from that new tension, so the order of the steps matters. ResetMechanics rolls the starting
 * values and caches the rod config, which the tap step dereferences, so it has to run before the
 * first Update. During a power move _currentStateTime counts down the move instead of the fish's
 * state.
 */
#include "game/fishing/pulling/core_mechanics_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/fishing/pulling/fish_state_rules.h"
#include "libs/foundation/log.h"
#include "platform/engine/time.h"
#include "platform/system/exceptions.h"

namespace game::fishing::pulling {

using Orvendal::Logger::Log;
using platform::engine::Time;
using player_state::FishConfigExtension;
using player_state::FishType;
using player_state::RodUpgradeConfigExtension;
namespace Enums = ::Common::Base::Types::Enums;

namespace {
constexpr float kLargestFloat = std::numeric_limits<float>::max();
// Tap queues rarely hold more than a handful; reserving keeps frames free of
// allocations.
constexpr std::size_t kQueueReserve = 64;
}  // namespace

// _zeroTensionBreaksLine is read through the member _balancing, since the parameter has already
// been moved from, and it stays fixed for the life of the model. The start value of _startHoldTime
// keeps the hold time hugely negative until the first press.
CoreMechanicsModel::CoreMechanicsModel(std::shared_ptr<IPullingPlayerState> playerState,
                                       std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                                       std::shared_ptr<IReelInput> reelInput, std::shared_ptr<IPullingBalancing> balancing,
                                       std::shared_ptr<services::area_progression::IAreaUnlockProgressService> areaUnlockProgressService,
                                       std::shared_ptr<player_state::IEquippedRodCardsData> equippedRodCardsData,
                                       std::shared_ptr<player_state::IRodBoostersService> rodBoostersService)
    : _playerState(std::move(playerState)),
      _state(std::move(fishingStateModel)),
      _reelInput(std::move(reelInput)),
      _balancing(std::move(balancing)),
      _areaUnlockProgressService(std::move(areaUnlockProgressService)),
      _equippedRodCardsData(std::move(equippedRodCardsData)),
      _rodBoostersService(std::move(rodBoostersService)),
      _startHoldTime(kLargestFloat),
      _zeroTensionBreaksLine(_balancing->ZeroTensionBreaksLine()) {
  _twickTapsQueue.reserve(kQueueReserve);
  _tapsQueue.reserve(kQueueReserve);
}

void CoreMechanicsModel::SetIsPowerMoveActive(bool value) {
  _state->SetPowerMoveIsActive(value);
  if (value) ++_state->PowerMoveActivations;
}

void CoreMechanicsModel::SetFishState(FishState state) {
  _state->FishData.FishState = state;
  Log::Debug("[Fish State] {0}", ToString(state));
}

// Leaves tension and _damageCumulative to ResetMechanics, so a new fight needs both resets. The
// power move flag matters for that second reset too: GetStateDuration returns the move's length
// while it is set.
void CoreMechanicsModel::ResetAdditionalData() {
  SetEnergyBar(0);
  _tapAcummulatingTime = 0;
  _lineBreakingTime = 0;
  _damageTime = 0;
  _lineIsBroken = false;
  _fishIsCaught = false;
  _state->SetPowerMoveIsActive(false);
  _twickTapsQueue.clear();
  _tapsQueue.clear();
}

void CoreMechanicsModel::ResetMechanics() {
  SetTensionBar(RodUpgradeConfigExtension::GetRandomRodStartPower(*_state->RodUpgradeConfig));
  const auto& fish = *_state->FishConfig;
  auto& generated = *_state->GeneratedFishingConfig;
  generated.SetResistingPowerDecreasing(FishConfigExtension::GetRandomResistingSpeedDecreasing(fish));
  generated.SetRestingPowerDecreasing(FishConfigExtension::GetRandomRestingSpeedDecreasing(fish));
  generated.SetStartStatePowerDecreasing(FishConfigExtension::GetRandomStartSpeedDecreasing(fish));
  // Has to be written before the next line, because GetStateDuration picks its range by the
  // current state. A catch that is not a fish starts Resting and stays there.
  _state->FishData.FishState = _state->IsFish() ? _state->FishData.StartState : FishState::Resting;
  _currentStateTime = GetStateDuration();

  float boosted = 0;
  // Without a speed booster the factor is 1. The area bonus below multiplies on top: a booster of
  // 1.5, a coefficient of 0.2 and progress of 0.5 give 1.5 * (1 + 0.1) = 1.65.
  _damageMultiplier = _rodBoostersService->TryGetTotalBoosterEffect(Enums::BoosterTypeEnum::Speed, boosted) ? boosted : 1;
  _damageCumulative = 0;
  _damageMultiplier *= 1 + _balancing->GetAreaExploringRodDamageKog(_playerState->CurrentLocation()) *
                               _areaUnlockProgressService->GetAreaUnlockProgress().Progress;

  // UpdateTaps uses this cached config for the whole fight, while UpdateTension reads
  // _state->RodConfig afresh each frame. A config swapped in around Update therefore changes the
  // tap and hold speeds but not how long a tap counts.
  _rodConfig = _state->RodConfig;
  _reelInput->SetTapDuration(_rodConfig->HoldActivateTime());
}

void CoreMechanicsModel::SetFishStateAndDuration(FishState nextState) {
  SetFishState(nextState);
  _currentStateTime = GetStateDuration();
}

// UpdateTaps has already queued this frame's tap, so the count includes it: with MaxTaps of 5 the
// fifth tap in the queue still passes and the sixth does not.
bool CoreMechanicsModel::CanGainTensionByTap() const {
  return _reelInput->Taped() && static_cast<int32_t>(_tapsQueue.size()) <= _state->FishingProcessConfig->MaxTaps();
}

// Starting also leads to Resisting, so after its opening state the fish alternates between two
// states.
FishState NextFishState(FishState current) {
  return current == FishState::Resisting ? FishState::Resting : FishState::Resisting;
}

std::optional<float> FishStateDuration(const player_state::FishingStateModel& state, FishState fishState) {
  // A duration this large does not shrink when a frame's dt is subtracted from it, so the state of
  // a catch that is not a fish does not run out.
  if (!state.IsFish()) return kLargestFloat;
  const auto& fish = *state.FishConfig;
  if (fishState == FishState::Starting) return FishConfigExtension::GetRandomFishStartTime(fish);
  switch (state.FishData.FishType) {
    case FishType::AggressiveFish:
      return fishState == FishState::Resting ? FishConfigExtension::GetRandomAggressiveFishRestingTime(fish)
                                             : FishConfigExtension::GetRandomAggressiveFishResistingTime(fish);
    case FishType::PassiveFish:
      return fishState == FishState::Resting ? FishConfigExtension::GetRandomPassiveFishRestingTime(fish)
                                             : FishConfigExtension::GetRandomPassiveFishResistingTime(fish);
  }
  // An unknown fish type yields no value, which GetStateDuration turns into an exception.
  return std::nullopt;
}

FishState CoreMechanicsModel::GetNextFishState() const { return NextFishState(GetFishState()); }

float CoreMechanicsModel::GetStateDuration() const {
  if (IsPowerMoveActive()) return _state->RodUpgradeConfig->MovePowerDuration();
  if (const auto duration = FishStateDuration(*_state, GetFishState())) return *duration;
  throw platform::ArgumentOutOfRangeException("FishType", "This case is unprocessable");
}

CoreMechanicsSnapshot CoreMechanicsModel::Snapshot() const {
  return {_currentStateTime,  _lineBreakingTime,
          _damageTime,        _damageCumulative,
          _holdTime,          _twickTime,
          _tapAcummulatingTime, _damageMultiplier,
          static_cast<int32_t>(_twickTapsQueue.size()), static_cast<int32_t>(_tapsQueue.size())};
}

void CoreMechanicsModel::Update() {
  const float dt = Time::deltaTime();
  UpdateHold();
  UpdateTaps(dt, static_cast<float>(Time::time()));
  // Runs before the tension step, so a power move that expires here lets tension move again in
  // this same frame.
  UpdateFishState(dt);
  if (!IsPowerMoveActive()) UpdateTension(dt);
  ProcessLineBreaking(dt);
  UpdateEnergy(dt);
  UpdatePowerMove();
  UpdateDamage(dt);
}

void CoreMechanicsModel::UpdateHold() {
  const bool pressed = _reelInput->ButtonPressed();
  if (pressed != _lastHoldState) {
    // The start is stamped on the change of the button, not while it stays down. On release the
    // huge start makes _holdTime strongly negative, which fails the >= checks against hold
    // thresholds without a separate flag.
    _startHoldTime = pressed ? static_cast<float>(Time::unscaledTime()) : kLargestFloat;
    _lastHoldState = pressed;
  }
  _holdTime = static_cast<float>(Time::unscaledTime()) - _startHoldTime;
}

void CoreMechanicsModel::UpdateTaps(float dt, float now) {
  // Time is taken off before a new tap adds its share, so a tap's full duration is still there
  // when UpdateTension looks.
  _tapAcummulatingTime = std::max(0.0f, _tapAcummulatingTime - dt);
  if (_reelInput->Taped()) {
    _twickTapsQueue.push_back(now);
    _tapsQueue.push_back(now);
    const float speeding = _rodConfig->RodTapSpeedingDuration();
    // A tap that would pass the maximum adds nothing rather than filling up to it. With a duration
    // of 0.3 and a maximum of 0.5, the first tap gives 0.3 and a second one at once is dropped,
    // since 0.6 is too much.
    if (_tapAcummulatingTime + speeding <= player_state::IRodConfigExtensions::GetMaxTapAccumulationTime(*_rodConfig))
      _tapAcummulatingTime += speeding;
  }
  // Trimming follows the push, so a tap made this frame goes too if the front has expired. With a
  // window of 1, taps at 0 and 0.9 and a new one at 1.1 leave an empty queue.
  TrimQueue(_twickTapsQueue, now, _state->TwickSettings.TapWindow);
  TrimQueue(_tapsQueue, now, _state->FishingProcessConfig->TapWindow());
}

void CoreMechanicsModel::TrimQueue(std::vector<float>& queue, float now, float window) {
  // The whole queue goes once its oldest tap is out of the window: the count
  // restarts from zero.
  if (!queue.empty() && queue.front() < now - window) queue.clear();
}

void CoreMechanicsModel::UpdateFishState(float dt) {
  _currentStateTime -= dt;
  // At most one change happens per frame, and time overshot past zero is not carried into the next
  // state.
  if (_currentStateTime > 0) return;
  if (IsPowerMoveActive()) {
    // The flag must drop before the new duration is drawn; otherwise GetStateDuration would hand
    // Resting the length of another power move.
    SetIsPowerMoveActive(false);
    SetFishStateAndDuration(FishState::Resting);
  } else {
    SetFishStateAndDuration(GetNextFishState());
  }
}

// Gives the twitch speed at the current point of the cycle and moves the cycle on, so it should
// run once per frame. The speeds are totals spread over their ramps: a StartTwick of 0.2 over a
// StartDuration of 0.5 is 0.4 per second, adding about 0.2 in all. With a TotalDuration of 2 and
// an EndDuration of 0.5 the end ramp runs from 1.5 to 2, and between the ramps the speed is 0.
float CoreMechanicsModel::TwickRate(float dt) {
  const auto& twick = _state->TwickSettings;
  const float t = _twickTime;
  _twickTime = t + dt;
  if (t > twick.TotalDuration + twick.CycleDelay) {
    // The cycle restarts, yet this frame's rate is still the one at t.
    _twickTime = 0;
  } else if (t > twick.TotalDuration) {
    return 0;
  }
  if (t < twick.StartDuration) return twick.StartTwick / twick.StartDuration;
  if (t >= twick.TotalDuration - twick.EndDuration) return twick.EndTwick / twick.EndDuration;
  return 0;
}

void CoreMechanicsModel::UpdateTension(float dt) {
  const auto& rod = *_state->RodConfig;
  const auto& upgrade = *_state->RodUpgradeConfig;
  if (CanGainTensionByTapEnergy()) AddTension(rod.RodSpeedTap() * dt * _state->TensionTapChangeCoefficient);
  if (CanGainTensionByHold()) AddTension(rod.RodSpeedHold() * dt * _state->TensionHoldChangeCoefficient);

  const auto& blacklist = _state->TwickSettings.BlacklistedStates;
  const bool blacklisted =
      blacklist && std::find(blacklist->begin(), blacklist->end(), GetFishState()) != blacklist->end();
  if (!blacklisted && (CanStartTwickByHold() || CanStartTwickByTaps()))
    AddTension(TwickRate(dt) * dt);
  else
    ResetTwickTime();

  AddTension(-upgrade.RodPowerDecreasing() * dt);
  const auto& generated = *_state->GeneratedFishingConfig;
  const FishState state = GetFishState();
  const float decrease = state == FishState::Resisting ? generated.ResistingPowerDecreasing()
                         : state == FishState::Resting ? generated.RestingPowerDecreasing()
                                                       : generated.StartStatePowerDecreasing();
  AddTension(-decrease * dt);

  // An outside clamp comes before the break and forced-resting checks, so it can hold tension
  // below their thresholds.
  if (_tensionClamp) SetTensionBar(std::clamp(TensionBar(), _tensionClamp->first, _tensionClamp->second));
  // Tested before the final clamp, because that clamp would cut off a value above kHighestTension
  // and a threshold up there could not be reached.
  if (TensionBar() >= upgrade.PowerValueToBrokeLineImmediately()) _lineIsBroken = true;
  if (GetFishState() == FishState::Resisting && TensionBar() > _state->FishConfig->TensionPowerToForceResting())
    SetFishStateAndDuration(FishState::Resting);
  // The bounds lie slightly outside 0 to 1 on purpose for ProcessLineBreaking, which detects
  // strain by tension above 1 or below 0. Clamping to exactly 0 and 1 would stop its timer.
  SetTensionBar(std::clamp(TensionBar(), kLowestTension, kHighestTension));
}

void CoreMechanicsModel::ProcessLineBreaking(float dt) {
  const float tension = TensionBar();
  const bool outOfRange = tension > 1 || (_zeroTensionBreaksLine && tension < 0);
  if (outOfRange && !IsPowerMoveActive())
    _lineBreakingTime += dt;
  else
    _lineBreakingTime = 0;
  if (_lineBreakingTime >= _state->RodUpgradeConfig->TimeToBreakTheLine()) _lineIsBroken = true;
}

// The upper bound lets the bar rest at exactly 1, which is what UpdatePowerMove asks for.
void CoreMechanicsModel::AddEnergy(float delta) { SetEnergyBar(std::clamp(EnergyBar() + delta, 0.0f, 1.0f)); }

void CoreMechanicsModel::UpdateEnergy(float dt) {
  if (IsPowerMoveActive()) {
    // During the move the bar shows the share of time left: 1.5 seconds of 3 gives 0.5.
    SetEnergyBar(std::clamp(_currentStateTime / _lastPowerMoveDuration, 0.0f, 1.0f));
    return;
  }
  const auto& upgrade = *_state->RodUpgradeConfig;
  const float tension = TensionBar();
  // The three sources below are independent and can add up in one frame. Those for tension and
  // hold are rates scaled by dt, while a tap gives a fixed amount.
  if (tension >= upgrade.RodPowerLevelToGainEnergy()) AddEnergy(upgrade.PowerEnergyGain() * dt);
  if (_reelInput->Taped() && tension >= upgrade.RodPowerLevelToGainEnergyTAP() &&
      static_cast<int32_t>(_tapsQueue.size()) <= _state->FishingProcessConfig->MaxTaps())
    AddEnergy(upgrade.RodTapEnergyGain());
  if (_holdTime >= upgrade.DelayToGainPowerMoveEnergyByHold()) AddEnergy(upgrade.RodRotateEnergyGain() * dt);
}

void CoreMechanicsModel::UpdatePowerMove() {
  if (EnergyBar() >= 1 && _reelInput->PowerMoveTaped() && !IsPowerMoveActive()) {
    SetIsPowerMoveActive(true);
    SetFishState(FishState::Resting);
    // Both values are set together because UpdateEnergy divides the remaining time by the full
    // duration.
    _currentStateTime = _lastPowerMoveDuration = _state->RodUpgradeConfig->MovePowerDuration();
  }
  if (!IsPowerMoveActive()) return;
  _lineBreakingTime = 0;
  SetTensionBar(std::clamp(TensionBar(), 0.0f, 1.0f));
  // This step follows ProcessLineBreaking, so a power move started in the very frame the line
  // breaks still saves it.
  _lineIsBroken = false;
}

float CoreMechanicsModel::DepletionValue(float dt) const {
  const auto& upgrade = *_state->RodUpgradeConfig;
  if (IsPowerMoveActive()) {
    // Whole numbers multiply with wrap-around, as 32-bit integers do.
    const auto product = static_cast<int32_t>(static_cast<uint32_t>(upgrade.PowerMoveDamage()) *
                                              static_cast<uint32_t>(upgrade.Damage()));
    return dt * _damageMultiplier * static_cast<float>(product);
  }
  // Outside the damage zone a percentage from the line replaces both tension and
  // _damageMultiplier. Inside it, limits included, damage grows with tension: tension 0.6, reel
  // damage 50 and multiplier 1.65 give 49.5 per second.
  const float tension = TensionBar();
  const auto reelDamage = static_cast<float>(_equippedRodCardsData->GetCurrentReelUpgrade().Damage);
  if (tension < upgrade.LowerLimitDamageZone())
    return dt * _equippedRodCardsData->GetCurrentLineUpgrade().LowerLimitDamagePercent * reelDamage;
  if (tension > upgrade.UpperLimitDamageZone())
    return dt * _equippedRodCardsData->GetCurrentLineUpgrade().UpperLimitDamagePercent * reelDamage;
  return dt * _damageMultiplier * tension * reelDamage;
}

// Gathers damage for about a second and then takes it off the health in one piece, so health falls
// in steps. The first frame has _damageTime at 0 and just opens the window.
void CoreMechanicsModel::UpdateDamage(float dt) {
  float damage = 0;
  if (_damageTime > 0) {
    if (_damageTime < 1) {
      _damageTime += dt;
      _damageCumulative += DepletionValue(dt);
      return;
    }
    // Averages to one second's worth and leaves the rest for the next window. With 11 gathered
    // over 1.1 seconds, 10 is dealt, and 1 stays with a _damageTime of 0.1.
    damage = _damageCumulative / _damageTime;
  }
  SetFishHealth(FishHealth() - damage);
  if (FishHealth() <= 0) {
    _fishIsCaught = true;
    SetFishHealth(0);
    return;
  }
  _damageTime = std::fmod(_damageTime, 1.0f);
  _damageCumulative -= damage;
  _damageTime += dt;
  _damageCumulative += DepletionValue(dt);
}

}  // namespace game::fishing::pulling
