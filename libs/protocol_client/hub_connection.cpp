#include "libs/protocol_client/hub_connection.h"

#include "platform/system/format.h"

namespace Orvendal::SignalR::Client {

namespace {

// Stands where the hub client's connection would be: it never leaves
// Disconnected, so nothing reconnects it.
class UnavailableHubConnection final : public IHubConnection {
 public:
  explicit UnavailableHubConnection(AccessTokenProvider accessTokenProvider)
      : accessTokenProvider_(std::move(accessTokenProvider)) {}

  HubConnectionState State() const override { return HubConnectionState::Disconnected; }
  platform::Event<std::exception_ptr>& Closed() override { return closed_; }
  platform::async::Task<void> StartAsync() override {
    return platform::async::Task<void>::FromException(
        std::make_exception_ptr(platform::NotSupportedException(std::string(kNoHubClientMessage))));
  }
  platform::async::Task<void> StopAsync() override { return platform::async::Task<void>::CompletedTask(); }
  platform::DisposablePtr On(std::string, std::vector<std::type_index>, Abstractions::HubEventHandler, std::any) override {
    return platform::Disposable::Empty();
  }

 private:
  AccessTokenProvider accessTokenProvider_;
  platform::Event<std::exception_ptr> closed_;
};

}  // namespace

Abstractions::ConnectionState ToConnectionState(HubConnectionState state) {
  switch (state) {
    case HubConnectionState::Disconnected: return Abstractions::ConnectionState::Disconnected;
    case HubConnectionState::Connected: return Abstractions::ConnectionState::Connected;
    case HubConnectionState::Connecting: return Abstractions::ConnectionState::Connecting;
    case HubConnectionState::Reconnecting: return Abstractions::ConnectionState::Reconnecting;
  }
  throw platform::ArgumentOutOfRangeException(
      "state", platform::FormatText("Invalid HubConnectionState {0}", static_cast<int32_t>(state)));
}

ConnectionFactory::ConnectionFactory(AccessTokenProvider accessTokenProvider)
    : configureConnection_([accessTokenProvider = std::move(accessTokenProvider)](const std::string&) {
        return std::make_shared<UnavailableHubConnection>(accessTokenProvider);
      }) {}

std::shared_ptr<Abstractions::IConnection> ConnectionFactory::CreateConnection(const std::string& url, const std::string&) {
  return std::make_shared<Connection>(configureConnection_(url), url);
}

}  // namespace Orvendal::SignalR::Client
