/*
 * Listens for Authenticate replies from construction to disposal and decides when a derived class
 * gets to send the messenger id. A reply without an id either sends the held one at once or leaves
 * one subscription on the listener.
 */
#include "game/services/app_services/messenger_id_sign_in_handler.h"

#include <utility>

#include "shared_model/protocol/operations/authenticate_operation.h"

namespace game::services::app_services {

MessengerIdSignInHandler::MessengerIdSignInHandler(std::shared_ptr<Operations> operations,
                                                   std::shared_ptr<networking::ApiOperationHandlerBinding> operationHandlerBinding,
                                                   std::shared_ptr<IMessengerDeepLinkListener> deepLinkListener)
    : _operations(std::move(operations)),
      _operationHandlerBinding(std::move(operationHandlerBinding)),
      _deepLinkListener(std::move(deepLinkListener)),
      _authenticated(this, &MessengerIdSignInHandler::OnAuthenticated) {
  _operationHandlerBinding->OperationResponseHandlerSubscribe(*_operations->AuthenticateOp, _authenticated);
}

MessengerIdSignInHandler::~MessengerIdSignInHandler() { Dispose(); }

void MessengerIdSignInHandler::Dispose() {
  // The destructor comes through here again after an explicit Dispose; the flag keeps the handler
  // from being unsubscribed twice.
  if (std::exchange(_disposed, true)) return;
  StopWaiting();
  // Takes the same handler object that the constructor subscribed, which is why it is kept as a
  // member.
  _operationHandlerBinding->OperationResponseHandlerUnsubscribe(*_operations->AuthenticateOp, _authenticated);
}

void MessengerIdSignInHandler::OnAuthenticated(const AuthenticateResponse& reply) {
  if (reply.TelegramId) return;
  if (const std::optional<int64_t> held = _deepLinkListener->MessengerId()) {
    SendMessengerId(*held);
    return;
  }
  // Two replies without an id before the link arrives still leave one subscription, and so one
  // send.
  if (!_idReceived) _idReceived = _deepLinkListener->MessengerIdReceived.Add(platform::Delegate<void(int64_t)>(this, &MessengerIdSignInHandler::SendMessengerId));
}

}  // namespace game::services::app_services
