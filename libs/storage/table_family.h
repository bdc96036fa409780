#pragma once
// What a family source includes to compile its tables' storage code: the
// definitions the table templates leave out of their headers, and the
// macros that compile a family's tables and rows.
//
//   ORV_DEFINE_TABLES(FishTables, FishGSI, RodGSI)
//
// compiles, for each table and its row class, the descriptor, the factory,
// the out-of-line StorageType (so the class's virtual table with every
// function of its base templates), the table's read from the facade when its
// thread's slot is stale (Storage::Refill), and Tables(), which enters the tables in
// the registry on its first call and gives them in order. A concrete class
// outside a family (a text, a test's own row) has its code compiled by
// ORV_DEFINE_STORAGE_CLASSES(A, B) in exactly one source.
#include "libs/storage/dynamic_gsi_code.h"
#include "libs/storage/grid_storage_item_code.h"
#include "libs/storage/static_gsi_code.h"
#include "libs/storage/storage_code.h"
#include "libs/storage/storage_type.h"

#define ORV_DEFINE_TABLES(Family, ...)                                          \
  ORV_PP_FOR_EACH(ORV_DEFINE_TABLE_CODE_, _, __VA_ARGS__)                       \
  const ::Orvendal::BalanceStorage::StorageTypeList& Family::Tables() {         \
    static const ::Orvendal::BalanceStorage::StorageTypeList tables =          \
        ::Orvendal::BalanceStorage::TablesOf<__VA_ARGS__>();                    \
    return tables;                                                              \
  }
#define ORV_DEFINE_STORAGE_CLASSES(...) ORV_PP_FOR_EACH(ORV_DEFINE_STORAGE_CODE_, _, __VA_ARGS__)

#define ORV_DEFINE_TABLE_CODE_(_, Table) ORV_DEFINE_STORAGE_CODE_(_, Table) ORV_DEFINE_STORAGE_CODE_(_, Table::RowType)
#define ORV_DEFINE_STORAGE_CODE_(_, Class)                                                               \
  const ::Orvendal::BalanceStorage::StorageTypeInfo& Class::OrvStorageInfo() {                            \
    static const ::Orvendal::BalanceStorage::StorageTypeInfo& info =                                     \
        ::Orvendal::BalanceStorage::detail::MakeStorageTypeInfo<Class>();                                \
    return info;                                                                                         \
  }                                                                                                      \
  std::shared_ptr<::Orvendal::BalanceStorage::IBaseStorageItem> Class::OrvStorageCreate() {             \
    return std::shared_ptr<Class>(new Class());                                                          \
  }                                                                                                      \
  const ::Orvendal::BalanceStorage::StorageTypeInfo& Class::StorageType() const {                         \
    ::Orvendal::BalanceStorage::detail::CompileTableRead<Class>();                                       \
    return OrvStorageInfo();                                                                             \
  }
