#pragma once
// What every balance table header needs: the storage's grid variants and row
// base, the shared enums and key structs, the row interfaces, and the item
// table variant.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "libs/storage/dynamic_gsi.h"
#include "libs/storage/static_gsi.h"
#include "libs/storage/text_map.h"
#include "libs/storage/storage.h"
#include "libs/storage/storage_type.h"
#include "shared_model/enums/shared_enums.h"
#include "shared_model/protocol/custom_operation_code.h"
#include "shared_model/storage/row_interfaces.h"
#include "shared_model/structs/key_structs.h"

namespace Common::Storage::GridStorageItems {

using Orvendal::BalanceStorage::ByteDynamicGSI;
using Orvendal::BalanceStorage::ByteStaticGSI;
using Orvendal::BalanceStorage::DtoDynamicGSI;
using Orvendal::BalanceStorage::EnumKeyGSI;
using Orvendal::BalanceStorage::GridRowStorageItem;
using Orvendal::BalanceStorage::MultiKeyStaticGSI;
using Orvendal::BalanceStorage::ShortDynamicGSI;
using Orvendal::BalanceStorage::ShortStaticGSI;
using Orvendal::BalanceStorage::Storage;
using Orvendal::BalanceStorage::TextMap;

// An item table: the items 1..n of one item type, keyed (type, id).
template <class TRowStorageItem>
class BaseItemGSI : public MultiKeyStaticGSI<Structs::ItemTypeItemId, TRowStorageItem, int16_t> {
  using ItemBase = MultiKeyStaticGSI<Structs::ItemTypeItemId, TRowStorageItem, int16_t>;
  ORV_STORAGE_ABSTRACT_CLASS(BaseItemGSI, "Common.Storage.GridStorageItems", ItemBase)

  virtual Enums::ItemType ItemType() const = 0;

  using ItemBase::Parse;
  // "Rod,7" names its item type; a bare id takes the table's.
  Structs::ItemTypeItemId Parse(std::string_view innerKey) const override;

 protected:
  BaseItemGSI() = default;
  // Defined with the families' storage code (table_family.h), as the
  // storage's own table templates do.
  ~BaseItemGSI() override;
  Structs::ItemTypeItemId ConvertKey(int32_t i) const override {
    return Structs::ItemTypeItemId(ItemType(), static_cast<int16_t>(i));
  }
  int16_t Convert(int32_t i) const override { return static_cast<int16_t>(i); }
  int32_t Convert(int16_t i) const override { return i; }
};

}  // namespace Common::Storage::GridStorageItems
