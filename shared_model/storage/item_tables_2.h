#pragma once
// Items, collections, avatars, countries, locations, progressions, rarities, rod types, loading hints and single texts. (2 of 4)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems {

class LicenseGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(LicenseGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap),
      (DescriptionTranslate, 1, "Description", TextMap),
      (Rarity, 2, "Rarity", ::Common::Base::Types::Enums::ItemRarity),
      (LocationId, 3, "LocationId", int16_t),
      (CurrencyIncreaseMultiplier, 4, "CurrencyIncreaseMultiplier", float),
      (ExperienceIncreaseMultiplier, 5, "ExperienceIncreaseMultiplier", float),
      (TimeToExpireSeconds, 6, "TimeToExpireSeconds", int32_t))
  std::string Name() const { return GetLocalized(0); }
  std::string Description() const { return GetLocalized(1); }
};

using LicenseGSIBase = BaseItemGSI<LicenseGRSI>;
class LicenseGSI : public LicenseGSIBase {
  ORV_STORAGE_CLASS(LicenseGSI, "Common.Storage.GridStorageItems", LicenseGSIBase)
  uint8_t GridKey() const override { return 8; }
  static const std::shared_ptr<LicenseGSI>& Instance() { return Storage::GetGrid<LicenseGSI>(); }
  ::Common::Base::Types::Enums::ItemType ItemType() const override { return ::Common::Base::Types::Enums::ItemType::License; }
};

class CardGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(CardGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap),
      (DescriptionTranslate, 1, "Description", TextMap),
      (CardType, 2, "CardType", ::Common::Base::Types::Enums::CardType),
      (ItemId, 3, "ItemId", int16_t),
      (Rarity, 4, "Rarity", ::Common::Base::Types::Enums::ItemRarity))
  std::string Name() const { return GetLocalized(0); }
  std::string Description() const { return GetLocalized(1); }
};

using CardGSIBase = BaseItemGSI<CardGRSI>;
class CardGSI : public CardGSIBase {
  ORV_STORAGE_CLASS(CardGSI, "Common.Storage.GridStorageItems", CardGSIBase)
  uint8_t GridKey() const override { return 9; }
  static const std::shared_ptr<CardGSI>& Instance() { return Storage::GetGrid<CardGSI>(); }
  ::Common::Base::Types::Enums::ItemType ItemType() const override { return ::Common::Base::Types::Enums::ItemType::Card; }
};

class CollectionItemGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(CollectionItemGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap),
      (DescriptionTranslate, 1, "Description", TextMap),
      (LocationId, 2, "LocationId", int16_t))
  std::string Name() const { return GetLocalized(0); }
  std::string Description() const { return GetLocalized(1); }
};

using CollectionItemGSIBase = BaseItemGSI<CollectionItemGRSI>;
class CollectionItemGSI : public CollectionItemGSIBase {
  ORV_STORAGE_CLASS(CollectionItemGSI, "Common.Storage.GridStorageItems", CollectionItemGSIBase)
  uint8_t GridKey() const override { return 13; }
  static const std::shared_ptr<CollectionItemGSI>& Instance() { return Storage::GetGrid<CollectionItemGSI>(); }
  ::Common::Base::Types::Enums::ItemType ItemType() const override { return ::Common::Base::Types::Enums::ItemType::CollectionItem; }
};

class UserLevelProgressionGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(UserLevelProgressionGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (ExperienceForNextLevel, 0, "ExperienceForNextLevel", int32_t),
      (Rewards, 1, "Rewards", std::vector<::Common::Base::Types::Structs::ItemValue>))
};

using UserLevelProgressionGSIBase = ShortDynamicGSI<UserLevelProgressionGRSI>;
class UserLevelProgressionGSI : public UserLevelProgressionGSIBase {
  ORV_STORAGE_CLASS(UserLevelProgressionGSI, "Common.Storage.GridStorageItems", UserLevelProgressionGSIBase)
  uint8_t GridKey() const override { return 15; }
  static const std::shared_ptr<UserLevelProgressionGSI>& Instance() { return Storage::GetGrid<UserLevelProgressionGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems

namespace Common::Storage::GridStorageItems::Location {

class LocationGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(LocationGRSI, "Common.Storage.GridStorageItems.Location", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap),
      (DescriptionTranslate, 1, "Description", TextMap),
      (Level, 2, "Level", int16_t),
      (LocationCoef, 3, "LocationCoef", float),
      (AreaExploreBonusCoef, 4, "AreaExploreBonusCoef", float),
      (DuelLuresNumberUnlock, 5, "DuelLuresNumberUnlock", uint8_t),
      (SpriteId, 6, "SpriteId", std::string),
      (IsImplemented, 7, "IsImplemented", bool),
      (Stars, 8, "Stars", int32_t))
  std::string Name() const { return GetLocalized(0); }
  std::string Description() const { return GetLocalized(1); }
};

using LocationGSIBase = ShortStaticGSI<LocationGRSI>;
class LocationGSI : public LocationGSIBase {
  ORV_STORAGE_CLASS(LocationGSI, "Common.Storage.GridStorageItems.Location", LocationGSIBase)
  uint8_t GridKey() const override { return 10; }
  static const std::shared_ptr<LocationGSI>& Instance() { return Storage::GetGrid<LocationGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::Location
