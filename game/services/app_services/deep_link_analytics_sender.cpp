/*
 * Turns the id handed over by the shared sign-in handling into one analytics signal, with a flag
 * that outlasts the single sign-in.
 */
#include "game/services/app_services/deep_link_analytics_sender.h"

#include <utility>

#include "game/services/analytics/deep_link_event_model.h"

namespace game::services::app_services {

DeepLinkAnalyticsSender::DeepLinkAnalyticsSender(std::shared_ptr<platform::di::SignalBus> signalBus, std::shared_ptr<Operations> operations,
                                                 std::shared_ptr<networking::ApiOperationHandlerBinding> operationHandlerBinding,
                                                 std::shared_ptr<IMessengerDeepLinkListener> deepLinkListener)
    : MessengerIdSignInHandler(std::move(operations), std::move(operationHandlerBinding), std::move(deepLinkListener)),
      _signalBus(std::move(signalBus)) {}

void DeepLinkAnalyticsSender::SendMessengerId(int64_t id) {
  StopWaiting();
  // The flag is set before the signal fires. The first call sees false and sends; a later sign-in
  // sees true and returns, its wait already ended above.
  if (std::exchange(_analyticsSend, true)) return;
  _signalBus->Fire(analytics::DeepLinkReceivedModel(id));
}

}  // namespace game::services::app_services
