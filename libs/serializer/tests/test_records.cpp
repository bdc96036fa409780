/*
 * Hands the records and enumerations of the test header to the two defining macros, in a single
 * translation unit.
 */
#include "libs/serializer/tests/test_records.h"

#include "libs/serializer/codec_family.h"
#include "libs/serializer/enum_family.h"

namespace Orvendal::Testing {

// The first name must match the one given to ORV_CODEC_FAMILY in the header. MinMaxTuple is listed
// once per value type, because a template is not itself a type. The enumerations stand in both
// lists.
ORV_DEFINE_CODECS(TestRecords, ItemValue, ItemIdCount, ItemTypeItemId, BotPointsHour, ChapterIndexQuestIndex,
                  ChampionshipLeaderboardId, ChampionshipBotStorageId, ChampionshipLeaderboardIdBotId, EmptyKey,
                  LooseKey, RodThrowRequest, RodThrowRequestV2, UserInfoUpdateRequest, LureMenuVisitRequest,
                  AuthenticateRequest, OptionalMiddle, Inner, Outer, ChangePropertiesDTO, HoldsOpaque, SelfRef,
                  MinMaxTuple<uint8_t>, MinMaxTuple<int16_t>, MinMaxTuple<int32_t>, ItemType, DailyChallengeBotType,
                  LoginProvider, BoosterTypeEnum, CustomErrorCode, TutorialPassing, WideKind, SignedSmall)
ORV_DEFINE_ENUMS(ItemType, DailyChallengeBotType, LoginProvider, BoosterTypeEnum, CustomErrorCode, TutorialPassing,
                 WideKind, SignedSmall)

}  // namespace Orvendal::Testing
