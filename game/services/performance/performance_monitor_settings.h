#pragma once
// The frame-rate thresholds and windows the monitor works with: the
// designer's values, overridden once by the global configuration.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/services/performance/graphics_settings.h"

namespace game::networking {
class IGlobalConfig;
}

namespace game::services::performance {

class PerformanceMonitorSettings {
 public:
  GraphicsSettings DefaultQuality = GraphicsSettings::Medium;
  float MeasureIntervalSeconds = 10;
  float ContinuousMeasureIntervalSeconds = 60;
  float FpsToDecreaseQuality = 30;
  float FpsToIncreaseQuality = 55;

  // The designer's values over the defaults; FormatException naming
  // `assetName` when a window is not above 0 or the default quality is not
  // a level, so a broken asset stops the start before anything runs on it.
  static std::shared_ptr<PerformanceMonitorSettings> FromDesignerValues(const nlohmann::json& values,
                                                                        const std::string& assetName);

  // Takes the configuration's values that are usable: thresholds and windows
  // above 0, a default quality that is a level (any other one from 0 up
  // keeps the asset's with an error line). Null changes nothing.
  void Setup(const networking::IGlobalConfig* config);
};

}  // namespace game::services::performance
