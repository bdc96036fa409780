#pragma once
// Dynamic-key tables: the table's own record is one column, the list of its
// inner keys, and every listed key has its row under the row key built from
// it. Byte and 16-bit keys are stored as an array (16-bit count), composite
// keys as a list (width-tagged count) of key structs.
//
// What only the family sources need is defined in dynamic_gsi_code.h.
#include <cstdint>
#include <string_view>
#include <vector>

#include "libs/serializer/collection_types.h"
#include "libs/storage/static_gsi.h"

namespace Orvendal::BalanceStorage {

namespace detail {
// The decoded key list, or an empty one when the record held none.
template <class TList>
const TList& StoredOrEmpty(const ByteParser::Object& value) {
  static const TList empty;
  const TList* list = value.TryGet<TList>();
  return list ? *list : empty;
}
}  // namespace detail

template <class T, class TR>
class BaseDynamicGSI : public GridStorageItem<T, TR> {
  using GridBase = GridStorageItem<T, TR>;
  ORV_STORAGE_ABSTRACT_CLASS(BaseDynamicGSI, "Orvendal.BalanceStorage", GridBase)

 protected:
  BaseDynamicGSI() = default;
  // Out of line, as the families' storage code: an inline destructor would
  // have every reader compile the whole virtual table.
  ~BaseDynamicGSI() override;
};

template <class T, class TR>
class DynamicGSI : public BaseDynamicGSI<T, TR> {
  using DynamicBase = BaseDynamicGSI<T, TR>;
  using KeyArray = Types::Array<T>;
  // The column's generated accessor copies; DynamicInnerKeys reads it in place.
  ORV_STORAGE_ABSTRACT_CLASS(DynamicGSI, "Orvendal.BalanceStorage", DynamicBase,
                             (StoredInnerKeys, 0, "Dynamic inner keys", KeyArray))

  // A repeated key counts once per occurrence.
  int32_t Count() const final { return static_cast<int32_t>(DynamicInnerKeys().size()); }

 protected:
  DynamicGSI() = default;
  ~DynamicGSI() override;

  // The decoded key list; decoded once with the table's columns.
  const KeyArray& DynamicInnerKeys() const {
    if (const KeyArray* keys = this->template ExactColumn<KeyArray>(0)) return *keys;
    return detail::StoredOrEmpty<KeyArray>(this->GetObject(0));
  }
  std::vector<T> InnerKeys() const final;
  std::vector<ByteParser::Object> OwnRecordValues(const std::vector<T>& keys) const override;
};

template <class TR>
class ByteDynamicGSI : public DynamicGSI<uint8_t, TR> {
  using DynamicBase = DynamicGSI<uint8_t, TR>;
  ORV_STORAGE_ABSTRACT_CLASS(ByteDynamicGSI, "Orvendal.BalanceStorage", DynamicBase)

  std::vector<uint8_t> Parse(const uint8_t& innerKey) const final { return detail::KeyBytesOf(innerKey); }
  size_t ParseInto(const uint8_t& innerKey, std::span<uint8_t> out) const final {
    return detail::KeyBytesInto(innerKey, out);
  }
  uint8_t Parse(std::string_view innerKey) const final;

 protected:
  ByteDynamicGSI() = default;
  ~ByteDynamicGSI() override;
};

template <class TR>
class ShortDynamicGSI : public DynamicGSI<int16_t, TR> {
  using DynamicBase = DynamicGSI<int16_t, TR>;
  ORV_STORAGE_ABSTRACT_CLASS(ShortDynamicGSI, "Orvendal.BalanceStorage", DynamicBase)

  std::vector<uint8_t> Parse(const int16_t& innerKey) const final { return detail::KeyBytesOf(innerKey); }
  size_t ParseInto(const int16_t& innerKey, std::span<uint8_t> out) const final {
    return detail::KeyBytesInto(innerKey, out);
  }
  int16_t Parse(std::string_view innerKey) const final;

 protected:
  ShortDynamicGSI() = default;
  ~ShortDynamicGSI() override;
};

template <class T, class TR>
class MultiKeyDynamicGSI : public BaseDynamicGSI<T, TR> {
  using DynamicBase = BaseDynamicGSI<T, TR>;
  using KeyList = std::vector<T>;
  ORV_STORAGE_ABSTRACT_CLASS(MultiKeyDynamicGSI, "Orvendal.BalanceStorage", DynamicBase,
                             (StoredInnerKeys, 0, "Dynamic inner keys", KeyList))

  int32_t Count() const override { return static_cast<int32_t>(DynamicInnerKeys().size()); }
  std::vector<uint8_t> Parse(const T& innerKey) const final;
  size_t ParseInto(const T& innerKey, std::span<uint8_t> out) const final;
  // The key codec's own text form; "-" is not the default key here.
  T Parse(std::string_view innerKey) const override;

 protected:
  MultiKeyDynamicGSI();
  ~MultiKeyDynamicGSI() override;

  const KeyList& DynamicInnerKeys() const {
    if (const KeyList* keys = this->template ExactColumn<KeyList>(0)) return *keys;
    return detail::StoredOrEmpty<KeyList>(this->GetObject(0));
  }
  std::vector<T> InnerKeys() const override;
  std::vector<ByteParser::Object> OwnRecordValues(const std::vector<T>& keys) const override;

  const detail::KeyCodec<T> BaseDataType;
};

// Composite keys that are struct records; their member count is carried by
// the table key and every row key.
template <class TDTO, class TR>
class DtoDynamicGSI : public MultiKeyDynamicGSI<TDTO, TR> {
  using MultiBase = MultiKeyDynamicGSI<TDTO, TR>;
  ORV_STORAGE_ABSTRACT_CLASS(DtoDynamicGSI, "Orvendal.BalanceStorage", MultiBase)

  uint8_t InnerGridPrimaryKeyLength() const final { return innerGridPrimaryKeyLength_; }

 protected:
  // Throws InvalidOperationException when the key's codec is no struct-record codec.
  DtoDynamicGSI();
  ~DtoDynamicGSI() override;

 private:
  const uint8_t innerGridPrimaryKeyLength_;
};

}  // namespace Orvendal::BalanceStorage
