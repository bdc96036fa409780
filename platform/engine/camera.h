#pragma once
// A scene's camera. Headless nothing renders, so it only marks the object
// that views the scene.
#include "platform/engine/game_object.h"

namespace platform::engine {

class Camera final : public Component {};

}  // namespace platform::engine
