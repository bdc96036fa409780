#pragma once
// Storage keys: up to eight key bytes read little-endian as one signed 64-bit
// `Key`. The first byte is the table id, then the row's own key bytes, then
// (for a localised text) the language code and the column index. Every map of
// the storage is keyed by `Key` alone.
//
// A key is immutable: the constructor fills the bytes and the number both, so
// keys can be shared between threads without a lock. Too many bytes are not a
// construction error: the first read of `Key` throws.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvendal::BalanceStorage {

template <class T = void>
class IStorageKey;

template <>
class IStorageKey<void> {
 public:
  virtual ~IStorageKey() = default;
  virtual int64_t Key() const = 0;
  virtual std::string ToStringFull() const = 0;
};

// A row key that remembers the typed inner key it was made from.
template <class T>
class IStorageKey : public virtual IStorageKey<> {
 public:
  virtual const T& InnerKey() const = 0;
};

// The key of a whole table.
class IGridStorageKey : public virtual IStorageKey<> {};

using StorageKeyPtr = std::shared_ptr<const IStorageKey<>>;
using KeyBytes = std::span<const uint8_t>;

template <class T = void>
class StorageKey;

template <>
class StorageKey<void> : public virtual IStorageKey<> {
 public:
  explicit StorageKey(int64_t key);
  // outerKey, then `bytes`.
  StorageKey(uint8_t outerKey, KeyBytes bytes);
  // The key bytes of `key` (one of the classes here, else InvalidCastException), then `bytes`.
  StorageKey(const IStorageKey<>& key, KeyBytes bytes);

  // Throws "Length more 8 it is <n>" for more than eight key bytes.
  int64_t Key() const final {
    if (count_ > 8) ThrowLength();
    if constexpr (std::endian::native == std::endian::little) {
      // The bytes past the count are zero: the first eight are the key as they lie.
      int64_t key = 0;
      std::memcpy(&key, shortBytes_.data(), sizeof key);
      return key;
    } else {
      return BytesToKey(ByteView());
    }
  }
  std::string ToString() const;
  std::string ToStringFull() const final;

  bool Equals(const StorageKey& other) const { return Key() == other.Key(); }
  // False for null and for another exact class; else `Key` equality.
  bool Equals(const IStorageKey<>* other) const;
  int32_t GetHashCode() const;

  std::vector<uint8_t> Bytes() const { return {ByteView().begin(), ByteView().end()}; }
  KeyBytes ByteView() const { return KeyBytes(longBytes_ ? longBytes_.get() : shortBytes_.data(), count_); }

  static int64_t BytesToKey(KeyBytes bytes);
  static std::vector<uint8_t> KeyToBytes(int64_t key);

 private:
  // Keys are made for every row and every localised text: bytes that fit
  // (every key that has a Key, and the texts' keys) are held in the key, so
  // making one allocates nothing beyond the key itself. The 64-bit Key is
  // read from the bytes, not kept beside them: a table's row keys are a
  // good part of what its preloaded rows cost.
  static constexpr size_t kShortBytes = 16;
  void Assign(KeyBytes head, KeyBytes tail);
  [[noreturn]] void ThrowLength() const;

  alignas(int64_t) std::array<uint8_t, kShortBytes> shortBytes_{};  // zero past count_
  std::unique_ptr<uint8_t[]> longBytes_;  // only bytes too many for shortBytes_
  uint32_t count_ = 0;
};

template <class T>
class StorageKey : public StorageKey<>, public IStorageKey<T> {
 public:
  StorageKey(uint8_t outerKey, T innerKey, KeyBytes bytes) : StorageKey<>(outerKey, bytes), innerKey_(std::move(innerKey)) {}
  const T& InnerKey() const final { return innerKey_; }

 private:
  T innerKey_;
};

class LocalizedSK : public StorageKey<> {
 public:
  LocalizedSK(const IStorageKey<>& key, KeyBytes bytes) : StorageKey<>(key, bytes) {}
  // The key bytes of `storageKey`, the UTF-8 code, the column index byte.
  // An empty code throws ArgumentNullException naming "languageCode".
  static std::shared_ptr<const LocalizedSK> Create(const IStorageKey<>& storageKey, std::string_view languageCode,
                                                   uint8_t propertyIndex);
};

class GridStorageKey : public StorageKey<>, public IGridStorageKey {
 public:
  GridStorageKey(uint8_t gridKey, uint8_t gridPrimaryKeyLength)
      : StorageKey<>(gridKey, {}), GridKey(gridKey), GridPrimaryKeyLength(gridPrimaryKeyLength) {}
  const uint8_t GridKey;
  const uint8_t GridPrimaryKeyLength;
};

template <class T>
class GridRowStorageKey : public StorageKey<T> {
 public:
  // Note the order: row-key length, row key value, table id, row key bytes.
  GridRowStorageKey(uint8_t innerKeyLength, T innerKey, uint8_t gridKey, KeyBytes bytes)
      : StorageKey<T>(gridKey, std::move(innerKey), bytes), GridPrimaryKeyLength(innerKeyLength) {}
  const uint8_t GridPrimaryKeyLength;
};

}  // namespace Orvendal::BalanceStorage
