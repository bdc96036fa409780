/*
 * Chooses a tension zone before the core's frame, then lets that zone scale what the core reads
 * and what it did to the tension. SetConfig fills the zone list, ResetMechanics records the
 * starting tension, and from then on PreUpdate and PostUpdate work as a pair around the core.
 * ZoneIdDecreasingMechanics listens to the event PreUpdate raises and edits the same list, so
 * pointers into it can go stale within a frame.
 */
#include "game/fishing/pulling/ai_puller_model.h"

#include <algorithm>

#include "game/services/balancing/ai_puller/ai_puller_balancing_storage_provider.h"
#include "libs/foundation/log.h"
#include "platform/engine/engine_random.h"
#include "platform/system/exceptions.h"

namespace game::fishing::pulling {

using Orvendal::Logger::Log;
using platform::engine::Random;

void AiPullerGeneratedFishingConfigDecorator::Refuse() {
  throw platform::InvalidOperationException("this implementation should not set value");
}

int16_t EquippedRodId(const player_state::IEquippedRodCardsData& equippedRod) {
  const auto& rod = equippedRod.EquippedRod().Value();
  return rod ? rod->ItemId : 0;
}

// The swappers keep the addresses of slots inside the state, so they are built from _state, which
// is declared before them and keeps it alive; the parameter has been moved from by then.
AiPullerModel::AiPullerModel(std::shared_ptr<player_state::FishingStateModel> state,
                             std::shared_ptr<AiPullerSharedData> sharedData)
    : _state(std::move(state)),
      _generatedSwapper(_state->GeneratedFishingConfig),
      _rodSwapper(_state->RodConfig),
      _fishSpeedDecorator(std::make_shared<AiPullerGeneratedFishingConfigDecorator>()),
      _rodSpeedDecorator(std::make_shared<AiPullerRodConfigDecorator>()),
      _sharedData(std::move(sharedData)) {
  _generatedSwapper.OverrideObject = _fishSpeedDecorator;
  _rodSwapper.OverrideObject = _rodSpeedDecorator;
}

void AiPullerModel::SetConfig(const services::balancing::IAiPullerRodConfig& config) {
  ZoneModels.clear();
  // The old index would point into the cleared list. Call this outside a PreUpdate and PostUpdate
  // pair, because at -1 PostUpdate skips the restore.
  _currentZone = -1;
  for (const auto& row : config.Entries()) {
    TensionZoneData zone;
    zone.ZoneId = row->ZoneId();
    zone.DebugName = row->ZoneName();
    // A minimum of 0.40 with a RandomZone of 0.05 starts between 0.35 and 0.45. PreUpdate also
    // accepts the unmoved work zone, so a draw of 0.37 widens the zone, while 0.43 still leaves it
    // starting at 0.40.
    zone.StartZone = row->TensionZoneMin() + Random::Range(-row->RandomZone(), row->RandomZone());
    zone.StartWorkZone = row->TensionZoneMin();
    zone.EndZone = zone.EndWorkZone = row->TensionZoneMax();
    zone.TensionInfluence = row->TensionInfluence();
    zone.FishSpeedInfluence = row->FishSpeedInfluence();
    zone.PlayerTapSpeedInfluence = row->PlayerTapSpeedInfluence();
    zone.PlayerHoldSpeedInfluence = row->PlayerHoldSpeedInfluence();
    ZoneModels.push_back(std::move(zone));
  }
}

void AiPullerModel::InsertZone(std::size_t index, TensionZoneData zone) {
  index = std::min(index, ZoneModels.size());
  ZoneModels.insert(ZoneModels.begin() + static_cast<std::ptrdiff_t>(index), std::move(zone));
  // An insert at or before the current zone pushes it one place on; -1 is below every index and
  // stays.
  if (_currentZone >= static_cast<int32_t>(index)) ++_currentZone;
}

// Without this, the first PostUpdate would scale the jump from the last fight's tension as if it
// were the frame's change.
void AiPullerModel::ResetMechanics() { _previousTension = _state->TensionBar(); }

void AiPullerModel::SetCurrentZone(int32_t index) {
  _currentZone = index;
  _sharedData->ZoneId = index < 0 ? -1 : ZoneModels[index].ZoneId;
  ZoneChanged(CurrentZone());
}

void AiPullerModel::PreUpdate() {
  _tensionDelta = 0;
  // The clamp serves the lookup alone: 1.2 still finds a zone ending at 1, while PostUpdate works
  // on the raw value.
  _cachedTension = std::clamp(_state->TensionBar(), 0.0f, 1.0f);
  int32_t found = -1;
  for (std::size_t i = 0; i < ZoneModels.size(); ++i) {
    const auto& zone = ZoneModels[i];
    // Where zones overlap, the earlier one in the list wins, which is how an inserted copy takes
    // precedence over the zone behind it.
    if (zone.CheckTensionInRange(_cachedTension) || zone.CheckTensionInWorkZone(_cachedTension)) {
      found = static_cast<int32_t>(i);
      break;
    }
  }
  SetCurrentZone(found);
  // Fetched after the event, since a handler may have inserted a zone and so moved both the
  // storage and the index.
  const TensionZoneData* zone = CurrentZone();
  if (!zone || !zone->RequiresPreUpdate()) return;
  _fishSpeedDecorator->FishPowerMultiplier = zone->FishSpeedInfluence;
  _rodSpeedDecorator->RodSpeedTapMult = zone->PlayerTapSpeedInfluence;
  _rodSpeedDecorator->RodSpeedHoldMult = zone->PlayerHoldSpeedInfluence;
  // The originals are taken before the swap, while the slots still hold the round's own objects.
  DecorateCurrent(*_fishSpeedDecorator, _state->GeneratedFishingConfig);
  DecorateCurrent(*_rodSpeedDecorator, _state->RodConfig);
  _generatedSwapper.SwapObjects();
  _rodSwapper.SwapObjects();
}

void AiPullerModel::PostUpdate() {
  if (const TensionZoneData* zone = CurrentZone()) {
    // Going from 0.50 to 0.56 with an influence of 0.5 gives a delta of 0.03 and a tension of
    // 0.53. Outside all zones the change stands unscaled.
    _tensionDelta = (_state->TensionBar() - _previousTension) * zone->TensionInfluence;
    _state->SetTensionBar(_previousTension + _tensionDelta);
    _generatedSwapper.RestoreObjects();
    _rodSwapper.RestoreObjects();
  }
  _previousTension = _state->TensionBar();
}

AiPullerModel::BalancingInjector::BalancingInjector(std::shared_ptr<AiPullerModel> model,
                                                    std::shared_ptr<IPullingBalancing> balancing,
                                                    std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
                                                    bool injectNow)
    : _model(std::move(model)), _balancing(std::move(balancing)), _equippedRod(std::move(equippedRod)) {
  if (injectNow) InjectConfig();
}

void AiPullerModel::BalancingInjector::InjectConfig() {
  const auto config = _balancing->GetAiPullerConfigForRod(EquippedRodId(*_equippedRod));
  if (config) _model->SetConfig(*config);
}

ZoneIdDecreasingMechanics::~ZoneIdDecreasingMechanics() {
  // The handler captures this object, so it must not outlive it in the model's event.
  if (_subscription) _subscription->Dispose();
}

// Has to follow SetConfig for the same rod, as it searches the zones built there and keeps the
// position it finds.
void ZoneIdDecreasingMechanics::Setup(const player_state::IRodConfig& rod) {
  _waitingZoneId = rod.ZoneIdDecreasing();
  const auto& zones = _model->ZoneModels;
  const auto found = std::find_if(zones.begin(), zones.end(), [this](const auto& z) { return z.ZoneId == _waitingZoneId; });
  _armed = found != zones.end();
  if (!_armed) {
    Log::Debug("[ZoneIdDecreasing] zone {0} is not among the rod's zones; the mechanic stays off this fight",
               _waitingZoneId);
    return;
  }
  _extraZoneListId = static_cast<int32_t>(found - zones.begin());
  const float delta = Random::Range(rod.ZoneIdDecreasingDeltaMin(), rod.ZoneIdDecreasingDeltaMax());
  _extraZone = TensionZoneData{};
  _extraZone.DebugName = "ZoneIdDecreasing Mechanics";
  // While the copy is current, the shared data therefore shows the id of the rod's last zone.
  _extraZone.ZoneId = zones.back().ZoneId;
  // One draw moves both ends, so the width is kept: 0.6 to 0.8 with a delta of -0.1 becomes 0.5 to
  // 0.7.
  _extraZone.StartZone = _extraZone.StartWorkZone = found->StartZone + delta;
  _extraZone.EndZone = _extraZone.EndWorkZone = found->EndZone + delta;
  _extraZone.TensionInfluence = found->TensionInfluence;
  _extraZone.FishSpeedInfluence = found->FishSpeedInfluence;
  _extraZone.PlayerTapSpeedInfluence = found->PlayerTapSpeedInfluence;
  _extraZone.PlayerHoldSpeedInfluence = found->PlayerHoldSpeedInfluence;
  _extraZone.IdleTime = 0;
}

void ZoneIdDecreasingMechanics::RemoveExtraZone() {
  auto& zones = _model->ZoneModels;
  const auto found = std::find_if(zones.begin(), zones.end(), [](const auto& z) {
    // Must match the name Setup gives the copy.
    return z.DebugName == "ZoneIdDecreasing Mechanics";
  });
  if (found != zones.end()) zones.erase(found);
}

void ZoneIdDecreasingMechanics::ResetMechanics() {
  if (!_armed) {
    // An earlier armed fight that never reached its zone may have left this subscription behind.
    if (_subscription) _subscription->Dispose();
    _subscription = nullptr;
    _requiresZoneChangedSubscribe = true;
    return;
  }
  // Still being subscribed means the zone was never reached, so no copy was inserted and there is
  // none to remove.
  if (!_requiresZoneChangedSubscribe) return;
  _requiresZoneChangedSubscribe = false;
  _subscription = _model->ZoneChanged.Add([this](const TensionZoneData* zone) { OnZoneChanged(zone); });
  RemoveExtraZone();
}

void ZoneIdDecreasingMechanics::OnZoneChanged(const TensionZoneData* zone) {
  if (!zone || zone->ZoneId != _waitingZoneId) return;
  // Fires once per fight. With the waiting zone at index 2, the copy takes 2 and the current index
  // becomes 3, so this frame keeps the waiting zone and the copy can win from the next lookup.
  _subscription->Dispose();
  _subscription = nullptr;
  _requiresZoneChangedSubscribe = true;
  _model->InsertZone(static_cast<std::size_t>(_extraZoneListId), _extraZone);
}

ZoneIdDecreasingMechanics::BalancingInjector::BalancingInjector(
    std::shared_ptr<ZoneIdDecreasingMechanics> mechanics, std::shared_ptr<IPullingBalancing> balancing,
    std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod, bool injectNow)
    : _mechanics(std::move(mechanics)), _balancing(std::move(balancing)), _equippedRod(std::move(equippedRod)) {
  if (injectNow) InjectConfig();
}

void ZoneIdDecreasingMechanics::BalancingInjector::InjectConfig() {
  const auto rod = _balancing->GetRodBalancing(EquippedRodId(*_equippedRod));
  if (rod) _mechanics->Setup(*rod);
}

}  // namespace game::fishing::pulling
