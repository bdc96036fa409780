#pragma once
// Binds every red-dot strategy of the location scene with its designer
// offset, and the configurator that decides when it shows: the eight hub
// badges, the lures and rods tabs' card dots, the area badge and the quest
// chapters' dots.
#include "platform/di/di_container.h"

namespace game::startup {

class RedDotSystemConfiguratorsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::startup
