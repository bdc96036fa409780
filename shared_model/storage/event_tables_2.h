/*
 * Declares the tables that shape daily challenge bots and enemies, and those that hold quest event
 * rewards and chapters. Settings for bots and for enemies are single rows read through Value,
 * which goes through Instance to a fixed key. The other tables hold many rows, so their callers
 * start at Instance and supply a key. Quest rewards and quest chapters carry the event
 * differently: as a column in one, inside the key in the other.
 */
#pragma once
// Quest events, championships, the daily challenge and the battle pass. (2 of 4)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems::Configs {

// Three columns are dictionaries keyed by bot type. The lower and upper hourly points are separate
// dictionaries, so a reader looks up the same type in both and has to allow for a type that has no
// entry.
class DailyChallengeBotsConfigGRSI : public GridRowStorageItem {
  // DelayInHourToAddingPoints is stored as DelayInHourToAddingPointsOutGame, so the string must
  // stay when the field is renamed. The time range in minutes is a byte and tops out at 255, or 4
  // hours 15 minutes. Commas inside the dictionary types are harmless here because each column is
  // wrapped in parentheses.
  ORV_STORAGE_CLASS(DailyChallengeBotsConfigGRSI, "Common.Storage.GridStorageItems.Configs", GridRowStorageItem,
      (BotPointsBase, 0, "BotPointsBase", int16_t),
      (BotPointsMeasurePercent, 1, "BotPointsMeasurePercent", float),
      (BotCounts, 2, "BotCounts", ::Orvendal::Types::Dictionary<::Common::Base::Types::Enums::DailyChallengeBotType, uint8_t>),
      (RandomBotCount, 3, "RandomBotCount", uint8_t),
      (DelayInHourToAddingPoints, 4, "DelayInHourToAddingPointsOutGame", uint8_t),
      (MinAddingBotPointsPerHourOutGame, 5, "MinAddingBotPointsPerHourOutGame", ::Orvendal::Types::Dictionary<::Common::Base::Types::Enums::DailyChallengeBotType, int16_t>),
      (MaxAddingBotPointsPerHourOutGame, 6, "MaxAddingBotPointsPerHourOutGame", ::Orvendal::Types::Dictionary<::Common::Base::Types::Enums::DailyChallengeBotType, int16_t>),
      (TimeRangeOfIncreaseRandomBotPointsInMinutes, 7, "TimeRangeOfIncreaseRandomBotPointsInMinutes", uint8_t),
      (RandomBotPointsToIncrease, 8, "RandomBotPointsToIncrease", int16_t),
      (AllowedToIncreasePointsBots, 9, "AllowedToIncreasePointsBots", std::vector<::Common::Base::Types::Enums::DailyChallengeBotType>),
      (SlackStartTime, 10, "SlackStartTime", uint8_t),
      (SlackFinishTime, 11, "SlackFinishTime", uint8_t))
};

using DailyChallengeBotsConfigGSIBase = ByteStaticGSI<DailyChallengeBotsConfigGRSI>;
class DailyChallengeBotsConfigGSI : public DailyChallengeBotsConfigGSIBase {
  ORV_STORAGE_CLASS(DailyChallengeBotsConfigGSI, "Common.Storage.GridStorageItems.Configs", DailyChallengeBotsConfigGSIBase)
  uint8_t GridKey() const override { return 97; }
  static const std::shared_ptr<DailyChallengeBotsConfigGSI>& Instance() { return Storage::GetGrid<DailyChallengeBotsConfigGSI>(); }
  // The same key, 1, is used by the enemy settings below, but each constant belongs to its own
  // table and can change alone.
  static constexpr uint8_t ConfigRowIndex = 1;
  // The row comes from the current table on each call, so two calls around a store change can give
  // different rows. Take one copy of the pointer when several columns must agree.
  static const std::shared_ptr<DailyChallengeBotsConfigGRSI>& Value() { return Instance()->Get(ConfigRowIndex); }
};

}  // namespace Common::Storage::GridStorageItems::Configs

namespace Common::Storage::GridStorageItems::DailyChallenge {

// The row name says StartBotPoints while its table says BotStartPoints, so a search for one
// spelling misses the other. Points are signed 16-bit and stop at 32767.
class DailyChallengeStartBotPointsGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(DailyChallengeStartBotPointsGRSI, "Common.Storage.GridStorageItems.DailyChallenge", GridRowStorageItem,
      (BotMinPoints, 0, "BotMinPoints", int16_t),
      (BotMaxPoints, 1, "BotMaxPoints", int16_t))
};

using DailyChallengeBotStartPointsGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::BotPointsHour, DailyChallengeStartBotPointsGRSI>;
class DailyChallengeBotStartPointsGSI : public DailyChallengeBotStartPointsGSIBase {
  // BotPointsHour is a struct used as the key, so the hour is part of the lookup and is not found
  // among the row's columns.
  ORV_STORAGE_CLASS(DailyChallengeBotStartPointsGSI, "Common.Storage.GridStorageItems.DailyChallenge", DailyChallengeBotStartPointsGSIBase)
  uint8_t GridKey() const override { return 98; }
  static const std::shared_ptr<DailyChallengeBotStartPointsGSI>& Instance() { return Storage::GetGrid<DailyChallengeBotStartPointsGSI>(); }
};

// Enemy counts and duel counts are whole-number ranges in bytes, while EnemyBotClosingIndex is a
// float and keeps its fraction.
class DailyChallengeEnemyInfoGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(DailyChallengeEnemyInfoGRSI, "Common.Storage.GridStorageItems.DailyChallenge", GridRowStorageItem,
      (EnemiesMinCount, 0, "EnemiesMinCount", uint8_t),
      (EnemiesMaxCount, 1, "EnemiesMaxCount", uint8_t),
      (EnemyBotClosingIndex, 2, "EnemyBotClosingIndex", float),
      (EnemyTimeMinDuelsCount, 3, "EnemyTimeMinDuelsCount", uint8_t),
      (EnemyTimeMaxDuelsCount, 4, "EnemyTimeMaxDuelsCount", uint8_t))
};

using DailyChallengeEnemyInfoGSIBase = ByteStaticGSI<DailyChallengeEnemyInfoGRSI>;
class DailyChallengeEnemyInfoGSI : public DailyChallengeEnemyInfoGSIBase {
  ORV_STORAGE_CLASS(DailyChallengeEnemyInfoGSI, "Common.Storage.GridStorageItems.DailyChallenge", DailyChallengeEnemyInfoGSIBase)
  uint8_t GridKey() const override { return 99; }
  static const std::shared_ptr<DailyChallengeEnemyInfoGSI>& Instance() { return Storage::GetGrid<DailyChallengeEnemyInfoGSI>(); }
  static constexpr uint8_t ConfigRowIndex = 1;
  // Shares its shape with the bot settings accessor but reads a different table and returns a
  // different row type. The table pointer is used without a null test, so load the storage first.
  static const std::shared_ptr<DailyChallengeEnemyInfoGRSI>& Value() { return Instance()->Get(ConfigRowIndex); }
};

}  // namespace Common::Storage::GridStorageItems::DailyChallenge

namespace Common::Storage::GridStorageItems::QuestEvents {

// EventId is an ordinary column and not the key. Collecting one event's rewards means going
// through the rows and comparing EventId.
class QuestEventRewardGRSI : public GridRowStorageItem {
  // QuestPointsRequired is 32-bit here and in the chapter row, so the two can be compared with the
  // same points counter without narrowing.
  ORV_STORAGE_CLASS(QuestEventRewardGRSI, "Common.Storage.GridStorageItems.QuestEvents", GridRowStorageItem,
      (EventId, 0, "EventId", uint8_t),
      (QuestPointsRequired, 1, "QuestPointsRequired", int32_t),
      (Rewards, 2, "Rewards", std::vector<::Common::Base::Types::Structs::ItemValue>))
};

using QuestEventRewardGSIBase = ShortDynamicGSI<QuestEventRewardGRSI>;
class QuestEventRewardGSI : public QuestEventRewardGSIBase {
  ORV_STORAGE_CLASS(QuestEventRewardGSI, "Common.Storage.GridStorageItems.QuestEvents", QuestEventRewardGSIBase)
  uint8_t GridKey() const override { return 105; }
  static const std::shared_ptr<QuestEventRewardGSI>& Instance() { return Storage::GetGrid<QuestEventRewardGSI>(); }
};

class QuestEventChapterGRSI : public GridRowStorageItem {
  // QuestIds are signed 16-bit, so an id above 32767 does not fit. The list keeps its stored
  // order.
  ORV_STORAGE_CLASS(QuestEventChapterGRSI, "Common.Storage.GridStorageItems.QuestEvents", GridRowStorageItem,
      (HideRequirements, 0, "HideRequirements", bool),
      (QuestPointsRequired, 1, "QuestPointsRequired", int32_t),
      (QuestIds, 2, "QuestIds", std::vector<int16_t>))
};

using QuestEventChapterGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::EventIdChapterIndex, QuestEventChapterGRSI>;
// The key struct EventIdChapterIndex carries event and chapter together, which is why the row has
// no EventId column, unlike QuestEventRewardGRSI.
class QuestEventChapterGSI : public QuestEventChapterGSIBase {
  ORV_STORAGE_CLASS(QuestEventChapterGSI, "Common.Storage.GridStorageItems.QuestEvents", QuestEventChapterGSIBase)
  uint8_t GridKey() const override { return 106; }
  static const std::shared_ptr<QuestEventChapterGSI>& Instance() { return Storage::GetGrid<QuestEventChapterGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::QuestEvents
