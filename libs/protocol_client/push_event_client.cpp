#include "libs/protocol_client/push_event_client.h"

#include "platform/async/frame_awaitables.h"
#include "platform/async/main_thread.h"
#include "platform/async/scheduler.h"
#include "platform/async/thread_pool.h"
#include "platform/async/when_all.h"
#include "platform/engine/application_quit.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Protocol::Http::Client::EventsHandling {

using platform::async::Task;

namespace {
constexpr int64_t kReconnectDelayMilliseconds = 500;
constexpr std::string_view kName = "ConnectionHandler";
}  // namespace

Task<void> TaskHelper::Delay(int64_t milliseconds) { return platform::async::DelayRealtime(milliseconds); }
platform::async::ThreadPool& TaskHelper::DefaultScheduler() { return platform::async::ThreadPool::Default(); }

void SingleThreadEventExecutor::HandleEvent(std::span<const uint8_t> eventData) const {
  // The action refers to the client, so the posted call holds it too.
  platform::async::Scheduler::Post(
      [client = eventClient_, action = eventClient_->GetEventHandlerAction(eventData)] { action(); });
}

void UnboundedEventExecutor::HandleEvent(std::span<const uint8_t> eventData) const { eventClient_->HandleEvent(eventData); }

std::shared_ptr<ConnectionHandler> ConnectionHandler::Create(std::shared_ptr<IConnectionFactory> factory,
                                                             std::shared_ptr<Logger::ILog> log) {
  if (!factory) throw platform::ArgumentNullException("factory");
  if (!log) throw platform::ArgumentNullException("log");
  return std::shared_ptr<ConnectionHandler>(new ConnectionHandler(std::move(factory), std::move(log)));
}

ConnectionHandler::ConnectionHandler(std::shared_ptr<IConnectionFactory> factory, std::shared_ptr<Logger::ILog> log)
    : connectionFactory_(std::move(factory)), log_("") {
  log_.Init(std::move(log));
}

SignalR::Abstractions::ConnectionState ConnectionHandler::ConnectionState() const {
  const auto connection = activeConnection_.load();
  return connection ? connection->State() : SignalR::Abstractions::ConnectionState::Disconnected;
}

Task<void> ConnectionHandler::ConnectAndSubscribeHubEvent(std::string url, std::string hubName, std::string eventName,
                                                          Subscribe subscribe, bool reconnecting, uint64_t generation) {
  const auto self = shared_from_this();
  const Task<void> slot = lock_.WaitAsync();
  co_await slot.ConfigureAwait(false);
  std::exception_ptr failure;
  try {
    if (activeConnection_.load()) {
      const Task<void> stop = StopConnectionUnsafeAsync();
      co_await stop.ConfigureAwait(false);
    }
    internalState_.store(reconnecting ? InternalState::Reconnecting : InternalState::Connecting);
    log_.Info("[ConnectionHandler] Starting Connection");
    std::shared_ptr<IConnection> connection = connectionFactory_->CreateConnection(url, hubName);
    if (!connection) throw platform::NullReferenceException();
    subscribe(*connection);
    const Task<void> start = connection->StartAsync();
    co_await start.ConfigureAwait(false);
    // The routine holds the handler weakly: a connection must not keep alive
    // the handler that owns it.
    connection->Closed() += [weak = weak_from_this(), url, hubName, eventName, subscribe, generation](std::exception_ptr error) {
      if (const auto handler = weak.lock()) handler->Reconnect(url, hubName, eventName, subscribe, generation, error).Forget();
    };
    activeConnection_.store(std::move(connection));
  } catch (...) {
    internalState_.store(InternalState::Disconnected);
    failure = std::current_exception();
  }
  lock_.Release();
  if (failure) std::rethrow_exception(failure);
}

