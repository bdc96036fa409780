#pragma once
// The pre- and post-process subscribers of a handler binding. The final
// handler of a kind is the with-action list followed by one built-in
// subscriber that reads the subscribers at call time, so it is never empty
// and a subscription made after it was built still counts.
#include <mutex>
#include <utility>

#include "libs/protocol_client/handler_kinds.h"

namespace Orvendal::Protocol::Client {

template <class TChangedDTO>
class ProcessHandlerLists {
 public:
  enum class Kind { Pre, Post };

  ProcessHandlerLists() = default;
  ProcessHandlerLists(const ProcessHandlerLists&) = delete;
  ProcessHandlerLists& operator=(const ProcessHandlerLists&) = delete;

  void Subscribe(Kind kind, const OperationProcessHandler<TChangedDTO>& handler) {
    std::lock_guard lock(mutex_);
    Lists& l = Of(kind);
    l.handler = Combine(l.handler, handler);
    l.cachedFinal = {};
  }
  void Unsubscribe(Kind kind, const OperationProcessHandler<TChangedDTO>& handler) {
    std::lock_guard lock(mutex_);
    Lists& l = Of(kind);
    l.handler = l.handler.Remove(handler);
    l.cachedFinal = {};
  }

  OperationProcessHandlerWithAction<TChangedDTO> Final(Kind kind) const {
    std::lock_guard lock(mutex_);
    Lists& l = Of(kind);
    if (!l.cachedFinal) {
      typename OperationProcessHandlerWithAction<TChangedDTO>::Function builtIn(
          [this, kind](const BaseNetwork::INetworkAction&, const TChangedDTO& delta) {
            const OperationProcessHandler<TChangedDTO> subscribers = Handlers(kind);
            if (subscribers) subscribers(delta);
          });
      l.cachedFinal = Combine(l.withAction, OperationProcessHandlerWithAction<TChangedDTO>(std::move(builtIn)));
    }
    return l.cachedFinal;
  }

  OperationProcessHandler<TChangedDTO> Handlers(Kind kind) const {
    std::lock_guard lock(mutex_);
    return Of(kind).handler;
  }

 private:
  struct Lists {
    OperationProcessHandler<TChangedDTO> handler;
    OperationProcessHandlerWithAction<TChangedDTO> cachedFinal;
    // No operation fills it; kept so the final handler has its specified shape.
    OperationProcessHandlerWithAction<TChangedDTO> withAction;
  };
  Lists& Of(Kind kind) const { return kind == Kind::Pre ? pre_ : post_; }

  mutable std::mutex mutex_;
  mutable Lists pre_;
  mutable Lists post_;
};

}  // namespace Orvendal::Protocol::Client
