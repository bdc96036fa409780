#pragma once
// The policy of one send: one reachability check, up to the attempt count
// with no pause between attempts, the 401 rule, the mapping of failures to
// a SendResult and the response handling after a successful attempt. Runs
// on the sender's thread (the main thread); an exception of an attempt
// (transport, request build, response decoding) ends the send unchanged.
#include <cstdint>
#include <memory>

#include "libs/protocol_client/diagnostics.h"
#include "libs/protocol_client/reachability.h"
#include "libs/protocol_client/request_info.h"
#include "libs/protocol_client/request_run_result.h"
#include "libs/protocol_client/send_result.h"
#include "libs/protocol_client/task_request_runner.h"
#include "platform/async/task.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner {

class NetworkingModule {
 public:
  NetworkingModule(std::shared_ptr<Runner::IRequestRunnerLayer> runnerLayer, std::shared_ptr<Reachability::IReachability> reachability,
                   std::shared_ptr<IDiagnostics> diagnostics, AuthenticationHandler onAuthentication = {},
                   int32_t defaultRetryCount = 5);

  // `retryCount` is the total number of attempts; a negative one takes the
  // default. The module must outlive the task.
  platform::async::Task<SendResult> SendRequest(std::shared_ptr<Models::RequestInfo<>> requestInfo, int32_t retryCount = -1);

 private:
  platform::async::Task<SendResult> SendRequestInner(std::shared_ptr<Models::RequestInfo<>> requestInfo, int32_t retryCount);
  static void InvokeHandler(const std::shared_ptr<Models::RequestInfo<>>& requestInfo, const DeferredAction& action);

  const std::shared_ptr<Runner::IRequestRunnerLayer> _runnerLayer;
  const std::shared_ptr<Reachability::IReachability> _reachability;
  const std::shared_ptr<IDiagnostics> _diagnostics;
  const AuthenticationHandler _onAuthentication;
  const int32_t _defaultRetryCount;
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner
