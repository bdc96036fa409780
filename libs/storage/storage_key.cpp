/*
 * Builds the bytes of a storage key and converts between them and the signed 64-bit number. Each
 * constructor ends in Assign, which expects a fresh object and copies what it is given, so the
 * spans passed in need to live only for the call. ToString, ToStringFull, Equals and GetHashCode
 * read Key() and can therefore throw on more than eight bytes, whereas ByteView does not.
 */
#include "libs/storage/storage_key.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "platform/system/exceptions.h"

namespace Orvendal::BalanceStorage {
namespace {

// The bytes are reachable only through the concrete class, and since the interface is a virtual
// base only dynamic_cast can go down to it.
const StorageKey<>& AsStorageKey(const IStorageKey<>& key) {
  const auto* storageKey = dynamic_cast<const StorageKey<>*>(&key);
  if (!storageKey) throw platform::InvalidCastException();
  return *storageKey;
}

}  // namespace

StorageKey<void>::StorageKey(int64_t key) {
  const std::vector<uint8_t> bytes = KeyToBytes(key);
  Assign(bytes, {});
}

StorageKey<void>::StorageKey(uint8_t outerKey, KeyBytes bytes) { Assign(KeyBytes(&outerKey, 1), bytes); }

StorageKey<void>::StorageKey(const IStorageKey<>& key, KeyBytes bytes) { Assign(AsStorageKey(key).ByteView(), bytes); }

void StorageKey<void>::Assign(KeyBytes head, KeyBytes tail) {
  const size_t count = head.size() + tail.size();
  uint8_t* out = shortBytes_.data();
  // Sixteen bytes still fit inline; seventeen go to the heap and leave shortBytes_ zero.
  if (count > kShortBytes) {
    longBytes_ = std::make_unique<uint8_t[]>(count);
    out = longBytes_.get();
  }
  count_ = static_cast<uint32_t>(count);
  std::copy(head.begin(), head.end(), out);
  std::copy(tail.begin(), tail.end(), out + head.size());
}

void StorageKey<void>::ThrowLength() const {
  throw platform::Exception("Length more 8 it is " + std::to_string(count_));
}

std::string StorageKey<void>::ToString() const { return std::to_string(Key()); }

std::string StorageKey<void>::ToStringFull() const {
  std::string text = "Key = " + std::to_string(Key()) + ", bytes=[";
  const KeyBytes bytes = ByteView();
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i) text += ", ";
    text += std::to_string(bytes[i]);
  }
  return text + "]";
}

bool StorageKey<void>::Equals(const IStorageKey<>* other) const {
  if (!other) return false;
  if (other == this) return true;
  // The exact classes must match: a LocalizedSK never equals a plain StorageKey here, even with
  // the same bytes.
  if (typeid(*other) != typeid(*this)) return false;
  return Key() == other->Key();
}

int32_t StorageKey<void>::GetHashCode() const {
  const auto bits = static_cast<uint64_t>(Key());
  // Folds the two halves: a key of 0x0000000200000005 gives 2 ^ 5 = 7.
  return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}

int64_t StorageKey<void>::BytesToKey(KeyBytes bytes) {
  if (bytes.size() > 8) throw platform::Exception("Length more 8 it is " + std::to_string(bytes.size()));
  uint64_t value = 0;
  for (size_t i = 0; i < bytes.size(); ++i) value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
  return static_cast<int64_t>(value);
}

std::vector<uint8_t> StorageKey<void>::KeyToBytes(int64_t key) {
  const auto bits = static_cast<uint64_t>(key);
  std::vector<uint8_t> bytes;
  // Stops after the highest nonzero byte: 256 gives {0, 1}, 0 gives no bytes, a negative key gives
  // eight. High zero bytes are lost on a round trip: {5, 0} reads as 5 and comes back as {5}.
  for (int i = 0; i < 8 && (bits >> (8 * i)) != 0; ++i) bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
  return bytes;
}

std::shared_ptr<const LocalizedSK> LocalizedSK::Create(const IStorageKey<>& storageKey, std::string_view languageCode,
                                                       uint8_t propertyIndex) {
  if (languageCode.empty()) throw platform::ArgumentNullException("languageCode");
  std::vector<uint8_t> tail(languageCode.begin(), languageCode.end());
  tail.push_back(propertyIndex);
  return std::make_shared<const LocalizedSK>(storageKey, tail);
}

}  // namespace Orvendal::BalanceStorage
