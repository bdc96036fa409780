/*
 * Fills the observers' own container: one state holder, one cancellation and one ping target, then
 * three observers built through factories as soon as the container starts, and last the contracts
 * object through which the parent reaches the holder and the request sink.
 */
#include "game/startup/network_state_observer_installer.h"

#include "game/networking/network_state_observer_factories.h"

namespace game::startup {

namespace gn = game::networking;
namespace RR = Orvendal::Protocol::Http::Client::RequestRunner;

void NetworkStateObserverInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<gn::NetworkStateObserverData, gn::INetworkStateObserverData>().To<gn::NetworkStateObserverData>().AsSingle();
  container.Bind<gn::NetworkStateObserversCancellation>().AsSingle();
  container.Bind<gn::PingTarget>()
      .FromMethod([](platform::di::InjectContext& context) {
        // A ping service that is already bound wins; otherwise a TCP connect to PingPort is used.
        // PingPort and PingAddress are read when the single target is made, so changing them later
        // does not move it.
        auto service = context.Container->TryResolve<platform::net::IPingService>();
        if (!service) service = std::make_shared<platform::net::TcpPingService>(PingPort);
        return std::make_shared<gn::PingTarget>(gn::PingTarget{std::move(service), PingAddress});
      })
      .AsSingle();
  container.Bind<gn::ReachabilityObserverModel>().FromFactory<gn::ReachabilityObserverModelIFactory>().AsSingle().NonLazy();
  container.Bind<gn::NetworkPingObserverModel>().FromFactory<gn::NetworkPingObserverModelIFactory>().AsSingle().NonLazy();
  container.Bind<RR::IDiagnostics>()
      .To<gn::RequestsDurationObserverModel>()
      .FromFactory<gn::RequestsDurationObserverModelFactory>()
      .AsSingle()
      .NonLazy();
  container.Bind<NetworkStateObserverContracts>().AsSingle();
}

}  // namespace game::startup
