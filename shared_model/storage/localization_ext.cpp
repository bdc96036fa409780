/*
 * Returns the translated title kept in the localization table under an enum key.
 */
#include "shared_model/storage/table_lookups.h"

#include "shared_model/storage/item_tables_3.h"

namespace Common::Storage::GridStorageItems {

// The row is dereferenced directly, so text must have one in the table.
std::string LocalizationExt::Value(Enums::LocalizationEnum text) { return LocalizationGSI::Instance()->Get(text)->Title(); }

}  // namespace Common::Storage::GridStorageItems
