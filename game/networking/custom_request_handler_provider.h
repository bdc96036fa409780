#pragma once
// The request pipeline's factory interfaces. Features ask
// ICustomRequestResultHandlerProvider once, in their constructor, for the
// typed result handler of an operation and await HandleResultAsync for every
// call; the hard reload calls ResetToWhiteState; the other two interfaces
// compose chains by hand. Every chain carries the provider's token, sends
// through its network, shows popups through its popup service, and its
// catch-unhandled wrapper requests the provider's white state. The factory
// methods are templates over the parts a provider gives (PipelineParts).
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "game/networking/custom_request_handler_builders.h"
#include "game/networking/custom_result_handlers.h"

namespace game::networking {

// What every chain of one provider shares.
struct RequestPipelineParts {
  std::shared_ptr<CustomNetwork> Network;
  std::shared_ptr<NetworkingErrorHandlingService> ErrorHandlingService;
  platform::async::CancellationToken Token;
  WhiteStateRequest WhiteState;
};

struct RequestPipelineSettings {
  // The retry limit of every chain built with retries.
  static constexpr int RetryCount = 3;
  // The pause between silent retries.
  static constexpr std::chrono::milliseconds RetryDelay{500};
};

template <class TRequest, class TResponse>
using OperationSelector = typename CustomRequestHandlerBase<TRequest, TResponse>::OperationSelectorDelegate;
template <class TRequest, class TResponse>
using RequestHandlerPtr = std::shared_ptr<CustomRequestHandlerBase<TRequest, TResponse>>;
template <class TRequest, class TResponse, class TData>
using ResultHandlerPtr = std::shared_ptr<CustomResultHandlerBase<TRequest, TResponse, TData>>;
template <class TResponse, class TData>
using ResultConverter = std::function<TData(const TResponse&)>;
using ErrorCodes = std::vector<CustomErrorCode>;

namespace detail {

// A popup or action builder with the parts and the provider's retry settings.
template <class TBuilder, class TRequest, class TResponse>
TBuilder RetryingBuilder(const RequestPipelineParts& parts, OperationSelector<TRequest, TResponse> selector, const ErrorCodes& errorCodes) {
  TBuilder builder;
  builder.WithCancellationToken(parts.Token)
      .WithCustomNetwork(parts.Network)
      .WithErrorHandler(parts.ErrorHandlingService)
      .WithOperation(std::move(selector))
      .RetryOnCodes(errorCodes)
      .MaxRetries(RequestPipelineSettings::RetryCount);
  return builder;
}

template <class TRequest, class TResponse>
std::shared_ptr<CustomRequestPopupByCode<TRequest, TResponse>> PopupByCode(const RequestPipelineParts& parts,
                                                                           OperationSelector<TRequest, TResponse> selector,
                                                                           const ErrorCodes& errorCodes) {
  return RetryingBuilder<CustomRequestPopupByCodeBuilder<TRequest, TResponse>, TRequest, TResponse>(parts, std::move(selector), errorCodes)
      .Build();
}

template <class TRequest, class TResponse, class TActions>
std::shared_ptr<CustomRequestActionByCode<TRequest, TResponse>> ActionByCode(const RequestPipelineParts& parts,
                                                                             OperationSelector<TRequest, TResponse> selector,
                                                                             const ErrorCodes& errorCodes, TActions actions) {
  return RetryingBuilder<CustomRequestActionByCodeBuilder<TRequest, TResponse>, TRequest, TResponse>(parts, std::move(selector), errorCodes)
      .ActionsOnCodes(std::move(actions))
      .Build();
}

template <class TRequest, class TResponse>
std::shared_ptr<CustomRequestCatchUnhandled<TRequest, TResponse>> CatchUnhandled(const RequestPipelineParts& parts,
                                                                                 OperationSelector<TRequest, TResponse> selector,
                                                                                 RequestHandlerPtr<TRequest, TResponse> inner) {
  return CustomRequestCatchUnhandledBuilder<TRequest, TResponse>::DefaultSettings(parts.WhiteState, parts.ErrorHandlingService, parts.Network,
                                                                                 std::move(selector), std::move(inner))
      .WithCancellationToken(parts.Token)
      .Build();
}

template <class TRequest, class TResponse>
std::shared_ptr<CustomRequestIgnoreByCodeCatchUnhandled<TRequest, TResponse>> IgnoreCatchUnhandled(
    const RequestPipelineParts& parts, ErrorCodes ignoredCodes, OperationSelector<TRequest, TResponse> selector,
    RequestHandlerPtr<TRequest, TResponse> inner) {
  return CustomRequestIgnoreByCodeCatchUnhandledBuilder<TRequest, TResponse>::DefaultSettings(
             std::move(ignoredCodes), parts.WhiteState, parts.ErrorHandlingService, parts.Network, std::move(selector), std::move(inner))
      .WithCancellationToken(parts.Token)
      .Build();
}

// The codes of an action map as they are now.
template <class TMap>
ErrorCodes KeysOf(const TMap& map) {
  ErrorCodes keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

}  // namespace detail

class ICustomRequestHandlerProvider {
 public:
  virtual ~ICustomRequestHandlerProvider() = default;
  // Cancels the shared request cancellation source unless it is cancelled already.
  virtual void ResetToWhiteState() = 0;
  virtual RequestPipelineParts PipelineParts() const = 0;

