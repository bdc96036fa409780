#pragma once
// The one state machine of the fishing screen, over the fixed table of the
// round. It has no behaviour of its own beyond the table: the states
// configurator starts a strategy on each state's entry and ends it on exit.
// It adds what the rest of the game needs: interrupting the round for a
// duel, the screen state under menu popups, and ways to run an action when
// a state is, or next becomes, current. One per location scene.
#include "game/state_machine/fishing_game_states.h"
#include "game/state_machine/state_machine.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/delegate.h"

namespace game::state_machine {

class FishingGameStateMachine : public StateMachine<FishingGameStates, FishingGameTriggers> {
 public:
  using Dependencies = platform::di::Deps<>;

  // In Idle, queued; no entry action runs here.
  FishingGameStateMachine();

  void StartGame();
  // True exactly in Initial and ReadyToFishing.
  bool CanBeInterrupted();
  // Outside those states only an error line is written.
  void Interrupt();
  // Leaves Interrupt; from a state that can be interrupted it interrupts and
  // leaves again (with an error line); otherwise InvalidOperationException.
  void ExitInterrupt();
  // Ends on the first frame on which the machine can be interrupted.
  platform::engine::Routine WaitForInterrupt();
  platform::engine::Routine WaitForInterruptAndTrigger();

  void RunActionIfAlreadyReadyToFishing(const platform::Action& action);
  void RunActionIfAlreadyReadyOnState(const platform::Action& action, FishingGameStates state);
  // On the next entry into `state`, once: the action first removes itself,
  // then `action` runs (a missing one is skipped). Each call registers an
  // action of its own.
  void RunActionNextStepEntry(const platform::Action& action, FishingGameStates state);
  void RunActionDependingOnState(const platform::Action& action, FishingGameStates state);
  void RunActionDependingOnState(const platform::Action& alreadyOnState, const platform::Action& nextStateEntry,
                                 FishingGameStates state);
  // Once, when the running (or next) outermost firing has drained.
  void RunActionAfterFireCompleted(const platform::Action& callback);

  // Where CloseScreen returns to from Screen.
  FishingGameStates BackFromScreenState = FishingGameStates::Initial;
  void SetBackFromScreenState(FishingGameStates returnState) { BackFromScreenState = returnState; }
  void OpenScreen(FishingGameStates returnBackState);
  void CloseScreen();

 private:
  void BuildStates();
};

}  // namespace game::state_machine
