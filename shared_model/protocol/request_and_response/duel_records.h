/*
 * Declares the HTTP messages that carry a duel from finding an opponent to its finish or
 * cancellation. DuelOpponentFindResponse hands out a DuelId, which the lure, start, throw, finish
 * and cancel requests carry. Each throw is answered with a ThrowId, and the pull request reports
 * its result under that id instead of the DuelId. The bot's throws arrive as a list in the start
 * response, and DuelBotRodPullRequest sends back an object of the same type.
 */
#pragma once
// Requests and responses of a duel against an opponent.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/protocol_client/request_and_response.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/protocol/data/fishing_duel_records.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/protocol/record_grammar.h"
#include "shared_model/structs/item_keys.h"

namespace Common::Protocol::RequestAndResponse {

struct DuelOpponentFindRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // The member hides the enum of the same name inside the struct, so the Enums:: qualifier has to
  // stay. The braces set the enum's zero value.
  Enums::DuelType DuelType{};

  ORV_RECORD(DuelOpponentFindRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(DuelType, 0, Required)
};

struct DuelOpponentFindResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // 64 bits wide, as in the requests that repeat it. Keep that width in between: an int32_t would
  // cut off ids above 2147483647.
  int64_t DuelId = 0;
  std::shared_ptr<Data::DuelBotDTO> Opponent;

  ORV_RECORD(DuelOpponentFindResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(DuelId, 0, Required)
  ORV_M(Opponent, 1, Required)
};

struct DuelLureSelectRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int64_t DuelId = 0;
  // The player's choice goes out here, and the bot's lure id comes back in the response with the
  // same 16-bit type.
  int16_t PlayerLureId = 0;

  ORV_RECORD(DuelLureSelectRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(DuelId, 0, Required)
  ORV_M(PlayerLureId, 1, Required)
};

struct DuelLureSelectResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  int16_t BotLureId = 0;

  ORV_RECORD(DuelLureSelectResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(BotLureId, 0, Required)
};

struct DuelStartRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int64_t DuelId = 0;

  ORV_RECORD(DuelStartRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(DuelId, 0, Required)
};

struct DuelStartResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Holds a list of throws, so the client has the bot's part in hand when the duel starts rather
  // than one throw at a time.
  std::optional<std::vector<Data::DuelRodThrowDTO>> BotRodThrows;
  int32_t DuelDuration = 0;
  bool IsSurrender = false;
  // The optional lets an absent id differ from an id of 0, which a plain int16_t could not show.
  // Test it before use.
  std::optional<int16_t> CustomDuelStorageId;
  std::optional<std::vector<int16_t>> BotRodIds;

  ORV_RECORD(DuelStartResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(BotRodThrows, 0, Required)
  ORV_M(DuelDuration, 1, Required)
  ORV_M(IsSurrender, 2, Required)
  ORV_M(CustomDuelStorageId, 3, Optional)
  ORV_M(BotRodIds, 4, Required)
};

struct DuelRodThrowRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int64_t DuelId = 0;
  int16_t LureId = 0;
  int16_t BaitRadarBonusId = 0;
  bool ResetSonar = false;
  // Single precision, unlike Combo in the pull request. Compare with a tolerance: 0.1 stored here
  // no longer equals the double 0.1.
  float LureProbability = 0;

  ORV_RECORD(DuelRodThrowRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(DuelId, 0, Required)
  ORV_M(LureId, 1, Required)
  ORV_M(BaitRadarBonusId, 2, Required)
  ORV_M(ResetSonar, 3, Required)
  ORV_M(LureProbability, 4, Required)
};

struct DuelRodThrowResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Identifies this one throw. Keep it until the pull, because DuelRodPullRequest has no DuelId to
  // fall back on.
  int64_t ThrowId = 0;
  // The member has the same name as its type, which works because the type is written with Data::.
  // The pointer is null until it is set.
  std::shared_ptr<Data::FishStatsDTO> FishStatsDTO;

