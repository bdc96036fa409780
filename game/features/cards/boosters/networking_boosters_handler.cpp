/*
 * Wraps each booster request in a coroutine that picks the matching network operation, awaits its
 * reply and unpacks the part callers need. The handler keeps no state between calls besides the
 * shared network object, and failures leave through the awaited send as exceptions.
 */
#include "game/features/cards/boosters/networking_boosters_handler.h"

#include "game/networking/send_or_throw.h"
#include "shared_model/protocol/operations/equipment_operations.h"
#include "shared_model/protocol/operations/fishing_operations.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"

namespace game::features::cards {

namespace Records = ::Common::Protocol::RequestAndResponse;

platform::async::Task<std::vector<NetworkingBoostersHandler::BoosterDTO>> NetworkingBoostersHandler::BoostersListGet() {
  auto response = co_await networking::SendOrThrow(
      *_customNetwork, [](const auto& o) { return o.UserBoostersListGetOp; }, Records::UserBoostersListGetRequest{});
  // A reply without a list counts as an empty one, so callers needn't tell the two apart.
  co_return response.Items.value_or(std::vector<BoosterDTO>{});
}

// The argument named an index travels as the booster's storage id. The reply's booster is passed
// on unchecked, so callers must test it for null.
platform::async::Task<std::shared_ptr<NetworkingBoostersHandler::BoosterDTO>> NetworkingBoostersHandler::BoosterActivate(
    int16_t boosterIndex) {
  Records::UserBoosterActivateRequest request;
  request.BoosterStorageId = boosterIndex;
  auto response =
      co_await networking::SendOrThrow(*_customNetwork, [](const auto& o) { return o.UserBoosterActivateOp; }, std::move(request));
  co_return response.Booster;
}

platform::async::Task<std::shared_ptr<NetworkingBoostersHandler::BoosterDTO>> NetworkingBoostersHandler::BoosterDeactivate(
    int16_t boosterIndex) {
  Records::UserBoosterDeactivateRequest request;
  request.BoosterStorageId = boosterIndex;
  auto response = co_await networking::SendOrThrow(
      *_customNetwork, [](const auto& o) { return o.UserBoosterDeactivateOp; }, std::move(request));
  co_return response.Booster;
}

// The reply's content is dropped: finishing without an exception is the only sign of success.
platform::async::Task<> NetworkingBoostersHandler::RunRadarCancelFishing() {
  co_await networking::SendOrThrow(*_customNetwork, [](const auto& o) { return o.FishingCancelOp; },
                                   Records::FishingCancelRequest{});
}

}  // namespace game::features::cards
