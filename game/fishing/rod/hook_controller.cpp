/*
 * Moves the hook by two routes: a cast runs Flight as a routine that places the hook from its
 * start point and two curves, while LateUpdate pulls it towards the last ring or onto the tracked
 * object. Both write the same transform, so FollowLastRing or a track target left set also acts
 * during a flight.
 */
#include "game/fishing/rod/hook_controller.h"

#include <algorithm>

#include "libs/game_utils/tween_callbacker.h"
#include "platform/engine/transform.h"

namespace game::fishing {

using Quellbay::Utils::EasingFunctions;
using Quellbay::Utils::TweenCallbacker;

void HookController::Init() { transform().SetLocalPosition(startPosition); }

void HookController::Cast(Vector3 endPosition) { StartRoutine(Flight(endPosition)); }

platform::engine::Routine HookController::Flight(Vector3 end) {
  const Vector3 start = transform().position();
  const Vector3 delta = end - start;
  _isCastCompleted = false;
  HookCastEndpoint = end;
  const auto settings = flightSettings;
  auto step = [this, start, delta, settings](float t) {
    const float xz = settings->FlyCurveXZ.Evaluate(t);
    // The height curve is added to the straight path: from y 2 to y 0 with MaxHeight 3, xz at 0.5
    // and FlyCurveY at 1, y is 2 - 1 + 3 = 4.
    const Vector3 position{start.x + delta.x * xz, start.y + delta.y * xz + settings->MaxHeight * settings->FlyCurveY.Evaluate(t),
                           start.z + delta.z * xz};
    if (LureObject) LureObject->transform().SetRotation(Quaternion::LookRotation(position - _lastPosition));
    transform().SetPosition(position);
    _lastPosition = position;
  };
  auto tween = TweenCallbacker::Tween(step, settings->CastDuration, EasingFunctions::Linear, true);
  co_yield std::move(tween);
  // Set before the event, so OnCast handlers already read the cast as completed.
  _isCastCompleted = true;
  FinishCast();
}

void HookController::SetLureVisibility(bool visible) {
  if (LureObject) LureObject->SetActive(visible);
}

void HookController::ResetLureRotation() {
  if (LureObject) LureObject->transform().SetRotation(Quaternion::LookRotation({0, -1, 0}));
}

void HookController::LateUpdate() {
  if (FollowLastRing && LastRingTransform) {
    const Vector3 target = LastRingTransform->position() + Vector3{0, -1, 0} * DistanceFromRing;
    const Vector3 position = transform().position();
    if (Vector3::Distance(position, target) > 1e-4f)
      transform().SetPosition(Vector3::Lerp(position, target, std::clamp(FollowLastRingLerpKof, 0.0f, 1.0f)));
  }
  // Comes last, so a tracked object wins over the ring.
  if (_trackTransform) transform().SetPosition(_trackTransform->position());
}

}  // namespace game::fishing
