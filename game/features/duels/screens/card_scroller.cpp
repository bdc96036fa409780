/*
 * Turns a row of cards into a wheel driven by one angle in radians. The scroller spreads the
 * active slots evenly around that angle, and each slot turns its own angle into position,
 * rotation, scale, sorting order and alpha. Spin routines advance the angle frame by frame, and
 * the stop routine swaps the fast spin for a slow one shortly before the target. Slots must be
 * switched on or off before the cards are arranged, since arranging collects the active ones and
 * resets the cached geometry.
 */
#include "game/features/duels/screens/card_scroller.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {

namespace engine = platform::engine;

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// `value` wrapped into [0, length].
float Repeat(float value, float length) { return std::clamp(value - std::floor(value / length) * length, 0.0f, length); }

}  // namespace

PolarPositionController::PolarPositionController(const PolarPositionController& other)
    : Component(other),
      _canvas(other._canvas),
      _canvasGroup(other._canvasGroup),
      _rotationPivot(other._rotationPivot),
      _yRotationCurve(other._yRotationCurve),
      _scaleCurve(other._scaleCurve),
      _sortingOrderCurve(other._sortingOrderCurve),
      _alphaCurve(other._alphaCurve) {}

void PolarPositionController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_canvas);
  map.Remap(_canvasGroup);
  map.Remap(_rotationPivot);
}

// Angle 0 is the front: with the scroller's offset of (0, 0, radius) the card lands exactly on the
// origin, and other angles move it sideways and back.
void PolarPositionController::UpdateAngles(float radius, engine::Vector3 centerOffset, float visibleArc, float angle) {
  transform().SetLocalPosition(
      {centerOffset.x - std::sin(angle) * radius, centerOffset.y, centerOffset.z - std::cos(angle) * radius});
  const float half = visibleArc / 2;
  const float wrapped = Repeat(angle, Tau);
  const float shifted = Repeat(half + wrapped, Tau);
  // Maps the angle to t, with 0 at the front. For a visible arc of 2, half is 1: angle 0.5 gives t
  // = 0.5, and -0.5 wraps to about 5.78, shifts to 0.5 and gives t = -0.5. A card well outside the
  // arc is clamped to 1, on whichever side it lies. A zero arc gives 0 instead of a division by
  // zero.
  const float t = half > 0 ? std::clamp((shifted - half) / half, -1.0f, 1.0f) : 0.0f;
  if (_rotationPivot) _rotationPivot->SetLocalRotation(engine::Quaternion::Euler(0, -_yRotationCurve.Evaluate(t), 0));
  // The card itself stays unrotated; the turn goes to the pivot alone.
  transform().SetRotation(engine::Quaternion::identity());
  const float scale = _scaleCurve.Evaluate(t);
  transform().SetLocalScale({scale, scale, scale});
  if (_canvas) _canvas->SetSortingOrder(static_cast<int>(_sortingOrderCurve.Evaluate(t)));
  if (_canvasGroup) _canvasGroup->SetAlpha(_alphaCurve.Evaluate(t));
}

// Takes over the designer values; angle, speed, active slots and cached geometry start fresh in
// the copy.
CardScroller::CardScroller(const CardScroller& other)
    : Component(other),
      _cardSlots(other._cardSlots),
      _trajectoryRadius(other._trajectoryRadius),
      _cardsInterval(other._cardsInterval),
      _spinSpeed(other._spinSpeed),
      _spinStopSpeed(other._spinStopSpeed),
      _spinSpeedSmoothness(other._spinSpeedSmoothness),
      _cardsBeforeStop(other._cardsBeforeStop),
      _visibleCardsCount(other._visibleCardsCount) {}

void CardScroller::OnCloned(const engine::CloneMap& map) {
  for (auto& slot : _cardSlots) map.Remap(slot);
}

// Does not touch the list of active slots, so the wheel sees a new count after the next
// ArrangeInStartingPositions.
void CardScroller::SetCardsCount(int32_t count) {
  for (size_t i = 0; i < _cardSlots.size(); ++i)
    if (_cardSlots[i]) _cardSlots[i]->gameObject().SetActive(static_cast<int32_t>(i) < count);
}

void CardScroller::ArrangeInStartingPositions() {
  _activeSlots.clear();
  for (const auto& slot : _cardSlots)
    if (slot && slot->gameObject().activeSelf()) _activeSlots.push_back(slot);
  _activeCount = static_cast<int32_t>(_activeSlots.size());
  // The arc depends on the number of active cards, so the cached values must go before ApplyAngles
  // reads them.
  ResetGeometry();
  _currentSpeed = 0;
  _currentAngle = 0;
  _currentAngleDelta = 0;
  _spinDirection = 0;
  ApplyAngles();
}

// The direction is used as a factor on the angle, so it is expected to be 1 or -1. The speed
// carries over from before, and the new routine eases it towards the spin speed.
void CardScroller::Spin(int16_t direction) {
  _spinDirection = direction;
  StopRunningSpin();
  _spinRoutine = StartRoutine(SpinRoutine(_spinSpeed, [] { return true; }));
}

// The routine must end first, or it would go on moving the angle just reset.
void CardScroller::StopSpin() {
  StopRunningSpin();
  ArrangeInStartingPositions();
}

engine::Routine CardScroller::StopAtIndex(int32_t index) { return StopAtIndexRoutine(index, _cardsBeforeStop); }

void CardScroller::StopRunningSpin() {
  if (_spinRoutine) StopRoutine(_spinRoutine);
  _spinRoutine = {};
}

