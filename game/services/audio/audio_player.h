#pragma once
// The scene component under which every sound source lives, one parent
// object per channel, and which hosts the fade routines.
#include <map>
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/audio_source.h"

namespace game::services::audio {

class AudioPlayer final : public platform::engine::Component {
 public:
  static constexpr const char* ChannelSuffix = "_Channel";

  AudioPlayer() = default;
  // A copy starts without channel objects: they are made as it plays.
  AudioPlayer(const AudioPlayer& other) : Component(other) {}

  // A new source on a new object `sourceName` under the channel's parent
  // object ("<channel>_Channel", made under this object on first use).
  std::shared_ptr<platform::ui::AudioSource> GetAudioSource(const std::string& channelName, const std::string& sourceName);

 private:
  std::map<std::string, std::shared_ptr<platform::engine::GameObject>> _channells;
};

}  // namespace game::services::audio
