#pragma once
// The web request that reads a texture from a local path (the streamed
// assets): only a PNG's size is decoded, headless.
#include <filesystem>
#include <memory>

#include "platform/async/task.h"
#include "platform/engine/asset_types.h"

namespace platform::engine {

class TextureRequest {
 public:
  // IOException naming the path when the file cannot be read or is no PNG.
  static async::Task<std::shared_ptr<Texture2D>> GetTexture(const std::filesystem::path& path);
  // The same read, at once.
  static std::shared_ptr<Texture2D> ReadTexture(const std::filesystem::path& path);
};

}  // namespace platform::engine
