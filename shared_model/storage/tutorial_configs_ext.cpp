/*
 * Reads tutorial settings and done conditions from their tables, and maps a condition to the
 * counter it watches.
 */
#include "shared_model/storage/table_lookups.h"

#include "platform/system/exceptions.h"
#include "shared_model/storage/tutorial_tables_1.h"

namespace Common::Storage::GridStorageItems {

float TutorialConfigsExt::Value(Enums::TutorialConfigs config) {
  // The row is dereferenced at once, so config must have one in the table.
  return TutorialConfigGSI::Instance()->Get(config)->Value();
}

uint8_t TutorialDoneConditionsExt::Value(Enums::TutorialDoneConditionType condition) {
  return Tutorial::TutorialDoneConditionGSI::Instance()->Get(condition)->Value();
}

Structs::ItemTypeItemId TutorialDoneConditionsExt::GetItemId(Enums::TutorialDoneConditionType condition) {
  // This is the one condition with a counter, keyed (Counter, Duel).
  if (condition == Enums::TutorialDoneConditionType::FinishedDuelsCount)
    return Structs::ItemTypeItemId(Enums::ItemType::Counter, static_cast<int16_t>(Enums::CounterItemType::Duel));
  // The message gives the condition's number, since the enum value is cast to int.
  throw platform::ArgumentOutOfRangeException(
      {}, "Value " + std::to_string(static_cast<int>(condition)) + " of TutorialDoneConditionType is undefined.");
}

}  // namespace Common::Storage::GridStorageItems
