#pragma once
// The radar mini-game's tuning: per-location layouts and the target splash
// times, set by the designer in editor assets, and the common values the
// balance tables give. Records of the radar field are declared here, below
// the mini-game that owns them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game::services::balancing {

struct TimeRange {
  float MinTime = 0;
  float MaxTime = 0;
  bool operator==(const TimeRange&) const = default;
};

struct MinigameFieldSize {
  float LeftEdge = 0;
  float RightEdge = 0;
  float Height = 0;
  float VerticalPositionOffset = 0;
  bool operator==(const MinigameFieldSize&) const = default;
};

class IRadarConfig {
 public:
  virtual ~IRadarConfig() = default;
  virtual MinigameFieldSize FieldSize() const = 0;
  virtual float MarkerSpeed() const = 0;
  virtual int32_t DefaultMarkerDirection() const = 0;
  virtual float DefaultMarkerPosition() const = 0;
};

// One location's layout.
class RadarConfig final : public IRadarConfig {
 public:
  MinigameFieldSize _fieldSize;
  float _markerSpeed = 0;
  int32_t _defaultMarkerDirection = 0;
  float _defaultMarkerPosition = 0;

  MinigameFieldSize FieldSize() const override { return _fieldSize; }
  float MarkerSpeed() const override { return _markerSpeed; }
  int32_t DefaultMarkerDirection() const override { return _defaultMarkerDirection; }
  // Kept inside the field: clamped to its left and right edges.
  float DefaultMarkerPosition() const override;
};

using RadarConfigs = std::unordered_map<int16_t, std::shared_ptr<const IRadarConfig>>;

// The layouts by location id; each location is expected once.
class RadarLocationConfigs final {
 public:
  std::vector<std::pair<int16_t, std::shared_ptr<RadarConfig>>> _configs;
  // Built on first use and kept.
  const RadarConfigs& Configs() const;

 private:
  mutable std::optional<RadarConfigs> _configsDictionary;
};

class ITargetSplashConfig {
 public:
  virtual ~ITargetSplashConfig() = default;
  virtual balancing::TimeRange TimeRange() const = 0;
};

class ScriptableObjectTargetSplashConfig final : public ITargetSplashConfig {
 public:
  balancing::TimeRange _timeRange;
  balancing::TimeRange TimeRange() const override { return _timeRange; }
};

class ICommonRadarConfig {
 public:
  virtual ~ICommonRadarConfig() = default;
  virtual float MaxZoneProbability() const = 0;
  virtual float MinZoneProbability() const = 0;
  virtual float MinZeroZoneProbability() const = 0;
  virtual float MarkerSpeedCoefficient() const = 0;
  virtual float FishZoneRegenerationTime() const = 0;
  virtual std::string GetResultText(int16_t id) const = 0;
};

class IRadarUnlockConfig {
 public:
  virtual ~IRadarUnlockConfig() = default;
  virtual int32_t RadarSystemUnlockValue() const = 0;
  virtual int32_t RadarBoostersUnlockValue() const = 0;
};

class IRadarTutorialConfig {
 public:
  virtual ~IRadarTutorialConfig() = default;
  virtual float CastingTutorialResultThreshold() const = 0;
  virtual int32_t CastingTutorialSuccessfulFishingNumber() const = 0;
  virtual int32_t UpgradeTutorialSuccessfulFishingNumber() const = 0;
  virtual int32_t BoosterTutorialSuccessfulFishingNumber() const = 0;
};

}  // namespace game::services::balancing
