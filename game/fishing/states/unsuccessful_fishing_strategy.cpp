/*
 * Runs the state after the line breaks: the rod straightens, the failure screen opens after a
 * delay, and the player gives up or pays to throw again. Start skips all this when the duel screen
 * is up but the duel is already over, and otherwise watches for the duel's end while the flow
 * runs. Each way out goes through ExitFromState, which two flags guard: one for a state already
 * left, one for a retry still in progress. Exit then stops the flow and drops the button and duel
 * subscriptions.
 */
#include "game/fishing/states/unsuccessful_fishing_strategy.h"

#include <algorithm>

#include "game/fishing/hud/health_bar.h"
#include "game/fishing/states/result_screens.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_configs.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/fishing/states/pulling/pulling_state_settings.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/state_machine/fishing_model.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/tween_callbacker.h"
#include "platform/di/di_container.h"
#include "platform/engine/log_console.h"
#include "game/fishing/rod/game_rod_interfaces.h"

ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::UnsuccessfulFishingStrategy, ::game::fishing::UnsuccessfulFishingController,
                           ::game::player_state::FishingStateModel, ::game::fishing::CameraAnimatorController,
                           ::game::fishing::PullingStateSettings,
                           ::game::services::balancing::IFishingProcessBalancingProvider,
                           ::game::player_state::UserInventory, ::Quellbay::Utils::CoroutineManager,
                           ::game::fishing::WaterCirclesController, ::game::state_machine::IFishingModelProvider,
                           ::game::fishing::FishingGameAudioSystem, ::game::fishing::HealthBar,
                           ::game::player_state::DuelStateModel,
                           ::platform::di::Optional<::game::fishing::IReelAudioController>,
                           ::game::fishing::radar::ITargetsCollectionModel, ::game::fishing::IGameRodProvider);

namespace game::fishing {

namespace engine = platform::engine;
using engine::Routine;
using Quellbay::Utils::EasingFunctions;
using Quellbay::Utils::TweenCallbacker;

UnsuccessfulFishingStrategy::UnsuccessfulFishingStrategy(Collaborators collaborators) : _c(std::move(collaborators)) {
  // Hook, rings and deformer are replaced together, so they belong to the same rod. The tracking
  // lasts until Dispose, not Exit, so rod changes between two visits to the state are noticed as
  // well.
  _disposables.push_back(RodChangedTrack(*_c.rodProvider, [this](const std::shared_ptr<IGameRod>& rod) {
    _hook = rod->GameHook();
    _rings = rod->RodRings();
    _deformer = rod->RodDeformer();
  }));
}

UnsuccessfulFishingStrategy::~UnsuccessfulFishingStrategy() { Dispose(); }

// Also called by the destructor. Handles are cleared after disposal, so a second call finds
// nothing to do.
void UnsuccessfulFishingStrategy::Dispose() {
  UnsubscribeButtons();
  if (_duelSubscription) _duelSubscription->Dispose();
  _duelSubscription.reset();
  for (const auto& d : _disposables) d->Dispose();
  _disposables.clear();
}

void UnsuccessfulFishingStrategy::Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) {
  // Reset before anything else: a true left by the last Exit would make ExitFromState return
  // early, and the early leave below would never happen.
  _exitHappen = false;
  BaseGameState::Start(std::move(callbacks));
  if (_c.reelAudioController) _c.reelAudioController->Stop();
  _c.targetsCollectionModel->GenerateNewPositions();
  if (_c.duelStateModel->IsDuelUiActive.Value()) {
    if (!_c.duelStateModel->IsInDuel().Value()) {
      ExitPreliminary();
      // Neither the flow nor the duel subscription is started on this path.
      return;
    }
    _duelSubscription = _c.duelStateModel->IsInDuel().Subscribe([this](bool inDuel) {
      // A report that the duel is on is ignored; only its end leaves the state.
      if (!inDuel) ExitPreliminary();
    });
  }
  _flow = _c.coroutineManager->RunCoroutine(Flow());
}

