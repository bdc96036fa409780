#pragma once
// The catch probability of each target from the marker's angular distance
// to it: the maximum inside the dead zone, falling to the zone's minimum at
// the zone's edge and on to the lowest value at the zero zone's edge. The
// shot target's probability is the one number of the cast the server gets.
#include <memory>

#include "game/fishing/radar/radar_records.h"
#include "platform/di/dependencies.h"

namespace game::services::balancing {
class ICommonRadarConfig;
class IRadarBalancingProvider;
}  // namespace game::services::balancing

namespace game::fishing::radar {

class IMarkerData;
class ITargetsCollectionData;
struct TargetSize;

class IProbabilityCalculator {
 public:
  virtual ~IProbabilityCalculator() = default;
  // Writes every target's probability result.
  virtual void CalculateProbability() = 0;
  virtual ProbabilityResult GetProbabilityResult(float probability) const = 0;
};

class ProbabilityCalculator final : public IProbabilityCalculator {
 public:
  using Interfaces = platform::di::Contracts<IProbabilityCalculator>;
  using Dependencies = platform::di::Deps<IMarkerData, ITargetsCollectionData, services::balancing::IRadarBalancingProvider>;
  ProbabilityCalculator(std::shared_ptr<IMarkerData> marker, std::shared_ptr<ITargetsCollectionData> targetsCollection,
                        std::shared_ptr<services::balancing::IRadarBalancingProvider> radarBalancingProvider);

  void CalculateProbability() override;
  ProbabilityResult GetProbabilityResult(float probability) const override;
  // The probability at `distance` degrees of angle from a target of `size`.
  float ProbabilityAt(float distance, const TargetSize& size) const;

 private:
  std::shared_ptr<IMarkerData> _marker;
  std::shared_ptr<ITargetsCollectionData> _targetsCollection;
  std::shared_ptr<const services::balancing::ICommonRadarConfig> _config;
};

}  // namespace game::fishing::radar
