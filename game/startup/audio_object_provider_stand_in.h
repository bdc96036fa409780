#pragma once
// The audio object provider until the asset providers land: it records its
// calls and hands out the objects it was given (none in the client).
#include <memory>
#include <utility>

#include "game/services/audio/audio_object_provider.h"
#include "game/stand_ins/recording_startup_services.h"

namespace game::startup {

class RecordingAudioObjectProvider final : public services::audio::AudioObjectProvider, stand_ins::Recording {
 public:
  explicit RecordingAudioObjectProvider(stand_ins::CallLogPtr log, services::audio::AudioObjects objects = {})
      : Recording(std::move(log), "AudioObjectProvider"), objects_(std::move(objects)) {}
  platform::async::Task<> Preload(const std::vector<std::string>&) override { return Run("Preload"); }
  platform::async::Task<services::audio::AudioObjects> GetLoadedAudioObjects() override {
    co_await Run("GetLoadedAudioObjects");
    co_return objects_;
  }

 private:
  services::audio::AudioObjects objects_;
};

}  // namespace game::startup
