/*
 * Stands in for the hub server: the factory creates connections whose start and stop outcomes a
 * test controls, and keeps every one so the test can reach those made by the code it exercises.
 * Start failures and holds are set on the factory and fixed in a connection when it is created, so
 * a later change affects only later connections. On records handlers, and Deliver runs them for
 * the test. The connection state is atomic, while the subscriptions and the factory's settings are
 * guarded by a mutex in their own object.
 */
#pragma once
// A hub connection in memory. Start goes Connecting then Connected (or
// fails, back to Disconnected); a start can be held until the test lets it
// finish. Stopping a closed connection does nothing; stopping a live one
// raises Closed with no error. The test closes it with an error and
// delivers hub events. Safe from any thread.
#include <any>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "libs/protocol_client/hub_connection.h"

namespace TestPush {

using Orvendal::SignalR::Abstractions::ConnectionState;
using Orvendal::SignalR::Abstractions::HubEventHandler;
using platform::async::Task;

class FakeHubConnection final : public Orvendal::SignalR::Abstractions::IConnection {
 public:
  FakeHubConnection(std::string url, std::string hubName, std::exception_ptr startFailure, bool holdStart)
      : Url(std::move(url)), HubName(std::move(hubName)), startFailure_(std::move(startFailure)), holdStart_(holdStart) {}

  ConnectionState State() const override { return state_.load(); }
  platform::Event<std::exception_ptr>& Closed() override { return closed_; }

  Task<void> StartAsync() override {
    state_ = ConnectionState::Connecting;
    // A failure takes precedence over a hold, so a connection given both fails at once without
    // waiting for ReleaseStart. The error travels in the returned task instead of being thrown
    // here.
    if (startFailure_) {
      state_ = ConnectionState::Disconnected;
      return Task<void>::FromException(startFailure_);
    }
    // The state stays Connecting until ReleaseStart opens the gate.
    if (holdStart_) return FinishStart();
    state_ = ConnectionState::Connected;
    return Task<void>::CompletedTask();
  }
  // Ends a held start.
  void ReleaseStart() { startGate_.TrySetResult(); }

  Task<void> StopAsync() override {
    // A failing stop leaves the state as it was and raises no Closed event.
    if (stopFailure_) return Task<void>::FromException(stopFailure_);
    // Swapping and testing in one step means that of two stops racing on a live connection only
    // one raises Closed. The state is already Disconnected when that happens.
    if (state_.exchange(ConnectionState::Disconnected) == ConnectionState::Disconnected)
      return Task<void>::CompletedTask();
    closed_(nullptr);
    return Task<void>::CompletedTask();
  }
  // Applies to later stops until changed; a null error lets them succeed again.
  void FailStops(std::exception_ptr error) { stopFailure_ = std::move(error); }

  // Subscriptions are only ever added: the returned handle is an empty one, so disposing of it
  // does not end delivery to the handler.
  platform::DisposablePtr On(std::string eventName, std::vector<std::type_index> parametersTypes, HubEventHandler handler,
                             std::any state) override {
    std::lock_guard lock(mutex_);
    subscriptions_.push_back({std::move(eventName), std::move(parametersTypes), std::move(handler), std::move(state)});
    return platform::Disposable::Empty();
  }

  // The server or the network ends the connection.
  void CloseWithError(std::exception_ptr error) {
    state_ = ConnectionState::Disconnected;
    closed_(std::move(error));
  }
  // Runs the subscribers of `eventName` with `arguments`, as the hub client's receiving thread would.
  void Deliver(const std::string& eventName, std::vector<std::any> arguments) {
    // Handlers run from copies after the lock is released. They may therefore call On or Deliver
    // themselves, which would lock this non-recursive mutex twice if it were still held.
    std::vector<Subscription> matching;
    {
      std::lock_guard lock(mutex_);
      for (const auto& s : subscriptions_)
        if (s.eventName == eventName) matching.push_back(s);
    }
    // Result waits for the handler's task, so handlers run one after another in subscription
    // order.
    for (const auto& s : matching) s.handler(arguments, s.state).Result();
  }
  // Gives the types of the first subscription to the event. An unknown event and one subscribed
  // without parameters both give an empty list.
  std::vector<std::type_index> ParameterTypes(const std::string& eventName) const {
    std::lock_guard lock(mutex_);
    for (const auto& s : subscriptions_)
      if (s.eventName == eventName) return s.parametersTypes;
    return {};
  }

  const std::string Url;
  const std::string HubName;

 private:
  struct Subscription {
    std::string eventName;
    std::vector<std::type_index> parametersTypes;
    HubEventHandler handler;
    std::any state;
  };

  // The coroutine uses members after it resumes, so the connection must outlive a held start. Its
  // task completes only after the state has become Connected.
  Task<void> FinishStart() {
    const Task<void> started = startGate_.Task();
    co_await started.ConfigureAwait(false);
    state_ = ConnectionState::Connected;
  }

  std::atomic<ConnectionState> state_{ConnectionState::Disconnected};
  platform::Event<std::exception_ptr> closed_;
  const std::exception_ptr startFailure_;
  const bool holdStart_;
  platform::async::TaskCompletionSource<void> startGate_;
  std::exception_ptr stopFailure_;
  mutable std::mutex mutex_;
  std::vector<Subscription> subscriptions_;
};

class FakeConnectionFactory final : public Orvendal::SignalR::Abstractions::IConnectionFactory {
 public:
  std::shared_ptr<Orvendal::SignalR::Abstractions::IConnection> CreateConnection(const std::string& url,
                                                                                 const std::string& hubName) override {
    std::lock_guard lock(mutex_);
    std::exception_ptr failure;
    // The outcome is settled here, not in StartAsync, so a connection that is never started still
    // uses up one failure. After FailStarts(2) the count goes 2, 1, 0 over two failing connections
    // and the third can start. The count also runs down while failAll_ is set.
    if (failAll_ || failures_ > 0) {
      failure = std::make_exception_ptr(platform::InvalidOperationException("server unreachable"));
      if (failures_ > 0) --failures_;
    }
    auto connection = std::make_shared<FakeHubConnection>(url, hubName, failure, holdStarts_);
    connections_.push_back(connection);
    return connection;
  }

  // The next `count` connections fail to start; with `all`, every one does.
  void FailStarts(int count) {
    std::lock_guard lock(mutex_);
    failures_ = count;
  }
  void FailAllStarts(bool all) {
    std::lock_guard lock(mutex_);
    failAll_ = all;
  }
  // Connections already created keep their hold and still need ReleaseStart.
  void HoldStarts(bool hold) {
    std::lock_guard lock(mutex_);
    holdStarts_ = hold;
  }
  // Returns a snapshot in creation order. Count and Last go through it, so they must not lock
  // mutex_ themselves.
  std::vector<std::shared_ptr<FakeHubConnection>> Connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
  }
  size_t Count() const { return Connections().size(); }
  // Null until the first connection is created.
  std::shared_ptr<FakeHubConnection> Last() const {
    auto all = Connections();
    return all.empty() ? nullptr : all.back();
  }

 private:
  mutable std::mutex mutex_;
  int failures_ = 0;
  bool failAll_ = false;
  bool holdStarts_ = false;
  std::vector<std::shared_ptr<FakeHubConnection>> connections_;
};

}  // namespace TestPush
