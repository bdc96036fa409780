#pragma once
// A stand-in for the location scene's analytics, which replaces it with
// the scene's analytics configurators. It only exists to be bound.
#include "platform/di/di_container.h"

namespace game::stand_ins {

class GameSceneAnalyticsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

}  // namespace game::stand_ins
