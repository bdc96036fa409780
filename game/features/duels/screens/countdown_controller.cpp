/*
 * Shows seconds as text and announces them as whole numbers, either from a time passed in or from
 * its own countdown routine. Both ways meet in SetTime, which also feeds the animator. The routine
 * handle doubles as the sign that a countdown is running.
 */
#include "game/features/duels/screens/countdown_controller.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "platform/system/format.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {

namespace {

// Cuts towards zero, so 3.7 becomes 3.
int32_t Whole(double seconds) { return static_cast<int32_t>(std::trunc(seconds)); }

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

int32_t CountdownController::AnimCurrentTime() {
  static const int32_t id = platform::ui::Animator::StringToHash(CurrentTimeParameter);
  return id;
}

// A copy does not take over the format function, the pause or a running countdown.
CountdownController::CountdownController(const CountdownController& other)
    : BaseViewController(other), _timeText(other._timeText), _defaultFormat(other._defaultFormat), _animator(other._animator) {}

void CountdownController::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_timeText);
  map.Remap(_animator);
}

void CountdownController::Awake() {
  // A function set before Awake wins over the layout's format, and a blank format leaves the plain
  // number.
  if (IsBlank(_defaultFormat) || _formatFunction) return;
  _formatFunction = [format = _defaultFormat](int32_t seconds) { return platform::FormatText(format, seconds); };
}

void CountdownController::SetFormatFunction(Format format) { _formatFunction = std::move(format); }

void CountdownController::SetTime(double seconds) {
  const int32_t whole = Whole(seconds);
  if (_timeText) _timeText->SetText(_formatFunction ? _formatFunction(whole) : std::to_string(whole));
  // The animator gets the fraction too, unlike the text and the event.
  if (_animator) _animator->SetFloat(CurrentTimeParameter, static_cast<float>(seconds));
  TimeChanged.Invoke(whole);
}

// Stops the old countdown first, so that two routines do not write the same text. An empty format
// also replaces the one from the layout.
void CountdownController::StartCounting(double seconds, Format format) {
  SetFormatFunction(std::move(format));
  StopCounting();
  _currentRoutine = StartRoutine(Counting(seconds));
}

void CountdownController::StopCounting() {
  if (!_currentRoutine) return;
  StopRoutine(*_currentRoutine);
  _currentRoutine.reset();
}

platform::engine::Routine CountdownController::Counting(double seconds) {
  int32_t value = Whole(seconds);
  if (_timeText) _timeText->SetText(std::to_string(value));
  TimeChanged.Invoke(value);
  const double fraction = seconds - value;
  // Waits out the fraction so that later steps fall on whole seconds. From 3.5 the display shows
  // 3, then 2 after 0.5 s, 1 after 1.5 s, 0 after 2.5 s, and the countdown ends at 3.5 s.
  if (fraction > 0) co_yield platform::engine::WaitForSecondsRealtime{static_cast<float>(fraction)};
  while (true) {
    // The end comes before the pause, so a pause at 0 still ends.
    if (--value < 0) {
      // Clears its own handle, so IsCounting turns false when the countdown ends by itself.
      _currentRoutine.reset();
      co_return;
    }
    // Undoes the decrement, so a paused countdown announces the same value again each second.
    if (_paused) ++value;
    SetTime(value);
    co_yield platform::engine::WaitForSecondsRealtime{1};
  }
}

}  // namespace game::features::duels
