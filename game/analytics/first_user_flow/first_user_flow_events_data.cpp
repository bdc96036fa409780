/*
 * Both public ways of adding a step go through Add and differ only in whether the event is raised
 * afterwards.
 */
#include "game/analytics/first_user_flow/first_user_flow_events_data.h"

namespace game::analytics::first_user_flow {

FirstUserFlowEventData FirstUserFlowEventsData::Add(const std::string& name, int32_t time) {
  // Checked first because emplace would silently keep the old entry, and the caller could not tell
  // a repeat from a new step.
  if (AlreadyTriggered(name)) throw EventAlreadyTriggeredException(name);
  FirstUserFlowEventData data{name, time};
  _events.emplace(name, data);
  return data;
}

FirstUserFlowEventData FirstUserFlowEventsData::AddEventDataAndNotify(const std::string& name, int32_t time) {
  FirstUserFlowEventData data = Add(name, time);
  _onEventTriggered.Invoke(data);
  return data;
}

FirstUserFlowEventData FirstUserFlowEventsData::AddEventDataWithoutNotify(const std::string& name, int32_t time) {
  return Add(name, time);
}

}  // namespace game::analytics::first_user_flow
