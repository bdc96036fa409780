/*
 * Passes each value to the twist mechanism unchanged and to the handle negated, skipping a part
 * that is not set. Increments multiply the present world rotation and so add up, while absolute
 * angles blend the local rotation toward a target built on the part's default angles.
 */
#include "game/fishing/scene/reel_rotation_controller.h"

#include <algorithm>

namespace game::fishing {

void ReelTwistMechRotation::RotateAngleX(float angle) {
  transform().SetRotation(transform().rotation() * Quaternion::Euler(angle, 0, 0));
}

void ReelTwistMechRotation::RotateToAngle(float angle) {
  const auto target = Quaternion::Euler(angle, _defaultRotationEuler.y, _defaultRotationEuler.z);
  // Each call covers a fraction of what is left, so the part nears the angle over repeated calls:
  // rate 0 leaves it still, 1 reaches it at once.
  transform().SetLocalRotation(Quaternion::Lerp(transform().localRotation(), target, std::clamp(_followRate, 0.0f, 1.0f)));
}

void ReelHandleRotation::RotateAngleZ(float angle) {
  transform().SetRotation(transform().rotation() * Quaternion::Euler(0, 0, angle));
}

void ReelHandleRotation::RotateToAngle(float angle) {
  const auto target = Quaternion::Euler(_defaultRotationEuler.x, _defaultRotationEuler.y, angle);
  transform().SetLocalRotation(Quaternion::Lerp(transform().localRotation(), target, std::clamp(_followRate, 0.0f, 1.0f)));
}

void ReelRotationController::RotateParts(float delta) {
  if (_reelTwistMechRotation) _reelTwistMechRotation->RotateAngleX(delta);
  if (_reelHandleRotation) _reelHandleRotation->RotateAngleZ(-delta);
}

void ReelRotationController::RotateToAngle(float angle) {
  if (_reelTwistMechRotation) _reelTwistMechRotation->RotateToAngle(angle);
  if (_reelHandleRotation) _reelHandleRotation->RotateToAngle(-angle);
}

}  // namespace game::fishing
