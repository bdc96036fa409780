/*
 * Declares the settings for aiming and for controlled fishing randomness, each as a row class with
 * a byte-keyed table. Both tables are read the same way: Value() asks Instance() for the current
 * table and takes row 1 from it. The two live in different namespaces, so code outside Configs has
 * to qualify the aim types.
 */
#pragma once
// Global and fishing-control settings. (2 of 2)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems::Configs {

// EndAimProbability is stored in its own right and not derived from the maximum or minimum, so
// changing those leaves it as it is.
class AimConfigGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(AimConfigGRSI, "Common.Storage.GridStorageItems.Configs", GridRowStorageItem,
      (MaxAimProbability, 0, "MaxAimProbability", float),
      (MinAimProbability, 1, "MinAimProbability", float),
      (EndAimProbability, 2, "EndAimProbability", float),
      (AimSpeedCoefficient, 3, "AimSpeedCoefficient", float))
};

using AimConfigGSIBase = ByteStaticGSI<AimConfigGRSI>;
// Grid key 101 names the table; ConfigRowIndex then names the row inside it.
class AimConfigGSI : public AimConfigGSIBase {
  ORV_STORAGE_CLASS(AimConfigGSI, "Common.Storage.GridStorageItems.Configs", AimConfigGSIBase)
  uint8_t GridKey() const override { return 101; }
  static const std::shared_ptr<AimConfigGSI>& Instance() { return Storage::GetGrid<AimConfigGSI>(); }
  static constexpr uint8_t ConfigRowIndex = 1;
  static const std::shared_ptr<AimConfigGRSI>& Value() { return Instance()->Get(ConfigRowIndex); }
};

}  // namespace Common::Storage::GridStorageItems::Configs

namespace Common::Storage::GridStorageItems {

class ControlledFishingRandomConfigGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(ControlledFishingRandomConfigGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (Coefficient, 0, "Coefficient", uint8_t),
      (Probability, 1, "Probability", float))
};

using ControlledFishingRandomConfigGSIBase = ByteStaticGSI<ControlledFishingRandomConfigGRSI>;
class ControlledFishingRandomConfigGSI : public ControlledFishingRandomConfigGSIBase {
  ORV_STORAGE_CLASS(ControlledFishingRandomConfigGSI, "Common.Storage.GridStorageItems", ControlledFishingRandomConfigGSIBase)
  uint8_t GridKey() const override { return 102; }
  static const std::shared_ptr<ControlledFishingRandomConfigGSI>& Instance() { return Storage::GetGrid<ControlledFishingRandomConfigGSI>(); }
  static constexpr uint8_t ConfigRowIndex = 1;
  // Reaches row 1 only; a row under another key has to be read through Instance().
  static const std::shared_ptr<ControlledFishingRandomConfigGRSI>& Value() { return Instance()->Get(ConfigRowIndex); }
};

}  // namespace Common::Storage::GridStorageItems
