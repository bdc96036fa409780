/*
 * Plain value records for timed events, each member declared once as a field and again on an ORV_M
 * line that gives it a number, counted from 0 without gaps, and a Required or Optional mark.
 * ChampionshipEventDataDTO and QuestEventDTO are the roots that nest the finer records.
 * ChangePropertiesDTO carries several of the same small records in lists, outside their event, so
 * a reader there must match them by whatever key they hold. The records check nothing: window
 * order, duplicate keys and ranges are left to the code that uses them.
 */
#pragma once
// The two timed events: a championship (window, target fishes, bot leaderboard, place reward) and a quest
// event (window, quest progress, completed quests and reached points-track steps).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared_model/protocol/record_grammar.h"
#include "shared_model/structs/championship_keys.h"

namespace Common::Protocol::Data {

struct ChampionshipTargetFishDTO {
  int16_t TargetFishId = 0;
  int32_t UserMaxFishPoints = 0;

  ORV_RECORD(ChampionshipTargetFishDTO, "Common.Protocol.Data")
  ORV_M(TargetFishId, 0, Required)
  ORV_M(UserMaxFishPoints, 1, Required)
};

// BotNumber is the key that ChampionshipBotPointsDTO repeats, so a later score can be matched to
// this entry without sending the name, avatar and steps again.
struct ChampionshipBotDTO {
  uint8_t BotNumber = 0;
  Structs::ChampionshipLeaderboardId LeaderboardId;
  Structs::ChampionshipBotStorageId BotStorageId;
  std::optional<std::string> Name;
  int16_t CountryId = 0;
  uint8_t AvatarId = 0;
  int16_t RodId = 0;
  // The two arrays are separately optional and nothing here ties their lengths, so check both for
  // presence and size before walking them in step.
  std::optional<Orvendal::Types::Array<int16_t>> BotStepPercentages;
  std::optional<Orvendal::Types::Array<uint8_t>> BotStepTimePercentages;
  int32_t Points = 0;
  int32_t ChangedAt = 0;

  ORV_RECORD(ChampionshipBotDTO, "Common.Protocol.Data")
  ORV_M(BotNumber, 0, Required)
  ORV_M(LeaderboardId, 1, Required)
  ORV_M(BotStorageId, 2, Required)
  ORV_M(Name, 3, Required)
  ORV_M(CountryId, 4, Required)
  ORV_M(AvatarId, 5, Required)
  ORV_M(RodId, 6, Required)
  ORV_M(BotStepPercentages, 7, Required)
  ORV_M(BotStepTimePercentages, 8, Required)
  ORV_M(Points, 9, Required)
  ORV_M(ChangedAt, 10, Required)
};

struct ChampionshipAchievementDTO {
  // The type must stay qualified with Structs:: because the member takes the same name and hides
  // it inside the struct.
  Structs::ChampionshipIdPlace ChampionshipIdPlace;
  int32_t UserLeaderboardPoints = 0;

  ORV_RECORD(ChampionshipAchievementDTO, "Common.Protocol.Data")
  ORV_M(ChampionshipIdPlace, 0, Required)
  ORV_M(UserLeaderboardPoints, 1, Required)
};

struct ChampionshipEventDataDTO {
  Structs::ChampionshipEventId ChampionshipEventId;
  int32_t StartTime = 0;
  int32_t FinishTime = 0;
  int32_t BotPointsGoal = 0;
  std::optional<std::vector<Data::ChampionshipTargetFishDTO>> TargetFishes;
  std::optional<std::vector<Data::ChampionshipBotDTO>> Bots;
  // May be null. Copying the event copies the pointer, so both copies then share one achievement
  // object, unlike the lists above, which are duplicated.
  std::shared_ptr<Data::ChampionshipAchievementDTO> Achievement;

  ORV_RECORD(ChampionshipEventDataDTO, "Common.Protocol.Data")
  ORV_M(ChampionshipEventId, 0, Required)
  ORV_M(StartTime, 1, Required)
  ORV_M(FinishTime, 2, Required)
  ORV_M(BotPointsGoal, 3, Required)
  ORV_M(TargetFishes, 4, Required)
  ORV_M(Bots, 5, Required)
  ORV_M(Achievement, 6, Optional)
};

// Holds no event or leaderboard key; BotNumber alone cannot tell which championship the points
// belong to.
struct ChampionshipBotPointsDTO {
  uint8_t BotNumber = 0;
  int32_t Points = 0;

  ORV_RECORD(ChampionshipBotPointsDTO, "Common.Protocol.Data")
  ORV_M(BotNumber, 0, Required)
  ORV_M(Points, 1, Required)
};

// Has a finish time but no start time, so only the end of the window can be moved by this record.
struct ChampionshipEventChangedDataDTO {
  uint8_t ChampionshipEventStorageId = 0;
  int32_t FinishTime = 0;

  ORV_RECORD(ChampionshipEventChangedDataDTO, "Common.Protocol.Data")
  ORV_M(ChampionshipEventStorageId, 0, Required)
  ORV_M(FinishTime, 1, Required)
};

// Names chapter and quest but not the event: inside QuestEventDTO the owner supplies QuestEventId,
// while in the lists of ChangePropertiesDTO the event must be known by other means.
struct QuestEventProgressDTO {
  uint8_t ChapterIndex = 0;
  uint8_t QuestIndex = 0;
  int16_t QuestId = 0;
  int32_t ProgressValue = 0;

  ORV_RECORD(QuestEventProgressDTO, "Common.Protocol.Data")
  ORV_M(ChapterIndex, 0, Required)
  ORV_M(QuestIndex, 1, Required)
  ORV_M(QuestId, 2, Required)
  ORV_M(ProgressValue, 3, Required)
};

struct QuestEventDTO {
  uint8_t QuestEventId = 0;
  int32_t StartDate = 0;
  int32_t FinishDate = 0;
  // Can be absent or present but empty; test for a value before reading the list.
  std::optional<std::vector<Data::QuestEventProgressDTO>> QuestEventProgresses;

  ORV_RECORD(QuestEventDTO, "Common.Protocol.Data")
  ORV_M(QuestEventId, 0, Required)
  ORV_M(StartDate, 1, Required)
  ORV_M(FinishDate, 2, Required)
  ORV_M(QuestEventProgresses, 3, Optional)
};

// Unlike QuestEventProgressDTO it carries its own QuestEventId, so an entry can be placed without
// an enclosing event.
struct QuestCompletedAchievementDTO {
  uint8_t QuestEventId = 0;
  uint8_t ChapterIndex = 0;
  uint8_t QuestIndex = 0;
  int16_t QuestStorageId = 0;

  ORV_RECORD(QuestCompletedAchievementDTO, "Common.Protocol.Data")
  ORV_M(QuestEventId, 0, Required)
  ORV_M(ChapterIndex, 1, Required)
  ORV_M(QuestIndex, 2, Required)
  ORV_M(QuestStorageId, 3, Required)
};

struct QuestEventPointReachedAchievementDTO {
  uint8_t QuestEventId = 0;
  int16_t QuestPointRewardsStorageId = 0;

  ORV_RECORD(QuestEventPointReachedAchievementDTO, "Common.Protocol.Data")
  ORV_M(QuestEventId, 0, Required)
  ORV_M(QuestPointRewardsStorageId, 1, Required)
};

ORV_CODEC_FAMILY(ChampionshipQuestRecords);

}  // namespace Common::Protocol::Data
