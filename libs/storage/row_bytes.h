#pragma once
// The bytes of one stored row: an immutable view shared by the store, the
// items made from it and their callers, so a row handed out stays valid after
// its store was replaced. Null is "no row".
//
// Rows decoded from a store file are views into the file's own buffer, which
// lives as long as any of its rows does: a load allocates nothing per row but
// its map entry. Rows from anywhere else own their bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Orvendal::BalanceStorage {

class RowView {
 public:
  RowView() = default;
  RowView(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const uint8_t* begin() const { return data_; }
  const uint8_t* end() const { return data_ + size_; }
  uint8_t operator[](size_t i) const { return data_[i]; }
  uint8_t at(size_t i) const;
  operator std::span<const uint8_t>() const { return {data_, size_}; }
  std::vector<uint8_t> ToVector() const { return {begin(), end()}; }

  friend bool operator==(const RowView& a, std::span<const uint8_t> b) {
    return a.size_ == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }
  friend bool operator==(const RowView& a, const std::vector<uint8_t>& b) { return a == std::span<const uint8_t>(b); }
  friend bool operator==(const RowView& a, const RowView& b) { return a == std::span<const uint8_t>(b); }

 private:
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

using RowBytes = std::shared_ptr<const RowView>;

// A row that owns its bytes.
RowBytes MakeRowBytes(std::vector<uint8_t> bytes);

}  // namespace Orvendal::BalanceStorage
