#pragma once
// One operation through the game's facade, its failure turned into the
// error container's coded exception: the common step of the thin handlers
// that leave popups, retries and resets to the transport error handler.
#include <memory>
#include <utility>

#include "game/networking/custom_network.h"
#include "platform/async/task.h"

namespace game::networking {

using GameNetwork = Orvendal::Exapmle::Networking::CustomNetwork;

template <class TSelector, class TResponse = typename GameNetwork::SelectedOperation<TSelector>::Response>
platform::async::Task<TResponse> SendOrThrow(GameNetwork& network, TSelector selector,
                                             typename GameNetwork::SelectedOperation<TSelector>::Request request) {
  auto container = co_await network.SendRequestAsync(selector, std::move(request));
  if (!container.Success()) throw container.Error()->AsException();
  co_return *container.Response();
}

}  // namespace game::networking
