/*
 * Supplies the codec definitions for the quest, championship and daily challenge records declared
 * in the matching header.
 */
#include "shared_model/protocol/request_and_response/timed_event_records.h"

#include "libs/serializer/codec_family.h"


namespace Common::Protocol::RequestAndResponse {

// All three event kinds share this one family. The list has to cover every record of the header,
// including those without fields, because an empty request or response is still a message with its
// own type. The entries are type names, so a renamed struct must be renamed here as well, and the
// cheat records are listed next to the ordinary ones without any separate switch.
ORV_DEFINE_CODECS(TimedEventRecords, QuestEventCreateRequest, QuestEventCreateResponse, LastQuestEventGetResponse,
                  QuestPointsRewardsReceiveRequest, QuestPointsRewardsReceiveResponse,
                  QuestCompletedRewardsReceiveRequest, QuestCompletedRewardsReceiveResponse, QuestCompleteRequest,
                  ChampionshipEventCreateRequest, ChampionshipEventCreateResponse, ChampionshipBotPointsUpdateRequest,
                  ChampionshipPointsRewardsReceiveRequest, ChampionshipRewardsReceiveResponse,
                  CheatChampionshipCompleteRequest, CheatChampionshipUserPointsSetRequest, DailyChallengeGetResponse,
                  DailyChallengePointsUpdateRequest, DailyChallengeRewardsReceiveResponse, QuestCompleteResponse,
                  LastQuestEventGetRequest, QuestEventForceCompleteRequest, QuestEventForceCompleteResponse,
                  CheatChampionshipCompleteResponse, CheatChampionshipUserPointsSetResponse,
                  ChampionshipBotPointsUpdateResponse, ChampionshipLeaderboardAchievementCreateRequest,
                  ChampionshipLeaderboardAchievementCreateResponse, DailyChallengeRewardsReceiveRequest,
                  DailyChallengeGetRequest, DailyChallengeStateUpdateRequest, DailyChallengeStateUpdateResponse,
                  DailyChallengePointsUpdateResponse)

}  // namespace Common::Protocol::RequestAndResponse
