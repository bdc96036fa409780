#pragma once
// Fish and what turns a catch into numbers. (2 of 4)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems {

class FishTagGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(FishTagGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap))
  std::string Name() const { return GetLocalized(0); }
};

using FishTagGSIBase = ShortStaticGSI<FishTagGRSI>;
class FishTagGSI : public FishTagGSIBase {
  ORV_STORAGE_CLASS(FishTagGSI, "Common.Storage.GridStorageItems", FishTagGSIBase)
  uint8_t GridKey() const override { return 26; }
  static const std::shared_ptr<FishTagGSI>& Instance() { return Storage::GetGrid<FishTagGSI>(); }
};

class BaitRadarGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(BaitRadarGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (Radius, 0, "Radius", int32_t),
      (Bonus, 1, "Bonus", int16_t),
      (TextTranslate, 2, "Text", TextMap))
  std::string Text() const { return GetLocalized(2); }
};

using BaitRadarGSIBase = ShortStaticGSI<BaitRadarGRSI>;
class BaitRadarGSI : public BaitRadarGSIBase {
  ORV_STORAGE_CLASS(BaitRadarGSI, "Common.Storage.GridStorageItems", BaitRadarGSIBase)
  uint8_t GridKey() const override { return 35; }
  static const std::shared_ptr<BaitRadarGSI>& Instance() { return Storage::GetGrid<BaitRadarGSI>(); }
};

class FishSchedulerGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(FishSchedulerGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (FishId, 0, "FishId", int16_t))
};

using FishSchedulerGSIBase = ShortDynamicGSI<FishSchedulerGRSI>;
class FishSchedulerGSI : public FishSchedulerGSIBase {
  ORV_STORAGE_CLASS(FishSchedulerGSI, "Common.Storage.GridStorageItems", FishSchedulerGSIBase)
  uint8_t GridKey() const override { return 47; }
  static const std::shared_ptr<FishSchedulerGSI>& Instance() { return Storage::GetGrid<FishSchedulerGSI>(); }
};

class CustomFishGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(CustomFishGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (BestFishId, 0, "BestFishId", int16_t),
      (MinPoints, 1, "MinPoints", float),
      (MaxPoints, 2, "MaxPoints", float),
      (FishChance, 3, "FishChance", float),
      (AimFailProbability, 4, "AimFailProbability", float),
      (CustomFishId, 5, "CustomFishId", int16_t))
};

using CustomFishGSIBase = ShortDynamicGSI<CustomFishGRSI>;
class CustomFishGSI : public CustomFishGSIBase {
  ORV_STORAGE_CLASS(CustomFishGSI, "Common.Storage.GridStorageItems", CustomFishGSIBase)
  uint8_t GridKey() const override { return 54; }
  static const std::shared_ptr<CustomFishGSI>& Instance() { return Storage::GetGrid<CustomFishGSI>(); }
};

class WellDoneTextGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(WellDoneTextGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (TextTranslate, 0, "Text", TextMap),
      (Duration, 1, "Duration", float),
      (TensionStartZone, 2, "TensionStartZone", float),
      (TensionEndZone, 3, "TensionEndZone", float),
      (Priority, 4, "Priority", uint8_t),
      (Bonus, 5, "Bonus", int16_t),
      (FailTime, 6, "FailTime", float),
      (Step, 7, "Step", float))
  std::string Text() const { return GetLocalized(0); }
};

using WellDoneTextGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::WellDoneTextIdIndex, WellDoneTextGRSI>;
class WellDoneTextGSI : public WellDoneTextGSIBase {
  ORV_STORAGE_CLASS(WellDoneTextGSI, "Common.Storage.GridStorageItems", WellDoneTextGSIBase)
  uint8_t GridKey() const override { return 57; }
  static const std::shared_ptr<WellDoneTextGSI>& Instance() { return Storage::GetGrid<WellDoneTextGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems
