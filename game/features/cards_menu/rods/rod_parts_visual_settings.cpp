/*
 * Reads the rarity materials from JSON into a list and looks them up by rarity. Load passes the
 * file's values to FromJson, which checks the list entry by entry and refuses a bad one with its
 * path, such as "the asset.RarityMaterials[1].Rarity".
 */
#include "game/features/cards_menu/rods/rod_parts_visual_settings.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/features/cards/settings_file.h"
#include "game/services/balancing/designer_values_reader.h"

namespace game::features::cards_menu {

namespace {

constexpr const char* ListKey = "RarityMaterials";

ItemRarity RarityNamed(const services::balancing::AssetReader& reader, const nlohmann::json& entry, const std::string& at) {
  std::string name;
  reader.String(entry, "Rarity", at, name);
  // The name must match a member exactly, including case.
  for (const auto& member : Orvendal::EnumInfo<ItemRarity>().Members)
    if (member.Name == name) return member.Value;
  reader.Refuse(at + ".Rarity", "the name of a rarity");
}

}  // namespace

std::shared_ptr<platform::engine::Material> RodPartsVisualSettings::GetMaterialForRarity(ItemRarity rarity) const {
  for (const auto& entry : _rarityMaterials)
    if (entry.Rarity == rarity) return entry.Material;
  // Null also comes back from an entry whose material name is empty, so callers can't tell the two
  // cases apart.
  return nullptr;
}

std::shared_ptr<RodPartsVisualSettings> RodPartsVisualSettings::FromJson(const nlohmann::json& values) {
  const services::balancing::AssetReader reader("RodPartsVisualSettings");
  auto settings = std::make_shared<RodPartsVisualSettings>();
  const auto list = values.find(ListKey);
  // A document that isn't a JSON object ends here too, as find then returns end().
  if (list == values.end()) return settings;
  if (!list->is_array()) reader.Refuse(std::string("the asset.") + ListKey, "an array");
  for (size_t i = 0; i < list->size(); ++i) {
    const auto& entry = (*list)[i];
    const std::string at = std::string("the asset.") + ListKey + "[" + std::to_string(i) + "]";
    if (!entry.is_object()) reader.Refuse(at, "an object");
    std::string material;
    reader.String(entry, "Material", at, material);
    // Entries are kept in file order and duplicates aren't refused; the lookup takes the first.
    settings->_rarityMaterials.push_back(
        {RarityNamed(reader, entry, at), material.empty() ? nullptr : std::make_shared<platform::engine::Material>(material)});
  }
  return settings;
}

std::shared_ptr<RodPartsVisualSettings> RodPartsVisualSettings::Load(const std::filesystem::path& file) {
  return cards::LoadSettingsFile(file, [](const nlohmann::json& values) { return FromJson(values); });
}

}  // namespace game::features::cards_menu
