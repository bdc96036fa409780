/*
 * Declares five balance tables, each as a pair: a row class whose columns are listed as accessor,
 * index, stored name and type, and a grid class that carries the table's numeric id and hands out
 * the loaded grid. A caller starts at a grid's Instance, picks a row and reads its columns through
 * the accessors. The base template of a grid decides what its rows are keyed by.
 */
#pragma once
// The tutorial's order, texts, scripted bots and timings. (1 of 2)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems::Tutorial {

class TutorialStepGRSI : public GridRowStorageItem {
  // The step is a column and not the row key, so a row's key need not equal the number of its
  // step.
  ORV_STORAGE_CLASS(TutorialStepGRSI, "Common.Storage.GridStorageItems.Tutorial", GridRowStorageItem,
      (Step, 0, "Step", ::Common::Base::Types::Enums::TutorialStepsEnum))
};

using TutorialStepGSIBase = ByteStaticGSI<TutorialStepGRSI>;
class TutorialStepGSI : public TutorialStepGSIBase {
  ORV_STORAGE_CLASS(TutorialStepGSI, "Common.Storage.GridStorageItems.Tutorial", TutorialStepGSIBase)
  uint8_t GridKey() const override { return 46; }
  // Returns the shared pointer by reference, so the call itself takes no share of ownership; a
  // caller who copies the pointer does.
  static const std::shared_ptr<TutorialStepGSI>& Instance() { return Storage::GetGrid<TutorialStepGSI>(); }
};

class TutorialFishingGRSI : public GridRowStorageItem {
  // Column 0 has the accessor TextTranslate but the stored name Text, which leaves the name Text
  // free for the method below. That method asks for column index 0, so moving the text column
  // means changing its 0 as well.
  ORV_STORAGE_CLASS(TutorialFishingGRSI, "Common.Storage.GridStorageItems.Tutorial", GridRowStorageItem,
      (TextTranslate, 0, "Text", TextMap),
      (Priority, 1, "Priority", uint8_t))
  std::string Text() const { return GetLocalized(0); }
};

using TutorialFishingGSIBase = ByteDynamicGSI<TutorialFishingGRSI>;
class TutorialFishingGSI : public TutorialFishingGSIBase {
  ORV_STORAGE_CLASS(TutorialFishingGSI, "Common.Storage.GridStorageItems.Tutorial", TutorialFishingGSIBase)
  uint8_t GridKey() const override { return 48; }
  static const std::shared_ptr<TutorialFishingGSI>& Instance() { return Storage::GetGrid<TutorialFishingGSI>(); }
};

class TutorialDuelGRSI : public GridRowStorageItem {
  // Column 0 is a list of item amounts, not a single one. The time and score bounds are whole
  // numbers from 0 to 255; a fraction or a larger bound does not fit the column type.
  ORV_STORAGE_CLASS(TutorialDuelGRSI, "Common.Storage.GridStorageItems.Tutorial", GridRowStorageItem,
      (BoosterEffects, 0, "BoosterEffects", std::vector<::Common::Base::Types::Structs::ItemValue>),
      (BotRank, 1, "BotRank", uint8_t),
      (BotFishCaughtTimeMin, 2, "BotFishCaughtTimeMin", uint8_t),
      (BotFishCaughtTimeMax, 3, "BotFishCaughtTimeMax", uint8_t),
      (BotFishScoreMin, 4, "BotFishScoreMin", uint8_t),
      (BotFishScoreMax, 5, "BotFishScoreMax", uint8_t),
      (BoostersReturn, 6, "BoostersReturn", bool),
      (BotWinsInDraw, 7, "BotWinsInDraw", bool))
};

using TutorialDuelGSIBase = ShortDynamicGSI<TutorialDuelGRSI>;
class TutorialDuelGSI : public TutorialDuelGSIBase {
  ORV_STORAGE_CLASS(TutorialDuelGSI, "Common.Storage.GridStorageItems.Tutorial", TutorialDuelGSIBase)
  uint8_t GridKey() const override { return 49; }
  static const std::shared_ptr<TutorialDuelGSI>& Instance() { return Storage::GetGrid<TutorialDuelGSI>(); }
};

class TutorialDoneConditionGRSI : public GridRowStorageItem {
  // One byte per condition, so the number to compare with cannot exceed 255.
  ORV_STORAGE_CLASS(TutorialDoneConditionGRSI, "Common.Storage.GridStorageItems.Tutorial", GridRowStorageItem,
      (Value, 0, "Value", uint8_t))
};

using TutorialDoneConditionGSIBase = EnumKeyGSI<::Common::Base::Types::Enums::TutorialDoneConditionType, TutorialDoneConditionGRSI>;
// The builder takes this table only with its full set of enum keys, which is FinishedDuelsCount
// alone; a new member of the enum therefore needs a row in the balance data too.
class TutorialDoneConditionGSI : public TutorialDoneConditionGSIBase {
  ORV_STORAGE_CLASS(TutorialDoneConditionGSI, "Common.Storage.GridStorageItems.Tutorial", TutorialDoneConditionGSIBase)
  uint8_t GridKey() const override { return 50; }
  static const std::shared_ptr<TutorialDoneConditionGSI>& Instance() { return Storage::GetGrid<TutorialDoneConditionGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::Tutorial

namespace Common::Storage::GridStorageItems {

class TutorialConfigGRSI : public GridRowStorageItem {
  // The settings of this table share one float column, so a whole number comes back as a float, 3
  // as 3.0f.
  ORV_STORAGE_CLASS(TutorialConfigGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (Value, 0, "Value", float))
};

using TutorialConfigGSIBase = EnumKeyGSI<::Common::Base::Types::Enums::TutorialConfigs, TutorialConfigGRSI>;
class TutorialConfigGSI : public TutorialConfigGSIBase {
  ORV_STORAGE_CLASS(TutorialConfigGSI, "Common.Storage.GridStorageItems", TutorialConfigGSIBase)
  uint8_t GridKey() const override { return 51; }
  static const std::shared_ptr<TutorialConfigGSI>& Instance() { return Storage::GetGrid<TutorialConfigGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems
