#pragma once
// Stand-ins for the location scene's part of the cards menu subsystem,
// which replaces them with its menu installers. They only exist to be bound.
#include "platform/di/di_container.h"

namespace game::stand_ins {

class RodsMenuModelDataInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class LuresMenuInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

}  // namespace game::stand_ins
