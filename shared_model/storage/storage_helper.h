#pragma once
// The catalogue of balance tables.
#include "libs/storage/storage_type.h"

namespace Common::Storage {

struct StorageHelper {
  // Every table class, in table id order; the first call enters the tables
  // and their rows in the storage registry.
  static const Orvendal::BalanceStorage::StorageTypeList& Types();
};

}  // namespace Common::Storage
