#pragma once
// The states and triggers of the duel machine, which the duels subsystem
// drives.
#include <cstdint>
#include <string>

namespace game::state_machine {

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

enum class DuelTriggers : int32_t {
  StartPreparation = 0,
  DuelPrepared = 1,
  OpponentFound = 2,
  StartDuel = 3,
  DuelEnded = 4,
  DuelWon = 5,
  DuelLost = 6,
  ExitDuel = 7,
  CleanUpFinished = 8,
};

inline constexpr int32_t kDuelGameStatesCount = 9;
inline constexpr int32_t kDuelTriggersCount = 9;

std::string ToString(DuelGameStates state);
std::string ToString(DuelTriggers trigger);

// The duel machine (game/state_machine/duel_state_machine.h).
class DuelStateMachine;

}  // namespace game::state_machine
