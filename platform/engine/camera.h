#pragma once
// A scene's camera. Headless nothing renders: it marks the object that views
// the scene, keeps which layers it would draw, and projects world points as
// a perspective camera looking along its object's forward (+z) axis.
#include <memory>

#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"

namespace platform::engine {

class Camera final : public Component {
 public:
  // One bit per layer; every layer at first.
  int cullingMask = -1;
  // Where it would render instead of the screen; none for the screen.
  std::shared_ptr<RenderTexture> targetTexture;
  // Vertical field of view in degrees, and width over height of the view.
  float fieldOfView = 60;
  float aspect = 16.0f / 9.0f;

  // x and y from 0 to 1 across the view (0.5 on the axis), z the distance in
  // front of the camera along its forward axis; a point behind it has z < 0,
  // and one in the camera's plane (z = 0) is given the view's centre.
  Vector3 WorldToViewportPoint(Vector3 world) const;
};

}  // namespace platform::engine
