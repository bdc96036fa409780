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
#include "libs/protocol_client/calls_under_way.h"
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

    const HttpOperation* operation = &static_cast<const HttpOperation&>(detail::Deref(operationSelector(std::as_const(*_operations))));
    return Send<TRequest, TResponse>(operation, std::move(*request));
  }

 protected:
  // Runs once per call, before the first send; whatever it leaves is sent by
  // every pass. The request must stay of the operation's request type.
  virtual void ProcessOperation(const HttpOperation*& /*operation*/, ByteParser::Object& /*request*/,
                                BaseHttpCallbacks& /*callbacks*/) {}

  const std::shared_ptr<TOperations>& Operations() const { return _operations; }

 private:
  using Error = std::shared_ptr<const ErrorContainer<TErrorCode>>;
  // How a call ended: an exception, else a coded error, else the response.
  struct Outcome {
    ByteParser::Object response;
    Error error;
    std::exception_ptr exception;
  };
  // Shared by the detached sends and the result-code step; the callbacks
  // refer to it weakly, as it holds them. The send cycle sees it untyped:
  // only the call's typed end knows the response type.
  struct CallState {
    explicit CallState(const std::type_info& responseType);
    virtual ~CallState();
    // Completes the caller's task with `outcome` on a later turn.
    virtual void Complete(Outcome outcome) = 0;

    const std::type_info& responseType;
    std::atomic<bool> settled{false};
    std::optional<ByteParser::Object> response;
    const HttpOperation* operation = nullptr;
    ByteParser::Object request;
    const Protocol::RequestAndResponse::IBaseRequest* typedRequest = nullptr;
    BaseHttpCallbacks callbacks;
    CallsUnderWay underWay;
  };
  using StatePtr = std::shared_ptr<CallState>;

  // What the untyped start checks of a call's types.
  struct CallKind {
    bool (*isOperation)(const HttpOperation*);
    const std::type_info& requestType;
    const Protocol::RequestAndResponse::IBaseRequest* (*requestOf)(const ByteParser::Object&);
  };
  template <class TRequest, class TResponse>
  static constexpr CallKind KindOf{
      [](const HttpOperation* operation) { return dynamic_cast<const Operation<TRequest, TResponse>*>(operation) != nullptr; },
      typeid(TRequest),
      [](const ByteParser::Object& request) -> const Protocol::RequestAndResponse::IBaseRequest* { return request.TryGet<TRequest>(); }};

  // One per operation type, however many call sites send it.
  template <class TRequest, class TResponse>
  platform::async::Task<Container<TResponse>> Send(const HttpOperation* operation, TRequest request) {
    auto state = std::make_shared<TypedCall<TResponse>>();
    Start(state, operation, ByteParser::Object(std::move(request)), KindOf<TRequest, TResponse>);
    return state->result.Task();
  }

  template <class TResponse>
  struct TypedCall final : CallState {
    TypedCall() : CallState(typeid(TResponse)) {}
    void Complete(Outcome outcome) override {
      // Still under way until its caller has heard: a caller that sends its
      // next call on hearing keeps the count above zero throughout, so a
      // process about to end cannot slip out between the two.
      platform::async::Scheduler::Post([result = result, outcome = std::move(outcome), landing = std::make_shared<CallsUnderWay>()] {
        if (outcome.exception)
          result.TrySetException(outcome.exception);
        else if (outcome.error)
          result.TrySetResult(Container<TResponse>(outcome.error));
        else
          result.TrySetResult(Container<TResponse>(*outcome.response.template TryGet<TResponse>()));
      });
    }
    platform::async::TaskCompletionSource<Container<TResponse>> result;
  };

  // The send cycle, compiled once per facade where it is instantiated
  // (custom_network_code.h).
  // Runs the hook, checks what it left and sends the first time.
  void Start(const StatePtr& state, const HttpOperation* operation, ByteParser::Object request, const CallKind& kind);
  BaseHttpCallbacks MakeCallbacks(const StatePtr& state);
  static void SaveResponse(CallState& state, const ByteParser::Object& resp);
  // Claims the slot and completes it on a later turn; false when it was claimed already.
  static bool Settle(const StatePtr& state, Outcome outcome);
  static void FinishTaskWithResult(const StatePtr& state);
  static void FinishTaskWithError(const StatePtr& state, int16_t errorCode, std::optional<std::string> message);
  // A failure after the slot was completed is logged, not lost.
  static void Fail(const StatePtr& state, std::exception_ptr error);
  platform::async::Task<void> SendRequest(StatePtr state);
  platform::async::Task<bool> ProcessSendResult(StatePtr state, RequestRunner::SendResult sendResult);
  platform::async::Task<bool> HandleSendError(StatePtr state, std::exception_ptr error);
  // Started from inside the operation client's fail path.
  platform::async::Task<void> RunGlobalFailHandler(StatePtr state, int16_t errorCode, std::optional<std::string> debugMessage);

  static TErrorCode ToErrorCode(int16_t returnCode) { return static_cast<TErrorCode>(returnCode); }

  const std::shared_ptr<TOperations> _operations;
  // Kept for the owner; the send cycle never reads them.
  const std::shared_ptr<TEvents> _events;
  const std::shared_ptr<Protocol::Client::Interfaces::IEventHandlerBinding<TChangedDTO>> _eventsBinding;
  const std::shared_ptr<const IBaseHttpOperationClient<TSessionPersistence>> _operationClient;
  const std::shared_ptr<RequestRunner::NetworkListener> _networkListener;
  const std::shared_ptr<TSessionPersistence> _protocolSession;
};

}  // namespace Orvendal::Protocol::Http::Client::CustomNetwork
