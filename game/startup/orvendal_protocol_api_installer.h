#pragma once
// The server protocol client put together in the project container: the
// local user data, the push side's logger, the environment's networking
// configuration, the persistent session, the serializer, the network
// listener with its diagnostics sinks, the operation and event clients, the
// network facade with its send-error handler, the environment's balance store
// (opened while the installer runs) and the network state observers. Nothing
// is eager; the listener, the facade and the session are made on first
// request. No push connection is configured or opened.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/networking/api_protocol.h"
#include "game/networking/custom_network.h"
#include "game/networking/custom_network_error_handler.h"
#include "game/networking/environment_controller.h"
#include "game/networking/local_preferences.h"
#include "game/networking/local_user_data.h"
#include "game/networking/log_client.h"
#include "game/networking/protocol_session.h"
#include "libs/protocol_client/http_transport.h"
#include "libs/foundation/log.h"
#include "libs/protocol_client/diagnostics.h"
#include "libs/protocol_client/hub_connection.h"
#include "libs/protocol_client/network_listener_builder.h"
#include "libs/protocol_client/operation_timings.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "libs/protocol_client/push_configuration.h"
#include "libs/protocol_client/push_event_client.h"
#include "libs/protocol_client/request_diagnostics.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/engine/main_thread_queue.h"
#if ORV_DEVELOPER_TOOLS
#include "game/dev_tools/mocks/mock_script_transport.h"
#endif

namespace game::startup {

namespace protocol_wiring {
namespace RR = Orvendal::Protocol::Http::Client::RequestRunner;
namespace PC = Orvendal::Protocol::Client::Interfaces;
using ChangePropertiesDTO = networking::ChangePropertiesDTO;
using ICustomSessionPersistence = ::Common::Protocol::CustomOperations::ICustomSessionPersistence;
using IProtocolSerializer = Orvendal::Protocol::Types::Interfaces::IProtocolSerializer;
using NetworkingConfig = RR::Config::NetworkingConfig;
using NetworkListener = RR::NetworkListener;
using ParsedOperationsLogger = RR::Diagnostics::ParsedOperationsLogger;
using IRequestSendErrorHandler = Orvendal::Protocol::Http::Client::CustomNetwork::IRequestSendErrorHandler;
using IConnectionFactory = Orvendal::SignalR::Abstractions::IConnectionFactory;
using GameNetwork = Orvendal::Exapmle::Networking::CustomNetwork;
using Events = Orvendal::Exapmle::Networking::Events;
using Operations = ::Common::Protocol::CustomOperations::Operations;
}  // namespace protocol_wiring

class ParsedOperationsLoggerFactory final : public platform::di::IFactory<protocol_wiring::ParsedOperationsLogger> {
 public:
  using Dependencies = platform::di::Deps<protocol_wiring::IProtocolSerializer>;
  explicit ParsedOperationsLoggerFactory(std::shared_ptr<const protocol_wiring::IProtocolSerializer> protocolSerializer)
      : _protocolSerializer(std::move(protocolSerializer)) {}
  // Result codes are logged by their names.
  std::shared_ptr<protocol_wiring::ParsedOperationsLogger> Create() override;

 private:
  const std::shared_ptr<const protocol_wiring::IProtocolSerializer> _protocolSerializer;
};

// The scripted request mocks of the developer tools as the listener sees
// them: given the transport, the one to use in its place. Nothing binds one
// in the game; a developer build's mock container may.
class MockScriptTransport {
 public:
  using TransportPtr = std::shared_ptr<protocol_wiring::RR::Transport::IHttpTransportLayer>;
  virtual ~MockScriptTransport() = default;
  // A transport that answers the scripted requests itself and passes the rest to `baseTransport`.
  virtual TransportPtr Decorate(TransportPtr baseTransport) = 0;
};

#if ORV_DEVELOPER_TOOLS
// The developer tools' mock transport served as the listener's mock.
class DeveloperMockScriptTransport final : public MockScriptTransport {
 public:
  using Dependencies = platform::di::Deps<dev_tools::MockScriptTransport>;
  explicit DeveloperMockScriptTransport(std::shared_ptr<dev_tools::MockScriptTransport> mock) : _mock(std::move(mock)) {}
  TransportPtr Decorate(TransportPtr baseTransport) override { return _mock->Decorate(std::move(baseTransport)); }

