#pragma once
// Items, collections, avatars, countries, locations, progressions, rarities, rod types, loading hints and single texts. (1 of 4)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems {

class DefaultResourcesItemGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(DefaultResourcesItemGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (DefaultValue, 0, "DefaultValue", int32_t))
};

using DefaultResourcesItemDGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::ItemTypeItemId, DefaultResourcesItemGRSI>;
class DefaultResourcesItemDGSI : public DefaultResourcesItemDGSIBase {
  ORV_STORAGE_CLASS(DefaultResourcesItemDGSI, "Common.Storage.GridStorageItems", DefaultResourcesItemDGSIBase)
  uint8_t GridKey() const override { return 2; }
  static const std::shared_ptr<DefaultResourcesItemDGSI>& Instance() { return Storage::GetGrid<DefaultResourcesItemDGSI>(); }
};

class CurrencyItemGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(CurrencyItemGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap),
      (DescriptionTranslate, 1, "Description", TextMap))
  std::string Name() const { return GetLocalized(0); }
  std::string Description() const { return GetLocalized(1); }
};

using CurrencyItemGSIBase = BaseItemGSI<CurrencyItemGRSI>;
class CurrencyItemGSI : public CurrencyItemGSIBase {
  ORV_STORAGE_CLASS(CurrencyItemGSI, "Common.Storage.GridStorageItems", CurrencyItemGSIBase)
  uint8_t GridKey() const override { return 3; }
  static const std::shared_ptr<CurrencyItemGSI>& Instance() { return Storage::GetGrid<CurrencyItemGSI>(); }
  ::Common::Base::Types::Enums::ItemType ItemType() const override { return ::Common::Base::Types::Enums::ItemType::Currency; }
};

class PersonalItemGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(PersonalItemGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap),
      (DescriptionTranslate, 1, "Description", TextMap))
  std::string Name() const { return GetLocalized(0); }
  std::string Description() const { return GetLocalized(1); }
};

using PersonalItemGSIBase = BaseItemGSI<PersonalItemGRSI>;
class PersonalItemGSI : public PersonalItemGSIBase {
  ORV_STORAGE_CLASS(PersonalItemGSI, "Common.Storage.GridStorageItems", PersonalItemGSIBase)
  uint8_t GridKey() const override { return 4; }
  static const std::shared_ptr<PersonalItemGSI>& Instance() { return Storage::GetGrid<PersonalItemGSI>(); }
  ::Common::Base::Types::Enums::ItemType ItemType() const override { return ::Common::Base::Types::Enums::ItemType::Personal; }
};

class RodGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(RodGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap),
      (DescriptionTranslate, 1, "Description", TextMap),
      (Rarity, 2, "Rarity", ::Common::Base::Types::Enums::ItemRarity),
      (LocationIds, 3, "LocationIds", std::vector<int16_t>),
      (SpriteId, 4, "SpriteId", std::string),
      (RodModel, 5, "RodModel", std::string),
      (DuplicateItems, 6, "DuplicateItems", std::vector<::Common::Base::Types::Structs::ItemValue>),
      (ComboConfigId, 7, "ComboConfigId", uint8_t),
      (RodTypeId, 8, "RodTypeId", uint8_t))
  std::string Name() const { return GetLocalized(0); }
  std::string Description() const { return GetLocalized(1); }
};

using RodGSIBase = BaseItemGSI<RodGRSI>;
class RodGSI : public RodGSIBase {
  ORV_STORAGE_CLASS(RodGSI, "Common.Storage.GridStorageItems", RodGSIBase)
  uint8_t GridKey() const override { return 5; }
  static const std::shared_ptr<RodGSI>& Instance() { return Storage::GetGrid<RodGSI>(); }
  ::Common::Base::Types::Enums::ItemType ItemType() const override { return ::Common::Base::Types::Enums::ItemType::Rod; }
};

class LureGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(LureGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap),
      (DescriptionTranslate, 1, "Description", TextMap),
      (LocationId, 2, "LocationId", uint8_t))
  std::string Name() const { return GetLocalized(0); }
  std::string Description() const { return GetLocalized(1); }
};

using LureGSIBase = BaseItemGSI<LureGRSI>;
class LureGSI : public LureGSIBase {
  ORV_STORAGE_CLASS(LureGSI, "Common.Storage.GridStorageItems", LureGSIBase)
  uint8_t GridKey() const override { return 6; }
  static const std::shared_ptr<LureGSI>& Instance() { return Storage::GetGrid<LureGSI>(); }
  ::Common::Base::Types::Enums::ItemType ItemType() const override { return ::Common::Base::Types::Enums::ItemType::Lure; }
};

}  // namespace Common::Storage::GridStorageItems
