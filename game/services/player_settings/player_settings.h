#pragma once
// The five choices of the settings popup as reactive values: the graphics
// setting, the language, metric units, vibrations and one mute per audio
// group. Loaded from the preferences at storage sync and applied to the
// localisation, the quality manager and the audio system; every later change
// is written back and saved at once.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/services/performance/graphics_settings.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_dictionary.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::startup {
class AppEventsData;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::audio {
class AudioSettings;
class IAudioSystem;
}  // namespace game::services::audio
namespace game::services::performance {
class QualityManager;
}

namespace game::services::player_settings {

using performance::GraphicsSettings;

enum class LanguageSettings : int32_t { En = 0, De = 1, Ua = 2 };

struct AudioGroupConfig {
  std::string audioGroup;
  bool mute = false;
  float volume = 1;
};

class PlayerSettingsDefaults {
 public:
  performance::GraphicsSettings GraphicsSettings = performance::GraphicsSettings::Automatic;
  LanguageSettings Language = LanguageSettings::En;
  bool UseVibrations = true;
  std::vector<AudioGroupConfig> AudioGroupDefaults;
  std::shared_ptr<audio::AudioSettings> _audioSettings;

  // The first defaults of the group, or unmuted ones.
  AudioGroupConfig GetAudioGroupDefaults(const std::string& audioGroup) const;

  // { "GraphicsSettings", "Language", "UseVibrations", "AudioGroupDefaults":
  // [ { "audioGroup", "mute", "volume" } ] } over the defaults; FormatException
  // naming `assetName` when malformed or out of range.
  static std::shared_ptr<PlayerSettingsDefaults> FromDesignerValues(const nlohmann::json& values,
                                                                    std::shared_ptr<audio::AudioSettings> audioSettings,
                                                                    const std::string& assetName);
};

struct PlayerSettingsKeys {
  static constexpr std::string_view CurrentQualityLevel = "CurrentQualityLevel";
  static constexpr std::string_view CurrentLanguage = "pp_current_language";
  static constexpr std::string_view UseMetrics = "pp_use_metric";
  static constexpr std::string_view UseVibrations = "UseVibrations";
  // "{0}_Muted"
  static std::string AudioGroupMuted(const std::string& group) { return group + "_Muted"; }
};

class IPlayerSettingsData {
 public:
  virtual ~IPlayerSettingsData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<performance::GraphicsSettings>& GraphicsSettings() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<player_settings::LanguageSettings>& LanguageSettings()
      const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& UseMetrics() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveDictionary<std::string, bool>& AudioGroupsMute() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& UseVibrations() const = 0;
};

class IPlayerSettingsSystem {
 public:
  virtual ~IPlayerSettingsSystem() = default;
  virtual void SetGraphicsSettings(GraphicsSettings graphicsSettings) = 0;
  virtual void SetLanguageSettings(LanguageSettings languageSettings) = 0;
  virtual void SetUseMetrics(bool useMetrics) = 0;
  virtual void SetAudioGroupMute(const std::string& audioGroupId, bool mute) = 0;
  virtual void ToggleUseVibrations() = 0;
};

class IPlayerSettingsLoader {
 public:
  virtual ~IPlayerSettingsLoader() = default;
  virtual void Load() = 0;
};

class PlayerSettingsData final : public IPlayerSettingsData {
 public:
  using Interfaces = platform::di::Contracts<IPlayerSettingsData>;

  const platform::reactive::IReadOnlyReactiveProperty<performance::GraphicsSettings>& GraphicsSettings() const override {
    return _graphicsSettings;
  }
  const platform::reactive::IReadOnlyReactiveProperty<player_settings::LanguageSettings>& LanguageSettings() const override {
    return _languageSettings;
  }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& UseMetrics() const override { return _useMetrics; }
  const platform::reactive::IReadOnlyReactiveDictionary<std::string, bool>& AudioGroupsMute() const override {
    return _audioGroupsMute;
  }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& UseVibrations() const override { return _useVibrations; }

