#pragma once
// The tension-zone assist: each rod has tension zones, and while the tension
// lies in one, the zone scales the fish's pull, the tap and hold speeds (by
// swapping scaled views of the round's configurations in for the core's
// frame) and the frame's whole tension change (after it). The zone-id
// decreasing mechanic adds, once the tension has reached a chosen zone, a
// shifted copy of that zone in front of it for the rest of the fight.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/fishing/pulling/mechanics_interfaces.h"
#include "game/fishing/pulling/pulling_readers.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/cards/cards_faces.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::services::balancing {
class IRodTensionEntryConfig;
}

namespace game::fishing::pulling {

struct TensionZoneData {
  int32_t ZoneId = 0;
  std::string DebugName;
  float StartZone = 0;
  float EndZone = 0;
  float StartWorkZone = 0;
  float EndWorkZone = 0;
  float IdleTime = 0;
  float TensionInfluence = 1;
  float FishSpeedInfluence = 1;
  float PlayerTapSpeedInfluence = 1;
  float PlayerHoldSpeedInfluence = 1;

  // Lower bounds exclusive, upper bounds inclusive.
  bool CheckTensionInRange(float t) const { return StartZone < t && t <= EndZone; }
  bool CheckTensionInWorkZone(float t) const { return StartWorkZone < t && t <= EndWorkZone; }
  bool RequiresPreUpdate() const {
    return FishSpeedInfluence != 1 || PlayerTapSpeedInfluence != 1 || PlayerHoldSpeedInfluence != 1;
  }
  bool RequiresPostUpdate() const { return TensionInfluence != 1; }
};

class AiPullerSharedData {
 public:
  // The current zone's id; -1 while the tension is in no zone.
  int32_t ZoneId = -1;
};

// The fish's decreases times a multiplier; refuses every write.
class AiPullerGeneratedFishingConfigDecorator final : public player_state::IGeneratedFishingConfig {
 public:
  float FishPowerMultiplier = 1;
  std::shared_ptr<player_state::IGeneratedFishingConfig> Original;

  float ResistingPowerDecreasing() const override { return Original->ResistingPowerDecreasing() * FishPowerMultiplier; }
  float RestingPowerDecreasing() const override { return Original->RestingPowerDecreasing() * FishPowerMultiplier; }
  float StartStatePowerDecreasing() const override { return Original->StartStatePowerDecreasing() * FishPowerMultiplier; }
  void SetResistingPowerDecreasing(float) override { Refuse(); }
  void SetRestingPowerDecreasing(float) override { Refuse(); }
  void SetStartStatePowerDecreasing(float) override { Refuse(); }

 private:
  [[noreturn]] static void Refuse();
};

// The rod's tap and hold speeds times their multipliers; the rest passes.
class AiPullerRodConfigDecorator final : public player_state::IRodConfig {
 public:
  float RodSpeedTapMult = 1;
  float RodSpeedHoldMult = 1;
  std::shared_ptr<const player_state::IRodConfig> Original;

  float RodSpeedTap() const override { return Original->RodSpeedTap() * RodSpeedTapMult; }
  float RodSpeedHold() const override { return Original->RodSpeedHold() * RodSpeedHoldMult; }
  const std::vector<int16_t>& LocationsId() const override { return Original->LocationsId(); }
  const std::string& SpriteId() const override { return Original->SpriteId(); }
  float RodTapSpeedingDuration() const override { return Original->RodTapSpeedingDuration(); }
  int32_t RodMaxTapAccumulation() const override { return Original->RodMaxTapAccumulation(); }
  float HoldActivateTime() const override { return Original->HoldActivateTime(); }
  float TimeCycle() const override { return Original->TimeCycle(); }
  const std::vector<float>& TapCoefficients() const override { return Original->TapCoefficients(); }
  int32_t ZoneIdDecreasing() const override { return Original->ZoneIdDecreasing(); }
  float ZoneIdDecreasingDeltaMin() const override { return Original->ZoneIdDecreasingDeltaMin(); }
  float ZoneIdDecreasingDeltaMax() const override { return Original->ZoneIdDecreasingDeltaMax(); }
  ::Common::Base::Types::Enums::ItemRarity Rarity() const override { return Original->Rarity(); }
  int32_t ComboId() const override { return Original->ComboId(); }
  int32_t ComboConfigId() const override { return Original->ComboConfigId(); }
  int32_t LongHoldMechanicsConfigId() const override { return Original->LongHoldMechanicsConfigId(); }
  int32_t WellDoneTextId() const override { return Original->WellDoneTextId(); }
};

// Swaps a scaled view into one of the round state's configuration slots for
// the core's frame, with the contract of the game utilities'
// CachedObjectSwapper: a second swap before a restore does nothing, and the
// restore writes back what the swap replaced. It writes the slot in place,
// as a fight frame swaps three times and the general swapper's read and
// write functions cost two indirect calls and six shared-pointer count
// changes a swap; this one changes two.
template <class T>
class ConfigSlotSwapper {
 public:
  // The slot must outlive the swapper.
  explicit ConfigSlotSwapper(std::shared_ptr<T>& slot) : _slot(&slot) {}

  std::shared_ptr<T> OverrideObject;
  // What the slot held before the swap, until the restore gives it back.
  const std::shared_ptr<T>& CachedObject() const { return _cachedObject; }

  void SwapObjects() {
    if (_objectsSwapped) return;
    _cachedObject = std::exchange(*_slot, OverrideObject);
    _objectsSwapped = true;
  }
  void RestoreObjects() {
    if (!_objectsSwapped) return;
    *_slot = std::move(_cachedObject);
    _objectsSwapped = false;
  }

