#pragma once
// The designer's table of the in-game shop: which categories it shows and in
// what order, the template of each category's item views and tab content,
// and the localisation key of the failed-purchase message.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "libs/game_utils/template_factories.h"
#include "platform/assets/asset_reference.h"
#include "shared_model/enums/shop_item_type.h"

namespace game::fishing {

// Also the item-view template table of the shop's item factory. The
// templates are objects: the shop's factories take their tile and page
// components from the copies.
class ShopStateSettings final
    : public Quellbay::Utils::IFactoryTemplateSettings<::Common::Base::Types::Enums::ShopItemType,
                                                       platform::engine::GameObject> {
 public:
  using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;
  static constexpr int32_t NotShownOrder = 2147483647;

  ShopStateSettings() = default;
  ShopStateSettings(std::map<ShopItemType, std::string> viewPrefabs, std::map<ShopItemType, std::string> contentPrefabs,
                    std::vector<ShopItemType> availableCategories, std::string failedPurchaseMessage);

  const std::vector<ShopItemType>& AvailableCategories() const { return _availableCategories; }
  // Each shown category's position, built on first use.
  const std::map<ShopItemType, int32_t>& CategoriesIndex() const;
  // NotShownOrder for a category the shop does not show, so it sorts last.
  int32_t OrderIndex(ShopItemType category) const;
  const std::string& FailedPurchaseMessage() const { return _failedPurchaseMessage; }
  // The category's item-view template, loaded from the catalogue when first
  // asked for; null when the designer set none.
  std::shared_ptr<platform::engine::GameObject> GetPrefab(ShopItemType category);
  // The category's tab-content template, switched off so that its copies
  // start hidden; null when none is set.
  std::shared_ptr<platform::engine::GameObject> GetContentPrefab(ShopItemType category);
  std::shared_ptr<platform::engine::GameObject> GetTemplate(const ShopItemType& category) override {
    return GetPrefab(category);
  }

 private:
  std::map<ShopItemType, platform::assets::AssetReferenceGameObject> _viewPrefabs;
  std::map<ShopItemType, platform::assets::AssetReferenceGameObject> _contentPrefabs;
  std::vector<ShopItemType> _availableCategories;
  std::string _failedPurchaseMessage;
  mutable std::optional<std::map<ShopItemType, int32_t>> _categoriesIndex;
};

// {"_viewPrefabs": {"<category>": "<template>"}, "_contentPrefabs": {...},
// "_availableCategories": ["<category>", ...], "_failedPurchaseMessage": "<key>"};
// categories by their names ("Boosters"). A repeated or unknown category, or a
// value of the wrong kind, refuses the asset with a FormatException.
ShopStateSettings ReadShopStateSettings(const nlohmann::json& designerValues);

}  // namespace game::fishing
