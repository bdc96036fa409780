/*
 * Wires the protocol client into the project container. Most bindings only describe how to make an
 * object, and the factories here then build the listener, the network facade and their helpers
 * from injected parts. Request sinks come from several bindings of one diagnostics contract, which
 * the listener collects when it is built. The balance store is the exception to this laziness: it
 * is created, bound and initialized during the install. The timings slot is process-wide state,
 * read once per install.
 */
#include "game/startup/orvendal_protocol_api_installer.h"

#include "game/startup/bindings/protocol_bindings.h"
#include "game/startup/network_state_observer_installer.h"
#include "libs/storage/storage_initializer.h"
#include "libs/storage/storage_logger.h"
#include "libs/storage/storage_preloader.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/data/change_properties_dto.h"

// The protocol classes' constructions, which their binding states here.
ORV_DI_DEFINE_CONSTRUCTION(game::networking::LocalUserData, game::networking::LocalPreferences)
ORV_DI_DEFINE_CONSTRUCTION(game::networking::LocalUserDataAccessTokenProvider, game::networking::LocalUserData)
ORV_DI_DEFINE_CONSTRUCTION(game::networking::ProtocolSession, platform::di::Arg<std::string>, platform::engine::IMainThreadRunner,
                           game::networking::LocalPreferences)
ORV_DI_DEFINE_CONSTRUCTION(game::networking::NetworkOperationsLogger, game::networking::INetworkingLogBalancingProvider,
                           game::startup::protocol_wiring::ParsedOperationsLogger)
ORV_DI_DEFINE_CONSTRUCTION(game::networking::ApiOperationClient, game::startup::protocol_wiring::IProtocolSerializer,
                           game::startup::protocol_wiring::PC::IOperationHandlers<game::networking::ChangePropertiesDTO>,
                           Orvendal::Protocol::Http::Operations::HttpOperations,
                           Orvendal::Protocol::Http::Interfaces::IConfigurationsPersistence)
ORV_DI_DEFINE_CONSTRUCTION(game::networking::ApiEventsClient, game::startup::protocol_wiring::IProtocolSerializer,
                           game::startup::protocol_wiring::PC::IEventHandlers<game::networking::ChangePropertiesDTO>,
                           Orvendal::Protocol::Http::Events::BaseHttpEvents)
ORV_DI_DEFINE_CONSTRUCTION(game::networking::CustomNetworkErrorHandler, game::networking::IFatalNetworkErrorHandler,
                           game::networking::INetworkErrorHandler)

