/*
 * Runs the stick fight as a routine, from placing the hook to reporting the result. Start loads
 * the round data, makes a fish mover and resets the UI and the mechanics, then hands over to
 * GameProcess. There, each frame moves the fish, passes its position to the shared model, updates
 * the rod and the mechanics, and redraws from the result. When the model says the fight is over,
 * the rod settles, the exit callback fires and the pull is reported. The rod's parts arrive
 * through a subscription, so a fight can begin only once a rod has been delivered.
 */
#include "game/fishing/states/pulling/pulling_stick_state_strategy.h"

#include "game/fishing/hud/health_bar.h"
#include "game/fishing/hud/progress_bars.h"
#include "game/fishing/pulling/pulling_stick_mechanics.h"
#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/fishing/rod/pulling_rod_moving_strategy.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/fishing/rod/rod_animation.h"
#include "game/fishing/scene/water_effects.h"
#include "game/fishing/strategy_ids.h"
#include "game/fishing/states/pulling/fish_move_strategy.h"
#include "game/fishing/states/pulling/fishing_data_setup_strategy.h"
#include "game/fishing/states/pulling/pulling_state_settings.h"
#include "game/fishing/states/pulling/pulling_state_steps.h"
#include "game/fishing/states/pulling/pulling_stick_ui.h"
#include "game/player_state/fishing_state_model.h"
#include "game/state_machine/fishing_model.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/camera.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

// Names the constructor's parameter types in order after the class itself; keep the two lists in
// step.
ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::PullingStickStateStrategy, ::game::fishing::pulling::PullingStickMechanicsModel,
                           ::game::fishing::pulling::PullingStickMechanics, ::game::fishing::PullingStateSettings,
                           ::game::player_state::FishingStateModel, ::game::fishing::FishMoveStrategyFactory,
                           ::game::fishing::FishBaitController, ::game::fishing::IRodMoveStrategy,
                           ::game::fishing::PullingStickUIController, ::game::fishing::HealthBar,
                           ::game::fishing::HealthBarMover, ::game::fishing::WaterCirclesController,
                           ::game::fishing::IReelAudioController, ::game::fishing::IReelAudioMechanics,
                           ::Quellbay::Utils::CoroutineManager, ::game::fishing::IFishingDataSetupStrategy,
                           ::game::state_machine::IFishingModelProvider, ::game::fishing::IGameRodProvider);

