#pragma once
// The little-endian writer every codec writes through: a growable byte buffer
// whose capacity only grows, so a pooled writer stops allocating once it has
// seen its largest value. Besides appending it can open a gap or cut back,
// which the record codec uses to patch a body length in place.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Orvendal::ByteParser {

class BinaryWriter {
 public:
  explicit BinaryWriter(size_t initialCapacity = 0) { if (initialCapacity) Grow(initialCapacity); }
  BinaryWriter(const BinaryWriter&) = delete;
  BinaryWriter& operator=(const BinaryWriter&) = delete;

  // The appends are forced inline: they sit in every codec's hot loop.
  [[gnu::always_inline]] void WriteByte(uint8_t value) {
    if (size_ == capacity_) Grow(size_ + 1);
    data_[size_++] = value;
  }

  template <class T>
    requires std::is_arithmetic_v<T>
  void Write(T value) {
    static_assert(std::endian::native == std::endian::little, "the wire format is little-endian; add byte swapping for this host");
    std::memcpy(Extend(sizeof(T)), &value, sizeof(T));
  }

  void WriteBytes(const void* bytes, size_t count) {
    if (count) std::memcpy(Extend(count), bytes, count);
  }
  void WriteBytes(std::span<const uint8_t> bytes) { WriteBytes(bytes.data(), bytes.size()); }

  // The 7-bit variable-length form of a non-negative length: low group first,
  // the high bit set on every byte but the last.
  void Write7BitEncoded(uint32_t value) {
    while (value >= 0x80) {
      WriteByte(static_cast<uint8_t>(value | 0x80));
      value >>= 7;
    }
    WriteByte(static_cast<uint8_t>(value));
  }

  // Appends `count` bytes and returns where they start; their content is unset.
  [[gnu::always_inline]] uint8_t* Extend(size_t count) {
    if (capacity_ - size_ < count) Grow(size_ + count);
    uint8_t* at = data_.get() + size_;
    size_ += count;
    return at;
  }

  // Room for `count` more bytes at the end, not yet appended: the caller
  // writes up to `count` bytes there and appends what it wrote with Commit.
  // One capacity check serves a whole run of fixed-width writes.
  [[gnu::always_inline]] uint8_t* Room(size_t count) {
    if (capacity_ - size_ < count) Grow(size_ + count);
    return data_.get() + size_;
  }
  void Commit(size_t count) { size_ += count; }

  // Moves everything from `at` on by `count` bytes; the gap's content is unset.
  void OpenGap(size_t at, size_t count) {
    const size_t tail = size_ - at;
    Extend(count);
    std::memmove(data_.get() + at + count, data_.get() + at, tail);
  }

  void Truncate(size_t length) { if (length < size_) size_ = length; }
  void Reset() { size_ = 0; }

  size_t Length() const { return size_; }
  size_t Capacity() const { return capacity_; }
  uint8_t* Data() { return data_.get(); }
  const uint8_t* Data() const { return data_.get(); }
  std::span<const uint8_t> Written() const { return {data_.get(), size_}; }
  std::vector<uint8_t> ToArray() const { return std::vector<uint8_t>(data_.get(), data_.get() + size_); }

 private:
  // Out of line, so the appends above stay small enough to inline.
  [[gnu::noinline]] void Grow(size_t needed) {
    size_t capacity = capacity_ ? capacity_ : 256;
    while (capacity < needed) capacity *= 2;
    auto bigger = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    if (size_) std::memcpy(bigger.get(), data_.get(), size_);
    data_ = std::move(bigger);
    capacity_ = capacity;
  }

  std::unique_ptr<uint8_t[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace Orvendal::ByteParser
