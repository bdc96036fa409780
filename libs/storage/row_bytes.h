#pragma once
// The bytes of one stored row: an immutable buffer shared by the store, the
// items made from it and their callers, so a row handed out stays valid after
// its store was replaced. Null is "no row".
#include <cstdint>
#include <memory>
#include <vector>

namespace Orvendal::BalanceStorage {

using RowBytes = std::shared_ptr<const std::vector<uint8_t>>;

inline RowBytes MakeRowBytes(std::vector<uint8_t> bytes) {
  return std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

}  // namespace Orvendal::BalanceStorage
