/*
 * Turns a JSON object into benchmark settings, starting from a default-built object so that its
 * member initializers serve as the fallbacks.
 */
#include "game/dev_tools/cheats/benchmark_ai_settings.h"

#include "game/features/cards/settings_file.h"

namespace game::dev_tools {

std::shared_ptr<BenchmarkAiSettings> BenchmarkAiSettings::FromJson(const nlohmann::json& values) {
  auto settings = std::make_shared<BenchmarkAiSettings>();
  // The fallback covers only a missing key: a value that is present but cannot convert to the
  // number type throws.
  settings->FishHealth = values.value("FishHealth", settings->FishHealth);
  settings->TensionBarEdgeValue = values.value("TensionBarEdgeValue", settings->TensionBarEdgeValue);
  settings->DelayBeforeButtonPress = values.value("DelayBeforeButtonPress", settings->DelayBeforeButtonPress);
  return settings;
}

std::shared_ptr<BenchmarkAiSettings> BenchmarkAiSettings::Load(const std::filesystem::path& file) {
  return features::cards::LoadSettingsFile(file, [](const nlohmann::json& values) { return FromJson(values); });
}

}  // namespace game::dev_tools
