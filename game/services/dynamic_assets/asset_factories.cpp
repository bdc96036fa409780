/*
 * Builds material addresses from folder and rarity, and answers palette and popup requests from a
 * tracked handle or else a blocking load.
 */
#include "game/services/dynamic_assets/asset_factories.h"

#include "libs/serializer/enum_decl.h"

namespace game::services::dynamic_assets {

std::string RarityMaterialFactory::KeyToString(ItemRarity key) const { return _folder + "/" + Orvendal::EnumToString(key); }

std::shared_ptr<platform::assets::ColorPalette> AddressableColorPaletteFactory::Create(const std::string& paletteName) {
  if (auto handle = TryGetHandle(paletteName)) return ResultOf(*handle);
  auto palette = PreloadSync(paletteName);
  // A load that gave nothing is not marked as loaded on demand.
  if (palette) AddExtra(paletteName);
  return palette;
}

std::shared_ptr<platform::engine::GameObject> AddressablesIPopupFactory::Create(const std::string& popupName) {
  if (auto handle = TryGetHandle(popupName)) return ResultOf(*handle);
  return PreloadSync(popupName);
}

}  // namespace game::services::dynamic_assets