  void SetGraphicsSettings(performance::GraphicsSettings value) { _graphicsSettings.SetValue(value); }
  void SetLanguageSettings(player_settings::LanguageSettings value) { _languageSettings.SetValue(value); }
  void SetUseMetrics(bool value) { _useMetrics.SetValue(value); }
  // Adds a group not held yet; replaces (and announces) one that is, also
  // with the same value.
  void SetAudioGroupMute(const std::string& group, bool mute) { _audioGroupsMute.Set(group, mute); }
  void SetUseVibrations(bool value) { _useVibrations.SetValue(value); }

 private:
  platform::reactive::ReactiveProperty<performance::GraphicsSettings> _graphicsSettings{performance::GraphicsSettings::Low};
  platform::reactive::ReactiveProperty<player_settings::LanguageSettings> _languageSettings{
      player_settings::LanguageSettings::En};
  platform::reactive::ReactiveProperty<bool> _useMetrics{false};
  platform::reactive::ReactiveProperty<bool> _useVibrations{false};
  platform::reactive::ReactiveDictionary<std::string, bool> _audioGroupsMute;
};

// Reads the preferences, falling back to the defaults for absent keys; a
// stored graphics setting or language that is not one reads as absent, with
// an error line.
class PlayerSettingsLoader final : public IPlayerSettingsLoader {
 public:
  using Dependencies = platform::di::Deps<PlayerSettingsData, PlayerSettingsDefaults>;
  using Interfaces = platform::di::Contracts<IPlayerSettingsLoader>;

  PlayerSettingsLoader(std::shared_ptr<PlayerSettingsData> data, std::shared_ptr<PlayerSettingsDefaults> defaults)
      : _data(std::move(data)), _defaults(std::move(defaults)) {}
  void Load() override;

 private:
  std::shared_ptr<PlayerSettingsData> _data;
  std::shared_ptr<PlayerSettingsDefaults> _defaults;
};

// Loads and applies the settings once the store has synced; its operations
// only store the choices (the settings popup applies them itself).
class PlayerSettingsSystem final : public IPlayerSettingsSystem {
 public:
  using Dependencies = platform::di::Deps<PlayerSettingsData, IPlayerSettingsLoader, localisation::LocalisationDataProvider,
                                          performance::QualityManager, audio::IAudioSystem, startup::AppEventsData>;
  using Interfaces = platform::di::Contracts<IPlayerSettingsSystem>;

  PlayerSettingsSystem(std::shared_ptr<PlayerSettingsData> data, std::shared_ptr<IPlayerSettingsLoader> loader,
                       std::shared_ptr<localisation::LocalisationDataProvider> localisation,
                       std::shared_ptr<performance::QualityManager> qualityManager,
                       std::shared_ptr<audio::IAudioSystem> audioSystem, std::shared_ptr<startup::AppEventsData> appEventsData);

  void Initialize();
  void SetGraphicsSettings(performance::GraphicsSettings graphicsSettings) override;
  void SetLanguageSettings(player_settings::LanguageSettings languageSettings) override;
  void SetUseMetrics(bool useMetrics) override;
  void SetAudioGroupMute(const std::string& audioGroupId, bool mute) override;
  void ToggleUseVibrations() override;

 private:
  std::shared_ptr<PlayerSettingsData> _data;
  std::shared_ptr<IPlayerSettingsLoader> _loader;
  std::shared_ptr<localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<performance::QualityManager> _qualityManager;
  std::shared_ptr<audio::IAudioSystem> _audioSystem;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Writes each change back and saves; a group's mute only when it is
// replaced, not when it is first added by the load.
class PlayerSettingsSavingSystem final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<PlayerSettingsData>;

  explicit PlayerSettingsSavingSystem(std::shared_ptr<PlayerSettingsData> data);
  ~PlayerSettingsSavingSystem() override;
  void Dispose() override { _subscriptions.Dispose(); }

 private:
  platform::CompositeDisposable _subscriptions;
};

}  // namespace game::services::player_settings
