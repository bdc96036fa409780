/*
 * Attaches the duel strategies' actions to six fishing states and takes them off again as the duel
 * machine moves. The init strategy listens to the duel machine and, for the destinations it
 * handles, toggles the configurator and then fires a layout signal. The configurator builds its
 * actions afresh for adding and for removing, so both methods have to name the same pairs of state
 * and operation.
 */
#include "game/fishing/machine/fishing_game_state_duels_override.h"

#include "game/ui/toolkit/screen_adaptation.h"
#include "platform/di/signal_bus.h"

namespace game::fishing {

using S = sm::FishingGameStates;

FishingGameStateDuelsOverrideConfigurator::FishingGameStateDuelsOverrideConfigurator(
    std::shared_ptr<sm::FishingGameStateMachine> stateMachine,
    Strategy<sm::ReadyToFishingStateCallbacks> readyToFishingDuelStateStrategy,
    Strategy<sm::BasicStateCallbacks> pullingDuelStateStrategy, Strategy<sm::BasicStateCallbacks> pullUpDuelStateStrategy,
    Strategy<sm::BasicStateCallbacks> successfulFishingDuelStateStrategy,
    Strategy<sm::BasicStateCallbacks> unsuccessfulFishingDuelStateStrategy)
    : _stateMachine(std::move(stateMachine)),
      _readyToFishingDuelStateStrategy(std::move(readyToFishingDuelStateStrategy)),
      _pullingDuelStateStrategy(std::move(pullingDuelStateStrategy)),
      _pullUpDuelStateStrategy(std::move(pullUpDuelStateStrategy)),
      _successfulFishingDuelStateStrategy(std::move(successfulFishingDuelStateStrategy)),
      _unsuccessfulFishingDuelStateStrategy(std::move(unsuccessfulFishingDuelStateStrategy)) {}

namespace {

// Each action stands for its strategy object and operation, so a delegate
// made later for the same pair removes it.
template <class TCallbacks>
platform::Action EntryOf(const std::shared_ptr<sm::BaseGameState<TCallbacks>>& strategy) {
  // The action gets a bare pointer and does not own the strategy; the configurator's shared
  // pointers keep it alive.
  return platform::Action(strategy.get(), &sm::BaseGameState<TCallbacks>::Entry);
}
template <class TCallbacks>
platform::Action ExitOf(const std::shared_ptr<sm::BaseGameState<TCallbacks>>& strategy) {
  return platform::Action(strategy.get(), &sm::BaseGameState<TCallbacks>::Exit);
}

}  // namespace

// The flag turns true before the first action is attached, so code that reacts to it cannot count
// on the actions being in place yet.
void FishingGameStateDuelsOverrideConfigurator::AddOverride() {
  _overrideAdded.SetValue(true);
  // Two states share this Entry but only ReadyToFishing gets the Exit: a pass through
  // PreFishingCeremonies and then ReadyToFishing calls Entry twice and Exit once, so Entry has to
  // bear a repeat.
  _stateMachine->Configure(S::PreFishingCeremonies).OnEntry(EntryOf(_readyToFishingDuelStateStrategy));
  _stateMachine->Configure(S::ReadyToFishing)
      .OnEntry(EntryOf(_readyToFishingDuelStateStrategy))
      .OnExit(ExitOf(_readyToFishingDuelStateStrategy));
  // Only the Exit is attached, here and for the two round ends below, so these Exits cannot rely
  // on an Entry called by this override.
  _stateMachine->Configure(S::Pulling).OnExit(ExitOf(_pullingDuelStateStrategy));
  _stateMachine->Configure(S::PullUp).OnEntry(EntryOf(_pullUpDuelStateStrategy));
  _stateMachine->Configure(S::SuccessfulFishing).OnExit(ExitOf(_successfulFishingDuelStateStrategy));
  _stateMachine->Configure(S::UnsuccessfulFishing).OnExit(ExitOf(_unsuccessfulFishingDuelStateStrategy));
}

// Mirrors AddOverride line by line; an action added there without its counterpart here would stay
// on the machine after the duel.
void FishingGameStateDuelsOverrideConfigurator::RemoveOverride() {
  _overrideAdded.SetValue(false);
  _stateMachine->Configure(S::PreFishingCeremonies).RemoveOnEntry(EntryOf(_readyToFishingDuelStateStrategy));
  _stateMachine->Configure(S::ReadyToFishing)
      .RemoveOnEntry(EntryOf(_readyToFishingDuelStateStrategy))
      .RemoveOnExit(ExitOf(_readyToFishingDuelStateStrategy));
  _stateMachine->Configure(S::Pulling).RemoveOnExit(ExitOf(_pullingDuelStateStrategy));
  _stateMachine->Configure(S::PullUp).RemoveOnEntry(EntryOf(_pullUpDuelStateStrategy));
  _stateMachine->Configure(S::SuccessfulFishing).RemoveOnExit(ExitOf(_successfulFishingDuelStateStrategy));
  _stateMachine->Configure(S::UnsuccessfulFishing).RemoveOnExit(ExitOf(_unsuccessfulFishingDuelStateStrategy));
}

FishingGameStateMachineDuelsOverrideInitStrategy::FishingGameStateMachineDuelsOverrideInitStrategy(
    std::shared_ptr<FishingGameStateDuelsOverrideConfigurator> configurator,
    std::shared_ptr<platform::di::SignalBus> signalBus, std::shared_ptr<sm::DuelStateMachine> duelStateMachine) {
  // The handler's copies keep the configurator and the bus alive for as long as the duel machine
  // holds it; the init strategy itself stores nothing.
  duelStateMachine->OnTransitioned(
      [configurator, signalBus](sm::DuelStateMachine::TransitionType transition) {
        bool on = false;
        switch (transition.Destination) {
          case sm::DuelGameStates::Prepare:
            on = true;
            break;
          case sm::DuelGameStates::Idle:
          case sm::DuelGameStates::CleanUp:
            break;
          default:
            // Any other duel state leaves override and layout as they are. Prepare gives true and
            // the Duels layout, the states that follow end here, and CleanUp gives false and
            // RegularGame; an Idle after that asks for the same again.
            return;
        }
        // Toggled before the signal goes out, so listeners to the layout switch find the fishing
        // states already reconfigured.
        IOverrideConfiguratorUtils::ToggleOverride(*configurator, on);
        using ui::LayoutModes;
        signalBus->Fire(ui::SwitchLayoutSignal{on ? LayoutModes::Duels : LayoutModes::RegularGame});
      });
}

}  // namespace game::fishing
