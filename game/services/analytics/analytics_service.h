#pragma once
// The one way the game emits analytics events: a model is published on the
// application container's signal bus, where the SDK providers subscribe to
// the types they forward. Delivery is synchronous; a throwing subscriber
// stops the rest and reaches the caller.
#include <memory>
#include <utility>

#include "platform/di/dependencies.h"
#include "platform/di/signal_bus.h"

namespace game::services::analytics {

class AnalyticsService final {
 public:
  using Dependencies = platform::di::Deps<platform::di::SignalBus>;
  explicit AnalyticsService(std::shared_ptr<platform::di::SignalBus> signalBus) : signalBus_(std::move(signalBus)) {}

  template <class T>
  void FireEvent(const T& eventObject) {
    signalBus_->Fire<T>(eventObject);
  }
  // Each element in turn; a throw leaves the later ones unpublished.
  template <class T, class Range>
  void FireMultipleEvents(const Range& eventObjects) {
    for (const auto& eventObject : eventObjects) FireEvent<T>(Deref(eventObject));
  }

 private:
  template <class U>
  static const U& Deref(const U& value) {
    return value;
  }
  template <class U>
  static const U& Deref(const std::shared_ptr<U>& value) {
    return *value;
  }
  std::shared_ptr<platform::di::SignalBus> signalBus_;
};

}  // namespace game::services::analytics
