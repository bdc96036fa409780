#include "tools/storage_builder/app/known_tables.h"

#include "libs/storage/storage_type.h"

namespace StorageBuilder {

// The game's table families join this list as they are declared.
void RegisterKnownTables() { Orvendal::BalanceStorage::RegisterTableFamilies<>(); }

}  // namespace StorageBuilder
