#pragma once
// Loads the hooked fish's object while the cast plays and keeps one hidden
// instance ready for the pull-up and the presentation. One fish at a time:
// a preload of another fish destroys the one before.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/fishing/scene/fish_controller.h"
#include "game/fishing/scene/fish_path_getter.h"
#include "game/services/dynamic_assets/addressables_game_object_factory.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"

namespace game::fishing {

// Instantiates a fish's template at its key and injects it through the
// container. Create fails when the template cannot be instantiated and gives
// null for an object without a FishController.
class FishGameObjectFactory final
    : public services::dynamic_assets::ContainerServedGameObjectFactory<FishLoadData, FishController> {
 public:
  using Dependencies = platform::di::Deps<platform::di::DiContainer, FishPathGetter>;
  FishGameObjectFactory(platform::di::DiContainer& container, std::shared_ptr<FishPathGetter> pathGetter)
      : ContainerServedGameObjectFactory(container, std::move(pathGetter)) {}
};

class FishPrefabManager {
 public:
  using Dependencies = platform::di::Deps<FishGameObjectFactory, platform::async::CancellationTokenSource>;
  FishPrefabManager(std::shared_ptr<FishGameObjectFactory> factory,
                    std::shared_ptr<platform::async::CancellationTokenSource> applicationCancellation);
  virtual ~FishPrefabManager();

  // Loads fish `id` and keeps it hidden; nothing is loaded while the same
  // fish is still there.
  virtual platform::async::Task<> Preload(int16_t id);
  // The loaded fish, shown; preloads the last fish again when its object is
  // gone.
  virtual platform::async::Task<std::shared_ptr<FishController>> GetPreloadedFishInstance();
  bool LoadingCompleted() const;
  virtual void UnloadCurrentFish();
  bool PreloadNeeded(int16_t id) const;

 protected:
  // For doubles that answer the calls themselves.
  FishPrefabManager() = default;

 private:
  static bool Exists(const std::shared_ptr<FishController>& fish);
  void Log(const char* method, std::string_view text = {}) const;
  void ThrowIfCancellationRequested() const;

  std::shared_ptr<FishGameObjectFactory> _factory;
  std::optional<int16_t> _lastId;
  std::shared_ptr<FishController> _cachedFish;
  std::optional<platform::async::Task<std::shared_ptr<FishController>>> _preloadTask;
  // The fish the preload task loads.
  int16_t _preloadTaskId = 0;
  std::shared_ptr<platform::async::CancellationTokenSource> _applicationCancellation;
  // Expires with the manager: a load that ends after it fails as cancelled.
  std::shared_ptr<char> _lifetime = std::make_shared<char>();
};

}  // namespace game::fishing
