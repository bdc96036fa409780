/*
 * Maps each collection, reward and tutorial exchange to its record types and codes, one class per
 * entry. A caller picks the class, gets an object from New, defined in collection_operations.cpp,
 * and works with the request and response types that the entry fixes at compile time. Sending the
 * wrong record for an operation is therefore a matter of types and not of a check at run time.
 */
#pragma once
// Operations of the fish collection and its rewards, of granting items, and of the tutorial marks.
// A unit that sends one of them includes this header, and with it only this
// group's records.
#include "shared_model/protocol/operations/route_operations.h"
#include "shared_model/protocol/request_and_response/collection_records.h"

namespace Common::Protocol::CustomOperations {

// Only FishCollectionItemsListGetOperation and AchievementsGetOperation use AuthGetOperation.
// CollectionRewardsGetOperation has Get in its name but is built on AuthPostOperation, so the base
// must be read from the second argument and not inferred from the name. AddItemOperation mixes its
// stems: the records are AddItemsRequest and AddItemsResponse, the operation code is AddItemToUser
// and the error code is AddItemFailed. The tutorial entries each have a separate error code, so a
// failed StarsTutorialPass can be told from a failed TutorialPass by the error code alone.
ORV_CUSTOM_OPERATION_(FishCollectionItemsListGetOperation, AuthGetOperation, FishCollectionItemsListGetRequest,
                      FishCollectionItemsListGetResponse, FishCollectionItemsListGet,
                      FishCollectionItemsListGetFailed)
ORV_CUSTOM_OPERATION_(CollectionRewardsGetOperation, AuthPostOperation, CollectionRewardsGetRequest,
                      CollectionRewardsGetResponse, CollectionRewardsGet, CollectionRewardsGetFailed)
ORV_CUSTOM_OPERATION_(UserLocationRewardReceiveOperation, AuthPostOperation, UserLocationRewardReceiveRequest,
                      UserLocationRewardReceiveResponse, UserLocationRewardReceive, UserLocationRewardReceiveFailed)
ORV_CUSTOM_OPERATION_(TutorialStepDoneOperation, AuthPostOperation, TutorialStepDoneRequest, TutorialStepDoneResponse,
                      TutorialStepDone, TutorialStepDoneFailed)
ORV_CUSTOM_OPERATION_(GenerateCompletedTutorialOperation, AuthPostOperation, GenerateCompletedTutorialRequest,
                      GenerateCompletedTutorialResponse, GenerateCompletedTutorial, GenerateCompletedTutorialFailed)
ORV_CUSTOM_OPERATION_(UserStarsRewardReceiveOperation, AuthPostOperation, UserStarsRewardReceiveRequest,
                      UserStarsRewardReceiveResponse, UserStarsRewardReceive, UserStarsRewardReceiveFailed)
ORV_CUSTOM_OPERATION_(StarsTutorialPassOperation, AuthPostOperation, StarsTutorialPassRequest,
                      StarsTutorialPassResponse, StarsTutorialPass, StarsTutorialPassFailed)
ORV_CUSTOM_OPERATION_(LureUpgradeTutorialPassOperation, AuthPostOperation, LureUpgradeTutorialPassRequest,
                      LureUpgradeTutorialPassResponse, LureUpgradeTutorialPass, LureUpgradeTutorialPassFailed)
ORV_CUSTOM_OPERATION_(QuestEventTutorialPassOperation, AuthPostOperation, QuestEventTutorialPassRequest,
                      QuestEventTutorialPassResponse, QuestEventTutorialPass, QuestEventTutorialPassFailed)
ORV_CUSTOM_OPERATION_(UserLocationRewardUpdateOperation, AuthPostOperation, UserLocationRewardUpdateRequest,
                      UserLocationRewardUpdateResponse, UserLocationRewardUpdate, UserLocationRewardUpdateFailed)
ORV_CUSTOM_OPERATION_(DailyChallengeTutorialPassOperation, AuthPostOperation, DailyChallengeTutorialPassRequest,
                      DailyChallengeTutorialPassResponse, DailyChallengeTutorialPass,
                      DailyChallengeTutorialPassFailed)
ORV_CUSTOM_OPERATION_(NewUnlockedFishRewardsReceiveOperation, AuthPostOperation, NewUnlockedFishRewardsReceiveRequest,
                      NewUnlockedFishRewardsReceiveResponse, NewUnlockedFishRewardsReceive,
                      NewUnlockedFishRewardsReceiveFailed)
ORV_CUSTOM_OPERATION_(AchievementsGetOperation, AuthGetOperation, AchievementsGetRequest, AchievementsGetResponse,
                      AchievementsGet, AchievementsGetFailed)
ORV_CUSTOM_OPERATION_(LastViewedStarsUpdateOperation, AuthPostOperation, LastViewedStarsUpdateRequest,
                      LastViewedStarsUpdateResponse, LastViewedStarsUpdate, LastViewedStarsUpdateFailed)
ORV_CUSTOM_OPERATION_(TutorialPassOperation, AuthPostOperation, TutorialPassRequest, TutorialPassResponse,
                      TutorialPass, TutorialPassFailed)
ORV_CUSTOM_OPERATION_(AddItemOperation, AuthPostOperation, AddItemsRequest, AddItemsResponse, AddItemToUser,
                      AddItemFailed)

}  // namespace Common::Protocol::CustomOperations
