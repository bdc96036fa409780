#pragma once
// Latched events: they remember that they happened, so code that subscribes
// late is still told. Handlers are called in subscription order from a
// snapshot of the list, so a handler added while the list runs waits for the
// next call. A handler that throws stops the rest; the error reaches the caller.
#include <atomic>
#include <memory>

#include "platform/system/delegate.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/system/exceptions.h"

namespace Quellbay::Utils::Tracking {

namespace detail {

// Adds a wrapper of `handler` to `list`: a subscription of its own even for
// a handler added twice. With `autoUnsubscribe` it removes exactly itself
// once `handler` has returned.
inline void AddWrapper(platform::Event<>& list, platform::Action handler, bool autoUnsubscribe) {
  if (!autoUnsubscribe) {
    list.Add([handler = std::move(handler)] { handler(); });
    return;
  }
  auto subscription = std::make_shared<platform::DisposablePtr>();
  *subscription = list.Add([handler = std::move(handler), subscription] {
    handler();
    (*subscription)->Dispose();
  });
}

inline void RequireHandler(const platform::Action& handler, const char* name) {
  if (!handler) throw platform::ArgumentNullException(name);
}

}  // namespace detail

class SmartOneShotAction {
 public:
  // The subscribers' event: adding a handler after the trigger also calls it
  // at once (it stays subscribed). Safe from any thread.
  class ActionEvent {
   public:
    ActionEvent(const ActionEvent&) = delete;
    ActionEvent& operator=(const ActionEvent&) = delete;

    void operator+=(platform::Action handler) {
      const bool callNow = handler && owner_.Triggered();
      owner_._action += handler;
      if (callNow) handler();
    }
    void operator-=(const platform::Action& handler) { owner_._action -= handler; }

   private:
    friend class SmartOneShotAction;
    explicit ActionEvent(SmartOneShotAction& owner) : owner_(owner) {}
    SmartOneShotAction& owner_;
  };

  SmartOneShotAction() = default;
  SmartOneShotAction(const SmartOneShotAction&) = delete;
  SmartOneShotAction& operator=(const SmartOneShotAction&) = delete;

  ActionEvent Action{*this};

  bool Triggered() const { return triggered_.load(std::memory_order_acquire); }

  // Main thread. The flag is set after the handlers, so one that throws leaves it clear.
  void Trigger() {
    _action();
    triggered_.store(true, std::memory_order_release);
  }
  void Reset() { triggered_.store(false, std::memory_order_release); }

  // Calls `action` now when triggered, subscribing nothing; otherwise it runs
  // at each trigger, only the first with `autoUnsubscribe`.
  void SubscribeOrCall(platform::Action action, bool autoUnsubscribe) {
    detail::RequireHandler(action, "action");
    if (Triggered()) {
      action();
      return;
    }
    detail::AddWrapper(_action, std::move(action), autoUnsubscribe);
  }

 private:
  platform::Event<> _action;
  std::atomic<bool> triggered_{false};
};

}  // namespace Quellbay::Utils::Tracking
