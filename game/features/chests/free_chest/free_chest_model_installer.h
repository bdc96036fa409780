#pragma once
// The free chest's sub-container: the model, single, under its faces and
// itself, and its network handler, single and eager. The application
// container exposes the model from it.
#include "platform/di/di_container.h"

namespace game::features::chests {

class FreeChestModelInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::features::chests
