#pragma once
// An image whose material is clipped to its sprite's own part of the atlas:
// the shader reads the sprite's texture-coordinate bounds from "_UVBounds".
#include <memory>

#include "platform/engine/game_object.h"

namespace platform::engine {
class Material;
}
namespace platform::ui {
class Image;
}

namespace game::features::duels {

class MaskedImage final : public platform::engine::Component {
 public:
  static constexpr const char* UVBoundsProperty = "_UVBounds";

  MaskedImage() = default;
  // A copy finds its own image and makes its own material.
  MaskedImage(const MaskedImage& other) : Component(other) {}

  // After the image's sprite changed: a fresh material copy with the new bounds.
  void ConfigureMask();
  const std::shared_ptr<platform::engine::Material>& MaterialInstance() const { return _materialInstance; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ReleaseMaterial();

  std::shared_ptr<platform::ui::Image> _sprite;
  std::shared_ptr<platform::engine::Material> _materialInstance;
  // The image's own material, which each copy is made from.
  std::shared_ptr<platform::engine::Material> _original;
};

}  // namespace game::features::duels
