/*
 * Declares three read-only configuration interfaces, table-backed implementations of them, and two
 * kinds of provider that hand them out. A storage provider constructs a table-backed configuration
 * for each request, while a decorator holds an asset, a switch and another provider, and asks the
 * switch on each request which of the two sources should answer. Callers get a shared pointer to a
 * const interface either way and cannot tell the sources apart by type. The lifetimes do differ: a
 * table-backed result is a private copy of one row, whereas an asset result is the very object the
 * decorator holds.
 */
#pragma once
// The timing of the scripted pulling tutorials from their single-row tables:
// tutorial step 3, tutorial state 2 and the tension-limit pulling state. Every
// call reads the row again into a new configuration, whose values then stay.
// The decorators answer from the tutorial's editor assets unless an asset's
// UseStorageValuesInstead is set; nothing binds them in this build.
#include <memory>

#include "game/services/balancing/balancing_families.h"
#include "platform/di/di_container.h"

namespace game::services::balancing {

// A slow-motion request of the interface toolkit, declared below it.
struct TimeScalingData {
  // Both members start at zero, so an empty {} means a time scale of 0 and not the neutral 1.
  float TimeScale = 0;
  float Duration = 0;
  // Compares both floats exactly, without tolerance, so values that went through different
  // arithmetic may differ in the last bit.
  bool operator==(const TimeScalingData&) const = default;
};

// Implemented by the table-backed class below and by anything used as an asset in the step 3
// decorator. All getters are pure, so a new one must be added to every implementation.
class ITutorialStep3Config {
 public:
  virtual ~ITutorialStep3Config() = default;
  virtual float DelayBefore2aStep() const = 0;
  virtual float TensionLevelToEnterStep2a() const = 0;
  // A float although it counts taps, so a fractional table value such as 3.5 comes through
  // unrounded.
  virtual float NumTapsToEnd2a() const = 0;
  virtual float MinTimeAmountToEnd2a() const = 0;
  virtual float EnergyLevelToStart2c() const = 0;
  virtual float TimeToSwitchTo2cPlus() const = 0;
  virtual float TimeToApplyFullHealthDepletion() const = 0;
  virtual float LowTensionValue() const = 0;
  virtual float LowTensionHintMinimalDuration() const = 0;
  // Returned by value: the caller owns its pair and cannot change the configuration through it.
  virtual TimeScalingData Step2aTimeScalingIntro() const = 0;
  virtual TimeScalingData Step2aTimeScalingOutro() const = 0;
  virtual TimeScalingData Step2cTimeScalingIntro() const = 0;
  virtual TimeScalingData Step2cPlusTimeScalingIntro() const = 0;
  virtual TimeScalingData Step2cTimeScalingOutro() const = 0;
};
// Covers more than its name suggests: besides the hint and holding values it carries the delays,
// scalings and button flags of steps 3a to 4f.
class ITutorialState2Config {
 public:
  virtual ~ITutorialState2Config() = default;
  virtual float HideAnimationWaitTime() const = 0;
  virtual float ShowMinHintPowerBarValue() const = 0;
  virtual float ShowMaxHintPowerBarValue() const = 0;
  virtual float HintsMinShowTime() const = 0;
  virtual float MinHoldingTime() const = 0;
  virtual float MinReleasingTime() const = 0;
  virtual float From3aTo3bStepsDelay() const = 0;
  virtual float Before4bStepDelay() const = 0;
  virtual float From4bTo4cStepsDelay() const = 0;
  virtual float From4cTo4dStepsDelay() const = 0;
  virtual float ShowTime4dStep() const = 0;
  virtual float Before4fStepDelay() const = 0;
  virtual float ShowTime4fStep() const = 0;
  virtual TimeScalingData Step3TimeScalingIntro() const = 0;
  virtual TimeScalingData Step3TimeScalingOutro() const = 0;
  virtual TimeScalingData Step4TimeScalingIntro() const = 0;
  virtual TimeScalingData Step4TimeScalingOutro() const = 0;
  // The flags are separate per sub-step, so one may be on while the others are off.
  virtual bool UseOkButtonFor3a() const = 0;
  virtual bool UseOkButtonFor4b() const = 0;
  virtual bool UseOkButtonFor4d() const = 0;
  virtual bool UseOkButtonFor4f() const = 0;
};
// Served by the same provider as state 2, yet independent of it: it has its own table, and in the
// decorator its own asset and switch.
class ITutorialTensionLimitPullingStateConfig {
 public:
  virtual ~ITutorialTensionLimitPullingStateConfig() = default;
  virtual float MinTension() const = 0;
  virtual float MaxTension() const = 0;
  virtual float ShowHintTime() const = 0;
};
// A snapshot of the step 3 row. The constructor fills the members and no method changes them, so
// the getters keep returning the same values for as long as the object lives.
class TutorialStep3ConfigStorageProvider final : public ITutorialStep3Config {
 public:
  // Reads the table at once, so the table storage must be ready before an object is created.
  TutorialStep3ConfigStorageProvider();
  float DelayBefore2aStep() const override { return _delayBefore2aStep; }
  float TensionLevelToEnterStep2a() const override { return _tensionLevelToEnterStep2a; }
  float NumTapsToEnd2a() const override { return _numTapsToEnd2a; }
  float MinTimeAmountToEnd2a() const override { return _minTimeAmountToEnd2a; }
  float EnergyLevelToStart2c() const override { return _energyLevelToStart2c; }
  float TimeToSwitchTo2cPlus() const override { return _timeToSwitchTo2cPlus; }
  float TimeToApplyFullHealthDepletion() const override { return _timeToApplyFullHealthDepletion; }
  float LowTensionValue() const override { return _lowTensionValue; }
  float LowTensionHintMinimalDuration() const override { return _lowTensionHintMinimalDuration; }
  TimeScalingData Step2aTimeScalingIntro() const override { return _step2aTimeScalingIntro; }
  TimeScalingData Step2aTimeScalingOutro() const override { return _step2aTimeScalingOutro; }
  TimeScalingData Step2cTimeScalingIntro() const override { return _step2cTimeScalingIntro; }
  TimeScalingData Step2cPlusTimeScalingIntro() const override { return _step2cPlusTimeScalingIntro; }
  TimeScalingData Step2cTimeScalingOutro() const override { return _step2cTimeScalingOutro; }

