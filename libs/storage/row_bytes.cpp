/*
 * Bounds-checks indexed reads and puts bytes and their view into one shared object.
 */
#include "libs/storage/row_bytes.h"

#include <algorithm>

#include "platform/system/exceptions.h"

namespace Orvendal::BalanceStorage {

uint8_t RowView::at(size_t i) const {
  if (i >= size_) throw platform::ArgumentOutOfRangeException("index");
  return data_[i];
}

RowBytes MakeRowBytes(std::vector<uint8_t> bytes) {
  struct Owned {
    std::vector<uint8_t> bytes;
    RowView view;
  };
  auto owned = std::make_shared<Owned>();
  owned->bytes = std::move(bytes);
  owned->view = RowView(owned->bytes.data(), owned->bytes.size());
  // An aliasing pointer: it shows only the view but keeps the bytes alive too.
  return RowBytes(owned, &owned->view);
}

}  // namespace Orvendal::BalanceStorage
