#pragma once
// An audio player that writes every call as one line: "Play id", "Play id
// clip N", "Stop channel", "FadeIn id s", "FadeOut channel s".
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/services/audio/audio_system.h"

namespace game::fishing::testing {

class RecordingAudioPlayer final : public services::audio::IAudioPlayer {
 public:
  void Play(const std::string& id, const std::optional<services::audio::AudioParams>& params) override {
    Calls.push_back("Play " + id + (params ? " clip " + std::to_string(params->clipIndex) : std::string()));
  }
  void StopChannel(const std::string& channel) override { Calls.push_back("Stop " + channel); }
  void FadeIn(const std::string& id, float seconds) override { Calls.push_back("FadeIn " + id + " " + Seconds(seconds)); }
  void FadeOut(const std::string& channel, float seconds) override {
    Calls.push_back("FadeOut " + channel + " " + Seconds(seconds));
  }
  std::vector<std::string> Take() {
    auto calls = std::move(Calls);
    Calls.clear();
    return calls;
  }
  std::vector<std::string> Calls;

 private:
  static std::string Seconds(float seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
  }
};

}  // namespace game::fishing::testing
