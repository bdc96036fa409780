/*
 * Fixes the pool's slot size and takes its one block at the first accepted request.
 */
#include "libs/storage/row_node_pool.h"

namespace Orvendal::BalanceStorage {

bool RowNodePool::Start(size_t size) {
  if (size_ != 0 || size < sizeof(void*) || slots_ == 0) return false;
  size_ = size;
  block_.reset(new std::byte[slots_ * size_]);
  return true;
}

}  // namespace Orvendal::BalanceStorage
