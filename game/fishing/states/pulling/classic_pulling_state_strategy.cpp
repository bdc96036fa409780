/*
 * Runs a fight with a hooked fish as a coroutine that outlives the state by the time its report
 * takes. Start resets the mechanics, the fish's movement and the bars, then hands over to Fight,
 * or to NoFight when there is no rod or no fish on the line. Within a frame the mechanics advance
 * first, and the hook, bait, rod and interface then follow. The hook's position travels through
 * the shared fishing state: it is written there before the hook and the bait read it. The exit
 * callback fires before the result is reported. A small duel strategy at the end reacts to a
 * broken line.
 */
#include "game/fishing/states/pulling/classic_pulling_state_strategy.h"

#include <exception>

#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/fishing/hud/health_bar.h"
#include "game/fishing/hud/tension_hints.h"
#include "game/fishing/pulling/core_mechanics_model.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/fishing/rod/pulling_rod_moving_strategy.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/fishing/rod/rod_animation.h"
#include "game/fishing/scene/water_effects.h"
#include "game/fishing/states/pulling/fish_move_strategy.h"
#include "game/fishing/states/pulling/fishing_data_setup_strategy.h"
#include "game/fishing/states/pulling/pulling_state_settings.h"
#include "game/fishing/states/pulling/pulling_state_steps.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/fishing_state_model.h"
#include "game/fishing/states/fishing_cheat_hooks.h"
#include "game/player_state/duel_participants.h"
#include "game/state_machine/fishing_model.h"
#include "game/ui/screen_alert_service.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::ClassicPullingStateStrategy, ::game::fishing::PullingStateSettings,
                           ::game::player_state::FishingStateModel, ::game::fishing::pulling::ICoreMechanicsModel,
                           ::game::fishing::IRodMoveStrategy, ::game::fishing::FishMoveStrategyFactory,
                           ::game::fishing::IFishingDataSetupStrategy, ::Quellbay::Utils::CoroutineManager,
                           ::game::state_machine::IFishingModelProvider,
                           ::game::player_state::ICoreGameCurrencyAccountingModel, ::game::fishing::IGameRodProvider,
                           ::game::fishing::PullingInterface);

