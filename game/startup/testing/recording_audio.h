#pragma once
// Recording forms of the audio system and of a sound pack for the start-up
// tests: each call is written to the shared call log.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/services/audio/audio_system.h"
#include "game/services/audio/sound_packs.h"
#include "game/startup/testing/recording.h"

namespace game::startup::testing {

// The sounds it is asked to play are kept apart from the call log, which
// follows the start-up's audio set-up.
class RecordingAudioSystem final : public services::audio::IAudioSystem,
                                   public services::audio::IAudioPlayer,
                                   Recording {
 public:
  explicit RecordingAudioSystem(stand_ins::CallLogPtr log) : Recording(std::move(log), "AudioSystem") {}
  void MuteAudioGroup(const std::string& group, bool muted) override {
    Do("MuteAudioGroup " + group + (muted ? " muted" : " unmuted"));
  }
  void MuteAudioChannel(const std::string& channel, bool muted) override {
    Do("MuteAudioChannel " + channel + (muted ? " muted" : " unmuted"));
  }
  void SetVolume(const std::string& group, float) override { Do("SetVolume " + group); }
  bool GetMuteForGroup(const std::string&) const override { return false; }
  void Initialise() override { Do("Initialise"); }
  void AddAudioObject(const std::string& key, std::shared_ptr<services::audio::AudioObject>) override {
    Do("AddAudioObject " + key);
  }
  void RemoveAudioObject(const std::string& key) override { Do("RemoveAudioObject " + key); }
  void AddAudioObjectsRange(const services::audio::AudioObjects& audioObjects) override {
    Do("AddAudioObjectsRange " + std::to_string(audioObjects.size()));
  }
  void Play(const std::string& audioObjectId, const std::optional<services::audio::AudioParams>&) override {
    Played.push_back(audioObjectId);
  }
  void StopChannel(const std::string& channel) override { Played.push_back("Stop " + channel); }
  void FadeIn(const std::string& audioObjectId, float) override { Played.push_back("FadeIn " + audioObjectId); }
  void FadeOut(const std::string& channel, float) override { Played.push_back("FadeOut " + channel); }
  std::vector<std::string> Played;
};

class RecordingSoundPack final : public services::audio::LazySoundPackProvider, Recording {
 public:
  RecordingSoundPack(stand_ins::CallLogPtr log, std::string name)
      : LazySoundPackProvider(name), Recording(std::move(log), std::move(name)) {}
  platform::async::Task<> Init() override { return Run("Init"); }
};

}  // namespace game::startup::testing
