/*
 * Binds the audio and player-settings services, registers the asset classes they and the quality
 * settings load, and fills the installers' fields from the designer values.
 * ReadAudioAndQualityDesignerValues has to run before the installers' InstallBindings, because
 * these read their fields while binding and use default-made settings for a null one. One
 * AudioSettings object is shared: the audio installer binds it, and the player-settings defaults
 * are built with it.
 */
#include "game/startup/audio_installers.h"

#include <nlohmann/json.hpp>

#include "game/services/audio/audio_object.h"
#include "game/services/audio/audio_player.h"
#include "game/services/audio/audio_system.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/performance/performance_monitor_settings.h"
#include "game/services/performance/quality_manager.h"
#include "game/services/player_settings/player_settings.h"
#include "game/services/dynamic_assets/audio_object_provider.h"
#include "game/startup/quellbay_project_installer.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/assets/addressables.h"
#include "platform/system/exceptions.h"

namespace game::startup {

namespace di = platform::di;
namespace sa = game::services::audio;
namespace sp = game::services::player_settings;
namespace sq = game::services::performance;

void AudioInstaller::InstallBindings() {
  auto& container = Container();
  const auto players = gameObject().GetComponentsInChildren<sa::AudioPlayer>(true);
  // Guards the players.front() below, which is undefined on an empty list; with two or more
  // players the choice would be arbitrary.
  if (players.size() != 1)
    throw platform::InvalidOperationException("AudioInstaller needs exactly one AudioPlayer, found " +
                                              std::to_string(players.size()) + ".");
  // The same instance is bound here and in the sub-container, so AudioSystem and the outer
  // container's services see the same settings.
  auto settings = _audioSettings ? _audioSettings : std::make_shared<sa::AudioSettings>();
  container.Bind<sa::AudioSettings>().FromInstance(settings);
  container.BindInterfacesAndSelfTo<sa::AudioSystem>()
      .FromSubContainerResolve()
      .ByMethod([player = players.front(), settings](di::DiContainer& sub) {
        // This method binds the player in the sub-container alone, so outer services work through
        // AudioSystem instead of resolving the player themselves.
        sub.Bind<sa::AudioPlayer>().FromInstance(player);
        sub.Bind<sa::AudioSettings>().FromInstance(settings);
        sub.BindInterfacesAndSelfTo<sa::AudioSystem>().AsSingle().NonLazy();
      })
      .AsCached();
  container.BindInterfacesAndSelfTo<services::dynamic_assets::DirectAudioObjectRepositoryLoader>().AsSingle();
  container.BindInterfacesAndSelfTo<services::dynamic_assets::AudioObjectProvider>().AsSingle();
}

void PlayerSettingsInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<sp::PlayerSettingsDefaults>().FromInstance(
      _playerSettingsDefaults ? _playerSettingsDefaults : std::make_shared<sp::PlayerSettingsDefaults>());
  // The saving system subscribes before the storage sync loads the settings.
  container.BindInterfacesAndSelfTo<sp::PlayerSettingsData>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<sp::PlayerSettingsSavingSystem>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<sp::PlayerSettingsLoader>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<sp::PlayerSettingsSystem>().AsSingle().NonLazy();
}

void RegisterAudioAndQualityAssetClasses() {
  using platform::assets::Addressables;
  // These registrations have to come before the first load of an asset of these classes.
  sa::RegisterAudioAssetClasses();
  services::dynamic_assets::RegisterAssetPackClasses();
  Addressables::RegisterAssetClass<platform::ui::RenderPipelineAsset>(
      "RenderPipelineAsset", [](const std::string& address, const nlohmann::json& values) {
        // A missing renderScale means 1.0, but one of the wrong JSON type throws instead of
        // falling back.
        return std::make_shared<platform::ui::RenderPipelineAsset>(address, values.value("renderScale", 1.0f));
      });
  // The group's pipeline assets are catalogue entries of their own, loaded with it.
  Addressables::RegisterAssetClass<sq::RenderPipelineAssetGroup>(
      "RenderPipelineAssetGroup", [](const std::string& address, const nlohmann::json& values) {
        auto group = std::make_shared<sq::RenderPipelineAssetGroup>(address);
        // Loads the pipeline asset whose key is stored under the given field; capturing by
        // reference is fine because it is called only before the factory returns.
        auto load = [&](const char* field) {
          const auto key = values.value(field, std::string());
          auto handle = Addressables::LoadAssetAsync<platform::ui::RenderPipelineAsset>(key);
          // Blocks until the asset is there, so a group is never returned with a quality level
          // still loading.
          auto asset = handle.WaitForCompletion();
          // Names the group, field and key: for group "G" whose LowQuality is "low", the message
          // reads "G: LowQuality 'low' is not a pipeline asset."
          if (!asset) throw platform::FormatException(address + ": " + field + " '" + key + "' is not a pipeline asset.");
          return asset;
        };
        group->HighQuality = load("HighQuality");
        group->LowQuality = load("LowQuality");
        return group;
      });
}

void ReadAudioAndQualityDesignerValues(platform::engine::GameObject& project, const nlohmann::json& designerValues) {
  // An absent section becomes an empty object, so the FromDesignerValues calls get an object to
  // read even when the designer values lack it.
  const auto object = [&](const char* name) { return designerValues.value(name, nlohmann::json::object()); };
  // Parsed even if the project has no AudioInstaller, since the player-settings defaults below
  // need it too.
  auto audioSettings = sa::AudioSettings::FromDesignerValues("_audioSettings", object("_audioSettings"));
  if (auto audio = project.GetComponent<AudioInstaller>()) audio->_audioSettings = audioSettings;
  if (auto settings = project.GetComponent<PlayerSettingsInstaller>())
    settings->_playerSettingsDefaults =
        sp::PlayerSettingsDefaults::FromDesignerValues(object("_playerSettingsDefaults"), audioSettings, "_playerSettingsDefaults");
  if (auto settings = project.GetComponent<QuellbayProjectSettingsInstaller>()) {
    settings->_performanceMonitorSettings =
        sq::PerformanceMonitorSettings::FromDesignerValues(object("_performanceMonitorSettings"), "_performanceMonitorSettings");
    // The current value serves as the default, so an absent key keeps the group already set,
    // whereas the monitor settings above are replaced in either case.
    settings->_renderPipelineAssetGroup = designerValues.value("_renderPipelineAssetGroup", settings->_renderPipelineAssetGroup);
  }
}

}  // namespace game::startup
