/*
 * Declares the tables for quest events and their quests, rod limits for daily challenge bots, and
 * championships with their leaderboards. Callers reach a table through Instance, take a row by its
 * key and read typed columns. Translated text is stored as a map and read through a small method
 * that passes the column's position to GetLocalized. Those positions are bare numbers, so moving a
 * text column means changing its method as well.
 */
#pragma once
// Quest events, championships, the daily challenge and the battle pass. (3 of 4)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems::QuestEvents {

// Sprites and materials are held as string ids, not as loaded assets, so the caller has to resolve
// them.
class QuestEventGRSI : public GridRowStorageItem {
  // The first column is stored as Name but its field is NameTranslate, which leaves Name free for
  // the method below. Delay and duration are floats in hours: a delay of 1.5 and a duration of 48
  // mean the event ends 49.5 hours after the point the delay is counted from.
  ORV_STORAGE_CLASS(QuestEventGRSI, "Common.Storage.GridStorageItems.QuestEvents", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap),
      (DelayToStartInHours, 1, "DelayToStartInHours", float),
      (DurationInHours, 2, "DurationInHours", float),
      (SpriteId, 3, "SpriteId", std::string),
      (CompleteImmediatelyAfterAllCompletedQuests, 4, "CompleteImmediatelyAfterAllCompletedQuests", bool),
      (FeaturingSpriteId, 5, "FeaturingSpriteId", std::string),
      (ExtraIconId, 6, "ExtraIconId", std::string),
      (BackgroundMaterialId, 7, "BackgroundMaterialId", std::string),
      (PopupMaterialId, 8, "PopupMaterialId", std::string))
  std::string Name() const { return GetLocalized(0); }
};

using QuestEventGSIBase = ByteStaticGSI<QuestEventGRSI>;
class QuestEventGSI : public QuestEventGSIBase {
  ORV_STORAGE_CLASS(QuestEventGSI, "Common.Storage.GridStorageItems.QuestEvents", QuestEventGSIBase)
  uint8_t GridKey() const override { return 107; }
  static const std::shared_ptr<QuestEventGSI>& Instance() { return Storage::GetGrid<QuestEventGSI>(); }
};

// QuestValueX and QuestValueY are plain integers beside QuestCondition, so read them together with
// the condition of the same row.
class QuestGRSI : public GridRowStorageItem {
  // The text is the second column, so Description passes 1 to GetLocalized. Passing 0 would point
  // at QuestCondition, which is an enum and not a text map.
  ORV_STORAGE_CLASS(QuestGRSI, "Common.Storage.GridStorageItems.QuestEvents", GridRowStorageItem,
      (QuestCondition, 0, "QuestCondition", ::Common::Base::Types::Enums::QuestConditionType),
      (DescriptionTranslate, 1, "Description", TextMap),
      (QuestValueX, 2, "QuestValueX", int32_t),
      (QuestValueY, 3, "QuestValueY", int32_t),
      (Rewards, 4, "Rewards", std::vector<::Common::Base::Types::Structs::ItemValue>))
  std::string Description() const { return GetLocalized(1); }
};

