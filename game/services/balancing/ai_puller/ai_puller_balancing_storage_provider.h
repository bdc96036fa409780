#pragma once
// A rod's pulling-assist zones: while the tension lies in a zone, the fight
// rescales the fish's speed, the player's tap and hold speeds and the change
// of tension by the zone's factors. The assist tests them in the order given.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/services/balancing/balancing_families.h"
#include "platform/di/di_container.h"

namespace game::services::balancing {

class IRodTensionEntryConfig {
 public:
  virtual ~IRodTensionEntryConfig() = default;
  virtual const std::string& ZoneName() const = 0;
  virtual int32_t ZoneId() const = 0;
  virtual float TensionZoneMin() const = 0;
  virtual float TensionZoneMax() const = 0;
  virtual float RandomZone() const = 0;
  virtual float TensionInfluence() const = 0;
  virtual float FishSpeedInfluence() const = 0;
  virtual float PlayerTapSpeedInfluence() const = 0;
  virtual float PlayerHoldSpeedInfluence() const = 0;
};

using RodTensionEntries = std::vector<std::shared_ptr<const IRodTensionEntryConfig>>;

class IAiPullerRodConfig {
 public:
  virtual ~IAiPullerRodConfig() = default;
  // Evaluated anew at each call: the assist takes it once and keeps it.
  virtual RodTensionEntries Entries() const = 0;
};

// A value record of one zone's values.
struct RodTensionEntryConfig : public IRodTensionEntryConfig {
  std::string _zoneName;
  int32_t _zoneId = 0;
  float _tensionZoneMin = 0;
  float _tensionZoneMax = 0;
  float _randomZone = 0;
  float _tensionInfluence = 0;
  float _fishSpeedInfluence = 0;
  float _playerTapSpeedInfluence = 0;
  float _playerHoldSpeedInfluence = 0;

  const std::string& ZoneName() const override { return _zoneName; }
  int32_t ZoneId() const override { return _zoneId; }
  float TensionZoneMin() const override { return _tensionZoneMin; }
  float TensionZoneMax() const override { return _tensionZoneMax; }
  float RandomZone() const override { return _randomZone; }
  float TensionInfluence() const override { return _tensionInfluence; }
  float FishSpeedInfluence() const override { return _fishSpeedInfluence; }
  float PlayerTapSpeedInfluence() const override { return _playerTapSpeedInfluence; }
  float PlayerHoldSpeedInfluence() const override { return _playerHoldSpeedInfluence; }
};

// The zone's row read once, named "rod:{rod}, zone: {zone}".
struct RodTensionEntryConfigStorageProvider final : public RodTensionEntryConfig {
  RodTensionEntryConfigStorageProvider(int32_t rod, int32_t zone);
};

// The rod's rows by ascending priority (equal priorities in table order).
class IAiPullerRodConfigStorageProvider final : public IAiPullerRodConfig {
 public:
  explicit IAiPullerRodConfigStorageProvider(int32_t rodId) : _rodId(rodId) {}
  RodTensionEntries Entries() const override;

 private:
  int32_t _rodId;
};

class AiPullerBalancingStorageProvider final : public IAiPullerBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IAiPullerBalancingProvider>;
  // A rod without rows gets no entries.
  std::shared_ptr<const IAiPullerRodConfig> GetAiPullerConfigForRod(int32_t rodId) const override;
};

// The editor-set zones, answered for every rod while OverrideSettings is on.
class IAiPullerRodConfigSriptableObjProvider final : public IAiPullerRodConfig {
 public:
  bool OverrideSettings = false;
  std::vector<std::shared_ptr<const RodTensionEntryConfig>> Items;
  RodTensionEntries Entries() const override { return {Items.begin(), Items.end()}; }
};

class AiPullerBalancingScriptableObjDecoratorProvider final : public IAiPullerBalancingProvider {
 public:
  AiPullerBalancingScriptableObjDecoratorProvider(std::shared_ptr<const IAiPullerBalancingProvider> original,
                                                  std::shared_ptr<const IAiPullerRodConfigSriptableObjProvider> settings)
      : _original(std::move(original)), _settings(std::move(settings)) {}
  std::shared_ptr<const IAiPullerRodConfig> GetAiPullerConfigForRod(int32_t rodId) const override {
    if (_settings->OverrideSettings) return _settings;
    return _original->GetAiPullerConfigForRod(rodId);
  }

 private:
  std::shared_ptr<const IAiPullerBalancingProvider> _original;
  std::shared_ptr<const IAiPullerRodConfigSriptableObjProvider> _settings;
};

class AiPullerBalancingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::balancing