 private:
  // The floats have no initializers and hold indeterminate values until the constructor assigns
  // them; std::make_shared does not zero them, because the constructor is user-provided.
  float _delayBefore2aStep;
  float _tensionLevelToEnterStep2a;
  float _numTapsToEnd2a;
  float _minTimeAmountToEnd2a;
  float _energyLevelToStart2c;
  float _timeToSwitchTo2cPlus;
  float _timeToApplyFullHealthDepletion;
  float _lowTensionValue;
  float _lowTensionHintMinimalDuration;
  // Unlike the floats above, these start as {0, 0} through the defaults in TimeScalingData, so a
  // forgotten assignment would show as a zero scaling.
  TimeScalingData _step2aTimeScalingIntro;
  TimeScalingData _step2aTimeScalingOutro;
  TimeScalingData _step2cTimeScalingIntro;
  TimeScalingData _step2cPlusTimeScalingIntro;
  TimeScalingData _step2cTimeScalingOutro;
};
// The table-backed form of ITutorialState2Config, despite the Step2 in its name. Like the step 3
// class, it is fixed once constructed.
class TutorialStep2ConfigStorageProvider final : public ITutorialState2Config {
 public:
  // Copies the whole row in one go, so all values of one object come from the same read.
  TutorialStep2ConfigStorageProvider();
  float HideAnimationWaitTime() const override { return _hideAnimationWaitTime; }
  float ShowMinHintPowerBarValue() const override { return _showMinHintPowerBarValue; }
  float ShowMaxHintPowerBarValue() const override { return _showMaxHintPowerBarValue; }
  float HintsMinShowTime() const override { return _hintsMinShowTime; }
  float MinHoldingTime() const override { return _minHoldingTime; }
  float MinReleasingTime() const override { return _minReleasingTime; }
  float From3aTo3bStepsDelay() const override { return _from3aTo3bStepsDelay; }
  float Before4bStepDelay() const override { return _before4bStepDelay; }
  float From4bTo4cStepsDelay() const override { return _from4bTo4cStepsDelay; }
  float From4cTo4dStepsDelay() const override { return _from4cTo4dStepsDelay; }
  float ShowTime4dStep() const override { return _showTime4dStep; }
  float Before4fStepDelay() const override { return _before4fStepDelay; }
  float ShowTime4fStep() const override { return _showTime4fStep; }
  TimeScalingData Step3TimeScalingIntro() const override { return _step3TimeScalingIntro; }
  TimeScalingData Step3TimeScalingOutro() const override { return _step3TimeScalingOutro; }
  TimeScalingData Step4TimeScalingIntro() const override { return _step4TimeScalingIntro; }
  TimeScalingData Step4TimeScalingOutro() const override { return _step4TimeScalingOutro; }
  bool UseOkButtonFor3a() const override { return _useOkButtonFor3a; }
  bool UseOkButtonFor4b() const override { return _useOkButtonFor4b; }
  bool UseOkButtonFor4d() const override { return _useOkButtonFor4d; }
  bool UseOkButtonFor4f() const override { return _useOkButtonFor4f; }

