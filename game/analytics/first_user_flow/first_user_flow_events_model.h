#pragma once
// Records the onboarding milestones: each first attempt at a milestone sends
// its step once, with the whole game-clock seconds since the attempt before
// it (the first one after start: since the model was made), and stores it so
// that it is never sent again, in this run or a later one. Construction
// loads the steps stored before; a later attempt at one of them, like a
// second attempt in this run, sends and stores nothing, writes one warning,
// and still restarts the interval. Main thread only.
#include <cstdint>
#include <memory>

#include "game/analytics/first_user_flow/first_user_flow_constants.h"
#include "game/analytics/first_user_flow/first_user_flow_events_data.h"
#include "game/analytics/first_user_flow/prefs_saver_loader.h"
#include "platform/di/dependencies.h"

namespace game::analytics::first_user_flow {

class FirstUserFlowEventsModel final {
 public:
  using Dependencies = platform::di::Deps<FirstUserFlowEventsData, ISaverLoader>;

  // A store whose loads do not complete at once finishes loading later, and
  // milestones attempted meanwhile are sent even when stored.
  FirstUserFlowEventsModel(std::shared_ptr<FirstUserFlowEventsData> data, std::shared_ptr<ISaverLoader> saverLoader);
  FirstUserFlowEventsModel(const FirstUserFlowEventsModel&) = delete;
  FirstUserFlowEventsModel& operator=(const FirstUserFlowEventsModel&) = delete;

  // Called by the milestone sources only.
  void AddEventData(FirstUserFlowEventType type);

 private:
  const std::shared_ptr<FirstUserFlowEventsData> _data;
  const std::shared_ptr<ISaverLoader> _saverLoader;
  // Game-clock seconds of the previous attempt.
  int32_t lastEventTime = 0;
};

}  // namespace game::analytics::first_user_flow
