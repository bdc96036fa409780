/*
 * Edits a player's resource items and records each edit for the reply. Set writes to the state at
 * once and notes the item's latest value, which Delta later copies out. There is no undo here, so
 * code that may refuse, as Spend does, checks everything before its first Set.
 */
#include "tools/local_server/operation_handlers.h"

#include <algorithm>

namespace LocalServer {

namespace Enums = Common::Base::Types::Enums;

namespace {

template <class TItems>
auto FindItem(TItems& items, const Common::Base::Types::Structs::ItemTypeItemId& key) {
  return std::find_if(items.begin(), items.end(), [&](const Data::ResourcesItemDTO& item) { return item.StorageItemId == key; });
}

}  // namespace

// No value means the item was never held, which differs from a held item with count 0.
std::optional<int32_t> ItemChanges::Value(Enums::ItemType type, int16_t id) const {
  if (!state_.ResourcesItems) return std::nullopt;
  const auto held = FindItem(*state_.ResourcesItems, {type, id});
  if (held == state_.ResourcesItems->end()) return std::nullopt;
  return held->Value;
}

bool ItemChanges::Set(Enums::ItemType type, int16_t id, int32_t value) {
  const Common::Base::Types::Structs::ItemTypeItemId key(type, id);
  if (!state_.ResourcesItems) state_.ResourcesItems.emplace();
  std::vector<Data::ResourcesItemDTO>& items = *state_.ResourcesItems;
  const auto held = FindItem(items, key);
  if (held == items.end()) {
    items.emplace_back(key, value);
    added_.emplace_back(key, value);
    return true;
  }
  if (held->Value == value) return false;
  // An item added and then set again stays listed as added with its last value: 5, then 8, goes
  // out as one added entry of 8.
  held->Value = value;
  // One entry per item, however often a handler sets it.
  if (const auto listed = FindItem(added_, key); listed != added_.end()) listed->Value = value;
  else if (const auto changed = FindItem(changed_, key); changed != changed_.end()) changed->Value = value;
  else changed_.emplace_back(key, value);
  return true;
}

// Bits already set are kept: 5 with bits 2 becomes 7. False when nothing new was set.
bool ItemChanges::SetBits(Enums::ItemType type, int16_t id, int32_t bits) {
  return Set(type, id, Value(type, id).value_or(0) | bits);
}

Common::Protocol::Data::ChangePropertiesDTO ItemChanges::Delta(int32_t transactionTime) const {
  Common::Protocol::Data::ChangePropertiesDTO delta;
  if (!changed_.empty()) delta.ResourcesItemsChanged = changed_;
  if (!added_.empty()) delta.ResourcesItemsAdded = added_;
  delta.TransactionTime = transactionTime;
  return delta;
}

Outcome Spend(ItemChanges& items, const std::vector<Structs::ItemValue>& price) {
  for (const Structs::ItemValue& part : price)
    if (items.Value(part.Type, part.Id).value_or(0) < part.Value)
      return Refusal{Common::Protocol::CustomErrorCode::CantSpendItem, "The price is not covered: " + part.ToString()};
  // Parts of 0 are skipped; otherwise an item never held would be added with count 0.
  for (const Structs::ItemValue& part : price)
    if (part.Value > 0) items.Set(part.Type, part.Id, items.Value(part.Type, part.Id).value_or(0) - part.Value);
  return std::nullopt;
}

}  // namespace LocalServer