namespace game::fishing {

namespace sm = game::state_machine;
using platform::engine::Routine;

PullingStickStateStrategy::PullingStickStateStrategy(
    std::shared_ptr<pulling::PullingStickMechanicsModel> model, std::shared_ptr<pulling::PullingStickMechanics> mechanics,
    std::shared_ptr<PullingStateSettings> settings, std::shared_ptr<player_state::FishingStateModel> fishingState,
    std::shared_ptr<FishMoveStrategyFactory> fishMoveFactory, std::shared_ptr<FishBaitController> fishBait,
    std::shared_ptr<IRodMoveStrategy> rodMoveStrategy, std::shared_ptr<PullingStickUIController> stickUi,
    std::shared_ptr<HealthBar> healthBar, std::shared_ptr<HealthBarMover> healthBarMover,
    std::shared_ptr<WaterCirclesController> waterCircles, std::shared_ptr<IReelAudioController> reelAudio,
    std::shared_ptr<IReelAudioMechanics> reelAudioMechanics, std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
    std::shared_ptr<IFishingDataSetupStrategy> dataSetup, std::shared_ptr<sm::IFishingModelProvider> fishingModelProvider,
    std::shared_ptr<IGameRodProvider> rodProvider)
    : _model(std::move(model)),
      _mechanics(std::move(mechanics)),
      _settings(std::move(settings)),
      _fishingState(std::move(fishingState)),
      _fishMoveFactory(std::move(fishMoveFactory)),
      _fishBait(std::move(fishBait)),
      _rodMoveStrategy(std::move(rodMoveStrategy)),
      _stickUi(std::move(stickUi)),
      _healthBar(std::move(healthBar)),
      _healthBarMover(std::move(healthBarMover)),
      _waterCircles(std::move(waterCircles)),
      _reelAudio(std::move(reelAudio)),
      _reelAudioMechanics(std::move(reelAudioMechanics)),
      _coroutineManager(std::move(coroutineManager)),
      _dataSetup(std::move(dataSetup)),
      _fishingModelProvider(std::move(fishingModelProvider)) {
  // The handler captures this and replaces all four rod parts together. The provider itself is not
  // kept, just the subscription, which has to be disposed of before this object goes.
  _rodSubscription = RodChangedTrack(*rodProvider, [this](const std::shared_ptr<IGameRod>& rod) {
    _rodRotator = rod->ConcreteRodRotator();
    _rodAnimator = rod->RodAnimator();
    _rodLine = rod->RodLine();
    _hook = rod->GameHook();
  });
}

PullingStickStateStrategy::~PullingStickStateStrategy() { Dispose(); }

// May be called more than once: the pointer is cleared, so the destructor's call after an earlier
// one does nothing.
void PullingStickStateStrategy::Dispose() {
  if (_rodSubscription) _rodSubscription->Dispose();
  _rodSubscription.reset();
}

// The callbacks are passed on by copy first, because each path below moves them into its routine.
void PullingStickStateStrategy::Start(std::shared_ptr<sm::PullingStateCallbacks> callbacks) {
  BaseGameState::Start(callbacks);
  if (!_hook || !_rodAnimator || !_rodLine) {
    platform::engine::EngineLog::LogError("PullingStickStateStrategy: no rod is loaded, the fight is not run");
    // A missing rod still ends the state and reports a lost pull, so the game is not left waiting
    // in a fight that cannot run.
    _coroutineManager->RunCoroutine(NoRod(std::move(callbacks)));
    return;
  }
  // Comes before the steps below, as the fish mover reads the process config for its first
  // direction and the health bar reads the fish's health.
  _dataSetup->SetupData();
  _rodAnimator->SetActiveness(false);
  _fishMoveStrategy = _fishMoveFactory->Create();
  // The fish starts from where the hook is now, though a trajectory with points moves it to its
  // first point at once.
  _fishMoveStrategy->SetStartPosition(_hook->Position());
  _rodMoveStrategy->Reset();
  _stickUi->InitUI(_model);
  _healthBar->Initialize();
  _healthBar->SetMaxHealth(static_cast<int32_t>(_fishingState->FishData.TotalHealth));
  // ApplyDamage is handed the fish's present health, not the amount lost. The casts cut any
  // fraction, so 12.7 would go in as 12.
  _healthBar->ApplyDamage(static_cast<int32_t>(_fishingState->FishData.Health), player_state::PowerStage::Min);
  _fishingState->PowerMoveActivations = 0;
  // Held for the whole fight, so a rod change midway does not switch the rotator whose test point
  // is consulted.
  _currentRodRotator = _rodRotator;
  _mechanics->Reset();
  _coroutineManager->RunCoroutine(GameProcess(std::move(callbacks)));
}

void PullingStickStateStrategy::Exit() {
  BaseGameState::Exit();
  HideUi();
  _stickUi->ResetUI();
}

void PullingStickStateStrategy::HideUi() { _stickUi->Hide(); }

// A broken line is the one losing outcome told apart here; any other end counts as a catch.
void PullingStickStateStrategy::ChooseExitCallback(const sm::PullingStateCallbacks& callbacks) {
  if (_model->LineIsBroken)
    callbacks.LineBroke();
  else
    callbacks.ExitState();
}

// The hook, the bait and the model all get the position after a possible test point override, so
// they agree with each other. The direction still comes from the mover.
void PullingStickStateStrategy::ApplyFishPosition(platform::engine::Vector3 position) {
  auto& state = *_fishingState;
  state.HookPosition = HookPositionFor(position, _currentRodRotator.get());
  _hook->SetPosition(state.HookPosition);
  _fishBait->transform().SetPosition(state.HookPosition);
  const auto direction = _fishMoveStrategy->Direction();
  _model->SetTrueDirection({direction.x, direction.y});
  _model->SetFishPosition(state.HookPosition);
}

void PullingStickStateStrategy::UpdateUi() {
  _stickUi->UpdateUI(_model, _model);
  _healthBarMover->Move(_fishBait->Position());
  _healthBar->ApplyDamage(static_cast<int32_t>(_fishingState->FishData.Health), _model->PowerStage);
}

// One routine covers the whole fight. Leaving through SkipState happens before any sound, UI or
// report.
Routine PullingStickStateStrategy::GameProcess(std::shared_ptr<sm::PullingStateCallbacks> callbacks) {
  if (_settings->SkipState) {
    callbacks->ExitState();
    co_return;
  }
  // Uses the current position, not the next, so the fish does not move on before the fight is
  // shown.
  ApplyFishPosition(_fishMoveStrategy->GetCurrentPosition());
  _reelAudio->PlaySlowSpeed();
  _reelAudioMechanics->Reset();
  // Gives the placed hook one frame before the UI appears.
  co_yield nullptr;

  _stickUi->Show();
  _healthBar->Show();
  UpdateUi();
  _waterCircles->PlayPointRipple();
  _rodMoveStrategy->EnableReelRotation();
  while (!_model->FishingComplete) {
    // The order matters: the mechanics work on this frame's fish position, and the UI then shows
    // what they changed.
    ApplyFishPosition(_fishMoveStrategy->GetNextPosition());
    _rodMoveStrategy->Update();
    _mechanics->Update();
    UpdateUi();
    _waterCircles->UpdatePointRipple(EndpointPosition(*_rodLine));
    _reelAudioMechanics->Update();
    co_yield nullptr;
  }

  _reelAudio->Stop();
  _rodMoveStrategy->DisableReelRotation();
  // Keeps the rod moving while the fish and the mechanics stand still. Unscaled time lets this
  // finish even if the game's time is stopped: with a setting of 1 and frames of 0.25 s it takes
  // four frames, and with 0 it is skipped.
  for (float wobble = 0; wobble < _settings->RodWobbleFadeOffTime;) {
    co_yield nullptr;
    wobble += platform::engine::Time::unscaledDeltaTime();
    _rodMoveStrategy->Update();
  }
  UpdateUi();
  // Taken before the callback, so the report keeps this fight's outcome whatever the callback does
  // to the model.
  const bool successful = !_model->LineIsBroken;
  ChooseExitCallback(*callbacks);
  // The state is left first and the reply awaited afterwards, so the player does not wait for it.
  // No rewards handler is given, so the rewards in the reply are dropped here.
  co_yield ReportPull(_fishingModelProvider, _fishingState, successful, nullptr);
}

// Follows the order of a lost fight: the callback first, then an unsuccessful report.
Routine PullingStickStateStrategy::NoRod(std::shared_ptr<sm::PullingStateCallbacks> callbacks) {
  callbacks->LineBroke();
  co_yield ReportPull(_fishingModelProvider, _fishingState, false, nullptr);
}

// Keeps the stick fight's objects in a container of their own and offers the outer one just the
// pulling state. The UI controller is checked before any binding is touched.
void PullingStickInstaller::InstallBindings() {
  auto& container = Container();
  if (!_pullingStickUIController)
    throw platform::InvalidOperationException("PullingStickInstaller: _pullingStickUIController is not set.");
  auto stick = container.CreateSubContainer("PullingStick");
  stick->Bind<PullingStickUIController>().FromInstance(_pullingStickUIController);
  stick->BindInterfacesAndSelfTo<pulling::PullingStickMechanicsModel>().AsSingle();
  stick->BindInterfacesAndSelfTo<PullingStickStateStrategy>().AsSingle();
  stick->Bind<pulling::PullingStickMechanics>().AsSingle();
  using Base = sm::BaseGameState<sm::PullingStateCallbacks>;
  // Resolves to the single strategy bound above, so the state and its interfaces are one object.
  stick->Bind<Base>().To<PullingStickStateStrategy>().WithId(strategy_ids::Pulling.value).FromResolve();
  // Removes the pulling state bound earlier under this id, so the stick one takes its place
  // instead of standing beside it. This installer therefore has to run after the one that made
  // that binding.
  container.Unbind<Base>(strategy_ids::Pulling.value);
  auto binding = container.Bind<Base>();
  Quellbay::Utils::ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached(binding, stick, strategy_ids::Pulling.value);
}

}  // namespace game::fishing
