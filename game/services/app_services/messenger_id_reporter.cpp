/*
 * Sends the messenger id to the game server as a request of its own. The base class decides when
 * SendMessengerId runs; it ends the wait, starts the Send coroutine and returns without waiting
 * for the reply.
 */
#include "game/services/app_services/messenger_id_reporter.h"

#include <utility>

#include "game/networking/custom_network.h"
#include "libs/foundation/log.h"
#include "libs/protocol_client/response_container.h"
#include "shared_model/protocol/operations/account_operations.h"

namespace game::services::app_services {

using platform::async::Task;

MessengerIdReporter::MessengerIdReporter(std::shared_ptr<networking::GameNetwork> customNetwork, std::shared_ptr<Operations> operations,
                                         std::shared_ptr<networking::ApiOperationHandlerBinding> operationHandlerBinding,
                                         std::shared_ptr<IMessengerDeepLinkListener> deepLinkListener)
    : MessengerIdSignInHandler(std::move(operations), std::move(operationHandlerBinding), std::move(deepLinkListener)),
      _customNetwork(std::move(customNetwork)) {}

void MessengerIdReporter::SendMessengerId(int64_t id) {
  StopWaiting();
  // Nobody awaits the task, so its outcome shows only in what Send logs.
  Send(_customNetwork, _operations, id).Forget();
}

// Static, with its pointers taken by value: the coroutine holds the network and the operations
// itself, and the reporter may be destroyed while the reply is still outstanding.
Task<> MessengerIdReporter::Send(std::shared_ptr<networking::GameNetwork> network, std::shared_ptr<Operations> operations,
                                 int64_t id) {
  ::Common::Protocol::RequestAndResponse::SetUserTelegramIdRequest request;
  request.TelegramId = id;
  auto container = co_await network->SendRequestAsync([](const auto& o) { return o.SetUserTelegramIdOp; }, std::move(request));
  // The error is read only past this point, on the failure path; one without a debug message is
  // logged with empty quotes.
  if (container.Success()) co_return;
  const auto error = container.Error();
  Orvendal::Logger::Log::Error("{0} failed: ({1}) '{2}'", operations->SetUserTelegramIdOp->CodeName(),
                               Orvendal::Protocol::Http::Client::CustomNetwork::ErrorCodeText(error->ErrorCode),
                               error->DebugMessage.value_or(std::string()));
}

}  // namespace game::services::app_services