 private:
  const std::shared_ptr<dev_tools::MockScriptTransport> _mock;
};
#endif

class NetworkListenerFactory final : public platform::di::IFactory<protocol_wiring::NetworkListener> {
 public:
  using Dependencies = platform::di::Deps<networking::EnvironmentController, platform::di::All<protocol_wiring::RR::IDiagnostics>,
                                          platform::di::Optional<MockScriptTransport>>;
  NetworkListenerFactory(std::shared_ptr<networking::EnvironmentController> environmentController,
                         std::vector<std::shared_ptr<protocol_wiring::RR::IDiagnostics>> diagnostics,
                         std::shared_ptr<MockScriptTransport> mockTransport)
      : _environmentController(std::move(environmentController)),
        _diagnostics(std::move(diagnostics)),
        _mockTransport(std::move(mockTransport)) {}
  // The environment's configured listener with every injected sink after the
  // asset's own, and the scripted mocks in front of the transport when bound.
  std::shared_ptr<protocol_wiring::NetworkListener> Create() override;

 private:
  const std::shared_ptr<networking::EnvironmentController> _environmentController;
  const std::vector<std::shared_ptr<protocol_wiring::RR::IDiagnostics>> _diagnostics;
  const std::shared_ptr<MockScriptTransport> _mockTransport;
};

class ConnectionFactoryFactory final : public platform::di::IFactory<protocol_wiring::IConnectionFactory> {
 public:
  using Dependencies = platform::di::Deps<networking::IAccessTokenProvider>;
  explicit ConnectionFactoryFactory(std::shared_ptr<networking::IAccessTokenProvider> accessTokenProvider)
      : _accessTokenProvider(std::move(accessTokenProvider)) {}
  std::shared_ptr<protocol_wiring::IConnectionFactory> Create() override;

 private:
  const std::shared_ptr<networking::IAccessTokenProvider> _accessTokenProvider;
};

class CustomNetworkFactory final : public platform::di::IFactory<protocol_wiring::GameNetwork> {
 public:
  using Dependencies =
      platform::di::Deps<protocol_wiring::ICustomSessionPersistence, protocol_wiring::Operations, protocol_wiring::Events,
                         protocol_wiring::NetworkListener, protocol_wiring::PC::IEventHandlerBinding<protocol_wiring::ChangePropertiesDTO>,
                         Orvendal::Protocol::Http::Client::IBaseHttpOperationClient<protocol_wiring::ICustomSessionPersistence>,
                         protocol_wiring::IRequestSendErrorHandler>;
  CustomNetworkFactory(
      std::shared_ptr<protocol_wiring::ICustomSessionPersistence> protocolSession, std::shared_ptr<protocol_wiring::Operations> operations,
      std::shared_ptr<protocol_wiring::Events> events, std::shared_ptr<protocol_wiring::NetworkListener> networkListener,
      std::shared_ptr<protocol_wiring::PC::IEventHandlerBinding<protocol_wiring::ChangePropertiesDTO>> eventsBinding,
      std::shared_ptr<const Orvendal::Protocol::Http::Client::IBaseHttpOperationClient<protocol_wiring::ICustomSessionPersistence>>
          operationClient,
      std::shared_ptr<protocol_wiring::IRequestSendErrorHandler> errorHandler)
      : _protocolSession(std::move(protocolSession)),
        _operations(std::move(operations)),
        _events(std::move(events)),
        _networkListener(std::move(networkListener)),
        _eventsBinding(std::move(eventsBinding)),
        _operationClient(std::move(operationClient)),
        _errorHandler(std::move(errorHandler)) {}
  std::shared_ptr<protocol_wiring::GameNetwork> Create() override;

