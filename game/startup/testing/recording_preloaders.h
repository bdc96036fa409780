#pragma once
// The start-up's preloading providers as recording forms: each is the real
// provider class (built over no loader, never asked for an asset) whose
// preload and, for the audio objects, collection are written to the call log.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/services/dynamic_assets/audio_object_provider.h"
#include "game/startup/testing/recording.h"

namespace game::startup {

template <class Provider>
class RecordingPreloader final : public Provider, testing::Recording {
 public:
  RecordingPreloader(stand_ins::CallLogPtr log, std::string name)
      : RecordingPreloader(std::move(log), std::move(name), typename Provider::Dependencies{}) {}
  platform::async::Task<> PreloadAsync(std::vector<typename Provider::KeyType>) override { return Run("Preload"); }
  using Provider::PreloadAsync;

 private:
  template <class... D>
  RecordingPreloader(stand_ins::CallLogPtr log, std::string name, platform::di::Deps<D...>)
      : Provider(std::shared_ptr<D>{}...), testing::Recording(std::move(log), std::move(name)) {}
};

// Hands out the objects it was given (none in the client).
class RecordingAudioObjectProvider final : public services::dynamic_assets::AudioObjectProvider, testing::Recording {
 public:
  explicit RecordingAudioObjectProvider(stand_ins::CallLogPtr log, services::audio::AudioObjects objects = {})
      : AudioObjectProvider(nullptr), testing::Recording(std::move(log), "AudioObjectProvider"), objects_(std::move(objects)) {}
  platform::async::Task<> PreloadAsync(std::vector<std::string>) override { return Run("Preload"); }
  using AudioObjectProvider::PreloadAsync;
  platform::async::Task<services::audio::AudioObjects> GetLoadedAudioObjects() override {
    co_await Run("GetLoadedAudioObjects");
    co_return objects_;
  }

 private:
  services::audio::AudioObjects objects_;
};

}  // namespace game::startup
