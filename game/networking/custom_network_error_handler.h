#pragma once
// The game's send-error policy below every request's own result handling:
// a lost connection, a server error while sending, a failed exchange of
// either HTTP client and the codes AppVersionFail and ConnectionLost show
// their popup and ask for the same request again once its wait has ended;
// Maintenance shows its popup and asks again at once, every time. Everything
// else goes on to the caller. Keeps no state: one instance serves all.
#include <memory>
#include <optional>

#include "game/networking/networking_error_handling_service.h"
#include "libs/protocol_client/custom_network.h"

namespace game::networking {

class CustomNetworkErrorHandler final : public Orvendal::Protocol::Http::Client::CustomNetwork::IRequestSendErrorHandler {
 public:
  using ErrorHandleResult = Orvendal::Protocol::Http::Client::CustomNetwork::ErrorHandleResult;
  using SendResult = Orvendal::Protocol::Http::Client::RequestRunner::SendResult;

  CustomNetworkErrorHandler(std::shared_ptr<IFatalNetworkErrorHandler> fatalNetworkErrorHandler,
                            std::shared_ptr<INetworkErrorHandler> networkErrorHandler);

  platform::async::Task<ErrorHandleResult> Handle(const Operation& operation, const Request& request, SendResult sendResult) override;
  platform::async::Task<ErrorHandleResult> Handle(const Operation& operation, const Request& request, std::exception_ptr exception) override;
  platform::async::Task<ErrorHandleResult> Handle(const Operation& operation, const Request& request, int16_t errorCode,
                                                  const std::optional<std::string>& debugMessage) override;

  // The policies themselves; a null operation gives the title "Unknown" and
  // an empty code name in the log line. The request is never read.
  platform::async::Task<ErrorHandleResult> HandleSendResult(const Operation* operation, const Request* request,
                                                            std::optional<SendResult> sendResult);
  platform::async::Task<ErrorHandleResult> HandleException(const Operation* operation, const Request* request,
                                                           std::exception_ptr exception);
  platform::async::Task<ErrorHandleResult> HandleErrorCode(const Operation* operation, const Request* request, ErrorContainer error);

 private:
  const std::shared_ptr<IFatalNetworkErrorHandler> _fatalNetworkErrorHandler;
  const std::shared_ptr<INetworkErrorHandler> _networkErrorHandler;
};

}  // namespace game::networking
