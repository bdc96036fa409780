#pragma once
// The water surface of a location at the highest quality level: it drives
// the wave material's clock and, as the computed wave offset rises through
// set values, plays the big-wave sound and starts the boat animation (each
// at most once per wave period). Below the highest level it does nothing.
#include <memory>
#include <string>

#include "game/services/performance/graphics_settings.h"
#include "game/services/performance/quality_switchers.h"
#include "platform/engine/value_types.h"

namespace platform::ui {
class Animator;
class Renderer;
}  // namespace platform::ui

namespace game::services::audio {

// The location's ambient sound service, as the wave uses it.
class IAmbientAudio {
 public:
  virtual ~IAmbientAudio() = default;
  virtual void PlayBigWave() = 0;
  // The current location's ambient audio object address.
  virtual std::string CurrentLocation() const = 0;
};

class WaveAudio final : public performance::AbstractQualitySwitcher {
 public:
  static constexpr const char* MainWaveSpeed = "MainWaveSpeed";
  static constexpr const char* WaveAmplitude = "WaveAmplitude";
  static constexpr const char* StartOffset = "StartOffset";
  static constexpr const char* GameTime = "gameTime";
  static constexpr const char* StartTrigger = "Start";

  // Editor-set.
  float _speedThreshold = 0.15f;
  float _boatAnimThreshold = 0;
  std::shared_ptr<platform::ui::Renderer> _renderer;
  std::shared_ptr<platform::ui::Animator> _animator;

  void ConstructAmbience(std::shared_ptr<IAmbientAudio> ambientAudioSystem) {
    _ambientAudioSystem = std::move(ambientAudioSystem);
  }
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void UpdateQualityLevel(int32_t level) override { canPlay = level == performance::HighestQualityLevel; }
  bool CanPlay() const { return canPlay; }

 protected:
  void Start() override;
  void Update() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<IAmbientAudio> _ambientAudioSystem;
  float _mainWaveSpeed = 0;
  float _waveAmplitude = 0;
  platform::engine::Vector4 _startOffset;
  float _prevSpeed = 0;
  bool canPlay = false;
};

}  // namespace game::services::audio