Routine UnsuccessfulFishingStrategy::Flow() {
  _c.cameraAnimatorController->SetCastCameraFollowTarget(nullptr);
  if (_c.reelAudioController) _c.reelAudioController->Stop();
  _c.audioSystem->PlayLineBroke();
  std::vector<Routine> parts;
  // Recovery and delay are handed over to run side by side, so the rod's recovery time is not
  // added to the popup delay.
  parts.push_back(RecoverRod());
  parts.push_back(Quellbay::Utils::CoroutineManager::WaitForSeconds(_c.pullingStateSettings->DelayBeforeLoosePopup));
  co_yield _c.coroutineManager->RunCoroutinesParallelRoutine(std::move(parts));
  // Puts the hook on the last ring even if RecoverRod had no deformer and ended without moving it.
  if (_hook && _rings) _hook->SetPosition(_rings->LastRingPosition());
  _c.healthBar->Hide();
  _c.screen->ShowAndUpdate(*_c.fishingStateModel);
  const auto config = _c.balancing->FishingProcessConfig();
  const int32_t price = config ? config->ThrowRetryPrice() : 0;
  // A balance equal to the price is enough: with a price of 50, 50 enables the button and 49 does
  // not. Without a config the price counts as 0.
  _c.screen->SetRetryInteractable(_c.userInventory->GetHardCurrency() >= price);
  _c.waterCirclesController->Stop(2);
  UnsubscribeButtons();
  _buttonSubscriptions.push_back(_c.screen->GiveUpClicked.Add([this] { GiveUpClicked(); }));
  _buttonSubscriptions.push_back(_c.screen->RetryClicked.Add([this] { RetryClicked(); }));
  // The flow is at its end, so Exit must find no handle to terminate.
  _flow = {};
}

Routine UnsuccessfulFishingStrategy::RecoverRod() {
  // Local copies keep the tween on the rod it began with, even if the rod is changed while it
  // runs.
  auto deformer = _deformer;
  auto hook = _hook;
  auto rings = _rings;
  if (!deformer) co_return;
  const float start = deformer->LastVerticalDeformValue();
  auto tween = TweenCallbacker::Tween(
      [=](float progress) {
        // Keeps progress from bending the rod past its rest position. From a start of 0.8,
        // progress 0.25 gives 0.8 + 0.25 * (0 - 0.8) = 0.6, and progress 1 gives 0.
        const float p = std::clamp(progress, 0.0f, 1.0f);
        deformer->SetVerticalDeform(start + p * (0 - start));
        if (hook && rings) hook->SetPosition(rings->LastRingPosition());
      },
      _c.pullingStateSettings->RodRecoverToDefaultStateDuration, EasingFunctions::CircularInOut, true);
  co_yield std::move(tween);
}

void UnsuccessfulFishingStrategy::GiveUpClicked() {
  // Set before leaving, so whatever runs on the exit already reads the player's choice.
  _c.fishingStateModel->RetryIsActive = false;
  ExitFromState();
  OnGiveUpClicked();
}

void UnsuccessfulFishingStrategy::RetryClicked() { Retry().Forget(); }

platform::async::Task<> UnsuccessfulFishingStrategy::Retry() {
  _c.fishingStateModel->RetryIsActive = true;
  OnRetryClicked();
  co_await UserRodThrowRetry();
}

platform::async::Task<> UnsuccessfulFishingStrategy::UserRodThrowRetry() {
  // The strategy may be destroyed during the await. This copy lives in the coroutine's frame and
  // can be tested without touching this.
  const std::weak_ptr<char> alive = _alive;
  _c.screen->SetButtonsInteractable(false);
  _c.screen->ShowRetryLoader(true);
  // While this is set, a duel that ends cannot leave the state: ExitPreliminary does its clean-up,
  // but ExitFromState returns. The leave then happens at the end of this method.
  _retryOperationInProgress = true;
  auto model = _c.fishingModelProvider->GetFishingModel();
  co_await model->CastRodRetryAsync(false);
  if (alive.expired()) co_return;
  _c.screen->SetButtonsInteractable(true);
  _c.screen->ShowRetryLoader(false);
  // Must be cleared before the call below, which would otherwise return without leaving.
  _retryOperationInProgress = false;
  ExitFromState();
}

void UnsuccessfulFishingStrategy::ExitFromState() {
  if (_exitHappen || _retryOperationInProgress) return;
  _callbacks->ExitState();
}

void UnsuccessfulFishingStrategy::ExitPreliminary() {
  _c.healthBar->Hide();
  _c.waterCirclesController->Stop(0);
  _c.fishingStateModel->RetryIsActive = false;
  ExitFromState();
}

void UnsuccessfulFishingStrategy::UnsubscribeButtons() {
  for (const auto& s : _buttonSubscriptions) s->Dispose();
  _buttonSubscriptions.clear();
}

void UnsuccessfulFishingStrategy::Exit() {
  // Set first, so a retry that finishes after the exit does not report a second one.
  _exitHappen = true;
  BaseGameState::Exit();
  UnsubscribeButtons();
  // Stops a flow that is still waiting, so the failure screen cannot open after the state is left.
  if (_flow) _c.coroutineManager->TerminateCoroutine(_flow);
  _flow = {};
  _c.screen->Hide();
  if (_duelSubscription) _duelSubscription->Dispose();
  _duelSubscription.reset();
}

}  // namespace game::fishing
