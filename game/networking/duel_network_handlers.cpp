/*
 * Sends the duel, opponent search and duel lure operations for three handler classes. A method
 * fills a request record, names its operation with a small selector and returns the task that
 * SendOrThrow gives it, so a reply error reaches the caller through that task. The methods keep
 * nothing between calls, so the caller supplies the duel id each time one is needed.
 */
#include "game/networking/feature_network_handlers.h"

#include "game/networking/send_or_throw.h"
#include "shared_model/protocol/operations/duel_operations.h"

namespace game::networking {

platform::async::Task<RAR::DuelStartResponse> DuelControlNetworkHandler::DuelStartAsync(int64_t duelId) {
  RAR::DuelStartRequest request;
  request.DuelId = duelId;
  // This is a plain function, not a coroutine, so the local request ends at the return; the move
  // hands its contents to SendOrThrow first.
  return SendOrThrow(*_customNetwork, [](const auto& o) { return o.DuelStartOp; }, std::move(request));
}

platform::async::Task<RAR::DuelFinishResponse> DuelControlNetworkHandler::DuelFinishAsync(int64_t duelId) {
  RAR::DuelFinishRequest request;
  request.DuelId = duelId;
  return SendOrThrow(*_customNetwork, [](const auto& o) { return o.DuelFinishOp; }, std::move(request));
}

platform::async::Task<RAR::DuelCancelResponse> DuelControlNetworkHandler::DuelCancelAsync(int64_t duelId) {
  RAR::DuelCancelRequest request;
  request.DuelId = duelId;
  return SendOrThrow(*_customNetwork, [](const auto& o) { return o.DuelCancelOp; }, std::move(request));
}

platform::async::Task<RAR::LastDuelInfoGetResponse> DuelControlNetworkHandler::LastDuelInfoAsync() {
  // No duel id is sent: the default-built request goes out as it is.
  return SendOrThrow(*_customNetwork, [](const auto& o) { return o.LastDuelInfoGetOp; }, RAR::LastDuelInfoGetRequest{});
}

platform::async::Task<RAR::DuelOpponentFindResponse> MatchmakingNetworkHandler::DuelFindOpponentAsync(Enums::DuelType duelType) {
  RAR::DuelOpponentFindRequest request;
  request.DuelType = duelType;
  return SendOrThrow(*_customNetwork, [](const auto& o) { return o.DuelOpponentFindOp; }, std::move(request));
}

platform::async::Task<RAR::UserDuelLuresGetResponse> DuelLureNetworkHandler::GetLuresForSelection(int64_t duelId) {
  RAR::UserDuelLuresGetRequest request;
  request.DuelId = duelId;
  return SendOrThrow(*_customNetwork, [](const auto& o) { return o.UserDuelLuresGetOp; }, std::move(request));
}

platform::async::Task<RAR::DuelLureSelectResponse> DuelLureNetworkHandler::DuelSelectLure(int64_t duelId, int32_t playerLureId) {
  RAR::DuelLureSelectRequest request;
  request.DuelId = duelId;
  // Ids must lie within -32768 to 32767 to arrive unchanged; 1200 is sent as 1200.
  request.PlayerLureId = static_cast<int16_t>(playerLureId);
  return SendOrThrow(*_customNetwork, [](const auto& o) { return o.DuelLureSelectOp; }, std::move(request));
}

}  // namespace game::networking
