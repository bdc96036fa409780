/*
 * Builds the fader's settings from JSON, either already parsed or read from a file through the
 * shared settings loader.
 */
#include "game/features/cards_menu/cards_fader_settings.h"

#include "game/features/cards/settings_file.h"
#include "game/services/balancing/designer_values_reader.h"

namespace game::features::cards_menu {

std::shared_ptr<CardsFaderSettings> CardsFaderSettings::FromJson(const nlohmann::json& values) {
  const services::balancing::AssetReader reader("CardsFaderSettings");
  auto settings = std::make_shared<CardsFaderSettings>();
  // The curve already in the new object is passed as the fallback, so an omitted FadeCurve leaves
  // the constant opacity of 1.
  settings->FadeCurve = reader.Curve(values, "FadeCurve", "the asset", settings->FadeCurve);
  return settings;
}

std::shared_ptr<CardsFaderSettings> CardsFaderSettings::Load(const std::filesystem::path& file) {
  return cards::LoadSettingsFile(file, [](const nlohmann::json& values) { return FromJson(values); });
}

}  // namespace game::features::cards_menu
