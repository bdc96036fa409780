/*
 * Turns a dynamic table's stored key list into inner keys and back. InnerKeys returns the decoded
 * column as a plain vector, and OwnRecordValues makes that same column from a vector, so both must
 * use one list type. Byte and 16-bit tables read text keys as integers, while composite tables
 * pass bytes and text through one codec held by the table.
 */
#pragma once
// The dynamic-key tables' code that only the family sources compile
// (table_family.h includes this).
#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/dto_data_types.h"
#include "libs/serializer/text_parse.h"
#include "libs/storage/dynamic_gsi.h"
#include "libs/storage/static_gsi_code.h"
#include "platform/system/exceptions.h"

namespace Orvendal::BalanceStorage {

template <class T, class TR>
BaseDynamicGSI<T, TR>::~BaseDynamicGSI() = default;

template <class T, class TR>
DynamicGSI<T, TR>::~DynamicGSI() = default;
template <class T, class TR>
std::vector<T> DynamicGSI<T, TR>::InnerKeys() const {
  // For a stored list 3, 5, 3, Count() gives 3, but the set behind Keys() holds only 3 and 5.
  return detail::KeysOfList<T>(DynamicInnerKeys());
}
template <class T, class TR>
std::vector<ByteParser::Object> DynamicGSI<T, TR>::OwnRecordValues(const std::vector<T>& keys) const {
  return detail::ListRecordOf<KeyArray>(keys);
}

template <class TR>
ByteDynamicGSI<TR>::~ByteDynamicGSI() = default;
template <class TR>
uint8_t ByteDynamicGSI<TR>::Parse(std::string_view innerKey) const {
  return ByteParser::TextParse::ParseInteger<uint8_t>(innerKey);
}

template <class TR>
ShortDynamicGSI<TR>::~ShortDynamicGSI() = default;
template <class TR>
int16_t ShortDynamicGSI<TR>::Parse(std::string_view innerKey) const {
  return ByteParser::TextParse::ParseInteger<int16_t>(innerKey);
}

template <class T, class TR>
MultiKeyDynamicGSI<T, TR>::MultiKeyDynamicGSI() : BaseDataType(ByteParser::BaseLibrary::GetValue<T>()) {}
template <class T, class TR>
MultiKeyDynamicGSI<T, TR>::~MultiKeyDynamicGSI() = default;
template <class T, class TR>
std::vector<uint8_t> MultiKeyDynamicGSI<T, TR>::Parse(const T& innerKey) const {
  return detail::CodecKeyBytes(innerKey, *BaseDataType);
}
template <class T, class TR>
size_t MultiKeyDynamicGSI<T, TR>::ParseInto(const T& innerKey, std::span<uint8_t> out) const {
  // Has to produce the same bytes as Parse: WithKeyBytes offers eight bytes here and calls Parse
  // when the returned count is larger, so a row key may come from either.
  return detail::CodecKeyBytesInto(innerKey, *BaseDataType, out);
}
template <class T, class TR>
T MultiKeyDynamicGSI<T, TR>::Parse(std::string_view innerKey) const {
  return BaseDataType->CustomParse(innerKey);
}
template <class T, class TR>
std::vector<T> MultiKeyDynamicGSI<T, TR>::InnerKeys() const {
  return detail::KeysOfList<T>(DynamicInnerKeys());
}
template <class T, class TR>
std::vector<ByteParser::Object> MultiKeyDynamicGSI<T, TR>::OwnRecordValues(const std::vector<T>& keys) const {
  return detail::ListRecordOf<KeyList>(keys);
}

namespace detail {
inline uint8_t DtoMemberCount(const ByteParser::DataTypes::BaseDataType<>& codec) {
  // The pointer form of the cast gives null on a mismatch, so the exception can name the codec.
  const auto* dto = dynamic_cast<const ByteParser::DataTypes::Generic::DTO::IBaseDTODataType<>*>(&codec);
  if (!dto) throw platform::InvalidOperationException("The key codec " + codec.ToString() + " is no record codec.");
  return dto->PropertiesCount();
}
}  // namespace detail

// The base constructor has already set BaseDataType when this initialiser reads it; a throw here
// means the table is never constructed.
template <class TDTO, class TR>
DtoDynamicGSI<TDTO, TR>::DtoDynamicGSI() : innerGridPrimaryKeyLength_(detail::DtoMemberCount(*this->BaseDataType)) {}
template <class TDTO, class TR>
DtoDynamicGSI<TDTO, TR>::~DtoDynamicGSI() = default;

}  // namespace Orvendal::BalanceStorage
