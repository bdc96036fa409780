/*
 * Adds up frame time over drag events that pass the direction test, and raises SwipeDetected once
 * when the sum exceeds _minTime; the next press rearms it.
 */
#include "game/features/duels/screens/swipe_tracker.h"

#include <cmath>
#include <numbers>

#include "platform/engine/time.h"

namespace game::features::duels {

SwipeTracker::SwipeTracker(const SwipeTracker& other)
    : Component(other), _swipeDirection(other._swipeDirection), _threshold(other._threshold), _minTime(other._minTime) {}

void SwipeTracker::OnPointerDown(platform::ui::PointerEventData&) {
  _swipeTime = 0;
  _swipeTriggered = false;
}

void SwipeTracker::OnDrag(platform::ui::PointerEventData& data) {
  if (_swipeTriggered) return;
  const auto& direction = _swipeDirection;
  if (_threshold != 0 && direction.x * direction.x + direction.y * direction.y >= 1e-10f) {
    // The raw movement, not normalised, against the cosine: a long drag
    // passes more easily than a short one.
    const float dot = direction.x * data.delta.x + direction.y * data.delta.y;
    if (dot < std::cos(_threshold * std::numbers::pi_v<float> / 180)) {
      // One step off course restarts the count, so the time must come from an unbroken run of
      // passing steps.
      _swipeTime = 0;
      return;
    }
  }
  _swipeTime += platform::engine::Time::deltaTime();
  if (!(_swipeTime > _minTime)) return;
  _swipeTriggered = true;
  const float length = data.delta.magnitude();
  // Movement too short to normalise goes out as a zero vector, which avoids dividing by almost
  // nothing.
  SwipeDetected(length > 0.00001f ? data.delta / length : platform::engine::Vector2{});
}

}  // namespace game::features::duels
