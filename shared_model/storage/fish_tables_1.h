#pragma once
// Fish and what turns a catch into numbers. (1 of 4)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems {

class FishGRSI : public GridRowStorageItem, public IFishGRSI {
  ORV_STORAGE_CLASS(FishGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap),
      (DescriptionTranslate, 1, "Description", TextMap),
      (MinWeight, 2, "MinWeight", int32_t),
      (MaxWeight, 3, "MaxWeight", int32_t),
      (MinHP, 4, "MinHP", int32_t),
      (MaxHP, 5, "MaxHP", int32_t),
      (Rarity, 6, "Rarity", ::Common::Base::Types::Enums::ItemRarity),
      (LocationId, 7, "LocationId", int16_t),
      (Probability, 8, "Probability", uint8_t),
      (AggressivenessChance, 9, "AggressivenessChance", float),
      (Rewards, 10, "Rewards", std::vector<::Common::Base::Types::Structs::ItemValue>),
      (Tags, 11, "Tags", std::vector<int16_t>),
      (RestingSpeedDecreasingMin, 12, "RestingSpeedDecreasingMin", float),
      (RestingSpeedDecreasingMax, 13, "RestingSpeedDecreasingMax", float),
      (TensionPowerToForceResting, 14, "TensionPowerToForceResting", float),
      (PassiveFishRestingTimeMin, 15, "PassiveFishRestingTimeMin", float),
      (PassiveFishRestingTimeMax, 16, "PassiveFishRestingTimeMax", float),
      (PassiveFishResistingTimeMin, 17, "PassiveFishResistingTimeMin", float),
      (PassiveFishResistingTimeMax, 18, "PassiveFishResistingTimeMax", float),
      (AggressiveFishRestingTimeMin, 19, "AggressiveFishRestingTimeMin", float),
      (AggressiveFishRestingTimeMax, 20, "AggressiveFishRestingTimeMax", float),
      (AggressiveFishResistingTimeMin, 21, "AggressiveFishResistingTimeMin", float),
      (AggressiveFishResistingTimeMax, 22, "AggressiveFishResistingTimeMax", float),
      (ResistingSpeedDecreasingMin, 23, "ResistingSpeedDecreasingMin", float),
      (ResistingSpeedDecreasingMax, 24, "ResistingSpeedDecreasingMax", float),
      (StartState, 25, "StartState", float),
      (StartSpeedDecreasingMin, 26, "StartSpeedDecreasingMin", float),
      (StartSpeedDecreasingMax, 27, "StartSpeedDecreasingMax", float),
      (FishStartTimeMin, 28, "FishStartTimeMin", float),
      (FishStartTimeMax, 29, "FishStartTimeMax", float),
      (SpriteId, 30, "SpriteId", std::string),
      (TwickStart, 31, "TwickStart", float),
      (TwickEnd, 32, "TwickEnd", float),
      (TwickDuration, 33, "TwickDuration", float),
      (TwickCycle, 34, "TwickCycle", float),
      (TimeStartMin, 35, "TimeStartMin", float),
      (TapStartMin, 36, "TapStartMin", uint8_t),
      (TapTimeDuration, 37, "TapTimeDuration", float),
      (StatesDisabled, 38, "StatesDisabled", std::vector<::Common::Base::Types::Enums::FishState>),
      (TwickStartDuration, 39, "TwickStartDuration", float),
      (TwickEndDuration, 40, "TwickEndDuration", float),
      (MinLength, 41, "MinLength", int32_t),
      (MaxLength, 42, "MaxLength", int32_t))
  std::string Name() const { return GetLocalized(0); }
  std::string Description() const { return GetLocalized(1); }
};

using FishGSIBase = BaseItemGSI<FishGRSI>;
class FishGSI : public FishGSIBase {
  ORV_STORAGE_CLASS(FishGSI, "Common.Storage.GridStorageItems", FishGSIBase)
  uint8_t GridKey() const override { return 7; }
  static const std::shared_ptr<FishGSI>& Instance() { return Storage::GetGrid<FishGSI>(); }
  ::Common::Base::Types::Enums::ItemType ItemType() const override { return ::Common::Base::Types::Enums::ItemType::Fish; }
};

class FishingConfigGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(FishingConfigGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (Value, 0, "Value", float))
};

using FishingConfigGSIBase = EnumKeyGSI<::Common::Base::Types::Enums::FishingConfigs, FishingConfigGRSI>;
class FishingConfigGSI : public FishingConfigGSIBase {
  ORV_STORAGE_CLASS(FishingConfigGSI, "Common.Storage.GridStorageItems", FishingConfigGSIBase)
  uint8_t GridKey() const override { return 14; }
  static const std::shared_ptr<FishingConfigGSI>& Instance() { return Storage::GetGrid<FishingConfigGSI>(); }
};

class LurePercentGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(LurePercentGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (PercentMin, 0, "PercentMin", float),
      (PercentMax, 1, "PercentMax", float))
};

using LurePercentGSIBase = ShortStaticGSI<LurePercentGRSI>;
class LurePercentGSI : public LurePercentGSIBase {
  ORV_STORAGE_CLASS(LurePercentGSI, "Common.Storage.GridStorageItems", LurePercentGSIBase)
  uint8_t GridKey() const override { return 24; }
  static const std::shared_ptr<LurePercentGSI>& Instance() { return Storage::GetGrid<LurePercentGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems

namespace Common::Storage::GridStorageItems::Coefs {

class RarityCoefsGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(RarityCoefsGRSI, "Common.Storage.GridStorageItems.Coefs", GridRowStorageItem,
      (GoldCoef, 0, "GoldCoef", float),
      (PointsCoef, 1, "PointsCoef", float))
};

using RarityCoefsGSIBase = EnumKeyGSI<::Common::Base::Types::Enums::ItemRarity, RarityCoefsGRSI>;
class RarityCoefsGSI : public RarityCoefsGSIBase {
  ORV_STORAGE_CLASS(RarityCoefsGSI, "Common.Storage.GridStorageItems.Coefs", RarityCoefsGSIBase)
  uint8_t GridKey() const override { return 23; }
  static const std::shared_ptr<RarityCoefsGSI>& Instance() { return Storage::GetGrid<RarityCoefsGSI>(); }

 protected:
  std::vector<::Common::Base::Types::Enums::ItemRarity> ExcludeInnerKeys() const override { return {::Common::Base::Types::Enums::ItemRarity::None}; }
};

class FishStarsPercentageGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(FishStarsPercentageGRSI, "Common.Storage.GridStorageItems.Coefs", GridRowStorageItem,
      (LurePercentage, 0, "LurePercentage", float))
};

using FishStarsPercentageGSIBase = ShortStaticGSI<FishStarsPercentageGRSI>;
class FishStarsPercentageGSI : public FishStarsPercentageGSIBase {
  ORV_STORAGE_CLASS(FishStarsPercentageGSI, "Common.Storage.GridStorageItems.Coefs", FishStarsPercentageGSIBase)
  uint8_t GridKey() const override { return 25; }
  static const std::shared_ptr<FishStarsPercentageGSI>& Instance() { return Storage::GetGrid<FishStarsPercentageGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::Coefs
