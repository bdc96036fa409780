#pragma once
// The one place that names the pictures of lures, rods, areas and shop
// categories: each provider turns a game id into an atlas key and a sprite
// name inside it. Nothing is loaded or cached here.
#include <cstdint>
#include <memory>
#include <string>

#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/dynamic_assets/sprite_load_data.h"
#include "platform/di/dependencies.h"
#include "shared_model/enums/shop_item_type.h"

namespace game::player_state {
class ItemConsts;
}

namespace game::services::dynamic_assets {

// Where a shop category button sits in its row.
enum class ShopCategoryButtonOrder : int32_t { First = 0, Middle = 1, Last = 2 };

class AreasSpriteLoadDataFactory final {
 public:
  static constexpr const char* AtlasName = "Areas";
  using Dependencies = platform::di::Deps<player_state::ItemConsts>;
  explicit AreasSpriteLoadDataFactory(std::shared_ptr<player_state::ItemConsts> itemConsts) : _itemConsts(std::move(itemConsts)) {}
  BaseSpriteLoadData GetData(int32_t locationId) const;

 private:
  const std::shared_ptr<player_state::ItemConsts> _itemConsts;
};

class LocationsSpriteLoadDataFactory final {
 public:
  static constexpr const char* AtlasName = "NewArea.spriteatlas";
  using Dependencies = platform::di::Deps<player_state::ItemConsts>;
  explicit LocationsSpriteLoadDataFactory(std::shared_ptr<player_state::ItemConsts> itemConsts)
      : _itemConsts(std::move(itemConsts)) {}
  BaseSpriteLoadData GetData(int32_t locationId) const;

 private:
  const std::shared_ptr<player_state::ItemConsts> _itemConsts;
};

class LureCardSpriteLoadDataProvider final : public ILureCardAddressablesLoadDataProvider {
 public:
  using Dependencies = platform::di::Deps<player_state::ItemConsts>;
  using Interfaces = platform::di::Contracts<ILureCardAddressablesLoadDataProvider>;
  explicit LureCardSpriteLoadDataProvider(std::shared_ptr<player_state::ItemConsts> itemConsts)
      : _itemConsts(std::move(itemConsts)) {}
  // The area's name and "LureTextures.spriteatlas"; "lure_" or "rod_" and the fish id.
  BaseSpriteLoadData GetData(int32_t locationId, int32_t fishId, bool isLure) const override;

 private:
  const std::shared_ptr<player_state::ItemConsts> _itemConsts;
};

class RodCardSpriteLoadDataProvider final {
 public:
  static constexpr const char* AtlasName = "RodTextures.spriteatlas";
  using Dependencies = platform::di::Deps<player_state::ItemConsts>;
  explicit RodCardSpriteLoadDataProvider(std::shared_ptr<player_state::ItemConsts> itemConsts)
      : _itemConsts(std::move(itemConsts)) {}
  BaseSpriteLoadData GetData(const std::string& rodPath) const { return BaseSpriteLoadData(AtlasName, rodPath); }

 private:
  const std::shared_ptr<player_state::ItemConsts> _itemConsts;
};

class ShopSpriteLoadDataProvider final {
 public:
  static constexpr const char* CategoryIconsAtlasKey = "CategoryIcons.spriteatlas";
  using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;
  BaseSpriteLoadData GetCategoryIcon(ShopItemType category) const;
  BaseSpriteLoadData GetCategoryBackground(ShopCategoryButtonOrder order, bool active) const;
};

}  // namespace game::services::dynamic_assets
