#pragma once
// The network facade: the one entry through which game code sends a server
// operation and waits for its outcome. A call builds its per-call callbacks,
// hands the request to the networking module, offers every failure to the
// optional send-error handler (which may ask for the same request again)
// and completes the caller's task with a response container.
//
// The caller always resumes on a later turn of the main-thread queue: the
// result slot is completed through a posted action, never inside the
// dispatch that decided it, so a caller runs after every handler of the
// response, the binding's success handlers included. The facade must
// outlive its calls.
#include <atomic>
#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "libs/foundation/log.h"
#include "libs/protocol_client/base_operation.h"
#include "libs/protocol_client/handler_kinds.h"
#include "libs/protocol_client/network_listener_builder.h"
#include "libs/protocol_client/operation_client.h"
#include "libs/protocol_client/request_and_response.h"
#include "libs/protocol_client/request_info.h"
#include "libs/protocol_client/response_container.h"
#include "libs/protocol_client/send_result.h"
#include "libs/serializer/enum_decl.h"
#include "libs/serializer/object.h"
#include "platform/async/scheduler.h"
#include "platform/async/task.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace Orvendal::Protocol::Http::Client::CustomNetwork {

ORV_ENUM(ErrorHandleResult, int32_t, "Orvendal.Protocol.Http.Client.CustomNetwork", Unhandled = 0, NeedResend = 1, Ignored = 2)

// The failure policy the facade consults.
class IRequestSendErrorHandler {
 public:
  using Request = Protocol::RequestAndResponse::IBaseRequest;
  using Operation = CustomOperations::IBaseOperation<>;
  virtual ~IRequestSendErrorHandler() = default;
  // The module reported an unsuccessful send.
  virtual platform::async::Task<ErrorHandleResult> Handle(const Operation& operation, const Request& request,
                                                          RequestRunner::SendResult sendResult) = 0;
  // An error was raised while sending.
  virtual platform::async::Task<ErrorHandleResult> Handle(const Operation& operation, const Request& request,
                                                          std::exception_ptr exception) = 0;
  // The server answered with a non-zero result code.
  virtual platform::async::Task<ErrorHandleResult> Handle(const Operation& operation, const Request& request, int16_t errorCode,
                                                          const std::optional<std::string>& debugMessage) = 0;
};

// A send that ended unsuccessfully and that no handler took over.
class RequestSendUnsuccessfulException : public platform::Exception {
 public:
  explicit RequestSendUnsuccessfulException(RequestRunner::SendResult sendResult)
      : RequestSendUnsuccessfulException(sendResult,
                                         platform::FormatText("Request send failed with result: {0}", EnumToString(sendResult))) {}
  RequestSendUnsuccessfulException(RequestRunner::SendResult sendResult, std::string message)
      : Exception(std::move(message)), SendResult(sendResult) {}
  std::string_view name() const noexcept override { return "RequestSendUnsuccessfulException"; }

  const RequestRunner::SendResult SendResult;
};

namespace detail {
// What a selector gives, whether a reference or a pointer to the operation.
template <class T>
const auto& Deref(const T& value) {
  if constexpr (requires { *value; }) {
    if (!value) throw platform::NullReferenceException();
    return *value;
  } else {
    return value;
  }
}
}  // namespace detail

// The invalid-operation error for a handler answer outside the enumeration.
std::exception_ptr InvalidErrorHandleResult(ErrorHandleResult answer, std::exception_ptr inner);

template <class TOperations, class TEvents, class TChangedDTO, class TSessionPersistence, class TOperationCode, class TErrorCode>
class CustomNetwork {
  static_assert(std::is_enum_v<TOperationCode>, "operation codes are an enumeration");
  static_assert(std::is_enum_v<TErrorCode> && std::is_same_v<std::underlying_type_t<TErrorCode>, int16_t>,
                "result codes are a signed 16-bit enumeration");

 public:
  using HttpOperation = Operations::IBaseHttpOperation<TSessionPersistence>;
  template <class TRequest, class TResponse>
  using Operation = Operations::BaseHttpOperation<TRequest, TResponse, TOperationCode, TErrorCode, TSessionPersistence>;
  template <class TResponse>
  using Container = ResponseContainer<TResponse, TErrorCode>;

  // The operation a selector picks, whether it gives a reference or a pointer.
  template <class TSelector>
  using SelectedOperation = std::remove_cvref_t<decltype(detail::Deref(std::declval<std::invoke_result_t<const TSelector&, const TOperations&>>()))>;

