#pragma once
// The start-up scene: the loading screen with its hints shown, the error
// popup, the root of popup layer 0, the object pool and the scene context,
// built whenever the scene loads (at boot and on every hard reload).
#include <functional>
#include <memory>
#include <string_view>

#include "game/startup/hard_reloading_system.h"
#include "game/startup/loading_screen.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace game::startup {

// Carries the start-up scene's loading screen, for the installer to find.
class LoadingViewObject final : public platform::engine::Component {
 public:
  std::shared_ptr<LoadingViewController> View = std::make_shared<LoadingViewController>();
};

struct StartupScene {
  // The scene's name in the catalogue entry at its address.
  static constexpr std::string_view Name = "Startup";
  static constexpr std::string_view Address = HardReloadingSystem::StartupSceneName;
  static constexpr std::string_view ObjectPoolName = "Object Pool";

  // Called on the scene context before the scene wakes, to add its installers.
  using ConfigureContext = std::function<void(platform::engine::SceneContextComponent&)>;

  // Builds the scene's objects into the scene being loaded.
  static void Build(const ConfigureContext& configure);
  // Registers the builder under Name; a later registration replaces it.
  static void Register(ConfigureContext configure = {});
};

}  // namespace game::startup
