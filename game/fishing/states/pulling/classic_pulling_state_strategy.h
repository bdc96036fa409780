#pragma once
// The Pulling state: one routine per fight on the routine host runs the fight
// frame by frame (the composite, the fish's wander, the hook, the rod, the
// interface, ripple, reel sounds, hints), waits for the rod's wobble to
// fade, fires the exit and then reports the pull through the round's
// fishing model. The state's Exit does not stop the routine: the report
// finishes on its own.
#include <memory>
#include <vector>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "game/ui/duel_faces.h"
#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"
#include "platform/engine/routine.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::player_state {
class FishingStateModel;
class ICoreGameCurrencyAccountingModel;
}  // namespace game::player_state
namespace game::state_machine {
class IFishingModelProvider;
}
namespace game::ui {
class IScreenAlertService;
}
namespace game::fishing::pulling {
class ICoreMechanicsModel;
class ReelInputController;
}  // namespace game::fishing::pulling

namespace game::fishing {

class FishBaitController;
class FishMoveStrategyFactory;
class FishingGameAudioSystem;
class HealthBar;
class HealthBarMover;
class ICoreMechanicsBarsController;
class IEnergyBarUpdateMechanics;
class IFishMoveStrategy;
class IFishingDataSetupStrategy;
class IGameHook;
class IGameRodAnimator;
class IGameRodProvider;
class IPowerCheatsHook;
class IReelAudioController;
class IReelAudioMechanics;
class IRodLine;
class IRodMoveStrategy;
class ITensionBarUpdateMechanics;
class ITensionHintsMechanics;
class PullingStateSettings;
class ReelButtonController;
class ReelButtonTextController;
class RodRotateController;
class WaterCirclesController;

class PullingStateStrategy : public state_machine::BaseGameState<state_machine::PullingStateCallbacks> {};

// What the fight drives besides the fight itself, grouped so the state's
// construction stays readable.
struct PullingInterface {
  std::shared_ptr<pulling::ReelInputController> reelInput;
  std::shared_ptr<ReelButtonController> reelButton;
  std::shared_ptr<ReelButtonTextController> reelButtonText;
  std::shared_ptr<FishBaitController> fishBait;
  std::shared_ptr<ICoreMechanicsBarsController> bars;
  std::shared_ptr<ITensionBarUpdateMechanics> tensionBar;
  std::shared_ptr<IEnergyBarUpdateMechanics> energyBar;
  std::shared_ptr<HealthBar> healthBar;
  std::shared_ptr<HealthBarMover> healthBarMover;
  std::shared_ptr<ITensionHintsMechanics> tensionHints;
  std::shared_ptr<WaterCirclesController> waterCircles;
  std::shared_ptr<FishingGameAudioSystem> audio;
  std::shared_ptr<IReelAudioController> reelAudio;
  std::shared_ptr<IReelAudioMechanics> reelAudioMechanics;
  std::shared_ptr<ui::IScreenAlertService> screenAlert;
  std::shared_ptr<IPowerCheatsHook> cheats;
};

class ClassicPullingStateStrategy final : public PullingStateStrategy, public platform::IDisposable {
 public:
  ClassicPullingStateStrategy(std::shared_ptr<PullingStateSettings> settings,
                              std::shared_ptr<player_state::FishingStateModel> fishingState,
                              std::shared_ptr<pulling::ICoreMechanicsModel> coreMechanics,
                              std::shared_ptr<IRodMoveStrategy> rodMoveStrategy,
                              std::shared_ptr<FishMoveStrategyFactory> fishMoveFactory,
                              std::shared_ptr<IFishingDataSetupStrategy> dataSetup,
                              std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                              std::shared_ptr<state_machine::IFishingModelProvider> fishingModelProvider,
                              std::shared_ptr<player_state::ICoreGameCurrencyAccountingModel> currencyAccounting,
                              std::shared_ptr<IGameRodProvider> rodProvider, std::shared_ptr<PullingInterface> interface);
  ~ClassicPullingStateStrategy() override;

  void Start(std::shared_ptr<state_machine::PullingStateCallbacks> callbacks) override;
  void Exit() override;
  void Dispose() override;

  const std::shared_ptr<IFishMoveStrategy>& FishMoveStrategy() const { return _fishMoveStrategy; }

 private:
  platform::engine::Routine Fight(std::shared_ptr<state_machine::PullingStateCallbacks> callbacks);
  // No rod, or no fish on the line: leave as a broken line and report a loss.
  platform::engine::Routine NoFight(std::shared_ptr<state_machine::PullingStateCallbacks> callbacks);
  platform::engine::Routine Report(bool successful);
  void SetHookPosition(platform::engine::Vector3 position);
  void MoveHookAndBait();
  void UpdateInterface();
  void ShowInterface();
  void PowerMoveStateChanged(bool active);

  std::shared_ptr<PullingStateSettings> _settings;
  std::shared_ptr<player_state::FishingStateModel> _fishingState;
  std::shared_ptr<pulling::ICoreMechanicsModel> _coreMechanics;
  std::shared_ptr<IRodMoveStrategy> _rodMoveStrategy;
  std::shared_ptr<FishMoveStrategyFactory> _fishMoveFactory;
  std::shared_ptr<IFishingDataSetupStrategy> _dataSetup;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<state_machine::IFishingModelProvider> _fishingModelProvider;
  std::shared_ptr<player_state::ICoreGameCurrencyAccountingModel> _currencyAccounting;
  PullingInterface _ui;
  std::vector<platform::DisposablePtr> _disposables;
  platform::DisposablePtr _powerMoveSubscription;

  std::shared_ptr<IFishMoveStrategy> _fishMoveStrategy;
  std::shared_ptr<RodRotateController> _currentRodRotator;
  std::shared_ptr<RodRotateController> _rodRotator;
  std::shared_ptr<IGameHook> _hook;
  std::shared_ptr<IGameRodAnimator> _rodAnimator;
  std::shared_ptr<IRodLine> _rodLine;
  platform::engine::RoutineHandle _routine;
  // Fights from Start until their report has finished; a retry may start
  // one while the last one's report is still out.
  int _fightsRunning = 0;
  bool _noFishOnLine = false;
};

// The duel's part of the Pulling state: a broken line sends the duel's
// participants off.
class PullingDuelStateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<pulling::ICoreMechanicsModel, ui::IDuelInterfaceController>;
  PullingDuelStateStrategy(std::shared_ptr<pulling::ICoreMechanicsModel> coreMechanics,
                           std::shared_ptr<ui::IDuelInterfaceController> duelInterface)
      : _coreMechanics(std::move(coreMechanics)), _duelInterface(std::move(duelInterface)) {}
  void Exit() override;

 private:
  std::shared_ptr<pulling::ICoreMechanicsModel> _coreMechanics;
  std::shared_ptr<ui::IDuelInterfaceController> _duelInterface;
};

class ClassicPullingStateStrategyInstaller {};

// The interface parts, resolved one by one from `container`.
std::shared_ptr<PullingInterface> ResolvePullingInterface(platform::di::DiContainer& container);

}  // namespace game::fishing

ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::ClassicPullingStateStrategy);
