#include "game/stand_ins/shop_model.h"

#include <fmt/format.h>

#include "platform/engine/log_console.h"

namespace game::stand_ins {

std::shared_ptr<ShopItemModel> FakeShopModel::GetItem(int32_t internalId, ShopItemType category) const {
  for (const auto& item : items)
    if (item->Id == internalId && item->Category == category) return item;
  platform::engine::EngineLog::LogError(fmt::format("Could not find item with id {0} and category {1}. returning null!",
                                                    internalId, Orvendal::EnumToString(category)));
  return nullptr;
}

}  // namespace game::stand_ins
