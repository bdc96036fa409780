#pragma once
// Stand-ins for the location scene's part of the analytics, SDK bridges and
// app services subsystem, which replaces them with its activatable trackers
// and scene analytics. They only exist to be bound.
#include "platform/di/di_container.h"

namespace game::stand_ins {

class ActivatableTrackerServiceInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class GameSceneAnalyticsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

}  // namespace game::stand_ins
