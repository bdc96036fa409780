#pragma once
// A canvas placed in a prefab cannot reference the scene's camera; the
// container hands it over when the object is injected.
#include <memory>

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widgets.h"

namespace game::ui {

class CanvasCameraInjector final : public platform::engine::Component {
 public:
  void Construct(const std::shared_ptr<platform::engine::Camera>& worldCamera) {
    if (auto canvas = gameObject().GetComponent<platform::ui::Canvas>()) canvas->SetWorldCamera(worldCamera);
  }
};

}  // namespace game::ui
