/*
 * Playback is only a matter of end times on the unscaled clock: Play and PlayOneShot set them and
 * log the request, and isPlaying compares them with the present.
 */
#include "platform/ui/audio_source.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace platform::ui {

using engine::Time;

void AudioSource::SetVolume(float value) { volume_ = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::Play() {
  if (!clip_) return;
  playing_ = true;
  // A 3-second clip started from position 1 at clock 10 ends at 12; a position past the clip's end
  // leaves 0 seconds.
  playEnd_ = Time::unscaledTime() + std::max(0.0f, clip_->length() - time_);
  plays_.push_back({clip_->name(), Time::frameCount(), false});
}

void AudioSource::PlayOneShot(std::shared_ptr<engine::AudioClip> clip) {
  if (!clip) return;
  oneShotsEnd_ = std::max(oneShotsEnd_, Time::unscaledTime() + clip->length());
  plays_.push_back({clip->name(), Time::frameCount(), true});
}

void AudioSource::Stop() { playing_ = false; }

bool AudioSource::isPlaying() const {
  const double now = Time::unscaledTime();
  if (playing_ && (loop_ || now < playEnd_)) return true;
  return now < oneShotsEnd_;
}

}  // namespace platform::ui
