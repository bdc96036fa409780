#pragma once
// The only code that hands analytics events to outside SDKs. Each provider
// subscribes in its constructor to the model types it forwards and never
// unsubscribes; it lives as long as the application container. An SDK call
// that fails is written as one error line naming the event, and the firing
// call goes on: an SDK outage must not break the game code that fired.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/services/analytics/analytics_sdk_model.h"
#include "platform/di/dependencies.h"
#include "platform/di/signal_bus.h"
#include "platform/system/disposable.h"

namespace game::services::analytics {

// A player who has been authorised.
class LoginEvent final {};
class CompleteRegistrationEvent final {
 public:
  std::string registrationMethod;
};
class TutorialCompletionAnalyticsModel final {
 public:
  bool Success = false;
  int32_t TutorialId = 0;
  std::string Content;
};
// Declared for the bus; nothing gives it parameters.
class InitiatedCheckoutEvent final {};

// Forwards its model types to the analytics SDK by name and parameters.
class AnalyticsSdkProvider final {
 public:
  using Dependencies = platform::di::Deps<platform::di::SignalBus>;
  explicit AnalyticsSdkProvider(std::shared_ptr<platform::di::SignalBus> signalBus);
  static void LogEvent(const IAnalyticsSdkModel& model);

 private:
  template <class T>
  void Forward();
  std::shared_ptr<platform::di::SignalBus> signalBus_;
  std::vector<platform::DisposablePtr> subscriptions_;
};

// Activates the app on the social SDK and sends it level-ups and spendings.
class SocialSdkProvider final {
 public:
  using Dependencies = platform::di::Deps<platform::di::SignalBus>;
  explicit SocialSdkProvider(std::shared_ptr<platform::di::SignalBus> signalBus);

 private:
  std::shared_ptr<platform::di::SignalBus> signalBus_;
  std::vector<platform::DisposablePtr> subscriptions_;
};

// Writes a line for each of its signals; sends nothing.
class AttributionSdkProvider final {
 public:
  using Dependencies = platform::di::Deps<platform::di::SignalBus>;
  explicit AttributionSdkProvider(std::shared_ptr<platform::di::SignalBus> signalBus);

 private:
  std::shared_ptr<platform::di::SignalBus> signalBus_;
  std::vector<platform::DisposablePtr> subscriptions_;
};

}  // namespace game::services::analytics
