/*
 * Lays out the duel's transition table, which runs from Idle through preparation, matchmaking,
 * lure selection and the duel to a result, and returns to Idle by way of CleanUp. Only the default
 * constructor builds it.
 */
#include "game/state_machine/duel_state_machine.h"

namespace game::state_machine {

using S = DuelGameStates;
using T = DuelTriggers;

DuelStateMachine::DuelStateMachine() : StateMachine(S::Idle, FiringMode::Queued) { BuildStates(); }

DuelStateMachine::DuelStateMachine(DuelGameStates initialState) : StateMachine(initialState, FiringMode::Queued) {}

void DuelStateMachine::RunActionIfAlreadyReadyOnState(const platform::Action& action, DuelGameStates state) {
  if (State() == state) action();
}

void DuelStateMachine::BuildStates() {
  Configure(S::Idle).Permit(T::StartPreparation, S::Prepare);
  // Preparation can skip ahead: OpponentFound bypasses Matchmaking, StartDuel goes straight into
  // the duel and DuelEnded straight to the result.
  Configure(S::Prepare)
      .Permit(T::DuelPrepared, S::Matchmaking)
      .Permit(T::StartDuel, S::Duel)
      .Permit(T::OpponentFound, S::LuresSelection)
      .Permit(T::DuelEnded, S::DuelResult);
  Configure(S::Matchmaking).Permit(T::OpponentFound, S::LuresSelection).Permit(T::ExitDuel, S::CleanUp);
  Configure(S::LuresSelection).Permit(T::StartDuel, S::Duel).Permit(T::ExitDuel, S::CleanUp);
  Configure(S::Duel).Permit(T::DuelEnded, S::DuelResult).Permit(T::ExitDuel, S::CleanUp);
  // ExitDuel is not permitted here: the result must first resolve to won or lost, and those states
  // lead on to CleanUp.
  Configure(S::DuelResult).Permit(T::DuelWon, S::DuelWon).Permit(T::DuelLost, S::DuelLost);
  Configure(S::DuelWon).Permit(T::ExitDuel, S::CleanUp);
  Configure(S::DuelLost).Permit(T::ExitDuel, S::CleanUp);
  Configure(S::CleanUp).Permit(T::CleanUpFinished, S::Idle);
}

}  // namespace game::state_machine
