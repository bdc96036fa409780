#pragma once
// What a balance family source includes: the storage's family code and the
// definitions this model's table templates leave out of their headers.
#include <string_view>
#include <type_traits>
#include <vector>

#include "libs/serializer/binary_reader.h"
#include "libs/serializer/text_parse.h"
#include "libs/storage/table_family.h"
#include "shared_model/storage/storage_base.h"

namespace Common::Storage::GridStorageItems {

template <class TRowStorageItem>
BaseItemGSI<TRowStorageItem>::~BaseItemGSI() = default;

template <class TRowStorageItem>
Structs::ItemTypeItemId BaseItemGSI<TRowStorageItem>::Parse(std::string_view innerKey) const {
  if (innerKey.find(',') != std::string_view::npos) return ItemBase::Parse(innerKey);
  return Structs::ItemTypeItemId(ItemType(), Orvendal::ByteParser::TextParse::ParseInteger<int16_t>(innerKey));
}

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