 private:
  const std::shared_ptr<protocol_wiring::ICustomSessionPersistence> _protocolSession;
  const std::shared_ptr<protocol_wiring::Operations> _operations;
  const std::shared_ptr<protocol_wiring::Events> _events;
  const std::shared_ptr<protocol_wiring::NetworkListener> _networkListener;
  const std::shared_ptr<protocol_wiring::PC::IEventHandlerBinding<protocol_wiring::ChangePropertiesDTO>> _eventsBinding;
  const std::shared_ptr<const Orvendal::Protocol::Http::Client::IBaseHttpOperationClient<protocol_wiring::ICustomSessionPersistence>>
      _operationClient;
  const std::shared_ptr<protocol_wiring::IRequestSendErrorHandler> _errorHandler;
};

// Bound nowhere: the client opens no push connection.
class HttpEventsHandlerFactory final
    : public platform::di::IFactory<Orvendal::Protocol::Http::Client::EventsHandling::HttpEventsHandler> {
 public:
  using Dependencies = platform::di::Deps<Orvendal::SignalR::Configuration::IConfiguration, protocol_wiring::IConnectionFactory,
                                          Orvendal::Logger::ILog, Orvendal::Protocol::Http::Client::IHttpEventClient>;
  HttpEventsHandlerFactory(std::shared_ptr<const Orvendal::SignalR::Configuration::IConfiguration> configuration,
                           std::shared_ptr<protocol_wiring::IConnectionFactory> connectionFactory,
                           std::shared_ptr<Orvendal::Logger::ILog> logger,
                           std::shared_ptr<const Orvendal::Protocol::Http::Client::IHttpEventClient> eventClient)
      : _configuration(std::move(configuration)),
        _connectionFactory(std::move(connectionFactory)),
        _logger(std::move(logger)),
        _eventClient(std::move(eventClient)) {}
  // One connection handler serves every connection description.
  std::shared_ptr<Orvendal::Protocol::Http::Client::EventsHandling::HttpEventsHandler> Create() override;

 private:
  const std::shared_ptr<const Orvendal::SignalR::Configuration::IConfiguration> _configuration;
  const std::shared_ptr<protocol_wiring::IConnectionFactory> _connectionFactory;
  const std::shared_ptr<Orvendal::Logger::ILog> _logger;
  const std::shared_ptr<const Orvendal::Protocol::Http::Client::IHttpEventClient> _eventClient;
};

// The attempt timings a program asks for (the client's --timings), one for
// the whole process: set before the game boots, it is bound in every project
// container installed while it is set, so the one instance sees the
// exchanges of each container a hard reload builds anew.
class OperationTimingsSlot {
 public:
  using Timings = protocol_wiring::RR::Diagnostics::OperationTimings;
  static void Set(std::shared_ptr<Timings> timings);
  static std::shared_ptr<Timings> Get();
  static void Reset() { Set(nullptr); }

 private:
  static std::mutex mutex_;
  static std::shared_ptr<Timings> timings_;
};

// Needs from the container it is installed into: the environment, the local
// preferences, the main-thread runner, the operation log switch, the
// network error popups' two handler contracts, and for the observers the
// cancellation service, the bad-connection view entry, the lifecycle hub and
// the observers' tuning.
class OrvendalProtocolApiInstaller final : public platform::di::Installer {
 public:
  using Dependencies = platform::di::Deps<networking::EnvironmentController>;
  explicit OrvendalProtocolApiInstaller(std::shared_ptr<networking::EnvironmentController> environmentController)
      : _environmentController(std::move(environmentController)) {}

  static constexpr int32_t DefaultBranchId = 1;
  static constexpr const char* StorageLanguage = "EN";
  static constexpr const char* AcceptLanguage = "en";
  // The push side's logger: Info, Error and Fatal.
  static constexpr Orvendal::Logger::LogLevel PushLogLevel = static_cast<Orvendal::Logger::LogLevel>(26);

