/*
 * Declares the HTTP messages for reading the fish collection and achievements, claiming rewards,
 * adding items and recording tutorial progress. Each request has a response partner matched by
 * name, and many responses have no members, so their arrival and whatever the base carries are the
 * whole answer. Where rewards are returned they come as a list of ItemValue, the type that
 * AddItemsRequest also sends. Structs with members come first and the ones without follow, which
 * separates several pairs.
 */
#pragma once
// Requests and responses of the fish collection and its rewards, of granting items, and of the tutorial marks.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/protocol_client/request_and_response.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/enums/tutorial_configs.h"
#include "shared_model/protocol/data/championship_quest_records.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/protocol/record_grammar.h"
#include "shared_model/structs/item_keys.h"

namespace Common::Protocol::RequestAndResponse {

struct FishCollectionItemsListGetResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // An unset optional and an empty vector are separate states: the first says no list was filled
  // in, the second that the collection list has no entries.
  std::optional<std::vector<Data::UserFishDTO>> Items;

  ORV_RECORD(FishCollectionItemsListGetResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Items, 0, Required)
};

struct CollectionRewardsGetRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // Signed 16-bit, so ids end at 32767. The answer to this request, CollectionRewardsGetResponse,
  // has no list of rewards in it.
  int16_t CollectionStorageId = 0;

  ORV_RECORD(CollectionRewardsGetRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(CollectionStorageId, 0, Required)
};

struct UserLocationRewardReceiveRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int16_t LocationId = 0;

  ORV_RECORD(UserLocationRewardReceiveRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(LocationId, 0, Required)
};

struct UserLocationRewardReceiveResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::optional<std::vector<Structs::ItemValue>> Rewards;

  // Optional here and in UserStarsRewardReceiveResponse, but Required in
  // NewUnlockedFishRewardsReceiveResponse. The C++ type is the same in all three, so this mark is
  // the one place where the difference shows.
  ORV_RECORD(UserLocationRewardReceiveResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Rewards, 0, Optional)
};

// Same single member as UserLocationRewardReceiveRequest, but its response has no members, so
// rewards come back from the receive call and not from this one.
struct UserLocationRewardUpdateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int16_t LocationId = 0;

  ORV_RECORD(UserLocationRewardUpdateRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(LocationId, 0, Required)
};

struct UserStarsRewardReceiveRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // A 16-bit id, while StepNumber in TutorialStepDoneRequest is 8 bits wide. The two kinds of step
  // are not interchangeable: 260 fits here but would become 4 there.
  int16_t StepId = 0;

  ORV_RECORD(UserStarsRewardReceiveRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(StepId, 0, Required)
};

struct UserStarsRewardReceiveResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::optional<std::vector<Structs::ItemValue>> Rewards;

  ORV_RECORD(UserStarsRewardReceiveResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Rewards, 0, Optional)
};

struct NewUnlockedFishRewardsReceiveRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int16_t FishId = 0;

  ORV_RECORD(NewUnlockedFishRewardsReceiveRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(FishId, 0, Required)
};

struct NewUnlockedFishRewardsReceiveResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Marked Required, so of the three reward claims this is the one that declares its list as
  // mandatory.
  std::optional<std::vector<Structs::ItemValue>> Rewards;

  ORV_RECORD(NewUnlockedFishRewardsReceiveResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Rewards, 0, Required)
};

struct AchievementsGetResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Each vector stores one exact type by value, so the three kinds of achievement travel in three
  // lists. They are all Optional and independent of each other; check each one before reading it.
  std::optional<std::vector<Data::AchievementDTO>> Achievements;
  std::optional<std::vector<Data::QuestCompletedAchievementDTO>> QuestCompletedAchievements;
  std::optional<std::vector<Data::QuestEventPointReachedAchievementDTO>> QuestEventPointReachedAchievements;

  ORV_RECORD(AchievementsGetResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Achievements, 0, Optional)
  ORV_M(QuestCompletedAchievements, 1, Optional)
  ORV_M(QuestEventPointReachedAchievements, 2, Optional)
};

struct LastViewedStarsUpdateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // A count, not an id, and 32 bits wide where the ids in these requests have 16. Passing it
  // through an int16_t would lose values above 32767.
  int32_t StarsInProgressBar = 0;

  ORV_RECORD(LastViewedStarsUpdateRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(StarsInProgressBar, 0, Required)
};

