#pragma once
// Wires the duel machine at construction: the two tutorial companions that
// every duel runs, then one strategy per state but Idle, started with a new
// callbacks object on each entry and ended on each exit. Each callback fires
// one trigger. The strategies are taken by the callbacks they start with and
// named by their state.
#include <memory>

#include "game/features/duels/flow/duel_state_callbacks.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/duel_game_states.h"
#include "platform/di/dependencies.h"

namespace game::features::duels {

class DuelTutorialMatchmakingStateStrategy;
class DuelStateTutorialResultStrategy;

template <class TCallbacks>
using DuelStateStrategyOf = state_machine::BaseGameState<TCallbacks>;

// The ids the installer binds each state's strategy under.
namespace duel_state_ids {
inline constexpr platform::di::FixedString Prepare = "Prepare";
inline constexpr platform::di::FixedString Matchmaking = "Matchmaking";
inline constexpr platform::di::FixedString LuresSelection = "LuresSelection";
inline constexpr platform::di::FixedString Duel = "Duel";
inline constexpr platform::di::FixedString DuelResult = "DuelResult";
inline constexpr platform::di::FixedString DuelWon = "DuelWon";
inline constexpr platform::di::FixedString DuelLost = "DuelLost";
inline constexpr platform::di::FixedString CleanUp = "CleanUp";
}  // namespace duel_state_ids

class DuelStatesConfigurator {
 public:
  using Dependencies = platform::di::Deps<
      state_machine::DuelStateMachine,
      platform::di::Id<DuelStateStrategyOf<PrepareStateCallbacks>, duel_state_ids::Prepare>,
      platform::di::Id<DuelStateStrategyOf<MatchmakingStateCallbacks>, duel_state_ids::Matchmaking>,
      platform::di::Id<DuelStateStrategyOf<LureSelectionStateCallbacks>, duel_state_ids::LuresSelection>,
      platform::di::Id<DuelStateStrategyOf<DuelStateCallbacks>, duel_state_ids::Duel>,
      platform::di::Id<DuelStateStrategyOf<DuelResultStateCallbacks>, duel_state_ids::DuelResult>,
      platform::di::Id<DuelStateStrategyOf<BasicStateCallbacks>, duel_state_ids::DuelWon>,
      platform::di::Id<DuelStateStrategyOf<BasicStateCallbacks>, duel_state_ids::DuelLost>,
      platform::di::Id<DuelStateStrategyOf<BasicStateCallbacks>, duel_state_ids::CleanUp>,
      DuelTutorialMatchmakingStateStrategy, DuelStateTutorialResultStrategy>;

  DuelStatesConfigurator(std::shared_ptr<state_machine::DuelStateMachine> stateMachine,
                         std::shared_ptr<DuelStateStrategyOf<PrepareStateCallbacks>> prepareStateStrategy,
                         std::shared_ptr<DuelStateStrategyOf<MatchmakingStateCallbacks>> matchmakingStateStrategy,
                         std::shared_ptr<DuelStateStrategyOf<LureSelectionStateCallbacks>> lureSelectionStateStrategy,
                         std::shared_ptr<DuelStateStrategyOf<DuelStateCallbacks>> duelStateStrategy,
                         std::shared_ptr<DuelStateStrategyOf<DuelResultStateCallbacks>> duelResultStateStrategy,
                         std::shared_ptr<DuelStateStrategyOf<BasicStateCallbacks>> duelWonStateStrategy,
                         std::shared_ptr<DuelStateStrategyOf<BasicStateCallbacks>> duelLostStateStrategy,
                         std::shared_ptr<DuelStateStrategyOf<BasicStateCallbacks>> cleanUpStateStrategy,
                         std::shared_ptr<DuelTutorialMatchmakingStateStrategy> duelTutorialMatchmakingStateStrategy,
                         std::shared_ptr<DuelStateTutorialResultStrategy> duelStateTutorialResultStrategy);

  void Fire(state_machine::DuelTriggers trigger);

 private:
  // The state's entry starts `strategy` with a new callbacks object made by
  // `make` from actions made once, at the first entry; its exit ends it.
  template <class TCallbacks, class MakeActions>
  void BindState(state_machine::DuelGameStates state, std::shared_ptr<DuelStateStrategyOf<TCallbacks>> strategy,
                 MakeActions makeActions);
  platform::Action FireAction(state_machine::DuelTriggers trigger);

  std::shared_ptr<state_machine::DuelStateMachine> _stateMachine;
};

}  // namespace game::features::duels
