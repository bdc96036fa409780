#pragma once
// The observers are made by their container at once and tuned from the
// global configuration when the balance storage is synced (at once when it
// already is).
#include <memory>

#include "game/networking/network_state_observers.h"
#include "game/networking/global_config.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::networking {

template <class T>
using NetworkObserverFactory = Quellbay::Utils::BaseBalancingSyncedFactory<T, IGlobalConfigBalancingProvider, startup::AppEventsData>;

// Each observer takes the global configuration through its own tuning call.
template <class T, void (T::*Tune)(const IGlobalConfig&)>
class GlobalConfigTunedFactory : public NetworkObserverFactory<T> {
 public:
  using NetworkObserverFactory<T>::NetworkObserverFactory;

 protected:
  void SetupItemOnStorageSync(std::shared_ptr<T> item) override {
    ((*item).*Tune)(*this->_gameBalancingProvider->GlobalConfig());
  }
};

class ReachabilityObserverModelIFactory final
    : public GlobalConfigTunedFactory<ReachabilityObserverModel, &ReachabilityObserverModel::Setup> {
 public:
  using GlobalConfigTunedFactory::GlobalConfigTunedFactory;
};

class NetworkPingObserverModelIFactory final
    : public GlobalConfigTunedFactory<NetworkPingObserverModel, &NetworkPingObserverModel::Setup> {
 public:
  using GlobalConfigTunedFactory::GlobalConfigTunedFactory;
};

class RequestsDurationObserverModelFactory final
    : public GlobalConfigTunedFactory<RequestsDurationObserverModel, &RequestsDurationObserverModel::UpdateConfig> {
 public:
  using GlobalConfigTunedFactory::GlobalConfigTunedFactory;
};

}  // namespace game::networking
