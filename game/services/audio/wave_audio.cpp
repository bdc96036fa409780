/*
 * Computes a sine offset from the wave material's own values each frame and acts on the frame in
 * which it rises through a threshold. Start reads the material's constants once, so later changes
 * to them are not followed, while Update writes the clock back to the material.
 */
#include "game/services/audio/wave_audio.h"

#include <cmath>

#include "platform/engine/container_contexts.h"
#include "platform/engine/time.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_pipeline.h"

namespace game::services::audio {

void WaveAudio::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &WaveAudio::ConstructAmbience, container, arguments);
  AbstractQualitySwitcher::Inject(container, arguments);
}

void WaveAudio::Start() {
  const auto material = _renderer ? _renderer->material() : nullptr;
  // Without a material the amplitude stays 0, so the offset stays 0 and crosses no threshold.
  if (!material) return;
  _mainWaveSpeed = material->GetFloat(MainWaveSpeed);
  _waveAmplitude = material->GetFloat(WaveAmplitude);
  _startOffset = material->GetVector(StartOffset);
}

void WaveAudio::Update() {
  if (!canPlay) return;
  const float t = platform::engine::Time::timeSinceLevelLoad();
  if (const auto material = _renderer ? _renderer->material() : nullptr) material->SetFloat(GameTime, t);
  const float offset = _startOffset.y * _waveAmplitude * std::sin(_mainWaveSpeed * t);
  // Only the rise counts: with a threshold of 0.5, going from 0.4 to 0.55 fires, and 0.55 to 0.6
  // does not.
  if (_prevSpeed < _speedThreshold && offset >= _speedThreshold && _ambientAudioSystem) _ambientAudioSystem->PlayBigWave();
  if (_prevSpeed < _boatAnimThreshold && offset >= _boatAnimThreshold && _animator) _animator->SetTrigger(StartTrigger);
  _prevSpeed = offset;
}

void WaveAudio::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_renderer);
  map.Remap(_animator);
}

}  // namespace game::services::audio
