/*
 * Prepares the table library and the dump's row key kinds at startup.
 */
#include "tools/storage_builder/app/known_tables.h"

#include "libs/storage_builder/store_dump.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/storage/table_families.h"

namespace StorageBuilder {

void RegisterKnownTables() {
  Common::Logic::ByteParser::CustomLibrary::Init();
  // The static initializer runs once, so a second call adds no kind twice.
  static const bool kinds = [] {
    for (const auto kind : Common::Storage::GridStorageItems::AllRowKeyKinds()) StoreDump::AddKeyKind(kind);
    return true;
  }();
  static_cast<void>(kinds);
}

}  // namespace StorageBuilder
