/*
 * Joins folder, sprite id and extension into a fish's key and checks it against the catalogue
 * before handing it out.
 */
#include "game/fishing/scene/fish_path_getter.h"

#include "game/services/dynamic_assets/handles_tracking_addressables_factory.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"

namespace game::fishing {

std::string FishPathGetter::GetFishKey(int32_t id) const {
  return std::string(FishesFolder) + GameBalancingProvider->GetFishBalancing(static_cast<int16_t>(id))->SpriteId() +
         TemplateExtension;
}

std::string FishPathGetter::GetTemplatePath(const FishLoadData& data) const {
  auto key = GetFishKey(data.FishId);
  if (CatalogResourceExists(key)) return key;
  platform::engine::EngineLog::LogError("FishPathGetter No addressable found for fish with id " + key);
  // The fallback's key is returned without a catalogue check of its own, so fish 1 must have both
  // balancing data and a template there.
  return GetFishKey(FallbackFishId);
}

bool FishPathGetter::CatalogResourceExists(const std::string& key) {
  return services::dynamic_assets::AssetCatalogUtils::CatalogResourceExists(key, typeid(platform::engine::GameObject));
}

}  // namespace game::fishing
