#include "libs/storage/grid_storage_item.h"

namespace Orvendal::BalanceStorage {

std::shared_ptr<const IGridStorageKey> GridStorageItem<void, void>::GridSK() const {
  if (auto key = gridSK_.load()) return key;
  // Concurrent first calls may each build one; they are equal, and one is kept.
  std::shared_ptr<const IGridStorageKey> built = std::make_shared<const GridStorageKey>(GridKey(), InnerGridPrimaryKeyLength());
  gridSK_.store(built);
  return built;
}

}  // namespace Orvendal::BalanceStorage
