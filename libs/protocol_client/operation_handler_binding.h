#pragma once
// The operation handler binding: where the game subscribes to what operation
// responses bring, and where the operation client looks up whom to call.
// Safe from any thread, with the snapshot lookups of its handler table.
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "libs/protocol_client/handler_kinds.h"
#include "libs/protocol_client/handler_table.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Protocol::Http::Client {

template <class TChangedDTO>
class BaseHttpOperationHandlerBinding : public Protocol::Client::Interfaces::IOperationHandlerBinding<TChangedDTO>,
                                        public virtual Protocol::Client::Interfaces::IOperationHandlers<TChangedDTO>,
                                        public Protocol::Client::HandlerTable<TChangedDTO> {
  using Table = Protocol::Client::HandlerTable<TChangedDTO>;
  using Lists = typename Table::Lists;
  template <class T = void>
  using OperationResponseHandler = Protocol::Client::OperationResponseHandler<T>;
  using OperationProcessHandler = Protocol::Client::OperationProcessHandler<TChangedDTO>;

 public:
  // Adapts a typed response handler to the untyped kind; the response is
  // always the operation's own response type, another type is a cast error.
  template <class T>
  class StrongOperationHandlerWrapper {
   public:
    explicit StrongOperationHandlerWrapper(OperationResponseHandler<T> operationHandler)
        : OperationHandler(std::move(operationHandler)) {}
    void Process(const ByteParser::Object& data) const {
      if (!data.HasValue()) throw platform::NullReferenceException();
      const T* typed = data.TryGet<T>();
      if (!typed) throw platform::InvalidCastException();
      OperationHandler(*typed);
    }
    const OperationResponseHandler<T> OperationHandler;
  };

  void PreProcessHandlerSubscribe(OperationProcessHandler h) override { this->lists_.Subscribe(Lists::Kind::Pre, h); }
  void PreProcessHandlerUnsubscribe(const OperationProcessHandler& h) override {
    this->lists_.Unsubscribe(Lists::Kind::Pre, h);
  }
  void PostProcessHandlerSubscribe(OperationProcessHandler h) override { this->lists_.Subscribe(Lists::Kind::Post, h); }
  void PostProcessHandlerUnsubscribe(const OperationProcessHandler& h) override {
    this->lists_.Unsubscribe(Lists::Kind::Post, h);
  }

  // Runs the handler with the decoded response on every successful response
  // of the operation's code; subscribing the same handler twice runs it twice.
  template <class TRequest, class TResponse>
  void OperationResponseHandlerSubscribe(const CustomOperations::IBaseOperation<TRequest, TResponse>& operation,
                                         OperationResponseHandler<TResponse> operationResponseHandler) {
    auto wrapper = std::make_shared<const StrongOperationHandlerWrapper<TResponse>>(std::move(operationResponseHandler));
    typename OperationResponseHandler<>::Subscriber subscriber{
        typename OperationResponseHandler<>::Function([wrapper](const ByteParser::Object& data) { wrapper->Process(data); }),
        wrapper, &kWrapperKind<TResponse>};
    AddOrUpdate(operation.Code(), OperationResponseHandler<>::Of(std::move(subscriber)));
  }

  // Removes the first subscription of this handler for this operation, in
  // call order; others stay. Removing the only one leaves an empty entry.
  template <class TRequest, class TResponse>
  void OperationResponseHandlerUnsubscribe(const CustomOperations::IBaseOperation<TRequest, TResponse>& operation,
                                           const OperationResponseHandler<TResponse>& operationResponseHandler) {
    std::lock_guard lock(this->mutex_);
    auto it = operationResponseHandlers_.find(operation.Code());
    if (it == operationResponseHandlers_.end()) return;
    const auto subscribers = it->second.Subscribers();
    for (size_t i = 0; i < subscribers.size(); ++i) {
      const auto& s = subscribers[i];
      if (s.TargetKind != &kWrapperKind<TResponse>) continue;
      if (!(static_cast<const StrongOperationHandlerWrapper<TResponse>*>(s.Target.get())->OperationHandler ==
            operationResponseHandler))
        continue;
      it->second = it->second.WithoutAt(i);
      return;
    }
  }

  // The untyped form; there is no untyped unsubscribe.
  virtual void OperationResponseHandlerSubscribe(const BaseNetwork::INetworkAction& networkAction,
                                                 OperationResponseHandler<> operationResponseHandler) {
    AddOrUpdate(networkAction.Code(), operationResponseHandler);
  }

  OperationResponseHandler<> ProcessResponse(const CustomOperations::IBaseOperation<>& operation) const override {
    return this->Find(operationResponseHandlers_, operation.Code());
  }
  Protocol::Client::FailHandler FailHandler(const BaseNetwork::INetworkAction& operation) const override {
    return this->Find(failHandlers_, operation.Code());
  }
  Protocol::Client::FailGlobalHandler FailGlobalHandler() const override {
    std::lock_guard lock(this->mutex_);
    return failGlobalHandler_;
  }

 private:
  template <class T>
  static constexpr char kWrapperKind = 0;

  void AddOrUpdate(uint8_t code, const OperationResponseHandler<>& handler) {
    std::lock_guard lock(this->mutex_);
    auto& entry = operationResponseHandlers_[code];
    entry = Combine(entry, handler);
  }

  std::unordered_map<uint8_t, OperationResponseHandler<>> operationResponseHandlers_;
  // No operation fills the fail handlers; the client still asks.
  std::unordered_map<uint8_t, Protocol::Client::FailHandler> failHandlers_;
  Protocol::Client::FailGlobalHandler failGlobalHandler_;
};

}  // namespace Orvendal::Protocol::Http::Client