  ORV_RECORD(DuelRodThrowResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(ThrowId, 0, Required)
  ORV_M(FishStatsDTO, 1, Required)
};

struct DuelRodPullRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // Starts as false, so a pull request that is not filled in reports an uncompleted pull and a
  // throw id of 0.
  bool IsCompleted = false;
  int64_t ThrowId = 0;
  double Combo = 0;
  int32_t PowerMoveCount = 0;

  ORV_RECORD(DuelRodPullRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(IsCompleted, 0, Required)
  ORV_M(ThrowId, 1, Required)
  ORV_M(Combo, 2, Required)
  ORV_M(PowerMoveCount, 3, Required)
};

struct DuelRodPullResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::shared_ptr<Data::FishRewardsDTO> FishRewardsDTO;
  // Unset and 0 points are different answers, so check for a value before adding it to a score.
  std::optional<double> BotFishPoints;

  ORV_RECORD(DuelRodPullResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(FishRewardsDTO, 0, Required)
  ORV_M(BotFishPoints, 1, Optional)
};

struct DuelFinishRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int64_t DuelId = 0;

  ORV_RECORD(DuelFinishRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(DuelId, 0, Required)
};

struct DuelFinishResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  int64_t WinnerId = 0;
  std::optional<std::vector<Structs::ItemValue>> Rewards;
  // Optional, so a finished duel can come without a chest. Test the pointer before using the slot.
  std::shared_ptr<Data::ChestSlotDTO> Chest;
  // Optional but a plain integer, so a missing rank and a rank of 0 look the same once they are in
  // this struct. DuelCancelResponse marks its Rank as Required.
  int32_t Rank = 0;

  ORV_RECORD(DuelFinishResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(WinnerId, 0, Required)
  ORV_M(Rewards, 1, Required)
  ORV_M(Chest, 2, Optional)
  ORV_M(Rank, 3, Optional)
};

struct DuelCancelRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int64_t DuelId = 0;

  ORV_RECORD(DuelCancelRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(DuelId, 0, Required)
};

struct DuelCancelResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  int32_t Rank = 0;

  ORV_RECORD(DuelCancelResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Rank, 0, Required)
};

struct DuelBotRodPullRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // Sends the whole throw object instead of an id. The pointer is shared, so a change to the
  // object before sending also reaches any other holder.
  std::shared_ptr<Data::DuelRodThrowDTO> BotRodThrowDTO;

  ORV_RECORD(DuelBotRodPullRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(BotRodThrowDTO, 0, Required)
};

struct UserDuelLuresGetRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int64_t DuelId = 0;

  ORV_RECORD(UserDuelLuresGetRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(DuelId, 0, Required)
};

struct UserDuelLuresGetResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::optional<std::vector<int16_t>> LureIds;

  ORV_RECORD(UserDuelLuresGetResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(LureIds, 0, Required)
};

struct LastDuelInfoGetResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Optional, with null meaning that no duel came back, so test it before reading the state.
  std::shared_ptr<Data::DuelDTO> DuelState;

  ORV_RECORD(LastDuelInfoGetResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(DuelState, 0, Optional)
};

// Has no members, unlike DuelRodPullResponse, so no rewards or points come back for the bot's pull
// in this struct.
struct DuelBotRodPullResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(DuelBotRodPullResponse, "Common.Protocol.RequestAndResponse")
};

struct LastDuelInfoGetRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(LastDuelInfoGetRequest, "Common.Protocol.RequestAndResponse")
};

// Carries no DuelId, so the message itself does not say which duel the hint belongs to.
struct ShowDuelHintRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(ShowDuelHintRequest, "Common.Protocol.RequestAndResponse")
};

struct ShowDuelHintResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(ShowDuelHintResponse, "Common.Protocol.RequestAndResponse")
};

// Shares its family name with ORV_DEFINE_CODECS in the .cpp file.
ORV_CODEC_FAMILY(DuelRecords);

}  // namespace Common::Protocol::RequestAndResponse
