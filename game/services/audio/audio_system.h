#pragma once
// The audio system: the registered audio objects by key, one channel per
// configured channel id, and the mute groups. Every sound of the game is
// played by audio object key through IAudioPlayer; the player settings mute
// whole groups through IAudioSystem. Mutes set before Initialise are kept
// and reach the channels when they are made.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/audio/audio_channel.h"
#include "game/services/audio/audio_object.h"
#include "platform/di/dependencies.h"

namespace game::services::audio {

class AudioPlayer;

class IAudioSystem {
 public:
  virtual ~IAudioSystem() = default;
  virtual void MuteAudioGroup(const std::string& audioGroup, bool muted) = 0;
  virtual void MuteAudioChannel(const std::string& audioChannel, bool muted) = 0;
  virtual void SetVolume(const std::string& audioGroupType, float volume) = 0;
  virtual bool GetMuteForGroup(const std::string& audioGroup) const = 0;
  virtual void Initialise() = 0;
  // Replaces an object registered under the same key.
  virtual void AddAudioObject(const std::string& key, std::shared_ptr<AudioObject> audioObject) = 0;
  virtual void RemoveAudioObject(const std::string& key) = 0;
  virtual void AddAudioObjectsRange(const AudioObjects& audioObjects) = 0;
};

class IAudioPlayer {
 public:
  virtual ~IAudioPlayer() = default;
  virtual void Play(const std::string& audioObjectId, const std::optional<AudioParams>& audioParams = std::nullopt) = 0;
  virtual void StopChannel(const std::string& audioChannelId) = 0;
  virtual void FadeIn(const std::string& audioObjectId, float fadeTime) = 0;
  virtual void FadeOut(const std::string& audioChannelId, float fadeTime) = 0;
};

// Unknown keys and channels play, stop and fade nothing, silently; channel
// ids are matched exactly ("SFX" is not "Sfx").
class AudioSystem final : public IAudioSystem, public IAudioPlayer {
 public:
  using Dependencies = platform::di::Deps<AudioPlayer, AudioSettings>;
  using Interfaces = platform::di::Contracts<IAudioSystem, IAudioPlayer>;

  AudioSystem(std::shared_ptr<AudioPlayer> audioPlayer, std::shared_ptr<AudioSettings> audioSettings);

  void MuteAudioGroup(const std::string& audioGroup, bool muted) override;
  void MuteAudioChannel(const std::string& audioChannel, bool muted) override;
  void SetVolume(const std::string& audioGroupType, float volume) override;
  bool GetMuteForGroup(const std::string& audioGroup) const override;
  // Makes the channels anew from the settings.
  void Initialise() override;
  void AddAudioObject(const std::string& key, std::shared_ptr<AudioObject> audioObject) override;
  void RemoveAudioObject(const std::string& key) override;
  void AddAudioObjectsRange(const AudioObjects& audioObjects) override;

  void Play(const std::string& audioObjectId, const std::optional<AudioParams>& audioParams = std::nullopt) override;
  void StopChannel(const std::string& audioChannelId) override;
  void FadeIn(const std::string& audioObjectId, float fadeTime) override;
  void FadeOut(const std::string& audioChannelId, float fadeTime) override;

  // The first channel with the id, or null.
  std::shared_ptr<AudioChannel> FindChannel(const std::string& id) const;
  const std::vector<std::shared_ptr<AudioChannel>>& Channels() const { return _audioChannels; }

 private:
  std::shared_ptr<AudioPlayer> _audioPlayer;
  std::shared_ptr<AudioSettings> _audioSettings;
  std::vector<std::shared_ptr<AudioChannel>> _audioChannels;
  std::map<std::string, bool> _groupsMute;
  AudioObjects _audioObjects;
};

}  // namespace game::services::audio
