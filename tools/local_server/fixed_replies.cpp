/*
 * Serves the duel operations with prepared replies instead of game logic. Fixed wraps a function
 * that builds a response record into a handler that sends the record as a success, and
 * RegisterFixedReplies puts those handlers into the table under their operation codes. The
 * caller's user id is the one input that reaches a reply.
 */
#include "shared_model/protocol/request_and_response/duel_records.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"
#include "tools/local_server/operation_groups.h"

namespace LocalServer {

namespace {

using Common::Protocol::CustomOperationCode;
namespace Records = Common::Protocol::RequestAndResponse;

// Every member the record requires is present; the player's state is left as it is.
constexpr int64_t kDuelId = 1;
constexpr int32_t kDuelDurationSeconds = 60;

// TResponse is deduced from the function passed in, so call.Success receives the concrete record
// type.
template <class TResponse>
OperationHandlers::Handler Fixed(TResponse (*make)(const OperationCall&)) {
  return [make](const OperationCall& call) { return call.Success(make(call)); };
}

Records::DuelOpponentFindResponse DuelOpponentFind(const OperationCall&) {
  Records::DuelOpponentFindResponse response;
  response.DuelId = kDuelId;
  response.Opponent = std::make_shared<Common::Protocol::Data::DuelBotDTO>();
  response.Opponent->BotId = 1;
  response.Opponent->Name = "Bot";
  response.Opponent->AvatarId = 1;
  response.Opponent->CountryId = 1;
  return response;
}

Records::DuelStartResponse DuelStart(const OperationCall&) {
  Records::DuelStartResponse response;
  // emplace makes the member present with a default value; without it the member would stay unset.
  response.BotRodThrows.emplace();
  response.DuelDuration = kDuelDurationSeconds;
  response.BotRodIds.emplace();
  return response;
}

Records::DuelFinishResponse DuelFinish(const OperationCall& call) {
  Records::DuelFinishResponse response;
  // The caller wins every duel, whatever the request reports.
  response.WinnerId = call.UserId;
  response.Rewards.emplace();
  return response;
}

Records::DuelCancelResponse DuelCancel(const OperationCall&) { return {}; }
Records::LastDuelInfoGetResponse LastDuelInfoGet(const OperationCall&) { return {}; }

}  // namespace

void RegisterFixedReplies(OperationHandlers& handlers) {
  handlers.Add(CustomOperationCode::DuelOpponentFind, Fixed(DuelOpponentFind));
  handlers.Add(CustomOperationCode::DuelStart, Fixed(DuelStart));
  handlers.Add(CustomOperationCode::DuelFinish, Fixed(DuelFinish));
  handlers.Add(CustomOperationCode::DuelCancel, Fixed(DuelCancel));
  handlers.Add(CustomOperationCode::LastDuelInfoGet, Fixed(LastDuelInfoGet));
}

}  // namespace LocalServer
