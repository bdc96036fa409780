#include "game/services/dynamic_assets/sprite_load_data_providers.h"

#include "game/player_state/item_consts.h"

namespace game::services::dynamic_assets {

namespace {
// An unknown area has no name (the lookup writes its error line).
std::string AreaName(const player_state::ItemConsts& itemConsts, int32_t locationId) {
  return itemConsts.GetLocationName(static_cast<int16_t>(locationId)).value_or(std::string());
}

const char* OrderName(ShopCategoryButtonOrder order) {
  switch (order) {
    case ShopCategoryButtonOrder::First: return "First";
    case ShopCategoryButtonOrder::Middle: return "Middle";
    case ShopCategoryButtonOrder::Last: return "Last";
  }
  return "";
}
}  // namespace

BaseSpriteLoadData AreasSpriteLoadDataFactory::GetData(int32_t locationId) const {
  return BaseSpriteLoadData(AtlasName, AreaName(*_itemConsts, locationId));
}

BaseSpriteLoadData LocationsSpriteLoadDataFactory::GetData(int32_t locationId) const {
  return BaseSpriteLoadData(AtlasName, AreaName(*_itemConsts, locationId));
}

BaseSpriteLoadData LureCardSpriteLoadDataProvider::GetData(int32_t locationId, int32_t fishId, bool isLure) const {
  return BaseSpriteLoadData(AreaName(*_itemConsts, locationId) + "LureTextures.spriteatlas",
                            (isLure ? "lure_" : "rod_") + std::to_string(fishId));
}

BaseSpriteLoadData ShopSpriteLoadDataProvider::GetCategoryIcon(ShopItemType category) const {
  return BaseSpriteLoadData(CategoryIconsAtlasKey, Orvendal::EnumToString(category));
}

BaseSpriteLoadData ShopSpriteLoadDataProvider::GetCategoryBackground(ShopCategoryButtonOrder order, bool active) const {
  return BaseSpriteLoadData(CategoryIconsAtlasKey, std::string(OrderName(order)) + (active ? "_active" : ""));
}

}  // namespace game::services::dynamic_assets