struct AddItemsRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // Starts unset, unlike the member of the same name in the response, so the caller has to assign
  // a vector before there is anything to append to.
  std::optional<std::vector<Structs::ItemValue>> Items;

  ORV_RECORD(AddItemsRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(Items, 0, Required)
};

struct AddItemsResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Starts as a set but empty vector, so a fresh response already meets the Required mark and can
  // be appended to directly. Removing the initialiser would leave the optional unset, and
  // dereferencing it would then be undefined.
  std::optional<std::vector<Structs::ItemValue>> Items = std::vector<Structs::ItemValue>{};
  // Optional, with null as its absent state. Copies of the response share the object it points to.
  std::shared_ptr<Data::UserAdsDTO> UserAds;

  ORV_RECORD(AddItemsResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Items, 0, Required)
  ORV_M(UserAds, 1, Optional)
};

struct TutorialStepDoneRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  uint8_t StepNumber = 0;

  ORV_RECORD(TutorialStepDoneRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(StepNumber, 0, Required)
};

struct DailyChallengeTutorialPassRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // Zero-initialised, so a request that is never filled in still carries a step: the one with the
  // enum's value 0.
  Enums::DailyChallengeTutorialSteps TutorialStep{};

  ORV_RECORD(DailyChallengeTutorialPassRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(TutorialStep, 0, Required)
};

struct TutorialPassRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // Marked Optional, but a plain enum cannot show that it was left out, so an unset value and the
  // enum's zero value look alike. The Enums:: qualifier is needed because the member hides the
  // type of the same name.
  Enums::TutorialPassingType TutorialPassingType{};

  ORV_RECORD(TutorialPassRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(TutorialPassingType, 0, Optional)
};

// From here to the end the structs have no members. Each still needs ORV_RECORD, because the codec
// list names it like the others.
struct FishCollectionItemsListGetRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(FishCollectionItemsListGetRequest, "Common.Protocol.RequestAndResponse")
};

struct CollectionRewardsGetResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(CollectionRewardsGetResponse, "Common.Protocol.RequestAndResponse")
};

// Acknowledges the update without returning any location data, so a caller cannot read the new
// state from it.
struct UserLocationRewardUpdateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(UserLocationRewardUpdateResponse, "Common.Protocol.RequestAndResponse")
};

struct AchievementsGetRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(AchievementsGetRequest, "Common.Protocol.RequestAndResponse")
};

struct LastViewedStarsUpdateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(LastViewedStarsUpdateResponse, "Common.Protocol.RequestAndResponse")
};

struct TutorialStepDoneResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(TutorialStepDoneResponse, "Common.Protocol.RequestAndResponse")
};

// Takes no argument, so the request cannot say which tutorial steps are meant. Its response has no
// members either.
struct GenerateCompletedTutorialRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(GenerateCompletedTutorialRequest, "Common.Protocol.RequestAndResponse")
};

struct GenerateCompletedTutorialResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(GenerateCompletedTutorialResponse, "Common.Protocol.RequestAndResponse")
};

// The stars, lure upgrade and quest event tutorials are each passed by an empty request of their
// own type. The daily challenge one differs by sending a step in
// DailyChallengeTutorialPassRequest.
struct StarsTutorialPassRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(StarsTutorialPassRequest, "Common.Protocol.RequestAndResponse")
};

struct StarsTutorialPassResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(StarsTutorialPassResponse, "Common.Protocol.RequestAndResponse")
};

struct LureUpgradeTutorialPassRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(LureUpgradeTutorialPassRequest, "Common.Protocol.RequestAndResponse")
};

struct LureUpgradeTutorialPassResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(LureUpgradeTutorialPassResponse, "Common.Protocol.RequestAndResponse")
};

struct QuestEventTutorialPassRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(QuestEventTutorialPassRequest, "Common.Protocol.RequestAndResponse")
};

struct QuestEventTutorialPassResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(QuestEventTutorialPassResponse, "Common.Protocol.RequestAndResponse")
};

struct DailyChallengeTutorialPassResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(DailyChallengeTutorialPassResponse, "Common.Protocol.RequestAndResponse")
};

// Does not echo the passing type, so a caller that needs it has to keep it from the request it
// sent.
struct TutorialPassResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(TutorialPassResponse, "Common.Protocol.RequestAndResponse")
};

// Has to stay in step with the .cpp file, where ORV_DEFINE_CODECS uses this same family name.
ORV_CODEC_FAMILY(CollectionRecords);

}  // namespace Common::Protocol::RequestAndResponse
