/*
 * Drives one call from its first send to its single outcome. Start lets the hook adjust the call,
 * checks it, fills the shared state and launches SendRequest, which learns of a failed send from
 * the module's result or an exception. The server's answer comes by the callbacks instead:
 * SaveResponse stores the record for FinishTaskWithResult, or RunGlobalFailHandler takes the
 * result code. Both kinds of failure go to the error handler if one is set, and a resend runs
 * SendRequest again on the same state. Outcomes meet in Settle, where the first one wins.
 */
#pragma once
// The network facade's send cycle: included by the one unit that
// instantiates a facade (and by the tests' own), so that a unit that only
// sends compiles none of it.
#include <typeindex>

#include "libs/protocol_client/custom_network.h"
#include "platform/engine/application_quit.h"

namespace Orvendal::Protocol::Http::Client::CustomNetwork {

#define ORV_CUSTOM_NETWORK_TEMPLATE \
  template <class TOperations, class TEvents, class TChangedDTO, class TSessionPersistence, class TOperationCode, class TErrorCode>
#define ORV_CUSTOM_NETWORK CustomNetwork<TOperations, TEvents, TChangedDTO, TSessionPersistence, TOperationCode, TErrorCode>

ORV_CUSTOM_NETWORK_TEMPLATE
ORV_CUSTOM_NETWORK::CallState::CallState(const std::type_info& responseType) : responseType(responseType) {}

ORV_CUSTOM_NETWORK_TEMPLATE
ORV_CUSTOM_NETWORK::CallState::~CallState() = default;

ORV_CUSTOM_NETWORK_TEMPLATE
void ORV_CUSTOM_NETWORK::Start(const StatePtr& state, const HttpOperation* operation, ByteParser::Object request, const CallKind& kind) {
  BaseHttpCallbacks callbacks = MakeCallbacks(state);
  ProcessOperation(operation, request, callbacks);
  if (!operation) throw platform::NullReferenceException();
  if (!kind.isOperation(operation)) throw platform::InvalidCastException();
  // An exact match: a record derived from the request type is refused too.
  if (request.Type() != std::type_index(kind.requestType)) throw platform::InvalidCastException();

  state->operation = operation;
  state->request = std::move(request);
  // Read from the stored object after the move, so that the pointer refers to the record the state
  // keeps alive across resends.
  state->typedRequest = kind.requestOf(state->request);
  state->callbacks = std::move(callbacks);
  SendRequest(state).Forget();
}

ORV_CUSTOM_NETWORK_TEMPLATE
BaseHttpCallbacks ORV_CUSTOM_NETWORK::MakeCallbacks(const StatePtr& state) {
  // The state owns these callbacks; a strong reference in them would form a cycle, and the state,
  // with its entry in the CallsUnderWay count, would never go away.
  std::weak_ptr<CallState> weak = state;
  return BaseHttpCallbacks(Protocol::Client::OperationResponseHandler<>([weak](const ByteParser::Object& resp) {
                             if (auto s = weak.lock()) SaveResponse(*s, resp);
                           }),
                           Protocol::Client::FailHandler([this, weak](int16_t errorCode, const std::optional<std::string>& debugMessage) {
                             if (auto s = weak.lock()) RunGlobalFailHandler(s, errorCode, debugMessage).Forget();
                           }),
                           Protocol::Client::SuccessHandler([weak] {
                             if (auto s = weak.lock()) FinishTaskWithResult(s);
                           }));
}

ORV_CUSTOM_NETWORK_TEMPLATE
void ORV_CUSTOM_NETWORK::SaveResponse(CallState& state, const ByteParser::Object& resp) {
  if (!resp.HasValue()) {
    // Drops a response kept from an earlier pass, so that success cannot hand it out.
    state.response.reset();
    return;
  }
  // Complete takes the record out as TResponse without a further test and relies on this check.
  if (resp.Type() != std::type_index(state.responseType)) throw platform::InvalidCastException();
  state.response = resp;
}

ORV_CUSTOM_NETWORK_TEMPLATE
bool ORV_CUSTOM_NETWORK::Settle(const StatePtr& state, Outcome outcome) {
  // The exchange gives false to the first outcome and true to later ones, even from two threads at
  // once. The flag is not cleared for a resend, so a call has one outcome at most.
  if (state->settled.exchange(true)) return false;
  state->Complete(std::move(outcome));
  return true;
}

ORV_CUSTOM_NETWORK_TEMPLATE
void ORV_CUSTOM_NETWORK::FinishTaskWithResult(const StatePtr& state) {
  // The operation client never hands over an empty response; should it,
  // the caller gets an error rather than a container holding neither.
  if (!state->response) {
    Fail(state, std::make_exception_ptr(platform::InvalidOperationException("The response of the operation is empty")));
    return;
  }
  Settle(state, Outcome{*state->response, nullptr, nullptr});
}

ORV_CUSTOM_NETWORK_TEMPLATE
void ORV_CUSTOM_NETWORK::FinishTaskWithError(const StatePtr& state, int16_t errorCode, std::optional<std::string> message) {
  // A result code completes the task with a container, not an exception. The cast keeps a code
  // that has no enumerator, as both sides are signed 16-bit.
  Settle(state, Outcome{{}, std::make_shared<const ErrorContainer<TErrorCode>>(ToErrorCode(errorCode), std::move(message)), nullptr});
}

ORV_CUSTOM_NETWORK_TEMPLATE
void ORV_CUSTOM_NETWORK::Fail(const StatePtr& state, std::exception_ptr error) {
  // `error` is copied, not moved, because the log line below needs it when the slot was already
  // taken.
  if (Settle(state, Outcome{{}, nullptr, error})) return;
  Logger::Log::Error("Request {0} failed after its result was set: {1}", state->operation->CodeName(),
                     platform::ExceptionToString(error));
}

ORV_CUSTOM_NETWORK_TEMPLATE
platform::async::Task<void> ORV_CUSTOM_NETWORK::SendRequest(StatePtr state) {
  // Once the application quits a call is neither sent (a resend that a
  // closing popup asks for included) nor answered, even when the quit came
  // while it was out: it is dropped, and its caller's wait goes with it.
  const auto quitting = [] { return platform::engine::ApplicationQuit::IsRequested(); };
  if (quitting()) co_return;
  bool sendAgain = false;
  std::exception_ptr error;
  try {
    auto requestInfo = std::make_shared<RequestRunner::Models::RequestInfo<TSessionPersistence>>(
        *state->operation, state->request, state->callbacks, _operationClient, _protocolSession);
    const RequestRunner::SendResult sendResult = co_await _networkListener->NetworkingModule->SendRequest(requestInfo, -1);
    // Success needs nothing here, as the callbacks complete the call. An exception from the
    // handler inside ProcessSendResult lands in the catch below, so the handler is then asked
    // again, this time about its own error.
    if (sendResult != RequestRunner::SendResult::Success && !quitting()) sendAgain = co_await ProcessSendResult(state, sendResult);
  } catch (...) {
    // A catch block may not contain co_await, so the error is carried out to the handler call
    // below.
    error = std::current_exception();
  }
  if (error && !quitting()) sendAgain = co_await HandleSendError(state, std::move(error));
  // A resend of the send loop waits for a later turn.
  if (sendAgain) platform::async::Scheduler::Post([this, state] { SendRequest(state).Forget(); });
}

// True asks SendRequest for another pass; with false the call has its outcome.
ORV_CUSTOM_NETWORK_TEMPLATE
platform::async::Task<bool> ORV_CUSTOM_NETWORK::ProcessSendResult(StatePtr state, RequestRunner::SendResult sendResult) {
  ErrorHandleResult answer = ErrorHandleResult::Unhandled;
  // The local copy keeps the handler alive over the await, even if the facade's member is replaced
  // meanwhile.
  if (const auto handler = RequestErrorHandler) answer = co_await handler->Handle(*state->operation, *state->typedRequest, sendResult);
  switch (answer) {
    case ErrorHandleResult::NeedResend: co_return true;
    // Ignored completes the call as Unhandled does: no other path would.
    case ErrorHandleResult::Unhandled:
    case ErrorHandleResult::Ignored:
      Logger::Log::Error("Request {0} finished unsuccessfully {1}", state->operation->CodeName(), EnumToString(sendResult));
      Fail(state, std::make_exception_ptr(RequestSendUnsuccessfulException(sendResult)));
      co_return false;
    default: Fail(state, InvalidErrorHandleResult(answer, nullptr)); co_return false;
  }
}

ORV_CUSTOM_NETWORK_TEMPLATE
platform::async::Task<bool> ORV_CUSTOM_NETWORK::HandleSendError(StatePtr state, std::exception_ptr error) {
  ErrorHandleResult answer = ErrorHandleResult::Unhandled;
  if (const auto handler = RequestErrorHandler) {
    std::exception_ptr handlerError;
    try {
      answer = co_await handler->Handle(*state->operation, *state->typedRequest, error);
    } catch (...) {
      handlerError = std::current_exception();
    }
    if (handlerError) {
      // The handler's own error replaces the one it was asked about.
      Fail(state, std::move(handlerError));
      co_return false;
    }
  }
  switch (answer) {
    case ErrorHandleResult::NeedResend: co_return true;
    case ErrorHandleResult::Unhandled:
    case ErrorHandleResult::Ignored: Fail(state, std::move(error)); co_return false;
    // The send error goes along as the inner exception.
    default: Fail(state, InvalidErrorHandleResult(answer, std::move(error))); co_return false;
  }
}

ORV_CUSTOM_NETWORK_TEMPLATE
platform::async::Task<void> ORV_CUSTOM_NETWORK::RunGlobalFailHandler(StatePtr state, int16_t errorCode,
                                                                     std::optional<std::string> debugMessage) {
  if (const auto handler = RequestErrorHandler) {
    ErrorHandleResult answer = ErrorHandleResult::Unhandled;
    std::exception_ptr handlerError;
    try {
      answer = co_await handler->Handle(*state->operation, *state->typedRequest, errorCode, debugMessage);
    } catch (...) {
      handlerError = std::current_exception();
    }
    if (handlerError) {
      Fail(state, std::move(handlerError));
      co_return;
    }
    // A result-code resend starts at once.
    if (answer == ErrorHandleResult::NeedResend) {
      SendRequest(state).Forget();
      co_return;
    }
  }
  // Reached without a handler or with an answer other than NeedResend, one outside the enumeration
  // included; the caller gets the server's code.
  FinishTaskWithError(state, errorCode, std::move(debugMessage));
}

#undef ORV_CUSTOM_NETWORK
#undef ORV_CUSTOM_NETWORK_TEMPLATE

}  // namespace Orvendal::Protocol::Http::Client::CustomNetwork
