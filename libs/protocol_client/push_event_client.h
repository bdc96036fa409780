#pragma once
// The push-event client: one hub connection per configured setting, each
// subscribed to the hub event that carries server pushes, whose frames go
// to the event client. A connection that closes with an error is connected
// again until it connects or is stopped.
//
// Threads: ConnectAsync works on the thread pool and every await inside a
// connection handler resumes where the awaited work completed (a pool
// thread, the hub client's thread, or the frame loop for the waits between
// attempts). Connects and stops of one handler run one at a time, in the
// order they asked.
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "libs/foundation/log.h"
#include "libs/protocol_client/event_client.h"
#include "libs/protocol_client/hub_connection.h"
#include "libs/protocol_client/push_configuration.h"
#include "platform/async/async_semaphore.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/async/thread_pool.h"
#include "platform/system/atomic_shared_ptr.h"
#include "platform/system/disposable.h"

namespace Orvendal::Protocol::Http::Client::EventsHandling {

using SignalR::Abstractions::ConnectionState;
using SignalR::Abstractions::IConnection;
using SignalR::Abstractions::IConnectionFactory;
using SignalR::Configuration::IConfiguration;
using SignalR::Configuration::SignalRConfigurionDetails;

struct TaskHelper {
  // On the real-time clock of the frame loop.
  static platform::async::Task<void> Delay(int64_t milliseconds);
  static platform::async::ThreadPool& DefaultScheduler();
};

class IHttpEventExecutor {
 public:
  virtual ~IHttpEventExecutor() = default;
  virtual void HandleEvent(std::span<const uint8_t> eventData) const = 0;
};

// Decodes on the receiving thread, then runs the handlers on the main
// thread, in receiving order. A frame that does not decode fails here,
// before anything is posted.
class SingleThreadEventExecutor final : public IHttpEventExecutor {
 public:
  explicit SingleThreadEventExecutor(std::shared_ptr<const IHttpEventClient> eventClient)
      : eventClient_(std::move(eventClient)) {}
  void HandleEvent(std::span<const uint8_t> eventData) const override;

 private:
  const std::shared_ptr<const IHttpEventClient> eventClient_;
};

// Decodes and runs the handlers on the receiving thread.
class UnboundedEventExecutor final : public IHttpEventExecutor {
 public:
  explicit UnboundedEventExecutor(std::shared_ptr<const IHttpEventClient> eventClient)
      : eventClient_(std::move(eventClient)) {}
  void HandleEvent(std::span<const uint8_t> eventData) const override;

 private:
  const std::shared_ptr<const IHttpEventClient> eventClient_;
};

enum class InternalState : int32_t { Connecting = 0, Connected = 1, Stoped = 2, Disconnected = 3, Reconnecting = 4 };

// One connection at a time. Held by shared pointer: its connects, stops and
// reconnect loops keep it alive while they run.
class ConnectionHandler final : public platform::IDisposable, public std::enable_shared_from_this<ConnectionHandler> {
 public:
  // ArgumentNullException for "factory", then "log".
  static std::shared_ptr<ConnectionHandler> Create(std::shared_ptr<IConnectionFactory> factory,
                                                   std::shared_ptr<Logger::ILog> log);

  // Stops the active connection first. Completes once the new connection has
  // started; a connection that later closes with an error is connected again
  // every 500 ms until it connects or StopConnectionAsync is called.
  template <class T>
  platform::async::Task<void> ConnectAndSubscribeHubEvent(std::string url, std::string hubName, std::string eventName,
                                                          std::function<void(const std::optional<T>&)> action) {
    Subscribe subscribe = [eventName, action = std::move(action)](IConnection& connection) {
      return SignalR::Extension::OnExtension::On<T>(connection, eventName, action);
    };
    // An explicit connect starts from the current stop mark: stops before it
    // do not end the loops of its connection.
    return ConnectAndSubscribeHubEvent(std::move(url), std::move(hubName), std::move(eventName), std::move(subscribe), false,
                                       stopMark_.load());
  }

