/*
 * Declares the tables for chests, chest rewards, shop items, store purchases and boosters. Each
 * row class lists its columns, and each table class adds a key kind, a grid number and the
 * Instance lookup. Chest and booster tables derive from BaseItemGSI and also report which ItemType
 * their rows belong to. Purchases are the one table here that can be used without its concrete
 * type: the row implements IPurchasableGRSI and the table IPurchasableGSI, so shop code can work
 * through those two interfaces.
 */
#pragma once
// Chests, shop items, store products, boosters and offers. (1 of 3)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems::Chest {

class ChestGRSI : public GridRowStorageItem {
  // SpeedupDuelChestPercent is a float and can hold part of a percent, while DropChance and
  // UnlockTime are whole numbers. The TextMap columns have to stay at positions 0 and 1 as long as
  // the getters below pass those numbers.
  ORV_STORAGE_CLASS(ChestGRSI, "Common.Storage.GridStorageItems.Chest", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap),
      (DescriptionTranslate, 1, "Description", TextMap),
      (Rarity, 2, "Rarity", ::Common::Base::Types::Enums::ItemRarity),
      (LocationId, 3, "LocationId", int16_t),
      (DropChance, 4, "DropChance", int32_t),
      (Type, 5, "Type", ::Common::Base::Types::Enums::ChestTypeEnum),
      (UnlockTime, 6, "UnlockTime", int32_t),
      (SpriteId, 7, "SpriteId", std::string),
      (SpeedupDuelChestPercent, 8, "SpeedupDuelChestPercent", float),
      (DoubleFeature, 9, "DoubleFeature", bool))
  std::string Name() const { return GetLocalized(0); }
  std::string Description() const { return GetLocalized(1); }
};

using ChestGSIBase = BaseItemGSI<ChestGRSI>;
// The ItemType function hides the enum of the same name inside this class, which is why its return
// type and value are written with the full namespace path.
class ChestGSI : public ChestGSIBase {
  ORV_STORAGE_CLASS(ChestGSI, "Common.Storage.GridStorageItems.Chest", ChestGSIBase)
  uint8_t GridKey() const override { return 16; }
  static const std::shared_ptr<ChestGSI>& Instance() { return Storage::GetGrid<ChestGSI>(); }
  ::Common::Base::Types::Enums::ItemType ItemType() const override { return ::Common::Base::Types::Enums::ItemType::Chests; }
};

class ChestRewardsGRSI : public GridRowStorageItem {
  // ItemType and ItemId are read together, since an id alone does not say what kind of item it
  // refers to. CountMin and CountMax are the two ends of the count, and nothing in this class
  // checks their order.
  ORV_STORAGE_CLASS(ChestRewardsGRSI, "Common.Storage.GridStorageItems.Chest", GridRowStorageItem,
      (StacksCount, 0, "StacksCount", uint8_t),
      (ItemType, 1, "ItemType", ::Common::Base::Types::Enums::ItemType),
      (ItemId, 2, "ItemId", int16_t),
      (CountMin, 3, "CountMin", int32_t),
      (CountMax, 4, "CountMax", int32_t),
      (Probability, 5, "Probability", uint8_t),
      (Rarity, 6, "Rarity", ::Common::Base::Types::Enums::ItemRarity))
};

using ChestRewardsGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::ChestRewardIndex, ChestRewardsGRSI>;
// Rows are keyed by a ChestRewardIndex struct and not by a bare chest id, so a lookup has to fill
// in the whole key.
class ChestRewardsGSI : public ChestRewardsGSIBase {
  ORV_STORAGE_CLASS(ChestRewardsGSI, "Common.Storage.GridStorageItems.Chest", ChestRewardsGSIBase)
  uint8_t GridKey() const override { return 17; }
  static const std::shared_ptr<ChestRewardsGSI>& Instance() { return Storage::GetGrid<ChestRewardsGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::Chest

namespace Common::Storage::GridStorageItems {

class ShopConfigGRSI : public GridRowStorageItem {
  // Price is one ItemValue here, a float in PurchaseGRSI and a list of ItemValue in BoosterGRSI,
  // so code that reads a price cannot be shared between them as it stands. TimePeriodInHours is a
  // float: 0.5 means thirty minutes.
  ORV_STORAGE_CLASS(ShopConfigGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap),
      (DescriptionTranslate, 1, "Description", TextMap),
      (Resources, 2, "Resources", std::vector<::Common::Base::Types::Structs::ItemValue>),
      (Price, 3, "Price", ::Common::Base::Types::Structs::ItemValue),
      (SpriteId, 4, "SpriteId", std::string),
      (Enabled, 5, "Enabled", bool),
      (AllowedPurchaseNumberPerTimePeriod, 6, "AllowedPurchaseNumberPerTimePeriod", uint8_t),
      (TimePeriodInHours, 7, "TimePeriodInHours", float))
  std::string Name() const { return GetLocalized(0); }
  // Reads column 1, DescriptionTranslate; the literal has to follow if that column moves.
  std::string Description() const { return GetLocalized(1); }
};

using ShopConfigGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::ShopItemKey, ShopConfigGRSI>;
class ShopConfigGSI : public ShopConfigGSIBase {
  ORV_STORAGE_CLASS(ShopConfigGSI, "Common.Storage.GridStorageItems", ShopConfigGSIBase)
  uint8_t GridKey() const override { return 19; }
  static const std::shared_ptr<ShopConfigGSI>& Instance() { return Storage::GetGrid<ShopConfigGSI>(); }
};

class PurchaseGRSI : public GridRowStorageItem, public IPurchasableGRSI {
  // Columns 2 to 10 implement the IPurchasableGRSI getters of the same names, so their accessor
  // names and types have to agree with the interface. Name and Description are the exceptions: the
  // interface wants a string and the columns hold a TextMap, hence the two overrides below.
  ORV_STORAGE_CLASS(PurchaseGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap),
      (DescriptionTranslate, 1, "Description", TextMap),
      (InAppId, 2, "InAppId", std::string),
      (Type, 3, "Type", ::Common::Base::Types::Enums::PurchaseTypeEnum),
      (Resources, 4, "Resources", std::vector<::Common::Base::Types::Structs::ItemValue>),
      (Price, 5, "Price", float),
      (Platform, 6, "Platform", ::Common::Base::Types::Enums::DevicePlatformType),
      (Enabled, 7, "Enabled", bool),
      (VipBonus, 8, "VipBonus", int32_t),
      (Discount, 9, "Discount", float),
      (SpriteId, 10, "SpriteId", std::string))
  std::string Name() const override { return GetLocalized(0); }
  std::string Description() const override { return GetLocalized(1); }
};

using PurchaseGSIBase = ShortStaticGSI<PurchaseGRSI>;
// The macro is told only of PurchaseGSIBase; the interface is a second base, and its two functions
// are declared by hand below. The int16_t argument sets the id type of GetPurchasableValue and the
// key type of the returned map.
class PurchaseGSI : public PurchaseGSIBase, public IPurchasableGSI<int16_t> {
  ORV_STORAGE_CLASS(PurchaseGSI, "Common.Storage.GridStorageItems", PurchaseGSIBase)
  uint8_t GridKey() const override { return 39; }
  static const std::shared_ptr<PurchaseGSI>& Instance() { return Storage::GetGrid<PurchaseGSI>(); }
  // Every row, in key order, as the shop code sees purchasable rows.
  PurchasableValues GetPurchasableValues() const override;
  // The parameter has to stay int16_t to match IPurchasableGSI<int16_t>; with another type,
  // override would fail to compile.
  std::shared_ptr<const IPurchasableGRSI> GetPurchasableValue(int16_t id) const override;
};

class BoosterGRSI : public GridRowStorageItem {
  // Type takes position 0, so the text columns start at 1. Name and Description below therefore
  // pass 1 and 2, not the 0 and 1 used by the other rows in this header.
  ORV_STORAGE_CLASS(BoosterGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (Type, 0, "Type", ::Common::Base::Types::Enums::BoosterTypeEnum),
      (NameTranslate, 1, "Name", TextMap),
      (DescriptionTranslate, 2, "Description", TextMap),
      (Price, 3, "Price", std::vector<::Common::Base::Types::Structs::ItemValue>),
      (EffectValue, 4, "EffectValue", float),
      (SpriteId, 5, "SpriteId", std::string),
      (FishingNumberUnlock, 6, "FishingNumberUnlock", uint8_t))
  std::string Name() const { return GetLocalized(1); }
  // Column 2, not 1: position 1 holds the name in this row.
  std::string Description() const { return GetLocalized(2); }
};

using BoosterGSIBase = BaseItemGSI<BoosterGRSI>;
// Like ChestGSI, this table derives from BaseItemGSI and overrides ItemType, here with Boosters. A
// copied table class needs its own value there as well as its own GridKey.
class BoosterGSI : public BoosterGSIBase {
  ORV_STORAGE_CLASS(BoosterGSI, "Common.Storage.GridStorageItems", BoosterGSIBase)
  uint8_t GridKey() const override { return 40; }
  static const std::shared_ptr<BoosterGSI>& Instance() { return Storage::GetGrid<BoosterGSI>(); }
  ::Common::Base::Types::Enums::ItemType ItemType() const override { return ::Common::Base::Types::Enums::ItemType::Boosters; }
};

}  // namespace Common::Storage::GridStorageItems
