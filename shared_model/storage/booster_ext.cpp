/*
 * Answers booster questions from the tables: it splits a combined booster value into its flags,
 * finds the item id of a booster type and builds an item amount from that id. The purchase methods
 * hand out rows of the purchase table, one by id or all of them under their keys. Lookups go
 * through Instance(), so they read the current table.
 */
#include "shared_model/storage/table_lookups.h"

#include "libs/foundation/enum_ext.h"
#include "platform/system/exceptions.h"
#include "shared_model/storage/shop_tables_1.h"

namespace Common::Storage::GridStorageItems {

std::vector<Enums::BoosterTypeEnum> BoosterExt::GetFlags(Enums::BoosterTypeEnum value) {
  const auto bits = static_cast<uint16_t>(value);
  std::vector<Enums::BoosterTypeEnum> flags;
  for (const Enums::BoosterTypeEnum flag : Orvendal::Extensions::EnumExt::Elements<Enums::BoosterTypeEnum>()) {
    const auto flagBits = static_cast<uint16_t>(flag);
    // A member counts only if all its bits are set: 5 holds 1 and 4 but not 3. A member of value
    // zero passes for any input.
    if ((bits & flagBits) == flagBits) flags.push_back(flag);
  }
  return flags;
}

int16_t BoosterExt::GetBoosterId(Enums::BoosterTypeEnum type) {
  for (const auto& [key, row] : BoosterGSI::Instance()->Values())
    if (row->Type() == type) return key.ItemId;
  // A type with no row ends here, so GetBoosterValue throws too instead of building an item with a
  // made-up id.
  throw platform::InvalidOperationException("Sequence contains no matching element");
}

Structs::ItemValue BoosterExt::GetBoosterValue(Enums::BoosterTypeEnum type, int32_t value) {
  return Structs::ItemValue(Enums::ItemType::Boosters, GetBoosterId(type), value);
}

PurchaseGSI::PurchasableValues PurchaseGSI::GetPurchasableValues() const {
  PurchasableValues values;
  for (const auto& [key, row] : Instance()->Values()) values.Add(key, row);
  return values;
}

std::shared_ptr<const IPurchasableGRSI> PurchaseGSI::GetPurchasableValue(int16_t id) const {
  // Asks Instance() rather than this, so an object held across a store change still answers from
  // the current table.
  return Instance()->Get(id);
}

}  // namespace Common::Storage::GridStorageItems
