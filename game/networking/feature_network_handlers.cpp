/*
 * Sends location changes, lure upgrades and user feedback, and reduces each reply to success or
 * failure. The location and feedback methods leave error handling to SendOrThrow. UpgradeLure
 * reads the response container itself, because one error code needs its own exception type, and
 * UpgradeRod fails without using the network.
 */
#include "game/networking/feature_network_handlers.h"

#include "game/networking/send_or_throw.h"
#include "libs/foundation/log.h"
#include "libs/protocol_client/response_container.h"
#include "shared_model/protocol/operations/account_operations.h"
#include "shared_model/protocol/operations/equipment_operations.h"
#include "shared_model/protocol/operations/fishing_operations.h"

namespace game::networking {

using ::Common::Protocol::CustomErrorCode;

platform::async::Task<void> LocationNetworkOperations::ChangeLocation(int16_t locationID) {
  RAR::LocationChangeRequest request;
  request.LocationStorageId = locationID;
  // The reply's content is dropped, but it must still be awaited: that is how its error reaches
  // the caller.
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.LocationChangeOp; }, std::move(request));
}

platform::async::Task<void> LocationNetworkOperations::ForceUnlockLocation(int16_t locationID) {
  RAR::LocationUnlockRequest request;
  request.LocationId = locationID;
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.LocationUnlockOp; }, std::move(request));
}

platform::async::Task<void> LureMenuNetworkOperations::UpgradeLure(int16_t itemID) {
  RAR::LureUpgradeRequest request;
  request.LureStorageId = itemID;
  auto container = co_await _customNetwork->SendRequestAsync([](const auto& o) { return o.LureUpgradeOp; }, std::move(request));
  if (container.Success()) co_return;
  const auto error = container.Error();
  // This code is picked out before AsException, so callers can catch a refused payment by type
  // without comparing codes.
  if (error->ErrorCode == CustomErrorCode::CantSpendItem) {
    // The new exception carries neither code nor debug text, so this log line is where they are
    // kept. An absent debug message is logged as empty text.
    Orvendal::Logger::Log::Error("{0} UpgradeLure Fail. Code: {1} - {2}", LogPrefix,
                                 Orvendal::Protocol::Http::Client::CustomNetwork::ErrorCodeText(error->ErrorCode),
                                 error->DebugMessage.value_or(std::string()));
    throw CantSpendItemException();
  }
  throw error->AsException();
}

platform::async::Task<void> LureMenuNetworkOperations::UpgradeRod(int16_t) {
  // The error travels in the returned task and is not thrown at the call, so callers meet it where
  // they await, as with UpgradeLure.
  return platform::async::Task<void>::FromException(
      std::make_exception_ptr(platform::InvalidOperationException("Rods are not upgradeable")));
}

platform::async::Task<void> UserInteractionNetworkOperations::SendUserFeedback(std::string name, std::string email,
                                                                               std::string message, std::vector<uint8_t> log) {
  RAR::SendUserFeedbackRequest request;
  request.UserName = std::move(name);
  request.Email = std::move(email);
  request.Message = std::move(message);
  request.Logs = std::move(log);
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.SendUserFeedbackOp; }, std::move(request));
}

}  // namespace game::networking
