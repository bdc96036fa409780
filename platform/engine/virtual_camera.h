#pragma once
// A virtual camera of the camera-blending facility, headless: it keeps the
// transforms it would follow and look at; which one is live is decided by
// the animator of the rig it belongs to. Its aiming is a component of its
// own so that it can be switched off while the camera stays.
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace platform::engine {

class VirtualCamera final : public Component {
 public:
  // Null: the camera keeps its place or its direction.
  Transform* Follow = nullptr;
  Transform* LookAt = nullptr;
};

// Turns its virtual camera towards the look-at target while enabled.
class VirtualCameraAim final : public Component {};

}  // namespace platform::engine
