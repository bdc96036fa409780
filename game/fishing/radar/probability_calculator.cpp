/*
 * Turns the marker's distance from each target into a probability and a grade, and writes both to
 * the target's model. The distance picks one of four bands, and the grade is then read from the
 * probability alone, against the same three config limits.
 */
#include "game/fishing/radar/probability_calculator.h"

#include <algorithm>
#include <cmath>

#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/radar/radar_configs.h"

namespace game::fishing::radar {

namespace {

// From `inner` to `outer` probability as the distance goes from the inner
// to the outer radius; the start value when both radii are equal.
float Interpolate(float distance, float innerRadius, float outerRadius, float inner, float outer) {
  const float span = outerRadius - innerRadius;
  // Equal radii would divide by zero, so they give the start value.
  const float t = span == 0 ? 0.0f : std::clamp((distance - innerRadius) / span, 0.0f, 1.0f);
  return inner + (outer - inner) * t;
}

}  // namespace

ProbabilityCalculator::ProbabilityCalculator(std::shared_ptr<IMarkerData> marker,
                                             std::shared_ptr<ITargetsCollectionData> targetsCollection,
                                             std::shared_ptr<services::balancing::IRadarBalancingProvider> radarBalancingProvider)
    : _marker(std::move(marker)),
      _targetsCollection(std::move(targetsCollection)),
      _config(radarBalancingProvider->GetCommonRadarConfig()) {}

void ProbabilityCalculator::CalculateProbability() {
  const float marker = _marker->Position().Value();
  for (const auto& target : _targetsCollection->Targets()) {
    const float distance = std::abs(marker - target.Data->Position().x);
    target.Model->UpdateProbability(GetProbabilityResult(ProbabilityAt(distance, target.Data->TargetSize().Value())));
  }
}

// The bands are tested from the inside out, so each check relies on the ones before it. With
// diameters 4, 20 and 40, a maximum of 1 and a zone minimum of 0.5, distance 1 gives 1 and
// distance 5 gives 0.75. At distance 2, the dead zone's edge, the value drops at once from 1 to
// 0.9.
float ProbabilityCalculator::ProbabilityAt(float distance, const TargetSize& size) const {
  const float maximum = _config->MaxZoneProbability();
  const float zoneMinimum = _config->MinZoneProbability();
  const float lowest = _config->MinZeroZoneProbability();
  // The config sizes are diameters, while the distance is measured from the centre.
  const float zoneRadius = size.ZoneDiameter / 2;
  const float zeroZoneRadius = size.ZeroZoneDiameter / 2;
  if (distance < size.DeadZoneDiameter / 2) return maximum;
  // The zone falls from its centre, not from the dead zone's edge.
  if (distance <= zoneRadius) return Interpolate(distance, 0, zoneRadius, maximum, zoneMinimum);
  if (distance <= zeroZoneRadius) return Interpolate(distance, zoneRadius, zeroZoneRadius, zoneMinimum, lowest);
  return lowest;
}

// The limits are tested from the highest down. A probability equal to the lowest value gets None,
// so everything past the zero zone has no grade.
ProbabilityResult ProbabilityCalculator::GetProbabilityResult(float probability) const {
  const float maximum = _config->MaxZoneProbability();
  const float zoneMinimum = _config->MinZoneProbability();
  const float lowest = _config->MinZeroZoneProbability();
  RadarResultType grade = RadarResultType::None;
  if (probability >= maximum)
    grade = RadarResultType::Perfect;
  else if (probability >= zoneMinimum)
    grade = RadarResultType::Great;
  else if (probability > lowest)
    grade = RadarResultType::Nice;
  return {probability, grade};
}

}  // namespace game::fishing::radar