  // Popup before each new send for `errorCodes`, at most three, no pause; not wrapped.
  template <class TRequest, class TResponse>
  std::shared_ptr<CustomRequestPopupByCode<TRequest, TResponse>> RequestCodePopup(OperationSelector<TRequest, TResponse> operationSelector,
                                                                                  const ErrorCodes& errorCodes) const {
    return detail::PopupByCode<TRequest, TResponse>(PipelineParts(), std::move(operationSelector), errorCodes);
  }
  // Silent retries of `errorCodes`, at most three, half a second apart.
  template <class TRequest, class TResponse>
  std::shared_ptr<CustomRequestRetryByCode<TRequest, TResponse>> RequestCodeRetry(OperationSelector<TRequest, TResponse> operationSelector,
                                                                                  const ErrorCodes& errorCodes) const {
    const RequestPipelineParts parts = PipelineParts();
    return CustomRequestRetryByCodeBuilder<TRequest, TResponse>()
        .WithCancellationToken(parts.Token)
        .WithCustomNetwork(parts.Network)
        .WithOperation(std::move(operationSelector))
        .RetryOnCodes(errorCodes)
        .MaxRetries(RequestPipelineSettings::RetryCount)
        .DelayBetweenRetries(RequestPipelineSettings::RetryDelay)
        .Build();
  }
  template <class TRequest, class TResponse>
  std::shared_ptr<CustomRequestOnce<TRequest, TResponse>> RequestOnce(OperationSelector<TRequest, TResponse> operationSelector) const {
    const RequestPipelineParts parts = PipelineParts();
    return std::make_shared<CustomRequestOnce<TRequest, TResponse>>(parts.Network, std::move(operationSelector), parts.Token);
  }
  template <class TRequest, class TResponse>
  std::shared_ptr<CustomRequestCatchUnhandled<TRequest, TResponse>> WrapSafe(OperationSelector<TRequest, TResponse> operationSelector,
                                                                             RequestHandlerPtr<TRequest, TResponse> requestHandler) const {
    return detail::CatchUnhandled<TRequest, TResponse>(PipelineParts(), std::move(operationSelector), std::move(requestHandler));
  }
  // Lets failures with `ignoredCodes` (copied now) through.
  template <class TRequest, class TResponse>
  std::shared_ptr<CustomRequestIgnoreByCodeCatchUnhandled<TRequest, TResponse>> WrapSafeOrIgnore(
      ErrorCodes ignoredCodes, OperationSelector<TRequest, TResponse> operationSelector,
      RequestHandlerPtr<TRequest, TResponse> requestHandler) const {
    return detail::IgnoreCatchUnhandled<TRequest, TResponse>(PipelineParts(), std::move(ignoredCodes), std::move(operationSelector),
                                                             std::move(requestHandler));
  }
  // Tries `requestHandlers` in order.
  template <class TRequest, class TResponse>
  std::shared_ptr<CustomRequestSequence<TRequest, TResponse>> RequestSequence(
      OperationSelector<TRequest, TResponse> operationSelector, std::vector<RequestHandlerPtr<TRequest, TResponse>> requestHandlers) const {
    const RequestPipelineParts parts = PipelineParts();
    return CustomRequestSequenceBuilder<TRequest, TResponse>::DefaultSettings(parts.Network, std::move(operationSelector))
        .WithCancellationToken(parts.Token)
        .WithHandlers(std::move(requestHandlers))
        .Build();
  }
};

// Result handlers over a request handler the caller built.
class ICustomResultHandlerProvider {
 public:
  virtual ~ICustomResultHandlerProvider() = default;
  virtual RequestPipelineParts PipelineParts() const = 0;

