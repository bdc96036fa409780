/*
 * Stores creation functions and runs them in one pass, BuildListener, where each step feeds the
 * next: the HTTP client factory goes into the transport, the decorated transport into the runner,
 * and runner, reachability and diagnostics into the module. The engine extension functions turn
 * configuration enums into such creation functions, and FromConfig applies four of them to give a
 * builder that can still be altered. No layer exists until BuildListener runs, and the layers'
 * contexts share one configuration object. With developer tools compiled in, simulated failures
 * and delays are added through the same decorator calls.
 */
#include "libs/protocol_client/network_listener_builder.h"

#include "libs/protocol_client/engine_transport_layer.h"
#include "libs/protocol_client/http2_transport_layer.h"
#include "libs/protocol_client/request_diagnostics.h"
#include "platform/engine/application_quit.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder {

using namespace Contexts;

namespace {

// Decorator chaining: the earlier decorator wraps the base, the new one
// wraps the earlier one's result.
template <class Decorator, class Context, class Base>
Decorator Chain(const Decorator& previous, Decorator next, Base Context::*base) {
  // The first decorator is stored bare; a wrapper around an empty previous would throw
  // std::bad_function_call when the listener is built.
  if (!previous) return next;
  // previous refers to the builder's own member, which the caller overwrites with this result, so
  // the lambda has to capture it by copy. Adding three decorators gives
  // third(second(first(base))): the second call stores second over first, and the third call wraps
  // that pair.
  return [previous, next = std::move(next), base](const Context& context) {
    // The context is const, so the wrapped base goes into a copy; the other fields, such as the
    // configuration, reach the next decorator unchanged.
    Context outer = context;
    outer.*base = previous(context);
    return next(outer);
  };
}

}  // namespace

// Replaces the earlier function, so the last call wins, and an empty function brings back
// BuildListener's default. WithRunner and WithReachibility follow the same rule.
NetworkListenerBuilder& NetworkListenerBuilder::WithTransport(TransportFactory factory) {
  _transportFactory = std::move(factory);
  return *this;
}
NetworkListenerBuilder& NetworkListenerBuilder::WithRunner(RunnerFactory factory) {
  _runnerFactory = std::move(factory);
  return *this;
}
NetworkListenerBuilder& NetworkListenerBuilder::WithReachibility(ReachabilityFactory factory) {
  _reachibilityFactory = std::move(factory);
  return *this;
}
// Adds to what is there instead of replacing it. Decorators survive a later WithTransport, because
// the base is chosen separately at build time.
NetworkListenerBuilder& NetworkListenerBuilder::AddTransportDecorator(TransportDecoratorFactory factory) {
  _transportDecoratorFactory =
      Chain(_transportDecoratorFactory, std::move(factory), &TransportLayerDecoratorCreationContext::BaseTransportLayer);
  return *this;
}
NetworkListenerBuilder& NetworkListenerBuilder::AddReachibilityDecorator(ReachabilityDecoratorFactory factory) {
  _reachibilityDecoratorFactory =
      Chain(_reachibilityDecoratorFactory, std::move(factory), &ReachibilityDecoratorCreationContext::BaseReachability);
  return *this;
}
// Observers keep their order of addition and none replaces another, so one added after FromConfig
// joins the one the asset chose.
NetworkListenerBuilder& NetworkListenerBuilder::AddDiagnostic(DiagnosticsFactory factory) {
  _diagnosticsFactories.push_back(std::move(factory));
  return *this;
}

