/*
 * Answers questions about items by finding the service for the item's type and passing the call on
 * to it. The static lookups share the one list in AllServices, which owns the services until the
 * program ends, so the raw IItem pointers given out stay valid and must not be deleted. A service
 * for a further item type is added to that list.
 */
#include "shared_model/storage_item_helper.h"

#include <memory>

#include "libs/foundation/log.h"
#include "shared_model/storage/item_tables_1.h"

namespace Common::Logic::Helpers {
namespace {

using Services = std::vector<std::unique_ptr<const IItem>>;
using Grid = ::Common::Storage::GridStorageItems::CurrencyItemGSI;

const Services& AllServices() {
  // Built on the first call. The services go in by push_back because a unique_ptr cannot be copied
  // out of an initializer list.
  static const Services services = [] {
    Services all;
    all.push_back(std::make_unique<CurrencyStorageItemService>());
    return all;
  }();
  return services;
}

}  // namespace

bool CurrencyStorageItemService::Contains(const Structs::ItemTypeItemId& id) const {
  // The kind in the passed id is replaced by Currency and only its number counts. TryGetItem has
  // already matched the kind before it calls this.
  return Grid::Instance()->ContainsInnerKey(
      Structs::ItemTypeItemId(Enums::ItemType::Currency, id.ItemId));
}

ItemKeys CurrencyStorageItemService::GetKeys() const {
  const auto& keys = Grid::Instance()->Keys();
  return ItemKeys(keys.begin(), keys.end());
}

const IItem* StorageItemHelper::GetItem(Enums::ItemType type) {
  if (type == Enums::ItemType::None) return nullptr;
  for (const auto& service : AllServices())
    if (service->Type() == type) return service.get();
  return nullptr;
}

bool StorageItemHelper::TryGetItem(const Structs::ItemTypeItemId& storageItemId, const IItem*& item) {
  item = GetItem(storageItemId.ItemType);
  if (!item) return true;
  if (item->Storage()->Contains(storageItemId)) return true;
  Orvendal::Logger::Log::Error("Failed to get item {0}", storageItemId);
  // A false result leaves the caller a null item, not a service that lacks the id.
  item = nullptr;
  return false;
}

bool StorageItemHelper::TryGetTradeFee(const Structs::ItemTypeItemId& storageItemId, int32_t& tradeFee) {
  const IItem* item = GetItem(storageItemId.ItemType);
  // The currency service returns null for TradeableItem, so a currency takes the error path and
  // gets a fee of 0.
  if (item && item->TradeableItem()) {
    tradeFee = item->TradeableItem()->GetTradeFee(storageItemId);
    return true;
  }
  Orvendal::Logger::Log::Error("Failed to get trade fee for item {0}", storageItemId);
  tradeFee = 0;
  return false;
}

std::optional<ItemKeys> StorageItemHelper::GetItems(Enums::ItemType type) {
  if (type == Enums::ItemType::None) return std::nullopt;
  const IItem* item = GetItem(type);
  if (!item || !item->Storage()) return std::nullopt;
  return item->Storage()->GetKeys();
}

ItemKeys StorageItemHelper::GetItems(Enums::ItemRarity rarity) {
  ItemKeys items;
  if (rarity == Enums::ItemRarity::None) return items;
  // A service whose type has no rarity gives nullopt here and adds nothing to the result.
  for (const auto& service : AllServices())
    if (auto keys = service->Storage()->GetKeys(rarity)) items.insert(items.end(), keys->begin(), keys->end());
  return items;
}

}  // namespace Common::Logic::Helpers
