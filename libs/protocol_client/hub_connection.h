#pragma once
// The push client's view of a real-time hub connection: start, stop, state,
// the closed notification and named events with typed arguments; a factory
// that makes one for a URL; and the adapter over the hub client library.
//
// No hub client library ships in this build: the factory's connections
// refuse to start (see ConnectionFactory). Tests use a fake connection.
#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/async/task.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/system/exceptions.h"

namespace Orvendal::SignalR::Abstractions {

enum class ConnectionState : int32_t { Connecting = 0, Connected = 1, Reconnecting = 2, Disconnected = 3 };

// The received arguments of one hub event, and the state given to On.
using HubEventHandler = std::function<platform::async::Task<void>(std::span<const std::any> arguments, const std::any& state)>;

class IConnection {
 public:
  virtual ~IConnection() = default;
  virtual ConnectionState State() const = 0;
  // Raised with the error that ended the connection, or null after a stop.
  virtual platform::Event<std::exception_ptr>& Closed() = 0;
  virtual platform::async::Task<void> StartAsync() = 0;
  virtual platform::async::Task<void> StopAsync() = 0;
  // The subscription ends when the returned handle is disposed.
  virtual platform::DisposablePtr On(std::string eventName, std::vector<std::type_index> parametersTypes,
                                     HubEventHandler handler, std::any state) = 0;
};

class IConnectionFactory {
 public:
  virtual ~IConnectionFactory() = default;
  virtual std::shared_ptr<IConnection> CreateConnection(const std::string& url, const std::string& hubName) = 0;
};

}  // namespace Orvendal::SignalR::Abstractions

namespace Orvendal::SignalR::Extension {

struct OnExtension {
  // Subscribes `action` to `eventName` with one argument of type T. An
  // absent argument reaches the action as nothing; an argument of another
  // type is a cast error at dispatch.
  template <class T>
  static platform::DisposablePtr On(Abstractions::IConnection& connection, std::string eventName,
                                    std::function<void(const std::optional<T>&)> action) {
    using Action = std::function<void(const std::optional<T>&)>;
    return connection.On(
        std::move(eventName), {std::type_index(typeid(T))},
        [](std::span<const std::any> arguments, const std::any& state) -> platform::async::Task<void> {
          const Action* typedAction = std::any_cast<Action>(&state);
          if (!typedAction) throw platform::InvalidCastException();
          std::optional<T> argument;
          if (!arguments.empty() && arguments[0].has_value()) {
            const T* typed = std::any_cast<T>(&arguments[0]);
            if (!typed) throw platform::InvalidCastException();
            argument = *typed;
          }
          (*typedAction)(argument);
          return platform::async::Task<void>::CompletedTask();
        },
        std::any(std::move(action)));
  }
};

}  // namespace Orvendal::SignalR::Extension

namespace Orvendal::SignalR::Client {

// The hub client library's own states and connection object.
enum class HubConnectionState : int32_t { Disconnected = 0, Connected = 1, Connecting = 2, Reconnecting = 3 };

class IHubConnection {
 public:
  virtual ~IHubConnection() = default;
  virtual HubConnectionState State() const = 0;
  virtual platform::Event<std::exception_ptr>& Closed() = 0;
  virtual platform::async::Task<void> StartAsync() = 0;
  virtual platform::async::Task<void> StopAsync() = 0;
  virtual platform::DisposablePtr On(std::string eventName, std::vector<std::type_index> parametersTypes,
                                     Abstractions::HubEventHandler handler, std::any state) = 0;
};

// ArgumentOutOfRangeException for "state" on a value outside the table.
Abstractions::ConnectionState ToConnectionState(HubConnectionState state);

class Connection final : public Abstractions::IConnection {
 public:
  Connection(std::shared_ptr<IHubConnection> hubConnection, std::string url)
      : hubConnection_(std::move(hubConnection)), url_(std::move(url)) {}

  const std::string& Url() const { return url_; }
  Abstractions::ConnectionState State() const override { return ToConnectionState(hubConnection_->State()); }
  platform::Event<std::exception_ptr>& Closed() override { return hubConnection_->Closed(); }
  platform::async::Task<void> StartAsync() override { return hubConnection_->StartAsync(); }
  platform::async::Task<void> StopAsync() override { return hubConnection_->StopAsync(); }
  platform::DisposablePtr On(std::string eventName, std::vector<std::type_index> parametersTypes,
                             Abstractions::HubEventHandler handler, std::any state) override {
    return hubConnection_->On(std::move(eventName), std::move(parametersTypes), std::move(handler), std::move(state));
  }

 private:
  const std::shared_ptr<IHubConnection> hubConnection_;
  const std::string url_;
};

using AccessTokenProvider = std::function<platform::async::Task<std::string>()>;

// The hub name is not used: the URL of a setting addresses the hub itself.
// With no hub client in this build, every connection it makes fails
// StartAsync with NotSupportedException.
class ConnectionFactory final : public Abstractions::IConnectionFactory {
 public:
  explicit ConnectionFactory(AccessTokenProvider accessTokenProvider);
  std::shared_ptr<Abstractions::IConnection> CreateConnection(const std::string& url, const std::string& hubName) override;

 private:
  std::function<std::shared_ptr<IHubConnection>(const std::string& url)> configureConnection_;
};

inline constexpr std::string_view kNoHubClientMessage =
    "no hub client in this build: a push connection cannot be started";

}  // namespace Orvendal::SignalR::Client
