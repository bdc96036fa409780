#pragma once
// Stand-ins for the radar and rod button assets the balancing families use.
#include "platform/di/di_container.h"

namespace game::stand_ins {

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
