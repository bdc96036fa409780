#pragma once
// The item services by item type. Only the currencies have one; the other
// types report no service, and the lookups answer as the server's do.
#include <cstdint>
#include <optional>
#include <vector>

#include "shared_model/enums/shared_enums.h"
#include "shared_model/structs/key_structs.h"

namespace Common::Logic::Helpers {

namespace Enums = ::Common::Base::Types::Enums;
namespace Structs = ::Common::Base::Types::Structs;
using ItemKeys = std::vector<Structs::ItemTypeItemId>;

class IItemStorage {
 public:
  virtual ~IItemStorage() = default;
  virtual bool Contains(const Structs::ItemTypeItemId& id) const = 0;
  virtual ItemKeys GetKeys() const = 0;
  // None when the type has no rarity.
  virtual std::optional<ItemKeys> GetKeys(Enums::ItemRarity rarity) const = 0;
};

class IResourceItem {
 public:
  virtual ~IResourceItem() = default;
};

class ITradeableItem {
 public:
  virtual ~ITradeableItem() = default;
  virtual int32_t GetTradeFee(const Structs::ItemTypeItemId& id) const = 0;
};

class IItem {
 public:
  virtual ~IItem() = default;
  virtual Enums::ItemType Type() const = 0;
  virtual const IItemStorage* Storage() const = 0;
  virtual const IResourceItem* ResourceItem() const = 0;
  virtual const ITradeableItem* TradeableItem() const = 0;
};

// Reads the currency table through its Instance on every call: a table kept
// from an earlier store load would be unbound after the next load.
class CurrencyStorageItemService final : public IItem, public IItemStorage, public IResourceItem {
 public:
  Enums::ItemType Type() const override { return Enums::ItemType::Currency; }
  const IItemStorage* Storage() const override { return this; }
  const IResourceItem* ResourceItem() const override { return this; }
  const ITradeableItem* TradeableItem() const override { return nullptr; }

  bool Contains(const Structs::ItemTypeItemId& id) const override;
  ItemKeys GetKeys() const override;
  std::optional<ItemKeys> GetKeys(Enums::ItemRarity) const override { return std::nullopt; }
};

class StorageItemHelper {
 public:
  static const IItem* GetItem(Enums::ItemType type);
  // True with no item when the type has no service.
  static bool TryGetItem(const Structs::ItemTypeItemId& storageItemId, const IItem*& item);
  static bool TryGetTradeFee(const Structs::ItemTypeItemId& storageItemId, int32_t& tradeFee);
  // None for None, or for a type without a service.
  static std::optional<ItemKeys> GetItems(Enums::ItemType type);
  static ItemKeys GetItems(Enums::ItemRarity rarity);
};

}  // namespace Common::Logic::Helpers
