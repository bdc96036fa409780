/*
 * Returns the float setting kept in the lure probability table under an enum key.
 */
#include "shared_model/storage/table_lookups.h"

#include "shared_model/storage/rod_tables_1.h"

namespace Common::Storage::GridStorageItems {

// The row is dereferenced directly, so config must have one in the table.
float LureProbabilityConfigsExt::Value(Enums::LureProbabilityConfigs config) {
  return LureProbabilityConfigGSI::Instance()->Get(config)->Value();
}

}  // namespace Common::Storage::GridStorageItems
