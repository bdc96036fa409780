#pragma once
// The lessons inside the lures tab of the cards menu: the guided tour of the
// tab, which nothing asks for, and the upgrade lesson, which follows the tab
// from the start of the scene.
#include "platform/di/di_container.h"

namespace game::tutorial {

class LuresMenuTutorialsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::tutorial
