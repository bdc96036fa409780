/*
 * Moves the player's choices between the stored preferences, one shared PlayerSettingsData and the
 * services that act on them. After storage has synced, the settings system has the loader fill the
 * data, with defaults for what is absent, then hands language, quality and mutes to their
 * services. Its setters afterwards change only the shared data. The saving system watches that
 * same data and turns changes into preference writes, so it has to exist before a change it should
 * record.
 */
#include "game/services/player_settings/player_settings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "game/services/audio/audio_object.h"
#include "game/services/audio/audio_system.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/performance/quality_manager.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/log_console.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_culture.h"
#include "platform/system/exceptions.h"

namespace game::services::player_settings {

using platform::storage::PreferencesHolder;

// When a group is listed twice the earlier entry wins. An unlisted group still gets a config
// carrying its own name, so callers have no not-found case.
AudioGroupConfig PlayerSettingsDefaults::GetAudioGroupDefaults(const std::string& audioGroup) const {
  for (const auto& config : AudioGroupDefaults)
    if (config.audioGroup == audioGroup) return config;
  return AudioGroupConfig{audioGroup, false, 1};
}

std::shared_ptr<PlayerSettingsDefaults> PlayerSettingsDefaults::FromDesignerValues(
    const nlohmann::json& values, std::shared_ptr<audio::AudioSettings> audioSettings, const std::string& assetName) {
  auto defaults = std::make_shared<PlayerSettingsDefaults>();
  defaults->_audioSettings = std::move(audioSettings);
  try {
    // The fallback covers an absent key only; a value of the wrong type, such as a string, throws
    // a json exception and ends in the catch below.
    const auto graphics = values.value("GraphicsSettings", static_cast<int32_t>(defaults->GraphicsSettings));
    // Checked before the cast, because casting an unknown number to the enum raises no error: 3
    // passes, 4 throws. The limit is a literal, so a new enumerator needs it raised here as well
    // as in the loader.
    if (graphics < 0 || graphics > 3)
      throw platform::FormatException(fmt::format("{0}: GraphicsSettings {1} is not a graphics setting.", assetName, graphics));
    defaults->GraphicsSettings = static_cast<performance::GraphicsSettings>(graphics);
    const auto language = values.value("Language", static_cast<int32_t>(defaults->Language));
    if (language < 0 || language > 2)
      throw platform::FormatException(fmt::format("{0}: Language {1} is not a language.", assetName, language));
    defaults->Language = static_cast<LanguageSettings>(language);
    defaults->UseVibrations = values.value("UseVibrations", defaults->UseVibrations);
    // An entry may omit mute and volume but not its name: at() throws without it, and the whole
    // asset is rejected rather than that entry skipped.
    for (const auto& group : values.value("AudioGroupDefaults", nlohmann::json::array()))
      defaults->AudioGroupDefaults.push_back(
          {group.at("audioGroup").get<std::string>(), group.value("mute", false), group.value("volume", 1.0f)});
  } catch (const nlohmann::json::exception& e) {
    throw platform::FormatException(fmt::format("{0}: {1}", assetName, e.what()));
  }
  return defaults;
}

namespace {

// A stored number outside `last` would throw where it is applied, on every
// start: it reads as absent.
int ReadChoice(std::string_view key, int defaultValue, int last) {
  // An absent key yields the default, which passes the range test when it is itself a valid
  // choice, so nothing is logged. A stored 7 with a limit of 2 is logged and replaced for this
  // run; the preference itself is not rewritten here.
  const int stored = PreferencesHolder::Current().GetInt(key, defaultValue);
  if (stored >= 0 && stored <= last) return stored;
  platform::engine::EngineLog::LogError(
      fmt::format("[PlayerSettings] The stored {0} {1} is not one of 0 to {2}; {3} is used.", key, stored, last, defaultValue));
  return defaultValue;
}

}  // namespace

// Values go in through the data's setters, so a saving system that is already subscribed writes
// back those that differ from the data's starting values.
void PlayerSettingsLoader::Load() {
  auto& preferences = PreferencesHolder::Current();
  _data->SetGraphicsSettings(static_cast<GraphicsSettings>(ReadChoice(
      PlayerSettingsKeys::CurrentQualityLevel, static_cast<int>(_defaults->GraphicsSettings),
      static_cast<int>(GraphicsSettings::Automatic))));
  _data->SetLanguageSettings(static_cast<LanguageSettings>(ReadChoice(
      PlayerSettingsKeys::CurrentLanguage, static_cast<int>(_defaults->Language), static_cast<int>(LanguageSettings::Ua))));
  // The metric default comes from the device's culture, not from the designer values.
  _data->SetUseMetrics(preferences.GetInt(PlayerSettingsKeys::UseMetrics, platform::DeviceCulture::Current().IsMetric ? 1 : 0) != 0);
  _data->SetUseVibrations(preferences.GetInt(PlayerSettingsKeys::UseVibrations, _defaults->UseVibrations ? 1 : 0) != 0);
  if (!_defaults->_audioSettings) return;
  // This list decides which groups exist; stored mutes and defaults for other names are not read.
  // With nothing stored and a default of muted, defaultMute is 1 and the group loads muted.
  for (const auto& group : _defaults->_audioSettings->audioGroups) {
    const int defaultMute = _defaults->GetAudioGroupDefaults(group).mute ? 1 : 0;
    _data->SetAudioGroupMute(group, preferences.GetInt(PlayerSettingsKeys::AudioGroupMuted(group), defaultMute) > 0);
  }
}

PlayerSettingsSystem::PlayerSettingsSystem(std::shared_ptr<PlayerSettingsData> data,
                                           std::shared_ptr<IPlayerSettingsLoader> loader,
                                           std::shared_ptr<localisation::LocalisationDataProvider> localisation,
                                           std::shared_ptr<performance::QualityManager> qualityManager,
                                           std::shared_ptr<audio::IAudioSystem> audioSystem,
                                           std::shared_ptr<startup::AppEventsData> appEventsData)
    : _data(std::move(data)),
      _loader(std::move(loader)),
      _localisation(std::move(localisation)),
      _qualityManager(std::move(qualityManager)),
      _audioSystem(std::move(audioSystem)) {
  // The event source is shared and can outlive this system, while the callback holds a bare this.
  // The weak pointer expires together with _alive, which tells the callback to do nothing;
  // capturing a shared pointer would keep the flag alive and defeat the test.
  std::weak_ptr<bool> alive = _alive;
  appEventsData->OnStorageSynced.SubscribeOrCall([this, alive] {
    if (alive.lock()) Initialize();
  }, true);
}

// The load must come first, since the services receive what it put into the data. They are told
// once and not subscribed, so a later setter call does not reach them from here.
void PlayerSettingsSystem::Initialize() {
  _loader->Load();
  // Handed over as a bare number, Ua as 2, so renumbering the enum changes its meaning here and in
  // stored preferences.
  _localisation->SetCurrentLanguage(static_cast<uint8_t>(_data->LanguageSettings().Value()));
  _qualityManager->SetQualityLevel(_data->GraphicsSettings().Value());
  _data->AudioGroupsMute().ForEach([this](const std::string& group, bool muted) { _audioSystem->MuteAudioGroup(group, muted); });
}

void PlayerSettingsSystem::SetGraphicsSettings(performance::GraphicsSettings graphicsSettings) {
  _data->SetGraphicsSettings(graphicsSettings);
}
void PlayerSettingsSystem::SetLanguageSettings(player_settings::LanguageSettings languageSettings) {
  _data->SetLanguageSettings(languageSettings);
}
void PlayerSettingsSystem::SetUseMetrics(bool useMetrics) { _data->SetUseMetrics(useMetrics); }
void PlayerSettingsSystem::SetAudioGroupMute(const std::string& audioGroupId, bool mute) {
  _data->SetAudioGroupMute(audioGroupId, mute);
}
// Needs the load to have run: before it, the value flipped is the data's starting false, not the
// player's choice.
void PlayerSettingsSystem::ToggleUseVibrations() { _data->SetUseVibrations(!_data->UseVibrations().Value()); }

namespace {

void Write(std::string_view key, int value) {
  auto& preferences = PreferencesHolder::Current();
  preferences.SetInt(key, value);
  preferences.Save();
}

}  // namespace

PlayerSettingsSavingSystem::PlayerSettingsSavingSystem(std::shared_ptr<PlayerSettingsData> data) {
  // A reactive property replays its current value on subscription. Skip(1) drops that one, which
  // would otherwise overwrite the stored choice with the starting value before the load could read
  // it.
  _subscriptions.Add(data->GraphicsSettings().AsObservable().Skip(1).Subscribe(
      [](performance::GraphicsSettings value) { Write(PlayerSettingsKeys::CurrentQualityLevel, static_cast<int>(value)); }));
  _subscriptions.Add(data->LanguageSettings().AsObservable().Skip(1).Subscribe(
      [](LanguageSettings value) { Write(PlayerSettingsKeys::CurrentLanguage, static_cast<int>(value)); }));
  _subscriptions.Add(data->UseMetrics().AsObservable().Skip(1).Subscribe(
      [](bool value) { Write(PlayerSettingsKeys::UseMetrics, value ? 1 : 0); }));
  _subscriptions.Add(data->UseVibrations().AsObservable().Skip(1).Subscribe(
      [](bool value) { Write(PlayerSettingsKeys::UseVibrations, value ? 1 : 0); }));
  // No Skip is needed, as adding a group raises no replace event. A second load on the same data
  // would replace each group and so write it.
  _subscriptions.Add(data->AudioGroupsMute().ObserveReplace().Subscribe(
      [](const platform::reactive::DictionaryReplaceEvent<std::string, bool>& change) {
        Write(PlayerSettingsKeys::AudioGroupMuted(change.Key), change.NewValue ? 1 : 0);
      }));
}

PlayerSettingsSavingSystem::~PlayerSettingsSavingSystem() { _subscriptions.Dispose(); }

}  // namespace game::services::player_settings
