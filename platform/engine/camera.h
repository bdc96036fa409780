#pragma once
// A scene's camera. Headless nothing renders: it marks the object that views
// the scene and keeps which layers it would draw.
#include <memory>

#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"

namespace platform::engine {

class Camera final : public Component {
 public:
  // One bit per layer; every layer at first.
  int cullingMask = -1;
  // Where it would render instead of the screen; none for the screen.
  std::shared_ptr<RenderTexture> targetTexture;
};

}  // namespace platform::engine
