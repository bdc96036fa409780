/*
 * Gathers the tables of the families into one list sorted by grid id, built on the first call and
 * shared afterwards.
 */
#include "shared_model/storage/storage_helper.h"

#include <algorithm>
#include <memory>

#include "libs/serializer/codec_family.h"
#include "libs/storage/grid_storage_item.h"
#include "shared_model/storage/storage_key_type.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage {

ORV_DEFINE_CODECS(StorageKeyTypes, StorageKeyType)

namespace {
uint8_t IdOf(const Orvendal::BalanceStorage::StorageTypeInfo* table) {
  // The id lives on the table class; a fresh object holds no store and is cheap.
  return std::dynamic_pointer_cast<Orvendal::BalanceStorage::GridStorageItem<>>(table->Create())->GridKey();
}
}  // namespace

const Orvendal::BalanceStorage::StorageTypeList& StorageHelper::Types() {
  namespace Grids = GridStorageItems;
  // A static local is initialised once, even when several threads make the first call together.
  static const Orvendal::BalanceStorage::StorageTypeList types = [] {
    Orvendal::BalanceStorage::StorageTypeList all;
    for (const auto* family : Grids::AllTableFamilies()) all.insert(all.end(), family->begin(), family->end());
    // Ids are kept beside the tables so that sorting does not create an object for each
    // comparison.
    std::vector<std::pair<uint8_t, const Orvendal::BalanceStorage::StorageTypeInfo*>> byId;
    for (const auto* table : all) byId.emplace_back(IdOf(table), table);
    // Pairs compare by id first; ids must be unique, or pointer values would decide the order.
    std::sort(byId.begin(), byId.end());
    all.clear();
    for (const auto& [id, table] : byId) all.push_back(table);
    return all;
  }();
  return types;
}

}  // namespace Common::Storage
