/*
 * Builds the free chest's settings from JSON: the loader shared with the cards reads the file and
 * hands the parsed values to FromJson.
 */
#include "game/features/chests/free_chest/free_chest_settings.h"

#include "game/features/cards/settings_file.h"

namespace game::features::chests {

std::shared_ptr<FreeChestSettings> FreeChestSettings::FromJson(const nlohmann::json& values) {
  auto settings = std::make_shared<FreeChestSettings>();
  // The default covers an absent key only; a string in its place throws.
  settings->AdditionalTimerTime = values.value("AdditionalTimerTime", DefaultAdditionalTimerTime);
  return settings;
}

std::shared_ptr<FreeChestSettings> FreeChestSettings::Load(const std::filesystem::path& file) {
  return cards::LoadSettingsFile(file, [](const nlohmann::json& values) { return FromJson(values); });
}

}  // namespace game::features::chests
