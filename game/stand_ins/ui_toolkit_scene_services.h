#pragma once
// Stand-ins for the location scene's part of the UI toolkit subsystem
// (highlights, flying items, badges and widgets), which replaces them with
// its red-dot priorities and configurators. They only exist to be bound.
#include "platform/di/di_container.h"

namespace game::stand_ins {

class RedDotPriorityService final {};
class RedDotSystemConfiguratorsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

}  // namespace game::stand_ins
