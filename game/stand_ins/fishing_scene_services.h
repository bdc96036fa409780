#pragma once
// Stand-ins for the location scene's part of the fishing round state machine
// subsystem, which replaces them with its fishing models, handlers and state
// machine installers. They only exist to be bound.
#include "platform/di/di_container.h"

namespace game::stand_ins {

class FishingModelProvider final {};
class FishingModelTypeSelector final {};
class FishProvider final {};
class HardcodedFishingHandler final {};
class NetworkingFishingHandler final {};
class FishingModel final {};

class FishingGameStateMachineInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class FishingGameStateMachineDuelsOverrideInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

}  // namespace game::stand_ins