  CustomNetwork(std::shared_ptr<TSessionPersistence> protocolSession, std::shared_ptr<TOperations> operations,
                std::shared_ptr<TEvents> events, std::shared_ptr<RequestRunner::NetworkListener> networkListener,
                std::shared_ptr<Protocol::Client::Interfaces::IEventHandlerBinding<TChangedDTO>> eventsBinding,
                std::shared_ptr<const IBaseHttpOperationClient<TSessionPersistence>> operationClient)
      : _operations(std::move(operations)),
        _events(std::move(events)),
        _eventsBinding(std::move(eventsBinding)),
        _operationClient(std::move(operationClient)),
        _networkListener(std::move(networkListener)),
        _protocolSession(std::move(protocolSession)) {}
  virtual ~CustomNetwork() = default;
  CustomNetwork(const CustomNetwork&) = delete;
  CustomNetwork& operator=(const CustomNetwork&) = delete;

  // Read at each failure; set once before the facade is handed out.
  std::shared_ptr<IRequestSendErrorHandler> RequestErrorHandler;

  // Returns once the first part of the send has run; never waits for the
  // server. An empty selector or request, and an error of ProcessOperation,
  // leave this call itself: no task exists and nothing is sent.
  template <class TSelector, class TOperation = SelectedOperation<TSelector>>
  platform::async::Task<Container<typename TOperation::Response>> SendRequestAsync(
      const TSelector& operationSelector, std::optional<typename TOperation::Request> request) {
    using TRequest = typename TOperation::Request;
    using TResponse = typename TOperation::Response;
    static_assert(std::is_base_of_v<Operation<TRequest, TResponse>, TOperation>, "an operation of this facade's registry");
    if constexpr (requires { static_cast<bool>(operationSelector); })
      if (!static_cast<bool>(operationSelector)) throw platform::ArgumentNullException("operationSelector");
    if (!request) throw platform::ArgumentNullException("request");

    auto state = std::make_shared<CallState<TResponse>>();
    const HttpOperation* operation = &static_cast<const HttpOperation&>(detail::Deref(operationSelector(std::as_const(*_operations))));
    ByteParser::Object requestObject(std::move(*request));
    BaseHttpCallbacks callbacks = MakeCallbacks(state);
    ProcessOperation(operation, requestObject, callbacks);
    if (!operation) throw platform::NullReferenceException();
    if (!dynamic_cast<const Operation<TRequest, TResponse>*>(operation)) throw platform::InvalidCastException();
    const TRequest* typed = requestObject.TryGet<TRequest>();
    if (!typed) throw platform::InvalidCastException();

    state->operation = operation;
    state->request = std::move(requestObject);
    state->typedRequest = state->request.template TryGet<TRequest>();
    state->callbacks = std::move(callbacks);
    SendRequest(state).Forget();
    return state->result.Task();
  }

 protected:
  // Runs once per call, before the first send; whatever it leaves is sent by
  // every pass. The request must stay of the operation's request type.
  virtual void ProcessOperation(const HttpOperation*& /*operation*/, ByteParser::Object& /*request*/,
                                BaseHttpCallbacks& /*callbacks*/) {}

  const std::shared_ptr<TOperations>& Operations() const { return _operations; }

 private:
  // Shared by the detached sends and the result-code step; the callbacks
  // refer to it weakly, as it holds them.
  template <class TResponse>
  struct CallState {
    platform::async::TaskCompletionSource<Container<TResponse>> result;
    std::atomic<bool> settled{false};
    std::optional<TResponse> response;
    const HttpOperation* operation = nullptr;
    ByteParser::Object request;
    const Protocol::RequestAndResponse::IBaseRequest* typedRequest = nullptr;
    BaseHttpCallbacks callbacks;
  };
  template <class TResponse>
  using StatePtr = std::shared_ptr<CallState<TResponse>>;

  template <class TResponse>
  BaseHttpCallbacks MakeCallbacks(const StatePtr<TResponse>& state) {
    std::weak_ptr<CallState<TResponse>> weak = state;
    return BaseHttpCallbacks(
        Protocol::Client::OperationResponseHandler<>([weak](const ByteParser::Object& resp) {
          if (auto s = weak.lock()) SaveResponse(*s, resp);
        }),
        Protocol::Client::FailHandler([this, weak](int16_t errorCode, const std::optional<std::string>& debugMessage) {
          if (auto s = weak.lock()) RunGlobalFailHandler(s, errorCode, debugMessage).Forget();
        }),
        Protocol::Client::SuccessHandler([weak] {
          if (auto s = weak.lock()) FinishTaskWithResult(s);
        }));
  }

  template <class TResponse>
  static void SaveResponse(CallState<TResponse>& state, const ByteParser::Object& resp) {
    if (!resp.HasValue()) {
      state.response.reset();
      return;
    }
    const TResponse* typed = resp.TryGet<TResponse>();
    if (!typed) throw platform::InvalidCastException();
    state.response = *typed;
  }

