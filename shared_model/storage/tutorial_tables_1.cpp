/*
 * Puts five tutorial tables into one family and resolves a 64-bit row key against the same five.
 */
#include "shared_model/storage/tutorial_tables_1.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(TutorialTables1,
                  Tutorial::TutorialStepGSI,
                  Tutorial::TutorialFishingGSI,
                  Tutorial::TutorialDuelGSI,
                  Tutorial::TutorialDoneConditionGSI,
                  TutorialConfigGSI)

Orvendal::BalanceStorage::StorageKeyPtr TutorialTables1RowKey(int64_t key) {
  // The types repeat the family list above: a table added there but not here is not considered for
  // its row keys.
  return RowKeyOfAny<Tutorial::TutorialStepGSI, Tutorial::TutorialFishingGSI, Tutorial::TutorialDuelGSI, Tutorial::TutorialDoneConditionGSI, TutorialConfigGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
