#pragma once
// The static-key tables' code that only the family sources compile
// (table_family.h includes this).
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>

#include "libs/foundation/enum_ext.h"
#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/text_parse.h"
#include "libs/serializer/value_text.h"
#include "libs/storage/grid_storage_item_code.h"
#include "libs/storage/static_gsi.h"
#include "platform/system/exceptions.h"

namespace Orvendal::BalanceStorage {

namespace detail {
// Throws "<what> <missing> ... <unexpected>" unless `keys` holds exactly `expected`.
template <class TKey>
void RequireSameKeys(const std::vector<TKey>& keys, const std::vector<TKey>& expected, std::string_view what) {
  const std::unordered_set<TKey> expectedSet(expected.begin(), expected.end());
  const std::unordered_set<TKey> given(keys.begin(), keys.end());
  std::string missing, unexpected;
  for (const TKey& key : expected)
    if (!given.count(key)) missing += (missing.empty() ? "" : ", ") + ByteParser::ValueText(key);
  for (const TKey& key : keys)
    if (!expectedSet.count(key)) unexpected += (unexpected.empty() ? "" : ", ") + ByteParser::ValueText(key);
  if (missing.empty() && unexpected.empty() && keys.size() == expected.size()) return;
  std::string text(what);
  if (!missing.empty()) text += "; missing " + missing;
  if (!unexpected.empty()) text += "; not expected " + unexpected;
  if (missing.empty() && unexpected.empty()) text += "; a key is repeated";
  throw platform::InvalidOperationException(text);
}

// The code of the static and dynamic tables below that depends on the key
// type alone, one instance per key type: a preload meets each table class
// once, and a class's own copy of it would run cold every time. Kept out of
// line and, with g++, out of its interprocedural passes too: inlined, or
// cloned for the constants one family's callers pass, each family or class
// would have its own copy again.
#if defined(__clang__)
#define ORV_KEY_TYPE_CODE_ [[gnu::noinline]]
#else
#define ORV_KEY_TYPE_CODE_ [[gnu::noipa]]
#endif

// The keys of the numbers first..last.
template <class TKey>
ORV_KEY_TYPE_CODE_ std::vector<TKey> RangeKeys(int32_t first, int32_t last, KeyOfNumber<TKey> key) {
  std::vector<TKey> keys;
  if (last >= first) keys.reserve(static_cast<size_t>(last - first + 1));
  for (int32_t i = first; i <= last; ++i) keys.push_back(key(i));
  return keys;
}

// Throws unless `keys` are the keys of the numbers first..first+n-1, n their count.
template <class TKey>
ORV_KEY_TYPE_CODE_ void RequireRangeKeys(const std::vector<TKey>& keys, int32_t first, KeyOfNumber<TKey> key) {
  const auto count = static_cast<int32_t>(keys.size());
  RequireSameKeys(keys, RangeKeys(first, first + count - 1, key),
                  "the keys must be the range from " + std::to_string(first) + " to " + std::to_string(first + count - 1));
}

// The enumeration's declared members less `excluded`, in declaration order.
template <class TKey>
ORV_KEY_TYPE_CODE_ std::vector<TKey> MembersLess(const std::vector<TKey>& excluded) {
  std::vector<TKey> keys = Extensions::EnumExt::Elements<TKey>();
  std::erase_if(keys, [&](const TKey& key) { return std::find(excluded.begin(), excluded.end(), key) != excluded.end(); });
  return keys;
}

// A count of rows that the table's count type cannot hold, for the builder.
[[noreturn, gnu::noinline]] inline void ThrowCountDoesNotFit(int32_t count) {
  throw platform::InvalidOperationException(std::to_string(count) + " rows do not fit the table's count type");
}

// A dynamic table's stored key list as its inner keys, and back.
template <class TKey, class TList>
ORV_KEY_TYPE_CODE_ std::vector<TKey> KeysOfList(const TList& list) {
  return {list.begin(), list.end()};
}
template <class TList, class TKey>
ORV_KEY_TYPE_CODE_ std::vector<ByteParser::Object> ListRecordOf(const std::vector<TKey>& keys) {
  return {ByteParser::Object(TList(keys.begin(), keys.end()))};
}

// The key bytes `codec` writes for `key`.
template <class TKey>
ORV_KEY_TYPE_CODE_ std::vector<uint8_t> CodecKeyBytes(const TKey& key, const ByteParser::DataTypes::BaseDataType<TKey>& codec) {
  return ByteParser::DataTypes::DataTypeExt::ToBytes(key, codec);
}
// The same bytes written into `out` where the codec writes the key as a
// fixed image (an enumeration's number, a struct of such members) that fits,
// their count; else kNotInPlace, and the table's row keys take them from
// CodecKeyBytes. A row key then needs no list of its own for its bytes.
template <class TKey>
ORV_KEY_TYPE_CODE_ size_t CodecKeyBytesInto(const TKey& key, const ByteParser::DataTypes::BaseDataType<TKey>& codec, std::span<uint8_t> out) {
  constexpr size_t kNotInPlace = KeyedGridStorageItem<TKey>::kNotInPlace;
  if constexpr (std::is_enum_v<TKey>) {
    using U = std::underlying_type_t<TKey>;
    if (!codec.IsFixedImage() || sizeof(U) > out.size()) return kNotInPlace;
    // The image the codec writes: the number, little-endian as the host (BinaryWriter).
    const auto number = static_cast<U>(key);
    std::memcpy(out.data(), &number, sizeof(U));
    return sizeof(U);
  } else if constexpr (ByteParser::RecordCodecType<TKey>) {
    if (!codec.IsFlat() || codec.Ops().MaxFlat > out.size()) return kNotInPlace;
    return codec.PutFlat(out.data(), &key);
  } else {
    return kNotInPlace;
  }
}
}  // namespace detail

template <class TKey, class TRow, class TCount>
BaseStaticGSI<TKey, TRow, TCount>::~BaseStaticGSI() = default;

template <class TKey, class TRow, class TCount>
std::vector<TKey> BaseStaticGSI<TKey, TRow, TCount>::InnerKeys() const {
  return detail::RangeKeys(FirstKey(), LastKey(), KeyOf());
}

template <class TKey, class TRow, class TCount>
std::vector<ByteParser::Object> BaseStaticGSI<TKey, TRow, TCount>::OwnRecordValues(const std::vector<TKey>& keys) const {
  const auto count = static_cast<int32_t>(keys.size());
  if (Convert(Convert(count)) != count) detail::ThrowCountDoesNotFit(count);
  detail::RequireRangeKeys(keys, FirstKey(), KeyOf());
  return {ByteParser::Object(Convert(count))};
}

template <class TKey, class TRow>
StaticGSI<TKey, TRow>::~StaticGSI() = default;

template <class TRow>
ByteStaticGSI<TRow>::~ByteStaticGSI() = default;
template <class TRow>
uint8_t ByteStaticGSI<TRow>::Parse(std::string_view innerKey) const {
  return ByteParser::TextParse::ParseInteger<uint8_t>(innerKey);
}

template <class TRow>
ShortStaticGSI<TRow>::~ShortStaticGSI() = default;
template <class TRow>
int16_t ShortStaticGSI<TRow>::Parse(std::string_view innerKey) const {
  return ByteParser::TextParse::ParseInteger<int16_t>(innerKey);
}

template <class TKey, class TRow, class TCount>
MultiKeyStaticGSI<TKey, TRow, TCount>::MultiKeyStaticGSI() : BaseDataType(ByteParser::BaseLibrary::GetValue<TKey>()) {}
template <class TKey, class TRow, class TCount>
MultiKeyStaticGSI<TKey, TRow, TCount>::~MultiKeyStaticGSI() = default;
template <class TKey, class TRow, class TCount>
std::vector<uint8_t> MultiKeyStaticGSI<TKey, TRow, TCount>::Parse(const TKey& innerKey) const {
  return detail::CodecKeyBytes(innerKey, *BaseDataType);
}
template <class TKey, class TRow, class TCount>
size_t MultiKeyStaticGSI<TKey, TRow, TCount>::ParseInto(const TKey& innerKey, std::span<uint8_t> out) const {
  return detail::CodecKeyBytesInto(innerKey, *BaseDataType, out);
}
template <class TKey, class TRow, class TCount>
TKey MultiKeyStaticGSI<TKey, TRow, TCount>::Parse(std::string_view innerKey) const {
  return BaseDataType->CustomParse(innerKey);
}

template <class TKey, class TRow>
EnumKeyGSI<TKey, TRow>::EnumKeyGSI() : baseDataType_(ByteParser::BaseLibrary::GetValue<TKey>()) {}
template <class TKey, class TRow>
EnumKeyGSI<TKey, TRow>::~EnumKeyGSI() = default;
template <class TKey, class TRow>
std::vector<uint8_t> EnumKeyGSI<TKey, TRow>::Parse(const TKey& innerKey) const {
  return detail::CodecKeyBytes(innerKey, *baseDataType_);
}
template <class TKey, class TRow>
size_t EnumKeyGSI<TKey, TRow>::ParseInto(const TKey& innerKey, std::span<uint8_t> out) const {
  return detail::CodecKeyBytesInto(innerKey, *baseDataType_, out);
}
template <class TKey, class TRow>
TKey EnumKeyGSI<TKey, TRow>::Parse(std::string_view innerKey) const {
  return Extensions::EnumExt::ParseToEnum<TKey>(innerKey);
}
template <class TKey, class TRow>
std::vector<TKey> EnumKeyGSI<TKey, TRow>::InnerKeys() const {
  return detail::MembersLess(ExcludeInnerKeys());
}
template <class TKey, class TRow>
std::vector<ByteParser::Object> EnumKeyGSI<TKey, TRow>::OwnRecordValues(const std::vector<TKey>& keys) const {
  detail::RequireSameKeys(keys, std::vector<TKey>(this->Keys().begin(), this->Keys().end()),
                          "the rows must be the enumeration's members less the excluded ones");
  return {};
}

}  // namespace Orvendal::BalanceStorage
