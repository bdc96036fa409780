#pragma once
// Puts the tutorial into the location scene's container: every companion,
// every override (its activation strategy and configurator factory) and
// the few objects they share, in one fixed order. The strategies are made
// in that order once the scene has loaded, so the overrides are checked in
// it too.
#include "platform/di/di_container.h"

namespace game::tutorial {

class FishingGameStateMachineTutorialsOverrideInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::tutorial
