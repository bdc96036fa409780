/*
 * Defines the tuning values of the long-hold mechanics and the ways a rod id is turned into them.
 * A caller asks a provider with a rod id and reads the result through one read-only interface,
 * which has an immutable implementation and one with public fields. The decorator decides at each
 * call whether to hand out its settings object or to pass the rod id on to the provider it wraps.
 */
#pragma once
// A rod's long-hold mechanics. In this build every rod gets the stub's fixed
// configuration: the storage variant is not migrated yet, and the editor
// asset's decorator is bound nowhere.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/services/balancing/balancing_families.h"
#include "platform/di/di_container.h"

namespace game::services::balancing {

class ILongHoldMechanicsConfig {
 public:
  virtual ~ILongHoldMechanicsConfig() = default;
  virtual float HoldTime() const = 0;
  virtual float InterpolationTime() const = 0;
  virtual float TensionCheck() const = 0;
  virtual float Speed() const = 0;
  // Returns a reference into the config, so hold the shared pointer while using it. With the stub,
  // a config taken from a temporary pointer is destroyed at the end of that expression, and the
  // list goes with it.
  virtual const std::vector<int32_t>& AiPullerSkipZones() const = 0;
};

class LongHoldMechanicsConfig final : public ILongHoldMechanicsConfig {
 public:
  // The four floats come in the order hold time, interpolation time, tension check, speed.
  // Swapping two of them still compiles, so check the order at every call.
  LongHoldMechanicsConfig(float holdTime, float interpolationTime, float tensionCheck, float speed,
                          std::vector<int32_t> aiPullerSkipZones)
      : _holdTime(holdTime),
        _interpolationTime(interpolationTime),
        _tensionCheck(tensionCheck),
        _speed(speed),
        _aiPullerSkipZones(std::move(aiPullerSkipZones)) {}
  float HoldTime() const override { return _holdTime; }
  float InterpolationTime() const override { return _interpolationTime; }
  float TensionCheck() const override { return _tensionCheck; }
  float Speed() const override { return _speed; }
  const std::vector<int32_t>& AiPullerSkipZones() const override { return _aiPullerSkipZones; }

 private:
  const float _holdTime;
  const float _interpolationTime;
  const float _tensionCheck;
  const float _speed;
  const std::vector<int32_t> _aiPullerSkipZones;
};

// Ones everywhere and no skipped zone, a new object for every rod.
class LongHoldMechanicsConfigStub final : public ILongHoldMechanicsBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<ILongHoldMechanicsBalancingProvider>;
  std::shared_ptr<const ILongHoldMechanicsConfig> LongHoldMechanicsConfig(int32_t currentRodId) const override;
};

// Always NotImplementedException "Storage migration, method won't work for now".
class LongHoldMechanicsConfigStorageProvider final : public ILongHoldMechanicsBalancingProvider {
 public:
  std::shared_ptr<const ILongHoldMechanicsConfig> LongHoldMechanicsConfig(int32_t currentRodId) const override;
};

// A concrete class despite its leading I. Its values start at zero, not at the stub's ones, so
// switching the override on with nothing filled in gives zeros and an empty list.
class ILongHoldMechanicsConfigScriptableObjProvider final : public ILongHoldMechanicsConfig {
 public:
  // Not part of the config interface; the decorator is what reads it.
  bool OverrideSettings = false;
  float _holdTime = 0;
  float _interpolationTime = 0;
  float _tensionCheck = 0;
  float _speed = 0;
  std::vector<int32_t> _aiPullerSkipZones;
  float HoldTime() const override { return _holdTime; }
  float InterpolationTime() const override { return _interpolationTime; }
  float TensionCheck() const override { return _tensionCheck; }
  float Speed() const override { return _speed; }
  const std::vector<int32_t>& AiPullerSkipZones() const override { return _aiPullerSkipZones; }
};

class LongHoldMechanicsBalancingScriptableObjDecoratorProvider final : public ILongHoldMechanicsBalancingProvider {
 public:
  // Settings must not be null, as every lookup reads its flag first. The original is reached only
  // while that flag is off.
  LongHoldMechanicsBalancingScriptableObjDecoratorProvider(std::shared_ptr<const ILongHoldMechanicsBalancingProvider> original,
                                                           std::shared_ptr<const ILongHoldMechanicsConfigScriptableObjProvider> settings)
      : _original(std::move(original)), _settings(std::move(settings)) {}
  std::shared_ptr<const ILongHoldMechanicsConfig> LongHoldMechanicsConfig(int32_t currentRodId) const override {
    // The override is all or nothing: the rod id is ignored and no single value falls back to the
    // original. The settings object itself is returned, so later changes to its fields show in
    // configs already handed out.
    if (_settings->OverrideSettings) return _settings;
    return _original->LongHoldMechanicsConfig(currentRodId);
  }

 private:
  std::shared_ptr<const ILongHoldMechanicsBalancingProvider> _original;
  std::shared_ptr<const ILongHoldMechanicsConfigScriptableObjProvider> _settings;
};

class LongHoldMechanicsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::balancing
