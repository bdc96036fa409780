#pragma once
// What every balance table header needs: the storage's grid variants and row
// base, the shared enums and key structs, the row interfaces, and the item
// table variant.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "libs/serializer/base_library.h"
#include "libs/serializer/binary_reader.h"
#include "libs/serializer/text_parse.h"
#include "libs/storage/dynamic_gsi.h"
#include "libs/storage/localized_dictionary_data_type.h"
#include "libs/storage/static_gsi.h"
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
  Structs::ItemTypeItemId Parse(std::string_view innerKey) const override {
    if (innerKey.find(',') != std::string_view::npos) return ItemBase::Parse(innerKey);
    return Structs::ItemTypeItemId(ItemType(), Orvendal::ByteParser::TextParse::ParseInteger<int16_t>(innerKey));
  }

 protected:
  BaseItemGSI() = default;
  Structs::ItemTypeItemId ConvertKey(int32_t i) const override {
    return Structs::ItemTypeItemId(ItemType(), static_cast<int16_t>(i));
  }
  int16_t Convert(int32_t i) const override { return static_cast<int16_t>(i); }
  int32_t Convert(int16_t i) const override { return i; }
};

// The row key of table G that packs into `key`, or null when `key` is no row
// key of G: what a store dump names a 64-bit key by.
template <class G>
Orvendal::BalanceStorage::StorageKeyPtr RowKeyOf(int64_t key) {
  const G grid;
  if (static_cast<uint8_t>(key & 0xff) != grid.GridKey()) return nullptr;
  using Key = std::remove_cvref_t<decltype(*grid.Keys().begin())>;
  // The packed form drops trailing zero bytes, which a key may well end in.
  std::vector<uint8_t> bytes = Orvendal::BalanceStorage::StorageKey<>::KeyToBytes(key);
  bytes.resize(8);
  Orvendal::ByteParser::BinaryReader reader(std::span<const uint8_t>(bytes).subspan(1));
  const Key inner = Orvendal::ByteParser::BaseLibrary::GetValue<Key>()->ReadData(reader);
  if (reader.Failures() != 0) return nullptr;
  auto rowKey = grid.GetInnerStorageKey(inner);
  if (rowKey->Key() != key) return nullptr;
  return rowKey;
}

template <class... G>
Orvendal::BalanceStorage::StorageKeyPtr RowKeyOfAny(int64_t key) {
  Orvendal::BalanceStorage::StorageKeyPtr found;
  ((found = found ? found : RowKeyOf<G>(key)), ...);
  return found;
}

}  // namespace Common::Storage::GridStorageItems
