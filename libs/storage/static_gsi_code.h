#pragma once
// The static-key tables' code that only the family sources compile
// (table_family.h includes this).
#include <algorithm>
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
}  // namespace detail

template <class TKey, class TRow, class TCount>
BaseStaticGSI<TKey, TRow, TCount>::~BaseStaticGSI() = default;

template <class TKey, class TRow, class TCount>
std::vector<TKey> BaseStaticGSI<TKey, TRow, TCount>::InnerKeys() const {
  std::vector<TKey> keys;
  if (LastKey() >= FirstKey()) keys.reserve(static_cast<size_t>(LastKey() - FirstKey() + 1));
  for (int32_t i = FirstKey(); i <= LastKey(); ++i) keys.push_back(ConvertKey(i));
  return keys;
}

template <class TKey, class TRow, class TCount>
std::vector<ByteParser::Object> BaseStaticGSI<TKey, TRow, TCount>::OwnRecordValues(const std::vector<TKey>& keys) const {
  const auto count = static_cast<int32_t>(keys.size());
  if (Convert(Convert(count)) != count)
    throw platform::InvalidOperationException(std::to_string(count) + " rows do not fit the table's count type");
  std::vector<TKey> expected;
  for (int32_t i = FirstKey(); i < FirstKey() + count; ++i) expected.push_back(ConvertKey(i));
  detail::RequireSameKeys(keys, expected, "the keys must be the range from " + std::to_string(FirstKey()) + " to " +
                                              std::to_string(FirstKey() + count - 1));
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
  return ByteParser::DataTypes::DataTypeExt::ToBytes(innerKey, *BaseDataType);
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
  return ByteParser::DataTypes::DataTypeExt::ToBytes(innerKey, *baseDataType_);
}
template <class TKey, class TRow>
TKey EnumKeyGSI<TKey, TRow>::Parse(std::string_view innerKey) const {
  return Extensions::EnumExt::ParseToEnum<TKey>(innerKey);
}
template <class TKey, class TRow>
std::vector<TKey> EnumKeyGSI<TKey, TRow>::InnerKeys() const {
  const std::vector<TKey> excluded = ExcludeInnerKeys();
  std::vector<TKey> keys = Extensions::EnumExt::Elements<TKey>();
  std::erase_if(keys, [&](const TKey& key) { return std::find(excluded.begin(), excluded.end(), key) != excluded.end(); });
  return keys;
}
template <class TKey, class TRow>
std::vector<ByteParser::Object> EnumKeyGSI<TKey, TRow>::OwnRecordValues(const std::vector<TKey>& keys) const {
  detail::RequireSameKeys(keys, std::vector<TKey>(this->Keys().begin(), this->Keys().end()),
                          "the rows must be the enumeration's members less the excluded ones");
  return {};
}

}  // namespace Orvendal::BalanceStorage
