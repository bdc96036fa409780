#pragma once
// Fish and what turns a catch into numbers. (4 of 4)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems {

class HardcodeFishingSchedulerGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(HardcodeFishingSchedulerGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (SuccessFishingNumber, 0, "SuccessFishingNumber", int16_t),
      (FishId, 1, "FishId", int16_t),
      (Points, 2, "Points", int32_t),
      (HP, 3, "HP", int32_t),
      (BestFishId, 4, "BestFishId", int16_t),
      (Weight, 5, "Weight", int32_t),
      (Gold, 6, "Gold", int32_t),
      (Stars, 7, "Stars", uint8_t),
      (FishChance, 8, "FishChance", float),
      (IsAggressive, 9, "IsAggressive", bool),
      (AimFailProbability, 10, "AimFailProbability", float),
      (HardcodeSchedulerId, 11, "HardcodeSchedulerId", int16_t),
      (Length, 12, "Length", int32_t))
};

using HardcodeFishingSchedulerGSIBase = ShortStaticGSI<HardcodeFishingSchedulerGRSI>;
class HardcodeFishingSchedulerGSI : public HardcodeFishingSchedulerGSIBase {
  ORV_STORAGE_CLASS(HardcodeFishingSchedulerGSI, "Common.Storage.GridStorageItems", HardcodeFishingSchedulerGSIBase)
  uint8_t GridKey() const override { return 94; }
  static const std::shared_ptr<HardcodeFishingSchedulerGSI>& Instance() { return Storage::GetGrid<HardcodeFishingSchedulerGSI>(); }
};

class FishRulerGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(FishRulerGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (MeasurementSystem, 0, "MeasurementSystem", ::Common::Base::Types::Enums::MeasurementSystem),
      (StepLength, 1, "StepLength", float))
};

using FishRulerGSIBase = ByteStaticGSI<FishRulerGRSI>;
class FishRulerGSI : public FishRulerGSIBase {
  ORV_STORAGE_CLASS(FishRulerGSI, "Common.Storage.GridStorageItems", FishRulerGSIBase)
  uint8_t GridKey() const override { return 103; }
  static const std::shared_ptr<FishRulerGSI>& Instance() { return Storage::GetGrid<FishRulerGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems

namespace Common::Storage::GridStorageItems::Configs {

class FishRulerConfigGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(FishRulerConfigGRSI, "Common.Storage.GridStorageItems.Configs", GridRowStorageItem,
      (MaxStepsCount, 0, "MaxStepsCount", int32_t),
      (MinLengthOfLastStep, 1, "MinLengthOfLastStep", float))
};

using FishRulerConfigGSIBase = ByteStaticGSI<FishRulerConfigGRSI>;
class FishRulerConfigGSI : public FishRulerConfigGSIBase {
  ORV_STORAGE_CLASS(FishRulerConfigGSI, "Common.Storage.GridStorageItems.Configs", FishRulerConfigGSIBase)
  uint8_t GridKey() const override { return 104; }
  static const std::shared_ptr<FishRulerConfigGSI>& Instance() { return Storage::GetGrid<FishRulerConfigGSI>(); }
  static constexpr uint8_t ConfigRowIndex = 1;
  static const std::shared_ptr<FishRulerConfigGRSI>& Value() { return Instance()->Get(ConfigRowIndex); }
};

}  // namespace Common::Storage::GridStorageItems::Configs
