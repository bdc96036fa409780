#pragma once
// Tells the game server the messenger user id an attribution link brought,
// once per sign-in that finds the server without one. The request runs on
// its own; a failure is logged and not retried: the next sign-in without an
// id on the server sends the id again.
#include <cstdint>
#include <memory>

#include "game/networking/game_network_fwd.h"
#include "game/services/app_services/messenger_id_sign_in_handler.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"

namespace game::services::app_services {

class MessengerIdReporter final : public MessengerIdSignInHandler {
 public:
  using Dependencies = platform::di::Deps<networking::GameNetwork, MessengerIdSignInHandler::Operations,
                                          networking::ApiOperationHandlerBinding, IMessengerDeepLinkListener>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  MessengerIdReporter(std::shared_ptr<networking::GameNetwork> customNetwork, std::shared_ptr<Operations> operations,
                      std::shared_ptr<networking::ApiOperationHandlerBinding> operationHandlerBinding,
                      std::shared_ptr<IMessengerDeepLinkListener> deepLinkListener);

  void SendMessengerId(int64_t id) override;

 private:
  static platform::async::Task<> Send(std::shared_ptr<networking::GameNetwork> network, std::shared_ptr<Operations> operations,
                                      int64_t id);

  const std::shared_ptr<networking::GameNetwork> _customNetwork;
};

}  // namespace game::services::app_services
