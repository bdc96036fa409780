#pragma once
// The observers are made by their container at once and tuned from the
// global configuration when the balance storage is synced (at once when it
// already is).
#include <memory>

#include "game/networking/network_state_observers.h"
#include "game/stand_ins/balancing_services.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::networking {

template <class T>
using NetworkObserverFactory = Quellbay::Utils::BaseBalancingSyncedFactory<T, stand_ins::GameBalancingProvider, startup::AppEventsData>;

class ReachabilityObserverModelIFactory final : public NetworkObserverFactory<ReachabilityObserverModel> {
  using Base = NetworkObserverFactory<ReachabilityObserverModel>;

 public:
  using Base::Base;

 protected:
  void SetupItemOnStorageSync(std::shared_ptr<ReachabilityObserverModel> item) override {
    item->Setup(*_gameBalancingProvider->GlobalConfig);
  }
};

class NetworkPingObserverModelIFactory final : public NetworkObserverFactory<NetworkPingObserverModel> {
  using Base = NetworkObserverFactory<NetworkPingObserverModel>;

 public:
  using Base::Base;

 protected:
  void SetupItemOnStorageSync(std::shared_ptr<NetworkPingObserverModel> item) override {
    item->Setup(*_gameBalancingProvider->GlobalConfig);
  }
};

class RequestsDurationObserverModelFactory final : public NetworkObserverFactory<RequestsDurationObserverModel> {
  using Base = NetworkObserverFactory<RequestsDurationObserverModel>;

 public:
  using Base::Base;

 protected:
  void SetupItemOnStorageSync(std::shared_ptr<RequestsDurationObserverModel> item) override {
    item->UpdateConfig(*_gameBalancingProvider->GlobalConfig);
  }
};

}  // namespace game::networking
