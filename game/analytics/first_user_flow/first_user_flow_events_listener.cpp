/*
 * Turns each step raised by the set of sent steps into an analytics model and fires it within the
 * call that recorded the step.
 */
#include "game/analytics/first_user_flow/first_user_flow_events_listener.h"

namespace game::analytics::first_user_flow {

FirstUserFlowEventsListener::FirstUserFlowEventsListener(std::shared_ptr<IFirstUserFlowEventsData> data,
                                                         std::shared_ptr<IFirstUserFlowAnalyticsModelFactory> factory,
                                                         std::shared_ptr<services::analytics::AnalyticsService> analyticsService)
    : _data(std::move(data)), _factory(std::move(factory)), _analyticsService(std::move(analyticsService)) {
  // The callback holds a bare this, so the subscription must not outlive the listener; the
  // destructor disposes of it for that reason.
  _subscription = _data->OnEventTriggered().Add([this](const FirstUserFlowEventData& event) { OnEventTriggered(event); });
}

FirstUserFlowEventsListener::~FirstUserFlowEventsListener() { platform::DisposeOf(_subscription); }

void FirstUserFlowEventsListener::OnEventTriggered(const FirstUserFlowEventData& data) {
  _analyticsService->FireEvent(*_factory->Create(data));
}

}  // namespace game::analytics::first_user_flow
