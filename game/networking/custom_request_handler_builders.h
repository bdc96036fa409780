#pragma once
// Fluent builders of the request handlers: each collects its settings,
// tells whether the required ones are set, and builds. A builder from
// DefaultSettings still needs WithCancellationToken. Building copies the
// retry codes, so later calls on the builder leave built handlers alone;
// the action builder's map is the exception: its handlers look actions up
// in the builder's map at the moment of a failure.
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "game/networking/custom_request_handlers.h"
#include "platform/system/exceptions.h"

namespace game::networking {

using ActionMap = std::map<CustomErrorCode, std::function<void()>>;
using AsyncActionMap = std::map<CustomErrorCode, AsyncAction>;

namespace detail {

[[noreturn]] void ThrowInvalidBuilder();
[[noreturn]] void ThrowDuplicateAction(CustomErrorCode code);

template <class Derived, class TRequest, class TResponse>
class RequestBuilderBase {
 public:
  using Handler = CustomRequestHandlerBase<TRequest, TResponse>;
  using OperationSelectorDelegate = typename Handler::OperationSelectorDelegate;

  Derived& WithCancellationToken(platform::async::CancellationToken cancellationToken) {
    _cancellationToken = std::move(cancellationToken);
    return Self();
  }
  Derived& WithCustomNetwork(std::shared_ptr<CustomNetwork> customNetwork) {
    _customNetwork = std::move(customNetwork);
    return Self();
  }
  Derived& WithOperation(OperationSelectorDelegate operationSelector) {
    _operationSelector = std::move(operationSelector);
    return Self();
  }

 protected:
  Derived& Self() { return static_cast<Derived&>(*this); }
  bool CommonValid() const { return _cancellationToken && _customNetwork && _operationSelector; }
  void RequireValid() const {
    if (!static_cast<const Derived&>(*this).IsValid()) ThrowInvalidBuilder();
  }

  std::optional<platform::async::CancellationToken> _cancellationToken;
  std::shared_ptr<CustomNetwork> _customNetwork;
  OperationSelectorDelegate _operationSelector;
};

template <class Derived, class TRequest, class TResponse>
class RetryBuilderBase : public RequestBuilderBase<Derived, TRequest, TResponse> {
 public:
  Derived& RetryOnCodes(const std::vector<CustomErrorCode>& codes) {
    _allCodesAreValid = false;
    _codes.insert(codes.begin(), codes.end());
    return this->Self();
  }
  Derived& RetryOnAllCodes() {
    _codes.clear();
    _allCodesAreValid = true;
    return this->Self();
  }
  Derived& DelayBetweenRetries(std::chrono::milliseconds delay) {
    _delay = delay;
    return this->Self();
  }
  Derived& NoRetries() { return MaxRetries(0); }
  Derived& InfiniteRetries() { return MaxRetries(-1); }
  Derived& MaxRetries(int retries) {
    _maxRetries = retries;
    return this->Self();
  }

 protected:
  // Over a copy of the codes as they are now.
  CodePredicate RetryPredicate() const {
    if (_allCodesAreValid) return [](CustomErrorCode) { return true; };
    return [codes = _codes](CustomErrorCode code) { return codes.contains(code); };
  }

  std::optional<std::chrono::milliseconds> _delay;
  std::set<CustomErrorCode> _codes;
  bool _allCodesAreValid = false;
  int _maxRetries = 0;
};

template <class Derived, class TRequest, class TResponse>
class PopupBuilderBase : public RetryBuilderBase<Derived, TRequest, TResponse> {
 public:
  Derived& WithErrorHandler(std::shared_ptr<NetworkingErrorHandlingService> errorHandler) {
    _errorHandler = std::move(errorHandler);
    return this->Self();
  }
  bool IsValid() const { return this->CommonValid() && _errorHandler; }

  // All codes, no retry limit, half a second between retries.
  static Derived DefaultSettings(std::shared_ptr<CustomNetwork> customNetwork, std::shared_ptr<NetworkingErrorHandlingService> errorHandler,
                                 typename PopupBuilderBase::OperationSelectorDelegate operationSelector) {
    Derived builder;
    builder.WithCustomNetwork(std::move(customNetwork))
        .WithErrorHandler(std::move(errorHandler))
        .WithOperation(std::move(operationSelector))
        .RetryOnAllCodes()
        .MaxRetries(-1)
        .DelayBetweenRetries(std::chrono::milliseconds(500));
    return builder;
  }

 protected:
  std::shared_ptr<NetworkingErrorHandlingService> _errorHandler;
};

template <class Derived, class TRequest, class TResponse>
class CatchBuilderBase : public RequestBuilderBase<Derived, TRequest, TResponse> {
 public:
  using Inner = std::shared_ptr<CustomRequestHandlerBase<TRequest, TResponse>>;

