#pragma once
// Installers of the containers below the project container: the screens'
// pages and view entries (run into the project container, so they live for
// the whole run) and the start-up scene's own installer.
#include "platform/di/di_container.h"
#include "platform/engine/container_contexts.h"

namespace game::startup {

class ScreensStateInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// The start-up scene's container only inherits the project bindings.
class StartupSceneInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override {}
};

}  // namespace game::startup
