#pragma once
// The designer values of the rod part icons: the material of the icon's
// background per rarity. A material is named in the file and made as a
// named holder, as the headless client draws nothing.
#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/asset_types.h"
#include "shared_model/enums/item_type.h"

namespace game::features::cards_menu {

using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;

struct RarityMaterials {
  ItemRarity Rarity{};
  std::shared_ptr<platform::engine::Material> Material;
};

class RodPartsVisualSettings final {
 public:
  static constexpr const char* FileName = "RodPartsVisualSettings.json";

  std::vector<RarityMaterials> _rarityMaterials;

  // The first entry's material for the rarity; none without an entry.
  std::shared_ptr<platform::engine::Material> GetMaterialForRarity(ItemRarity rarity) const;

  // {"RarityMaterials": [{"Rarity": "Common", "Material": "<name>"}]}; an
  // absent list is none, an unknown rarity or a value of the wrong kind is
  // a FormatException naming it.
  static std::shared_ptr<RodPartsVisualSettings> FromJson(const nlohmann::json& values);
  // An unreadable file fails naming it.
  static std::shared_ptr<RodPartsVisualSettings> Load(const std::filesystem::path& file);
};

}  // namespace game::features::cards_menu
