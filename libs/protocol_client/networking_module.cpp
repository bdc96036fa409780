/*
 * Drives a request through repeated attempts until one succeeds or the outcome is final, then runs
 * the response action within the same coroutine. SendRequest settles the attempt count and the
 * inner coroutine spends it; the counter and the 401 flag are locals, so concurrent sends share
 * neither. Failures reach the diagnostics before they are sorted into a retry or a result.
 */
#include "libs/protocol_client/networking_module.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner {

using platform::async::Task;

NetworkingModule::NetworkingModule(std::shared_ptr<Runner::IRequestRunnerLayer> runnerLayer,
                                   std::shared_ptr<Reachability::IReachability> reachability,
                                   std::shared_ptr<IDiagnostics> diagnostics, AuthenticationHandler onAuthentication,
                                   int32_t defaultRetryCount)
    : _runnerLayer(std::move(runnerLayer)),
      _reachability(std::move(reachability)),
      _diagnostics(std::move(diagnostics)),
      _onAuthentication(std::move(onAuthentication)),
      _defaultRetryCount(defaultRetryCount) {
  _runnerLayer->AddDiagnostic(_diagnostics);
}

Task<SendResult> NetworkingModule::SendRequest(std::shared_ptr<Models::RequestInfo<>> requestInfo, int32_t retryCount) {
  return SendRequestInner(std::move(requestInfo), retryCount < 0 ? _defaultRetryCount : retryCount);
}

Task<SendResult> NetworkingModule::SendRequestInner(std::shared_ptr<Models::RequestInfo<>> requestInfo, int32_t retryCount) {
  if (!_reachability->CheckMobile() && !_reachability->CheckWiFi()) co_return SendResult::ConnectionLost;
  bool authTriggered = false;
  for (;;) {
    // Counts down before the run, so 0 further down marks the last attempt: with a count of 2, the
    // first run sees 1 and the second sees 0. A count of 0 sends nothing.
    if (--retryCount < 0) co_return SendResult::OutOfReconnectionAttempts;
    const Models::RequestRunResult result = co_await _runnerLayer->RunRequest(requestInfo);
    if (result.Success()) {
      InvokeHandler(requestInfo, result.Action);
      co_return SendResult::Success;
    }
    _diagnostics->OnError(*requestInfo, *result.Error, result.Id);
    if (const auto* http = dynamic_cast<const Models::Errors::HttpError*>(result.Error.get()); http && http->StatusCode() == 401) {
      if (!_onAuthentication || authTriggered) co_return SendResult::NotAuthenticated;
      authTriggered = true;
      // Gives the attempt back, so a count of 1 still allows a second run after authentication;
      // the flag limits this to once per send.
      ++retryCount;
      co_await _onAuthentication();
    } else if (dynamic_cast<const Models::Errors::TimeoutError*>(result.Error.get()) && retryCount == 0) {
      // Earlier timeouts go on to the next attempt.
      co_return SendResult::Timeout;
    } else if (dynamic_cast<const Models::Errors::TokenCanceledError*>(result.Error.get())) {
      co_return SendResult::Canceled;
    }
  }
}

void NetworkingModule::InvokeHandler(const std::shared_ptr<Models::RequestInfo<>>& requestInfo, const DeferredAction& action) {
  try {
    action();
  } catch (...) {
    throw Models::RequestHandlerInvocationException(requestInfo, std::current_exception());
  }
}

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner
