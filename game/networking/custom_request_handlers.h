#pragma once
// Request handlers: how the request of one operation is sent and how an
// error code in the answer is met. Send once; send again after the error
// popup or after a pause; run the feature's own action; let a code through;
// or catch every failure, show a popup and request the white state. Wrappers
// hand the send delegate they got to their inner handler and sequences to
// every member, so the outermost handler's network and operation decide
// what is sent, while every handler checks its own token. One attempt is one
// call of CustomNetwork::SendRequestAsync, which already resends whatever
// the send-error handler asks it to.
//
// Handlers are immutable, keep no per-call state and live in shared
// pointers: a call in progress owns its handler and the handler its
// collaborators, so a request in flight outlives whoever built it.
// Main thread only.
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/networking/custom_network.h"
#include "game/networking/networking_error_handling_service.h"
#include "libs/foundation/log.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/async/cancellation.h"
#include "platform/async/frame_awaitables.h"
#include "platform/async/task.h"
#include "platform/system/exceptions.h"

namespace game::networking {

using Orvendal::Exapmle::Networking::CustomNetwork;
using Operations = ::Common::Protocol::CustomOperations::Operations;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<CustomErrorCode>;
template <class TResponse>
using ResponseContainer = Orvendal::Protocol::Http::Client::CustomNetwork::ResponseContainer<TResponse, CustomErrorCode>;

// Asked with the error that ended a request in the white state; may be null.
using WhiteStateRequest = std::function<void(std::exception_ptr)>;
using CodePredicate = std::function<bool(CustomErrorCode)>;
// A feature's own handling of a code, awaited in place of a retry.
using AsyncAction = std::function<platform::async::Task<void>()>;

// The message the catch-unhandled handlers end a call with.
inline constexpr const char* kRequestCancelledAutomatically = "Request was cancelled automatically";

// The message of any error, as a popup shows it.
std::string ErrorMessage(const std::exception_ptr& error);
bool IsTaskCanceled(const std::exception_ptr& error);

template <class TRequest, class TResponse>
class CustomRequestHandlerBase : public std::enable_shared_from_this<CustomRequestHandlerBase<TRequest, TResponse>> {
 public:
  using Token = platform::async::CancellationToken;
  using Operation = CustomNetwork::Operation<TRequest, TResponse>;
  using Container = ResponseContainer<TResponse>;
  using ContainerTask = platform::async::Task<Container>;
  using OperationSelectorDelegate = std::function<std::shared_ptr<const Operation>(const Operations&)>;
  using OperationSendDelegate = std::function<ContainerTask(const OperationSelectorDelegate&, const TRequest&)>;
  using RequestSendingDelegate = std::function<ContainerTask(const TRequest&)>;

  CustomRequestHandlerBase(std::shared_ptr<CustomNetwork> customNetwork, OperationSelectorDelegate operationSelector, Token cancellationToken)
      : _cancellationToken(std::move(cancellationToken)),
        _operationSender([network = std::move(customNetwork)](const OperationSelectorDelegate& selector, const TRequest& request) {
          if (!network) throw platform::NullReferenceException();
          return network->SendRequestAsync(selector, std::optional<TRequest>(request));
        }),
        _operationSelector(std::move(operationSelector)) {}
  virtual ~CustomRequestHandlerBase() = default;
  CustomRequestHandlerBase(const CustomRequestHandlerBase&) = delete;
  CustomRequestHandlerBase& operator=(const CustomRequestHandlerBase&) = delete;

  const Token& CancellationToken() const { return _cancellationToken; }

  // The entry result handlers call: the operation-cancelled error at once for
  // a cancelled token, nothing sent; else this handler's policy over one
  // send of the request through this handler's network and operation.
  ContainerTask SendRequestAsync(TRequest request) {
    const auto self = this->shared_from_this();
    _cancellationToken.ThrowIfCancellationRequested();
    RequestSendingDelegate send = [sender = _operationSender, selector = _operationSelector](const TRequest& r) { return sender(selector, r); };
    co_return co_await HandleRequestAsync(std::move(send), std::move(request));
  }

  virtual ContainerTask HandleRequestAsync(RequestSendingDelegate requestSendingDelegate, TRequest request) = 0;

 protected:
  void CheckToken() const { _cancellationToken.ThrowIfCancellationRequested(); }

 private:
  const Token _cancellationToken;
  const OperationSendDelegate _operationSender;
  const OperationSelectorDelegate _operationSelector;
};

// The retry loop of the popup, action and retry handlers: while the answer
// fails with a code the predicate accepts and retries are left, show the
// error popup (when there is a popup service), wait the delay (when set),
// and send again. -1 retries means no limit.
template <class TRequest, class TResponse>
class CustomRequestRetryingHandler : public CustomRequestHandlerBase<TRequest, TResponse> {
  using Base = CustomRequestHandlerBase<TRequest, TResponse>;

 public:
  using typename Base::Container;
  using typename Base::ContainerTask;
  using typename Base::RequestSendingDelegate;

  CustomRequestRetryingHandler(std::shared_ptr<CustomNetwork> customNetwork, std::shared_ptr<NetworkingErrorHandlingService> errorHandler,
                               typename Base::OperationSelectorDelegate operationSelector, CodePredicate retryPredicate,
                               std::optional<std::chrono::milliseconds> retryDelay, int maxRetryCount, typename Base::Token cancellationToken)
      : Base(std::move(customNetwork), std::move(operationSelector), std::move(cancellationToken)),
        _errorHandler(std::move(errorHandler)),
        _retryPredicate(std::move(retryPredicate)),
        _retryDelay(retryDelay),
        _maxRetryCount(maxRetryCount) {}

  ContainerTask HandleRequestAsync(RequestSendingDelegate send, TRequest request) override {
    const auto self = this->shared_from_this();
    Container container = co_await send(request);
    this->CheckToken();
    co_return co_await Retry(std::move(send), std::move(request), std::move(container));
  }

 protected:
  ContainerTask Retry(RequestSendingDelegate send, TRequest request, Container container) {
    const auto self = this->shared_from_this();
    for (int retriesLeft = _maxRetryCount;;) {
      if (container.Success() || !_retryPredicate(container.Error()->ErrorCode)) co_return container;
      if (retriesLeft == 0) co_return container;
      if (retriesLeft > 0) --retriesLeft;
      if (_errorHandler) {
        // The token can always be cancelled here, so this ends once the
        // popup slot is free; the popup stays up until pressed.
        co_await _errorHandler->ShowErrorAsync(ErrorPopupContent("Operation", *container.Error()), this->CancellationToken());
        this->CheckToken();
      }
      if (_retryDelay) {
        // A pause the token does not cut short.
        co_await platform::async::Delay(_retryDelay->count());
        this->CheckToken();
      }
      container = co_await send(request);
      this->CheckToken();
    }
  }

 private:
  const std::shared_ptr<NetworkingErrorHandlingService> _errorHandler;
  const CodePredicate _retryPredicate;
  const std::optional<std::chrono::milliseconds> _retryDelay;
  const int _maxRetryCount;
};

// Shows the error popup before each new send for the codes it retries; the
// last answer goes back as it is, success or failure.
template <class TRequest, class TResponse>
class CustomRequestPopupByCode : public CustomRequestRetryingHandler<TRequest, TResponse> {
  using Base = CustomRequestRetryingHandler<TRequest, TResponse>;

 public:
  CustomRequestPopupByCode(std::shared_ptr<CustomNetwork> customNetwork, std::shared_ptr<NetworkingErrorHandlingService> errorHandler,
                           typename Base::OperationSelectorDelegate operationSelector, CodePredicate retryPredicate,
                           std::optional<std::chrono::milliseconds> retryDelay, int maxRetryCount, typename Base::Token cancellationToken)
      : Base(std::move(customNetwork), std::move(errorHandler), std::move(operationSelector), std::move(retryPredicate), retryDelay,
             maxRetryCount, std::move(cancellationToken)) {}
};

// Popup by code, except that the first failed answer is first offered to
// the feature's action: when the code has one, it is awaited and the failure
// returned at once, with no popup, no retry and no token check.
template <class TRequest, class TResponse>
class CustomRequestActionByCode : public CustomRequestRetryingHandler<TRequest, TResponse> {
  using Base = CustomRequestRetryingHandler<TRequest, TResponse>;

 public:
  // The action of a code, started, or none.
  using ActionOnErrorCode = std::function<std::optional<platform::async::Task<void>>(CustomErrorCode)>;

  CustomRequestActionByCode(std::shared_ptr<CustomNetwork> customNetwork, std::shared_ptr<NetworkingErrorHandlingService> errorHandler,
                            typename Base::OperationSelectorDelegate operationSelector, CodePredicate retryPredicate,
                            std::optional<std::chrono::milliseconds> retryDelay, int maxRetryCount, typename Base::Token cancellationToken,
                            ActionOnErrorCode actionPredicate)
      : Base(std::move(customNetwork), std::move(errorHandler), std::move(operationSelector), std::move(retryPredicate), retryDelay,
             maxRetryCount, std::move(cancellationToken)),
        _actionOnErrorCode(std::move(actionPredicate)) {}

