/*
 * Plays the bite as one coroutine that Start launches and that Exit or the destructor ends. Every
 * phase is a yield, so the stretch, the sound, the pause and the rod's bend follow one another,
 * with durations from the settings. The line and the deformer come from a subscription to the rod
 * provider, which swaps them when the rod changes. The closing ExitState can lead back into Exit
 * while the coroutine is still executing.
 */
#include "game/fishing/states/fish_biting_state_strategy.h"

#include <algorithm>

#include "game/fishing/states/fishing_state_settings.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/tween_callbacker.h"
#include "platform/di/di_container.h"
#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/fishing/rod/pulling_rod_moving_strategy.h"

ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::FishBitingStateStrategy, ::Quellbay::Utils::CoroutineManager,
                           ::game::fishing::FishBitingStateSettings, ::game::fishing::IRodMoveStrategy,
                           ::game::fishing::hud::CurrentLureInformationController,
                           ::game::fishing::FishingGameAudioSystem, ::game::fishing::IGameRodProvider);

namespace game::fishing {

using platform::engine::Routine;
using Quellbay::Utils::TweenCallbacker;

FishBitingStateStrategy::FishBitingStateStrategy(
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager, std::shared_ptr<FishBitingStateSettings> settings,
    std::shared_ptr<fishing::IRodMoveStrategy> pullingRodMovingStrategy,
    std::shared_ptr<hud::CurrentLureInformationController> currentLureInformationController,
    std::shared_ptr<fishing::FishingGameAudioSystem> audioSystem, std::shared_ptr<IGameRodProvider> rodProvider)
    : _coroutineManager(std::move(coroutineManager)),
      _settings(std::move(settings)),
      _pullingRodMovingStrategy(std::move(pullingRodMovingStrategy)),
      _currentLureInformationController(std::move(currentLureInformationController)),
      _audioSystem(std::move(audioSystem)) {
  _rodSubscription = RodChangedTrack(*rodProvider, [this](const std::shared_ptr<IGameRod>& rod) {
    _rodLine = rod->RodLine();
    _rodDeformer = rod->RodDeformer();
  });
}

FishBitingStateStrategy::~FishBitingStateStrategy() {
  // The routine and the rod callback both use this, so both have to end here.
  Stop();
  Dispose();
}

void FishBitingStateStrategy::Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) {
  BaseGameState::Start(std::move(callbacks));
  // A routine left from an earlier entry would move the same line and fire ExitState on the new
  // callbacks.
  Stop();
  _routine = _coroutineManager->RunCoroutine(Biting());
}

void FishBitingStateStrategy::Exit() {
  BaseGameState::Exit();
  if (!_completing) Stop();
}

void FishBitingStateStrategy::Stop() {
  // The handle is not cleared when the routine completes by itself, so the one passed here may
  // already have finished.
  if (_routine) _coroutineManager->TerminateCoroutine(_routine);
  _routine = {};
}

void FishBitingStateStrategy::Dispose() {
  if (_rodSubscription) _rodSubscription->Dispose();
  _rodSubscription.reset();
}

Routine FishBitingStateStrategy::Biting() {
  _currentLureInformationController->Hide();
  co_yield SetLineStrength(1, _settings->LineStretchTime);
  _audioSystem->PlayFishBite();
  co_yield platform::engine::WaitForSeconds{_settings->AfterBiteDelay};
  _pullingRodMovingStrategy->Reset();
  co_yield _pullingRodMovingStrategy->InterpolateToNextStrategyValue(_settings->RodPrepearingTime, 1);
  co_yield platform::engine::WaitForSeconds{_settings->RodFullStretchTime};
  _completing = true;
  _callbacks->ExitState();
  _completing = false;
}

// Moves the stretch from its present value to the given one: from 0.4 to 1, half-way progress sets
// 0.4 + 0.5 * 0.6 = 0.7. Without a line it ends at once and the bite goes on.
Routine FishBitingStateStrategy::SetLineStrength(float value, float time) {
  // A local copy keeps the tween on one line even if the rod changes meanwhile.
  auto line = _rodLine;
  if (!line) co_return;
  const float start = line->Stretch();
  if (_rodDeformer) _rodDeformer->SetVerticalDeform(0);
  // Built before the wait: the closure owns the line.
  auto tween = TweenCallbacker::Tween(
      [line, start, value](float progress) { line->SetStretch(start + std::clamp(progress, 0.0f, 1.0f) * (value - start)); },
      time, Quellbay::Utils::EasingFunctions::Linear, true);
  co_yield std::move(tween);
}

}  // namespace game::fishing
