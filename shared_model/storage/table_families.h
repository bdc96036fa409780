/*
 * Ties the separately compiled table families together through two lists: one of their table
 * lists, one of their row key functions. StorageHelper::Types() walks the first to build the
 * catalogue, and the second lets a caller find the table behind a 64-bit key. A new family needs
 * four entries here: its declaration, its Tables() address, its row key function and that
 * function's address. Leaving out either address still compiles, but the family is then absent
 * from that list.
 */
#pragma once
// The table families, each compiled in a source of its own; declared apart
// from the tables so that the catalogue reaches them all without their classes.
#include <cstdint>
#include <vector>

#include "libs/storage/storage_key.h"
#include "libs/storage/storage_type.h"

namespace Common::Storage::GridStorageItems {

// The number at the end only tells the parts of one subject apart. It is no table id and has no
// bearing on the keys of the tables inside.
ORV_TABLE_FAMILY(ItemTables1);
ORV_TABLE_FAMILY(ItemTables2);
ORV_TABLE_FAMILY(ItemTables3);
ORV_TABLE_FAMILY(ItemTables4);
ORV_TABLE_FAMILY(FishTables1);
ORV_TABLE_FAMILY(FishTables2);
ORV_TABLE_FAMILY(FishTables3);
ORV_TABLE_FAMILY(FishTables4);
ORV_TABLE_FAMILY(ConfigTables1);
ORV_TABLE_FAMILY(ConfigTables2);
ORV_TABLE_FAMILY(RodTables1);
ORV_TABLE_FAMILY(RodTables2);
ORV_TABLE_FAMILY(DuelTables1);
ORV_TABLE_FAMILY(DuelTables2);
ORV_TABLE_FAMILY(DuelTables3);
ORV_TABLE_FAMILY(DuelTables4);
ORV_TABLE_FAMILY(DuelTables5);
ORV_TABLE_FAMILY(ShopTables1);
// ORV_DEFINE_TABLES in shop_tables_2.cpp supplies this family and must use the same name.
ORV_TABLE_FAMILY(ShopTables2);
ORV_TABLE_FAMILY(ShopTables3);
ORV_TABLE_FAMILY(TutorialTables1);
ORV_TABLE_FAMILY(TutorialTables2);
ORV_TABLE_FAMILY(EventTables1);
ORV_TABLE_FAMILY(EventTables2);
ORV_TABLE_FAMILY(EventTables3);
ORV_TABLE_FAMILY(EventTables4);

// Builds a new vector on each call, but its elements point to the families' own lists, so those
// must outlive the result. The order here does not affect StorageHelper::Types(), which sorts by
// id afterwards.
inline std::vector<const Orvendal::BalanceStorage::StorageTypeList*> AllTableFamilies() {
  // In a program that uses this list, a family whose source is not linked in fails at link time
  // instead of dropping out of the catalogue.
  return {
      &ItemTables1::Tables(),
      &ItemTables2::Tables(),
      &ItemTables3::Tables(),
      &ItemTables4::Tables(),
      &FishTables1::Tables(),
      &FishTables2::Tables(),
      &FishTables3::Tables(),
      &FishTables4::Tables(),
      &ConfigTables1::Tables(),
      &ConfigTables2::Tables(),
      &RodTables1::Tables(),
      &RodTables2::Tables(),
      &DuelTables1::Tables(),
      &DuelTables2::Tables(),
      &DuelTables3::Tables(),
      &DuelTables4::Tables(),
      &DuelTables5::Tables(),
      &ShopTables1::Tables(),
      &ShopTables2::Tables(),
      &ShopTables3::Tables(),
      &TutorialTables1::Tables(),
      &TutorialTables2::Tables(),
      &EventTables1::Tables(),
      &EventTables2::Tables(),
      &EventTables3::Tables(),
      &EventTables4::Tables(),
  };
}

// The row key of a 64-bit key of one of the family's tables, or null.
Orvendal::BalanceStorage::StorageKeyPtr ItemTables1RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr ItemTables2RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr ItemTables3RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr ItemTables4RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr FishTables1RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr FishTables2RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr FishTables3RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr FishTables4RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr ConfigTables1RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr ConfigTables2RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr RodTables1RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr RodTables2RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr DuelTables1RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr DuelTables2RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr DuelTables3RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr DuelTables4RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr DuelTables5RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr ShopTables1RowKey(int64_t key);
// For a key with low byte 41 this reaches OfferGSI, reads the inner key from the other seven bytes
// and packs it again. It returns the row key only if the result equals the same 64 bits.
Orvendal::BalanceStorage::StorageKeyPtr ShopTables2RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr ShopTables3RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr TutorialTables1RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr TutorialTables2RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr EventTables1RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr EventTables2RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr EventTables3RowKey(int64_t key);
Orvendal::BalanceStorage::StorageKeyPtr EventTables4RowKey(int64_t key);

// A caller tries the functions in turn until one returns a key that is not null. As each table has
// its own low byte, at most one family can answer, so the order affects speed and not the result.
inline std::vector<Orvendal::BalanceStorage::StorageKeyPtr (*)(int64_t)> AllRowKeyKinds() {
  // These are addresses only; no table object is created until one of the functions is called.
  return {
      &ItemTables1RowKey,
      &ItemTables2RowKey,
      &ItemTables3RowKey,
      &ItemTables4RowKey,
      &FishTables1RowKey,
      &FishTables2RowKey,
      &FishTables3RowKey,
      &FishTables4RowKey,
      &ConfigTables1RowKey,
      &ConfigTables2RowKey,
      &RodTables1RowKey,
      &RodTables2RowKey,
      &DuelTables1RowKey,
      &DuelTables2RowKey,
      &DuelTables3RowKey,
      &DuelTables4RowKey,
      &DuelTables5RowKey,
      &ShopTables1RowKey,
      &ShopTables2RowKey,
      &ShopTables3RowKey,
      &TutorialTables1RowKey,
      &TutorialTables2RowKey,
      &EventTables1RowKey,
      &EventTables2RowKey,
      &EventTables3RowKey,
      &EventTables4RowKey,
  };
}

}  // namespace Common::Storage::GridStorageItems
