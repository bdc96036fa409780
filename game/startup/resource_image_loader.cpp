/*
 * Reads a PNG from the resources folder into a sprite for the image on the same object, once, in
 * Awake, so SpriteName must be set before that.
 */
#include "game/startup/resource_image_loader.h"

#include <filesystem>

#include "game/startup/boot.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/texture_request.h"
#include "platform/ui/widgets.h"

namespace game::startup {

void ResourceImageLoader::Awake() {
  auto image = GetComponent<platform::ui::Image>();
  if (!image) return;
  const auto path = platform::engine::ApplicationPaths::resourcesPath() / (SpriteName + ".png");
  // An empty name is tested separately, since it would otherwise look for a file called ".png".
  if (SpriteName.empty() || !std::filesystem::is_regular_file(path)) {
    image->SetSprite(nullptr);
    return;
  }
  image->SetSprite(Boot::GetSprite(*platform::engine::TextureRequest::ReadTexture(path)));
}

}  // namespace game::startup
