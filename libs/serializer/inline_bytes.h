#pragma once
// Encoded bytes that live inside the value when they are few, as a short
// string keeps its characters: a short record (a request of the round is ten
// to twenty-two bytes) is encoded without an allocation. More bytes than
// kInline are held in a vector.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

namespace Orvendal::ByteParser {

class InlineBytes {
 public:
  static constexpr size_t kInline = 32;

  InlineBytes() = default;
  explicit InlineBytes(std::vector<uint8_t> bytes) : heap_(std::move(bytes)), count_(kOnHeap) {}
  InlineBytes(const InlineBytes& other) : heap_(other.heap_), count_(other.count_) { CopyInline(other); }
  InlineBytes(InlineBytes&& other) noexcept : heap_(std::move(other.heap_)), count_(other.count_) { CopyInline(other); }
  InlineBytes& operator=(const InlineBytes& other) {
    if (this != &other) {
      heap_ = other.heap_;
      count_ = other.count_;
      CopyInline(other);
    }
    return *this;
  }
  InlineBytes& operator=(InlineBytes&& other) noexcept {
    if (this != &other) {
      heap_ = std::move(other.heap_);
      count_ = other.count_;
      CopyInline(other);
    }
    return *this;
  }

  const uint8_t* data() const { return count_ == kOnHeap ? heap_.data() : inline_; }
  size_t size() const { return count_ == kOnHeap ? heap_.size() : count_; }
  bool empty() const { return size() == 0; }
  const uint8_t* begin() const { return data(); }
  const uint8_t* end() const { return data() + size(); }
  std::span<const uint8_t> Span() const { return {data(), size()}; }
  operator std::span<const uint8_t>() const { return Span(); }
  std::vector<uint8_t> ToVector() const { return std::vector<uint8_t>(begin(), end()); }

  // For an encoder that knows its bytes fit: kInline bytes of room, then
  // the count it stored there.
  uint8_t* InlineRoom() { return inline_; }
  void SetInlineCount(size_t count) { count_ = static_cast<uint8_t>(count); }

  friend bool operator==(const InlineBytes& a, const InlineBytes& b) {
    return a.size() == b.size() && (a.size() == 0 || std::memcmp(a.data(), b.data(), a.size()) == 0);
  }

 private:
  static constexpr uint8_t kOnHeap = 0xFF;
  static_assert(kInline < kOnHeap);

  // Only the bytes in use: the rest of the room was never written.
  void CopyInline(const InlineBytes& other) {
    if (other.count_ != kOnHeap && other.count_ != 0) std::memcpy(inline_, other.inline_, other.count_);
  }

  std::vector<uint8_t> heap_;
  uint8_t count_ = 0;  // kOnHeap: the bytes are heap_'s
  uint8_t inline_[kInline];
};

}  // namespace Orvendal::ByteParser
