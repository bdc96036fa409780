/*
 * Moves the engine's global time scale from its current value to a target, in one step or through
 * a tween on the coroutine manager. Either way Step sets the scale before raising the event, so a
 * handler already sees the new speed.
 */
#include "game/ui/toolkit/game_time_scale.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/services/audio/audio_system.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/tween_callbacker.h"
#include "platform/di/di_container.h"
#include "platform/engine/time.h"

ORV_DI_DEFINE_CONSTRUCTION(::game::ui::GameTimeScaleChangingService, ::Quellbay::Utils::CoroutineManager,
                           ::game::services::audio::IAudioSystem);

namespace game::ui {

GameTimeScaleChangingService::GameTimeScaleChangingService(
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
    std::shared_ptr<services::audio::IAudioSystem> audioSystem)
    : _coroutineManager(std::move(coroutineManager)), _audioSystem(std::move(audioSystem)) {}

void GameTimeScaleChangingService::Step(float start, float target, float progress) {
  // From 1 to 0.2, a progress of 0.5 gives 0.6.
  const float scale = start + std::clamp(progress, 0.0f, 1.0f) * (target - start);
  platform::engine::Time::SetTimeScale(scale);
  // Only a progress of exactly 1 is announced as the end of the change.
  if (OnTimeScaleChanged.HasSubscribers()) OnTimeScaleChanged(GameTimeScaleChangingData{scale, progress != 1});
}

void GameTimeScaleChangingService::SetTimeScale(float timeScale, float duration) {
  const float start = platform::engine::Time::timeScale();
  if (duration > 0) {
    _coroutineManager->RunCoroutine(Quellbay::Utils::TweenCallbacker::Tween(
        [this, start, timeScale](float progress) { Step(start, timeScale, progress); }, duration,
        Quellbay::Utils::EasingFunctions::Linear, true));
  } else {
    Step(start, timeScale, 1);  // a negative duration acts as none
  }
  // Decided by the target at the call, not by the tween's progress: 0.5 mutes at once, and 1
  // unmutes while the scale is still rising.
  _audioSystem->MuteAudioChannel(std::string(SFX), std::fabs(timeScale - 1) > 0.01f);
}

}  // namespace game::ui