  typename Base::ContainerTask HandleRequestAsync(typename Base::RequestSendingDelegate send, TRequest request) override {
    const auto self = this->shared_from_this();
    typename Base::Container container = co_await send(request);
    this->CheckToken();
    if (container.Success()) co_return container;
    if (std::optional<platform::async::Task<void>> action = _actionOnErrorCode(container.Error()->ErrorCode)) {
      co_await *action;
      co_return container;
    }
    co_return co_await this->Retry(std::move(send), std::move(request), std::move(container));
  }

 private:
  const ActionOnErrorCode _actionOnErrorCode;
};

// Popup by code without the popup: retries silently.
template <class TRequest, class TResponse>
class CustomRequestRetryByCode : public CustomRequestRetryingHandler<TRequest, TResponse> {
  using Base = CustomRequestRetryingHandler<TRequest, TResponse>;

 public:
  CustomRequestRetryByCode(std::shared_ptr<CustomNetwork> customNetwork, typename Base::OperationSelectorDelegate operationSelector,
                           CodePredicate retryPredicate, std::optional<std::chrono::milliseconds> retryDelay, int maxRetryCount,
                           typename Base::Token cancellationToken)
      : Base(std::move(customNetwork), nullptr, std::move(operationSelector), std::move(retryPredicate), retryDelay, maxRetryCount,
             std::move(cancellationToken)) {}
};

// One send; the answer as it is.
template <class TRequest, class TResponse>
class CustomRequestOnce : public CustomRequestHandlerBase<TRequest, TResponse> {
  using Base = CustomRequestHandlerBase<TRequest, TResponse>;

 public:
  using Base::Base;

  typename Base::ContainerTask HandleRequestAsync(typename Base::RequestSendingDelegate send, TRequest request) override {
    const auto self = this->shared_from_this();
    typename Base::Container container = co_await send(request);
    this->CheckToken();
    co_return container;
  }
};

// One send; a success or a failure whose code the predicate accepts goes
// back, any other failure is thrown as its OperationException.
template <class TRequest, class TResponse>
class CustomRequestIgnoreByCode : public CustomRequestHandlerBase<TRequest, TResponse> {
  using Base = CustomRequestHandlerBase<TRequest, TResponse>;

 public:
  CustomRequestIgnoreByCode(std::shared_ptr<CustomNetwork> customNetwork, typename Base::OperationSelectorDelegate operationSelector,
                            CodePredicate ignorePredicate, typename Base::Token cancellationToken)
      : Base(std::move(customNetwork), std::move(operationSelector), std::move(cancellationToken)),
        _ignorePredicate(std::move(ignorePredicate)) {}

  typename Base::ContainerTask HandleRequestAsync(typename Base::RequestSendingDelegate send, TRequest request) override {
    const auto self = this->shared_from_this();
    typename Base::Container container = co_await send(request);
    this->CheckToken();
    if (container.Success() || _ignorePredicate(container.Error()->ErrorCode)) co_return container;
    throw container.Error()->AsException();
  }

 private:
  const CodePredicate _ignorePredicate;
};

// Catches every failure and error of its inner handler (the codes it ignores
// apart): logs it, shows the error popup for an OperationException or the
// fatal-error popup for anything else, requests the white state and ends
// the call with the task-cancelled error. An error of the popup's own await
// leaves at once, without the white state.
template <class TRequest, class TResponse>
class CustomRequestIgnoreByCodeCatchUnhandled : public CustomRequestHandlerBase<TRequest, TResponse> {
  using Base = CustomRequestHandlerBase<TRequest, TResponse>;

 public:
  using Inner = std::shared_ptr<CustomRequestHandlerBase<TRequest, TResponse>>;

  CustomRequestIgnoreByCodeCatchUnhandled(std::vector<CustomErrorCode> ignoredErrorCodes, WhiteStateRequest whiteStateRequest,
                                          std::shared_ptr<NetworkingErrorHandlingService> errorHandler, std::shared_ptr<CustomNetwork> customNetwork,
                                          typename Base::OperationSelectorDelegate operationSelector, Inner innerRequestHandler,
                                          typename Base::Token cancellationToken)
      : Base(std::move(customNetwork), std::move(operationSelector), std::move(cancellationToken)),
        _ignoredErrorCodes(ignoredErrorCodes.begin(), ignoredErrorCodes.end()),
        _errorHandler(std::move(errorHandler)),
        _innerRequestHandler(std::move(innerRequestHandler)),
        _whiteStateRequest(std::move(whiteStateRequest)) {}