 private:
  // Filled only by the constructor; none of these floats has a default to fall back on.
  float _hideAnimationWaitTime;
  float _showMinHintPowerBarValue;
  float _showMaxHintPowerBarValue;
  float _hintsMinShowTime;
  float _minHoldingTime;
  float _minReleasingTime;
  float _from3aTo3bStepsDelay;
  float _before4bStepDelay;
  float _from4bTo4cStepsDelay;
  float _from4cTo4dStepsDelay;
  float _showTime4dStep;
  float _before4fStepDelay;
  float _showTime4fStep;
  TimeScalingData _step3TimeScalingIntro;
  TimeScalingData _step3TimeScalingOutro;
  TimeScalingData _step4TimeScalingIntro;
  TimeScalingData _step4TimeScalingOutro;
  // Also without defaults: reading a flag the constructor had not set would be undefined
  // behaviour, not false.
  bool _useOkButtonFor3a;
  bool _useOkButtonFor4b;
  bool _useOkButtonFor4d;
  bool _useOkButtonFor4f;
};
// The smallest of the three snapshots, with three plain floats and no scalings. It follows the
// same rule: read once in the constructor, then unchanged.
class TutorialTensionLimitPullingStateConfigStorageProvider final : public ITutorialTensionLimitPullingStateConfig {
 public:
  TutorialTensionLimitPullingStateConfigStorageProvider();
  float MinTension() const override { return _minTension; }
  float MaxTension() const override { return _maxTension; }
  float ShowHintTime() const override { return _showHintTime; }

 private:
  // Set in the constructor body, with no initializers here.
  float _minTension;
  float _maxTension;
  float _showHintTime;
};
// Stateless source for step 3. It caches nothing, so a table load between two calls shows in the
// second result while the first keeps its values.
class TutorialStep3BalancingStorageProvider final : public ITutorialStep3BalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<ITutorialStep3BalancingProvider>;
  // Never returns null: it either gives a new configuration or lets an exception out.
  std::shared_ptr<const ITutorialStep3Config> GetTutorialStep3Config() const override;
};

// Answers two unrelated queries through one interface, so a decorator for it has to carry an asset
// and a switch for each.
class TutorialState2AndTensionLimitPullingBalancingStorageProvider final
    : public ITutorialState2AndTensionLimitPullingBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<ITutorialState2AndTensionLimitPullingBalancingProvider>;
  // The result does not depend on this provider staying alive, since the configuration holds its
  // own copies.
  std::shared_ptr<const ITutorialState2Config> GetTutorialState2Config() const override;
  std::shared_ptr<const ITutorialTensionLimitPullingStateConfig> GetTutorialTensionLimitPullingStateConfig() const override;
};

// The switch the tutorial's editor assets carry beside their values.
class IUseStorageValuesInstead {
 public:
  virtual ~IUseStorageValuesInstead() = default;
  // The decorators ask this on every getter call and do not remember the answer, so an
  // implementation may change it at run time and the next call follows.
  virtual bool UseStorageValuesInstead() const = 0;
};

