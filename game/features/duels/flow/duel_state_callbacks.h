#pragma once
// What a duel state's strategy may do to leave its state: a new object at
// every entry, each action firing one trigger of the duel machine. Won, lost
// and clean-up take the plain BasicStateCallbacks.
#include "game/state_machine/state_callbacks.h"

namespace game::features::duels {

using state_machine::BasicStateCallbacks;

// ExitState: on to matchmaking.
class PrepareStateCallbacks : public BasicStateCallbacks {
 public:
  PrepareStateCallbacks() = default;
  PrepareStateCallbacks(platform::Action duelPrepared, platform::Action skipToDuel, platform::Action skipToResult,
                        platform::Action skipToLureSelection)
      : BasicStateCallbacks(std::move(duelPrepared)),
        SkipToDuel(std::move(skipToDuel)),
        SkipToResult(std::move(skipToResult)),
        SkipToLureSelection(std::move(skipToLureSelection)) {}

  platform::Action SkipToDuel;
  platform::Action SkipToResult;
  platform::Action SkipToLureSelection;
};

// ExitState: the player left matchmaking.
class MatchmakingStateCallbacks : public BasicStateCallbacks {
 public:
  MatchmakingStateCallbacks() = default;
  MatchmakingStateCallbacks(platform::Action exitDuel, platform::Action opponentChosen)
      : BasicStateCallbacks(std::move(exitDuel)), OpponentChosen(std::move(opponentChosen)) {}

  platform::Action OpponentChosen;
};

// ExitState: the lure is chosen.
class LureSelectionStateCallbacks : public BasicStateCallbacks {
 public:
  LureSelectionStateCallbacks() = default;
  LureSelectionStateCallbacks(platform::Action startDuel, platform::Action lureSelectionFailed)
      : BasicStateCallbacks(std::move(startDuel)), LureSelectionFailed(std::move(lureSelectionFailed)) {}

  platform::Action LureSelectionFailed;
};

// ExitState: the duel is over.
class DuelStateCallbacks : public BasicStateCallbacks {
 public:
  DuelStateCallbacks() = default;
  DuelStateCallbacks(platform::Action duelEnded, platform::Action duelStateFailed)
      : BasicStateCallbacks(std::move(duelEnded)), DuelStateFailed(std::move(duelStateFailed)) {}

  platform::Action DuelStateFailed;
};

// ExitState is the same action as DuelLost.
class DuelResultStateCallbacks : public BasicStateCallbacks {
 public:
  DuelResultStateCallbacks() = default;
  DuelResultStateCallbacks(platform::Action duelWon, platform::Action duelLost)
      : BasicStateCallbacks(duelLost), DuelWon(std::move(duelWon)), DuelLost(std::move(duelLost)) {}

  platform::Action DuelWon;
  platform::Action DuelLost;
};

}  // namespace game::features::duels
