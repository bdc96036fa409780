/*
 * Turns the list of type names in the settings JSON into enum values, then on first request into a
 * map from type to position, which the boosters service sorts by.
 */
#include "game/features/cards/boosters/boosters_settings.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/features/cards/settings_file.h"

#include "platform/system/exceptions.h"

namespace game::features::cards {

std::shared_ptr<BoostersSettings> BoostersSettings::FromJson(const nlohmann::json& values) {
  std::vector<BoosterTypeEnum> order;
  for (const auto& name : values.at("BoostersOrder")) {
    const auto text = name.get<std::string>();
    std::optional<BoosterTypeEnum> type;
    for (const auto& member : ::Orvendal::EnumInfo<BoosterTypeEnum>().Members)
      if (member.Name == text) type = member.Value;
    // One unknown name rejects the whole file. Names must match the enum's spelling exactly,
    // including case.
    if (!type) throw platform::ArgumentException("Unknown booster type " + text, "BoostersOrder");
    order.push_back(*type);
  }
  return std::make_shared<BoostersSettings>(std::move(order));
}

std::shared_ptr<BoostersSettings> BoostersSettings::Load(const std::filesystem::path& file) {
  return LoadSettingsFile(file, [](const nlohmann::json& values) { return FromJson(values); });
}

const std::map<BoostersSettings::BoosterTypeEnum, int32_t>& BoostersSettings::BoostersIndex() {
  if (!_boostersIndex) {
    // Built aside and stored when complete, so after a duplicate throws, the next call tries again
    // and throws too. The order Sonar, Weight gives Sonar 0 and Weight 1.
    std::map<BoosterTypeEnum, int32_t> index;
    for (size_t i = 0; i < _boostersOrder.size(); ++i)
      if (!index.emplace(_boostersOrder[i], static_cast<int32_t>(i)).second)
        throw platform::ArgumentException(
            "An item with the same key has already been added. Key: " + Orvendal::EnumToString(_boostersOrder[i]), "key");
    _boostersIndex = std::move(index);
  }
  return *_boostersIndex;
}

}  // namespace game::features::cards
