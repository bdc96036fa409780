/*
 * Builds routines that mostly do one step of work per frame and measure progress from the game
 * time read when their body first runs. Both counters share one template body, and the split loop
 * checks its step before handing over to a separate routine. The parallel group works differently:
 * it starts its members on the owner at once and ties them to the returned wait through a shared
 * counter.
 */
#include "libs/game_utils/coroutine_utils.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/time.h"
#include "platform/system/exceptions.h"

namespace Quellbay::Utils {

using platform::engine::Time;

namespace {

// Only the difference is narrowed to float, so short intervals keep their precision when the start
// time is large.
float GameTimeSince(double start) { return static_cast<float>(Time::time() - start); }

template <class V>
Routine CountFromToBody(std::function<void(V)> setter, V from, V to, float duration) {
  const double start = Time::time();
  // Handled apart because 0 / 0 below would give NaN on the first pass.
  if (duration == 0) {
    setter(to);
    co_return;
  }
  while (true) {
    const float elapsed = GameTimeSince(start);
    if (elapsed > duration) {
      setter(to);
      co_return;
    }
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    // Counting from 0 to 10 over 2 seconds, an elapsed 0.5 gives t = 0.25 and v = 2.5, which the
    // integer form sets as 3.
    const float v = static_cast<float>(from) + static_cast<float>(to - from) * t;
    if constexpr (std::is_same_v<V, int>)
      setter(static_cast<int>(std::ceil(v)));
    else
      setter(v);
    co_yield nullptr;
  }
}

Routine ParallelMember(Routine entry, std::shared_ptr<size_t> pending) {
  co_yield std::move(entry);
  --*pending;
}

Routine SplitProcessingBody(int count, int step, std::function<Routine(int)> onIterate) {
  for (int i = 0; i < count; i += step) {
    const int end = std::min(i + step, count);
    for (int j = i; j < end; ++j) {
      if (Routine nested = onIterate(j)) co_yield std::move(nested);
    }
    co_yield nullptr;
  }
}

}  // namespace

Routine CoroutineUtils::CoroutineTween(std::function<void(float)> update, float duration,
                                       std::function<void()> onComplete) {
  const double start = Time::time();
  while (true) {
    const float elapsed = GameTimeSince(start);
    // The negated test also ends the loop for a NaN duration; with a duration of 0 only the final
    // update(1) runs.
    if (!(elapsed < duration)) break;
    update(elapsed / duration);
    co_yield nullptr;
  }
  update(1.0f);
  if (onComplete) onComplete();
}

Routine CoroutineUtils::CountFromTo(std::function<void(int)> setter, int from, int to, float duration) {
  return CountFromToBody<int>(std::move(setter), from, to, duration);
}

Routine CoroutineUtils::CountFromTo(std::function<void(float)> setter, float from, float to, float duration) {
  return CountFromToBody<float>(std::move(setter), from, to, duration);
}

platform::engine::WaitUntil CoroutineUtils::RunCoroutinesParallelRoutine(platform::engine::RoutineOwner& attachedTo,
                                                                         std::vector<Routine> routines) {
  // A count stands in for the set of pending indexes: each member leaves it once.
  auto pending = std::make_shared<size_t>(0);
  for (auto& routine : routines) {
    if (!routine) continue;
    // Counted before the start, because the member itself lowers the count when its entry ends.
    ++*pending;
    attachedTo.StartRoutine(ParallelMember(std::move(routine), pending));
  }
  return {[pending] { return *pending == 0; }};
}

Routine CoroutineUtils::WaitAndCall(float seconds, std::function<void()> action) {
  if (seconds == 0)
    co_yield nullptr;
  else
    co_yield platform::engine::WaitForSeconds{seconds};
  action();
}

Routine CoroutineUtils::SplitProcessing(int count, int step, std::function<Routine(int)> onIterate) {
  // Checked outside the coroutine body, so the caller gets the exception from this call and not
  // from the routine's first step.
  if (step < 1) throw platform::ArgumentOutOfRangeException("step");
  return SplitProcessingBody(count, step, std::move(onIterate));
}

}  // namespace Quellbay::Utils
