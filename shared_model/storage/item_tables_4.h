/*
 * Pairs row classes with table classes for star and score progression, avatar settings, rarities
 * and rod names. The first two pairs sit in GridStorageItems and the other three in its Items
 * namespace, and the namespace string given to the macro repeats that placement. Most tables are
 * read by asking Instance for the table and then for a row by key. AvatarConfigGSI is read as a
 * single settings record instead: its Value function supplies the key itself.
 */
#pragma once
// Items, collections, avatars, countries, locations, progressions, rarities, rod types, loading hints and single texts. (4 of 4)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems {

class UserStarProgressionGRSI : public GridRowStorageItem {
  // Rewards is a list, so one row can carry several ItemValue entries, or none when the list is
  // empty.
  ORV_STORAGE_CLASS(UserStarProgressionGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (StarsForNextStep, 0, "StarsForNextStep", int32_t),
      (Rewards, 1, "Rewards", std::vector<::Common::Base::Types::Structs::ItemValue>))
};

using UserStarProgressionGSIBase = ShortDynamicGSI<UserStarProgressionGRSI>;
// Built on ShortDynamicGSI, whereas the other four tables in this header use ByteStaticGSI.
class UserStarProgressionGSI : public UserStarProgressionGSIBase {
  ORV_STORAGE_CLASS(UserStarProgressionGSI, "Common.Storage.GridStorageItems", UserStarProgressionGSIBase)
  uint8_t GridKey() const override { return 59; }
  static const std::shared_ptr<UserStarProgressionGSI>& Instance() { return Storage::GetGrid<UserStarProgressionGSI>(); }
};

class UserScoreProgressionGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(UserScoreProgressionGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (Score, 0, "Score", int32_t),
      (Coefficient, 1, "Coefficient", int32_t))
};

using UserScoreProgressionGSIBase = ByteStaticGSI<UserScoreProgressionGRSI>;
class UserScoreProgressionGSI : public UserScoreProgressionGSIBase {
  ORV_STORAGE_CLASS(UserScoreProgressionGSI, "Common.Storage.GridStorageItems", UserScoreProgressionGSIBase)
  uint8_t GridKey() const override { return 92; }
  static const std::shared_ptr<UserScoreProgressionGSI>& Instance() { return Storage::GetGrid<UserScoreProgressionGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems

namespace Common::Storage::GridStorageItems::Items {

class AvatarConfigGRSI : public GridRowStorageItem {
  // Avatar ids are uint8_t in all three columns, so an id above 255 does not fit. The quoted name
  // of column 0 ends in a space that the accessor name lacks; the two are separate, and changing
  // one does not change the other.
  ORV_STORAGE_CLASS(AvatarConfigGRSI, "Common.Storage.GridStorageItems.Items", GridRowStorageItem,
      (BotGuestAvatarId, 0, "BotGuestAvatarId ", uint8_t),
      (BotAvatars, 1, "BotAvatars", std::vector<uint8_t>),
      (UserAvatars, 2, "UserAvatars", std::vector<uint8_t>))
};

using AvatarConfigGSIBase = ByteStaticGSI<AvatarConfigGRSI>;
class AvatarConfigGSI : public AvatarConfigGSIBase {
  ORV_STORAGE_CLASS(AvatarConfigGSI, "Common.Storage.GridStorageItems.Items", AvatarConfigGSIBase)
  uint8_t GridKey() const override { return 72; }
  static const std::shared_ptr<AvatarConfigGSI>& Instance() { return Storage::GetGrid<AvatarConfigGSI>(); }
  // The settings are read from the row with key 1, not 0, so the data for this table has to supply
  // a row under that key.
  static constexpr uint8_t ConfigRowIndex = 1;
  // Asks Instance again on each call and then takes row 1, so it follows a store change just as
  // Instance does. The result is a reference to a shared_ptr; copy the pointer itself to keep the
  // row alive for longer.
  static const std::shared_ptr<AvatarConfigGRSI>& Value() { return Instance()->Get(ConfigRowIndex); }
};

class RarityGRSI : public GridRowStorageItem {
  // The key is separate from the enum: code that has a row key reads the ItemRarity from this
  // column instead of casting the key.
  ORV_STORAGE_CLASS(RarityGRSI, "Common.Storage.GridStorageItems.Items", GridRowStorageItem,
      (Rarity, 0, "Rarity", ::Common::Base::Types::Enums::ItemRarity))
};

using RarityGSIBase = ByteStaticGSI<RarityGRSI>;
class RarityGSI : public RarityGSIBase {
  ORV_STORAGE_CLASS(RarityGSI, "Common.Storage.GridStorageItems.Items", RarityGSIBase)
  uint8_t GridKey() const override { return 115; }
  static const std::shared_ptr<RarityGSI>& Instance() { return Storage::GetGrid<RarityGSI>(); }
};

class RodTypeGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(RodTypeGRSI, "Common.Storage.GridStorageItems.Items", GridRowStorageItem,
      (Name, 0, "Name", std::string))
};

using RodTypeGSIBase = ByteStaticGSI<RodTypeGRSI>;
class RodTypeGSI : public RodTypeGSIBase {
  ORV_STORAGE_CLASS(RodTypeGSI, "Common.Storage.GridStorageItems.Items", RodTypeGSIBase)
  uint8_t GridKey() const override { return 117; }
  static const std::shared_ptr<RodTypeGSI>& Instance() { return Storage::GetGrid<RodTypeGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::Items
