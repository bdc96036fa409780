#pragma once
// What the fight reads outside the round state: the few balancing values of
// the facade and the player's current area. The composition root answers
// them from the balancing facade and the player state; the fight simulator
// from its own rows.
#include <cstdint>
#include <memory>

#include "game/player_state/rod_config.h"

namespace game::services::balancing {
class IFishTensionBehavioursConfig;
class IAiPullerRodConfig;
class ILongHoldMechanicsConfig;
}  // namespace game::services::balancing

namespace game::fishing::pulling {

class IPullingBalancing {
 public:
  virtual ~IPullingBalancing() = default;
  virtual bool ZeroTensionBreaksLine() const = 0;
  virtual float GetAreaExploringRodDamageKog(int32_t locationId) const = 0;
  // One behaviour set, drawn with equal chance from the configured sets.
  virtual std::shared_ptr<const services::balancing::IFishTensionBehavioursConfig> GetRandomFishTensionBehavioursConfig() const = 0;
  virtual std::shared_ptr<const services::balancing::IAiPullerRodConfig> GetAiPullerConfigForRod(int32_t rodId) const = 0;
  virtual std::shared_ptr<const player_state::IRodConfig> GetRodBalancing(int32_t rodId) const = 0;
  virtual std::shared_ptr<const services::balancing::ILongHoldMechanicsConfig> LongHoldMechanicsConfig(int32_t configId) const = 0;
};

class IPullingPlayerState {
 public:
  virtual ~IPullingPlayerState() = default;
  virtual int32_t CurrentLocation() const = 0;
};

}  // namespace game::fishing::pulling
