#pragma once
// The states and triggers of the duel machine, which the duels subsystem
// drives; its triggers come with that subsystem.
#include <cstdint>
#include <string>

namespace game::state_machine {

template <class TState, class TTrigger>
class StateMachine;

enum class DuelGameStates : int32_t {
  Idle = 0,
  Prepare = 1,
  Matchmaking = 2,
  LuresSelection = 3,
  Duel = 4,
  DuelResult = 5,
  DuelWon = 6,
  DuelLost = 7,
  CleanUp = 8,
};

enum class DuelTriggers : int32_t {};

inline constexpr int32_t kDuelGameStatesCount = 9;

std::string ToString(DuelGameStates state);
std::string ToString(DuelTriggers trigger);

// The duel machine: queued firing.
using DuelStateMachine = StateMachine<DuelGameStates, DuelTriggers>;

}  // namespace game::state_machine
