/*
 * Finds catalogue items by a linear scan and renders an item as one log line.
 */
#include "game/stand_ins/shop_model.h"

#include <fmt/format.h>

#include "platform/engine/log_console.h"

namespace game::stand_ins {

std::shared_ptr<ShopItemModel> FakeShopModel::GetItem(int32_t internalId, ShopItemType category) const {
  // Both id and category must match and the first hit wins, so one id can recur in different
  // categories. Id is 16-bit, so asking for 40000 can only miss.
  for (const auto& item : items)
    if (item->Id == internalId && item->Category == category) return item;
  platform::engine::EngineLog::LogError(fmt::format("Could not find item with id {0} and category {1}. returning null!",
                                                    internalId, Orvendal::EnumToString(category)));
  return nullptr;
}

}  // namespace game::stand_ins

namespace game::stand_ins {

std::string ShopItemModel::ToString() const {
  // The two casts print enum numbers: an IAP item priced in RealMoney shows "purchase 1, price 2".
  return fmt::format("ShopItem #{0} {1} ({2}, purchase {3}, price {4} {5})", Id, Name, Orvendal::EnumToString(Category),
                     static_cast<int>(PurchaseType), static_cast<int>(Price.Type), Price.ValueString);
}

}  // namespace game::stand_ins
