#pragma once
// The one place that changes the engine's time scale: eased to a target
// over real time, announced at every step, with the sound effects muted
// while the game is not at normal speed.
#include <memory>
#include <string_view>

#include "platform/di/dependencies.h"
#include "platform/system/event.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::services::audio {
class IAudioSystem;
}

namespace game::ui {

struct TimeScalingData {
  float TimeScale = 1;
  // Seconds of real time.
  float Duration = 0;
};

struct GameTimeScaleChangingData {
  float Multiplier = 1;
  bool IsTweening = false;
};

class GameTimeScaleChangingService final {
 public:
  // The channel muted in slow motion, as the audio system names it.
  static constexpr std::string_view SFX = "SFX";

  GameTimeScaleChangingService(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                               std::shared_ptr<services::audio::IAudioSystem> audioSystem);

  platform::Event<GameTimeScaleChangingData> OnTimeScaleChanged;

  void SetTimeScale(const TimeScalingData& data) { SetTimeScale(data.TimeScale, data.Duration); }
  // Starts the change and returns; a change already running is not
  // cancelled, so both write the scale until each ends.
  void SetTimeScale(float timeScale, float duration);

 private:
  void Step(float start, float target, float progress);

  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<services::audio::IAudioSystem> _audioSystem;
};

}  // namespace game::ui

ORV_DI_DECLARE_CONSTRUCTION(::game::ui::GameTimeScaleChangingService);
