#pragma once
// Stand-ins for the location scene's part of the duels subsystem, which
// replaces them with its duel fishing model and handler, the duel chest and
// the duel state machine installer. They only exist to be bound.
#include "platform/di/di_container.h"

namespace game::stand_ins {

class DuelFishingModel final {};
class DuelFishingHandler final {};
class DuelChestMechanics final {};
class DuelsStateMachineInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

}  // namespace game::stand_ins