Task<void> ConnectionHandler::StopConnectionAsync() {
  const auto self = shared_from_this();
  stopMark_.fetch_add(1);
  const Task<void> slot = lock_.WaitAsync();
  co_await slot.ConfigureAwait(false);
  std::exception_ptr failure;
  try {
    const std::shared_ptr<IConnection> connection = activeConnection_.exchange(nullptr);
    internalState_.store(InternalState::Stoped);
    if (connection) {
      const Task<void> stop = connection->StopAsync();
      co_await stop.ConfigureAwait(false);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  lock_.Release();
  if (failure) std::rethrow_exception(failure);
}

Task<void> ConnectionHandler::StopConnectionUnsafeAsync() {
  const std::shared_ptr<IConnection> connection = activeConnection_.exchange(nullptr);
  if (!connection) co_return;
  const Task<void> stop = connection->StopAsync();
  co_await stop.ConfigureAwait(false);
}

Task<void> ConnectionHandler::Reconnect(std::string url, std::string hubName, std::string eventName, Subscribe subscribe,
                                        uint64_t generation, std::exception_ptr error) {
  const auto self = shared_from_this();
  if (!error || !activeConnection_.load()) co_return;
  log_.Error("[{0}] Connection Closed with exception {1}", kName, error);
  // A public stop since the connect that made this loop ends it: without the
  // mark the loop would connect again after the stop.
  while (stopMark_.load() == generation) {
    const auto state = ConnectionState();
    if (state == SignalR::Abstractions::ConnectionState::Connected ||
        state == SignalR::Abstractions::ConnectionState::Connecting)
      co_return;
    std::exception_ptr attemptError;
    try {
      const Task<void> attempt = ConnectAndSubscribeHubEvent(url, hubName, eventName, subscribe, true, generation);
      co_await attempt.ConfigureAwait(false);
    } catch (...) {
      attemptError = std::current_exception();
    }
    if (!attemptError) continue;
    log_.Error("[{0}] Exception while trying to reconnect wait and try to reconnect:\n{1}", kName, attemptError);
    const Task<void> wait = TaskHelper::Delay(kReconnectDelayMilliseconds);
    co_await wait.ConfigureAwait(false);
  }
}

void ConnectionHandler::Dispose() {
  const Task<void> stop = StopConnectionAsync();
  stop.OnCompleted(
      [self = shared_from_this(), stop] {
        if (!stop.IsFaulted()) return;
        TaskHelper::DefaultScheduler().QueueUserWorkItem([self, error = stop.Exception()] {
          const platform::FormatArg arguments[] = {platform::FormatArg(kName), platform::FormatArg(error)};
          self->log_.ByLevel(Logger::LogLevel::Fatal, "[{0}] Exception while disposing connection {1}", arguments);
        });
      },
      true);
}

HttpEventsHandler::HttpEventsHandler(std::shared_ptr<const IConfiguration> configuration,
                                     ConnectionHandlerFactory connectionHandlerFactory,
                                     std::shared_ptr<const IHttpEventExecutor> httpEventExecutor)
    : connectionHandlerFactory_(std::move(connectionHandlerFactory)),
      configuration_(std::move(configuration)),
      httpEventExecutor_(std::move(httpEventExecutor)) {}

std::shared_ptr<HttpEventsHandler> HttpEventsHandler::Make(std::shared_ptr<const IConfiguration> configuration,
                                                           ConnectionHandlerFactory connectionHandlerFactory,
                                                           std::shared_ptr<const IHttpEventExecutor> httpEventExecutor) {
  auto handler = std::shared_ptr<HttpEventsHandler>(
      new HttpEventsHandler(std::move(configuration), std::move(connectionHandlerFactory), std::move(httpEventExecutor)));
  // Subscribed once the handler is shared, as the quit may already have come
  // and run the callback at once.
  handler->quitting_ = platform::engine::ApplicationQuit::Token().Register([weak = std::weak_ptr(handler)] {
    if (const auto self = weak.lock()) self->OnQuiting();
  });
  return handler;
}

namespace {
void CheckArguments(const std::shared_ptr<const IConfiguration>& configuration,
                    const HttpEventsHandler::ConnectionHandlerFactory& connectionHandlerFactory,
                    const std::shared_ptr<const IHttpEventClient>& httpEventClient) {
  if (!configuration) throw platform::ArgumentNullException("configuration");
  if (!connectionHandlerFactory) throw platform::ArgumentNullException("connectionHandlerFactory");
  if (!httpEventClient) throw platform::ArgumentNullException("httpEventClient");
}
}  // namespace

std::shared_ptr<HttpEventsHandler> HttpEventsHandler::CreateBoundedToCurrentThread(
    std::shared_ptr<const IConfiguration> configuration, ConnectionHandlerFactory connectionHandlerFactory,
    std::shared_ptr<const IHttpEventClient> httpEventClient) {
  CheckArguments(configuration, connectionHandlerFactory, httpEventClient);
  if (!platform::async::IsMainThread() || !platform::async::Scheduler::Current())
    return CreateUnbounded(std::move(configuration), std::move(connectionHandlerFactory), std::move(httpEventClient));
  return Make(std::move(configuration), std::move(connectionHandlerFactory),
              std::make_shared<SingleThreadEventExecutor>(std::move(httpEventClient)));
}

std::shared_ptr<HttpEventsHandler> HttpEventsHandler::CreateUnbounded(std::shared_ptr<const IConfiguration> configuration,
                                                                      ConnectionHandlerFactory connectionHandlerFactory,
                                                                      std::shared_ptr<const IHttpEventClient> httpEventClient) {
  CheckArguments(configuration, connectionHandlerFactory, httpEventClient);
  return Make(std::move(configuration), std::move(connectionHandlerFactory),
              std::make_shared<UnboundedEventExecutor>(std::move(httpEventClient)));
}

Task<void> HttpEventsHandler::ConnectAsync() {
  SignalR::Configuration::ConnectionList connections = configuration_->Connections();
  if (!connections)
    throw platform::ArgumentNullException(
        "_configuration", platform::FormatText("Can't use {0} because of missing connections list in it",
                                               configuration_->ToString()));
  if (connections->empty())
    platform::engine::EngineLog::LogWarning("[HttpEventsHandler] No connections configurations. Nothing to do");
  return Start(std::move(*connections));
}

namespace {
// Moves the awaiting coroutine onto a pool thread.
struct ResumeOnThreadPool {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) const {
    TaskHelper::DefaultScheduler().QueueUserWorkItem([handle] { handle.resume(); });
  }
  void await_resume() const noexcept {}
};
}  // namespace

Task<void> HttpEventsHandler::Start(std::vector<SignalRConfigurionDetails> connections) {
  const auto self = shared_from_this();
  co_await ResumeOnThreadPool{};
  {
    std::lock_guard lock(mutex_);
    connectionHandlers_.assign(connections.size(), nullptr);
  }
  std::vector<Task<void>> connects;
  connects.reserve(connections.size());
  for (size_t i = 0; i < connections.size(); ++i) connects.push_back(Connect(connections[i], i));
  const Task<void> all = platform::async::WhenAll(std::move(connects));
  co_await all.ConfigureAwait(false);
}

Task<void> HttpEventsHandler::Connect(SignalRConfigurionDetails setting, size_t index) {
  std::shared_ptr<ConnectionHandler> handler = connectionHandlerFactory_(setting);
  if (!handler) throw platform::NullReferenceException();
  {
    std::lock_guard lock(mutex_);
    if (index < connectionHandlers_.size()) connectionHandlers_[index] = handler;
  }
  std::function<void(const std::optional<std::vector<uint8_t>>&)> action =
      [executor = httpEventExecutor_](const std::optional<std::vector<uint8_t>>& eventData) {
        executor->HandleEvent(eventData ? std::span<const uint8_t>(*eventData) : std::span<const uint8_t>());
      };
  const Task<void> connect = handler->ConnectAndSubscribeHubEvent<std::vector<uint8_t>>(
      setting.Url, setting.HubName, setting.EventName, std::move(action));
  co_await connect.ConfigureAwait(false);
}

std::vector<std::shared_ptr<ConnectionHandler>> HttpEventsHandler::Handlers() const {
  std::lock_guard lock(mutex_);
  std::vector<std::shared_ptr<ConnectionHandler>> handlers;
  for (const auto& handler : connectionHandlers_)
    if (handler) handlers.push_back(handler);
  return handlers;
}

Task<void> HttpEventsHandler::StopConnectionAsync() {
  const auto handlers = Handlers();
  if (handlers.empty()) return Task<void>::CompletedTask();
  std::vector<Task<void>> stops;
  stops.reserve(handlers.size());
  for (const auto& handler : handlers) stops.push_back(handler->StopConnectionAsync());
  return platform::async::WhenAll(std::move(stops));
}

void HttpEventsHandler::OnQuiting() {
  quitting_.Dispose();
  const Task<void> stop = StopConnectionAsync();
  stop.OnCompleted([stop] {
    if (stop.IsFaulted()) platform::engine::EngineLog::LogException(stop.Exception());
  });
}

void HttpEventsHandler::Dispose() {
  std::vector<std::shared_ptr<ConnectionHandler>> handlers;
  {
    std::lock_guard lock(mutex_);
    handlers.swap(connectionHandlers_);
  }
  for (const auto& handler : handlers) {
    if (!handler) continue;
    handler->StopConnectionAsync().Forget();
    handler->Dispose();
  }
}

}  // namespace Orvendal::Protocol::Http::Client::EventsHandling
