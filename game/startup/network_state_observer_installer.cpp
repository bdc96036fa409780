#include "game/startup/network_state_observer_installer.h"

namespace game::startup {

NetworkStateObserversFactory::NetworkStateObserversFactory(
    std::shared_ptr<CancellationService> cancellation, std::shared_ptr<stand_ins::BadConnectionViewEntryData> badConnectionViewEntryData,
    std::shared_ptr<networking::INetworkObserverConfig> config, std::shared_ptr<AppEventsData> appEventsData,
    std::shared_ptr<platform::net::IPingService> pingService)
    : _cancellation(std::move(cancellation)),
      _badConnectionViewEntryData(std::move(badConnectionViewEntryData)),
      _config(std::move(config)),
      _appEventsData(std::move(appEventsData)),
      _pingService(std::move(pingService)) {}

std::shared_ptr<networking::NetworkStateObservers> NetworkStateObserversFactory::Create() {
  auto pingService = _pingService ? _pingService : std::make_shared<platform::net::TcpPingService>(NetworkStateObserverInstaller::PingPort);
  auto observers = std::make_shared<networking::NetworkStateObservers>(_cancellation->AppLifetimeToken()->Token(), std::move(pingService),
                                                                       NetworkStateObserverInstaller::PingAddress,
                                                                       _badConnectionViewEntryData);
  // Held weakly: observers discarded with their container are not tuned.
  _appEventsData->OnStorageSynced.SubscribeOrCall(
      [weak = std::weak_ptr(observers), config = _config] {
        if (auto alive = weak.lock()) alive->Setup(*config);
      },
      true);
  return observers;
}

void NetworkStateObserverInstaller::InstallBindings() {
  Container().Bind<networking::NetworkStateObservers>().FromFactory<NetworkStateObserversFactory>().AsSingle().NonLazy();
  Container().Bind<NetworkStateObserverContracts>().AsSingle();
}

}  // namespace game::startup
