#pragma once
// Where the application keeps its files: the persistent data folder (written
// by the app, kept between runs; the client's --data-dir) and the read-only
// resources folder (the assets shipped with the build). The composition root
// sets both before anything reads them; tests point them at temporary folders.
#include <filesystem>

namespace platform::engine {

class ApplicationPaths {
 public:
  static std::filesystem::path persistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);
  static std::filesystem::path resourcesPath();
  static void SetResourcesPath(std::filesystem::path path);
  // The streamed assets, read-only: "StreamingAssets" in the resources.
  static std::filesystem::path streamingAssetsPath() { return resourcesPath() / "StreamingAssets"; }
};

}  // namespace platform::engine
