#pragma once
// Sounds as designer-value assets: an audio object names the channel it
// plays on, its clips, how a play chooses among them and whether it loops;
// the audio settings list the mute groups and the channels in order.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/asset_types.h"

namespace game::services::audio {

enum class PlaySettings : int32_t { Random = 0, All = 1, Index = 2 };

// Read only by Index objects.
struct AudioParams {
  int32_t clipIndex = 0;
};

class AudioObject final : public platform::engine::Object {
 public:
  static constexpr const char* AssetClass = "AudioObject";
  explicit AudioObject(std::string name = "AudioObject") : Object(std::move(name)) {}

  std::string AudioChannel;
  bool Loop = false;
  ::game::services::audio::PlaySettings PlaySettings = ::game::services::audio::PlaySettings::All;
  std::vector<std::shared_ptr<platform::engine::AudioClip>> _audioClips;
  // Where looping playback starts, in seconds.
  float StartTime = 0;

  // { "AudioChannel", "Loop", "PlaySettings", "StartTime", "_audioClips":
  // [ { "name", "length" } ] }; FormatException naming `name` when malformed.
  static std::shared_ptr<AudioObject> FromDesignerValues(const std::string& name, const nlohmann::json& values);
};

using AudioObjects = std::map<std::string, std::shared_ptr<AudioObject>>;

struct AudioChannelConfig {
  std::string Id;
  std::string AudioGroup;
};

class AudioSettings final : public platform::engine::Object {
 public:
  static constexpr const char* AssetClass = "AudioSettings";
  explicit AudioSettings(std::string name = "AudioSettings") : Object(std::move(name)) {}

  std::vector<std::string> audioGroups;
  // In channel order.
  std::vector<AudioChannelConfig> audioChannelConfigs;

  // { "audioGroups": [..], "audioChannelConfigs": [ { "Id", "AudioGroup" } ] };
  // FormatException naming `name` when malformed.
  static std::shared_ptr<AudioSettings> FromDesignerValues(const std::string& name, const nlohmann::json& values);
};

// Registers the audio assets' classes with the asset catalogue.
void RegisterAudioAssetClasses();

}  // namespace game::services::audio
