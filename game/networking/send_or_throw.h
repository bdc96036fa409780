#pragma once
// One operation through the game's facade, its failure turned into the
// error container's coded exception: the common step of the thin handlers
// that leave popups, retries and resets to the transport error handler.
#include <memory>
#include <utility>

#include "game/networking/custom_network.h"
#include "game/networking/game_network_fwd.h"
#include "platform/async/task.h"

namespace game::networking {

// The response of a call's container, or its error's coded exception; one
// per response type, however many call sites send it.
template <class TResponse>
platform::async::Task<TResponse> ResponseOrThrow(platform::async::Task<GameNetwork::Container<TResponse>> call) {
  auto container = co_await std::move(call);
  if (!container.Success()) throw container.Error()->AsException();
  co_return *container.Response();
}

template <class TSelector, class TResponse = typename GameNetwork::SelectedOperation<TSelector>::Response>
platform::async::Task<TResponse> SendOrThrow(GameNetwork& network, TSelector selector,
                                             typename GameNetwork::SelectedOperation<TSelector>::Request request) {
  using Call = platform::async::Task<GameNetwork::Container<TResponse>>;
  // A call refused before it is sent fails the task, as a throw inside the
  // awaiting coroutine would.
  Call call = [&] {
    try {
      return network.SendRequestAsync(selector, std::move(request));
    } catch (...) {
      return Call::FromException(std::current_exception());
    }
  }();
  return ResponseOrThrow<TResponse>(std::move(call));
}

}  // namespace game::networking
