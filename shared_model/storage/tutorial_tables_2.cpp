/*
 * Puts three tables of tutorial settings into one family and resolves a 64-bit row key against the
 * same three.
 */
#include "shared_model/storage/tutorial_tables_2.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(TutorialTables2,
                  Tutorial::TutorialTensionLimitPullingStateSettingsGSI,
                  Tutorial::TutorialState2SettingsGSI,
                  Tutorial::TutorialStep3SettingsGSI)

Orvendal::BalanceStorage::StorageKeyPtr TutorialTables2RowKey(int64_t key) {
  // Keep these types equal to the family list above, or a table's row keys are not considered
  // here.
  return RowKeyOfAny<Tutorial::TutorialTensionLimitPullingStateSettingsGSI, Tutorial::TutorialState2SettingsGSI, Tutorial::TutorialStep3SettingsGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
