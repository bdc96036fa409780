#pragma once
// An audio player that keeps the ids it was asked to play, in order.
#include <optional>
#include <string>
#include <vector>

#include "game/services/audio/audio_system.h"

namespace game::ui::testing {

class PlayedSounds final : public services::audio::IAudioPlayer {
 public:
  void Play(const std::string& id, const std::optional<services::audio::AudioParams>&) override { played.push_back(id); }
  void StopChannel(const std::string&) override {}
  void FadeIn(const std::string&, float) override {}
  void FadeOut(const std::string&, float) override {}
  std::vector<std::string> played;
};

}  // namespace game::ui::testing
