#pragma once
// The once-per-frame pulse that polled streams run on: the Update phase of
// the frame loop alive when a callback is registered. Without a live loop
// the callback goes on a manual pulse instead, which Tick() drives (tools
// and tests that run no loop). Callbacks run in registration order; one
// registered during a pulse first runs on the next; one disposed during a
// pulse does not run again.
#include <functional>

#include "platform/system/disposable.h"

namespace platform::reactive {

class FrameTick {
 public:
  static DisposablePtr Register(std::function<void()> onFrame);
  // Runs the callbacks on the manual pulse once.
  static void Tick();
};

}  // namespace platform::reactive