// Chooses between one asset and a wrapped provider. Usually the same object is passed as both
// settings and switch, but the two are separate parameters and may be different objects.
class TutorialStep3BalancingScriptableObjDecoratorProvider final : public ITutorialStep3BalancingProvider {
 public:
  // The asset as its configuration and as its switch.
  TutorialStep3BalancingScriptableObjDecoratorProvider(std::shared_ptr<const ITutorialStep3BalancingProvider> original,
                                                       std::shared_ptr<const ITutorialStep3Config> settings,
                                                       std::shared_ptr<const IUseStorageValuesInstead> settingsSwitch)
      : _original(std::move(original)), _settings(std::move(settings)), _settingsSwitch(std::move(settingsSwitch)) {}
  // With the switch off, repeated calls return the same asset pointer, so changes to the asset
  // show through results already handed out. With it on, the wrapped provider decides; the storage
  // provider gives a new snapshot each time.
  std::shared_ptr<const ITutorialStep3Config> GetTutorialStep3Config() const override {
    // The switch is dereferenced without a test, so it must not be null. The wrapped provider is
    // touched only when the switch is on, and a null asset would be returned as it is when the
    // switch is off.
    return _settingsSwitch->UseStorageValuesInstead() ? _original->GetTutorialStep3Config() : _settings;
  }

 private:
  // Shared ownership keeps the wrapped provider and the asset alive as long as the decorator,
  // whoever else lets go of them.
  std::shared_ptr<const ITutorialStep3BalancingProvider> _original;
  std::shared_ptr<const ITutorialStep3Config> _settings;
  std::shared_ptr<const IUseStorageValuesInstead> _settingsSwitch;
};

// Holds two asset and switch pairs over one wrapped provider. The pairs do not affect each other:
// state 2 may come from the tables while the tension limit still comes from its asset.
class TutorialState2AndTensionLimitPullingBalancingScriptableObjDecoratorProvider final
    : public ITutorialState2AndTensionLimitPullingBalancingProvider {
 public:
  // Each asset is followed by its own switch, state 2 first. Both switches have the same type, so
  // exchanging them would compile and let one asset's flag steer the other configuration.
  TutorialState2AndTensionLimitPullingBalancingScriptableObjDecoratorProvider(
      std::shared_ptr<const ITutorialState2AndTensionLimitPullingBalancingProvider> original,
      std::shared_ptr<const ITutorialState2Config> state2Settings, std::shared_ptr<const IUseStorageValuesInstead> state2Switch,
      std::shared_ptr<const ITutorialTensionLimitPullingStateConfig> tensionLimitSettings,
      std::shared_ptr<const IUseStorageValuesInstead> tensionLimitSwitch)
      : _original(std::move(original)),
        _state2Settings(std::move(state2Settings)),
        _state2Switch(std::move(state2Switch)),
        _tensionLimitSettings(std::move(tensionLimitSettings)),
        _tensionLimitSwitch(std::move(tensionLimitSwitch)) {}
  // Consults only the state 2 switch. With that switch on, the asset is never used and may be
  // null.
  std::shared_ptr<const ITutorialState2Config> GetTutorialState2Config() const override {
    return _state2Switch->UseStorageValuesInstead() ? _original->GetTutorialState2Config() : _state2Settings;
  }
  // The same choice for the tension limit. For example, with an asset minimum of 0.5 and a table
  // minimum of 0.1, the caller reads 0.5 until the switch is turned on and 0.1 from the next call.
  std::shared_ptr<const ITutorialTensionLimitPullingStateConfig> GetTutorialTensionLimitPullingStateConfig() const override {
    return _tensionLimitSwitch->UseStorageValuesInstead() ? _original->GetTutorialTensionLimitPullingStateConfig()
                                                          : _tensionLimitSettings;
  }

 private:
  // Serves both getters, so it is needed as soon as either switch can be on.
  std::shared_ptr<const ITutorialState2AndTensionLimitPullingBalancingProvider> _original;
  std::shared_ptr<const ITutorialState2Config> _state2Settings;
  std::shared_ptr<const IUseStorageValuesInstead> _state2Switch;
  std::shared_ptr<const ITutorialTensionLimitPullingStateConfig> _tensionLimitSettings;
  std::shared_ptr<const IUseStorageValuesInstead> _tensionLimitSwitch;
};

// Binds the table-backed provider for step 3 alone; the state 2 and tension-limit provider has its
// own installer, so a container that needs both must run both.
class TutorialStep3BalancingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// Binds the storage provider directly, so the editor assets play no part in what this binding
// resolves to.
class TutorialState2AndTensionLimitPullingBalancingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::balancing
