#pragma once
// The game-typed containers, bound to the shared result codes, with the
// Match operations that call exactly one of two functions, and their forms
// over a task of a container.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "libs/protocol_client/operation_exception.h"
#include "libs/protocol_client/response_container.h"
#include "platform/async/task.h"
#include "shared_model/protocol/custom_error_code.h"

namespace Orvendal::Net::GameApi::Protocol {

using ::Common::Protocol::CustomErrorCode;

class ErrorContainer {
 public:
  ErrorContainer(CustomErrorCode errorCode, std::optional<std::string> debugMessage)
      : ErrorCode(errorCode), DebugMessage(std::move(debugMessage)) {}

  const CustomErrorCode ErrorCode;
  const std::optional<std::string> DebugMessage;

  // The debug text as it is: no fall-back to the code's name, and an absent
  // one gives an error without a message.
  Orvendal::Protocol::CustomOperations::OperationException<CustomErrorCode> AsException() const {
    return {DebugMessage.value_or(std::string()), ErrorCode};
  }
};

template <class TResponse>
class ResponseContainer : public Orvendal::Protocol::Http::Client::CustomNetwork::BasicResponseContainer<TResponse, ErrorContainer> {
  using Base = Orvendal::Protocol::Http::Client::CustomNetwork::BasicResponseContainer<TResponse, ErrorContainer>;

 public:
  using Base::Base;

  // onSuccess(response) or onError(code, debugMessage), exactly one, once.
  template <class OnSuccess, class OnError>
  auto Match(OnSuccess&& onSuccess, OnError&& onError) const {
    if (const TResponse* response = this->Response()) return onSuccess(*response);
    const auto error = this->Error();
    return onError(error->ErrorCode, error->DebugMessage);
  }
  // The same with `state` passed last to the chosen function.
  template <class TState, class OnSuccess, class OnError>
  auto Match(const TState& state, OnSuccess&& onSuccess, OnError&& onError) const {
    if (const TResponse* response = this->Response()) return onSuccess(*response, state);
    const auto error = this->Error();
    return onError(error->ErrorCode, error->DebugMessage, state);
  }
};

namespace detail {
template <class T>
struct TaskValue {
  using Type = T;
  static constexpr bool IsTask = false;
};
template <class T>
struct TaskValue<platform::async::Task<T>> {
  using Type = T;
  static constexpr bool IsTask = true;
};
}  // namespace detail

// Each waits for the container first; a failed task fails the result with
// the same error and calls nothing. The callbacks run where the container's
// task was awaited; one that gives a task is waited for.
struct ResponseContainerAsyncExt {
  template <class TResponse, class OnSuccess, class OnError,
            class R = detail::TaskValue<std::invoke_result_t<OnSuccess&, const TResponse&>>>
  static platform::async::Task<typename R::Type> Match(platform::async::Task<ResponseContainer<TResponse>> responseTask,
                                                       OnSuccess onSuccess, OnError onError) {
    const ResponseContainer<TResponse> container = co_await responseTask;
    if constexpr (R::IsTask) co_return co_await container.Match(onSuccess, onError);
    else co_return container.Match(onSuccess, onError);
  }
  template <class TResponse, class TState, class OnSuccess, class OnError,
            class R = detail::TaskValue<std::invoke_result_t<OnSuccess&, const TResponse&, const TState&>>>
  static platform::async::Task<typename R::Type> Match(platform::async::Task<ResponseContainer<TResponse>> responseTask,
                                                       TState state, OnSuccess onSuccess, OnError onError) {
    const ResponseContainer<TResponse> container = co_await responseTask;
    if constexpr (R::IsTask) co_return co_await container.Match(state, onSuccess, onError);
    else co_return container.Match(state, onSuccess, onError);
  }
};

}  // namespace Orvendal::Net::GameApi::Protocol