using QuestGSIBase = ShortDynamicGSI<QuestGRSI>;
// Keys are short, matching the 16-bit ids that chapter rows keep in QuestIds.
class QuestGSI : public QuestGSIBase {
  ORV_STORAGE_CLASS(QuestGSI, "Common.Storage.GridStorageItems.QuestEvents", QuestGSIBase)
  uint8_t GridKey() const override { return 108; }
  static const std::shared_ptr<QuestGSI>& Instance() { return Storage::GetGrid<QuestGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::QuestEvents

namespace Common::Storage::GridStorageItems::DailyChallenge {

class DailyChallengeBotRodLimitGRSI : public GridRowStorageItem {
  // RodLimits maps a rarity to a signed 16-bit limit. A rarity with no entry is different from one
  // whose limit is 0, and the reader has to decide what a missing entry means.
  ORV_STORAGE_CLASS(DailyChallengeBotRodLimitGRSI, "Common.Storage.GridStorageItems.DailyChallenge", GridRowStorageItem,
      (RodLimits, 0, "RodLimits", ::Orvendal::Types::Dictionary<::Common::Base::Types::Enums::ItemRarity, int16_t>))
};

using DailyChallengeBotRodLimitGSIBase = EnumKeyGSI<::Common::Base::Types::Enums::DailyChallengeBotType, DailyChallengeBotRodLimitGRSI>;
// Keyed by the bot type enum, so there is one row per type. No ExcludeInnerKeys override is given
// here, unlike DuelGSI.
class DailyChallengeBotRodLimitGSI : public DailyChallengeBotRodLimitGSIBase {
  ORV_STORAGE_CLASS(DailyChallengeBotRodLimitGSI, "Common.Storage.GridStorageItems.DailyChallenge", DailyChallengeBotRodLimitGSIBase)
  uint8_t GridKey() const override { return 113; }
  static const std::shared_ptr<DailyChallengeBotRodLimitGSI>& Instance() { return Storage::GetGrid<DailyChallengeBotRodLimitGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::DailyChallenge

namespace Common::Storage::GridStorageItems::ChampionshipEvents {

class ChampionshipEventGRSI : public GridRowStorageItem {
  // FishIds and LureStatusesByLocationId are separate lists with different element types, so do
  // not pair them by index. Name passes 0 because NameTranslate is the first column.
  ORV_STORAGE_CLASS(ChampionshipEventGRSI, "Common.Storage.GridStorageItems.ChampionshipEvents", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap),
      (FishIds, 1, "FishIds", std::vector<int16_t>),
      (LureStatusesByLocationId, 2, "LureStatusesByLocationId", std::vector<::Common::Base::Types::Structs::LureStatusLocationId>),
      (BotAmount, 3, "BotAmount", uint8_t),
      (DelayToStartInHours, 4, "DelayToStartInHours", float),
      (DurationInHours, 5, "DurationInHours", float),
      (ChampionshipLeaderboardId, 6, "ChampionshipLeaderboardId", ::Common::Base::Types::Structs::ChampionshipLeaderboardId))
  std::string Name() const { return GetLocalized(0); }
};

using ChampionshipEventGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::ChampionshipEventId, ChampionshipEventGRSI>;
// The leaderboard is referred to by an id in the row and not held in it, so its data takes a
// second lookup in ChampionshipEventLeaderboardGSI. That table's key also includes a bot id.
class ChampionshipEventGSI : public ChampionshipEventGSIBase {
  ORV_STORAGE_CLASS(ChampionshipEventGSI, "Common.Storage.GridStorageItems.ChampionshipEvents", ChampionshipEventGSIBase)
  uint8_t GridKey() const override { return 118; }
  static const std::shared_ptr<ChampionshipEventGSI>& Instance() { return Storage::GetGrid<ChampionshipEventGSI>(); }
};

// Ranges are stored as MinMaxTuple values, so both ends travel together instead of sitting in two
// columns.
class ChampionshipEventLeaderboardGRSI : public GridRowStorageItem {
  // BotProportionRange is one range, while the two step columns are lists of ranges. Step amounts
  // are signed 16-bit and can exceed 255 or go below zero; step times are unsigned bytes, and
  // neither holds fractions of a percent.
  ORV_STORAGE_CLASS(ChampionshipEventLeaderboardGRSI, "Common.Storage.GridStorageItems.ChampionshipEvents", GridRowStorageItem,
      (BotProportionRange, 0, "BotProportionRange", ::Common::Base::Types::Structs::MinMaxTuple<uint8_t>),
      (BotStepsRangeInPercent, 1, "BotStepsRangeInPercent", std::vector<::Common::Base::Types::Structs::MinMaxTuple<int16_t>>),
      (BotStepsTimeRangeInPercent, 2, "BotStepsTimeRangeInPercent", std::vector<::Common::Base::Types::Structs::MinMaxTuple<uint8_t>>),
      (BotHunterCoef, 3, "BotHunterCoef", int32_t))
};

using ChampionshipEventLeaderboardGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::ChampionshipLeaderboardIdBotId, ChampionshipEventLeaderboardGRSI>;
class ChampionshipEventLeaderboardGSI : public ChampionshipEventLeaderboardGSIBase {
  // The alias keeps the comma between key type and row type out of this macro call.
  ORV_STORAGE_CLASS(ChampionshipEventLeaderboardGSI, "Common.Storage.GridStorageItems.ChampionshipEvents", ChampionshipEventLeaderboardGSIBase)
  uint8_t GridKey() const override { return 119; }
  static const std::shared_ptr<ChampionshipEventLeaderboardGSI>& Instance() { return Storage::GetGrid<ChampionshipEventLeaderboardGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::ChampionshipEvents
