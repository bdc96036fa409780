/*
 * Turns a flight's progress into a position and scale and hands both to the controller. The base
 * class uses the first zero-progress update to record where the item stands and sends other
 * updates to the subclass's Move. The subclasses differ in where the target comes from and in
 * which easing shapes position and scale.
 */
#include "game/ui/flying_items/flying_item_movers.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::ui {

namespace {

using platform::engine::Vector3;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

Vector3 Multiply(Vector3 v, float m) { return {v.x * m, v.y * m, v.z * m}; }

void MoveController(IFlyingItemController& controller, Vector3 position, Vector3 scale, float progress) {
  RectTransformDelta delta;
  delta.Position = position;
  delta.LocalScale = scale;
  controller.Move(delta, progress);
}

}  // namespace

void FlyingItemMoverBase::Update(float progress) {
  // The first Update(0) must come before any other progress, since Move interpolates from the
  // stored start. It draws nothing; a second Update(0) does reach Move.
  if (progress == 0 && !_started) {
    StoreStartParameters();
    _started = true;
    return;
  }
  Move(progress);
}

void FlyingItemMoverBase::StoreStartParameters() {
  auto* rect = _controller->RectTransform();
  _startPosition = rect->position();
  _startScale = rect->localScale();
}

LinearFlyingItemMover::LinearFlyingItemMover(std::shared_ptr<IFlyingItemController> controller, Vector3 targetPosition,
                                             Vector3 targetScale, FlyEasing positionEasingMethod,
                                             FlyEasing scaleEasingMethod)
    : FlyingItemMoverBase(std::move(controller)),
      _targetPosition(targetPosition),
      _targetScale(targetScale),
      _positionEasingMethod(std::move(positionEasingMethod)),
      _scaleEasingMethod(std::move(scaleEasingMethod)) {}

void LinearFlyingItemMover::Move(float progress) {
  const float eased = _positionEasingMethod(progress);
  // The clamp stops an overshooting easing from carrying the item past its target, while the scale
  // easing and the controller still get the raw value. At an eased 1.1 the position stays on the
  // target but the multiplier is evaluated at 1.1.
  const float t = Clamp01(eased);
  const Vector3 position = Vector3::Lerp(_startPosition, _targetPosition, t);
  const float multiplier = _scaleEasingMethod(eased);
  const Vector3 scale = Multiply(Vector3::Lerp(_startScale, _targetScale, t), multiplier);
  MoveController(*_controller, position, scale, eased);
}

LinearFlyingItemContinuousMover::LinearFlyingItemContinuousMover(std::shared_ptr<IFlyingItemController> controller,
                                                                 Getter targetPositionGetter, Getter targetScaleGetter,
                                                                 FlyEasing positionEasingMethod,
                                                                 FlyEasing scaleEasingMethod)
    : FlyingItemMoverBase(std::move(controller)),
      _targetPositionGetter(std::move(targetPositionGetter)),
      _targetScaleGetter(std::move(targetScaleGetter)),
      _positionEasingMethod(std::move(positionEasingMethod)),
      _scaleEasingMethod(std::move(scaleEasingMethod)) {}

void LinearFlyingItemContinuousMover::Move(float progress) {
  const float positionEased = _positionEasingMethod(progress);
  const float scaleEased = _scaleEasingMethod(progress);
  const Vector3 targetPosition = _targetPositionGetter();
  const Vector3 targetScale = _targetScaleGetter();
  // Unlike the fixed-target mover, the scale easing here drives its own interpolation and the
  // controller gets the uneased progress.
  MoveController(*_controller, Vector3::Lerp(_startPosition, targetPosition, Clamp01(positionEased)),
                 Vector3::Lerp(_startScale, targetScale, Clamp01(scaleEased)), progress);
}

FlyMultiplePointsMover::FlyMultiplePointsMover(std::shared_ptr<IFlyingItemController> controller,
                                               const std::vector<Vector3>& targetPositions, Vector3 targetScale,
                                               Quellbay::Utils::EasingFunctions easing)
    : FlyingItemMoverBase(std::move(controller)), _step(0), _targetScale(targetScale),
      _easingMethod(Quellbay::Utils::EasingFunctionsUtils::GetEasingMethod(easing)) {
  if (targetPositions.empty()) throw platform::ArgumentException("A multi-point flight needs a target position");
  _targetPositions.reserve(targetPositions.size() + 1);
  // Slot 0 is held for the start position, which is unknown until the first Update(0).
  _targetPositions.push_back(Vector3{});
  _targetPositions.insert(_targetPositions.end(), targetPositions.begin(), targetPositions.end());
  // The throw above keeps the divisor at 1 or more. Three targets make four points and three
  // segments, so the step is one third.
  _step = 1.0f / static_cast<float>(_targetPositions.size() - 1);
}

void FlyMultiplePointsMover::StoreStartParameters() {
  FlyingItemMoverBase::StoreStartParameters();
  _targetPositions[0] = _startPosition;
}

void FlyMultiplePointsMover::Move(float progress) {
  const float eased = _easingMethod(progress);
  Vector3 position = _targetPositions.back();
  if (progress < 1) {
    const auto last = _targetPositions.size() - 2;
    // The cap keeps segment + 1 inside the list if rounding pushes the quotient up, and the max
    // with 0 keeps a negative progress from becoming a huge index. With two targets the step is
    // 0.5, so progress 0.75 gives segment 1 and t 0.5, halfway between the first and second
    // target.
    const auto segment = std::min(static_cast<size_t>(std::max(0.0f, std::trunc(progress / _step))), last);
    const float t = Clamp01((progress - static_cast<float>(segment) * _step) / _step);
    position = Vector3::Lerp(_targetPositions[segment], _targetPositions[segment + 1], t);
  }
  MoveController(*_controller, position, Vector3::Lerp(_startScale, _targetScale, Clamp01(eased)), progress);
}

}  // namespace game::ui
