/*
 * Declares a pulling strategy that is handed its collaborators through the constructor and runs as
 * coroutines sharing the callbacks passed to Start. Mechanics, interface, health bar, audio and
 * rod movement are separate objects held by shared pointer, so this class coordinates them and
 * owns none exclusively. The installer below it carries the interface controller into the
 * container bindings.
 */
#pragma once
// The Pulling state with the stick fight: the fish moves, the rod follows,
// the stick mechanics deal the damage and break the line, the joystick and
// the health bar show it; the exit and the pull's report are the classic
// state's. Installed only by PullingStickInstaller, which no location scene
// lists while the stick fight is switched off.
#include <memory>

#include "game/fishing/states/pulling/classic_pulling_state_strategy.h"
#include "platform/engine/container_contexts.h"

namespace game::fishing::pulling {
// Forward declarations are enough here because the header only holds shared pointers to these
// types; code that calls their members needs the full definitions.
class PullingStickMechanics;
class PullingStickMechanicsModel;
}  // namespace game::fishing::pulling

namespace game::fishing {

class PullingStickUIController;

class PullingStickStateStrategy final : public PullingStateStrategy, public platform::IDisposable {
 public:
  // The first sixteen parameters have fields of the same order below. The last, the rod provider,
  // has none: the class keeps a subscription handle and pointers to single rod parts instead.
  PullingStickStateStrategy(std::shared_ptr<pulling::PullingStickMechanicsModel> model,
                            std::shared_ptr<pulling::PullingStickMechanics> mechanics,
                            std::shared_ptr<PullingStateSettings> settings,
                            std::shared_ptr<player_state::FishingStateModel> fishingState,
                            std::shared_ptr<FishMoveStrategyFactory> fishMoveFactory,
                            std::shared_ptr<FishBaitController> fishBait, std::shared_ptr<IRodMoveStrategy> rodMoveStrategy,
                            std::shared_ptr<PullingStickUIController> stickUi, std::shared_ptr<HealthBar> healthBar,
                            std::shared_ptr<HealthBarMover> healthBarMover,
                            std::shared_ptr<WaterCirclesController> waterCircles,
                            std::shared_ptr<IReelAudioController> reelAudio,
                            std::shared_ptr<IReelAudioMechanics> reelAudioMechanics,
                            std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                            std::shared_ptr<IFishingDataSetupStrategy> dataSetup,
                            std::shared_ptr<state_machine::IFishingModelProvider> fishingModelProvider,
                            std::shared_ptr<IGameRodProvider> rodProvider);
  ~PullingStickStateStrategy() override;

  void Start(std::shared_ptr<state_machine::PullingStateCallbacks> callbacks) override;
  void Exit() override;
  // Declared without override, so it is reached through the concrete type and not through the
  // strategy interface.
  void HideUi();
  void Dispose() override;

 private:
  // The callbacks come by value because a coroutine copies such parameters into its frame and so
  // keeps them alive across suspensions; a reference could dangle after Start returns. The frame
  // holds only a plain pointer to the strategy, which must therefore outlive a running routine.
  platform::engine::Routine GameProcess(std::shared_ptr<state_machine::PullingStateCallbacks> callbacks);
  platform::engine::Routine NoRod(std::shared_ptr<state_machine::PullingStateCallbacks> callbacks);
  // A plain call that finishes before its caller goes on, so a reference is enough here, unlike in
  // the two routines.
  void ChooseExitCallback(const state_machine::PullingStateCallbacks& callbacks);
  void ApplyFishPosition(platform::engine::Vector3 position);
  void UpdateUi();

  std::shared_ptr<pulling::PullingStickMechanicsModel> _model;
  std::shared_ptr<pulling::PullingStickMechanics> _mechanics;
  std::shared_ptr<PullingStateSettings> _settings;
  std::shared_ptr<player_state::FishingStateModel> _fishingState;
  std::shared_ptr<FishMoveStrategyFactory> _fishMoveFactory;
  std::shared_ptr<FishBaitController> _fishBait;
  std::shared_ptr<IRodMoveStrategy> _rodMoveStrategy;
  std::shared_ptr<PullingStickUIController> _stickUi;
  std::shared_ptr<HealthBar> _healthBar;
  std::shared_ptr<HealthBarMover> _healthBarMover;
  std::shared_ptr<WaterCirclesController> _waterCircles;
  std::shared_ptr<IReelAudioController> _reelAudio;
  std::shared_ptr<IReelAudioMechanics> _reelAudioMechanics;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<IFishingDataSetupStrategy> _dataSetup;
  std::shared_ptr<state_machine::IFishingModelProvider> _fishingModelProvider;
  platform::DisposablePtr _rodSubscription;

  std::shared_ptr<IFishMoveStrategy> _fishMoveStrategy;
  // Two independent pointers of one type: assigning one leaves the other on its old rotator, so a
  // change to either must consider both.
  std::shared_ptr<RodRotateController> _rodRotator;
  std::shared_ptr<RodRotateController> _currentRodRotator;
  std::shared_ptr<IGameRodAnimator> _rodAnimator;
  std::shared_ptr<IRodLine> _rodLine;
  std::shared_ptr<IGameHook> _hook;
};

// Puts the stick state in place of the classic one in its scene's container.
class PullingStickInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<PullingStickUIController> _pullingStickUIController;
  void InstallBindings() override;
};

}  // namespace game::fishing

// Stands outside the namespaces, hence the fully qualified name.
ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::PullingStickStateStrategy);
