/*
 * Finds items by id and category together, logging a miss and returning null, and replaces the
 * whole list on a fill.
 */
#include "game/features/shop/shop_catalogue.h"

namespace game::features::shop {

std::shared_ptr<player_state::ShopItemModel> ShopModel::GetItem(int32_t id, player_state::ShopItemType category) const {
  for (const auto& item : _items)
    if (item->Id == id && item->Category == category) return item;
  player_state::LogShopItemNotFound(id, category);
  return nullptr;
}

void ShopModel::SetItems(std::vector<std::shared_ptr<player_state::ShopItemModel>> items) {
  _items = std::move(items);
  // Raised after the swap, so handlers that read Items() get the new list.
  _itemsUpdated();
}

}  // namespace game::features::shop
