#pragma once
// Static-key tables: the inner keys follow from a rule instead of a stored
// list. Key-range tables store only their row count n (column 0 of their own
// record) and have the keys 1..n; enumeration tables have one row per
// declared member less the ones they exclude, and store nothing for the keys.
//
// What only the family sources need (key texts, key codecs, the checks of a
// written record) is defined in static_gsi_code.h.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "libs/serializer/type_descriptor.h"
#include "libs/storage/grid_storage_item.h"

namespace Orvendal::BalanceStorage {

namespace detail {
// A key's codec, as the registry hands it out; only the family sources,
// which make it, need the codec's class.
template <class TKey>
using KeyCodec = std::shared_ptr<const ByteParser::DataTypes::BaseDataType<TKey>>;

// The key bytes of byte and 16-bit keys, as their codecs write them, into
// `out` (room for two at least); their count.
inline size_t KeyBytesInto(uint8_t key, std::span<uint8_t> out) {
  out[0] = key;
  return 1;
}
inline size_t KeyBytesInto(int16_t key, std::span<uint8_t> out) {
  const auto bits = static_cast<uint16_t>(key);
  out[0] = static_cast<uint8_t>(bits);
  out[1] = static_cast<uint8_t>(bits >> 8);
  return 2;
}
template <class K>
std::vector<uint8_t> KeyBytesOf(K key) {
  std::array<uint8_t, 2> bytes{};
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(KeyBytesInto(key, bytes))};
}

// A key-range table's key of a number (its ConvertKey), handed to the code
// over the range that its key type's tables share (static_gsi_code.h): the
// table and one function of its class, instead of that code per class.
template <class TKey>
struct KeyOfNumber {
  const void* table;
  TKey (*of)(const void* table, int32_t i);
  TKey operator()(int32_t i) const { return of(table, i); }
};
}  // namespace detail

template <class TKey, class TGridRowStorageItem, class TCount>
class BaseStaticGSI : public GridStorageItem<TKey, TGridRowStorageItem> {
  using GridBase = GridStorageItem<TKey, TGridRowStorageItem>;
  ORV_STORAGE_ABSTRACT_CLASS(BaseStaticGSI, "Orvendal.BalanceStorage", GridBase,
                             (InnerKeysCount, 0, "Inner keys count", TCount))

  virtual int32_t FirstKey() const { return 1; }
  int32_t LastKey() const { return FirstKey() + Count() - 1; }
  // The stored count, also when it is negative (then there are no keys).
  int32_t Count() const override { return Convert(InnerKeysCount()); }

 protected:
  BaseStaticGSI() = default;
  // Out of line, as the families' storage code: an inline destructor would
  // have every reader compile the whole virtual table.
  ~BaseStaticGSI() override;

  std::vector<TKey> InnerKeys() const override;
  std::vector<ByteParser::Object> OwnRecordValues(const std::vector<TKey>& keys) const override;

  virtual TKey ConvertKey(int32_t i) const = 0;
  virtual TCount Convert(int32_t i) const = 0;
  virtual int32_t Convert(TCount i) const = 0;

 private:
  // ConvertKey for the key type's shared code over the range.
  detail::KeyOfNumber<TKey> KeyOf() const {
    return {this, [](const void* table, int32_t i) { return static_cast<const BaseStaticGSI*>(table)->ConvertKey(i); }};
  }
};

template <class TKey, class TGridRowStorageItem>
class StaticGSI : public BaseStaticGSI<TKey, TGridRowStorageItem, TKey> {
  using StaticBase = BaseStaticGSI<TKey, TGridRowStorageItem, TKey>;
  ORV_STORAGE_ABSTRACT_CLASS(StaticGSI, "Orvendal.BalanceStorage", StaticBase)

 protected:
  StaticGSI() = default;
  ~StaticGSI() override;
  using StaticBase::Convert;
  TKey ConvertKey(int32_t i) const final { return this->Convert(i); }
};

