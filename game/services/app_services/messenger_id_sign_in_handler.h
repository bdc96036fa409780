#pragma once
// What the messenger-id reporter and the deep-link event share: after each
// successful Authenticate reply that carries no messenger id, SendMessengerId
// runs with the id the listener holds, or else with the first id that
// arrives later. A reply that carries one means the server knows it already.
// Runs on the main thread, where replies are dispatched and the listener
// raises its id.
#include <cstdint>
#include <memory>

#include "game/networking/api_protocol.h"
#include "game/services/app_services/attribution_deep_link_listener.h"
#include "libs/protocol_client/handler_kinds.h"
#include "platform/system/disposable.h"
#include "shared_model/protocol/operations/operations.h"
#include "shared_model/protocol/request_and_response/account_records.h"

namespace game::services::app_services {

class MessengerIdSignInHandler : public platform::IDisposable {
 public:
  using Operations = ::Common::Protocol::CustomOperations::Operations;
  using AuthenticateResponse = ::Common::Protocol::RequestAndResponse::AuthenticateResponse;

  ~MessengerIdSignInHandler() override;
  MessengerIdSignInHandler(const MessengerIdSignInHandler&) = delete;
  MessengerIdSignInHandler& operator=(const MessengerIdSignInHandler&) = delete;

  void OnAuthenticated(const AuthenticateResponse& reply);
  // Stops waiting for an id first.
  virtual void SendMessengerId(int64_t id) = 0;
  // Removes the Authenticate handler and the wait for an id.
  void Dispose() override;

 protected:
  MessengerIdSignInHandler(std::shared_ptr<Operations> operations,
                           std::shared_ptr<networking::ApiOperationHandlerBinding> operationHandlerBinding,
                           std::shared_ptr<IMessengerDeepLinkListener> deepLinkListener);
  void StopWaiting() { platform::DisposeOf(_idReceived); }

  const std::shared_ptr<Operations> _operations;

 private:
  const std::shared_ptr<networking::ApiOperationHandlerBinding> _operationHandlerBinding;
  const std::shared_ptr<IMessengerDeepLinkListener> _deepLinkListener;
  const Orvendal::Protocol::Client::OperationResponseHandler<AuthenticateResponse> _authenticated;
  // One wait however many replies find no id, so a later id is sent once.
  platform::DisposablePtr _idReceived;
  bool _disposed = false;
};

}  // namespace game::services::app_services