  Derived& WithErrorHandler(std::shared_ptr<NetworkingErrorHandlingService> errorHandler) {
    _errorHandler = std::move(errorHandler);
    return this->Self();
  }
  Derived& WithWhiteStateRequest(WhiteStateRequest whiteStateRequest) {
    _whiteStateRequest = std::move(whiteStateRequest);
    return this->Self();
  }
  Derived& WithInnerRequestHandler(Inner innerRequestHandler) {
    _innerRequestHandler = std::move(innerRequestHandler);
    return this->Self();
  }
  bool IsValid() const { return this->CommonValid() && _errorHandler && _innerRequestHandler && _whiteStateRequest; }

 protected:
  WhiteStateRequest _whiteStateRequest;
  std::shared_ptr<NetworkingErrorHandlingService> _errorHandler;
  Inner _innerRequestHandler;
};

}  // namespace detail

template <class TRequest, class TResponse>
class CustomRequestPopupByCodeBuilder final
    : public detail::PopupBuilderBase<CustomRequestPopupByCodeBuilder<TRequest, TResponse>, TRequest, TResponse> {
 public:
  using Built = CustomRequestPopupByCode<TRequest, TResponse>;

  std::shared_ptr<Built> Build() const {
    this->RequireValid();
    return std::make_shared<Built>(this->_customNetwork, this->_errorHandler, this->_operationSelector, this->RetryPredicate(), this->_delay,
                                   this->_maxRetries, *this->_cancellationToken);
  }
};

template <class TRequest, class TResponse>
class CustomRequestActionByCodeBuilder final
    : public detail::PopupBuilderBase<CustomRequestActionByCodeBuilder<TRequest, TResponse>, TRequest, TResponse> {
 public:
  using Built = CustomRequestActionByCode<TRequest, TResponse>;

  // Adds each plain action as an asynchronous one that completes at once;
  // a code already present fails the call, keeping what was added before.
  CustomRequestActionByCodeBuilder& ActionsOnCodes(const ActionMap& actionsOnCodes) {
    AsyncActionMap& map = *_asyncActionsOnCodes->map;
    for (const auto& entry : actionsOnCodes) {
      if (map.contains(entry.first)) detail::ThrowDuplicateAction(entry.first);
      map.emplace(entry.first, [action = entry.second] {
        if (action) action();
        return platform::async::Task<void>::CompletedTask();
      });
    }
    return *this;
  }
  // Takes the map itself: later changes to it reach this builder's handlers.
  CustomRequestActionByCodeBuilder& ActionsOnCodes(std::shared_ptr<AsyncActionMap> actionsOnCodes) {
    _asyncActionsOnCodes->map = actionsOnCodes ? std::move(actionsOnCodes) : std::make_shared<AsyncActionMap>();
    return *this;
  }

  std::shared_ptr<Built> Build() const {
    this->RequireValid();
    auto action = [slot = _asyncActionsOnCodes](CustomErrorCode code) -> std::optional<platform::async::Task<void>> {
      const AsyncActionMap& map = *slot->map;
      const auto found = map.find(code);
      if (found == map.end()) return std::nullopt;
      if (!found->second) throw platform::NullReferenceException();
      return found->second();
    };
    return std::make_shared<Built>(this->_customNetwork, this->_errorHandler, this->_operationSelector, this->RetryPredicate(), this->_delay,
                                   this->_maxRetries, *this->_cancellationToken, std::move(action));
  }

 private:
  // The builder's map as its handlers see it, whichever map it is now.
  struct MapSlot {
    std::shared_ptr<AsyncActionMap> map = std::make_shared<AsyncActionMap>();
  };
  std::shared_ptr<MapSlot> _asyncActionsOnCodes = std::make_shared<MapSlot>();
};

template <class TRequest, class TResponse>
class CustomRequestRetryByCodeBuilder final
    : public detail::RetryBuilderBase<CustomRequestRetryByCodeBuilder<TRequest, TResponse>, TRequest, TResponse> {
 public:
  using Built = CustomRequestRetryByCode<TRequest, TResponse>;

  static CustomRequestRetryByCodeBuilder DefaultSettings(std::shared_ptr<CustomNetwork> customNetwork,
                                                         typename CustomRequestRetryByCodeBuilder::OperationSelectorDelegate operationSelector) {
    CustomRequestRetryByCodeBuilder builder;
    builder.WithCustomNetwork(std::move(customNetwork))
        .WithOperation(std::move(operationSelector))
        .RetryOnAllCodes()
        .MaxRetries(-1)
        .DelayBetweenRetries(std::chrono::milliseconds(500));
    return builder;
  }

  bool IsValid() const { return this->CommonValid(); }
  std::shared_ptr<Built> Build() const {
    this->RequireValid();
    return std::make_shared<Built>(this->_customNetwork, this->_operationSelector, this->RetryPredicate(), this->_delay, this->_maxRetries,
                                   *this->_cancellationToken);
  }
};

template <class TRequest, class TResponse>
class CustomRequestCatchUnhandledBuilder final
    : public detail::CatchBuilderBase<CustomRequestCatchUnhandledBuilder<TRequest, TResponse>, TRequest, TResponse> {
 public:
  using Built = CustomRequestCatchUnhandled<TRequest, TResponse>;

  static CustomRequestCatchUnhandledBuilder DefaultSettings(WhiteStateRequest whiteStateRequest,
                                                            std::shared_ptr<NetworkingErrorHandlingService> errorHandler,
                                                            std::shared_ptr<CustomNetwork> customNetwork,
                                                            typename CustomRequestCatchUnhandledBuilder::OperationSelectorDelegate operationSelector,
                                                            typename CustomRequestCatchUnhandledBuilder::Inner innerRequestHandler) {
    CustomRequestCatchUnhandledBuilder builder;
    builder.WithWhiteStateRequest(std::move(whiteStateRequest))
        .WithErrorHandler(std::move(errorHandler))
        .WithCustomNetwork(std::move(customNetwork))
        .WithOperation(std::move(operationSelector))
        .WithInnerRequestHandler(std::move(innerRequestHandler));
    return builder;
  }

  std::shared_ptr<Built> Build() const {
    this->RequireValid();
    return std::make_shared<Built>(this->_whiteStateRequest, this->_errorHandler, this->_customNetwork, this->_operationSelector,
                                   this->_innerRequestHandler, *this->_cancellationToken);
  }
};

template <class TRequest, class TResponse>
class CustomRequestIgnoreByCodeCatchUnhandledBuilder final
    : public detail::CatchBuilderBase<CustomRequestIgnoreByCodeCatchUnhandledBuilder<TRequest, TResponse>, TRequest, TResponse> {
 public:
  using Built = CustomRequestIgnoreByCodeCatchUnhandled<TRequest, TResponse>;

  static CustomRequestIgnoreByCodeCatchUnhandledBuilder DefaultSettings(
      std::vector<CustomErrorCode> ignoredErrorCodes, WhiteStateRequest whiteStateRequest,
      std::shared_ptr<NetworkingErrorHandlingService> errorHandler, std::shared_ptr<CustomNetwork> customNetwork,
      typename CustomRequestIgnoreByCodeCatchUnhandledBuilder::OperationSelectorDelegate operationSelector,
      typename CustomRequestIgnoreByCodeCatchUnhandledBuilder::Inner innerRequestHandler) {
    CustomRequestIgnoreByCodeCatchUnhandledBuilder builder;
    builder.WithIgnoredCodes(std::move(ignoredErrorCodes))
        .WithWhiteStateRequest(std::move(whiteStateRequest))
        .WithErrorHandler(std::move(errorHandler))
        .WithCustomNetwork(std::move(customNetwork))
        .WithOperation(std::move(operationSelector))
        .WithInnerRequestHandler(std::move(innerRequestHandler));
    return builder;
  }

  CustomRequestIgnoreByCodeCatchUnhandledBuilder& WithIgnoredCodes(std::vector<CustomErrorCode> ignoredErrorCodes) {
    _ignoredErrorCodes = std::move(ignoredErrorCodes);
    return *this;
  }

  std::shared_ptr<Built> Build() const {
    this->RequireValid();
    return std::make_shared<Built>(_ignoredErrorCodes.value_or(std::vector<CustomErrorCode>{}), this->_whiteStateRequest,
                                   this->_errorHandler, this->_customNetwork, this->_operationSelector, this->_innerRequestHandler,
                                   *this->_cancellationToken);
  }

 private:
  std::optional<std::vector<CustomErrorCode>> _ignoredErrorCodes;
};

template <class TRequest, class TResponse>
class CustomRequestSequenceBuilder final
    : public detail::RequestBuilderBase<CustomRequestSequenceBuilder<TRequest, TResponse>, TRequest, TResponse> {
 public:
  using Built = CustomRequestSequence<TRequest, TResponse>;
  using Member = typename Built::Member;

  static CustomRequestSequenceBuilder DefaultSettings(std::shared_ptr<CustomNetwork> customNetwork,
                                                      typename CustomRequestSequenceBuilder::OperationSelectorDelegate operationSelector) {
    CustomRequestSequenceBuilder builder;
    builder.WithCustomNetwork(std::move(customNetwork)).WithOperation(std::move(operationSelector));
    return builder;
  }

  CustomRequestSequenceBuilder& AddHandler(Member handler) {
    _sequence.push_back(std::move(handler));
    return *this;
  }
  CustomRequestSequenceBuilder& AddHandlers(const std::vector<Member>& handlers) {
    _sequence.insert(_sequence.end(), handlers.begin(), handlers.end());
    return *this;
  }
  CustomRequestSequenceBuilder& WithHandlers(std::vector<Member> handlers) {
    _sequence = std::move(handlers);
    return *this;
  }

  bool IsValid() const { return this->CommonValid(); }
  std::shared_ptr<Built> Build() const {
    this->RequireValid();
    return std::make_shared<Built>(this->_customNetwork, this->_operationSelector, *this->_cancellationToken, _sequence);
  }

 private:
  std::vector<Member> _sequence;
};

}  // namespace game::networking
