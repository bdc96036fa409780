/*
 * Connects the set of sent steps to the analytics service. The factory turns a recorded step into
 * the model to send, and the listener joins the two by holding a subscription for as long as it
 * lives.
 */
#pragma once
// Sends each newly recorded onboarding step as "tutorial_step" with its name
// and interval, at once, from the moment it is made until it is destroyed.
#include <memory>

#include "game/analytics/first_user_flow/first_user_flow_events_data.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/app_loading_event_models.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"
#include "platform/system/disposable.h"

namespace game::analytics::first_user_flow {

using services::analytics::FirstUserFlowEventAnalyticModel;

class IFirstUserFlowAnalyticsModelFactory
    : public platform::di::IFactory<FirstUserFlowEventData, FirstUserFlowEventAnalyticModel> {};

class FirstUserFlowAnalyticsModelFactory final : public IFirstUserFlowAnalyticsModelFactory {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IFirstUserFlowAnalyticsModelFactory>;
  // Takes the step by value, so moving the name out empties only this copy; the entry in the set
  // and the data seen by other subscribers keep theirs.
  std::shared_ptr<FirstUserFlowEventAnalyticModel> Create(FirstUserFlowEventData data) override {
    return std::make_shared<FirstUserFlowEventAnalyticModel>(std::move(data.Name), data.Time);
  }
};

class FirstUserFlowEventsListener final {
 public:
  using Dependencies = platform::di::Deps<IFirstUserFlowEventsData, IFirstUserFlowAnalyticsModelFactory,
                                          services::analytics::AnalyticsService>;

  FirstUserFlowEventsListener(std::shared_ptr<IFirstUserFlowEventsData> data,
                              std::shared_ptr<IFirstUserFlowAnalyticsModelFactory> factory,
                              std::shared_ptr<services::analytics::AnalyticsService> analyticsService);
  ~FirstUserFlowEventsListener();
  // The subscription's callback points at this one object, so a copy would hold a subscription
  // that still calls the original.
  FirstUserFlowEventsListener(const FirstUserFlowEventsListener&) = delete;
  FirstUserFlowEventsListener& operator=(const FirstUserFlowEventsListener&) = delete;

 private:
  // Runs for newly added steps only; steps loaded from the store are added without notification
  // and do not get here.
  void OnEventTriggered(const FirstUserFlowEventData& data);

  const std::shared_ptr<IFirstUserFlowEventsData> _data;
  const std::shared_ptr<IFirstUserFlowAnalyticsModelFactory> _factory;
  const std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
  // Filled in the constructor and disposed of in the destructor.
  platform::DisposablePtr _subscription;
};

}  // namespace game::analytics::first_user_flow