namespace game::startup {

using namespace protocol_wiring;
namespace BS = Orvendal::BalanceStorage;

// Guards timings_, which is reached only through Set and Get, so the slot can be used from
// different threads.
std::mutex OperationTimingsSlot::mutex_;
std::shared_ptr<OperationTimingsSlot::Timings> OperationTimingsSlot::timings_;

// The previous timings are released while the lock is held. If this was their last owner, their
// destructor runs here and must not call back into the slot.
void OperationTimingsSlot::Set(std::shared_ptr<Timings> timings) {
  std::lock_guard lock(mutex_);
  timings_ = std::move(timings);
}

// Returns a copy of the pointer made under the lock, so the caller's timings stay alive after a
// later Set or Reset.
std::shared_ptr<OperationTimingsSlot::Timings> OperationTimingsSlot::Get() {
  std::lock_guard lock(mutex_);
  return timings_;
}

// The type argument supplies the enum whose names the logger prints for result codes.
std::shared_ptr<ParsedOperationsLogger> ParsedOperationsLoggerFactory::Create() {
  return ParsedOperationsLogger::For<::Common::Protocol::CustomErrorCode>(_protocolSerializer,
                                                                           std::make_shared<networking::CustomLogWriter>());
}

std::shared_ptr<NetworkListener> NetworkListenerFactory::Create() {
  // The configuration is taken straight from the environment and not from the container's
  // NetworkingConfig binding, so rebinding that does not change the listener. The environment is
  // read once, when the listener is built.
  const auto config = GameNetwork::GetNetworkingConfigFromEnvironment(_environmentController->Environment());
  auto builder = RR::ListenerBuilder::EngineNetworkListenerBuilder::FromConfig(*config);
  // The builder expects a callback that makes a sink; each one ignores its context and returns the
  // instance already injected. Capturing by value gives every callback its own sink.
  for (const auto& diagnostics : _diagnostics) builder.AddDiagnostic([diagnostics](const auto&) { return diagnostics; });
  // The mock is optional and null when unbound, in which case the transport stays undecorated.
  if (_mockTransport)
    builder.AddTransportDecorator([mock = _mockTransport](const RR::ListenerBuilder::Contexts::TransportLayerDecoratorCreationContext& context) {
      return mock->Decorate(context.BaseTransportLayer);
    });
  return builder.BuildListener();
}

std::shared_ptr<IConnectionFactory> ConnectionFactoryFactory::Create() {
  // The provider is captured rather than a token, so a token is fetched whenever the connection
  // factory asks for one.
  return std::make_shared<Orvendal::SignalR::Client::ConnectionFactory>(
      [provider = _accessTokenProvider] { return provider->GetAccessTokenAsync(); });
}

std::shared_ptr<GameNetwork> CustomNetworkFactory::Create() {
  auto network = std::make_shared<GameNetwork>(_protocolSession, _operations, _events, _networkListener, _eventsBinding, _operationClient);
  // The handler is not a constructor argument, so it is set before the facade is handed out and no
  // request can go through without it.
  network->RequestErrorHandler = _errorHandler;
  return network;
}

std::shared_ptr<Orvendal::Protocol::Http::Client::EventsHandling::HttpEventsHandler> HttpEventsHandlerFactory::Create() {
  using namespace Orvendal::Protocol::Http::Client::EventsHandling;
  auto handler = ConnectionHandler::Create(_connectionFactory, _logger);
  return HttpEventsHandler::CreateBoundedToCurrentThread(
      _configuration, [handler](const SignalRConfigurionDetails&) { return handler; }, _eventClient);
}

void OrvendalProtocolApiInstaller::InstallBindings() {
  auto& container = Container();
  // BindInterfacesAndSelfTo takes its contracts from the InterfacesOf specializations in the
  // header: LocalUserData, for example, also resolves as IUserData. A new interface must be added
  // there to be resolvable.
  container.BindInterfacesAndSelfTo<networking::LocalUserData>().AsSingle();
  container.BindInterfacesAndSelfTo<networking::LocalUserDataAccessTokenProvider>().AsSingle();
  container.Bind<Orvendal::Logger::ILog>().FromInstance(
      std::make_shared<networking::CustomLogger>(PushLogLevel, std::make_shared<networking::CustomLogWriter>()));
  // Captures the environment controller and not the installer, because the function runs on first
  // request, when the installer may be gone.
  container.BindInterfacesAndSelfTo<NetworkingConfig>()
      .FromMethod([environment = _environmentController] { return GameNetwork::GetNetworkingConfigFromEnvironment(environment->Environment()); })
      .AsSingle();
  // The string fills the Arg<std::string> slot in the ProtocolSession construction stated above;
  // its other dependencies come from the container.
  container.BindInterfacesAndSelfTo<networking::ProtocolSession>().WithArguments(std::string(AcceptLanguage)).AsSingle();
  container.BindInterfacesAndSelfTo<Orvendal::Protocol::BinaryProtocolSerializer>().FromInstance(
      std::make_shared<Orvendal::Protocol::BinaryProtocolSerializer>());
  container.Bind<ParsedOperationsLogger>().FromFactory<ParsedOperationsLoggerFactory>().AsSingle();
  container.Bind<NetworkListener>().FromFactory<NetworkListenerFactory>().AsSingle();
  container.BindInterfacesAndSelfTo<Operations>().AsSingle();
  // Bound as a diagnostics contract too, which is how the operation log becomes one of the
  // listener's sinks.
  container.BindInterfacesAndSelfTo<networking::NetworkOperationsLogger>().AsSingle();
  // Single, so handlers registered through the binding contract are the ones the operation client
  // sees through the handlers contract.
  container.BindInterfacesAndSelfTo<networking::ApiOperationHandlerBinding>().AsSingle();
  container.BindInterfacesAndSelfTo<networking::ApiOperationClient>().AsSingle();
  // The event client asks for BaseHttpEvents and the facade for Events; binding both together
  // gives them the same object.
  container.Bind<Events, Orvendal::Protocol::Http::Events::BaseHttpEvents>().To<Events>().AsSingle();
  container.BindInterfacesAndSelfTo<networking::ApiEventsHandlerBinding>().AsTransient();
  container.BindInterfacesAndSelfTo<networking::ApiEventsClient>().AsSingle();
  container.Bind<IConnectionFactory>().FromFactory<ConnectionFactoryFactory>().AsSingle();
  container.Bind<GameNetwork>().FromFactory<CustomNetworkFactory>().AsSingle();
  container.BindInterfacesAndSelfTo<networking::CustomNetworkErrorHandler>().AsSingle();
  InstallStorage();
  // Only these two contracts come out of the sub-container; its ping target, cancellation and
  // observers stay out of the project container.
  container.Bind<networking::INetworkStateObserverData, RR::IDiagnostics>()
      .To<NetworkStateObserverContracts>()
      .FromSubContainerResolve()
      .ByInstaller<NetworkStateObserverInstaller>()
      .AsCached();
  // The slot is read now, so timings set later miss this container. An empty slot binds nothing,
  // which keeps a null sink out of the listener's list.
  if (auto timings = OperationTimingsSlot::Get())
    container.Bind<RR::IDiagnostics>().FromInstance(std::shared_ptr<RR::IDiagnostics>(std::move(timings)));
}

void OrvendalProtocolApiInstaller::InstallStorage() {
  auto& container = Container();
  auto logger = std::make_shared<const BS::StorageLogger>(Orvendal::Logger::LogLevel::None, std::make_shared<networking::CustomLogWriter>());
  // The store's environment is fixed here, during the install, so it must be chosen beforehand;
  // the listener reads its own only when first built.
  auto initializer = std::make_shared<BS::StorageInitializer>(_environmentController->Environment(), DefaultBranchId, std::move(logger));
  auto preloader = std::make_shared<BS::StoragePreloader>(initializer->StorageContext(), initializer->StorageInstance());
  auto mapping = std::make_shared<BS::GsiMappingService>();
  // Shares the mapping, storage instance and context that are bound below, so resolving any of
  // them reaches the same store this object works on.
  auto gsiInstance = std::make_shared<BS::GsiInstance>(initializer->StorageInstance(), mapping, initializer->StorageContext());
  container.Bind<BS::IStorageInitializer>().FromInstance(initializer);
  container.Bind<BS::IStorageItemInstance>().FromInstance(initializer->StorageInstance());
  container.Bind<BS::IStorageInstanceCache>().FromInstance(initializer->InstanceCache());
  container.Bind<BS::IStorageContext>().FromInstance(initializer->StorageContext());
  container.Bind<BS::IStoragePersistence>().FromInstance(initializer->StoragePersistence());
  container.Bind<BS::StoragePreloader>().FromInstance(preloader);
  container.Bind<BS::GsiMappingService>().FromInstance(mapping);
  container.Bind<BS::GsiInstance>().FromInstance(gsiInstance);
  // Runs once all the store's parts are bound. An exception from here would leave InstallBindings
  // before the network observers and timings are bound.
  initializer->Initialize(StorageLanguage);
}

namespace bindings {
// The environment controller must be resolvable by now, since the installer takes it in its
// constructor.
void BindProtocolApi(platform::di::DiContainer& container) { container.Install<OrvendalProtocolApiInstaller>(); }
}  // namespace bindings

}  // namespace game::startup
