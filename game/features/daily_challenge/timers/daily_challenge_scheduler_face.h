#pragma once
// The daily challenge's two clocks, raised on the main thread: one rival's
// periodic gain, and the finish time reached.
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::features::daily_challenge {

class IDailyChallengeScheduler : public platform::IDisposable {
 public:
  platform::Event<> ScheduleEvent;
  platform::Event<> FinishCheckEvent;
};

}  // namespace game::features::daily_challenge
