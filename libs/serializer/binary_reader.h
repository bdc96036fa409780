#pragma once
// The little-endian reader every codec reads through. It reads the caller's
// bytes in place (no copy) and keeps a count of the tolerant reads that failed
// on it, so a caller can tell a damaged input from a valid one although every
// failed read still yields its default value.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "platform/system/exceptions.h"

namespace Orvendal::ByteParser {

class BinaryReader {
 public:
  BinaryReader() = default;
  explicit BinaryReader(std::span<const uint8_t> bytes) : data_(bytes.data()), length_(static_cast<int64_t>(bytes.size())) {}
  BinaryReader(const BinaryReader&) = delete;
  BinaryReader& operator=(const BinaryReader&) = delete;

  bool CanRead() const { return true; }
  int64_t Position() const { return position_; }
  int64_t Length() const { return length_; }
  // Bytes left from the position; 0 when the position lies past the end.
  int64_t Remaining() const { return position_ < length_ ? length_ - position_ : 0; }
  // A position past the end is allowed: reads there find no bytes.
  void SetPosition(int64_t position) {
    if (position < 0) throw platform::ArgumentOutOfRangeException("value", "Non-negative number required.");
    position_ = position;
  }

  uint8_t ReadByte() {
    if (Remaining() < 1) ThrowEndOfStream();
    return data_[position_++];
  }

  template <class T>
    requires std::is_arithmetic_v<T>
  T Read() {
    static_assert(std::endian::native == std::endian::little, "the wire format is little-endian; add byte swapping for this host");
    if (Remaining() < static_cast<int64_t>(sizeof(T))) ThrowShort();
    T value;
    std::memcpy(&value, data_ + position_, sizeof(T));
    position_ += sizeof(T);
    return value;
  }

  // Up to `count` bytes in place; fewer when the input ends first.
  std::span<const uint8_t> ReadSpan(size_t count) {
    const size_t n = static_cast<size_t>(Remaining()) < count ? static_cast<size_t>(Remaining()) : count;
    std::span<const uint8_t> out(data_ + (n ? position_ : 0), n);
    position_ += static_cast<int64_t>(n);
    return out;
  }

  // The 7-bit variable-length integer: at most five bytes.
  int32_t Read7BitEncoded() {
    uint32_t result = 0;
    for (int shift = 0; shift < 28; shift += 7) {
      const uint8_t b = ReadByte();
      result |= static_cast<uint32_t>(b & 0x7F) << shift;
      if (b < 0x80) return static_cast<int32_t>(result);
    }
    // The fifth byte's bits past 32 fall away; only a fifth continuation is malformed.
    const uint8_t last = ReadByte();
    if (last >= 0x80) throw platform::FormatException("Too many bytes in what should have been a 7-bit encoded integer.");
    return static_cast<int32_t>(result | static_cast<uint32_t>(last) << 28);
  }

  // The byte at an absolute position inside the input (callers check bounds).
  uint8_t At(int64_t position) const { return data_[position]; }
  // The bytes from the position on; only while Remaining() is not 0.
  const uint8_t* Here() const { return data_ + position_; }

  uint32_t Failures() const { return failures_; }
  void AddFailure() { ++failures_; }

  // What counts read from this input have made its readers allocate so far,
  // so nested counts cannot multiply the read budget (DataTypesSize).
  int64_t Allocated() const { return allocated_; }
  void AddAllocated(int64_t bytes) { allocated_ += bytes; }

 private:
  // Kept out of line so the reads above stay small enough to inline.
  [[noreturn, gnu::noinline, gnu::cold]] static void ThrowEndOfStream() { throw platform::EndOfStreamException(); }
  // A fixed-width value cut short takes the bytes that are there, as a
  // stream read does before it finds the end.
  [[noreturn, gnu::noinline, gnu::cold]] void ThrowShort() {
    if (position_ < length_) position_ = length_;
    ThrowEndOfStream();
  }

  const uint8_t* data_ = nullptr;
  int64_t length_ = 0;
  int64_t position_ = 0;
  uint32_t failures_ = 0;
  int64_t allocated_ = 0;
};

}  // namespace Orvendal::ByteParser
