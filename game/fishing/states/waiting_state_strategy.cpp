/*
 * Runs the wait for a bite as one cancellable coroutine. Start subscribes to the next-fish button
 * and the boosters' cancel, then launches StartInternal, which makes a token source linked to the
 * global one and waits either a plain random time or through SonarFlow. A wait that runs to its
 * end reports ExitState; a failure or a cancel reports WaitingCanceled. Restart, Cancel, Exit and
 * the destructor all pass through DropSource first, so an old wait is stopped before anything else
 * happens.
 */
#include "game/fishing/states/waiting_state_strategy.h"

#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/states/fishing_state_settings.h"
#include "game/player_state/fishing_state_model.h"
#include "game/fishing/states/booster_panel_faces.h"
#include "game/state_machine/fishing_model.h"
#include "libs/protocol_client/operation_exception.h"
#include "libs/serializer/enum_decl.h"
#include "platform/async/frame_awaitables.h"
#include "platform/di/di_container.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "shared_model/protocol/custom_error_code.h"

ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::WaitingStateStrategy, ::game::fishing::WaitingStateSettings,
                           ::game::fishing::IBoostersSceneMechanics,
                           ::game::fishing::hud::CurrentLureInformationController,
                           ::game::state_machine::IFishingModelProvider, ::game::player_state::FishingStateModel,
                           ::platform::async::CancellationTokenSource);

