#pragma once
// Stand-ins for the location scene's part of the duels subsystem, which
// replaces them with its duel chest.
// They only exist to be bound, unless a lesson waits on them.
#include "platform/async/task.h"

namespace game::stand_ins {

// Flies a won chest from the duel result to its slot.
class DuelChestMechanics {
 public:
  virtual ~DuelChestMechanics() = default;
  // Ends when no won chest is on its way to a slot; no chest flies here.
  virtual platform::async::Task<> WaitForFlyingChests() {
    ++WaitCalls;
    co_return;
  }
  int WaitCalls = 0;
};

}  // namespace game::stand_ins
