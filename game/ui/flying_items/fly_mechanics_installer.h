#pragma once
// Binds the scene's flights: the runner, the mesh-cloning spawner over its
// renderer pool, the three mechanics and their facade (published to the
// application's cross-scene provider), and the default destination rule.
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"

namespace platform::engine {
class Transform;
}

namespace game::ui {

class CommonFlyingElementOverrideAssetProvider;

class FlyMechanicsInstaller final : public platform::di::Installer {
 public:
  static constexpr std::size_t RendererPoolInitialSize = 20;

  using Dependencies =
      platform::di::Deps<platform::di::Arg<std::shared_ptr<CommonFlyingElementOverrideAssetProvider>>,
                         platform::di::Arg<std::shared_ptr<platform::engine::Transform>>>;
  // `pool` parents the idle renderers and the copies of the override icons.
  FlyMechanicsInstaller(std::shared_ptr<CommonFlyingElementOverrideAssetProvider> overrideProvider,
                        std::shared_ptr<platform::engine::Transform> pool)
      : _overrideProvider(std::move(overrideProvider)), _pool(std::move(pool)) {}

  void InstallBindings() override;

 private:
  std::shared_ptr<CommonFlyingElementOverrideAssetProvider> _overrideProvider;
  std::shared_ptr<platform::engine::Transform> _pool;
};

}  // namespace game::ui
