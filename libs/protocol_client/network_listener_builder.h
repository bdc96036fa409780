#pragma once
// Assembles the request stack from one configuration: HTTP client factory,
// transport, runner, reachability check and observers, joined into the
// networking module a NetworkListener holds. Each piece has an optional
// creation function; transports and reachability checks also take
// decorators, which wrap in the order they were added (the last added is
// the outermost). A builder is used by one thread at a time; each build
// makes a fresh set of objects.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "libs/protocol_client/diagnostics.h"
#include "libs/protocol_client/http_client_transport_layer.h"
#include "libs/protocol_client/http_transport.h"
#include "libs/protocol_client/networking_config.h"
#include "libs/protocol_client/networking_module.h"
#include "libs/protocol_client/reachability.h"
#include "libs/protocol_client/task_request_runner.h"
#include "platform/async/cancellation.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner {

class NetworkListener {
 public:
  NetworkListener(std::shared_ptr<RequestRunner::NetworkingModule> networkingModule,
                  std::shared_ptr<Configuration::NetworkingConfiguration> config)
      : NetworkingModule(std::move(networkingModule)), Config(std::move(config)) {}

  const std::shared_ptr<RequestRunner::NetworkingModule> NetworkingModule;
  const std::shared_ptr<Configuration::NetworkingConfiguration> Config;
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner

namespace Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder::Contexts {

using ConfigurationPtr = std::shared_ptr<Configuration::NetworkingConfiguration>;
using TransportPtr = std::shared_ptr<Transport::IHttpTransportLayer>;
using HttpClientFactoryPtr = std::shared_ptr<Transport::IHttpClientFactory>;
using RunnerPtr = std::shared_ptr<Runner::IRequestRunnerLayer>;
using ReachabilityPtr = std::shared_ptr<Reachability::IReachability>;
using Token = std::optional<platform::async::CancellationToken>;

struct TransportLayerCreationContext {
  HttpClientFactoryPtr HttpClientFactory;
  ConfigurationPtr Configuration;
};
struct TransportLayerDecoratorCreationContext {
  TransportPtr BaseTransportLayer;
  HttpClientFactoryPtr HttpClientFactory;
  ConfigurationPtr Configuration;
};
struct HttpClientFactoryCreationContext {
  ConfigurationPtr Configuration;
};
struct HttpClientFactoryDecorationContext {
  HttpClientFactoryPtr BaseHttpClientFactory;
  ConfigurationPtr Configuration;
};
struct RunnerLayerCreationContext {
  TransportPtr TransportLayer;
  ConfigurationPtr Configuration;
  Token GlobalCancelationToken;
};
struct RunnerLayerDecoratorCreationContext {
  TransportPtr TransportLayer;
  RunnerPtr BaseRunnerLayer;
  ConfigurationPtr Configuration;
  Token GlobalCancelationToken;
};
struct ReachibilityCreationContext {
  ConfigurationPtr Configuration;
};
struct ReachibilityDecoratorCreationContext {
  ReachabilityPtr BaseReachability;
  ConfigurationPtr Configuration;
};
struct DiagnosticsCreationContext {
  ConfigurationPtr Configuration;
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder::Contexts

namespace Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder {

class NetworkListenerBuilder {
 public:
  template <class R, class C>
  using Factory = std::function<R(const C&)>;
  using TransportFactory = Factory<Contexts::TransportPtr, Contexts::TransportLayerCreationContext>;
  using TransportDecoratorFactory = Factory<Contexts::TransportPtr, Contexts::TransportLayerDecoratorCreationContext>;
  using HttpClientFactoryFactory = Factory<Contexts::HttpClientFactoryPtr, Contexts::HttpClientFactoryCreationContext>;
  using HttpClientDecorationFactory = Factory<Contexts::HttpClientFactoryPtr, Contexts::HttpClientFactoryDecorationContext>;
  using RunnerFactory = Factory<Contexts::RunnerPtr, Contexts::RunnerLayerCreationContext>;
  using RunnerDecoratorFactory = Factory<Contexts::RunnerPtr, Contexts::RunnerLayerDecoratorCreationContext>;
  using ReachabilityFactory = Factory<Contexts::ReachabilityPtr, Contexts::ReachibilityCreationContext>;
  using ReachabilityDecoratorFactory = Factory<Contexts::ReachabilityPtr, Contexts::ReachibilityDecoratorCreationContext>;
  using DiagnosticsFactory = Factory<std::shared_ptr<IDiagnostics>, Contexts::DiagnosticsCreationContext>;