namespace game::fishing {

namespace async = platform::async;
using Log = platform::engine::EngineLog;
using Code = ::Common::Protocol::CustomErrorCode;

namespace {

// Uniform between the bounds, both included, in real time.
async::Task<> RandomRealtimeDelay(float min, float max, async::CancellationToken token) {
  const float seconds = platform::engine::Random::Range(min, max);
  // The cast drops any fraction of a millisecond; 2.5 s becomes 2500.
  co_await async::DelayRealtime(static_cast<int64_t>(seconds * 1000.0f), async::FramePhase::Update, token);
}

}  // namespace

WaitingStateStrategy::WaitingStateStrategy(
    std::shared_ptr<WaitingStateSettings> settings, std::shared_ptr<::game::fishing::IBoostersSceneMechanics> boostersSceneMechanics,
    std::shared_ptr<hud::CurrentLureInformationController> currentLureInformationController,
    std::shared_ptr<state_machine::IFishingModelProvider> fishingModelProvider,
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
    std::shared_ptr<async::CancellationTokenSource> globalCancellationTokenSource)
    : _settings(std::move(settings)),
      _boostersSceneMechanics(std::move(boostersSceneMechanics)),
      _currentLureInformationController(std::move(currentLureInformationController)),
      _fishingModelProvider(std::move(fishingModelProvider)),
      _fishingStateModel(std::move(fishingStateModel)),
      _globalCancellationTokenSource(std::move(globalCancellationTokenSource)) {}

// Covers an object destroyed without Exit. After Exit it does nothing more, because both helpers
// skip what is already reset.
WaitingStateStrategy::~WaitingStateStrategy() {
  DropSource(true);
  RemoveHandlers();
}

void WaitingStateStrategy::Start(std::shared_ptr<state_machine::WaitingStateCallbacks> callbacks) {
  BaseGameState::Start(std::move(callbacks));
  // Both handlers capture a bare this, so they must be disposed before the object dies;
  // RemoveHandlers does that.
  _nextFishHandler = _currentLureInformationController->OnNextFishButtonClick.Add(platform::Action([this] { Restart(); }));
  _cancelHandler = _boostersSceneMechanics->OnFishingCanceled.Add(platform::Action([this] { Cancel(); }));
  // A sonar cancel asked for before this state began ends the round at once, with no token source
  // made and no wait launched.
  if (_fishingStateModel->SonarCancelRequested) {
    _callbacks->WaitingCanceled();
    return;
  }
  StartInternal().Forget();
}

void WaitingStateStrategy::Exit() {
  BaseGameState::Exit();
  // Cancelled, not only disposed: a wait still running would otherwise
  // complete a state the machine has left.
  DropSource(true);
  RemoveHandlers();
  _currentLureInformationController->Hide();
}

void WaitingStateStrategy::Restart() {
  // Must come before StartInternal overwrites the member source; otherwise the old wait would run
  // on and could report ExitState as well.
  DropSource(true);
  StartInternal().Forget();
}

void WaitingStateStrategy::Cancel() {
  DropSource(true);
  _callbacks->WaitingCanceled();
}

void WaitingStateStrategy::DropSource(bool cancel) {
  if (!_cancellationTokenSource) return;
  // The source may already be cancelled through the global token. Cancelling has to precede
  // Dispose, since that is what wakes the pending waits.
  if (cancel && !_cancellationTokenSource->IsCancellationRequested()) _cancellationTokenSource->Cancel();
  _cancellationTokenSource->Dispose();
  _cancellationTokenSource.reset();
}

void WaitingStateStrategy::RemoveHandlers() {
  if (_nextFishHandler) _nextFishHandler->Dispose();
  if (_cancelHandler) _cancelHandler->Dispose();
  _nextFishHandler.reset();
  _cancelHandler.reset();
}

async::Task<> WaitingStateStrategy::StartInternal() {
  _cancellationTokenSource = async::CancellationTokenSource::CreateLinkedTokenSource({_globalCancellationTokenSource->Token()});
  // Token and callbacks are kept as locals because Restart can replace the member source while
  // this coroutine is suspended; each run must judge itself by its own token.
  const auto token = _cancellationTokenSource->Token();
  const auto callbacks = _callbacks;
  try {
    if (_fishingStateModel->SonarIsActive)
      co_await SonarFlow(token);
    else
      co_await RandomRealtimeDelay(_settings->MinWaitTime, _settings->MaxWaitTime, token);
  } catch (const platform::OperationCanceledException&) {
    // Silent on purpose of the flow: Cancel reports by itself, Restart has begun another wait, and
    // Exit has left the state.
    co_return;
  } catch (const std::exception& e) {
    Log::LogError(e.what());
    // Any other failure ends the round instead of leaving it waiting for good, unless the wait was
    // cancelled in the meantime.
    if (!token.IsCancellationRequested()) callbacks->WaitingCanceled();
    co_return;
  }
  // Catches a cancel that arrives just as the wait completes normally.
  if (token.IsCancellationRequested()) co_return;
  callbacks->ExitState();
}

async::Task<> WaitingStateStrategy::SonarFlow(async::CancellationToken token) {
  // A plain pointer: g++ 12 destroys an owning closure built inside a
  // co_await expression twice. The local keeps the model.
  auto state = _fishingStateModel;
  // Polled on each Update, so the cast below does not overlap a sonar cast or sonar cancel still
  // under way.
  co_await async::WaitUntil([s = state.get()] { return !s->SonarCastIsInProgress && !s->SonarCancelIsInProgress; },
                            async::FramePhase::Update, token);
  co_await RandomRealtimeDelay(_settings->MinSonarWaitTime, _settings->MaxSonarWaitTime, token);
  token.ThrowIfCancellationRequested();
  try {
    co_await _fishingModelProvider->GetFishingModel()->CastRodAsync(false, true);
  } catch (const Orvendal::Protocol::CustomOperations::OperationException<>& e) {
    // A refusal by the server is only logged, and the wait still finishes with ExitState. Other
    // exceptions pass up to StartInternal and end in WaitingCanceled.
    Log::LogException(std::current_exception());
    const auto code = static_cast<Code>(e.ErrorCode().value_or(0));
    Log::LogError(platform::FormatText("Rod cast failed with error {0}, {1}", Orvendal::EnumToString(code), e.what()));
    if (code == Code::SonarIsNotActivated) _currentLureInformationController->HideNextFishButton();
  }
  // CastRodAsync gets no token, so a cancel made during the cast is first noticed here.
  token.ThrowIfCancellationRequested();
}

}  // namespace game::fishing
