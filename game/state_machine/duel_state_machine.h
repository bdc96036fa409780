#pragma once
// The duel's own machine, beside the fishing round's: its table is fixed at
// construction and firing is queued, so a strategy may fire from inside its
// own entry and the next transition waits for the entry actions to finish.
// One per location scene.
#include "game/state_machine/duel_game_states.h"
#include "game/state_machine/state_machine.h"
#include "platform/di/dependencies.h"
#include "platform/system/delegate.h"

namespace game::state_machine {

class DuelStateMachine : public StateMachine<DuelGameStates, DuelTriggers> {
 public:
  using Dependencies = platform::di::Deps<>;

  // In Idle, with the duel's table.
  DuelStateMachine();
  // In `initialState` with no transitions at all: for rigs that lay roads of
  // their own through the duel states.
  explicit DuelStateMachine(DuelGameStates initialState);

  // Runs `action` now when the machine is in `state`; it is not kept for a
  // later entry.
  void RunActionIfAlreadyReadyOnState(const platform::Action& action, DuelGameStates state);

 private:
  void BuildStates();
};

}  // namespace game::state_machine
