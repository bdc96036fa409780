/*
 * Declares three mechanics that the list walks drive through a reset at fight start and a pre- and
 * post-update in each frame. Each answers both per-frame switches from the one inherited
 * _activated, so switching a mechanic off stops both calls, while the reset walk looks at no
 * switch and still reaches it. All three hold the same kinds of shared state, the
 * FishingStateModel and the reel input. Long hold also takes a config, which its nested injector
 * hands over from outside.
 */
#pragma once
// Three small mechanics around the core frame: the cycled tap reduction
// scales tap and hold speeds per tap of a time cycle, the long hold turns a
// long hold in chosen assist zones into a steady tension speed, and the idle
// play hands the tension to the fish's scripted behaviour while the player
// only keeps holding, switching the other extra mechanics off meanwhile.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/pulling/ai_puller_model.h"
#include "game/fishing/pulling/mechanics_lists.h"
#include "game/fishing/pulling/pulling_readers.h"
#include "game/fishing/pulling/reel_input.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/cards/cards_faces.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::services::balancing {
class IFishTensionBehavioursConfig;
class IFishTensionBehavioursStep;
class ILongHoldMechanicsConfig;
}  // namespace game::services::balancing

namespace game::fishing::pulling {

class CycledTapReduceCoreMechanicsModel final : public SwitchedMechanics,
                                                public IMechanicsReset,
                                                public IMechanicsPreUpdate,
                                                public IMechanicsPostUpdate {
 public:
  using Dependencies = platform::di::Deps<player_state::FishingStateModel, IReelInput>;
  using Interfaces =
      platform::di::Contracts<IMechanicsReset, IMechanicsPreUpdate, IMechanicsPostUpdate, IMechanicsActivationState>;
  CycledTapReduceCoreMechanicsModel(std::shared_ptr<player_state::FishingStateModel> state,
                                    std::shared_ptr<IReelInput> reelInput);

  void ResetMechanics() override;
  // The override is needed although SwitchedMechanics has a method of the same name: that one is
  // not virtual and its class does not derive from IMechanicsPreUpdate, so it cannot fill the
  // interface's pure virtual. Without it the class would stay abstract.
  const ReactiveBool& PreUpdateEnabled() const override { return _activated; }
  const ReactiveBool& PostUpdateEnabled() const override { return _activated; }
  void PreUpdate() override;
  void PostUpdate() override;

  // Reads the value straight from the decorator, with no copy kept here, so the decorator must
  // exist before the first call.
  float Multiplier() const { return _rodSpeedDecorator->RodSpeedTapMult; }
  int32_t CycleTap() const { return _cycleTap; }

 private:
  void SetMultiplier(float value);

  std::shared_ptr<player_state::FishingStateModel> _state;
  std::shared_ptr<IReelInput> _reelInput;
  RodConfigSwapper _rodSwapper;
  std::shared_ptr<AiPullerRodConfigDecorator> _rodSpeedDecorator;
  float _cycleTime = 0;
  int32_t _cycleTap = 0;
  int32_t _lastTapId = 0;
  bool _configsSwapped = false;
};

class LongHoldMechanics final : public SwitchedMechanics,
                                public IMechanicsReset,
                                public IMechanicsPreUpdate,
                                public IMechanicsPostUpdate {
 public:
  using Dependencies = platform::di::Deps<player_state::FishingStateModel, AiPullerSharedData, IReelInput>;
  using Interfaces =
      platform::di::Contracts<IMechanicsReset, IMechanicsPreUpdate, IMechanicsPostUpdate, IMechanicsActivationState>;
  LongHoldMechanics(std::shared_ptr<player_state::FishingStateModel> state, std::shared_ptr<AiPullerSharedData> sharedData,
                    std::shared_ptr<IReelInput> reelInput);

  void SetConfig(std::shared_ptr<const services::balancing::ILongHoldMechanicsConfig> config);
  // Restarts the hold timer and leaves the config and the zone list alone, so a reset by itself
  // does not call for a new injection.
  void ResetMechanics() override { _holdTime = 0; }
  const ReactiveBool& PreUpdateEnabled() const override { return _activated; }
  const ReactiveBool& PostUpdateEnabled() const override { return _activated; }
  void PreUpdate() override;
  void PostUpdate() override;

  // Carries the tuning from balancing to the mechanic. The trailing bool comes from the binder:
  // true for a construct-time binding, false when an init or reset decorator builds the injector
  // and calls InjectConfig later. It has to stay the last argument, as the binders pass it alone.
  class BalancingInjector final : public IMechanicsBalancingInjector {
   public:
    using Dependencies = platform::di::Deps<LongHoldMechanics, IPullingBalancing, player_state::IEquippedRodCardsData,
                                            platform::di::Arg<bool>>;
    BalancingInjector(std::shared_ptr<LongHoldMechanics> mechanics, std::shared_ptr<IPullingBalancing> balancing,
                      std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod, bool injectNow);
    void InjectConfig() override;

   private:
    // The injector shares ownership of the mechanic, and the mechanic holds no pointer back, so
    // the two form no ownership cycle.
    std::shared_ptr<LongHoldMechanics> _mechanics;
    std::shared_ptr<IPullingBalancing> _balancing;
    std::shared_ptr<player_state::IEquippedRodCardsData> _equippedRod;
  };

 private:
  std::shared_ptr<player_state::FishingStateModel> _state;
  std::shared_ptr<AiPullerSharedData> _sharedData;
  // Separate from the inherited _activated: the walks decide by _activated whether to call the
  // updates at all, and this flag has no part in that.
  ReactiveBool _mechanicsActive{false};
  std::shared_ptr<IReelInput> _reelInput;
  std::shared_ptr<const services::balancing::ILongHoldMechanicsConfig> _config;
  float _holdTime = 0;
  float _prevTension = 0;
  // A rod names a few zones: a scan of a short list is cheaper every frame
  // than a hashed lookup.
  std::vector<int32_t> _supportedZones;
};

// This class is itself offered as an IMechanicsActivationState and also takes a list of them. If
// the list contains this mechanic, its building must be put off, as LazyListDecorator does, or
// each would need the other first. A walk that sets the whole list to false would then also stop
// this mechanic's own updates, so it has to be left out or switched back on.
class IdlePlayingMechanics final : public SwitchedMechanics,
                                   public IMechanicsReset,
                                   public IMechanicsPreUpdate,
                                   public IMechanicsPostUpdate {
 public:
  using ActivationList = IMechanicsListProvider<IMechanicsActivationState>;
  using Dependencies =
      platform::di::Deps<player_state::FishingStateModel, IPullingBalancing, ActivationList, IReelInput>;
  using Interfaces =
      platform::di::Contracts<IMechanicsReset, IMechanicsPreUpdate, IMechanicsPostUpdate, IMechanicsActivationState>;
  IdlePlayingMechanics(std::shared_ptr<player_state::FishingStateModel> state,
                       std::shared_ptr<IPullingBalancing> balancing, std::shared_ptr<ActivationList> activateMechanics,
                       std::shared_ptr<IReelInput> reelInput);
  ~IdlePlayingMechanics() override;

  void ResetMechanics() override;
  const ReactiveBool& PreUpdateEnabled() const override { return _activated; }
  const ReactiveBool& PostUpdateEnabled() const override { return _activated; }
  void PreUpdate() override;
  void PostUpdate() override;
  void SetMechanicsActiveState(bool active);

  // -1 before the first scripted step.
  int32_t CurrentStep() const { return _currentStep; }
  float CurrentSpeed() const { return _currentSpeed; }

 private:
  std::shared_ptr<player_state::FishingStateModel> _state;
  std::shared_ptr<IPullingBalancing> _balancing;
  std::shared_ptr<ActivationList> _activateMechanics;
  std::shared_ptr<IReelInput> _reelInput;
  std::shared_ptr<const services::balancing::IFishTensionBehavioursConfig> _settings;
  // Borrowed, not owned: the vector it points at must outlive its use here. It starts null and
  // needs an assignment before it is read through.
  const std::vector<std::shared_ptr<const services::balancing::IFishTensionBehavioursStep>>* _steps = nullptr;
  float _holdTime = 0;
  bool _firstHoldStarted = false;
  // The starting -1 is no valid index into the steps, so rule it out before indexing with it.
  int32_t _currentStep = -1;
  int32_t _maxBehaviours = 0;
  float _stepDuration = 0;
  bool _swapHappen = true;
  bool _firstTapCaptured = false;
  float _lastTension = 0;
  float _currentSpeed = 0;
  platform::DisposablePtr _subscription;
};

// Editor switches of the mechanics' debug lines; no mechanic reads them.
struct FcMechanicsDebugSettings {
  bool LogAiPuller = false;
  bool LogCycledTapReduceCoreMechanics = false;
  bool LogIdlePlayingCoreMechanics = false;
  bool LogLongHoldCoreMechanics = false;
  bool LogZoneIdDecreasingMechanics = false;
};

}  // namespace game::fishing::pulling
