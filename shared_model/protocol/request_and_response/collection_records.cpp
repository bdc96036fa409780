/*
 * Supplies the codecs for the collection, achievement, item and tutorial messages declared in the
 * header, with no other logic of its own.
 */
#include "shared_model/protocol/request_and_response/collection_records.h"

#include "libs/serializer/codec_family.h"


namespace Common::Protocol::RequestAndResponse {

// The family name comes first and matches the one in the header's ORV_CODEC_FAMILY. The 32 structs
// follow in header order, including those without members, which are sent and received as types of
// their own. When a struct is added, renamed or removed in the header, change this list in the
// same step.
ORV_DEFINE_CODECS(CollectionRecords, FishCollectionItemsListGetResponse, CollectionRewardsGetRequest,
                  UserLocationRewardReceiveRequest, UserLocationRewardReceiveResponse,
                  UserLocationRewardUpdateRequest, UserStarsRewardReceiveRequest, UserStarsRewardReceiveResponse,
                  NewUnlockedFishRewardsReceiveRequest, NewUnlockedFishRewardsReceiveResponse,
                  AchievementsGetResponse, LastViewedStarsUpdateRequest, AddItemsRequest, AddItemsResponse,
                  TutorialStepDoneRequest, DailyChallengeTutorialPassRequest, TutorialPassRequest,
                  FishCollectionItemsListGetRequest, CollectionRewardsGetResponse, UserLocationRewardUpdateResponse,
                  AchievementsGetRequest, LastViewedStarsUpdateResponse, TutorialStepDoneResponse,
                  GenerateCompletedTutorialRequest, GenerateCompletedTutorialResponse, StarsTutorialPassRequest,
                  StarsTutorialPassResponse, LureUpgradeTutorialPassRequest, LureUpgradeTutorialPassResponse,
                  QuestEventTutorialPassRequest, QuestEventTutorialPassResponse, DailyChallengeTutorialPassResponse,
                  TutorialPassResponse)

}  // namespace Common::Protocol::RequestAndResponse
