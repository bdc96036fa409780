#pragma once
// The installers of the four debug windows: each binds its window's model
// once (the log panel has none) and the window's factory, which makes a new
// window on a new object named after it at every request. No installer of
// the game runs them; a build that wants the scene's commands installs them
// in the fishing scene's container with SceneCheats.
#include "platform/di/di_container.h"

namespace game::dev_tools {

class LogSettingsGuiInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class OverrideObserverCheatInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class TutorialStateObserverCheatInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class ShaderSwitchCheatInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::dev_tools
