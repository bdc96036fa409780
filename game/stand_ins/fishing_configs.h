#pragma once
// The fishing tuning rows of the balancing services, until they exist: only
// the values the round state reads. The balancing subsystem replaces these
// with its own configuration classes.
#include <cstdint>
#include <vector>

namespace game::stand_ins {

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

}  // namespace game::stand_ins