  explicit NetworkListenerBuilder(std::shared_ptr<Configuration::NetworkingConfiguration> configs)
      : _configs(std::move(configs)) {}

  NetworkListenerBuilder& WithTransport(TransportFactory factory);
  NetworkListenerBuilder& WithRunner(RunnerFactory factory);
  NetworkListenerBuilder& WithReachibility(ReachabilityFactory factory);
  NetworkListenerBuilder& AddTransportDecorator(TransportDecoratorFactory factory);
  NetworkListenerBuilder& AddReachibilityDecorator(ReachabilityDecoratorFactory factory);
  NetworkListenerBuilder& AddDiagnostic(DiagnosticsFactory factory);

  // An error of a creation or decorator function leaves unchanged.
  std::shared_ptr<NetworkListener> BuildListener() const;

  const std::shared_ptr<Configuration::NetworkingConfiguration>& Configs() const { return _configs; }

 private:
  std::shared_ptr<Configuration::NetworkingConfiguration> _configs;
  TransportFactory _transportFactory;
  TransportDecoratorFactory _transportDecoratorFactory;
  // No operation sets these four: the default HTTP client factory, no runner
  // decorator, no authentication handler, no global token.
  HttpClientFactoryFactory _httpClientFactory;
  HttpClientDecorationFactory _httpClientDecorationFactory;
  RunnerFactory _runnerFactory;
  RunnerDecoratorFactory _runnerDecoratorFactory;
  ReachabilityFactory _reachibilityFactory;
  ReachabilityDecoratorFactory _reachibilityDecoratorFactory;
  std::vector<DiagnosticsFactory> _diagnosticsFactories;
  AuthenticationHandler _authenticationHandler;
  Contexts::Token _globalCancelationToken;
};

// The four choices of a configuration asset turned into creation functions.
// They run when the listener is built, so a bad choice fails BuildListener.
struct EngineNetworkListenerBuilderExtension {
  static NetworkListenerBuilder& WithTransport(NetworkListenerBuilder& builder, Config::TransportType transportType);
  static NetworkListenerBuilder& WithRunner(NetworkListenerBuilder& builder, Config::RunnerType runnerType);
  static NetworkListenerBuilder& WithReachability(NetworkListenerBuilder& builder, Config::ReachabilityType reachabilityType);
  static NetworkListenerBuilder& AddDiagnostic(NetworkListenerBuilder& builder, Config::DiagnosticsType diagnosticsType);

  static Contexts::TransportPtr CreateTransport(const Contexts::TransportLayerCreationContext& creationContext,
                                                Config::TransportType transportType);
  static Contexts::RunnerPtr CreateRunner(Config::RunnerType runnerType, Contexts::TransportPtr transport,
                                          int32_t configsDefaultTimeout, const Contexts::Token& globalCancelationToken);
  // Null for Custom and None.
  static Contexts::ReachabilityPtr CreateReachability(Config::ReachabilityType reachabilityType);
  static std::shared_ptr<IDiagnostics> CreateDiagnostics(Config::DiagnosticsType diagnasticType);
};

struct EngineNetworkListenerBuilder {
  // A configured builder over a copy of the asset, not yet built.
  static NetworkListenerBuilder FromConfig(const Config::NetworkingConfig& asset);
  static NetworkListenerBuilder FromCurrentConfig() { return FromConfig(Config::NetworkingConfig::Current()); }
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder

#if defined(ORV_DEVELOPER_TOOLS)
#include <chrono>
#include <typeindex>
#include <unordered_map>

#include "libs/protocol_client/exception_simulation.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder {

// Delays by operation class for the network simulation.
class NetworkSimulatorSettingsBuilder {
 public:
  using DelayMap = Transport::ExeptionSimulatedTransportLayer::DelayMap;
  template <class TOperation>
  NetworkSimulatorSettingsBuilder& SetDelay(std::chrono::milliseconds delay) {
    (*_delays)[std::type_index(typeid(TOperation))] = delay;
    return *this;
  }
  // The map itself: the simulated transport reads later changes too.
  const std::shared_ptr<DelayMap>& Delays() const { return _delays; }

 private:
  std::shared_ptr<DelayMap> _delays = std::make_shared<DelayMap>();
};

// The failure and delay simulation decorators; nothing in the client calls them.
struct ExeptionSimulationNetworkListenerBuilderExtension {
  static NetworkListenerBuilder& WithExeptionSimulation(NetworkListenerBuilder& builder);
  static NetworkListenerBuilder& WithNetworkSimulation(NetworkListenerBuilder& builder,
                                                       const std::function<void(NetworkSimulatorSettingsBuilder&)>& buildAction);
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder
#endif
