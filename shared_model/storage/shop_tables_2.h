/*
 * Describes the offer, mini-game booster and lure offer tables of the balance data. A row class
 * lists its columns with a position, a text name and a type; a table class joins that row class to
 * a key type and a one-byte grid id. Callers go from Instance() to a row and from there to its
 * columns. The table classes are listed again in shop_tables_2.cpp, which must change with them
 * when one is added or removed.
 */
#pragma once
// Chests, shop items, store products, boosters and offers. (2 of 3)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems {

class OfferGRSI : public GridRowStorageItem {
  // Positions run from 0 without gaps. DurationInHours is a float, so 1.5 stands for ninety
  // minutes, while Cell and Priority are single bytes and end at 255.
  ORV_STORAGE_CLASS(OfferGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (Type, 0, "Type", ::Common::Base::Types::Enums::OfferTypeEnum),
      (DurationInHours, 1, "DurationInHours", float),
      (Cell, 2, "Cell", uint8_t),
      (Priority, 3, "Priority", uint8_t),
      (Category, 4, "Category", ::Common::Base::Types::Enums::OfferCategoryEnum),
      (PopupShowType, 5, "PopupShowType", ::Common::Base::Types::Enums::OfferPopupShowTypeEnum),
      (ConditionType, 6, "ConditionType", ::Common::Base::Types::Enums::OfferAppearConditionEnum),
      (ConditionValue, 7, "ConditionValue", int32_t))
};

using OfferGSIBase = ShortDynamicGSI<OfferGRSI>;
// The id 41 is the low byte of this table's row keys. RowKeyOf compares key & 0xff with GridKey()
// before anything else, so only a key whose low byte is 0x29 can lead here.
class OfferGSI : public OfferGSIBase {
  ORV_STORAGE_CLASS(OfferGSI, "Common.Storage.GridStorageItems", OfferGSIBase)
  uint8_t GridKey() const override { return 41; }
  static const std::shared_ptr<OfferGSI>& Instance() { return Storage::GetGrid<OfferGSI>(); }
};

class MiniGameBoosterGRSI : public GridRowStorageItem {
  // The columns are called TitleTranslate and TipTranslate in C++, which leaves Title and Tip free
  // for the methods that return a single string.
  ORV_STORAGE_CLASS(MiniGameBoosterGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (TitleTranslate, 0, "Title", TextMap),
      (TipTranslate, 1, "Tip", TextMap))
  std::string Title() const { return GetLocalized(0); }
  // GetLocalized goes by column position, so the 0 and 1 used here must follow the entries above
  // if those are reordered.
  std::string Tip() const { return GetLocalized(1); }
};

using MiniGameBoosterGSIBase = EnumKeyGSI<::Common::Base::Types::Enums::BoosterTypeEnum, MiniGameBoosterGRSI>;
class MiniGameBoosterGSI : public MiniGameBoosterGSIBase {
  ORV_STORAGE_CLASS(MiniGameBoosterGSI, "Common.Storage.GridStorageItems", MiniGameBoosterGSIBase)
  uint8_t GridKey() const override { return 67; }
  static const std::shared_ptr<MiniGameBoosterGSI>& Instance() { return Storage::GetGrid<MiniGameBoosterGSI>(); }

 protected:
  // None is a member of the enum but no booster type of its own, so it is named here as a key to
  // leave out.
  std::vector<::Common::Base::Types::Enums::BoosterTypeEnum> ExcludeInnerKeys() const override { return {::Common::Base::Types::Enums::BoosterTypeEnum::None}; }
};

}  // namespace Common::Storage::GridStorageItems

namespace Common::Storage::GridStorageItems::Shop {

class ShopLureOfferGRSI : public GridRowStorageItem {
  // Probability is a whole int16_t, so a fraction such as 0.5 does not fit in it, unlike the float
  // probability column of ChestConfigGRSI.
  ORV_STORAGE_CLASS(ShopLureOfferGRSI, "Common.Storage.GridStorageItems.Shop", GridRowStorageItem,
      (MinCardsCount, 0, "MinCardsCount", int16_t),
      (MaxCardsCount, 1, "MaxCardsCount", int16_t),
      (Probability, 2, "Probability", int16_t),
      (Price, 3, "Price", ::Common::Base::Types::Structs::ItemValue))
};

using ShopLureOfferGSIBase = EnumKeyGSI<::Common::Base::Types::Enums::ItemRarity, ShopLureOfferGRSI>;
// Keyed by rarity, so one rarity leads to one card range, probability and price.
class ShopLureOfferGSI : public ShopLureOfferGSIBase {
  ORV_STORAGE_CLASS(ShopLureOfferGSI, "Common.Storage.GridStorageItems.Shop", ShopLureOfferGSIBase)
  uint8_t GridKey() const override { return 43; }
  static const std::shared_ptr<ShopLureOfferGSI>& Instance() { return Storage::GetGrid<ShopLureOfferGSI>(); }

 protected:
  std::vector<::Common::Base::Types::Enums::ItemRarity> ExcludeInnerKeys() const override { return {::Common::Base::Types::Enums::ItemRarity::None}; }
};

class ShopLureOfferCellConfigGRSI : public GridRowStorageItem {
  // The level band sits in the columns and not in the key, so finding the row for a level means
  // comparing it with MinLevel and MaxLevel.
  ORV_STORAGE_CLASS(ShopLureOfferCellConfigGRSI, "Common.Storage.GridStorageItems.Shop", GridRowStorageItem,
      (MinLevel, 0, "MinLevel", uint8_t),
      (MaxLevel, 1, "MaxLevel", uint8_t),
      (CellsCount, 2, "CellsCount", uint8_t))
};

using ShopLureOfferCellConfigGSIBase = ByteStaticGSI<ShopLureOfferCellConfigGRSI>;
class ShopLureOfferCellConfigGSI : public ShopLureOfferCellConfigGSIBase {
  ORV_STORAGE_CLASS(ShopLureOfferCellConfigGSI, "Common.Storage.GridStorageItems.Shop", ShopLureOfferCellConfigGSIBase)
  uint8_t GridKey() const override { return 44; }
  static const std::shared_ptr<ShopLureOfferCellConfigGSI>& Instance() { return Storage::GetGrid<ShopLureOfferCellConfigGSI>(); }
};

class ShopLureOfferConstGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(ShopLureOfferConstGRSI, "Common.Storage.GridStorageItems.Shop", GridRowStorageItem,
      (LureRarity, 0, "LureRarity", ::Common::Base::Types::Enums::ItemRarity))
};

using ShopLureOfferConstGSIBase = ByteStaticGSI<ShopLureOfferConstGRSI>;
class ShopLureOfferConstGSI : public ShopLureOfferConstGSIBase {
  ORV_STORAGE_CLASS(ShopLureOfferConstGSI, "Common.Storage.GridStorageItems.Shop", ShopLureOfferConstGSIBase)
  uint8_t GridKey() const override { return 45; }
  static const std::shared_ptr<ShopLureOfferConstGSI>& Instance() { return Storage::GetGrid<ShopLureOfferConstGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::Shop
