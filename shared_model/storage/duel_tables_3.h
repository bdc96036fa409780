/*
 * Declares the tables that plan duels ahead, namely which chest and which bot setup belongs to a
 * duel, together with the hint, popup text and bot country tables. Callers reach the current table
 * through Instance() and then take a row by key; only DuelHintGSI fixes the row and offers it
 * through Value(). The two scheduler tables build on the dynamic bases and the others on static
 * ones, and the bot scheduler is keyed by a struct instead of a number.
 */
#pragma once
// Duels and the bots that play them. (3 of 5)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems {

// The row holds only the chest's id, so the chest's own data has to be looked up elsewhere.
class DuelChestSchedulerGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(DuelChestSchedulerGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (ChestId, 0, "ChestId", int16_t))
};

using DuelChestSchedulerGSIBase = ShortDynamicGSI<DuelChestSchedulerGRSI>;
class DuelChestSchedulerGSI : public DuelChestSchedulerGSIBase {
  ORV_STORAGE_CLASS(DuelChestSchedulerGSI, "Common.Storage.GridStorageItems", DuelChestSchedulerGSIBase)
  uint8_t GridKey() const override { return 60; }
  static const std::shared_ptr<DuelChestSchedulerGSI>& Instance() { return Storage::GetGrid<DuelChestSchedulerGSI>(); }
};

// DuelsNumbers has uint8_t elements, so a duel numbered above 255 cannot be listed.
class DuelHintGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(DuelHintGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (HintTime, 0, "HintTime", float),
      (DuelsNumbers, 1, "DuelsNumbers", std::vector<uint8_t>))
};

using DuelHintGSIBase = ByteStaticGSI<DuelHintGRSI>;
class DuelHintGSI : public DuelHintGSIBase {
  ORV_STORAGE_CLASS(DuelHintGSI, "Common.Storage.GridStorageItems", DuelHintGSIBase)
  uint8_t GridKey() const override { return 63; }
  static const std::shared_ptr<DuelHintGSI>& Instance() { return Storage::GetGrid<DuelHintGSI>(); }
  static constexpr uint8_t ConfigRowIndex = 1;
  // The hint settings are one row, so callers need no key; the table is still asked for afresh on
  // each call.
  static const std::shared_ptr<DuelHintGRSI>& Value() { return Instance()->Get(ConfigRowIndex); }
};

// The row is spelled DuelPopUpGRSI but its table DuelPopupGSI, so a search for one spelling with
// matching case misses the other.
class DuelPopUpGRSI : public GridRowStorageItem {
  // Text() reads slot 0 by number, which has to stay the slot of TextTranslate.
  ORV_STORAGE_CLASS(DuelPopUpGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (TextTranslate, 0, "Text", TextMap))
  std::string Text() const { return GetLocalized(0); }
};

using DuelPopupGSIBase = ByteStaticGSI<DuelPopUpGRSI>;
class DuelPopupGSI : public DuelPopupGSIBase {
  ORV_STORAGE_CLASS(DuelPopupGSI, "Common.Storage.GridStorageItems", DuelPopupGSIBase)
  uint8_t GridKey() const override { return 68; }
  static const std::shared_ptr<DuelPopupGSI>& Instance() { return Storage::GetGrid<DuelPopupGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems

namespace Common::Storage::GridStorageItems::Bot {

// CountryId is related to CountryGSI, shown there by its Name.
class BotCountryGRSI : public GridRowStorageItem {
  // The country is a field and not the row key, so a search by country has to compare CountryId
  // over the rows. Probability is a whole number from 0 to 255.
  ORV_STORAGE_CLASS(BotCountryGRSI, "Common.Storage.GridStorageItems.Bot", GridRowStorageItem,
      (CountryId, 0, "CountryId", int16_t),
      (Probability, 1, "Probability", uint8_t))
};

using BotCountryGSIBase = ShortStaticGSI<BotCountryGRSI>;
class BotCountryGSI : public BotCountryGSIBase {
  ORV_STORAGE_CLASS(BotCountryGSI, "Common.Storage.GridStorageItems.Bot", BotCountryGSIBase)
  uint8_t GridKey() const override { return 64; }
  static const std::shared_ptr<BotCountryGSI>& Instance() { return Storage::GetGrid<BotCountryGSI>(); }
};

// One planned bot duel. FailChance is a bool here, though BotDifficultyGRSI has a float of the
// same name, and LureGrade is a bool too, so neither carries an amount.
class DuelBotSchedulerGRSI : public GridRowStorageItem {
  // BotDifficulty has the enum type that keys BotDifficultyGSI and can be passed to its Get as it
  // is, while PlayerDifficulty is a plain int32_t. Names, Countries, Avatars and LureRodTypeIds
  // are lists of numbers, whereas Boosters holds full ItemValue entries.
  ORV_STORAGE_CLASS(DuelBotSchedulerGRSI, "Common.Storage.GridStorageItems.Bot", GridRowStorageItem,
      (NumberOfAttempts, 0, "NumberOfAttempts", uint8_t),
      (IsCustom, 1, "IsCustom", bool),
      (BotWins, 2, "BotWins", bool),
      (IsSurrender, 3, "IsSurrender", bool),
      (FailChance, 4, "FailChance", bool),
      (LureGrade, 5, "LureGrade", bool),
      (Names, 6, "Names", std::vector<int16_t>),
      (Countries, 7, "Countries", std::vector<int16_t>),
      (MinRank, 8, "MinRank", int32_t),
      (MaxRank, 9, "MaxRank", int32_t),
      (PlayerDifficulty, 10, "PlayerDifficulty", int32_t),
      (BotDifficulty, 11, "BotDifficulty", ::Common::Base::Types::Enums::BotDifficultyEnum),
      (BotLureId, 12, "BotLureId", int16_t),
      (Boosters, 13, "Boosters", std::vector<::Common::Base::Types::Structs::ItemValue>),
      (Avatars, 14, "Avatars", std::vector<uint8_t>),
      (LureRodTypeIds, 15, "LureRodTypeIds", std::vector<uint8_t>))
};

using DuelBotSchedulerGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::DuelTypeDuelId, DuelBotSchedulerGRSI>;
class DuelBotSchedulerGSI : public DuelBotSchedulerGSIBase {
  // DtoDynamicGSI takes the key struct and the row as two template arguments, so the alias keeps
  // their comma out of the macro call.
  ORV_STORAGE_CLASS(DuelBotSchedulerGSI, "Common.Storage.GridStorageItems.Bot", DuelBotSchedulerGSIBase)
  uint8_t GridKey() const override { return 66; }
  static const std::shared_ptr<DuelBotSchedulerGSI>& Instance() { return Storage::GetGrid<DuelBotSchedulerGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::Bot
