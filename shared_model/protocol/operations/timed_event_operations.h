/*
 * Declares the sixteen operations that read and change quest events, championships and the daily
 * challenge, each as a final class over an authorised route. DailyChallengeGetOperation and
 * LastQuestEventGetOperation use the GET route "AGet" and are marked async; the others use the
 * POST route "APost" and are not. All of them inherit "Accept-Language" and then "Authorization"
 * as required request headers. None overrides the typed OnRequestCreated, so the hook does nothing
 * for them beyond checking the request's type. Their New functions are defined in the matching
 * source, and the registry calls each of them once while it is constructed.
 */
#pragma once
// Operations of the quest events, the championships and the daily challenge.
// A unit that sends one of them includes this header, and with it only this
// group's records.
#include "shared_model/protocol/operations/route_operations.h"
#include "shared_model/protocol/request_and_response/timed_event_records.h"

namespace Common::Protocol::CustomOperations {

// Operation, record and code names do not always match, so look up the macro's arguments before
// searching by name. QuestCompleteRewardsReceiveOperation uses records and codes that begin with
// QuestCompletedRewardsReceive. ChampionshipRewardsReceiveOperation takes
// ChampionshipPointsRewardsReceiveRequest and the code ChampionshipPointsRewardsReceive, yet
// answers with ChampionshipRewardsReceiveResponse. Each line names a request record that no other
// line here uses, and a new line must keep to that, because the registry also finds operations by
// request type.
ORV_CUSTOM_OPERATION_(QuestCompleteOperation, AuthPostOperation, QuestCompleteRequest, QuestCompleteResponse,
                      QuestComplete, QuestCompleteFailed)
ORV_CUSTOM_OPERATION_(DailyChallengeRewardsReceiveOperation, AuthPostOperation, DailyChallengeRewardsReceiveRequest,
                      DailyChallengeRewardsReceiveResponse, DailyChallengeRewardsReceive,
                      DailyChallengeRewardsReceiveFailed)
ORV_CUSTOM_OPERATION_(DailyChallengeGetOperation, AuthGetOperation, DailyChallengeGetRequest,
                      DailyChallengeGetResponse, DailyChallengeGet, DailyChallengeGetFailed)
ORV_CUSTOM_OPERATION_(DailyChallengeStateUpdateOperation, AuthPostOperation, DailyChallengeStateUpdateRequest,
                      DailyChallengeStateUpdateResponse, DailyChallengeStateUpdate, DailyChallengeStateUpdateFailed)
ORV_CUSTOM_OPERATION_(DailyChallengePointsUpdateOperation, AuthPostOperation, DailyChallengePointsUpdateRequest,
                      DailyChallengePointsUpdateResponse, DailyChallengePointsUpdate,
                      DailyChallengePointsUpdateFailed)
ORV_CUSTOM_OPERATION_(QuestPointsRewardsReceiveOperation, AuthPostOperation, QuestPointsRewardsReceiveRequest,
                      QuestPointsRewardsReceiveResponse, QuestPointsRewardsReceive, QuestPointsRewardsReceiveFailed)
ORV_CUSTOM_OPERATION_(QuestCompleteRewardsReceiveOperation, AuthPostOperation, QuestCompletedRewardsReceiveRequest,
                      QuestCompletedRewardsReceiveResponse, QuestCompletedRewardsReceive,
                      QuestCompletedRewardsReceiveFailed)
ORV_CUSTOM_OPERATION_(LastQuestEventGetOperation, AuthGetOperation, LastQuestEventGetRequest,
                      LastQuestEventGetResponse, LastQuestEventGet, LastQuestEventGetFailed)
ORV_CUSTOM_OPERATION_(QuestEventForceCompleteOperation, AuthPostOperation, QuestEventForceCompleteRequest,
                      QuestEventForceCompleteResponse, QuestEventForceComplete, QuestEventForceCompleteFailed)
ORV_CUSTOM_OPERATION_(QuestEventCreateOperation, AuthPostOperation, QuestEventCreateRequest, QuestEventCreateResponse,
                      QuestEventCreate, QuestEventCreateFailed)
ORV_CUSTOM_OPERATION_(ChampionshipRewardsReceiveOperation, AuthPostOperation, ChampionshipPointsRewardsReceiveRequest,
                      ChampionshipRewardsReceiveResponse, ChampionshipPointsRewardsReceive,
                      ChampionshipPointsRewardsReceiveFailed)
ORV_CUSTOM_OPERATION_(CheatChampionshipCompleteOperation, AuthPostOperation, CheatChampionshipCompleteRequest,
                      CheatChampionshipCompleteResponse, CheatChampionshipComplete, CheatChampionshipCompleteFailed)
ORV_CUSTOM_OPERATION_(CheatChampionshipUserPointsSetOperation, AuthPostOperation,
                      CheatChampionshipUserPointsSetRequest, CheatChampionshipUserPointsSetResponse,
                      CheatChampionshipUserPointsSet, CheatChampionshipUserPointsSetFailed)
ORV_CUSTOM_OPERATION_(ChampionshipEventCreateOperation, AuthPostOperation, ChampionshipEventCreateRequest,
                      ChampionshipEventCreateResponse, ChampionshipEventCreate, ChampionshipEventCreateFailed)
ORV_CUSTOM_OPERATION_(ChampionshipBotPointsUpdateOperation, AuthPostOperation, ChampionshipBotPointsUpdateRequest,
                      ChampionshipBotPointsUpdateResponse, ChampionshipBotPointsUpdate,
                      ChampionshipBotPointsUpdateFailed)
ORV_CUSTOM_OPERATION_(ChampionshipLeaderboardAchievementCreateOperation, AuthPostOperation,
                      ChampionshipLeaderboardAchievementCreateRequest,
                      ChampionshipLeaderboardAchievementCreateResponse, ChampionshipLeaderboardAchievementCreate,
                      ChampionshipLeaderboardAchievementCreateFailed)

}  // namespace Common::Protocol::CustomOperations