 private:
  std::shared_ptr<T>* _slot;
  std::shared_ptr<T> _cachedObject;
  bool _objectsSwapped = false;
};

using RodConfigSwapper = ConfigSlotSwapper<const player_state::IRodConfig>;
using GeneratedConfigSwapper = ConfigSlotSwapper<player_state::IGeneratedFishingConfig>;

// Points a decorator at a slot's current object, unless the slot holds the
// decorator itself. An unchanged original is left as it is: reassigning it
// would cost two count changes every frame.
template <class TDecorator, class T>
void DecorateCurrent(TDecorator& decorator, const std::shared_ptr<T>& current) {
  if (current.get() != static_cast<const T*>(&decorator) && decorator.Original != current) decorator.Original = current;
}

class AiPullerModel final : public SwitchedMechanics,
                            public IMechanicsReset,
                            public IMechanicsPreUpdate,
                            public IMechanicsPostUpdate {
 public:
  using Dependencies = platform::di::Deps<player_state::FishingStateModel, AiPullerSharedData>;
  using Interfaces =
      platform::di::Contracts<IMechanicsReset, IMechanicsPreUpdate, IMechanicsPostUpdate, IMechanicsActivationState>;

  AiPullerModel(std::shared_ptr<player_state::FishingStateModel> state, std::shared_ptr<AiPullerSharedData> sharedData);

  // Builds the fight's zones from the rod's rows, each start bound moved by
  // a fresh draw within its RandomZone.
  void SetConfig(const services::balancing::IAiPullerRodConfig& config);
  void ResetMechanics() override;
  const ReactiveBool& PreUpdateEnabled() const override { return _activated; }
  const ReactiveBool& PostUpdateEnabled() const override { return _activated; }
  void PreUpdate() override;
  void PostUpdate() override;

  std::vector<TensionZoneData> ZoneModels;
  const TensionZoneData* CurrentZone() const { return _currentZone < 0 ? nullptr : &ZoneModels[_currentZone]; }
  // Inserts keeping the current zone the same zone.
  void InsertZone(std::size_t index, TensionZoneData zone);
  // Raised every pre-update with the current zone (null for none). The
  // pointer is valid until the zone list changes.
  platform::Event<const TensionZoneData*> ZoneChanged;

  class BalancingInjector final : public IMechanicsBalancingInjector {
   public:
    using Dependencies = platform::di::Deps<AiPullerModel, IPullingBalancing, player_state::IEquippedRodCardsData,
                                            platform::di::Arg<bool>>;
    BalancingInjector(std::shared_ptr<AiPullerModel> model, std::shared_ptr<IPullingBalancing> balancing,
                      std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod, bool injectNow);
    void InjectConfig() override;

   private:
    std::shared_ptr<AiPullerModel> _model;
    std::shared_ptr<IPullingBalancing> _balancing;
    std::shared_ptr<player_state::IEquippedRodCardsData> _equippedRod;
  };

 private:
  void SetCurrentZone(int32_t index);

  std::shared_ptr<player_state::FishingStateModel> _state;
  GeneratedConfigSwapper _generatedSwapper;
  RodConfigSwapper _rodSwapper;
  std::shared_ptr<AiPullerGeneratedFishingConfigDecorator> _fishSpeedDecorator;
  std::shared_ptr<AiPullerRodConfigDecorator> _rodSpeedDecorator;
  std::shared_ptr<AiPullerSharedData> _sharedData;
  float _previousTension = 0;
  float _tensionDelta = 0;
  float _cachedTension = 0;
  int32_t _currentZone = -1;
};

class ZoneIdDecreasingMechanics final : public IMechanicsReset {
 public:
  using Dependencies = platform::di::Deps<AiPullerModel>;
  using Interfaces = platform::di::Contracts<IMechanicsReset>;
  explicit ZoneIdDecreasingMechanics(std::shared_ptr<AiPullerModel> model) : _model(std::move(model)) {}
  ~ZoneIdDecreasingMechanics() override;

  // A rod whose zones lack its ZoneIdDecreasing leaves the mechanic disarmed
  // for the fight (one debug line); the fight itself goes on.
  void Setup(const player_state::IRodConfig& rod);
  void ResetMechanics() override;
  bool Armed() const { return _armed; }

  class BalancingInjector final : public IMechanicsBalancingInjector {
   public:
    using Dependencies = platform::di::Deps<ZoneIdDecreasingMechanics, IPullingBalancing,
                                            player_state::IEquippedRodCardsData, platform::di::Arg<bool>>;
    BalancingInjector(std::shared_ptr<ZoneIdDecreasingMechanics> mechanics, std::shared_ptr<IPullingBalancing> balancing,
                      std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod, bool injectNow);
    void InjectConfig() override;

   private:
    std::shared_ptr<ZoneIdDecreasingMechanics> _mechanics;
    std::shared_ptr<IPullingBalancing> _balancing;
    std::shared_ptr<player_state::IEquippedRodCardsData> _equippedRod;
  };

 private:
  void OnZoneChanged(const TensionZoneData* zone);
  void RemoveExtraZone();

  std::shared_ptr<AiPullerModel> _model;
  TensionZoneData _extraZone;
  int32_t _extraZoneListId = 0;
  bool _requiresZoneChangedSubscribe = true;
  int32_t _waitingZoneId = 0;
  bool _armed = false;
  platform::DisposablePtr _subscription;
};

// The rod of the equipped card; 0 when none is equipped.
int16_t EquippedRodId(const player_state::IEquippedRodCardsData& equippedRod);

}  // namespace game::fishing::pulling