namespace game::fishing {

namespace sm = game::state_machine;
using platform::engine::Routine;
using platform::engine::Time;

// The bundle is a plain holder of shared pointers. The strategy's constructor copies it by value,
// so the returned object may be dropped afterwards while the parts stay alive.
std::shared_ptr<PullingInterface> ResolvePullingInterface(platform::di::DiContainer& c) {
  auto ui = std::make_shared<PullingInterface>();
  ui->reelInput = c.Resolve<pulling::ReelInputController>();
  ui->reelButton = c.Resolve<ReelButtonController>();
  ui->reelButtonText = c.Resolve<ReelButtonTextController>();
  ui->fishBait = c.Resolve<FishBaitController>();
  ui->bars = c.Resolve<ICoreMechanicsBarsController>();
  ui->tensionBar = c.Resolve<ITensionBarUpdateMechanics>();
  ui->energyBar = c.Resolve<IEnergyBarUpdateMechanics>();
  ui->healthBar = c.Resolve<HealthBar>();
  ui->healthBarMover = c.Resolve<HealthBarMover>();
  ui->tensionHints = c.Resolve<ITensionHintsMechanics>();
  ui->waterCircles = c.Resolve<WaterCirclesController>();
  ui->audio = c.Resolve<FishingGameAudioSystem>();
  ui->reelAudio = c.Resolve<IReelAudioController>();
  ui->reelAudioMechanics = c.Resolve<IReelAudioMechanics>();
  ui->screenAlert = c.Resolve<ui::IScreenAlertService>();
  ui->cheats = c.Resolve<IPowerCheatsHook>();
  return ui;
}

// `interface` is dereferenced in the initializer list and so must not be null. The rod provider is
// not stored, as it serves just to set up the rod tracking below.
ClassicPullingStateStrategy::ClassicPullingStateStrategy(
    std::shared_ptr<PullingStateSettings> settings, std::shared_ptr<player_state::FishingStateModel> fishingState,
    std::shared_ptr<pulling::ICoreMechanicsModel> coreMechanics, std::shared_ptr<IRodMoveStrategy> rodMoveStrategy,
    std::shared_ptr<FishMoveStrategyFactory> fishMoveFactory, std::shared_ptr<IFishingDataSetupStrategy> dataSetup,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
    std::shared_ptr<sm::IFishingModelProvider> fishingModelProvider,
    std::shared_ptr<player_state::ICoreGameCurrencyAccountingModel> currencyAccounting,
    std::shared_ptr<IGameRodProvider> rodProvider, std::shared_ptr<PullingInterface> interface)
    : _settings(std::move(settings)),
      _fishingState(std::move(fishingState)),
      _coreMechanics(std::move(coreMechanics)),
      _rodMoveStrategy(std::move(rodMoveStrategy)),
      _fishMoveFactory(std::move(fishMoveFactory)),
      _dataSetup(std::move(dataSetup)),
      _coroutineManager(std::move(coroutineManager)),
      _fishingModelProvider(std::move(fishingModelProvider)),
      _currencyAccounting(std::move(currencyAccounting)),
      _ui(*interface) {
  // One-time setup; the per-fight reset is ResetMechanics in Start.
  _coreMechanics->InitMechanics();
  // The rod's parts are replaced together, so they belong to the same rod. Until this callback has
  // run they are null, which Start checks before it fights.
  _disposables.push_back(RodChangedTrack(*rodProvider, [this](const std::shared_ptr<IGameRod>& rod) {
    _rodRotator = rod->ConcreteRodRotator();
    _hook = rod->GameHook();
    _rodAnimator = rod->RodAnimator();
    _rodLine = rod->RodLine();
  }));
  // A cast the server refused marks the fish escaped before any fight: the
  // line has no fish on it until the next cast brings one.
  _disposables.push_back(_fishingState->FishEscaped.Add([this] {
    // The count also covers a report still under way. An escape signalled while it is 1 leaves the
    // flag false, so a retry started then gets a real fight and not NoFight.
    if (_fightsRunning == 0) _noFishOnLine = true;
  }));
  _disposables.push_back(_fishingState->FishReceived.Add([this] { _noFishOnLine = false; }));
}

ClassicPullingStateStrategy::~ClassicPullingStateStrategy() {
  // This subscription is renewed per fight and kept outside _disposables, so Dispose does not
  // reach it. Its callback captures `this` and must not outlive the object.
  if (_powerMoveSubscription) _powerMoveSubscription->Dispose();
  Dispose();
}

void ClassicPullingStateStrategy::Dispose() {
  for (const auto& disposable : _disposables) disposable->Dispose();
  // Emptying the list makes a second Dispose harmless, which matters because the destructor calls
  // it again.
  _disposables.clear();
}

void ClassicPullingStateStrategy::Start(std::shared_ptr<sm::PullingStateCallbacks> callbacks) {
  BaseGameState::Start(callbacks);
  // Counted before the early returns, because NoFight takes the count down as Fight does.
  ++_fightsRunning;
  if (!_hook || !_rodAnimator || !_rodLine) {
    platform::engine::EngineLog::LogError("ClassicPullingStateStrategy: no rod is loaded, the fight is not run");
    _routine = _coroutineManager->RunCoroutine(NoFight(std::move(callbacks)));
    return;
  }
  if (_noFishOnLine) {
    _routine = _coroutineManager->RunCoroutine(NoFight(std::move(callbacks)));
    return;
  }
  _dataSetup->SetupData();
  _rodAnimator->SetActiveness(false);
  _ui.reelInput->SetReelMode();
  _coreMechanics->ResetMechanics();
  _fishMoveStrategy = _fishMoveFactory->Create();
  // The fish's path begins where the hook already is, so the first frame of the fight does not
  // make the hook jump.
  _fishMoveStrategy->SetStartPosition(_hook->Position());
  _rodMoveStrategy->Reset();
  _ui.tensionBar->Reset();
  _ui.healthBar->Initialize();
  _ui.healthBar->SetMaxHealth(static_cast<int32_t>(_fishingState->FishData.TotalHealth));
  // The argument is the health left, not the amount lost, so this call sets the bar's starting
  // level. The cast drops any fraction: 0.6 would be passed as 0.
  _ui.healthBar->ApplyDamage(static_cast<int32_t>(_fishingState->FishData.Health), player_state::PowerStage::Min);
  _fishingState->PowerMoveActivations = 0;
  // Held for the whole fight. A rod change replaces _rodRotator but leaves this copy alone until
  // the next Start.
  _currentRodRotator = _rodRotator;
  _ui.tensionHints->Start();
  // Subscribed first: the routine's first step runs at once and may leave
  // the state (and unsubscribe) before Start returns.
  if (_powerMoveSubscription) _powerMoveSubscription->Dispose();
  _powerMoveSubscription = _fishingState->OnPowerMoveStateChanged.Add([this](bool active) { PowerMoveStateChanged(active); });
  _routine = _coroutineManager->RunCoroutine(Fight(std::move(callbacks)));
}

void ClassicPullingStateStrategy::Exit() {
  BaseGameState::Exit();
  // ShowInterface also shows the health bar, which is not hidden here; the landing state has a
  // routine of its own for that.
  _ui.bars->Hide(false);
  _ui.reelButton->Hide();
  if (_powerMoveSubscription) _powerMoveSubscription->Dispose();
  _powerMoveSubscription.reset();
}

void ClassicPullingStateStrategy::PowerMoveStateChanged(bool active) {
  if (!active) return;
  _ui.audio->PlayPowerMoveActivation();
  _ui.reelButton->PlayUiEffectsOnPowerMove();
}

// Changes just the stored position. The scene objects stay where they are until MoveHookAndBait
// runs, so the two are called in that order.
void ClassicPullingStateStrategy::SetHookPosition(platform::engine::Vector3 position) {
  _fishingState->HookPosition = HookPositionFor(position, _currentRodRotator.get());
}

void ClassicPullingStateStrategy::MoveHookAndBait() {
  _hook->SetPosition(_fishingState->HookPosition);
  _ui.fishBait->transform().SetPosition(_fishingState->HookPosition);
}

void ClassicPullingStateStrategy::ShowInterface() {
  _ui.bars->Show();
  _ui.healthBar->Show();
  _ui.reelButton->Show();
  _ui.reelInput->SetReelMode();
  _ui.reelButtonText->Show();
  UpdateInterface();
  _ui.cheats->ApplyPowerCheats();
  _ui.waterCircles->PlayPointRipple();
  _rodMoveStrategy->EnableReelRotation();
}

void ClassicPullingStateStrategy::UpdateInterface() {
  const auto& state = *_fishingState;
  // The bar follows the bait, so the bait must have been moved for this frame before this runs.
  _ui.healthBarMover->Move(_ui.fishBait->Position());
  _ui.healthBar->ApplyDamage(static_cast<int32_t>(state.FishData.Health), state.PowerBarStage());
  _ui.tensionBar->Update();
  _ui.energyBar->Update();
  _ui.reelButton->CheckForLowTensionMode(state.TensionBar());
  _ui.reelButtonText->ShowFightCaption(state);
  const bool available = state.PowerMoveIsAvailable();
  const bool modeOn = _ui.reelInput->PowerMoveModeActive();
  // Toggles on a difference alone: available with the mode off switches it on, unavailable with
  // the mode on switches it off, and when both agree nothing is called. Without the check the
  // toggle would fire on each frame.
  if (available && !modeOn)
    _ui.reelInput->TogglePowerMove(true);
  else if (!available && modeOn)
    _ui.reelInput->TogglePowerMove(false);
}

Routine ClassicPullingStateStrategy::Fight(std::shared_ptr<sm::PullingStateCallbacks> callbacks) {
  if (_settings->SkipState) {
    // Skipping leaves as a success without a report, so the count is released here; the release at
    // the end of the routine is not reached.
    --_fightsRunning;
    callbacks->ExitState();
    co_return;
  }
  // Takes the current position without asking for the next one, so the hook and bait are in place
  // a frame before the interface appears.
  SetHookPosition(_fishMoveStrategy->GetCurrentPosition());
  MoveHookAndBait();
  _ui.reelAudio->PlaySlowSpeed();
  _ui.reelAudioMechanics->Reset();
  co_yield nullptr;

  ShowInterface();
  while (!_coreMechanics->FishingComplete()) {
    // Goes first so that the hook, rod and bars show this frame's result. When this update
    // completes the fight, the remaining steps still run once and the loop ends on the next check.
    _coreMechanics->Update();
    SetHookPosition(_fishMoveStrategy->GetNextPosition());
    MoveHookAndBait();
    _rodMoveStrategy->Update();
    UpdateInterface();
    _ui.waterCircles->UpdatePointRipple(EndpointPosition(*_rodLine));
    _ui.reelAudioMechanics->Update();
    _ui.tensionHints->Update();
    co_yield nullptr;
  }

  _rodMoveStrategy->DisableReelRotation();
  _ui.tensionHints->Stop(_coreMechanics->FishIsCaught());
  _ui.screenAlert->Deactivate();
  // The rod settles on real time, so slow motion does not stretch it.
  for (float wobble = 0; wobble < _settings->RodWobbleFadeOffTime;) {
    // Yielding before adding counts the time of the frame just waited for. With a fade of 0.5 s
    // and frames of 0.2 s the sum goes 0.2, 0.4, 0.6, giving three rod updates. A fade of zero
    // skips the wait.
    co_yield nullptr;
    wobble += Time::unscaledDeltaTime();
    _rodMoveStrategy->Update();
  }

  UpdateInterface();
  // A broken line wins over a catch.
  const bool broken = _coreMechanics->LineIsBroken();
  if (broken)
    callbacks->LineBroke();
  else
    callbacks->ExitState();
  // Uses the verdict taken before the callback, since a retry started by it would reset the
  // mechanics. The count drops after the report, so escapes signalled meanwhile are still ignored.
  co_yield Report(!broken);
  --_fightsRunning;
  co_yield nullptr;
}

Routine ClassicPullingStateStrategy::NoFight(std::shared_ptr<sm::PullingStateCallbacks> callbacks) {
  // Leaves on the next frame, not from inside the state's entry: an entry
  // action after this one that throws would drop a trigger fired now, and
  // the round would stay in Pulling with nothing to fight.
  co_yield nullptr;
  // Neither the hook nor the rod is touched on this path, so it also works when no rod has been
  // loaded.
  callbacks->LineBroke();
  co_yield Report(false);
  --_fightsRunning;
  co_yield nullptr;
}

Routine ClassicPullingStateStrategy::Report(bool successful) {
  // The reward callback captures the accounting pointer by value and not `this`, so booking the
  // rewards does not depend on the strategy still existing.
  return ReportPull(_fishingModelProvider, _fishingState, successful,
                    [accounting = _currencyAccounting](const player_state::FishRewards& rewards) {
                      accounting->OnFishPulled(rewards);
                    });
}

void PullingDuelStateStrategy::Exit() {
  // Reads the verdict of the fight just ended, so this must run before the next Start resets the
  // mechanics. After a catch the participants are left in place.
  if (_coreMechanics->LineIsBroken()) _duelInterface->DuelParticipantsMoveOut();
}

}  // namespace game::fishing