  typename Base::ContainerTask HandleRequestAsync(typename Base::RequestSendingDelegate send, TRequest request) override {
    const auto self = this->shared_from_this();
    std::exception_ptr error;
    try {
      typename Base::Container container = co_await _innerRequestHandler->HandleRequestAsync(std::move(send), std::move(request));
      if (container.Success() || _ignoredErrorCodes.contains(container.Error()->ErrorCode)) co_return container;
      error = std::make_exception_ptr(container.Error()->AsException());
    } catch (...) {
      error = std::current_exception();
    }
    Orvendal::Logger::Log::Error("{0}", platform::ExceptionToString(error));
    if (const std::optional<ErrorContainer> failure = OperationFailure(error))
      co_await _errorHandler->ShowErrorAsync(ErrorPopupContent("Operation", *failure), this->CancellationToken());
    else
      co_await _errorHandler->ShowFatalErrorAsync(ErrorMessage(error), this->CancellationToken());
    ExitToWhiteState(error);
    throw platform::TaskCanceledException(kRequestCancelledAutomatically);
  }

  void ExitToWhiteState(std::exception_ptr exception) const {
    if (_whiteStateRequest) _whiteStateRequest(std::move(exception));
  }

 private:
  // The code (Ok when it carries none) and message of an OperationException.
  static std::optional<ErrorContainer> OperationFailure(const std::exception_ptr& error) {
    try {
      std::rethrow_exception(error);
    } catch (const Orvendal::Protocol::CustomOperations::OperationException<>& e) {
      const auto code = e.ErrorCode();
      return ErrorContainer(code ? static_cast<CustomErrorCode>(*code) : CustomErrorCode::Ok, std::string(e.what()));
    } catch (...) {
      return std::nullopt;
    }
  }

  const std::set<CustomErrorCode> _ignoredErrorCodes;
  const std::shared_ptr<NetworkingErrorHandlingService> _errorHandler;
  const Inner _innerRequestHandler;
  const WhiteStateRequest _whiteStateRequest;
};

// The catch-unhandled wrapper that ignores no code.
template <class TRequest, class TResponse>
class CustomRequestCatchUnhandled final : public CustomRequestIgnoreByCodeCatchUnhandled<TRequest, TResponse> {
  using Base = CustomRequestIgnoreByCodeCatchUnhandled<TRequest, TResponse>;

 public:
  CustomRequestCatchUnhandled(WhiteStateRequest whiteStateRequest, std::shared_ptr<NetworkingErrorHandlingService> errorHandler,
                              std::shared_ptr<CustomNetwork> customNetwork, typename Base::OperationSelectorDelegate operationSelector,
                              typename Base::Inner innerRequestHandler, typename Base::Token cancellationToken)
      : Base({}, std::move(whiteStateRequest), std::move(errorHandler), std::move(customNetwork), std::move(operationSelector),
             std::move(innerRequestHandler), std::move(cancellationToken)) {}
};

// Tries its members in order, each sending the request again, until one
// gives an answer (success or failure). A member ending in the white state
// ends the sequence; any other error, the sequence's own token check
// included, is collected, and when no member is left the collected errors
// fail the call together.
template <class TRequest, class TResponse>
class CustomRequestSequence final : public CustomRequestHandlerBase<TRequest, TResponse> {
  using Base = CustomRequestHandlerBase<TRequest, TResponse>;

 public:
  using Member = std::shared_ptr<CustomRequestHandlerBase<TRequest, TResponse>>;

  CustomRequestSequence(std::shared_ptr<CustomNetwork> customNetwork, typename Base::OperationSelectorDelegate operationSelector,
                        typename Base::Token cancellationToken, std::vector<Member> sequence)
      : Base(std::move(customNetwork), std::move(operationSelector), std::move(cancellationToken)), _sequence(std::move(sequence)) {}

  typename Base::ContainerTask HandleRequestAsync(typename Base::RequestSendingDelegate send, TRequest request) override {
    const auto self = this->shared_from_this();
    std::vector<std::exception_ptr> errors;
    for (const Member& member : _sequence) {
      std::exception_ptr error;
      try {
        typename Base::Container container = co_await member->HandleRequestAsync(send, request);
        this->CheckToken();
        co_return container;
      } catch (...) {
        error = std::current_exception();
      }
      if (IsTaskCanceled(error)) std::rethrow_exception(error);
      errors.push_back(std::move(error));
    }
    throw platform::AggregateException(std::move(errors));
  }

 private:
  const std::vector<Member> _sequence;
};

}  // namespace game::networking
