#pragma once
// The scene installer of the resources bar: binds the bar laid out in the
// scene, injected on first use, and serves the same instance as the
// resources-group popup so the popup service can show it over the menus.
#include <memory>

#include "platform/engine/container_contexts.h"

namespace game::ui {

class ResourcesModelViewController;

class ResourcesGroupInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;

  // Editor-set; required.
  std::shared_ptr<ResourcesModelViewController> _resourcesController;
};

}  // namespace game::ui