// Keys 1..n as unsigned bytes.
template <class TR>
class ByteStaticGSI : public StaticGSI<uint8_t, TR> {
  using StaticBase = StaticGSI<uint8_t, TR>;
  ORV_STORAGE_ABSTRACT_CLASS(ByteStaticGSI, "Orvendal.BalanceStorage", StaticBase)

  std::vector<uint8_t> Parse(const uint8_t& innerKey) const final { return detail::KeyBytesOf(innerKey); }
  size_t ParseInto(const uint8_t& innerKey, std::span<uint8_t> out) const final {
    return detail::KeyBytesInto(innerKey, out);
  }
  uint8_t Parse(std::string_view innerKey) const final;

 protected:
  ByteStaticGSI() = default;
  ~ByteStaticGSI() override;
  uint8_t Convert(int32_t i) const final { return static_cast<uint8_t>(i); }
  int32_t Convert(uint8_t i) const final { return i; }
};

// Keys 1..n as signed 16-bit numbers.
template <class TR>
class ShortStaticGSI : public StaticGSI<int16_t, TR> {
  using StaticBase = StaticGSI<int16_t, TR>;
  ORV_STORAGE_ABSTRACT_CLASS(ShortStaticGSI, "Orvendal.BalanceStorage", StaticBase)

  std::vector<uint8_t> Parse(const int16_t& innerKey) const final { return detail::KeyBytesOf(innerKey); }
  size_t ParseInto(const int16_t& innerKey, std::span<uint8_t> out) const final {
    return detail::KeyBytesInto(innerKey, out);
  }
  int16_t Parse(std::string_view innerKey) const final;

 protected:
  ShortStaticGSI() = default;
  ~ShortStaticGSI() override;
  int16_t Convert(int32_t i) const final { return static_cast<int16_t>(i); }
  int32_t Convert(int16_t i) const final { return i; }
};

// Composite keys counted 1..n by a number; the concrete table maps numbers to
// keys. Key bytes are the key struct's own codec form.
template <class TKey, class TGridRowStorageItem, class TCount>
class MultiKeyStaticGSI : public BaseStaticGSI<TKey, TGridRowStorageItem, TCount> {
  using StaticBase = BaseStaticGSI<TKey, TGridRowStorageItem, TCount>;
  ORV_STORAGE_ABSTRACT_CLASS(MultiKeyStaticGSI, "Orvendal.BalanceStorage", StaticBase)

  std::vector<uint8_t> Parse(const TKey& innerKey) const final;
  size_t ParseInto(const TKey& innerKey, std::span<uint8_t> out) const final;
  TKey Parse(std::string_view innerKey) const override;

 protected:
  MultiKeyStaticGSI();
  ~MultiKeyStaticGSI() override;
  const detail::KeyCodec<TKey> BaseDataType;
};

// One row per declared member of an enumeration, less ExcludeInnerKeys.
template <class TKey, class TRow>
class EnumKeyGSI : public GridStorageItem<TKey, TRow> {
  using GridBase = GridStorageItem<TKey, TRow>;
  ORV_STORAGE_ABSTRACT_CLASS(EnumKeyGSI, "Orvendal.BalanceStorage", GridBase)

  std::vector<uint8_t> Parse(const TKey& innerKey) const final;
  size_t ParseInto(const TKey& innerKey, std::span<uint8_t> out) const final;
  TKey Parse(std::string_view innerKey) const final;

 protected:
  EnumKeyGSI();
  ~EnumKeyGSI() override;

  // Members that have no row; asked once, when the key set is built.
  virtual std::vector<TKey> ExcludeInnerKeys() const { return {}; }

  std::vector<TKey> InnerKeys() const override;
  std::vector<ByteParser::Object> OwnRecordValues(const std::vector<TKey>& keys) const override;

 private:
  const detail::KeyCodec<TKey> baseDataType_;
};

}  // namespace Orvendal::BalanceStorage
