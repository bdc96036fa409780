/*
 * Declares the messages of three event kinds that follow a similar course: an event is created or
 * fetched, progress or points are reported, and rewards are collected. Championship calls with
 * data name their event through a ChampionshipEventId, while the daily challenge calls carry no
 * id, and the quest calls use chapter and quest indexes or achievement ids. Reward answers hold an
 * optional list of item values. Requests that may collect several rewards at once have
 * constructors for one entry and for many.
 */
#pragma once
// Requests and responses of the quest events, the championships and the daily challenge.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/protocol_client/request_and_response.h"
#include "shared_model/protocol/data/championship_quest_records.h"
#include "shared_model/protocol/data/fishing_duel_records.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/protocol/record_grammar.h"
#include "shared_model/structs/championship_keys.h"
#include "shared_model/structs/item_keys.h"
#include "shared_model/structs/quest_keys.h"

namespace Common::Protocol::RequestAndResponse {

struct QuestEventCreateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // One byte wide, so ids run from 0 to 255; a larger number assigned here would be cut to its low
  // eight bits.
  uint8_t QuestEventStorageId = 0;

  ORV_RECORD(QuestEventCreateRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(QuestEventStorageId, 0, Required)
};

struct QuestEventCreateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // The mark is Required here and Optional in LastQuestEventGetResponse, although both hold the
  // same type: a creation answers with an event, while a fetch may find none.
  std::shared_ptr<Data::QuestEventDTO> QuestEvent;

  ORV_RECORD(QuestEventCreateResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(QuestEvent, 0, Required)
};

struct LastQuestEventGetResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Null stands for no last event, so callers test the pointer before reading it.
  std::shared_ptr<Data::QuestEventDTO> QuestEvent;

  ORV_RECORD(LastQuestEventGetResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(QuestEvent, 0, Optional)
};

// Collects the rewards of one or several achievements in one message. However it is built from
// ids, the field ends up as a list, so the receiver has a single form to handle.
struct QuestPointsRewardsReceiveRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  std::optional<std::vector<int16_t>> AchievementIds;

  // Declaring the other constructors removes the implicit default one, so it is asked for here;
  // without it the record could not be created empty and filled field by field. The list is then
  // absent, not empty.
  QuestPointsRewardsReceiveRequest() = default;
  // Takes the vector by value and moves it in, so a caller that passes a temporary or moves its
  // own list pays for no copy. An empty vector gives a present list with no ids.
  explicit QuestPointsRewardsReceiveRequest(std::vector<int16_t> achievementIds) : AchievementIds(std::move(achievementIds)) {}
  // The braces matter: an id of 7 gives the one-element list [7], while parentheses would build a
  // vector of seven zeros.
  explicit QuestPointsRewardsReceiveRequest(int16_t achievementId) : AchievementIds(std::vector<int16_t>{achievementId}) {}

  ORV_RECORD(QuestPointsRewardsReceiveRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(AchievementIds, 0, Required)
};

struct QuestPointsRewardsReceiveResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Optional, so an answer without rewards can leave the list out; treat an absent list and an
  // empty one alike when granting items.
  std::optional<std::vector<Structs::ItemValue>> Rewards;

  ORV_RECORD(QuestPointsRewardsReceiveResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Rewards, 0, Optional)
};

struct QuestCompletedRewardsReceiveRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // Each entry is a pair of chapter index and quest index, because quests are addressed by chapter
  // and position and not by a single number.
  std::optional<std::vector<Structs::ChapterIndexQuestIndex>> QuestAchievementIndexes;

  // Restores the default constructor that the two below would suppress; the list stays absent
  // until it is assigned.
  QuestCompletedRewardsReceiveRequest() = default;
  explicit QuestCompletedRewardsReceiveRequest(std::vector<Structs::ChapterIndexQuestIndex> questAchievementIndexes)
      : QuestAchievementIndexes(std::move(questAchievementIndexes)) {}
  // Wraps one pair into a list of one, so collecting a single quest takes the same path as
  // collecting many. The constructor is explicit, so a bare pair never turns into a request by
  // accident.
  explicit QuestCompletedRewardsReceiveRequest(Structs::ChapterIndexQuestIndex questAchievementIndex)
      : QuestAchievementIndexes(std::vector<Structs::ChapterIndexQuestIndex>{questAchievementIndex}) {}

  ORV_RECORD(QuestCompletedRewardsReceiveRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(QuestAchievementIndexes, 0, Required)
};

struct QuestCompletedRewardsReceiveResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::optional<std::vector<Structs::ItemValue>> Rewards;

  ORV_RECORD(QuestCompletedRewardsReceiveResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Rewards, 0, Optional)
};

// Carries the chapter and quest as two separate bytes, whereas the reward request packs them into
// ChapterIndexQuestIndex pairs. The order is fixed by the numbers: chapter 0, quest 1.
struct QuestCompleteRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  uint8_t ChapterIndex = 0;
  uint8_t QuestIndex = 0;

  ORV_RECORD(QuestCompleteRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(ChapterIndex, 0, Required)
  ORV_M(QuestIndex, 1, Required)
};

struct ChampionshipEventCreateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // The member has the same name as its type, so inside the struct the type has to be written with
  // the Structs qualifier.
  Structs::ChampionshipEventId ChampionshipEventId;

  ORV_RECORD(ChampionshipEventCreateRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(ChampionshipEventId, 0, Required)
};

struct ChampionshipEventCreateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Shared, not owned alone: copies of the response point to the same event data, and the pointer
  // is null until it is filled.
  std::shared_ptr<Data::ChampionshipEventDataDTO> ChampionshipEventDTO;

  ORV_RECORD(ChampionshipEventCreateResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(ChampionshipEventDTO, 0, Required)
};

struct ChampionshipBotPointsUpdateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  Structs::ChampionshipEventId ChampionshipEventId;
  // One message updates a whole set of bots for the event named above, so the scores of several
  // bots need no separate calls.
  std::optional<std::vector<Data::ChampionshipBotPointsDTO>> BotsPoints;

  ORV_RECORD(ChampionshipBotPointsUpdateRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(ChampionshipEventId, 0, Required)
  ORV_M(BotsPoints, 1, Required)
};

// The matching answer is ChampionshipRewardsReceiveResponse, whose name lacks the word Points;
// keep this in mind when pairing the types.
struct ChampionshipPointsRewardsReceiveRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  Structs::ChampionshipEventId ChampionshipEventId;

  ORV_RECORD(ChampionshipPointsRewardsReceiveRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(ChampionshipEventId, 0, Required)
};

struct ChampionshipRewardsReceiveResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Same shape as the quest reward lists, so code that grants item values can serve both.
  std::optional<std::vector<Structs::ItemValue>> Rewards;

  ORV_RECORD(ChampionshipRewardsReceiveResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Rewards, 0, Optional)
};

struct CheatChampionshipCompleteRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  Structs::ChampionshipEventId ChampionshipEventId;

  ORV_RECORD(CheatChampionshipCompleteRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(ChampionshipEventId, 0, Required)
};

struct CheatChampionshipUserPointsSetRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  Structs::ChampionshipEventId ChampionshipEventId;
  // Maps an int16_t key to an int32_t score, so each key has at most one score in a request. An
  // absent map differs from an empty one.
  std::optional<Orvendal::Types::Dictionary<int16_t, int32_t>> UserTargetFishPoints;

  ORV_RECORD(CheatChampionshipUserPointsSetRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(ChampionshipEventId, 0, Required)
  ORV_M(UserTargetFishPoints, 1, Required)
};

struct DailyChallengeGetResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Required, unlike the event of LastQuestEventGetResponse, yet the pointer still starts null in
  // a fresh record.
  std::shared_ptr<Data::DailyChallengeDTO> DailyChallenge;

  ORV_RECORD(DailyChallengeGetResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(DailyChallenge, 0, Required)
};

struct DailyChallengePointsUpdateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // Holds the scores of bots only; the request has no field for the player's own points and none
  // for an event id.
  std::optional<std::vector<Data::DailyChallengeScoreDTO>> BotScores;

  ORV_RECORD(DailyChallengePointsUpdateRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(BotScores, 0, Required)
};

struct DailyChallengeRewardsReceiveResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::optional<std::vector<Structs::ItemValue>> Rewards;
  // Required while Rewards is Optional, so the start value belongs in the answer even when no
  // rewards come with it.
  int32_t DailyChallengeStartedAt = 0;

  ORV_RECORD(DailyChallengeRewardsReceiveResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Rewards, 0, Optional)
  ORV_M(DailyChallengeStartedAt, 1, Required)
};

struct QuestCompleteResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(QuestCompleteResponse, "Common.Protocol.RequestAndResponse")
};

// Needs no id because it asks for the last event, which the receiver determines by itself.
struct LastQuestEventGetRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(LastQuestEventGetRequest, "Common.Protocol.RequestAndResponse")
};

// Names no event, chapter or quest, in contrast to QuestCompleteRequest, so the caller cannot
// choose what is completed.
struct QuestEventForceCompleteRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(QuestEventForceCompleteRequest, "Common.Protocol.RequestAndResponse")
};

struct QuestEventForceCompleteResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(QuestEventForceCompleteResponse, "Common.Protocol.RequestAndResponse")
};

struct CheatChampionshipCompleteResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(CheatChampionshipCompleteResponse, "Common.Protocol.RequestAndResponse")
};

// Has no fields, so the caller does not get the resulting points back from this call.
struct CheatChampionshipUserPointsSetResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(CheatChampionshipUserPointsSetResponse, "Common.Protocol.RequestAndResponse")
};

struct ChampionshipBotPointsUpdateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(ChampionshipBotPointsUpdateResponse, "Common.Protocol.RequestAndResponse")
};

struct ChampionshipLeaderboardAchievementCreateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(ChampionshipLeaderboardAchievementCreateRequest, "Common.Protocol.RequestAndResponse")
};

struct ChampionshipLeaderboardAchievementCreateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(ChampionshipLeaderboardAchievementCreateResponse, "Common.Protocol.RequestAndResponse")
};

// Sends no challenge id; the answer brings DailyChallengeStartedAt, by which the caller can tell
// which run the rewards belong to.
struct DailyChallengeRewardsReceiveRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(DailyChallengeRewardsReceiveRequest, "Common.Protocol.RequestAndResponse")
};

struct DailyChallengeGetRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(DailyChallengeGetRequest, "Common.Protocol.RequestAndResponse")
};

// Carries no state value despite its name, so the message is only a signal to update.
struct DailyChallengeStateUpdateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(DailyChallengeStateUpdateRequest, "Common.Protocol.RequestAndResponse")
};

struct DailyChallengeStateUpdateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(DailyChallengeStateUpdateResponse, "Common.Protocol.RequestAndResponse")
};

struct DailyChallengePointsUpdateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(DailyChallengePointsUpdateResponse, "Common.Protocol.RequestAndResponse")
};

// The name has to match the family named in ORV_DEFINE_CODECS of the source file.
ORV_CODEC_FAMILY(TimedEventRecords);

}  // namespace Common::Protocol::RequestAndResponse
