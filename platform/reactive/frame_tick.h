#pragma once
// The once-per-frame pulse that polled streams run on. The frame loop calls
// Tick() once per frame; callbacks run in registration order. A callback
// registered during a tick first runs on the next one; one disposed during a
// tick does not run again, even later in that tick.
#include <functional>

#include "platform/system/disposable.h"

namespace platform::reactive {

class FrameTick {
 public:
  static DisposablePtr Register(std::function<void()> onFrame);
  static void Tick();
};

}  // namespace platform::reactive
