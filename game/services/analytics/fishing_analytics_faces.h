#pragma once
// What the fishing events read of the round's own parts, which live above
// this module: the radar's last probability and the pull's power-move
// measurements. The fishing round implements both.
#include <cstdint>

namespace game::services::analytics {

// The catch probability of the last radar result, 0 to 1.
class IRadarProbabilityData {
 public:
  virtual ~IRadarProbabilityData() = default;
  virtual float LastProbability() const = 0;
};

// The measurements of the last pull, kept until the next one starts.
class IFinishFishingAnalyticsTrackerData {
 public:
  virtual ~IFinishFishingAnalyticsTrackerData() = default;
  virtual int32_t PowerMoveActivations() const = 0;
  // The last sampled energy plus one full bar per activation.
  virtual float EnergySum() const = 0;
};

}  // namespace game::services::analytics
