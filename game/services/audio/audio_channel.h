#pragma once
// One channel: its one-shot source, the looping sources it plays, its set
// and current volumes, its mute and its fades. The current volume is what
// the sources get and never exceeds the set volume.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/audio/audio_object.h"
#include "platform/engine/routine.h"
#include "platform/ui/audio_source.h"

namespace game::services::audio {

class AudioPlayer;

class AudioChannel final : public std::enable_shared_from_this<AudioChannel> {
 public:
  static constexpr const char* PlayOneShotAudioSource = "playOneShot";
  static constexpr const char* MusicAudioSource = "music_";

  // Makes the channel's one-shot source.
  AudioChannel(const AudioChannelConfig& config, std::shared_ptr<AudioPlayer> audioPlayer);

  const std::string& ID() const { return _id; }
  const std::string& AudioGroup() const { return _audioGroup; }
  float Volume() const { return _volume; }
  // Sets the volume and the current volume.
  void SetVolume(float volume);
  float CurrentVolume() const { return _currentVolume; }
  // Capped at Volume; reaches every source.
  void SetCurrentVolume(float volume);
  bool Mute() const { return _mute; }
  void SetMute(bool mute);

  // `params` only for Index objects; without them, or outside the clips, an
  // Index object plays nothing.
  void Play(const AudioObject& audioObject, const std::optional<AudioParams>& params);
  // Ends the looping sources; one-shots go on.
  void Stop();
  void FadeOutAudio(float fadeTime);
  void FadeInAudio(std::shared_ptr<const AudioObject> audioObject, float fadeTime);

  const std::shared_ptr<platform::ui::AudioSource>& OneShotSource() const { return _playOneShotAudioSource; }
  const std::vector<std::shared_ptr<platform::ui::AudioSource>>& LoopingSources() const { return _audioSources; }

 private:
  static platform::engine::Routine FadeOut(std::shared_ptr<AudioChannel> self, float fadeTime);
  static platform::engine::Routine FadeIn(std::shared_ptr<AudioChannel> self, std::shared_ptr<const AudioObject> object,
                                          float fadeTime);
  void Apply(const std::shared_ptr<platform::ui::AudioSource>& source) const;

  std::string _id;
  std::string _audioGroup;
  std::shared_ptr<AudioPlayer> _audioPlayer;
  std::vector<std::shared_ptr<platform::ui::AudioSource>> _audioSources;
  std::shared_ptr<platform::ui::AudioSource> _playOneShotAudioSource;
  platform::engine::RoutineHandle _fadeout;
  float _volume = 1;
  float _currentVolume = 1;
  bool _mute = false;
};

}  // namespace game::services::audio
