#pragma once
// The catalogue: every item the shop sells, in one list replaced whole on
// each fill, and the sections the shop screen opens on.
#include <memory>
#include <vector>

#include "game/player_state/shop_items.h"
#include "game/ui/screens_neighbours.h"
#include "platform/di/dependencies.h"

namespace game::features::shop {

class ShopModel final : public player_state::IShopModel, public ui::IShopModel {
 public:
  using Interfaces = platform::di::Contracts<player_state::IShopModel, ui::IShopModel>;

  std::shared_ptr<player_state::ShopItemModel> GetItem(int32_t id, player_state::ShopItemType category) const override;
  const std::vector<std::shared_ptr<player_state::ShopItemModel>>& Items() const override { return _items; }
  // Raises ItemsUpdated.
  void SetItems(std::vector<std::shared_ptr<player_state::ShopItemModel>> items);
  platform::Event<>& ItemsUpdated() override { return _itemsUpdated; }

  ui::ShopCategory InitialCategory() const override { return _initialCategory; }
  void SetInitialCategory(ui::ShopCategory category) override { _initialCategory = category; }
  ui::ShopCategory CurrentCategory() const { return _currentCategory; }
  void SetCurrentCategory(ui::ShopCategory category) { _currentCategory = category; }

 private:
  std::vector<std::shared_ptr<player_state::ShopItemModel>> _items;
  platform::Event<> _itemsUpdated;
  ui::ShopCategory _initialCategory;
  ui::ShopCategory _currentCategory;
};

}  // namespace game::features::shop
