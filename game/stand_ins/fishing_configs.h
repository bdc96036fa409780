#pragma once
// The fishing tuning rows of the balancing services, until they exist: only
// the values the round state reads. The balancing subsystem replaces these
// with its own configuration classes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared_model/enums/fishing_configs.h"
#include "shared_model/enums/item_type.h"

namespace game::stand_ins {

using FishState = ::Common::Base::Types::Enums::FishState;

struct TwickSettings {
  float StartTwick = 0;
  float EndTwick = 0;
  float TotalDuration = 0;
  float StartDuration = 0;
  float EndDuration = 0;
  float CycleDelay = 0;
  float MinHoldTime = 0;
  int32_t ConsequentTaps = 0;
  float TapWindow = 0;
  std::optional<std::vector<FishState>> BlacklistedStates;
  bool operator==(const TwickSettings&) const = default;
};

class IFishConfig {
 public:
  virtual ~IFishConfig() = default;
  std::string Name;
  std::string Description;
  ::Common::Base::Types::Enums::ItemRarity Rarity{};
  std::vector<std::string> TagNames;
  int16_t LocationId = 0;
  int32_t StartState = 0;
  // The twitch columns, as the row holds them.
  TwickSettings Twick;
};

inline TwickSettings GetTwickSettings(const IFishConfig& fishConfig) { return fishConfig.Twick; }

class IRodConfig {
 public:
  virtual ~IRodConfig() = default;
  std::vector<int16_t> LocationsId;
  std::string SpriteId;
};

class IFishingProcessConfig {
 public:
  virtual ~IFishingProcessConfig() = default;
  int32_t ThrowRetryPrice = 0;
};

// Filled per round by the pulling mechanics.
class IGeneratedFishingConfig {
 public:
  virtual ~IGeneratedFishingConfig() = default;
  std::vector<float> PowerDecreases;
};
class GeneratedFishingConfig final : public IGeneratedFishingConfig {};

// A value left unset answers nothing, so an override can leave it to the
// configuration it wraps.
class IRodUpgradeConfig {
 public:
  virtual ~IRodUpgradeConfig() = default;
  virtual std::optional<float> LowerLimitDamageZone() const = 0;
  virtual std::optional<float> RodPowerLevelToGainEnergy() const = 0;
};

class RodUpgradeConfig final : public IRodUpgradeConfig {
 public:
  RodUpgradeConfig(std::optional<float> lowerLimitDamageZone, std::optional<float> rodPowerLevelToGainEnergy)
      : _lower(lowerLimitDamageZone), _gain(rodPowerLevelToGainEnergy) {}
  std::optional<float> LowerLimitDamageZone() const override { return _lower; }
  std::optional<float> RodPowerLevelToGainEnergy() const override { return _gain; }

 private:
  std::optional<float> _lower, _gain;
};

class RodUpgradeConfigDecorator final : public IRodUpgradeConfig {
 public:
  RodUpgradeConfigDecorator(std::shared_ptr<const IRodUpgradeConfig> inner,
                            std::shared_ptr<const IRodUpgradeConfig> overriding)
      : Inner(std::move(inner)), Overriding(std::move(overriding)) {}

  std::optional<float> LowerLimitDamageZone() const override {
    return Pick(&IRodUpgradeConfig::LowerLimitDamageZone);
  }
  std::optional<float> RodPowerLevelToGainEnergy() const override {
    return Pick(&IRodUpgradeConfig::RodPowerLevelToGainEnergy);
  }

  std::shared_ptr<const IRodUpgradeConfig> Inner;
  const std::shared_ptr<const IRodUpgradeConfig> Overriding;

 private:
  std::optional<float> Pick(std::optional<float> (IRodUpgradeConfig::*value)() const) const {
    if (Overriding)
      if (auto set = ((*Overriding).*value)()) return set;
    return Inner ? ((*Inner).*value)() : std::nullopt;
  }
};

}  // namespace game::stand_ins
