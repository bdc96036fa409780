#pragma once
// The installer components that follow the project installer on the
// project object: the audio system with its player and settings, and the
// player settings with their defaults. Also where the designer values of
// the sound, settings and quality assets are read from the template's
// catalogue file, and their asset classes registered.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/container_contexts.h"

namespace game::services::audio {
class AudioSettings;
}
namespace game::services::player_settings {
class PlayerSettingsDefaults;
}
namespace game::services::performance {
class PerformanceMonitorSettings;
}

namespace game::startup {

// Binds the audio system (a sub-container of its own over the one
// AudioPlayer of the project object) under its two interfaces, the audio
// settings, and the audio object provider.
class AudioInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<services::audio::AudioSettings> _audioSettings;
  void InstallBindings() override;
};

class PlayerSettingsInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<services::player_settings::PlayerSettingsDefaults> _playerSettingsDefaults;
  void InstallBindings() override;
};

// The catalogue's asset classes of sounds, asset packs and render quality.
void RegisterAudioAndQualityAssetClasses();

// Fills the template's audio, player settings, monitor settings and pipeline
// group reference from its designer values ("_audioSettings",
// "_playerSettingsDefaults", "_performanceMonitorSettings",
// "_renderPipelineAssetGroup"); FormatException naming the asset that is broken.
void ReadAudioAndQualityDesignerValues(platform::engine::GameObject& project, const nlohmann::json& designerValues);

}  // namespace game::startup
