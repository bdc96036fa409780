/*
 * Compiles the codecs of the duel and daily challenge records and builds duel throws from loose
 * values. The constructor with an id delegates to the one without, which fills every other member,
 * so the field assignments exist only once.
 */
#include "shared_model/protocol/data/fishing_duel_records.h"

#include "libs/serializer/codec_family.h"


namespace Common::Protocol::Data {

// Each record is listed alone and again as a vector. A new record in this family needs both
// entries if it is also to be coded as a list.
ORV_DEFINE_CODECS(FishingDuelRecords, FishStatsDTO, FishRewardsDTO, DuelBotDTO, DuelRodThrowDTO, DuelDTO,
                  DailyChallengeBotDTO, DailyChallengeDTO, DailyChallengeScoreDTO, std::vector<FishStatsDTO>,
                  std::vector<FishRewardsDTO>, std::vector<DuelBotDTO>, std::vector<DuelRodThrowDTO>,
                  std::vector<DuelDTO>, std::vector<DailyChallengeBotDTO>, std::vector<DailyChallengeDTO>,
                  std::vector<DailyChallengeScoreDTO>)

DuelRodThrowDTO::DuelRodThrowDTO(int64_t id, int64_t duelId, int64_t userId, int16_t fishId, int32_t hp, int32_t weight,
                                 int32_t gold, double points, bool isCompleted, int16_t lureId,
                                 uint8_t throwTheBaitBonus, int32_t startTime, int32_t endTime,
                                 std::optional<Enums::BoosterTypeEnum> boosters, uint8_t stars, int32_t length,
                                 int16_t rodId, int16_t botBaitBonusId)
    : DuelRodThrowDTO(duelId, userId, fishId, hp, weight, gold, points, isCompleted, lureId, throwTheBaitBonus,
                      startTime, endTime, boosters, stars, length, botBaitBonusId, rodId) {
  // A delegating constructor may have no other initializers, so the id is set here, after the
  // target constructor has left it at 0.
  Id = id;
}

// The last two arguments are in the opposite order to the overload with an id: this one takes bait
// bonus, then rod. A call ending in rod 7, bonus 2 on the other overload is passed on as 2, 7,
// giving RodId 7 and BotBaitBonusId 2. Both are int16_t, so a mix-up would compile.
DuelRodThrowDTO::DuelRodThrowDTO(int64_t duelId, int64_t userId, int16_t fishId, int32_t hp, int32_t weight,
                                 int32_t gold, double points, bool isCompleted, int16_t lureId,
                                 uint8_t throwTheBaitBonus, int32_t startTime, int32_t endTime,
                                 std::optional<Enums::BoosterTypeEnum> boosters, uint8_t stars, int32_t length,
                                 int16_t botBaitBonusId, int16_t rodId)
    : DuelId(duelId),
      UserId(userId),
      FishId(fishId),
      HP(hp),
      Weight(weight),
      Gold(gold),
      Points(points),
      IsCompleted(isCompleted),
      LureId(lureId),
      ThrowTheBaitBonus(throwTheBaitBonus),
      StartTime(startTime),
      EndTime(endTime),
      Boosters(boosters),
      Stars(stars),
      BotBaitBonusId(botBaitBonusId),
      Length(length),
      RodId(rodId) {}

}  // namespace Common::Protocol::Data
