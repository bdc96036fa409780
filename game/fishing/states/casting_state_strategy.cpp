/*
 * Plays one cast from swing to splash as a single coroutine, paced by the rod animator's and
 * hook's progress flags. The server request is created before the swing and awaited once the hook
 * is flying, beside the line's release. Start builds a run with its own cancellation source and
 * callbacks, and every later step reports through that run. Cancel stops the run and tells its
 * callbacks, whether a booster or a failed server call asked for it. A completed cast shows the
 * water effects, begins loading the fish and calls ExitState.
 */
#include "game/fishing/states/casting_state_strategy.h"

#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/states/fishing_state_settings.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/services/app_services/vibration_system.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/states/booster_panel_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/state_machine/fishing_model.h"
#include "platform/async/frame_awaitables.h"
#include "platform/di/di_container.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "game/fishing/rod/game_rod_interfaces.h"

namespace {
// The hook splash is bound under its splash type's binding text.
inline constexpr platform::di::FixedString HookSplashId{"game::fishing::SplashType.1"};
}  // namespace

// The Id entry picks the splash object bound for the hook, value 1 of SplashType, and not the one
// for the fish.
ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::CastingStateStrategy, ::game::player_state::FishingStateModel,
                           ::game::fishing::CastArea, ::game::fishing::FishPrefabManager,
                           ::game::fishing::CameraAnimatorController, ::game::fishing::StartCastSettings,
                           ::game::fishing::IFishCheatsHook, ::game::fishing::FishingGameAudioSystem,
                           ::game::player_state::IBoostersService, ::game::fishing::radar::IRadarResultData,
                           ::game::fishing::radar::ITargetsCollectionData, ::game::fishing::radar::IMarkerData,
                           ::platform::di::Id<::game::fishing::SplashController, HookSplashId>,
                           ::game::fishing::WaterCirclesController, ::game::fishing::CastingStateSettings,
                           ::game::fishing::hud::CurrentLureInformationController,
                           ::game::fishing::IBoostersSceneMechanics, ::game::state_machine::IFishingModelProvider,
                           ::game::services::app_services::IVibrationSystem, ::game::player_state::IEquippedRodCardsData,
                           ::game::fishing::IGameRodProvider);

