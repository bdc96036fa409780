#pragma once
// What the operation and event handler bindings share: the pre- and
// post-process subscribers, handlers by action code and the global success
// handler. Every operation is safe from any thread; lookups give snapshots,
// so a change made while a response is dispatched applies from the next one.
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "libs/protocol_client/handler_kinds.h"
#include "libs/protocol_client/process_handler_lists.h"

namespace Orvendal::Protocol::Client {

template <class TChangedDTO>
class HandlerTable : public virtual Interfaces::INetworkActionHandlers<TChangedDTO> {
 public:
  OperationProcessHandlerWithAction<TChangedDTO> PreProcessHandler() const override { return lists_.Final(Lists::Kind::Pre); }
  OperationProcessHandlerWithAction<TChangedDTO> PostProcessHandler() const override {
    return lists_.Final(Lists::Kind::Post);
  }
  Client::SuccessHandler SuccessHandler(const BaseNetwork::INetworkAction& networkAction) const override {
    return Find(successHandler_, networkAction.Code());
  }
  Client::SuccessGlobalHandler SuccessGlobalHandler() const override {
    std::lock_guard lock(mutex_);
    return successGlobalHandler_;
  }

 protected:
  using Lists = ProcessHandlerLists<TChangedDTO>;

  // A copy of the handler for `code`, empty when there is none.
  template <class L>
  L Find(const std::unordered_map<uint8_t, L>& map, uint8_t code) const {
    std::lock_guard lock(mutex_);
    auto it = map.find(code);
    return it == map.end() ? L() : it->second;
  }

  Lists lists_;
  // Guards the maps of this table and of the binding built on it.
  mutable std::mutex mutex_;

 private:
  // No action fills the success handlers; the clients still ask.
  std::unordered_map<uint8_t, Client::SuccessHandler> successHandler_;
  Client::SuccessGlobalHandler successGlobalHandler_;
};

}  // namespace Orvendal::Protocol::Client
