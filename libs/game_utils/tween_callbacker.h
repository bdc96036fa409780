#pragma once
// Routines that drive callbacks with a progress from 0 to 1 over a duration,
// eased or linear, in scaled or unscaled time. Each step advances the
// progress by one frame delta; the last step passes exactly 1. A zero
// duration passes 1 at once, waits one frame and ends.
#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>

#include "libs/game_utils/easing.h"
#include "platform/engine/routine.h"

namespace Quellbay::Utils {

class TweenCallbacker {
 public:
  using Routine = platform::engine::Routine;

  // Linear; the routine `method` returns is waited for (nothing: one frame).
  template <class F>
    requires std::same_as<std::invoke_result_t<F&, float>, Routine>
  static Routine Tween(F method, float duration, bool useUnscaledTime) {
    return Run(
        [method = std::move(method)](float progress) -> std::optional<Routine> { return method(progress); },
        duration, std::nullopt, useUnscaledTime, {}, {});
  }

  // Ends at once, without the final call, when `method` returns false.
  template <class F>
    requires std::same_as<std::invoke_result_t<F&, float>, bool>
  static Routine Tween(F method, float duration, EasingFunctions function, bool useUnscaledTime) {
    return Run(
        [method = std::move(method), useUnscaledTime](float progress) -> std::optional<Routine> {
          if (!method(progress)) return std::nullopt;
          return WaitForSeconds(0, useUnscaledTime);
        },
        duration, function, useUnscaledTime, {}, {});
  }

  template <class F>
    requires std::is_void_v<std::invoke_result_t<F&, float>>
  static Routine Tween(F method, float duration, EasingFunctions function, bool useUnscaledTime) {
    return Tween(
        [method = std::move(method)](float progress) {
          method(progress);
          return true;
        },
        duration, function, useUnscaledTime);
  }

  // `onStart` and `onComplete` may be empty; `onUpdate` is required.
  static Routine Tween(std::function<void()> onStart, std::function<void(float)> onUpdate,
                       std::function<void()> onComplete, float duration, EasingFunctions function,
                       bool useUnscaledTime);

  // Real time when `useUnscaledTime`, else game time; zero lasts one frame.
  static Routine WaitForSeconds(float time, bool useUnscaledTime);

 private:
  // `step` gets the progress and gives the wait that follows, or nothing to
  // end at once. Without `function` the progress is linear.
  static Routine Run(std::function<std::optional<Routine>(float)> step, float duration,
                     std::optional<EasingFunctions> function, bool useUnscaledTime, std::function<void()> onStart,
                     std::function<void()> onComplete);
};

}  // namespace Quellbay::Utils
