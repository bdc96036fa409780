/*
 * Fills the monitor's settings in two passes with different strictness. FromDesignerValues lays
 * the asset's values over the defaults and throws on a bad window, level or type. Setup then lays
 * the global configuration over the result and skips unusable values one by one.
 */
#include "game/services/performance/performance_monitor_settings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "game/networking/global_config.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"

namespace game::services::performance {

std::shared_ptr<PerformanceMonitorSettings> PerformanceMonitorSettings::FromDesignerValues(const nlohmann::json& values,
                                                                                           const std::string& assetName) {
  auto settings = std::make_shared<PerformanceMonitorSettings>();
  try {
    // Kept as an integer until checked, so that 3, which is Automatic in the enum, is refused
    // along with other numbers that are not levels.
    const auto quality = values.value("DefaultQuality", static_cast<int32_t>(settings->DefaultQuality));
    if (!IsQualityLevel(quality))
      throw platform::FormatException(
          fmt::format("{0}: DefaultQuality {1} is not a quality level (0, 1 or 2).", assetName, quality));
    settings->DefaultQuality = static_cast<GraphicsSettings>(quality);
    settings->MeasureIntervalSeconds = values.value("MeasureIntervalSeconds", settings->MeasureIntervalSeconds);
    settings->ContinuousMeasureIntervalSeconds =
        values.value("ContinuousMeasureIntervalSeconds", settings->ContinuousMeasureIntervalSeconds);
    settings->FpsToDecreaseQuality = values.value("FpsToDecreaseQuality", settings->FpsToDecreaseQuality);
    settings->FpsToIncreaseQuality = values.value("FpsToIncreaseQuality", settings->FpsToIncreaseQuality);
  } catch (const nlohmann::json::exception& e) {
    // A value of the wrong type lands here and leaves with the asset's name; a missing key throws
    // nothing and keeps the default.
    throw platform::FormatException(fmt::format("{0}: {1}", assetName, e.what()));
  }
  for (const auto& [name, window] : {std::pair{"MeasureIntervalSeconds", settings->MeasureIntervalSeconds},
                                     std::pair{"ContinuousMeasureIntervalSeconds", settings->ContinuousMeasureIntervalSeconds}})
    if (!(window > 0))
      throw platform::FormatException(fmt::format("{0}: {1} must be greater than 0, not {2}.", assetName, name, window));
  return settings;
}

void PerformanceMonitorSettings::Setup(const networking::IGlobalConfig* config) {
  if (!config) return;
  const int32_t quality = config->DefaultQuality();
  // 1 is taken, 3 is logged and ignored, and -1 is ignored without a line.
  if (IsQualityLevel(quality)) {
    DefaultQuality = static_cast<GraphicsSettings>(quality);
  } else if (quality > HighestQualityLevel) {
    // Applying it later would throw inside the storage-sync handlers and stop every start.
    platform::engine::EngineLog::LogError(fmt::format(
        "[PerformanceMonitor] DefaultQuality {0} of the global configuration is not a quality level; keeping {1}", quality,
        static_cast<int32_t>(DefaultQuality)));
  }
  // Zero, negative and not-a-number values keep the field: an FpsInterval of 0 leaves a 10-second
  // window at 10.
  auto take = [](float& field, float value) {
    if (value > 0) field = value;
  };
  take(MeasureIntervalSeconds, config->FpsInterval());
  take(ContinuousMeasureIntervalSeconds, config->FpsContinuousInterval());
  take(FpsToDecreaseQuality, config->FpsToDecreaseQuality());
  take(FpsToIncreaseQuality, config->FpsToIncreaseQuality());
}

}  // namespace game::services::performance
