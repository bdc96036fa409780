/*
 * Provides a complete fishing round for tests, in which the machine is moved by the same callbacks
 * the real states would use. On entry to a state the configurator starts its strategy, which notes
 * the call and keeps the callbacks it is handed. Tests, and the walk helper, then call the newest
 * callbacks to fire the next trigger. The strategies refer to the round's log, so they must not be
 * used after the round is gone.
 */
#pragma once
// Recording state strategies for every state of the fishing machine and the
// machine with its states configurator over them. Everything writes to one
// ordered log.
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/machine/fishing_game_states_configurator.h"
#include "game/fishing/states/booster_panel_faces.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/state_machine/state_strategies.h"

namespace game::fishing::testing {

namespace sm = game::state_machine;

// The booster panel as the states see it.
class BoosterPanel final : public IBoostersSlotsViewController {
 public:
  void LockInput() override {}
  void UnLockInput() override {}
};
using Log = std::vector<std::string>;

template <class TCallbacks>
class RecordingStrategy : public sm::BaseGameState<TCallbacks> {
 public:
  RecordingStrategy(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  // The holder is stored before the pointer is moved on to the base class, so Last() already works
  // inside OnStart. That hook reads from Holders because the parameter is empty by then.
  void Start(std::shared_ptr<TCallbacks> callbacks) override {
    log_.push_back(name_ + ".Start");
    Holders.push_back(callbacks);
    sm::BaseGameState<TCallbacks>::Start(std::move(callbacks));
    if (OnStart) OnStart(*Holders.back());
  }
  void Entry() override { log_.push_back(name_ + ".Entry"); }
  void Exit() override { log_.push_back(name_ + ".Exit"); }
  // Valid only after the first Start; before that the list is empty and has no last element.
  TCallbacks& Last() const { return *Holders.back(); }

  // Every callbacks object it was started with.
  std::vector<std::shared_ptr<TCallbacks>> Holders;
  // Runs at the end of Start, inside the transition that entered the state.
  std::function<void(TCallbacks&)> OnStart;

 private:
  std::string name_;
  Log& log_;
};

// Has a class of its own because the shop's Start also receives the state it was opened from,
// which goes into the log line.
class RecordingShop final : public sm::IShopStateStrategy {
 public:
  explicit RecordingShop(Log& log) : log_(log) {}
  void Start(sm::FishingGameStates originState, std::shared_ptr<sm::ShopStateCallbacks> callbacks) override {
    log_.push_back("Shop.Start from " + ToString(originState));
    Holders.push_back(std::move(callbacks));
  }
  void Exit() override { log_.push_back("Shop.Exit"); }
  sm::ShopStateCallbacks& Last() const { return *Holders.back(); }
  std::vector<std::shared_ptr<sm::ShopStateCallbacks>> Holders;

 private:
  Log& log_;
};

// Gets no callbacks, so it can record the mini-game's start and end but cannot move the machine.
class RecordingAnalytics final : public sm::IBaitThrowingGameAnalyticStrategy {
 public:
  explicit RecordingAnalytics(Log& log) : log_(log) {}
  void Start() override { log_.push_back("BaitThrowingAnalytics.Start"); }
  void Exit() override { log_.push_back("BaitThrowingAnalytics.Exit"); }

 private:
  Log& log_;
};

// The machine bound to a recording strategy per state, with the initial
// state's strategy given or recording.
struct RecordedRound {
  template <class TCallbacks>
  using Recording = std::shared_ptr<RecordingStrategy<TCallbacks>>;
  template <class TCallbacks>
  Recording<TCallbacks> Make(const char* name) {
    return std::make_shared<RecordingStrategy<TCallbacks>>(name, log);
  }