void CardScroller::ResetGeometry() {
  _currentRadius = 0;
  _currentScaleFactor = 0;
  _currentArc = 0;
  _currentVisibleArc = 0;
  _spinAngleSpread = 0;
  _centerOffset = {};
}

float CardScroller::ScaleFactor() {
  // Turns the designer lengths into local units: if a local unit comes out 0.5 long, the factor is
  // 2.
  if (_currentScaleFactor == 0) _currentScaleFactor = 1 / transform().TransformVector({1, 0, 0}).x;
  return _currentScaleFactor;
}

float CardScroller::Radius() {
  if (_currentRadius == 0) _currentRadius = _trajectoryRadius * ScaleFactor();
  return _currentRadius;
}

float CardScroller::SpinAngleSpread() {
  // Arc length over radius gives radians: an interval of 1 on a radius of 4 is 0.25 per card. The
  // scale factor cancels out.
  if (_spinAngleSpread == 0) _spinAngleSpread = _cardsInterval * ScaleFactor() / Radius();
  return _spinAngleSpread;
}

// The angle after which the row of cards repeats, which need not be a full circle: six cards at
// 0.25 make 1.5.
float CardScroller::Arc() {
  if (_currentArc == 0) _currentArc = SpinAngleSpread() * static_cast<float>(_activeCount);
  return _currentArc;
}

float CardScroller::VisibleArc() {
  if (_currentVisibleArc == 0) _currentVisibleArc = _visibleCardsCount * _cardsInterval * ScaleFactor() / Radius();
  return _currentVisibleArc;
}

engine::Vector3 CardScroller::CenterOffset() {
  const auto& c = _centerOffset;
  if (c.x * c.x + c.y * c.y + c.z * c.z < 1e-10f) _centerOffset = {0, 0, Radius()};
  return _centerOffset;
}

void CardScroller::ApplyAngles() {
  const int32_t n = _activeCount;
  if (n == 0) return;
  const float arc = Arc();
  const float spread = SpinAngleSpread();
  for (int32_t i = 0; i < n; ++i) {
    // Places the later half of the cards before the front one: five cards get 0, 1, 2, -2, -1.
    const int32_t k = i <= n / 2 ? i : i - n;
    float m = Repeat(_currentAngle + spread * static_cast<float>(k), arc);
    // Brings the angle into the half arc on either side of the front. With an arc of 1, a card at
    // -0.25 is first wrapped to 0.75 and then comes back to -0.25.
    if (m > arc / 2) m -= arc;
    _activeSlots[static_cast<size_t>(i)]->UpdateAngles(Radius(), CenterOffset(), VisibleArc(), m);
  }
}

engine::Routine CardScroller::SpinRoutine(float targetSpeed, std::function<bool()> condition) {
  const float d = _spinDirection;
  while (condition()) {
    const float dt = engine::Time::deltaTime();
    // Closes a share of the gap to the target speed. With smoothness 2 and a frame of 0.02 s that
    // is 4%, so from rest towards 360 the first step gives 14.4 degrees per second. The clamp
    // keeps a long frame from overshooting.
    _currentSpeed += (targetSpeed - _currentSpeed) * Clamp01(_spinSpeedSmoothness * dt);
    _currentAngleDelta = dt * _currentSpeed * std::numbers::pi_v<float> / 180 * d;
    _currentAngle += _currentAngleDelta;
    ApplyAngles();
    co_yield engine::WaitForNextFrame{};
  }
}

engine::Routine CardScroller::StopAtIndexRoutine(int32_t index, int32_t cardsBeforeStop) {
  const float d = _spinDirection;
  const float arc = Arc();
  const float spread = SpinAngleSpread();
  if (d == 0) {
    // Not spinning: nothing would ever carry the wheel to the target.
    StopRunningSpin();
    // Keeps the whole turns and puts card `index` at angle 0, since that card sits `index` spreads
    // further on.
    _currentAngle = arc * std::trunc(_currentAngle / arc) - spread * static_cast<float>(index);
    _currentSpeed = 0;
    ApplyAngles();
    co_return;
  }
  // Turning forwards, card `index` reaches the front after the remaining steps: card 2 of 6 needs
  // 4.
  if (d > 0) index = _activeCount - index;
  // Aims into the next turn. With spread 0.25, arc 1.5, angle 3.2 and 4 steps forwards, two turns
  // are complete, so the target is 4.5 + 1 = 5.5, and two cards before it is 5.0.
  float target = arc * (std::trunc(_currentAngle / arc) + d) + spread * static_cast<float>(index) * d;
  float beforeStop = target - spread * static_cast<float>(cardsBeforeStop) * d;
  // If the slowing point has already been passed, the stop moves on by one turn, so there is still
  // room to slow down. Multiplying by d makes the comparison work in both directions.
  if (_currentAngle * d > beforeStop * d) {
    beforeStop += arc * d;
    target += arc * d;
  }
  // The running spin moves the angle here; this routine just watches it.
  co_yield engine::WaitUntil{[this, d, beforeStop] { return _currentAngle * d > beforeStop * d; }};
  StopRunningSpin();
  // The speed is not reset, so the wheel eases from the fast speed to the stop speed.
  _spinRoutine = StartRoutine(SpinRoutine(_spinStopSpeed, [this, d, target] { return _currentAngle * d < target * d; }));
  co_yield engine::WaitWhile{[this] { return _spinRoutine.IsRunning(); }};
  _spinRoutine = {};
  // The last frame can step past the target, so the angle is set exactly before the final hold.
  _currentAngle = target;
  for (float elapsed = 0; elapsed < CooldownTime; elapsed += engine::Time::deltaTime()) {
    ApplyAngles();
    co_yield engine::WaitForNextFrame{};
  }
}

}  // namespace game::features::duels
