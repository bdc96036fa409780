/*
 * Connects the fishing machine's states with their strategies in both directions. The constructor
 * attaches an entry and an exit action per state; on entry the strategy receives callbacks, and
 * when it calls one, Fires or OpensShop has prepared the action that sends the trigger back to the
 * machine. Attach records what it adds, and Dispose uses that record to undo it. The callback
 * actions are cached by state and slot and point back to this object, so it has to outlive their
 * use.
 */
#include "game/fishing/machine/fishing_game_states_configurator.h"

#include "platform/engine/log_console.h"
#include "platform/system/format.h"

namespace game::fishing {

using S = sm::FishingGameStates;
using T = sm::FishingGameTriggers;

template <class TCallbacks, class MakeCallbacks>
void FishingGameStatesConfigurator::BindState(S state, Strategy<TCallbacks> strategy, MakeCallbacks makeCallbacks) {
  // The bare pointer is taken before the strategy moves into the entry lambda, because argument
  // order is unspecified and the shared pointer may be empty by then. The lambda owns the
  // strategy, so the exit action's pointer holds as long as the entry action is kept.
  auto* exit = strategy.get();
  Attach(state, platform::Action([strategy = std::move(strategy), makeCallbacks] { strategy->Start(makeCallbacks()); }),
         platform::Action(exit, &sm::BaseGameState<TCallbacks>::Exit));
}

void FishingGameStatesConfigurator::Attach(S state, platform::Action entry, platform::Action exit) {
  // The machine gets copies first; the moves into the record below would leave it empty actions if
  // they came earlier.
  _stateMachine->Configure(state).OnEntry(entry).OnExit(exit);
  // Removal works by equality, so the record keeps the attached actions themselves instead of
  // building new ones.
  _attached.push_back({state, std::move(entry), std::move(exit)});
}

// Clearing comes last because the recorded entries keep the strategies alive while their exits are
// removed. A second call finds an empty list and does nothing. A state that is current gets no
// Exit from here.
void FishingGameStatesConfigurator::Dispose() {
  for (const auto& attached : _attached)
    _stateMachine->Configure(attached.state).RemoveOnEntry(attached.entry).RemoveOnExit(attached.exit);
  _attached.clear();
}

FishingGameStatesConfigurator::FishingGameStatesConfigurator(
    std::shared_ptr<sm::FishingGameStateMachine> stateMachine,
    Strategy<sm::ReadyToFishingStateCallbacks> readyToFishingStrategy, Strategy<sm::CastingStateCallbacks> castingStrategy,
    Strategy<sm::BaitThrowingGameCallbacks> baitThrowingStrategy,
    std::shared_ptr<sm::IBaitThrowingGameAnalyticStrategy> baitThrowingAnalyticStrategy,
    Strategy<sm::WaitingStateCallbacks> waitingStrategy, Strategy<sm::BasicStateCallbacks> fishBitingStrategy,
    Strategy<sm::PullingStateCallbacks> pullingStrategy, Strategy<sm::BasicStateCallbacks> successfulFishingStrategy,
    Strategy<sm::BasicStateCallbacks> unsuccessfulFishingStrategy, Strategy<sm::BasicStateCallbacks> pullUpStrategy,
    Strategy<sm::InterruptCallbacks> interruptStrategy, Strategy<sm::InitialStateCallbacks> initialStrategy,
    std::shared_ptr<sm::IShopStateStrategy> shopStrategy,
    Strategy<sm::PreFishingCeremoniesCallbacks> preFishingCeremoniesStrategy)
    : _stateMachine(std::move(stateMachine)) {
  // The lambda runs on each entry, not in this constructor. The slot numbers follow the order of
  // the callbacks' constructor arguments and must differ within a state.
  BindState(S::Initial, std::move(initialStrategy),
            [this] { return std::make_shared<sm::InitialStateCallbacks>(Fires(S::Initial, 0, T::StartGame)); });
  BindState(S::PreFishingCeremonies, std::move(preFishingCeremoniesStrategy), [this] {
    return std::make_shared<sm::PreFishingCeremoniesCallbacks>(
        Fires(S::PreFishingCeremonies, 0, T::PreFishingCeremoniesCompleted));
  });
  BindState(S::ReadyToFishing, std::move(readyToFishingStrategy), [this] {
    return std::make_shared<sm::ReadyToFishingStateCallbacks>(Fires(S::ReadyToFishing, 0, T::StartBaitThrowingGame),
                                                              Fires(S::ReadyToFishing, 1, T::OpenLuresMenu),
                                                              OpensShop(S::ReadyToFishing, 2));
  });
  // CanceledWaiting is also fired from Waiting, but the state is part of the key, so {StartCast,
  // 2} and {Waiting, 1} are two separate actions.
  BindState(S::StartCast, std::move(castingStrategy), [this] {
    return std::make_shared<sm::CastingStateCallbacks>(Fires(S::StartCast, 0, T::StartFishing),
                                                       Fires(S::StartCast, 1, T::CompleteCasting),
                                                       Fires(S::StartCast, 2, T::CanceledWaiting));
  });
  BindState(S::Waiting, std::move(waitingStrategy), [this] {
    return std::make_shared<sm::WaitingStateCallbacks>(Fires(S::Waiting, 0, T::CompleteWaiting),
                                                       Fires(S::Waiting, 1, T::CanceledWaiting));
  });
  BindState(S::Biting, std::move(fishBitingStrategy),
            [this] { return std::make_shared<sm::BasicStateCallbacks>(Fires(S::Biting, 0, T::CompleteBiting)); });
  BindState(S::Pulling, std::move(pullingStrategy), [this] {
    return std::make_shared<sm::PullingStateCallbacks>(Fires(S::Pulling, 0, T::UnsuccessfulFishingComplete),
                                                       Fires(S::Pulling, 1, T::GotOut));
  });

  // The mini-game's analytics companion starts after it and ends after it.
  Attach(S::BaitThrowingMiniGame, platform::Action([this, baitThrowingStrategy, baitThrowingAnalyticStrategy] {
           // Attached by hand since BindState takes a single strategy. Both lambdas hold shared
           // pointers, so the pair lives until entry and exit are both gone.
           baitThrowingStrategy->Start(std::make_shared<sm::BaitThrowingGameCallbacks>(
               Fires(S::BaitThrowingMiniGame, 0, T::CompleteBaitThrowingGame),
               Fires(S::BaitThrowingMiniGame, 1, T::CancelBaitThrowingGame), OpensShop(S::BaitThrowingMiniGame, 2)));
           baitThrowingAnalyticStrategy->Start();
         }),
         platform::Action([baitThrowingStrategy, baitThrowingAnalyticStrategy] {
           baitThrowingStrategy->Exit();
           baitThrowingAnalyticStrategy->Exit();
         }));

  BindState(S::SuccessfulFishing, std::move(successfulFishingStrategy),
            [this] { return std::make_shared<sm::BasicStateCallbacks>(Fires(S::SuccessfulFishing, 0, T::Claim)); });
  BindState(S::UnsuccessfulFishing, std::move(unsuccessfulFishingStrategy), [this] {
    return std::make_shared<sm::BasicStateCallbacks>(Fires(S::UnsuccessfulFishing, 0, T::RetryAfterRodBreak));
  });
  BindState(S::PullUp, std::move(pullUpStrategy), [this] {
    return std::make_shared<sm::BasicStateCallbacks>(Fires(S::PullUp, 0, T::SuccessfulFishingComplete));
  });

  auto* shopExit = shopStrategy.get();
  Attach(S::Shop, platform::Action([this, shopStrategy] {
           // The origin is read through this at the moment of entry; capturing its value here
           // would fix it at Initial for good.
           shopStrategy->Start(_shopOriginState,
                               std::make_shared<sm::ShopStateCallbacks>(Fires(S::Shop, 0, T::CloseShopToMainScreen),
                                                                        Fires(S::Shop, 1, T::CloseShopToLuresMenu),
                                                                        Fires(S::Shop, 2, T::CloseShopToMinigame)));
         }),
         platform::Action(shopExit, &sm::IShopStateStrategy::Exit));

  // The interrupt callbacks carry no actions, so this strategy gets no trigger to fire from here.
  BindState(S::Interrupt, std::move(interruptStrategy), [] { return std::make_shared<sm::InterruptCallbacks>(); });
  // Screen has no strategy here: no action is attached and nothing is recorded for Dispose.
  _stateMachine->Configure(S::Screen);
}

void FishingGameStatesConfigurator::Fire(T trigger) { _stateMachine->Fire(trigger); }

void FishingGameStatesConfigurator::FireOpenShop(S originState) {
  // The origin travels through the member because the trigger carries no data. Opened from
  // ReadyToFishing, the member holds ReadyToFishing while Fire runs the shop's entry, then falls
  // back to Initial so that no later entry sees a stale origin.
  _shopOriginState = originState;
  Fire(T::OpenShop);
  _shopOriginState = S::Initial;
}

namespace {

void LogTransition(sm::FishingGameStateMachine::TransitionType transition) {
  platform::engine::EngineLog::Log(platform::FormatText(
      "[Game state machine] Transition source: <b>{0}</b>, destination: <b><color=cyan>{1}</color></b>, trigger: "
      "{2}, reentry: {3}",
      transition.Source, transition.Destination, transition.Trigger, transition.IsReentry()));
}

}  // namespace

// Dispose does not take this handler off; as a free function it needs no configurator to run.
void FishingGameStatesConfigurator::ConfigureLogging() { _stateMachine->OnTransitionHappen += &LogTransition; }

const platform::Action& FishingGameStatesConfigurator::Fires(S state, int slot, T trigger) {
  // The lookup inserts an empty action for a new key, which the next line fills. A slot that is
  // already filled ignores the trigger passed in, so reusing a number within a state would return
  // the earlier action. References into a std::map survive later insertions, so several results
  // can be used in one call.
  auto& action = _actions[{state, slot}];
  if (!action) action = platform::Action([this, trigger] { Fire(trigger); });
  return action;
}

const platform::Action& FishingGameStatesConfigurator::OpensShop(S state, int slot) {
  auto& action = _actions[{state, slot}];
  // The origin is the machine's state when the action is called; the state parameter serves only
  // as the cache key.
  if (!action) action = platform::Action([this] { FireOpenShop(_stateMachine->State()); });
  return action;
}

}  // namespace game::fishing
