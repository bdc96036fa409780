#pragma once
// A send-error handler that answers as the game's does, without popups: a
// resend for a lost connection, a server error, a failed HTTP exchange of
// the platform's clients and the result codes 32622, -1004 and -5; Unhandled
// for everything else. While `Popup` is set each resend waits for it, as the
// game's handler waits for its popup to close. It records what it was asked.
#include <string>
#include <vector>

#include "libs/protocol_client/custom_network.h"
#include "platform/async/task.h"

namespace game::networking::testing {

class ScriptedErrorHandler final : public Orvendal::Protocol::Http::Client::CustomNetwork::IRequestSendErrorHandler {
 public:
  using ErrorHandleResult = Orvendal::Protocol::Http::Client::CustomNetwork::ErrorHandleResult;

  platform::async::Task<ErrorHandleResult> Handle(const Operation& operation, const Request& request,
                                                  Orvendal::Protocol::Http::Client::RequestRunner::SendResult sendResult) override;
  platform::async::Task<ErrorHandleResult> Handle(const Operation& operation, const Request& request,
                                                  std::exception_ptr exception) override;
  platform::async::Task<ErrorHandleResult> Handle(const Operation& operation, const Request& request, int16_t errorCode,
                                                  const std::optional<std::string>& debugMessage) override;

  // "<code name> <what>" per question, in order.
  std::vector<std::string> Asked;
  // When valid, every resend waits for it; its failure fails the answer.
  platform::async::Task<void> Popup;

 private:
  platform::async::Task<ErrorHandleResult> Answer(bool resend);
};

}  // namespace game::networking::testing
