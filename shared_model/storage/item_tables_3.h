/*
 * Declares five tables of game data, each as a pair: a GRSI row class that lists its columns, and
 * a GSI table class whose base sets the kind of key and whose GridKey gives the grid number. A
 * caller goes from Instance to the table, from Get to a row, and from there to a column accessor.
 * Rows that need translated text add a string getter that passes the position of a TextMap column
 * to GetLocalized.
 */
#pragma once
// Items, collections, avatars, countries, locations, progressions, rarities, rod types, loading hints and single texts. (3 of 4)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems {

class CollectionGRSI : public GridRowStorageItem {
  // Each entry gives accessor, position, column name and type. The text accessors are called
  // NameTranslate and DescriptionTranslate because Name and Description are taken by the string
  // getters below, and C++ cannot overload on return type alone.
  ORV_STORAGE_CLASS(CollectionGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap),
      (DescriptionTranslate, 1, "Description", TextMap),
      (LocationId, 2, "LocationId", int16_t),
      (Requirements, 3, "Requirements", std::vector<::Common::Base::Types::Structs::ItemValue>),
      (Rewards, 4, "Rewards", std::vector<::Common::Base::Types::Structs::ItemValue>))
  std::string Name() const { return GetLocalized(0); }
  // 1 is the position of DescriptionTranslate in the list above. If the columns are reordered,
  // this literal has to be changed by hand.
  std::string Description() const { return GetLocalized(1); }
};

using CollectionGSIBase = ShortStaticGSI<CollectionGRSI>;
class CollectionGSI : public CollectionGSIBase {
  ORV_STORAGE_CLASS(CollectionGSI, "Common.Storage.GridStorageItems", CollectionGSIBase)
  uint8_t GridKey() const override { return 18; }
  static const std::shared_ptr<CollectionGSI>& Instance() { return Storage::GetGrid<CollectionGSI>(); }
};

class AvatarGRSI : public GridRowStorageItem {
  // Name is a plain string here, so there is no TextMap to resolve and no localized getter.
  ORV_STORAGE_CLASS(AvatarGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (Name, 0, "Name", std::string),
      (SpriteId, 1, "SpriteId", std::string))
};

using AvatarGSIBase = ByteStaticGSI<AvatarGRSI>;
class AvatarGSI : public AvatarGSIBase {
  ORV_STORAGE_CLASS(AvatarGSI, "Common.Storage.GridStorageItems", AvatarGSIBase)
  uint8_t GridKey() const override { return 33; }
  static const std::shared_ptr<AvatarGSI>& Instance() { return Storage::GetGrid<AvatarGSI>(); }
};

class CountryGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(CountryGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (Name, 0, "Name", std::string),
      (ISO, 1, "ISO", std::string),
      (SpriteId, 2, "SpriteId", std::string))
};

using CountryGSIBase = ShortStaticGSI<CountryGRSI>;
class CountryGSI : public CountryGSIBase {
  ORV_STORAGE_CLASS(CountryGSI, "Common.Storage.GridStorageItems", CountryGSIBase)
  uint8_t GridKey() const override { return 34; }
  static const std::shared_ptr<CountryGSI>& Instance() { return Storage::GetGrid<CountryGSI>(); }
};

class LocalizationGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(LocalizationGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (TitleTranslate, 0, "Title", TextMap))
  std::string Title() const { return GetLocalized(0); }
};

using LocalizationGSIBase = EnumKeyGSI<::Common::Base::Types::Enums::LocalizationEnum, LocalizationGRSI>;
class LocalizationGSI : public LocalizationGSIBase {
  // The alias matters here: EnumKeyGSI takes two template arguments, and the comma between them
  // would split a bare macro argument in two.
  ORV_STORAGE_CLASS(LocalizationGSI, "Common.Storage.GridStorageItems", LocalizationGSIBase)
  uint8_t GridKey() const override { return 42; }
  static const std::shared_ptr<LocalizationGSI>& Instance() { return Storage::GetGrid<LocalizationGSI>(); }
};

class LoadingHintGRSI : public GridRowStorageItem {
  // Probability is a uint8_t, so it holds whole numbers from 0 to 255.
  ORV_STORAGE_CLASS(LoadingHintGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (TextTranslate, 0, "Text", TextMap),
      (Probability, 1, "Probability", uint8_t))
  std::string Text() const { return GetLocalized(0); }
};

using LoadingHintGSIBase = ByteStaticGSI<LoadingHintGRSI>;
class LoadingHintGSI : public LoadingHintGSIBase {
  ORV_STORAGE_CLASS(LoadingHintGSI, "Common.Storage.GridStorageItems", LoadingHintGSIBase)
  uint8_t GridKey() const override { return 53; }
  static const std::shared_ptr<LoadingHintGSI>& Instance() { return Storage::GetGrid<LoadingHintGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems
