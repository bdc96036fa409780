/*
 * Value records for a fishing round and its competitive modes, with almost no behaviour beyond
 * building a throw. DuelDTO is the root of a duel and holds the opponent and one throw list per
 * side; DailyChallengeDTO is the root of the challenge and holds its bots. DailyChallengeScoreDTO
 * carries points by MemberId, apart from that tree. Optional and pointer members can be empty even
 * where their ORV_M line says Required, so readers have to test them.
 */
#pragma once
// One fishing round and the two competitive modes: the hooked fish and its rewards, a duel with both
// sides' throws, the daily challenge with its rival bots and their scores.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared_model/enums/duel_type.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/protocol/record_grammar.h"

namespace Common::Protocol::Data {

// Has no id of its own: two hooked fish of one species differ only in their measured values.
struct FishStatsDTO {
  int16_t FishId = 0;
  int32_t Weight = 0;
  int32_t HP = 0;
  double Points = 0;
  bool IsAggressive = false;
  double SimilarFishChance = 0;
  int32_t Lenght = 0;
  // Absent is distinct from 0.0, so test for a value instead of comparing with zero.
  std::optional<double> LurePercent;

  ORV_RECORD(FishStatsDTO, "Common.Protocol.Data")
  ORV_M(FishId, 0, Required)
  ORV_M(Weight, 1, Required)
  ORV_M(HP, 2, Required)
  ORV_M(Points, 3, Required)
  ORV_M(IsAggressive, 4, Required)
  ORV_M(SimilarFishChance, 5, Required)
  ORV_M(Lenght, 6, Required)
  ORV_M(LurePercent, 7, Optional)
};

struct FishRewardsDTO {
  double Points = 0;
  int32_t Gold = 0;
  uint8_t Stars = 0;
  // Marked Optional but stored as a plain byte: 0 can mean either no value set or a real zero.
  // NewLurePercent, an optional, keeps the two apart.
  uint8_t NewStars = 0;
  std::optional<double> NewLurePercent;

  ORV_RECORD(FishRewardsDTO, "Common.Protocol.Data")
  ORV_M(Points, 0, Required)
  ORV_M(Gold, 1, Required)
  ORV_M(Stars, 2, Required)
  ORV_M(NewStars, 3, Optional)
  ORV_M(NewLurePercent, 4, Optional)
};

struct DuelBotDTO {
  int64_t BotId = 0;
  std::optional<std::string> Name;
  int32_t Rank = 0;
  // The braces set the enum to its zero value, so a default record never holds an indeterminate
  // one. The same holds for the other enum members here.
  Enums::BotDifficultyEnum Difficulty{};
  int32_t AvatarId = 0;
  int32_t CountryId = 0;

  ORV_RECORD(DuelBotDTO, "Common.Protocol.Data")
  ORV_M(BotId, 0, Required)
  ORV_M(Name, 1, Required)
  ORV_M(Rank, 2, Required)
  ORV_M(Difficulty, 3, Required)
  ORV_M(AvatarId, 4, Required)
  ORV_M(CountryId, 5, Required)
};

// One throw by either side of a duel; DuelDTO uses this type for both the user's and the bot's
// list.
struct DuelRodThrowDTO {
  // Stays 0 when the throw is built without an id, so such throws cannot be told apart by it.
  int64_t Id = 0;
  int64_t DuelId = 0;
  int64_t UserId = 0;
  int16_t FishId = 0;
  int32_t HP = 0;
  int32_t Weight = 0;
  int32_t Gold = 0;
  double Points = 0;
  bool IsCompleted = false;
  int16_t LureId = 0;
  uint8_t ThrowTheBaitBonus = 0;
  int32_t StartTime = 0;
  int32_t EndTime = 0;
  // Holds at most one enum value despite the plural name.
  std::optional<Enums::BoosterTypeEnum> Boosters;
  uint8_t Stars = 0;
  // Declared before Length and RodId, and the initializer list in the .cpp keeps this order,
  // because members are initialized in declaration order.
  int16_t BotBaitBonusId = 0;
  int32_t Length = 0;
  int16_t RodId = 0;

  // Has to be requested explicitly, since declaring the other constructors suppresses the implicit
  // one.
  DuelRodThrowDTO() = default;
  // Takes 18 arguments against 17 below, and the count alone selects the overload. Most parameters
  // are numbers that convert to one another, so a dropped or shifted argument can silently pick
  // the other constructor or fill the wrong members.
  DuelRodThrowDTO(int64_t id, int64_t duelId, int64_t userId, int16_t fishId, int32_t hp, int32_t weight, int32_t gold,
                  double points, bool isCompleted, int16_t lureId, uint8_t throwTheBaitBonus, int32_t startTime,
                  int32_t endTime, std::optional<Enums::BoosterTypeEnum> boosters, uint8_t stars, int32_t length,
                  int16_t rodId, int16_t botBaitBonusId);
  // A locally simulated bot's throw: no id yet, the bait bonus before the rod.
  DuelRodThrowDTO(int64_t duelId, int64_t userId, int16_t fishId, int32_t hp, int32_t weight, int32_t gold, double points,
                  bool isCompleted, int16_t lureId, uint8_t throwTheBaitBonus, int32_t startTime, int32_t endTime,
                  std::optional<Enums::BoosterTypeEnum> boosters, uint8_t stars, int32_t length, int16_t botBaitBonusId,
                  int16_t rodId);

