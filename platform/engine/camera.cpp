#include "platform/engine/camera.h"

#include <cmath>

#include "platform/engine/transform.h"

namespace platform::engine {

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  // Into the camera's frame: rotation and position only, as a camera's scale
  // does not change what it sees.
  const Transform& own = transform();
  const Vector3 local = Quaternion::Inverse(own.rotation()) * (world - own.position());
  if (local.z == 0) return {0.5f, 0.5f, 0};
  constexpr float kDegToRad = 3.14159265358979f / 180.0f;
  const float halfHeight = std::tan(fieldOfView * kDegToRad * 0.5f) * local.z;
  const float halfWidth = halfHeight * aspect;
  return {0.5f + local.x / (2 * halfWidth), 0.5f + local.y / (2 * halfHeight), local.z};
}

}  // namespace platform::engine
