/*
 * Reads one duel setting as a float from the DuelConfigGSI row that the enum value keys.
 */
#include "shared_model/storage/table_lookups.h"

#include "shared_model/storage/duel_tables_1.h"

namespace Common::Storage::GridStorageItems {

// The row is read straight away, so config needs a row in the table.
float DuelConfigsExt::Value(Enums::DuelConfigs config) { return DuelConfigGSI::Instance()->Get(config)->Value(); }

}  // namespace Common::Storage::GridStorageItems
