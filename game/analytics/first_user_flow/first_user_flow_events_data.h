#pragma once
// The funnel's sent steps: each step name once, with the interval it was
// sent with. Adding a step that is already in the set is refused with
// EventAlreadyTriggeredException; adding with notification raises
// OnEventTriggered, through which the step is sent. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/di/dependencies.h"
#include "platform/system/event.h"
#include "platform/system/exceptions.h"

namespace game::analytics::first_user_flow {

// One recorded step: its name and the whole seconds since the attempt before it.
struct FirstUserFlowEventData {
  std::string Name;
  int32_t Time = 0;
  bool operator==(const FirstUserFlowEventData&) const = default;
};

class EventAlreadyTriggeredException final : public platform::InvalidOperationException {
 public:
  explicit EventAlreadyTriggeredException(std::string eventName)
      : InvalidOperationException("The onboarding step " + eventName + " has already been sent."),
        EventName(std::move(eventName)) {}
  const std::string EventName;
};

class IFirstUserFlowEventsData {
 public:
  virtual ~IFirstUserFlowEventsData() = default;
  virtual platform::Event<const FirstUserFlowEventData&>& OnEventTriggered() = 0;
};

class FirstUserFlowEventsData final : public IFirstUserFlowEventsData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IFirstUserFlowEventsData>;

  FirstUserFlowEventsData() = default;
  FirstUserFlowEventsData(const FirstUserFlowEventsData&) = delete;
  FirstUserFlowEventsData& operator=(const FirstUserFlowEventsData&) = delete;

  platform::Event<const FirstUserFlowEventData&>& OnEventTriggered() override { return _onEventTriggered; }

  // The step is in the set before the event is raised.
  FirstUserFlowEventData AddEventDataAndNotify(const std::string& name, int32_t time);
  FirstUserFlowEventData AddEventDataWithoutNotify(const std::string& name, int32_t time);
  bool AlreadyTriggered(const std::string& name) const { return _events.contains(name); }

 private:
  FirstUserFlowEventData Add(const std::string& name, int32_t time);

  std::unordered_map<std::string, FirstUserFlowEventData> _events;
  platform::Event<const FirstUserFlowEventData&> _onEventTriggered;
};

}  // namespace game::analytics::first_user_flow
