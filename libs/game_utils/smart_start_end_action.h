#pragma once
// A latched phase: it remembers its start and its end, so a late subscriber
// is told of whichever already happened. The flags are set before the
// handlers run; nothing resets them, and Start or End may come again.
// Main thread only.
#include "libs/game_utils/smart_one_shot_action.h"

namespace Quellbay::Utils::Tracking {

class SmartStartEndAction {
 public:
  // False when told of the start, true when told of the end.
  using SmartStartEndActionCallback = platform::Delegate<void(bool)>;

  SmartStartEndAction() = default;
  SmartStartEndAction(const SmartStartEndAction&) = delete;
  SmartStartEndAction& operator=(const SmartStartEndAction&) = delete;

  bool Started = false;
  bool Ended = false;
  platform::Event<> StartActions;
  platform::Event<> EndActions;

  void Start() {
    Started = true;
    StartActions();
  }
  void End() {
    Ended = true;
    EndActions();
  }

  void SubscribeOrCall(SmartStartEndActionCallback callback, bool autoUnsubscribe) {
    if (!callback) throw platform::ArgumentNullException("callback");
    SubscribeOrCall([callback] { callback(false); }, [callback] { callback(true); }, autoUnsubscribe);
  }

  // The start and the end are handled independently: each is called now when
  // it has happened, else when it comes.
  void SubscribeOrCall(platform::Action onStart, platform::Action onEnd, bool autoUnsubscribe) {
    detail::RequireHandler(onStart, "onStart");
    detail::RequireHandler(onEnd, "onEnd");
    SubscribeOrCallOne(StartActions, Started, std::move(onStart), autoUnsubscribe);
    SubscribeOrCallOne(EndActions, Ended, std::move(onEnd), autoUnsubscribe);
  }

 private:
  static void SubscribeOrCallOne(platform::Event<>& list, bool happened, platform::Action handler,
                                 bool autoUnsubscribe) {
    if (happened)
      handler();
    else
      detail::AddWrapper(list, std::move(handler), autoUnsubscribe);
  }
};

}  // namespace Quellbay::Utils::Tracking
