#pragma once
// Stand-ins for the developer tools subsystem, which replaces them with
// its cheats and benchmark player. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

// The cast's cheat hook changes nothing until the cheats exist.
class FishingCheats final {
 public:
  void ApplyFishCheats() {}
  // The power-move cheats; none in this build.
  void ApplyPowerCheats() {}
};
class CheatsRectManager final {};
class BenchmarkUserAi final {};
class BenchmarkAiSettings final {};
}  // namespace game::stand_ins
