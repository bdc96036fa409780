#pragma once
// Recording forms of the audio system and of a sound pack for the start-up
// tests: each call is written to the shared call log.
#include <memory>
#include <string>
#include <utility>

#include "game/services/audio/audio_system.h"
#include "game/services/audio/sound_packs.h"
#include "game/stand_ins/recording_startup_services.h"

namespace game::startup::testing {

class RecordingAudioSystem final : public services::audio::IAudioSystem, stand_ins::Recording {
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
};

class RecordingSoundPack final : public services::audio::LazySoundPackProvider, stand_ins::Recording {
 public:
  RecordingSoundPack(stand_ins::CallLogPtr log, std::string name)
      : LazySoundPackProvider(name), Recording(std::move(log), std::move(name)) {}
  platform::async::Task<> Init() override { return Run("Init"); }
};

}  // namespace game::startup::testing