  // When a strategy is passed in, `initial` stays null. WalkTo can then bring the machine to
  // Initial but not beyond it, since leaving goes through that pointer; the test has to fire the
  // exit itself.
  explicit RecordedRound(std::shared_ptr<sm::BaseGameState<sm::InitialStateCallbacks>> initialStrategy = nullptr)
      : initial(initialStrategy ? nullptr : Make<sm::InitialStateCallbacks>("Initial")) {
    // Biting, successful, unsuccessful and pullUp share one type, so the compiler will not notice
    // if two of them are swapped in this list.
    configurator = std::make_shared<FishingGameStatesConfigurator>(
        machine, readyToFishing, casting, baitThrowing, analytics, waiting, biting, pulling, successful, unsuccessful,
        pullUp, interrupt, initialStrategy ? initialStrategy : initial, shop, preFishing);
  }

  // Takes the main road of a round from the current state to `state`.
  void WalkTo(sm::FishingGameStates state) {
    using S = sm::FishingGameStates;
    // The longest walk, from Idle to SuccessfulFishing, takes 11 steps. The road then loops back
    // to PreFishingCeremonies, so without the limit a target off the road would keep it going
    // forever. It gives up silently, so callers should check the state.
    for (int steps = 0; machine->State() != state && steps < 16; ++steps) {
      switch (machine->State()) {
        case S::Idle: machine->StartGame(); break;
        case S::Initial: initial->Last().ExitState(); break;
        case S::PreFishingCeremonies: preFishing->Last().ExitState(); break;
        case S::ReadyToFishing: readyToFishing->Last().ExitState(); break;
        case S::BaitThrowingMiniGame: baitThrowing->Last().ExitState(); break;
        // StartCast and Casting are served by the same strategy, so both cases use the holder it
        // received on entering StartCast.
        case S::StartCast: casting->Last().CastingStart(); break;
        case S::Casting: casting->Last().ExitState(); break;
        case S::Waiting: waiting->Last().ExitState(); break;
        case S::Biting: biting->Last().ExitState(); break;
        case S::Pulling: pulling->Last().ExitState(); break;
        case S::PullUp: pullUp->Last().ExitState(); break;
        case S::SuccessfulFishing: successful->Last().ExitState(); break;
        // States off the main road, such as Shop, end the walk where it stands.
        default: return;
      }
    }
  }

  // Must stay the first data member: the initialisers below hand out references to it, and members
  // are initialised in this order.
  Log log;
  std::shared_ptr<sm::FishingGameStateMachine> machine = std::make_shared<sm::FishingGameStateMachine>();
  Recording<sm::ReadyToFishingStateCallbacks> readyToFishing = Make<sm::ReadyToFishingStateCallbacks>("ReadyToFishing");
  Recording<sm::CastingStateCallbacks> casting = Make<sm::CastingStateCallbacks>("Casting");
  Recording<sm::BaitThrowingGameCallbacks> baitThrowing = Make<sm::BaitThrowingGameCallbacks>("BaitThrowing");
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>(log);
  Recording<sm::WaitingStateCallbacks> waiting = Make<sm::WaitingStateCallbacks>("Waiting");
  Recording<sm::BasicStateCallbacks> biting = Make<sm::BasicStateCallbacks>("Biting");
  Recording<sm::PullingStateCallbacks> pulling = Make<sm::PullingStateCallbacks>("Pulling");
  Recording<sm::BasicStateCallbacks> successful = Make<sm::BasicStateCallbacks>("SuccessfulFishing");
  Recording<sm::BasicStateCallbacks> unsuccessful = Make<sm::BasicStateCallbacks>("UnsuccessfulFishing");
  Recording<sm::BasicStateCallbacks> pullUp = Make<sm::BasicStateCallbacks>("PullUp");
  Recording<sm::InterruptCallbacks> interrupt = Make<sm::InterruptCallbacks>("Interrupt");
  // Has no initialiser here because the constructor decides whether to record this state or leave
  // it to the given strategy.
  Recording<sm::InitialStateCallbacks> initial;
  std::shared_ptr<RecordingShop> shop = std::make_shared<RecordingShop>(log);
  Recording<sm::PreFishingCeremoniesCallbacks> preFishing = Make<sm::PreFishingCeremoniesCallbacks>("PreFishingCeremonies");
  // Created in the constructor body, once the machine and the strategies exist. As the last
  // member, it is also the first to be released.
  std::shared_ptr<FishingGameStatesConfigurator> configurator;
};

}  // namespace game::fishing::testing