  template <class TRequest, class TResponse, class TData>
  ResultHandlerPtr<TRequest, TResponse, TData> DataOrThrow(RequestHandlerPtr<TRequest, TResponse> requestHandler,
                                                           ResultConverter<TResponse, TData> resultConverter) const {
    return std::make_shared<CustomResultGetOrThrow<TRequest, TResponse, TData>>(std::move(requestHandler), std::move(resultConverter),
                                                                               PipelineParts().Token);
  }
  template <class TRequest, class TResponse>
  ResultHandlerPtr<TRequest, TResponse, VoidResult> VoidOrThrow(RequestHandlerPtr<TRequest, TResponse> requestHandler,
                                                                ResultConverter<TResponse, VoidResult> resultConverter) const {
    return DataOrThrow<TRequest, TResponse, VoidResult>(std::move(requestHandler), std::move(resultConverter));
  }
  template <class TRequest, class TResponse, class TData>
  ResultHandlerPtr<TRequest, TResponse, TData> DataOrDefault(RequestHandlerPtr<TRequest, TResponse> requestHandler,
                                                             ResultConverter<TResponse, TData> resultConverter, TData defaultData) const {
    return std::make_shared<CustomResultGetOrDefault<TRequest, TResponse, TData>>(std::move(requestHandler), std::move(resultConverter),
                                                                                 PipelineParts().Token, std::move(defaultData));
  }
  template <class TRequest, class TResponse, class TData>
  std::shared_ptr<CustomResultSequence<TRequest, TResponse, TData>> ResultSequence(
      RequestHandlerPtr<TRequest, TResponse> requestHandler, ResultConverter<TResponse, TData> resultConverter,
      std::vector<ResultHandlerPtr<TRequest, TResponse, TData>> resultHandlers) const {
    return std::make_shared<CustomResultSequence<TRequest, TResponse, TData>>(std::move(requestHandler), std::move(resultConverter),
                                                                             PipelineParts().Token, std::move(resultHandlers));
  }
};

// The ready-made chains features use. With an action map, the map's codes
// at build time pass the outer wrapper; its actions are looked up when a
// failure arrives.
class ICustomRequestResultHandlerProvider {
 public:
  virtual ~ICustomRequestResultHandlerProvider() = default;
  virtual RequestPipelineParts PipelineParts() const = 0;

