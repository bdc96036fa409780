#pragma once
// Stand-ins for the location scene's part of the tutorial subsystem, which
// replaces them with its step-3 settings asset and the lures menu's
// tutorials. They only exist to be bound.
#include "platform/di/di_container.h"

namespace game::stand_ins {

class TutorialStep3Settings final {};
class LuresMenuTutorialsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

}  // namespace game::stand_ins
