/*
 * Puts a name and an interval to each attempted milestone and lets the set of sent steps decide
 * whether it is new. Construction starts the clock and loads the stored steps into the same set,
 * so a step from an earlier run is refused in the same way as a repeat in this one.
 */
#include "game/analytics/first_user_flow/first_user_flow_events_model.h"

#include <string>

#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"

namespace game::analytics::first_user_flow {

namespace {

// Holds what it reads, not the model: a load that completes late must not
// reach a model that is gone.
platform::async::Task<void> LoadStoredFirstUserFlowSteps(std::shared_ptr<FirstUserFlowEventsData> data,
                                                        std::shared_ptr<ISaverLoader> saverLoader) {
  for (int32_t value = 0; value < FirstUserFlowEventTypeCount; ++value) {
    const std::string name = FirstUserFlowConstants::GetEventName(static_cast<FirstUserFlowEventType>(value));
    const FirstUserFlowRecord record = co_await saverLoader->Load(name);
    // Added without notification, since raising the event would send the step a second time.
    if (record.HasValue) data->AddEventDataWithoutNotify(name, record.Value);
  }
}

}  // namespace

FirstUserFlowEventsModel::FirstUserFlowEventsModel(std::shared_ptr<FirstUserFlowEventsData> data,
                                                   std::shared_ptr<ISaverLoader> saverLoader)
    : _data(std::move(data)), _saverLoader(std::move(saverLoader)), lastEventTime(Orvendal::Common::CustomDate::Now()) {
  auto loading = LoadStoredFirstUserFlowSteps(_data, _saverLoader);
  // A store that fails to load fails the model.
  if (loading.IsCompleted())
    loading.Result();
  else
    loading.Forget();
}

void FirstUserFlowEventsModel::AddEventData(FirstUserFlowEventType type) {
  const std::string& name = FirstUserFlowConstants::GetEventName(type);
  const int32_t now = Orvendal::Common::CustomDate::Now();
  const int32_t time = now - lastEventTime;
  // Moved forward before the step can be refused. With the model made at 100, an attempt at 107
  // sends 7; a repeat at 110 is refused, and a new step at 115 sends 5, not 8.
  lastEventTime = now;
  try {
    _data->AddEventDataAndNotify(name, time);
  } catch (const EventAlreadyTriggeredException&) {
    Orvendal::Logger::Log::Warn("[FistUserFlowEventsModel] Trying to send the event {0}, but it has been already sent",
                                name);
    return;
  }
  // Reached only when the set accepted the step, so a repeat never overwrites the stored interval.
  _saverLoader->Save({name, time, true});
}

}  // namespace game::analytics::first_user_flow
