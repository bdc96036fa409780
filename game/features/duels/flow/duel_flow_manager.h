#pragma once
// The one entry through which any feature starts a duel: it records where
// the duel was started from, fixes the duel type (an unfinished duel keeps
// its own), interrupts the fishing round, has the background snapshot taken
// and then starts the duel machine. It mirrors the duel machine's state for
// the rest of the game and gives the duel states the steps that hand the
// screen back to the round. One per location scene.
#include <memory>

#include "game/ui/duel_faces.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/reactive/reactive_property.h"
#include "platform/reactive/subject.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::networking {
class IGameSessionSystem;
}
namespace game::player_state {
class DuelStateModel;
}
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::state_machine {
class DuelStateMachine;
class FishingGameStateMachine;
}  // namespace game::state_machine
namespace platform::engine {
class GameObject;
}
namespace platform::ui {
class ScreenSnapshot;
}

namespace game::features::duels {

class DuelAnalyticsData;

class DuelFlowManager : public ui::IDuelFlowManager, public ui::IMainDuelTypeProvider, public platform::IDisposable {
 public:
  using DuelType = ::Common::Base::Types::Enums::DuelType;
  using Dependencies =
      platform::di::Deps<player_state::DuelStateModel, state_machine::DuelStateMachine,
                         state_machine::FishingGameStateMachine, networking::IGameSessionSystem, DuelAnalyticsData,
                         Quellbay::Utils::CoroutineManager, services::balancing::GameBalancingProvider>;
  using Interfaces = platform::di::Contracts<ui::IDuelFlowManager, ui::IMainDuelTypeProvider, platform::IDisposable>;

  // The background snapshot's fixed parameters: fast blur mode.
  static constexpr int BlurIterations = 4;
  static constexpr int DownSampling = 4;

  DuelFlowManager(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                  std::shared_ptr<state_machine::DuelStateMachine> duelStateMachine,
                  std::shared_ptr<state_machine::FishingGameStateMachine> fishingStateMachine,
                  std::shared_ptr<networking::IGameSessionSystem> gameSessionSystem,
                  std::shared_ptr<DuelAnalyticsData> duelAnalyticsData,
                  std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                  std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider);
  ~DuelFlowManager() override;

  void BeginDuel(DuelType duelType, ui::DuelStartSource duelStartSource) override;
  // Runs BeginDuelWheneverPossibleRoutine on the routine host; ends with it.
  platform::async::Task<void> BeginDuelWheneverPossible(DuelType duelType,
                                                        ui::DuelStartSource duelStartSource) override;
  platform::engine::Routine BeginDuelWheneverPossibleRoutine(DuelType duelType, ui::DuelStartSource duelStartSource);
  void RequestBeginDuel() override;
  void SetDuelSource(ui::DuelStartSource duelStartSource);
  void FinishDuelState() override;
  // The type the main duel button starts, from the balancing.
  DuelType MainDuelType() const override;

  // Lets the round leave its interrupt; where it cannot, the game session is
  // invalidated.
  virtual void StartFishingGame();
  virtual platform::engine::Routine WaitForInterruptAndTrigger();
  // Then completes the interrupt, which brings the round to its main screen.
  virtual platform::engine::Routine WaitForInterruptAndVisitMainScreen();
  platform::engine::Routine WaitForInterrupt();
  void TriggerInterrupt();

  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsInDuelStates() const override { return _isInDuelStates; }
  const platform::reactive::IReadOnlyReactiveProperty<state_machine::DuelGameStates>& CurrentState() const override {
    return *_currentState;
  }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& DuelEntryRequested() const override {
    return _duelEntryRequested;
  }
  // The destination of every transition of the duel machine.
  platform::Event<state_machine::DuelGameStates> TransitionEvent;

  void Dispose() override;

 private:
  void FixDuelType(DuelType duelType);
  void StartPreparation();
  // `onTaken` runs when the snapshot reports completion.
  void RequestBackgroundSnapshot(std::function<void()> onTaken);

  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<state_machine::DuelStateMachine> _duelStateMachine;
  std::shared_ptr<state_machine::FishingGameStateMachine> _fishingStateMachine;
  std::shared_ptr<networking::IGameSessionSystem> _gameSessionSystem;
  std::shared_ptr<DuelAnalyticsData> _duelAnalyticsData;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<services::balancing::GameBalancingProvider> _gameBalancingProvider;

  platform::reactive::Subject<state_machine::DuelGameStates> _transitions;
  std::unique_ptr<platform::reactive::ReadOnlyReactiveProperty<state_machine::DuelGameStates>> _currentState;
  platform::reactive::ReactiveProperty<bool> _isInDuelStates{false};
  platform::DisposablePtr _currentStateSubscription;
  platform::reactive::ReactiveProperty<bool> _duelEntryRequested{false};
  std::shared_ptr<platform::engine::GameObject> _snapshotObject;
  std::shared_ptr<platform::ui::ScreenSnapshot> _snapshot;
  // From a snapshot request until its start was fired.
  bool _startPending = false;
  // A start that waits for clean-up to end.
  platform::DisposablePtr _startAfterCleanUp;
  // Guards the machine's observer once this manager is gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game::features::duels
