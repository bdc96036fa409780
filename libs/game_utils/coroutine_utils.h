#pragma once
// Routines built for the rest of the game: progress tweens, counters, parallel
// groups on a given owner, delayed calls, waits for a callback or a progress,
// and long loops spread over frames. Each returns a routine that has not
// started; the caller starts it or yields it inside a routine of its own.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/routine.h"
#include "platform/system/delegate.h"

namespace Quellbay::Utils {

using platform::engine::Routine;
using platform::engine::RoutineHandle;

// A routine list from move-only routines; an empty routine stands for an absent entry.
template <class... R>
std::vector<Routine> RoutineList(R&&... routines) {
  std::vector<Routine> list;
  list.reserve(sizeof...(R));
  (list.push_back(std::forward<R>(routines)), ...);
  return list;
}

namespace detail {

// A wait until `flag` is set. Built outside the routine: g++ 12 destroys a
// closure made inside a co_yield expression twice when the routine is
// stopped at that wait.
inline platform::engine::WaitUntil WaitForFlag(std::shared_ptr<bool> flag) {
  return {[flag = std::move(flag)] { return *flag; }};
}

}  // namespace detail

class CoroutineUtils {
 public:
  // `update(elapsed / duration)` each frame on game time, then `update(1)`
  // and `onComplete`; the progress before the end is not clamped.
  static Routine CoroutineTween(std::function<void(float)> update, float duration,
                                std::function<void()> onComplete = {});

  // Counts on game time; the integer form rounds every step up. A zero
  // duration sets `to` once and ends.
  static Routine CountFromTo(std::function<void(int)> setter, int from, int to, float duration);
  static Routine CountFromTo(std::function<void(float)> setter, float from, float to, float duration);

  // Starts every present entry on `attachedTo` now, each as a routine of its
  // own, and returns a wait that holds until all of them have finished.
  // Stopping whatever yields the wait does not stop the members.
  static platform::engine::WaitUntil RunCoroutinesParallelRoutine(platform::engine::RoutineOwner& attachedTo,
                                                                  std::vector<Routine> routines);

  // One frame when `seconds` is exactly 0, else `seconds` of game time; then `action`.
  static Routine WaitAndCall(float seconds, std::function<void()> action);

  // Subscribes a handler, waits until it has been called at least once, then
  // unsubscribes the same handler. The handler's flag is shared, so a call
  // that comes after the routine was stopped is harmless.
  template <class... A>
  static Routine WaitForCallback(
      std::type_identity_t<std::function<void(platform::Delegate<void(A...)>)>> subscribe,
      std::type_identity_t<std::function<void(platform::Delegate<void(A...)>)>> unsubscribe) {
    auto called = std::make_shared<bool>(false);
    platform::Delegate<void(A...)> handler([called](A...) { *called = true; });
    subscribe(handler);
    co_yield detail::WaitForFlag(called);
    unsubscribe(handler);
  }

  // Holds until `Completed(*state)`, the progress-state extension found
  // beside the state's type, is true.
  template <class State>
  static platform::engine::WaitUntil WaitForProgressComplete(std::shared_ptr<State> state) {
    return {[state = std::move(state)] { return Completed(*state); }};
  }

  // Calls `onIterate` for 0 to count - 1, `step` calls per frame; a routine
  // returned for an index runs to its end before the next index. One frame
  // follows every slice. ArgumentOutOfRangeException for a step below 1.
  static Routine SplitProcessing(int count, int step, std::function<Routine(int)> onIterate);
};

}  // namespace Quellbay::Utils