namespace game::fishing {

namespace async = platform::async;
using Log = platform::engine::EngineLog;
using BoosterType = ::Common::Base::Types::Enums::BoosterTypeEnum;

namespace {

// Fractions of a millisecond are cut off: 0.25 gives 250, and 0.0005 gives 0.
int64_t Milliseconds(float seconds) { return static_cast<int64_t>(seconds * 1000.0f); }

}  // namespace

// One cast: its own source and callbacks, so a later entry's cast never
// answers for this one.
struct CastingStateStrategy::Run {
  async::CancellationTokenSource source;
  std::shared_ptr<state_machine::CastingStateCallbacks> callbacks;
  // Whether CastingStart has been sent for this run. It is set before the callback is called, so a
  // cancel arriving from inside that callback does not send it twice.
  bool castingStarted = false;
};

CastingStateStrategy::CastingStateStrategy(Collaborators collaborators) : _c(std::move(collaborators)) {
  // Refreshes all the rod's parts together. The fields are null until a rod has been reported, and
  // a rod change in the middle of a cast replaces them while the cast is running.
  _rodSubscription = RodChangedTrack(*_c.rodProvider, [this](const std::shared_ptr<IGameRod>& rod) {
    _rodAnimator = rod->RodAnimator();
    _hook = rod->GameHook();
    _rodLine = rod->RodLine();
    _rodRotator = rod->RodRotator();
    _lureCameraTracker = rod->LureCameraTracker();
  });
}

CastingStateStrategy::~CastingStateStrategy() {
  // A run still going stops at its next wait instead of acting for a gone strategy.
  if (_run && !_run->source.IsCancellationRequested()) _run->source.Cancel();
  Dispose();
}

void CastingStateStrategy::Start(std::shared_ptr<state_machine::CastingStateCallbacks> callbacks) {
  BaseGameState::Start(callbacks);
  _c.fishingStateModel->IsFishingInProgress.SetValue(true);
  _cancelSubscription = _c.boostersSceneMechanics->OnFishingCanceled.Add(platform::Action([this] { Cancel(); }));
  // A fresh run replaces the old one here, while an older coroutine still holds its own run and
  // callbacks.
  _run = std::make_shared<Run>();
  _run->callbacks = std::move(callbacks);
  GuardedCast(_run).Forget();
}

// Only the booster subscription ends here; the run's token is left alone, so work still going on
// is not cancelled by leaving the state.
void CastingStateStrategy::Exit() {
  if (_cancelSubscription) _cancelSubscription->Dispose();
  _cancelSubscription.reset();
}

void CastingStateStrategy::Cancel() {
  if (_run) Cancel(*_run);
}

void CastingStateStrategy::Cancel(Run& run) {
  if (!run.source.IsCancellationRequested()) run.source.Cancel();
  // Whoever listens gets a CastingStart before each run's first CastingCanceled, even when the
  // cancel comes during the opening delay.
  if (!run.castingStarted) {
    run.castingStarted = true;
    run.callbacks->CastingStart();
  }
  run.callbacks->CastingCanceled();
  _c.currentLureInformationController->Hide();
}

void CastingStateStrategy::Dispose() {
  if (_rodSubscription) _rodSubscription->Dispose();
  _rodSubscription.reset();
  Exit();
}

// Start forgets this task, so the exceptions caught here end as log lines. The run is taken by
// value, which keeps it alive across the waits even after _run has moved on.
async::Task<> CastingStateStrategy::GuardedCast(std::shared_ptr<Run> run) {
  try {
    co_await StartCastAsyncNew(run);
  } catch (const platform::TaskCanceledException& e) {
    Log::LogWarning(platform::FormatText("Casting Strategy Cancelled: {0}", e.what()));
  } catch (const std::exception& e) {
    Log::LogError(e.what());
  }
}

async::Task<> CastingStateStrategy::StartCastAsyncNew(std::shared_ptr<Run> run) {
  const auto token = run->source.Token();
  // With no rod equipped the swing keeps its own pace.
  const float castSpeed =
      _c.equippedRodCardsData->EquippedRod().Value() ? _c.equippedRodCardsData->GetCurrentReelUpgrade().CastSpeedCoefficient : 1.0f;
  co_await async::Delay(Milliseconds(_c.startCastSettings->StartInSecond), false, async::FramePhase::Update, token);
  token.ThrowIfCancellationRequested();
  // Checked after the delay, which leaves time for a rod to be reported in the meantime.
  if (!_rodAnimator) throw platform::InvalidOperationException("No rod to cast with");
  // The cast keeps this animator and hook to its end, even if the rod changes on the way.
  auto animator = _rodAnimator;
  auto hook = _hook;
  animator->SetActiveness(true);
  // Held here and awaited once the hook is flying, so the swing does not wait for the server's
  // reply.
  auto serverTask = RunNetworkOperations();
  _c.fishingStateModel->Retry();
  const auto endpoint = GetCastEndpoint();
  _c.fishingStateModel->HookPosition = endpoint;
  animator->CastRod(castSpeed);
  _c.audioSystem->PlayPrecast();
  run->castingStarted = true;
  run->callbacks->CastingStart();

  // Predicates capture plain pointers: g++ 12 destroys an owning closure
  // built inside a co_await expression twice. The locals keep the parts.
  co_await async::WaitUntil([a = animator.get()] { return a->RodHalfCast(); }, async::FramePhase::Update, token);
  token.ThrowIfCancellationRequested();
  _c.cameraAnimatorController->LureTrigger();
  // Without a tracker both cameras are given a null target.
  auto* lureTarget = _lureCameraTracker ? _lureCameraTracker->Transform() : nullptr;
  _c.cameraAnimatorController->SetLureCameraFollowTarget(lureTarget);
  _c.cameraAnimatorController->SetCastCameraFollowTarget(lureTarget);
  _c.audioSystem->PlayCastRod();
  _c.audioSystem->PlayUntwist();

  // Read back from the model, so a change to HookPosition during the first half of the swing moves
  // both the rod's rotation and the hook's flight. The splash below keeps the endpoint computed at
  // the start.
  const auto castPoint = _c.fishingStateModel->HookPosition;
  hook->SetFollowLastRing(false);
  animator->ContinueCastRod();
  if (_rodRotator) _rodRotator->RotateRodYToEndpoint(castPoint);

  co_await async::WaitUntil([a = animator.get()] { return a->HookFlyStarted(); }, async::FramePhase::Update, token);
  token.ThrowIfCancellationRequested();
  hook->Cast(castPoint);
  // Created before the server wait and joined after it, so a slow reply does not hold up the
  // line's release.
  auto releaseTask = ReleaseAsync(token);
  token.ThrowIfCancellationRequested();

  try {
    co_await serverTask;
  } catch (const std::exception& e) {
    Log::LogError(e.what());
    // Cancel also cancels the token, and nothing is rethrown here so that the release task is
    // still awaited. That wait or the check after it then ends the cast, and no splash is shown.
    Cancel(*run);
  }
  co_await releaseTask;
  // The server call takes no token, so a cast cancelled while waiting for it gets this far before
  // it stops.
  token.ThrowIfCancellationRequested();

  co_await async::WaitUntil([h = hook.get()] { return h->IsCastCompleted(); }, async::FramePhase::Update, token);
  hook->SetLureVisibility(false);
  _c.splashController->SetPosition(endpoint);
  _c.splashController->Splash();
  auto line = _rodLine;
  // The line gives the real ends of the ripple. Without one, the computed endpoint stands for the
  // hook and the zero vector for the rod.
  _c.waterCirclesController->PlayLongRipple(line ? EndpointPosition(*line) : endpoint,
                                            line ? StartPointPosition(*line) : platform::engine::Vector3{},
                                            _c.settings->WaterRippleLength);
  _c.audioSystem->PlayBulp();
  _c.vibrationSystem->Haptic(services::app_services::HapticType::Heavy);
  animator->SetActiveness(false);
  // Cheats come before the preload because the preload reads FishData.ItemId; a fish changed later
  // would leave another one's prefab loading. The preload is not awaited, so a slow load does not
  // delay the exit.
  _c.fishingCheats->ApplyFishCheats();
  PreloadFish().Forget();
  run->callbacks->ExitState();
}

async::Task<> CastingStateStrategy::RunNetworkOperations() {
  auto& state = *_c.fishingStateModel;
  // Both flags are cleared ahead of the retry check, so a retry also starts without sonar state
  // from the last cast. A retry then sends nothing to the server.
  state.SonarIsActive = false;
  state.SonarCancelRequested = false;
  if (state.RetryIsActive) co_return;
  // An activated Sonar booster replaces the ordinary cast request with its own. Its reply names
  // the next fish and points, which are stored before the lure panel checks for sonar.
  if (_c.boostersService->CheckBoosterActivated(BoosterType::Sonar)) {
    state.SonarIsActive = true;
    state.SonarCastIsInProgress = true;
    const auto sonar = co_await _c.fishingModelProvider->GetFishingModel()->CastSonarAsync(
        false, _c.radarResultData->ProbabilityResult().Probability, true);
    state.SonarCastIsInProgress = false;
    state.SetRadarNextFish(sonar.FishId, sonar.Points);
    _c.currentLureInformationController->CheckForSonar();
    co_return;
  }
  co_await _c.fishingModelProvider->GetFishingModel()->CastRodAsync(false, false);
}

// Combines two sources: x is where the marker stands and y comes from the target that was hit. A
// marker at 0.3 and a target at y 0.8 give {0.3, 0.8}. If the result's index matches no target,
// both stay at 0.5 and the cast still goes ahead.
platform::engine::Vector3 CastingStateStrategy::GetCastEndpoint() const {
  const auto result = _c.radarResultData->Result().Value();
  float x = 0.5f;
  float y = 0.5f;
  if (const auto target = _c.targetsCollectionData->TryGetTarget(result.TargetIndex)) {
    x = _c.markerData->RelativePosition();
    y = target->Data->RelativePosition().y;
  } else {
    Log::LogWarning("Could not get point from radar");
  }
  return _c.castArea->GetPointFromRadar({x, y});
}

async::Task<> CastingStateStrategy::ReleaseAsync(async::CancellationToken token) {
  co_await async::Delay(Milliseconds(_c.settings->DelaySinceHookFlightStarted), false, async::FramePhase::Update, token);
  // A linear tween on unscaled time whose last step passes exactly 1.
  const float duration = _c.settings->LineReleasingDuration;
  float elapsed = 0;
  for (;;) {
    // With a duration of 0.5, an elapsed 0.25 gives 0.5, and 0.6 is held at 1. A duration of zero
    // or less gives 1 at once, which avoids the division and applies the curve's end in a single
    // step.
    const float progress = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
    // The line is read again on each step, so a changed rod is followed and a missing one skipped.
    // The exit test comes after this, so the curve's value at 1 is applied.
    if (auto line = _rodLine) line->SetStretch(_c.settings->ReleasingCurve.Evaluate(progress));
    if (progress >= 1.0f) break;
    co_await async::NextFrame(async::FramePhase::Update, token);
    elapsed += platform::engine::Time::unscaledDeltaTime();
  }
}

// The caller forgets this task, so any failure is caught here, logged and recorded with the crash
// reporter. The cast's outcome does not depend on the load.
async::Task<> CastingStateStrategy::PreloadFish() {
  try {
    co_await _c.fishPrefabManager->Preload(_c.fishingStateModel->FishData.ItemId);
  } catch (...) {
    Log::LogException(std::current_exception());
    platform::sdk::CrashReporter::Current().RecordException(std::current_exception());
  }
}

}  // namespace game::fishing