  ORV_RECORD(DuelRodThrowDTO, "Common.Protocol.Data")
  ORV_M(Id, 0, Required)
  ORV_M(DuelId, 1, Required)
  ORV_M(UserId, 2, Required)
  ORV_M(FishId, 3, Required)
  ORV_M(HP, 4, Required)
  ORV_M(Weight, 5, Required)
  ORV_M(Gold, 6, Required)
  ORV_M(Points, 7, Required)
  ORV_M(IsCompleted, 8, Required)
  ORV_M(LureId, 9, Required)
  ORV_M(ThrowTheBaitBonus, 10, Required)
  ORV_M(StartTime, 11, Required)
  ORV_M(EndTime, 12, Required)
  ORV_M(Boosters, 13, Optional)
  ORV_M(Stars, 14, Required)
  ORV_M(BotBaitBonusId, 15, Optional)
  ORV_M(Length, 16, Required)
  ORV_M(RodId, 17, Required)
};

struct DuelDTO {
  int64_t DuelId = 0;
  // May be null even though it is marked Required. Copies of the duel share this one bot object,
  // so a change through one copy shows in the others.
  std::shared_ptr<Data::DuelBotDTO> Opponent;
  Enums::DuelStateEnum DuelState{};
  int32_t DuelDuration = 0;
  // Stored beside the full duration; nothing here keeps it at or below DuelDuration, so a
  // subtraction can go negative.
  int32_t DuelElapsedDuration = 0;
  bool IsSurrender = false;
  // The two lists are independent: either can be absent, empty or of a different length from the
  // other, so throws cannot be paired by index without checking.
  std::optional<std::vector<Data::DuelRodThrowDTO>> UserDuelRodThrows;
  std::optional<std::vector<Data::DuelRodThrowDTO>> BotDuelRodThrows;
  std::optional<std::vector<int16_t>> DuelLures;
  std::optional<int16_t> CustomDuelStorageId;
  // Qualified with Enums:: because the member hides the type of the same name inside the struct.
  Enums::DuelType DuelType{};

  ORV_RECORD(DuelDTO, "Common.Protocol.Data")
  ORV_M(DuelId, 0, Required)
  ORV_M(Opponent, 1, Required)
  ORV_M(DuelState, 2, Required)
  ORV_M(DuelDuration, 3, Required)
  ORV_M(DuelElapsedDuration, 4, Required)
  ORV_M(IsSurrender, 5, Required)
  ORV_M(UserDuelRodThrows, 6, Required)
  ORV_M(BotDuelRodThrows, 7, Required)
  ORV_M(DuelLures, 8, Required)
  ORV_M(CustomDuelStorageId, 9, Optional)
  ORV_M(DuelType, 10, Required)
};

struct DailyChallengeBotDTO {
  int64_t BotId = 0;
  Enums::DailyChallengeBotType BotType{};
  int32_t Points = 0;
  bool IsEnemy = false;
  // Independent of IsEnemy as far as the type goes: test for a value even when that flag is true.
  std::optional<int32_t> EnemyDuelsProgress;
  std::optional<std::string> Name;
  int32_t AvatarId = 0;
  int32_t CountryId = 0;
  int16_t RodId = 0;

  ORV_RECORD(DailyChallengeBotDTO, "Common.Protocol.Data")
  ORV_M(BotId, 0, Required)
  ORV_M(BotType, 1, Required)
  ORV_M(Points, 2, Required)
  ORV_M(IsEnemy, 3, Required)
  ORV_M(EnemyDuelsProgress, 4, Optional)
  ORV_M(Name, 5, Required)
  ORV_M(AvatarId, 6, Required)
  ORV_M(CountryId, 7, Required)
  ORV_M(RodId, 8, Required)
};

struct DailyChallengeDTO {
  int32_t BotPoints = 0;
  int32_t StartedAt = 0;
  // The only time here that can be absent; the others are plain integers and default to 0.
  std::optional<int32_t> UpdatedAt;
  int32_t FinishedAt = 0;
  int32_t RushActivatedAt = 0;
  // A byte, so counting past 255 would wrap to 0.
  uint8_t RushCount = 0;
  std::optional<std::vector<Data::DailyChallengeBotDTO>> Bots;

  ORV_RECORD(DailyChallengeDTO, "Common.Protocol.Data")
  ORV_M(BotPoints, 0, Required)
  ORV_M(StartedAt, 1, Required)
  ORV_M(UpdatedAt, 2, Optional)
  ORV_M(FinishedAt, 3, Required)
  ORV_M(RushActivatedAt, 4, Required)
  ORV_M(RushCount, 5, Required)
  ORV_M(Bots, 6, Required)
};

// Identified by MemberId, a 64-bit key like DailyChallengeBotDTO::BotId, though nothing here
// limits it to bots. It has no challenge key.
struct DailyChallengeScoreDTO {
  int64_t MemberId = 0;
  int32_t Points = 0;
  std::optional<int32_t> EnemyBotProgress;

  ORV_RECORD(DailyChallengeScoreDTO, "Common.Protocol.Data")
  ORV_M(MemberId, 0, Required)
  ORV_M(Points, 1, Required)
  ORV_M(EnemyBotProgress, 2, Optional)
};

// Matches the family defined in the .cpp, where the record and vector types are listed.
ORV_CODEC_FAMILY(FishingDuelRecords);

}  // namespace Common::Protocol::Data
