/*
 * Plays the rod's clips and poses its bone and transforms. Commands go to the animator as triggers
 * and speed parameters, and the clip's events come back by name to raise events and set the cast
 * flags. Rotation code either tweens the transform or works out an angle towards a world point. A
 * cached Euler vector stands between callers and the transform: rotation tweens keep it in step,
 * other changes need an explicit push or refresh.
 */
#include "game/fishing/rod/rod_animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "libs/game_utils/angle_utils.h"
#include "libs/game_utils/tween_callbacker.h"
#include "platform/engine/log_console.h"
#include "platform/system/format.h"

namespace game::fishing {

using platform::engine::Routine;
using Quellbay::Utils::AngleUtils;
using Quellbay::Utils::EasingFunctions;
using Quellbay::Utils::TweenCallbacker;

namespace {
constexpr float kRadToDeg = 57.29577951308232f;
const char* const CastSpeed = "CastSpeed";
const char* const PullSpeed = "PullSpeed";
}  // namespace

void RodAnimatorController::SetActiveness(bool value) {
  // A request made while locked is dropped, not remembered, so unlocking does not apply it later.
  if (_activenessLocked || !_animator) return;
  _animator->SetEnabled(value);
}

void RodAnimatorController::IdleRod(bool force) {
  if (_animator) _animator->SetTrigger(force ? "AnyIdle" : "Idle");
}

void RodAnimatorController::FeatureRod(bool enableFeaturing) {
  if (!_animator) return;
  // The opposite trigger is cleared first, so two quick calls leave just the latest request
  // pending.
  _animator->ResetTrigger(enableFeaturing ? "CloseRodPopup" : "ShowRodPopup");
  _animator->SetTrigger(enableFeaturing ? "ShowRodPopup" : "CloseRodPopup");
}

void RodAnimatorController::PrepareRod(bool force) {
  // Reset has to come first: it clears the "Prepare" trigger, so running it later would cancel the
  // one set below.
  Reset();
  IdleRod(true);
  if (_animator) _animator->SetTrigger(force ? "AnyPrepare" : "Prepare");
}

void RodAnimatorController::CastRod(float speedCoefficient) {
  if (!_animator) return;
  _animator->SetFloat(CastSpeed, speedCoefficient);
  _animator->SetTrigger("Cast");
}

void RodAnimatorController::ContinueCastRod() {
  if (_animator) _animator->speed = 1;
}

void RodAnimatorController::PullUpRod(float speedCoefficient) {
  if (!_animator) return;
  _animator->SetFloat(PullSpeed, speedCoefficient);
  _animator->SetTrigger("Pull");
}

void RodAnimatorController::Reset() {
  // The flags are cleared even without an animator, so the next cast starts from false either way.
  _rodHalfCast = _rodBeingCast = _hookFlyStarted = false;
  if (!_animator) return;
  for (const char* trigger : {"Idle", "Prepare", "Cast", "Pull"}) _animator->ResetTrigger(trigger);
  _animator->SetFloat(CastSpeed, 1);
  _animator->SetFloat(PullSpeed, 1);
}

void RodAnimatorController::HalfCastTrigger() {
  // The clip freezes here until ContinueCastRod sets the speed back to 1. Freezing before the
  // event lets a handler call ContinueCastRod at once without being overruled.
  if (_animator) _animator->speed = 0;
  // Handlers run before the flag is set, so RodHalfCast() still reads as it did before this
  // moment; the other two triggers keep the same order.
  _onHalfCast.event();
  _rodHalfCast = true;
}

void RodAnimatorController::CastFinishTrigger() {
  _onCastCompleted.event();
  _rodBeingCast = true;
}

void RodAnimatorController::StartHookFlyTrigger() {
  _onHookCanFly.event();
  _hookFlyStarted = true;
}

void RodAnimatorController::OnAnimationEvent(std::string_view functionName) {
  // The names must match the function names stored in the clip's events; an unknown name is
  // ignored.
  if (functionName == "HalfCastTrigger")
    HalfCastTrigger();
  else if (functionName == "CastFinishTrigger")
    CastFinishTrigger();
  else if (functionName == "StartHookFlyTrigger")
    StartHookFlyTrigger();
}

void RodDeformer::SetVerticalDeform(float deform) {
  // The bend is added to the rest rotation, not to the current one, so repeated calls do not pile
  // up. With a rest z of 10 and a delta of 30, a deform of 0.5 gives 25.
  if (deformBone)
    deformBone->SetLocalEulerAngles({defaultDeformBoneRotation.x, defaultDeformBoneRotation.y,
                                     defaultDeformBoneRotation.z + verticalDeltaValue * deform});
  _lastVerticalDeformValue = deform;
}

// Takes the bone's current pose as the rest pose, so call it while the rod is unbent; otherwise
// the present bend becomes part of every later one.
void RodDeformer::ApplyDefaultDeformBoneRotation() {
  if (deformBone) defaultDeformBoneRotation = deformBone->localEulerAngles();
}

// Linear and not clamped: with limits -10 and 30, 0.25 gives 0 and 1.5 gives 50.
float RodRotateController::CalculateFullAngleXFromNormalized(float normalizedX) const {
  return MinRotateAngleX + (MaxRotateAngleX - MinRotateAngleX) * normalizedX;
}

// The yaw is the arcsine of the x share of the distance, in world axes. An offset of (3, 0, 4) has
// length 5, so asin(0.6) gives about 36.9 degrees before the limit, and -36.9 when inversed.
float RodRotateController::CalculateAngleYForEndpoint(Vector3 endPoint, bool inversed) const {
  const Vector3 d = endPoint - transform().position();
  const float length = d.magnitude();
  // An end point at the rod's own position has no direction, and dividing by its length would give
  // NaN.
  if (length == 0) return 0;
  const float dx = inversed ? -d.x : d.x;
  const float angle = std::asin(std::clamp(dx / length, -1.0f, 1.0f)) * kRadToDeg;
  return std::clamp(angle, -MaxRotateAngleY, MaxRotateAngleY);
}

void RodRotateController::RotateRodYToEndpoint(Vector3 endPoint) {
  // Pitch and roll come from the cache while the tween starts from the real rotation, so a stale
  // cache would make the rod drift on those axes too.
  const auto end = Quaternion::Euler(CachedLocalRotationValue.x, CalculateAngleYForEndpoint(endPoint, false),
                                     CachedLocalRotationValue.z);
  StartRoutine(RotateRoutine(end, RotateTime));
}

void RodRotateController::RotateToIdentityPosition() { StartRoutine(RotateRoutine(Quaternion::identity(), RotateTime)); }

void RodRotateController::MoveToZeroLocation() { StartRoutine(MoveRoutine({0, 0, 0}, MoveTime)); }

Routine RodRotateController::RotateRoutine(Quaternion end, float duration) {
  // The start is read when this method is called, not at the first step of the tween.
  const Quaternion start = transform().localRotation();
  auto step = [this, start, end](float progress) {
    const Quaternion rotation = Quaternion::Lerp(start, end, progress);
    transform().SetLocalRotation(rotation);
    // Each step overwrites the cache, so edits made to it during the tween are lost, and a later
    // UpdateRotation does not jump back.
    CachedLocalRotationValue = rotation.eulerAngles();
  };
  return TweenCallbacker::Tween(step, duration < 0 ? RotateTime : duration, EasingFunctions::Linear, true);
}

Routine RodRotateController::MoveRoutine(Vector3 end, float duration) {
  const Vector3 start = transform().localPosition();
  auto step = [this, start, end](float progress) {
    transform().SetLocalPosition(start + (end - start) * std::clamp(progress, 0.0f, 1.0f));
  };
  return TweenCallbacker::Tween(step, duration < 0 ? MoveTime : duration, EasingFunctions::Linear, true);
}

void RodRotateController::UpdateChildRotation() {
  if (childTransform) childTransform->SetLocalEulerAngles(CachedChildLocalRotation);
}

void RodRotateController::SetChildLocalRotationFromEuler(float x, float y, float z) {
  // The child's cache is left alone, so the next UpdateChildRotation replaces this rotation.
  if (childTransform) childTransform->SetLocalEulerAngles({x, y, z});
}

void RodRotateController::UpdateCachedRotation() {
  CachedLocalRotationValue = AngleUtils::CalculateShortVector3(transform().localEulerAngles());
}

void RodRotateController::UpdateCachedLocalRotation() {
  if (childTransform) CachedChildLocalRotation = AngleUtils::CalculateShortVector3(childTransform->localEulerAngles());
}

float RodRotateController::CosAngleBetweenVectors(Vector3 a, Vector3 b) {
  // A zero vector gives 0/0, which is NaN; CalculateZToPointAngle catches that at its end.
  return Vector3::Dot(a, b) / (a.magnitude() * b.magnitude());
}

float RodRotateController::CalculateZToPointAngle(Vector3 startPosition, Quaternion currentRotation, Vector3 hookPoint,
                                                  bool clampZAngle) const {
  const Vector3 forward{0, 0, 1};
  const Vector3 f = currentRotation * forward;
  const Vector3 e = currentRotation.eulerAngles();
  // The same heading with the pitch left out, so the angle between f and g measures the pitch.
  const Vector3 g = Quaternion::Euler(0, e.y, e.z) * forward;
  const float g2 = Vector3::Dot(g, g);
  const Vector3 toHook = hookPoint - startPosition;
  // Projects the way to the hook onto g. The limit is the smallest positive float, so just a zero
  // g2 takes the zero vector instead of a division by zero.
  const Vector3 q = g2 < std::numeric_limits<float>::denorm_min() ? Vector3{} : g * (Vector3::Dot(toHook, g) / g2);
  const float c = std::clamp(CosAngleBetweenVectors(f, g), 0.0f, 1.0f);
  const Vector3 p = startPosition + q;
  // The root divided by c is the tangent taken from the cosine, and fabs keeps rounding from
  // making the root's argument negative. When c is 0 the result is not finite and ends in the NaN
  // branch below.
  const float h = p.magnitude() * std::sqrt(std::fabs(1 - c * c)) / c;
  const Vector3 t = p + Vector3{0, 1, 0} * h;
  const Vector3 v = hookPoint - t;
  float a = 0;
  // A length that is not a number goes on to the angle, and so to "Nan!".
  if (!(v.magnitude() < 1e-15f)) {
    const Vector3 n = v / v.magnitude();
    // The angle between straight down and the line to the hook: a line along (1, -1, 0) gives 45
    // degrees. The clamp keeps rounding from pushing acos out of its domain.
    a = std::acos(std::clamp(Vector3::Dot(n, Vector3{0, -1, 0}), -1.0f, 1.0f)) * kRadToDeg;
  }
  // acos has no sign, so the side comes from world x: positive when the hook is at or beyond p,
  // negative otherwise.
  float result = hookPoint.x - p.x >= 0 ? a : -a;
  if (clampZAngle) result = std::clamp(result, MinRotateAngleZ, MaxRotateAngleZ);
  // std::clamp passes NaN through, so this test works after the limits as well.
  if (std::isnan(result)) {
    platform::engine::EngineLog::LogError("Nan!");
    return 0;
  }
  return result;
}

float RodRotateController::CalculateZToPointAngleInterpolated(Vector3 waterPoint, float interpolationValue) const {
  const auto* child = childTransform ? childTransform : &transform();
  const float z = AngleUtils::CalculateShortAngle(CalculateZToPointAngle(child->position(), child->rotation(), waterPoint, true));
  const float c = AngleUtils::CalculateShortAngle(transform().localEulerAngles().z);
  // A plain blend from the current roll to the target: from 10 towards 30 at 0.5 gives 20. The
  // factor is held to 0..1, so it cannot overshoot.
  return c + std::clamp(interpolationValue, 0.0f, 1.0f) * (z - c);
}

void RodRotateController::LogRotation() const {
  const auto text = [](Vector3 v) { return platform::FormatText("({0}, {1}, {2})", v.x, v.y, v.z); };
  platform::engine::EngineLog::Log(platform::FormatText("LocalRotation: {0}", text(transform().localEulerAngles())) +
                                   platform::FormatText("ChildLocalRot: {0}",
                                                        text(childTransform ? childTransform->localEulerAngles() : Vector3{})));
}

}  // namespace game::fishing
