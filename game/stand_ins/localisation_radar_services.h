#pragma once
// Stand-ins for the localisation part of the game balancing and localisation
// subsystem, and for the radar and rod button assets its families use; texts
// are their keys.
#include <memory>
#include <string>

#include "game/stand_ins/localisation_data_provider.h"
#include "platform/di/di_container.h"

namespace game::stand_ins {

class KeyLocalisationDataProvider final : public LocalisationDataProvider {
 public:
  std::string GetTutorialText(const std::string& key) const override { return key; }
};
class StorageLocalisationProvider final {};
class MeasurementProvider final {};

class ICurrentLocationRadarConfigProvider {
 public:
  virtual ~ICurrentLocationRadarConfigProvider() = default;
};
class CurrentLocationRadarConfigProvider final : public ICurrentLocationRadarConfigProvider {
 public:
  using Interfaces = platform::di::Contracts<ICurrentLocationRadarConfigProvider>;
};

// Editor-set assets.
class RadarLocationConfigs final {};
class RadarTargetSplashSettings final {};
class IRodButtonSettings {
 public:
  virtual ~IRodButtonSettings() = default;
};
class RodButtonSettings final : public IRodButtonSettings {
 public:
  using Interfaces = platform::di::Contracts<IRodButtonSettings>;
};

}  // namespace game::stand_ins
