#pragma once
// An action for the end of the current frame that a routine can wait for:
// the routine yields `wait`, which holds until the action has run. The
// action belongs to whoever holds the EndOfFrameAction, so a routine stopped
// before the end of the frame takes it along and it never runs.
#include <functional>

#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace Quellbay::Utils {

struct EndOfFrameAction {
  struct Subscription {
    explicit Subscription(platform::DisposablePtr subscription) : handle(std::move(subscription)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() {
      if (handle) handle->Dispose();
    }
    platform::DisposablePtr handle;
  };
  Subscription subscription;
  platform::engine::WaitUntil wait;
};

// On the current frame loop. A failure of `action` goes where a routine's
// would, not out of the frame loop.
EndOfFrameAction AtEndOfFrame(std::function<void()> action);

}  // namespace Quellbay::Utils
