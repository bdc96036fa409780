#pragma once
// The championship in the application's container: its holders first, then
// its systems.
#include "platform/di/di_container.h"

namespace game::features::championship {

class ChampionshipDataInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class ChampionshipSystemsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::features::championship
