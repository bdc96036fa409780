/*
 * Attaches entry and exit handlers to a duel state machine and hands out the actions that move it.
 * Construction does all the wiring: the companions' handlers are added first, then BindState adds
 * a pair per strategy. On entry a strategy is started with callbacks whose actions fire triggers
 * back into the same machine, so control runs from machine to strategy to trigger and back. Which
 * state follows a trigger is not decided here; the code only links states to strategies and
 * callbacks to triggers.
 */
#include "game/features/duels/flow/duel_states_configurator.h"

#include <functional>
#include <optional>

#include "game/features/duels/duel_state_tutorial_result_strategy.h"
#include "game/features/duels/duel_tutorial_matchmaking_state_strategy.h"
#include "game/state_machine/duel_state_machine.h"

namespace game::features::duels {

namespace sm = game::state_machine;
using S = sm::DuelGameStates;
using T = sm::DuelTriggers;

DuelStatesConfigurator::DuelStatesConfigurator(
    std::shared_ptr<sm::DuelStateMachine> stateMachine,
    std::shared_ptr<DuelStateStrategyOf<PrepareStateCallbacks>> prepareStateStrategy,
    std::shared_ptr<DuelStateStrategyOf<MatchmakingStateCallbacks>> matchmakingStateStrategy,
    std::shared_ptr<DuelStateStrategyOf<LureSelectionStateCallbacks>> lureSelectionStateStrategy,
    std::shared_ptr<DuelStateStrategyOf<DuelStateCallbacks>> duelStateStrategy,
    std::shared_ptr<DuelStateStrategyOf<DuelResultStateCallbacks>> duelResultStateStrategy,
    std::shared_ptr<DuelStateStrategyOf<BasicStateCallbacks>> duelWonStateStrategy,
    std::shared_ptr<DuelStateStrategyOf<BasicStateCallbacks>> duelLostStateStrategy,
    std::shared_ptr<DuelStateStrategyOf<BasicStateCallbacks>> cleanUpStateStrategy,
    std::shared_ptr<DuelTutorialMatchmakingStateStrategy> duelTutorialMatchmakingStateStrategy,
    std::shared_ptr<DuelStateTutorialResultStrategy> duelStateTutorialResultStrategy)
    : _stateMachine(std::move(stateMachine)) {
  // The companions come first, so they run before the states' own strategies.
  _stateMachine->Configure(S::Matchmaking).OnExit([companion = std::move(duelTutorialMatchmakingStateStrategy)] {
    companion->Exit();
  });
  // Both states share one companion, so the pointer is copied into each handler; moving it would
  // leave the later ones with null.
  for (const auto state : {S::DuelLost, S::DuelWon}) {
    _stateMachine->Configure(state)
        .OnEntry([companion = duelStateTutorialResultStrategy] { companion->Entry(); })
        .OnExit([companion = duelStateTutorialResultStrategy] { companion->Exit(); });
  }

  // FireAction returns the same type for each trigger, so argument order alone decides which
  // callback fires which one; swapping two still compiles.
  BindState<PrepareStateCallbacks>(S::Prepare, std::move(prepareStateStrategy), [this] {
    return PrepareStateCallbacks(FireAction(T::DuelPrepared), FireAction(T::StartDuel), FireAction(T::DuelEnded),
                                 FireAction(T::OpponentFound));
  });
  BindState<MatchmakingStateCallbacks>(S::Matchmaking, std::move(matchmakingStateStrategy), [this] {
    return MatchmakingStateCallbacks(FireAction(T::ExitDuel), FireAction(T::OpponentFound));
  });
  BindState<LureSelectionStateCallbacks>(S::LuresSelection, std::move(lureSelectionStateStrategy), [this] {
    return LureSelectionStateCallbacks(FireAction(T::StartDuel), FireAction(T::ExitDuel));
  });
  BindState<DuelStateCallbacks>(S::Duel, std::move(duelStateStrategy), [this] {
    return DuelStateCallbacks(FireAction(T::DuelEnded), FireAction(T::ExitDuel));
  });
  BindState<DuelResultStateCallbacks>(S::DuelResult, std::move(duelResultStateStrategy), [this] {
    return DuelResultStateCallbacks(FireAction(T::DuelWon), FireAction(T::DuelLost));
  });
  BindState<BasicStateCallbacks>(S::DuelWon, std::move(duelWonStateStrategy),
                                 [this] { return BasicStateCallbacks(FireAction(T::ExitDuel)); });
  BindState<BasicStateCallbacks>(S::DuelLost, std::move(duelLostStateStrategy),
                                 [this] { return BasicStateCallbacks(FireAction(T::ExitDuel)); });
  BindState<BasicStateCallbacks>(S::CleanUp, std::move(cleanUpStateStrategy),
                                 [this] { return BasicStateCallbacks(FireAction(T::CleanUpFinished)); });
}

void DuelStatesConfigurator::Fire(sm::DuelTriggers trigger) { _stateMachine->Fire(trigger); }

// Gives an action that may outlive both this object and the machine: it captures no `this`, and
// once the machine is gone the lock yields null and the call does nothing.
platform::Action DuelStatesConfigurator::FireAction(sm::DuelTriggers trigger) {
  // The machine keeps these actions: a weak hold, so it does not keep itself.
  return [machine = std::weak_ptr<sm::DuelStateMachine>(_stateMachine), trigger] {
    if (const auto held = machine.lock()) held->Fire(trigger);
  };
}

// `makeActions` captures the configurator's raw `this` and first runs at a state's entry, not
// here, so the configurator must still exist when a state is first entered.
template <class TCallbacks, class MakeActions>
void DuelStatesConfigurator::BindState(S state, std::shared_ptr<DuelStateStrategyOf<TCallbacks>> strategy,
                                       MakeActions makeActions) {
  // The first entry's callbacks are the template every later entry copies.
  auto actions = std::make_shared<std::optional<TCallbacks>>();
  // The optional sits behind a shared pointer because the entry lambda is const: it can still fill
  // what the pointer leads to.
  _stateMachine->Configure(state)
      .OnEntry([strategy, actions, makeActions = std::move(makeActions)] {
        if (!*actions) actions->emplace(makeActions());
        // Entering Duel twice runs makeActions once but makes two callbacks objects, so replacing
        // a callback in one leaves the template as it was.
        strategy->Start(std::make_shared<TCallbacks>(**actions));
      })
      .OnExit([strategy] { strategy->Exit(); });
}

}  // namespace game::features::duels
