/*
 * Builds audio objects and audio settings from JSON and registers the builders under their asset
 * class names. Optional fields fall back to defaults, while a missing required field or a value of
 * the wrong type makes the JSON library throw, which is turned into a FormatException that names
 * the asset. An object is returned only after all its fields have been read.
 */
#include "game/services/audio/audio_object.h"

#include <nlohmann/json.hpp>

#include "game/services/audio/sound_packs.h"
#include "platform/assets/addressables.h"
#include "platform/system/exceptions.h"

namespace game::services::audio {

using platform::FormatException;

std::shared_ptr<AudioObject> AudioObject::FromDesignerValues(const std::string& name, const nlohmann::json& values) {
  auto object = std::make_shared<AudioObject>(name);
  try {
    object->AudioChannel = values.value("AudioChannel", std::string());
    object->Loop = values.value("Loop", false);
    const int32_t playSettings = values.value("PlaySettings", static_cast<int32_t>(PlaySettings::All));
    // Checked before the cast, since an enum would take any number. The bounds follow the values
    // of PlaySettings, 0 to 2, and must grow with them.
    if (playSettings < 0 || playSettings > 2)
      throw FormatException("Audio object '" + name + "' has the unknown PlaySettings " + std::to_string(playSettings) + ".");
    // The full name is needed because within this class the plain PlaySettings finds the field,
    // not the enum.
    object->PlaySettings = static_cast<::game::services::audio::PlaySettings>(playSettings);
    object->StartTime = values.value("StartTime", 0.0f);
    // A clip must have a name; its length falls back to 0.
    for (const auto& clip : values.value("_audioClips", nlohmann::json::array()))
      object->_audioClips.push_back(std::make_shared<platform::engine::AudioClip>(clip.at("name").get<std::string>(),
                                                                                   clip.value("length", 0.0f)));
  } catch (const nlohmann::json::exception& e) {
    throw FormatException("Audio object '" + name + "' is malformed: " + e.what());
  }
  return object;
}

std::shared_ptr<AudioSettings> AudioSettings::FromDesignerValues(const std::string& name, const nlohmann::json& values) {
  auto settings = std::make_shared<AudioSettings>(name);
  try {
    settings->audioGroups = values.value("audioGroups", std::vector<std::string>{});
    // Both fields are required in each entry, and the order of the list becomes the order of the
    // channels.
    for (const auto& config : values.value("audioChannelConfigs", nlohmann::json::array()))
      settings->audioChannelConfigs.push_back({config.at("Id").get<std::string>(), config.at("AudioGroup").get<std::string>()});
  } catch (const nlohmann::json::exception& e) {
    throw FormatException("Audio settings '" + name + "' are malformed: " + e.what());
  }
  return settings;
}

void RegisterAudioAssetClasses() {
  using platform::assets::Addressables;
  Addressables::RegisterAssetClass<AudioObject>(AudioObject::AssetClass, &AudioObject::FromDesignerValues);
  Addressables::RegisterAssetClass<AudioSettings>(AudioSettings::AssetClass, &AudioSettings::FromDesignerValues);
  Addressables::RegisterAssetClass<SoundPacksCollection>(SoundPacksCollection::AssetClass,
                                                         &SoundPacksCollection::FromDesignerValues);
}

}  // namespace game::services::audio
