/*
 * Plays clips on a channel's sources and moves their volume over time. Short sounds share one
 * source made with the channel, while each looping clip gets a source of its own that is kept
 * until Stop. Volume and mute are pushed to all these sources on every change, and a new looping
 * source is given the present values before it starts. Fades are routines on the audio player that
 * step the current volume and leave the set volume alone.
 */
#include "game/services/audio/audio_channel.h"

#include <algorithm>

#include "game/services/audio/audio_player.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/time.h"

namespace game::services::audio {

using platform::ui::AudioSource;

namespace {

// A fade of no length is over at once.
float Fraction(float elapsed, float fadeTime) { return fadeTime > 0 ? std::clamp(elapsed / fadeTime, 0.0f, 1.0f) : 1.0f; }

}  // namespace

AudioChannel::AudioChannel(const AudioChannelConfig& config, std::shared_ptr<AudioPlayer> audioPlayer)
    : _id(config.Id), _audioGroup(config.AudioGroup), _audioPlayer(std::move(audioPlayer)) {
  _playOneShotAudioSource = _audioPlayer->GetAudioSource(_id, PlayOneShotAudioSource);
  Apply(_playOneShotAudioSource);
}

void AudioChannel::Apply(const std::shared_ptr<AudioSource>& source) const {
  source->SetVolume(_currentVolume);
  source->SetMute(_mute);
}

// The set volume is stored first because it caps the current one: going from 0.5 to 0.8 in the
// other order would stay at 0.5.
void AudioChannel::SetVolume(float volume) {
  _volume = volume;
  SetCurrentVolume(volume);
}

void AudioChannel::SetCurrentVolume(float volume) {
  _currentVolume = std::min(volume, _volume);
  for (const auto& source : _audioSources) source->SetVolume(_currentVolume);
  _playOneShotAudioSource->SetVolume(_currentVolume);
}

void AudioChannel::SetMute(bool mute) {
  _mute = mute;
  for (const auto& source : _audioSources) source->SetMute(mute);
  _playOneShotAudioSource->SetMute(mute);
}

void AudioChannel::Play(const AudioObject& audioObject, const std::optional<AudioParams>& params) {
  const auto& clips = audioObject._audioClips;
  auto play = [&](const std::shared_ptr<platform::engine::AudioClip>& clip) {
    if (!audioObject.Loop) {
      _playOneShotAudioSource->PlayOneShot(clip);
      return;
    }
    // Numbered by the looping sources now held: music_0, music_1 and so on, from 0 again after
    // Stop.
    auto source = _audioPlayer->GetAudioSource(_id, MusicAudioSource + std::to_string(_audioSources.size()));
    Apply(source);
    source->SetLoop(true);
    source->SetClip(clip);
    source->SetTime(audioObject.StartTime);
    source->Play();
    _audioSources.push_back(std::move(source));
  };
  switch (audioObject.PlaySettings) {
    case PlaySettings::Random:
      if (!clips.empty()) play(clips[static_cast<size_t>(platform::engine::Random::Range(0, static_cast<int32_t>(clips.size())))]);
      break;
    case PlaySettings::Index:
      if (params && params->clipIndex >= 0 && static_cast<size_t>(params->clipIndex) < clips.size())
        play(clips[static_cast<size_t>(params->clipIndex)]);
      break;
    case PlaySettings::All:
      for (const auto& clip : clips) play(clip);
      break;
  }
}

// Destroying the source's object removes it from the scene; clearing the list then keeps later
// volume and mute changes from reaching it.
void AudioChannel::Stop() {
  for (const auto& source : _audioSources) {
    source->Stop();
    if (source->HasOwner()) platform::engine::Object::Destroy(&source->gameObject());
  }
  _audioSources = {};
}

void AudioChannel::FadeOutAudio(float fadeTime) {
  // The routine holds a shared pointer to the channel, which keeps it alive until the fade ends.
  // The channel must therefore itself be owned by a shared pointer.
  _fadeout = _audioPlayer->StartRoutine(FadeOut(shared_from_this(), fadeTime));
}

void AudioChannel::FadeInAudio(std::shared_ptr<const AudioObject> audioObject, float fadeTime) {
  // A fade-out left running would keep lowering the volume and, on reaching zero, stop the loops
  // started here.
  if (_fadeout) _audioPlayer->StopRoutine(_fadeout);
  _audioPlayer->StartRoutine(FadeIn(shared_from_this(), std::move(audioObject), fadeTime));
}

platform::engine::Routine AudioChannel::FadeOut(std::shared_ptr<AudioChannel> self, float fadeTime) {
  const float start = self->_currentVolume;
  float elapsed = 0;
  for (;;) {
    if (self->_currentVolume <= 0) {
      self->Stop();
      self->SetCurrentVolume(0);
      co_return;
    }
    elapsed += platform::engine::Time::deltaTime();
    // Scaled from the volume at the start: from 0.8 over 2 seconds, 0.5 seconds in gives 0.8 ×
    // 0.75 = 0.6. Zero is noticed on the next pass, which stops the loops.
    self->SetCurrentVolume(start * (1 - Fraction(elapsed, fadeTime)));
    co_yield nullptr;
  }
}

platform::engine::Routine AudioChannel::FadeIn(std::shared_ptr<AudioChannel> self, std::shared_ptr<const AudioObject> object,
                                               float fadeTime) {
  const float target = self->_volume;
  // Silenced before Play, so a new looping source starts at volume 0.
  self->SetCurrentVolume(0);
  // No clip index is passed, so an Index object starts nothing here.
  self->Play(*object, std::nullopt);
  float elapsed = 0;
  for (;;) {
    // With a fade time of 0 this holds on the first pass, and the target is set without a yield.
    if (elapsed >= fadeTime || self->_currentVolume >= 1) {
      self->SetCurrentVolume(target);
      co_return;
    }
    elapsed += platform::engine::Time::deltaTime();
    self->SetCurrentVolume(target * Fraction(elapsed, fadeTime));
    co_yield nullptr;
  }
}

}  // namespace game::services::audio
