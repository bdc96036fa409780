/*
 * Turns a country id into material settings: the provider's sprite gives the texture, and the
 * sprite's size relative to that texture gives the scale that cuts out the flag.
 */
#include "game/features/duels/screens/flag_controller.h"

#include "game/ui/duel_faces.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/container_contexts.h"

namespace game::features::duels::screens {

void FlagController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &FlagController::Construct, container, arguments);
}

void FlagController::UpdateModel(int32_t countryId) {
  if (!_flagMesh) return;
  // The renderer's own instance: other flags share the asset.
  if (_flagMesh->materials.empty())
    _flagMesh->materials.push_back(std::make_shared<platform::engine::Material>(FlagTextureProperty));
  auto& material = *_flagMesh->materials.front();
  const auto sprite = _flagProvider ? _flagProvider->GetFlag(countryId) : nullptr;
  if (!sprite || !sprite->texture) {
    // Otherwise the previous country's flag would stay on the mesh.
    material.mainTexture = nullptr;
    return;
  }
  const auto& texture = *sprite->texture;
  material.mainTexture = sprite->texture;
  const float width = static_cast<float>(texture.width());
  const float height = static_cast<float>(texture.height());
  // Keeps the divisions below from a zero size.
  if (width <= 0 || height <= 0) return;
  // A sprite is cut from its texture's origin at its own size.
  const auto size = sprite->size();
  // Example: a 64 by 32 sprite on a 256 by 128 texture gives (0.25, 0.25, 0, 0).
  material.SetVector(FlagTextureTransformProperty, {size.x / width, size.y / height, 0.0f, 0.0f});
}

}  // namespace game::features::duels::screens
