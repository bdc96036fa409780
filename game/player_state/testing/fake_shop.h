#pragma once
// A catalogue answering from a list the test fills, with the catalogue's miss line.
#include <memory>
#include <vector>

#include "game/player_state/shop_items.h"

namespace game::player_state::testing {

class FakeShopModel final : public IShopModel {
 public:
  std::shared_ptr<ShopItemModel> GetItem(int32_t id, ShopItemType category) const override {
    for (const auto& item : items)
      if (item->Id == id && item->Category == category) return item;
    LogShopItemNotFound(id, category);
    return nullptr;
  }
  const std::vector<std::shared_ptr<ShopItemModel>>& Items() const override { return items; }
  platform::Event<>& ItemsUpdated() override { return itemsUpdated; }

  std::vector<std::shared_ptr<ShopItemModel>> items;
  platform::Event<> itemsUpdated;
};

}  // namespace game::player_state::testing
