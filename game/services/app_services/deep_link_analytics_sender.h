#pragma once
// Sends the analytics event of a messenger id that arrived through an
// attribution link, after a sign-in that finds the server without one; at
// most once for the life of the application container.
#include <cstdint>
#include <memory>

#include "game/services/app_services/messenger_id_sign_in_handler.h"
#include "platform/di/dependencies.h"
#include "platform/di/signal_bus.h"

namespace game::services::app_services {

class DeepLinkAnalyticsSender final : public MessengerIdSignInHandler {
 public:
  using Dependencies = platform::di::Deps<platform::di::SignalBus, MessengerIdSignInHandler::Operations,
                                          networking::ApiOperationHandlerBinding, IMessengerDeepLinkListener>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  DeepLinkAnalyticsSender(std::shared_ptr<platform::di::SignalBus> signalBus, std::shared_ptr<Operations> operations,
                          std::shared_ptr<networking::ApiOperationHandlerBinding> operationHandlerBinding,
                          std::shared_ptr<IMessengerDeepLinkListener> deepLinkListener);

  void SendMessengerId(int64_t id) override;

 private:
  const std::shared_ptr<platform::di::SignalBus> _signalBus;
  bool _analyticsSend = false;
};

}  // namespace game::services::app_services
