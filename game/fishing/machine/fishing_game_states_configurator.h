#pragma once
// Binds each state of the fishing machine to its strategy: on entry a new
// callbacks object, whose actions fire the state's triggers, goes to the
// strategy's Start; on exit the strategy's Exit runs. The actions inside the
// callbacks are made on the first entry and reused; only the holder is new.
// Bound first, a strategy runs before every override action of its state.
// Disposed with its scene, it takes its actions off the machine, which its
// cross-scene provider may keep beyond the scene and whose strategies may
// hold the machine.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/fishing/strategy_ids.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/state_machine/state_strategies.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::fishing {

namespace sm = game::state_machine;

class FishingGameStatesConfigurator final : public platform::IDisposable {
 public:
  template <class TCallbacks>
  using Strategy = std::shared_ptr<sm::BaseGameState<TCallbacks>>;
  template <class TCallbacks, platform::di::FixedString Name>
  using StrategyId = platform::di::Id<sm::BaseGameState<TCallbacks>, Name>;
  using Dependencies = platform::di::Deps<
      sm::FishingGameStateMachine, StrategyId<sm::ReadyToFishingStateCallbacks, strategy_ids::ReadyToFishing>,
      StrategyId<sm::CastingStateCallbacks, strategy_ids::Casting>,
      StrategyId<sm::BaitThrowingGameCallbacks, strategy_ids::BaitThrowing>, sm::IBaitThrowingGameAnalyticStrategy,
      StrategyId<sm::WaitingStateCallbacks, strategy_ids::Waiting>,
      StrategyId<sm::BasicStateCallbacks, strategy_ids::FishBiting>,
      StrategyId<sm::PullingStateCallbacks, strategy_ids::Pulling>,
      StrategyId<sm::BasicStateCallbacks, strategy_ids::SuccessfulFishing>,
      StrategyId<sm::BasicStateCallbacks, strategy_ids::UnsuccessfulFishing>,
      StrategyId<sm::BasicStateCallbacks, strategy_ids::PullUp>,
      StrategyId<sm::InterruptCallbacks, strategy_ids::Interrupt>,
      StrategyId<sm::InitialStateCallbacks, strategy_ids::Initial>, sm::IShopStateStrategy,
      StrategyId<sm::PreFishingCeremoniesCallbacks, strategy_ids::PreFishingCeremonies>>;

  FishingGameStatesConfigurator(std::shared_ptr<sm::FishingGameStateMachine> stateMachine,
                                Strategy<sm::ReadyToFishingStateCallbacks> readyToFishingStrategy,
                                Strategy<sm::CastingStateCallbacks> castingStrategy,
                                Strategy<sm::BaitThrowingGameCallbacks> baitThrowingStrategy,
                                std::shared_ptr<sm::IBaitThrowingGameAnalyticStrategy> baitThrowingAnalyticStrategy,
                                Strategy<sm::WaitingStateCallbacks> waitingStrategy,
                                Strategy<sm::BasicStateCallbacks> fishBitingStrategy,
                                Strategy<sm::PullingStateCallbacks> pullingStrategy,
                                Strategy<sm::BasicStateCallbacks> successfulFishingStrategy,
                                Strategy<sm::BasicStateCallbacks> unsuccessfulFishingStrategy,
                                Strategy<sm::BasicStateCallbacks> pullUpStrategy,
                                Strategy<sm::InterruptCallbacks> interruptStrategy,
                                Strategy<sm::InitialStateCallbacks> initialStrategy,
                                std::shared_ptr<sm::IShopStateStrategy> shopStrategy,
                                Strategy<sm::PreFishingCeremoniesCallbacks> preFishingCeremoniesStrategy);
  FishingGameStatesConfigurator(const FishingGameStatesConfigurator&) = delete;
  FishingGameStatesConfigurator& operator=(const FishingGameStatesConfigurator&) = delete;

  void Fire(sm::FishingGameTriggers trigger);
  // The shop's entry reads the origin while OpenShop is handled; when this
  // runs inside a transition the trigger is queued and the entry reads
  // Initial.
  void FireOpenShop(sm::FishingGameStates originState);
  // From now on every entered state writes a transition line to the engine
  // log; nothing does unless some caller asks.
  void ConfigureLogging();

  // Initial unless a shop opening is being handled.
  sm::FishingGameStates ShopOriginState() const { return _shopOriginState; }

  void Dispose() override;

 private:
  // The action at `slot` of `state`'s callbacks, made on first use.
  const platform::Action& Fires(sm::FishingGameStates state, int slot, sm::FishingGameTriggers trigger);
  const platform::Action& OpensShop(sm::FishingGameStates state, int slot);
  template <class TCallbacks, class MakeCallbacks>
  void BindState(sm::FishingGameStates state, Strategy<TCallbacks> strategy, MakeCallbacks makeCallbacks);
  void Attach(sm::FishingGameStates state, platform::Action entry, platform::Action exit);

  struct Attached {
    sm::FishingGameStates state;
    platform::Action entry;
    platform::Action exit;
  };

  std::shared_ptr<sm::FishingGameStateMachine> _stateMachine;
  sm::FishingGameStates _shopOriginState = sm::FishingGameStates::Initial;
  std::map<std::pair<sm::FishingGameStates, int>, platform::Action> _actions;
  std::vector<Attached> _attached;
};

}  // namespace game::fishing
