#pragma once
// The duel override: while a duel runs, the fishing screen is the duel's.
// From the duel machine's Prepare until its CleanUp or Idle the duel
// strategies' actions are attached to the fishing states, after each
// state's own strategy, and the screen layout switches to the duel's.
#include <memory>

#include "game/fishing/machine/override_strategies.h"
#include "game/fishing/strategy_ids.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/duel_state_machine.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace platform::di {
class SignalBus;
}

namespace game::fishing {

namespace sm = game::state_machine;

class FishingGameStateDuelsOverrideConfigurator final : public IOverrideConfigurator, public IOverrideState {
  template <class TCallbacks, platform::di::FixedString Name>
  using StrategyId = platform::di::Id<sm::BaseGameState<TCallbacks>, Name>;

 public:
  template <class TCallbacks>
  using Strategy = std::shared_ptr<sm::BaseGameState<TCallbacks>>;
  using Interfaces = platform::di::Contracts<IOverrideConfigurator, IOverrideState>;
  using Dependencies =
      platform::di::Deps<sm::FishingGameStateMachine,
                         StrategyId<sm::ReadyToFishingStateCallbacks, strategy_ids::ReadyToFishingDuel>,
                         StrategyId<sm::BasicStateCallbacks, strategy_ids::PullingDuel>,
                         StrategyId<sm::BasicStateCallbacks, strategy_ids::PullUpDuel>,
                         StrategyId<sm::BasicStateCallbacks, strategy_ids::SuccessfulFishingDuel>,
                         StrategyId<sm::BasicStateCallbacks, strategy_ids::UnsuccessfulFishingDuel>>;

  FishingGameStateDuelsOverrideConfigurator(std::shared_ptr<sm::FishingGameStateMachine> stateMachine,
                                            Strategy<sm::ReadyToFishingStateCallbacks> readyToFishingDuelStateStrategy,
                                            Strategy<sm::BasicStateCallbacks> pullingDuelStateStrategy,
                                            Strategy<sm::BasicStateCallbacks> pullUpDuelStateStrategy,
                                            Strategy<sm::BasicStateCallbacks> successfulFishingDuelStateStrategy,
                                            Strategy<sm::BasicStateCallbacks> unsuccessfulFishingDuelStateStrategy);

  // Attaches the seven actions; a second call without a removal in between
  // attaches them twice.
  void AddOverride() override;
  // Removes every action equal to the seven, added or not; a removal while
  // one of the states is current calls no exit action.
  void RemoveOverride() override;
  const platform::reactive::IReadOnlyReactiveProperty<bool>& OverrideAdded() const override { return _overrideAdded; }

 private:
  std::shared_ptr<sm::FishingGameStateMachine> _stateMachine;
  Strategy<sm::ReadyToFishingStateCallbacks> _readyToFishingDuelStateStrategy;
  Strategy<sm::BasicStateCallbacks> _pullingDuelStateStrategy;
  Strategy<sm::BasicStateCallbacks> _pullUpDuelStateStrategy;
  Strategy<sm::BasicStateCallbacks> _successfulFishingDuelStateStrategy;
  Strategy<sm::BasicStateCallbacks> _unsuccessfulFishingDuelStateStrategy;
  platform::reactive::ReactiveProperty<bool> _overrideAdded{false};
};

// Follows the duel machine: entering Prepare adds the override, entering
// Idle or CleanUp removes it; each announces the layout on the signal bus.
class FishingGameStateMachineDuelsOverrideInitStrategy final {
 public:
  using Dependencies =
      platform::di::Deps<FishingGameStateDuelsOverrideConfigurator, platform::di::SignalBus, sm::DuelStateMachine>;

  FishingGameStateMachineDuelsOverrideInitStrategy(std::shared_ptr<FishingGameStateDuelsOverrideConfigurator> configurator,
                                                   std::shared_ptr<platform::di::SignalBus> signalBus,
                                                   std::shared_ptr<sm::DuelStateMachine> duelStateMachine);
};

}  // namespace game::fishing
