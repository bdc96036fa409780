#include "game/features/duels/screens/masked_image.h"

#include <algorithm>
#include <limits>

#include "platform/engine/asset_types.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {

namespace engine = platform::engine;

void MaskedImage::Awake() { _sprite = gameObject().GetComponent<platform::ui::Image>(); }

void MaskedImage::ConfigureMask() {
  if (!_sprite) Awake();
  if (!_sprite) return;
  engine::Vector4 bounds{0, 0, 1, 1};
  if (const auto sprite = _sprite->sprite(); sprite && !sprite->uv.empty()) {
    constexpr float kMax = std::numeric_limits<float>::max();
    bounds = {kMax, kMax, -kMax, -kMax};
    for (const auto& uv : sprite->uv) {
      bounds.x = std::min(bounds.x, uv.x);
      bounds.y = std::min(bounds.y, uv.y);
      bounds.z = std::max(bounds.z, uv.x);
      bounds.w = std::max(bounds.w, uv.y);
    }
  }
  // A material the image took since the last copy becomes the new source.
  if (_sprite->material != _materialInstance) _original = _sprite->material;
  ReleaseMaterial();
  _materialInstance = std::make_shared<engine::Material>(_original ? *_original : *platform::ui::Graphic::defaultGraphicMaterial());
  _materialInstance->SetVector(UVBoundsProperty, bounds);
  _sprite->material = _materialInstance;
}

// The copy is ours alone: an image still drawing with it goes back to the
// material it had before.
void MaskedImage::ReleaseMaterial() {
  if (!_materialInstance) return;
  if (_sprite && _sprite->material == _materialInstance) _sprite->material = _original;
  _materialInstance.reset();
}

void MaskedImage::OnDestroy() { ReleaseMaterial(); }

}  // namespace game::features::duels