  // Also ends every reconnect loop of the connections made before it.
  platform::async::Task<void> StopConnectionAsync();
  // Starts a stop; a failure of it is logged at Fatal level.
  void Dispose() override;

  // The active connection's state; Disconnected with none.
  SignalR::Abstractions::ConnectionState ConnectionState() const;
  InternalState InternalStateValue() const { return internalState_.load(); }

 private:
  using Subscribe = std::function<platform::DisposablePtr(IConnection&)>;

  ConnectionHandler(std::shared_ptr<IConnectionFactory> factory, std::shared_ptr<Logger::ILog> log);

  platform::async::Task<void> ConnectAndSubscribeHubEvent(std::string url, std::string hubName, std::string eventName,
                                                          Subscribe subscribe, bool reconnecting, uint64_t generation);
  platform::async::Task<void> StopConnectionUnsafeAsync();
  platform::async::Task<void> Reconnect(std::string url, std::string hubName, std::string eventName, Subscribe subscribe,
                                        uint64_t generation, std::exception_ptr error);

  const std::shared_ptr<IConnectionFactory> connectionFactory_;
  Logger::InternalLog log_;
  std::atomic<InternalState> internalState_{InternalState::Connecting};
  platform::AtomicSharedPtr<IConnection> activeConnection_;
  platform::async::AsyncSemaphore lock_{1};
  // Raised by every public stop; a reconnect loop of an older generation ends.
  std::atomic<uint64_t> stopMark_{0};
};

class HttpEventsHandler final : public platform::IDisposable, public std::enable_shared_from_this<HttpEventsHandler> {
 public:
  using ConnectionHandlerFactory = std::function<std::shared_ptr<ConnectionHandler>(const SignalRConfigurionDetails&)>;

  // Handlers run on the main thread when made there with a frame loop
  // running; otherwise as CreateUnbounded. ArgumentNullException for
  // "configuration", "connectionHandlerFactory", "httpEventClient".
  static std::shared_ptr<HttpEventsHandler> CreateBoundedToCurrentThread(
      std::shared_ptr<const IConfiguration> configuration, ConnectionHandlerFactory connectionHandlerFactory,
      std::shared_ptr<const IHttpEventClient> httpEventClient);
  // Handlers run on the thread that received the event.
  static std::shared_ptr<HttpEventsHandler> CreateUnbounded(std::shared_ptr<const IConfiguration> configuration,
                                                            ConnectionHandlerFactory connectionHandlerFactory,
                                                            std::shared_ptr<const IHttpEventClient> httpEventClient);

  // Fails at once, with ArgumentNullException for "_configuration", when the
  // configuration has no connection list.
  platform::async::Task<void> ConnectAsync();
  platform::async::Task<void> StopConnectionAsync();
  void Dispose() override;

  const IHttpEventExecutor& Executor() const { return *httpEventExecutor_; }

 private:
  HttpEventsHandler(std::shared_ptr<const IConfiguration> configuration, ConnectionHandlerFactory connectionHandlerFactory,
                    std::shared_ptr<const IHttpEventExecutor> httpEventExecutor);
  static std::shared_ptr<HttpEventsHandler> Make(std::shared_ptr<const IConfiguration> configuration,
                                                 ConnectionHandlerFactory connectionHandlerFactory,
                                                 std::shared_ptr<const IHttpEventExecutor> httpEventExecutor);

  platform::async::Task<void> Start(std::vector<SignalRConfigurionDetails> connections);
  platform::async::Task<void> Connect(SignalRConfigurionDetails setting, size_t index);
  void OnQuiting();
  std::vector<std::shared_ptr<ConnectionHandler>> Handlers() const;

  const ConnectionHandlerFactory connectionHandlerFactory_;
  const std::shared_ptr<const IConfiguration> configuration_;
  const std::shared_ptr<const IHttpEventExecutor> httpEventExecutor_;
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<ConnectionHandler>> connectionHandlers_;
  platform::async::CancellationTokenRegistration quitting_;
};

}  // namespace Orvendal::Protocol::Http::Client::EventsHandling