  template <class TRequest, class TResponse, class TData>
  ResultHandlerPtr<TRequest, TResponse, TData> DataRequestHandler(OperationSelector<TRequest, TResponse> operationSelector,
                                                                  ResultConverter<TResponse, TData> resultConverter,
                                                                  const ErrorCodes& errorCodes) const {
    return std::make_shared<CustomResultGetOrThrow<TRequest, TResponse, TData>>(CodesChain<TRequest, TResponse>(operationSelector, errorCodes),
                                                                               std::move(resultConverter), PipelineParts().Token);
  }
  template <class TRequest, class TResponse, class TData>
  ResultHandlerPtr<TRequest, TResponse, TData> DataRequestHandler(OperationSelector<TRequest, TResponse> operationSelector,
                                                                  ResultConverter<TResponse, TData> resultConverter,
                                                                  std::shared_ptr<AsyncActionMap> errorCodesToAction,
                                                                  const ErrorCodes& errorCodes) const {
    return std::make_shared<CustomResultGetOrThrow<TRequest, TResponse, TData>>(
        ActionChain<TRequest, TResponse>(operationSelector, std::move(errorCodesToAction), errorCodes), std::move(resultConverter),
        PipelineParts().Token);
  }
  template <class TRequest, class TResponse, class TData>
  ResultHandlerPtr<TRequest, TResponse, TData> DataRequestHandler(OperationSelector<TRequest, TResponse> operationSelector,
                                                                  ResultConverter<TResponse, TData> resultConverter,
                                                                  const ActionMap& errorCodesToAction, const ErrorCodes& errorCodes) const {
    return std::make_shared<CustomResultGetOrThrow<TRequest, TResponse, TData>>(
        ActionChain<TRequest, TResponse>(operationSelector, errorCodesToAction, errorCodes), std::move(resultConverter), PipelineParts().Token);
  }
  template <class TRequest, class TResponse>
  ResultHandlerPtr<TRequest, TResponse, VoidResult> VoidRequestHandler(OperationSelector<TRequest, TResponse> operationSelector,
                                                                       const ErrorCodes& errorCodes) const {
    return std::make_shared<CustomResultVoidOrThrow<TRequest, TResponse>>(CodesChain<TRequest, TResponse>(operationSelector, errorCodes),
                                                                          PipelineParts().Token);
  }
  template <class TRequest, class TResponse>
  ResultHandlerPtr<TRequest, TResponse, VoidResult> VoidRequestHandler(OperationSelector<TRequest, TResponse> operationSelector,
                                                                       std::shared_ptr<AsyncActionMap> errorCodesToAction,
                                                                       const ErrorCodes& errorCodes) const {
    return std::make_shared<CustomResultVoidOrThrow<TRequest, TResponse>>(
        ActionChain<TRequest, TResponse>(operationSelector, std::move(errorCodesToAction), errorCodes), PipelineParts().Token);
  }
  template <class TRequest, class TResponse, class TData>
  ResultHandlerPtr<TRequest, TResponse, TData> DataOrDefaultRequestHandler(OperationSelector<TRequest, TResponse> operationSelector,
                                                                           ResultConverter<TResponse, TData> resultConverter, TData defaultData,
                                                                           const ActionMap& errorCodesToAction,
                                                                           const ErrorCodes& errorCodes) const {
    return std::make_shared<CustomResultGetOrDefault<TRequest, TResponse, TData>>(
        ActionChain<TRequest, TResponse>(operationSelector, errorCodesToAction, errorCodes), std::move(resultConverter), PipelineParts().Token,
        std::move(defaultData));
  }
  template <class TRequest, class TResponse, class TData>
  ResultHandlerPtr<TRequest, TResponse, TData> DataOrDefaultRequestHandler(OperationSelector<TRequest, TResponse> operationSelector,
                                                                           ResultConverter<TResponse, TData> resultConverter, TData defaultData,
                                                                           const ErrorCodes& errorCodes) const {
    return std::make_shared<CustomResultGetOrDefault<TRequest, TResponse, TData>>(CodesChain<TRequest, TResponse>(operationSelector, errorCodes),
                                                                                 std::move(resultConverter), PipelineParts().Token,
                                                                                 std::move(defaultData));
  }

 private:
  // Catch-unhandled over popup by code.
  template <class TRequest, class TResponse>
  RequestHandlerPtr<TRequest, TResponse> CodesChain(const OperationSelector<TRequest, TResponse>& selector, const ErrorCodes& errorCodes) const {
    const RequestPipelineParts parts = PipelineParts();
    return detail::CatchUnhandled<TRequest, TResponse>(parts, selector, detail::PopupByCode<TRequest, TResponse>(parts, selector, errorCodes));
  }
  // Ignore-catch over action by code, with the map's codes ignored.
  template <class TRequest, class TResponse, class TActions>
  RequestHandlerPtr<TRequest, TResponse> ActionChain(const OperationSelector<TRequest, TResponse>& selector, TActions actions,
                                                     const ErrorCodes& errorCodes) const {
    const RequestPipelineParts parts = PipelineParts();
    ErrorCodes ignored;
    if constexpr (requires { *actions; }) {
      if (actions) ignored = detail::KeysOf(*actions);
    } else {
      ignored = detail::KeysOf(actions);
    }
    return detail::IgnoreCatchUnhandled<TRequest, TResponse>(
        parts, std::move(ignored), selector, detail::ActionByCode<TRequest, TResponse>(parts, selector, errorCodes, std::move(actions)));
  }
};

}  // namespace game::networking
