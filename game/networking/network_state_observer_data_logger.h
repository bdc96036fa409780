#pragma once
// Logs every value of the network state holder, the current ones at once,
// while active; the developer cheats attach it.
#include <memory>

#include "game/networking/activatable.h"
#include "game/networking/network_state_observers.h"
#include "platform/system/disposable.h"

namespace game::networking {

class NetworkStateObserverDataLogger final : public IActivatable, public platform::IDisposable {
 public:
  static constexpr const char* LogPrefix = "[INetworkStateObserverData]";

  // Active from the start.
  explicit NetworkStateObserverDataLogger(std::shared_ptr<const INetworkStateObserverData> data);
  ~NetworkStateObserverDataLogger() override;

  void Activate() override;
  void Deactivate() override;
  void Dispose() override;

 private:
  const std::shared_ptr<const INetworkStateObserverData> _data;
  platform::CompositeDisposable _subscriptions;
};

}  // namespace game::networking