std::shared_ptr<NetworkListener> NetworkListenerBuilder::BuildListener() const {
  // Made first because the transport context carries it, even when the chosen transport, such as
  // the engine one, takes no client factory.
  HttpClientFactoryPtr httpClientFactory = _httpClientFactory ? _httpClientFactory({_configs})
                                                              : std::make_shared<Transport::DefaultHttpClientFactory>();
  if (_httpClientDecorationFactory) httpClientFactory = _httpClientDecorationFactory({httpClientFactory, _configs});

  // The default transport follows the configuration's connection limit and certificate setting,
  // whereas CreateTransport passes fixed values.
  TransportPtr transport = _transportFactory ? _transportFactory({httpClientFactory, _configs})
                                             : std::make_shared<Transport::HttpClientTransportLayer>(
                                                   httpClientFactory, _configs->ServerUrl, _configs->MaxConnections, _configs->IgnoreTLS);
  if (_transportDecoratorFactory) transport = _transportDecoratorFactory({transport, httpClientFactory, _configs});

  // The transport must be fully decorated by now, or the runner would hold the bare one and bypass
  // the decorators. The default runner gets the global token alone; the link to application quit
  // is made in CreateRunner.
  RunnerPtr runner = _runnerFactory ? _runnerFactory({transport, _configs, _globalCancelationToken})
                                    : std::make_shared<Runner::TaskRequestRunner>(transport, _configs->DefaultTimeout,
                                                                                  _globalCancelationToken);
  if (_runnerDecoratorFactory) runner = _runnerDecoratorFactory({transport, runner, _configs, _globalCancelationToken});

  ReachabilityPtr reachability = _reachibilityFactory ? _reachibilityFactory({_configs}) : nullptr;
  // A missing factory and a factory that returns null, as for Custom and None, both end here. The
  // substitution comes before decoration so that a decorator gets a real base to wrap.
  if (!reachability) reachability = std::make_shared<Reachability::AlwaysReachableReachability>();
  if (_reachibilityDecoratorFactory) reachability = _reachibilityDecoratorFactory({reachability, _configs});

  std::vector<std::shared_ptr<IDiagnostics>> made;
  made.reserve(_diagnosticsFactories.size());
  for (const auto& factory : _diagnosticsFactories) made.push_back(factory({_configs}));
  // No factories give the shared empty observer, one gives that observer itself, and two or more
  // are joined. The asset's choice counts as one even when it is None, so adding one more observer
  // makes a combined pair.
  std::shared_ptr<IDiagnostics> diagnostics = made.empty()       ? EmptyDiagnostics::Instance()
                                              : made.size() == 1 ? made.front()
                                                                 : std::make_shared<CombinedDiagnostics>(std::move(made));

  // The retry count goes to the module, while the time-out has already gone to the runner.
  auto module = std::make_shared<NetworkingModule>(runner, reachability, diagnostics, _authenticationHandler,
                                                   _configs->DefaultRetryCount);
  // The listener keeps the builder's configuration object, not a copy, so two listeners from one
  // builder share it although their layers are separate.
  return std::make_shared<NetworkListener>(std::move(module), _configs);
}

NetworkListenerBuilder& EngineNetworkListenerBuilderExtension::WithTransport(NetworkListenerBuilder& builder,
                                                                             Config::TransportType transportType) {
  return builder.WithTransport(
      [transportType](const TransportLayerCreationContext& context) { return CreateTransport(context, transportType); });
}
NetworkListenerBuilder& EngineNetworkListenerBuilderExtension::WithRunner(NetworkListenerBuilder& builder,
                                                                          Config::RunnerType runnerType) {
  return builder.WithRunner([runnerType](const RunnerLayerCreationContext& context) {
    // The time-out is read at build time, so a change made through Configs() before BuildListener
    // takes effect.
    return CreateRunner(runnerType, context.TransportLayer, context.Configuration->DefaultTimeout, context.GlobalCancelationToken);
  });
}
NetworkListenerBuilder& EngineNetworkListenerBuilderExtension::WithReachability(NetworkListenerBuilder& builder,
                                                                                Config::ReachabilityType reachabilityType) {
  return builder.WithReachibility([reachabilityType](const ReachibilityCreationContext&) { return CreateReachability(reachabilityType); });
}
NetworkListenerBuilder& EngineNetworkListenerBuilderExtension::AddDiagnostic(NetworkListenerBuilder& builder,
                                                                             Config::DiagnosticsType diagnosticsType) {
  return builder.AddDiagnostic([diagnosticsType](const DiagnosticsCreationContext&) { return CreateDiagnostics(diagnosticsType); });
}

TransportPtr EngineNetworkListenerBuilderExtension::CreateTransport(const TransportLayerCreationContext& creationContext,
                                                                    Config::TransportType transportType) {
  using T = Config::TransportType;
  // Custom has no case and throws. An asset that names it needs its own WithTransport call between
  // FromConfig and BuildListener, which replaces the function that leads here.
  switch (transportType) {
    case T::EngineTransport: return std::make_shared<Http::Client::Transport::EngineTransportLayer>();
    // The fixed limit and certificate check, not the copy's fields.
    case T::HttpClientTransport:
      return std::make_shared<Transport::HttpClientTransportLayer>(creationContext.HttpClientFactory,
                                                                    creationContext.Configuration->ServerUrl, 64, false);
    case T::Http2: return std::make_shared<Transport::Http2TransportLayer>();
    default: throw platform::ArgumentOutOfRangeException("transportType");
  }
}