  // Claims the slot and completes it on a later turn; false when it was claimed already.
  template <class TResponse, class F>
  static bool Settle(const StatePtr<TResponse>& state, F complete) {
    if (state->settled.exchange(true)) return false;
    platform::async::Scheduler::Post([result = state->result, complete = std::move(complete)] { complete(result); });
    return true;
  }

  template <class TResponse>
  static void FinishTaskWithResult(const StatePtr<TResponse>& state) {
    // The operation client never hands over an empty response; should it,
    // the caller gets an error rather than a container holding neither.
    if (!state->response) {
      Fail(state, std::make_exception_ptr(platform::InvalidOperationException("The response of the operation is empty")));
      return;
    }
    Settle(state, [response = *state->response](const auto& result) { result.TrySetResult(Container<TResponse>(response)); });
  }

  template <class TResponse>
  static void FinishTaskWithError(const StatePtr<TResponse>& state, int16_t errorCode, std::optional<std::string> message) {
    auto error = std::make_shared<const ErrorContainer<TErrorCode>>(ToErrorCode(errorCode), std::move(message));
    Settle(state, [error = std::move(error)](const auto& result) { result.TrySetResult(Container<TResponse>(error)); });
  }

  // A failure after the slot was completed is logged, not lost.
  template <class TResponse>
  static void Fail(const StatePtr<TResponse>& state, std::exception_ptr error) {
    if (Settle(state, [error](const auto& result) { result.TrySetException(error); })) return;
    Logger::Log::Error("Request {0} failed after its result was set: {1}", state->operation->CodeName(),
                       platform::ExceptionToString(error));
  }

  static TErrorCode ToErrorCode(int16_t returnCode) { return static_cast<TErrorCode>(returnCode); }

  template <class TResponse>
  platform::async::Task<void> SendRequest(StatePtr<TResponse> state) {
    bool sendAgain = false;
    std::exception_ptr error;
    try {
      auto requestInfo = std::make_shared<RequestRunner::Models::RequestInfo<TSessionPersistence>>(
          *state->operation, state->request, state->callbacks, _operationClient, _protocolSession);
      const RequestRunner::SendResult sendResult = co_await _networkListener->NetworkingModule->SendRequest(requestInfo, -1);
      if (sendResult != RequestRunner::SendResult::Success) sendAgain = co_await ProcessSendResult(state, sendResult);
    } catch (...) {
      error = std::current_exception();
    }
    if (error) sendAgain = co_await HandleSendError(state, std::move(error));
    // A resend of the send loop waits for a later turn.
    if (sendAgain) platform::async::Scheduler::Post([this, state] { SendRequest(state).Forget(); });
  }

  template <class TResponse>
  platform::async::Task<bool> ProcessSendResult(StatePtr<TResponse> state, RequestRunner::SendResult sendResult) {
    ErrorHandleResult answer = ErrorHandleResult::Unhandled;
    if (const auto handler = RequestErrorHandler)
      answer = co_await handler->Handle(*state->operation, *state->typedRequest, sendResult);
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

  template <class TResponse>
  platform::async::Task<bool> HandleSendError(StatePtr<TResponse> state, std::exception_ptr error) {
    ErrorHandleResult answer = ErrorHandleResult::Unhandled;
    if (const auto handler = RequestErrorHandler) {
      std::exception_ptr handlerError;
      try {
        answer = co_await handler->Handle(*state->operation, *state->typedRequest, error);
      } catch (...) {
        handlerError = std::current_exception();
      }
      if (handlerError) {
        Fail(state, std::move(handlerError));
        co_return false;
      }
    }
    switch (answer) {
      case ErrorHandleResult::NeedResend: co_return true;
      case ErrorHandleResult::Unhandled:
      case ErrorHandleResult::Ignored: Fail(state, std::move(error)); co_return false;
      default: Fail(state, InvalidErrorHandleResult(answer, std::move(error))); co_return false;
    }
  }

  // Started from inside the operation client's fail path.
  template <class TResponse>
  platform::async::Task<void> RunGlobalFailHandler(StatePtr<TResponse> state, int16_t errorCode,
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
    FinishTaskWithError(state, errorCode, std::move(debugMessage));
  }

  const std::shared_ptr<TOperations> _operations;
  // Kept for the owner; the send cycle never reads them.
  const std::shared_ptr<TEvents> _events;
  const std::shared_ptr<Protocol::Client::Interfaces::IEventHandlerBinding<TChangedDTO>> _eventsBinding;
  const std::shared_ptr<const IBaseHttpOperationClient<TSessionPersistence>> _operationClient;
  const std::shared_ptr<RequestRunner::NetworkListener> _networkListener;
  const std::shared_ptr<TSessionPersistence> _protocolSession;
};

}  // namespace Orvendal::Protocol::Http::Client::CustomNetwork