  void InstallBindings() override;

 private:
  void InstallStorage();

  const std::shared_ptr<networking::EnvironmentController> _environmentController;
};

}  // namespace game::startup

// Contracts of the protocol classes bound above, and their constructions,
// whose dependencies orvendal_protocol_api_installer.cpp states.
ORV_DI_DECLARE_CONSTRUCTION(game::networking::LocalUserData);
template <>
struct platform::di::InterfacesOf<game::networking::LocalUserData> : platform::di::Contracts<game::networking::IUserData> {};
ORV_DI_DECLARE_CONSTRUCTION(game::networking::LocalUserDataAccessTokenProvider);
template <>
struct platform::di::InterfacesOf<game::networking::LocalUserDataAccessTokenProvider>
    : platform::di::Contracts<game::networking::IAccessTokenProvider> {};
template <>
struct platform::di::InterfacesOf<game::startup::protocol_wiring::NetworkingConfig>
    : platform::di::Contracts<Orvendal::Protocol::Http::Interfaces::IConfigurationsPersistence> {};
ORV_DI_DECLARE_CONSTRUCTION(game::networking::ProtocolSession);
template <>
struct platform::di::InterfacesOf<game::networking::ProtocolSession>
    : platform::di::Contracts<game::startup::protocol_wiring::ICustomSessionPersistence,
                              Orvendal::Protocol::Http::Interfaces::ISessionPersistence> {};
template <>
struct platform::di::InterfacesOf<Orvendal::Protocol::BinaryProtocolSerializer>
    : platform::di::Contracts<game::startup::protocol_wiring::IProtocolSerializer> {};
template <>
struct platform::di::InterfacesOf<game::startup::protocol_wiring::Operations>
    : platform::di::Contracts<Orvendal::Protocol::Http::Operations::HttpOperations> {};
ORV_DI_DECLARE_CONSTRUCTION(game::networking::NetworkOperationsLogger);
template <>
struct platform::di::InterfacesOf<game::networking::NetworkOperationsLogger>
    : platform::di::Contracts<game::startup::protocol_wiring::RR::IDiagnostics> {};
template <>
struct platform::di::InterfacesOf<game::networking::ApiOperationHandlerBinding>
    : platform::di::Contracts<game::startup::protocol_wiring::PC::IOperationHandlerBinding<game::networking::ChangePropertiesDTO>,
                              game::startup::protocol_wiring::PC::IOperationHandlers<game::networking::ChangePropertiesDTO>> {};
ORV_DI_DECLARE_CONSTRUCTION(game::networking::ApiOperationClient);
template <>
struct platform::di::InterfacesOf<game::networking::ApiOperationClient>
    : platform::di::Contracts<
          Orvendal::Protocol::Http::Client::IBaseHttpOperationClient<game::startup::protocol_wiring::ICustomSessionPersistence>> {};
template <>
struct platform::di::InterfacesOf<game::networking::ApiEventsHandlerBinding>
    : platform::di::Contracts<game::startup::protocol_wiring::PC::IEventHandlers<game::networking::ChangePropertiesDTO>,
                              game::startup::protocol_wiring::PC::IEventHandlerBinding<game::networking::ChangePropertiesDTO>> {};
ORV_DI_DECLARE_CONSTRUCTION(game::networking::ApiEventsClient);
template <>
struct platform::di::InterfacesOf<game::networking::ApiEventsClient>
    : platform::di::Contracts<Orvendal::Protocol::Http::Client::IHttpEventClient> {};
ORV_DI_DECLARE_CONSTRUCTION(game::networking::CustomNetworkErrorHandler);
template <>
struct platform::di::InterfacesOf<game::networking::CustomNetworkErrorHandler>
    : platform::di::Contracts<game::startup::protocol_wiring::IRequestSendErrorHandler> {};