RunnerPtr EngineNetworkListenerBuilderExtension::CreateRunner(Config::RunnerType runnerType, TransportPtr transport,
                                                              int32_t configsDefaultTimeout, const Token& globalCancelationToken) {
  using R = Config::RunnerType;
  switch (runnerType) {
    // Both choices give the same task-based runner; the setting makes no difference between them.
    case R::CoroutineRunner:
    case R::TaskRunner: {
      platform::async::CancellationToken quit = platform::engine::ApplicationQuit::Token();
      // With a global token, either source cancels the requests. Without one, application quit
      // alone does, which is the case for BuildListener because the builder has no setter for that
      // token.
      if (globalCancelationToken)
        quit = platform::async::CancellationTokenSource::CreateLinkedTokenSource({quit, *globalCancelationToken}).Token();
      return std::make_shared<Runner::TaskRequestRunner>(std::move(transport), configsDefaultTimeout, quit);
    }
    // As with Custom, which falls to the default, the caller must replace this choice through
    // WithRunner before building.
    case R::MockRunner: throw platform::ArgumentException("Mock runner should be configured");
    default: throw platform::ArgumentOutOfRangeException("runnerType");
  }
}

ReachabilityPtr EngineNetworkListenerBuilderExtension::CreateReachability(Config::ReachabilityType reachabilityType) {
  using R = Config::ReachabilityType;
  switch (reachabilityType) {
    case R::NRR: return std::make_shared<Http::Client::NRReachability>();
    case R::Custom:
    // Custom does not throw here, unlike the transport and runner choices: without a
    // WithReachibility call the listener is treated as always reachable.
    case R::None: return nullptr;
    default: throw platform::ArgumentOutOfRangeException("reachabilityType");
  }
}

std::shared_ptr<IDiagnostics> EngineNetworkListenerBuilderExtension::CreateDiagnostics(Config::DiagnosticsType diagnasticType) {
  using D = Config::DiagnosticsType;
  switch (diagnasticType) {
    case D::Log: return std::make_shared<Http::Client::Diagnostics::EngineLogDiagnostics>();
    case D::OrvendalLog: return std::make_shared<Diagnostics::OrvendalLogDiagnostics>();
    case D::Custom:
    // Custom adds a silent observer; the real one comes from a separate AddDiagnostic call and
    // works beside it.
    case D::None: return EmptyDiagnostics::Instance();
    default: throw platform::ArgumentOutOfRangeException("diagnasticType");
  }
}

NetworkListenerBuilder EngineNetworkListenerBuilder::FromConfig(const Config::NetworkingConfig& asset) {
  // The functions added below capture enum values, not the asset or this local builder, so the
  // asset may change or go away and the builder can be returned by value.
  NetworkListenerBuilder builder(Configuration::NetworkingConfiguration::FromConfig(asset));
  EngineNetworkListenerBuilderExtension::WithTransport(builder, asset.Transport);
  EngineNetworkListenerBuilderExtension::WithRunner(builder, asset.Runner);
  EngineNetworkListenerBuilderExtension::WithReachability(builder, asset.Reachability);
  EngineNetworkListenerBuilderExtension::AddDiagnostic(builder, asset.Diagnostics);
  return builder;
}

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder

#if defined(ORV_DEVELOPER_TOOLS)
namespace Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder {

namespace {
NetworkListenerBuilder& AddSimulation(NetworkListenerBuilder& builder, std::shared_ptr<const NetworkSimulatorSettingsBuilder::DelayMap> delays) {
  // The map is captured by shared pointer, so transports from repeated builds use the same delays.
  // Both decorators take the same simulation instance, which ties simulated request failures and
  // reachability together.
  builder.AddTransportDecorator([delays = std::move(delays)](const TransportLayerDecoratorCreationContext& context) {
    return std::make_shared<Transport::ExeptionSimulatedTransportLayer>(context.BaseTransportLayer, RunnerExceptionSimulation::Instance(),
                                                                        delays);
  });
  return builder.AddReachibilityDecorator([](const ReachibilityDecoratorCreationContext& context) {
    return std::make_shared<ExceptionSimulatedReachability>(context.BaseReachability, RunnerExceptionSimulation::Instance());
  });
}
}  // namespace

NetworkListenerBuilder& ExeptionSimulationNetworkListenerBuilderExtension::WithExeptionSimulation(NetworkListenerBuilder& builder) {
  // An empty map sets no delay for any operation class.
  return AddSimulation(builder, std::make_shared<const NetworkSimulatorSettingsBuilder::DelayMap>());
}

NetworkListenerBuilder& ExeptionSimulationNetworkListenerBuilderExtension::WithNetworkSimulation(
    NetworkListenerBuilder& builder, const std::function<void(NetworkSimulatorSettingsBuilder&)>& buildAction) {
  NetworkSimulatorSettingsBuilder settings;
  // Runs at once, before the builder is touched: if the action throws, no decorator has been
  // added. The map outlives this local object through its shared pointer.
  buildAction(settings);
  return AddSimulation(builder, settings.Delays());
}

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder
#endif
