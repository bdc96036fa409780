/*
 * Keeps fishing tuning in public fields and places it in front of another provider. Each of the
 * decorator's two calls looks at its own switch and either hands out the override object itself or
 * forwards to the wrapped provider, so one kind of tuning can be overridden without the other. The
 * switches are read at each call, so a change takes effect from the next request. Since the
 * override objects are shared and not copied, edits to their fields also show through pointers
 * handed out earlier.
 */
#pragma once
// The editor-set variants of the fishing process and tension behaviour
// tuning, and the decorator that answers from them while their override
// switch is on. The editor settings installer binds the assets; nothing binds
// the decorator, so the balance data always answers in this build.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/services/balancing/fishing_process/fishing_process_balancing_storage_provider.h"

namespace game::services::balancing {

// Its getters ignore the switch, which the decorator reads. An override replaces the whole set: a
// field left at its default answers with that default, not with the balance data's value.
class FishingProcessConfigScriptableObjProvider final : public IFishingProcessConfig {
 public:
  bool OverrideSettings = false;
  float _passiveFishMoveSpeed = 0;
  float _agressiveFishMoveSpeed = 0;
  float _fishVerticalSpeedMultiplier = 1;
  int32_t _throwRetryPrice = 0;
  float _tapWindow = 0;
  int32_t _maxTaps = 0;
  float _idlePlayingTime = 0;
  float _basePoints = 14;
  float _switchToNextStateTime = 0;

  int32_t ThrowRetryPrice() const override { return _throwRetryPrice; }
  float PassiveFishMoveSpeed() const override { return _passiveFishMoveSpeed; }
  float AggressiveFishMoveSpeed() const override { return _agressiveFishMoveSpeed; }
  float FishVerticalSpeedMultiplier() const override { return _fishVerticalSpeedMultiplier; }
  int32_t MaxTaps() const override { return _maxTaps; }
  float TapWindow() const override { return _tapWindow; }
  float IdlePlayingTime() const override { return _idlePlayingTime; }
  float SwitchToNextStateTime() const override { return _switchToNextStateTime; }
  float BasePoints() const override { return _basePoints; }
};

// Having virtual methods, it is no aggregate: create it first, then assign the fields. The getters
// read them at each call.
struct FishTensionBehavioursStep final : public IFishTensionBehavioursStep {
  float _tensionSpeedMin = 0;
  float _tensionSpeedMax = 0;
  float _timeMin = 0;
  float _timeMax = 0;
  float TensionSpeedMin() const override { return _tensionSpeedMin; }
  float TensionSpeedMax() const override { return _tensionSpeedMax; }
  float TimeMin() const override { return _timeMin; }
  float TimeMax() const override { return _timeMax; }
};

class FishTensionBehavioursConfigScriptableObjProvider final : public IFishTensionBehavioursConfig {
 public:
  bool OverrideSettings = false;
  // Steps play no sorting role here: they are handed out in the order of this list, unlike the
  // table-backed configuration, which sorts by step number.
  FishTensionBehavioursSteps StepsItems;
  const FishTensionBehavioursSteps& Steps() const override { return StepsItems; }
};

// All three pointers must be set, since the switches are read through the override pointers and
// the wrapped provider is called without a null test.
class FishingProcessBalancingScriptableObjDecoratorProvider final : public IFishingProcessBalancingProvider {
 public:
  FishingProcessBalancingScriptableObjDecoratorProvider(std::shared_ptr<const IFishingProcessBalancingProvider> original,
                                                        std::shared_ptr<const FishingProcessConfigScriptableObjProvider> overrideFishingProcess,
                                                        std::shared_ptr<const FishTensionBehavioursConfigScriptableObjProvider> overrideFishTensions)
      : _original(std::move(original)),
        _overrideFishingProcess(std::move(overrideFishingProcess)),
        _overrideFishTensions(std::move(overrideFishTensions)) {}
  std::shared_ptr<const IFishingProcessConfig> FishingProcessConfig() const override {
    // With the switch on, the wrapped provider is not asked, so a configuration is available even
    // before its Setup; with it off, its null from before Setup is passed on.
    if (_overrideFishingProcess->OverrideSettings) return _overrideFishingProcess;
    return _original->FishingProcessConfig();
  }
  std::shared_ptr<const IFishTensionBehavioursConfig> GetRandomFishTensionBehavioursConfig() const override {
    // No draw takes place here: each request gets the same behaviour while the switch is on.
    if (_overrideFishTensions->OverrideSettings) return _overrideFishTensions;
    return _original->GetRandomFishTensionBehavioursConfig();
  }

 private:
  std::shared_ptr<const IFishingProcessBalancingProvider> _original;
  std::shared_ptr<const FishingProcessConfigScriptableObjProvider> _overrideFishingProcess;
  std::shared_ptr<const FishTensionBehavioursConfigScriptableObjProvider> _overrideFishTensions;
};

}  // namespace game::services::balancing
