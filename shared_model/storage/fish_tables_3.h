#pragma once
// Fish and what turns a catch into numbers. (3 of 4)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems {

class FishRarityTextGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(FishRarityTextGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (TextTranslate, 0, "Text", TextMap),
      (ComboPointsCoeffDone, 1, "ComboPointsCoeffDone", float))
  std::string Text() const { return GetLocalized(0); }
};

using FishRarityTextGSIBase = EnumKeyGSI<::Common::Base::Types::Enums::ItemRarity, FishRarityTextGRSI>;
class FishRarityTextGSI : public FishRarityTextGSIBase {
  ORV_STORAGE_CLASS(FishRarityTextGSI, "Common.Storage.GridStorageItems", FishRarityTextGSIBase)
  uint8_t GridKey() const override { return 58; }
  static const std::shared_ptr<FishRarityTextGSI>& Instance() { return Storage::GetGrid<FishRarityTextGSI>(); }

 protected:
  std::vector<::Common::Base::Types::Enums::ItemRarity> ExcludeInnerKeys() const override { return {::Common::Base::Types::Enums::ItemRarity::None}; }
};

class ComboConfigGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(ComboConfigGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (Coefficient, 0, "Coefficient", float),
      (PointsCoeffLimit, 1, "PointsCoeffLimit", float),
      (BonusMin, 2, "BonusMin", int16_t))
};

using ComboConfigGSIBase = ByteStaticGSI<ComboConfigGRSI>;
class ComboConfigGSI : public ComboConfigGSIBase {
  ORV_STORAGE_CLASS(ComboConfigGSI, "Common.Storage.GridStorageItems", ComboConfigGSIBase)
  uint8_t GridKey() const override { return 61; }
  static const std::shared_ptr<ComboConfigGSI>& Instance() { return Storage::GetGrid<ComboConfigGSI>(); }
};

class ComboGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(ComboGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (DecreaseValue, 0, "DecreaseValue", int16_t),
      (ComboBonus, 1, "ComboBonus", int32_t))
};

using ComboGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::ComboIdIndex, ComboGRSI>;
class ComboGSI : public ComboGSIBase {
  ORV_STORAGE_CLASS(ComboGSI, "Common.Storage.GridStorageItems", ComboGSIBase)
  uint8_t GridKey() const override { return 62; }
  static const std::shared_ptr<ComboGSI>& Instance() { return Storage::GetGrid<ComboGSI>(); }
};

class FishTensionBehaviourGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(FishTensionBehaviourGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (TensionSpeedMin, 0, "TensionSpeedMin", float),
      (TensionSpeedMax, 1, "TensionSpeedMax", float),
      (TimeMin, 2, "TimeMin", float),
      (TimeMax, 3, "TimeMax", float))
};

using FishTensionBehaviourGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::FishTensionBehaviourIdBehaviourStep, FishTensionBehaviourGRSI>;
class FishTensionBehaviourGSI : public FishTensionBehaviourGSIBase {
  ORV_STORAGE_CLASS(FishTensionBehaviourGSI, "Common.Storage.GridStorageItems", FishTensionBehaviourGSIBase)
  uint8_t GridKey() const override { return 85; }
  static const std::shared_ptr<FishTensionBehaviourGSI>& Instance() { return Storage::GetGrid<FishTensionBehaviourGSI>(); }
};

class PlayerFishListGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(PlayerFishListGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (LurePercentProgressMin, 0, "LurePercentProgressMin", int32_t),
      (LurePercentProgressMax, 1, "LurePercentProgressMax", int32_t),
      (LureFishCatchFailChance, 2, "LureFishCatchFailChance", float))
};

using PlayerFishListGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::DuelLureFishIndex, PlayerFishListGRSI>;
class PlayerFishListGSI : public PlayerFishListGSIBase {
  ORV_STORAGE_CLASS(PlayerFishListGSI, "Common.Storage.GridStorageItems", PlayerFishListGSIBase)
  uint8_t GridKey() const override { return 88; }
  static const std::shared_ptr<PlayerFishListGSI>& Instance() { return Storage::GetGrid<PlayerFishListGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems
