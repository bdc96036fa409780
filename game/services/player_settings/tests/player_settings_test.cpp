/*
 * Runs the loader and the saving system against in-memory preferences that record each write,
 * checking what a load reads, what it writes back and how later changes are saved. The fixture
 * installs that store as the current preferences and captures the log. Tests seed stored values
 * first, then call Load, then compare the data and the recorded writes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/audio/audio_object.h"
#include "game/services/player_settings/player_settings.h"
#include "platform/engine/log_console.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::services::player_settings {
namespace {

using platform::engine::LogType;

// Counts writes and saves of each key.
class CountingPreferences final : public platform::storage::MemoryPreferences {
 public:
  // Recorded, then forwarded so that later reads see it. Tests seed through
  // MemoryPreferences::SetInt directly, which keeps the seeds out of the record.
  void SetInt(std::string_view key, int value) override {
    writes.push_back(std::string(key) + "=" + std::to_string(value));
    MemoryPreferences::SetInt(key, value);
  }
  void Save() override { ++saves; }
  std::vector<std::string> writes;
  int saves = 0;
};

class PlayerSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    auto audio = std::make_shared<audio::AudioSettings>();
    audio->audioGroups = {"Music", "Sound"};
    defaults->_audioSettings = audio;
    // Sound has a muted default and Music has none, so both outcomes of the defaults lookup are
    // covered.
    defaults->AudioGroupDefaults = {{"Sound", true, 1}};
  }
  // As the installer makes them: the saving system subscribes before the load.
  void Load() {
    saving = std::make_shared<PlayerSettingsSavingSystem>(data);
    PlayerSettingsLoader(data, defaults).Load();
  }

  std::shared_ptr<CountingPreferences> preferences = std::make_shared<CountingPreferences>();
  // Declared after preferences because its initialiser uses that pointer.
  platform::storage::ScopedPreferences scoped{preferences};
  platform::engine::ScopedLogCapture log;
  std::shared_ptr<PlayerSettingsDefaults> defaults = std::make_shared<PlayerSettingsDefaults>();
  std::shared_ptr<PlayerSettingsData> data = std::make_shared<PlayerSettingsData>();
  std::shared_ptr<PlayerSettingsSavingSystem> saving;
};

TEST_F(PlayerSettings, TheLoadWritesBackOnlyWhatDiffersFromTheStartingValues) {
  struct Row {
    const char* name;
    std::vector<std::pair<std::string, int>> stored;
    std::vector<std::string> writes;
  };
  // The data starts at Low and En. With nothing stored, the default Automatic differs and is
  // written as 3, while En matches and is not written. In the last row Low matches and only the
  // language moves, from 0 to 2.
  const std::vector<Row> rows = {
      {"no preferences", {}, {"CurrentQualityLevel=3"}},
      {"a stored Low", {{"CurrentQualityLevel", 0}}, {}},
      {"a stored language", {{"CurrentQualityLevel", 0}, {"pp_current_language", 2}}, {"pp_current_language=2"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    preferences->DeleteAll();
    for (const auto& [key, value] : row.stored) preferences->MemoryPreferences::SetInt(key, value);
    preferences->writes.clear();
    // Fresh data for each row; values left from the row before would change what counts as a
    // difference.
    data = std::make_shared<PlayerSettingsData>();
    Load();
    std::vector<std::string> writes;
    // The load may write other keys too, and the metric one depends on the device, so only these
    // two are compared.
    for (const auto& write : preferences->writes)
      if (write.starts_with("CurrentQualityLevel") || write.starts_with("pp_current_language")) writes.push_back(write);
    EXPECT_EQ(writes, row.writes);
  }
}

// The stored 1 overrides Music's unmuted default, Sound takes its default, and Voices is ignored
// because the audio settings do not list it.
TEST_F(PlayerSettings, GroupMutesComeFromTheListedGroupsOnly) {
  preferences->MemoryPreferences::SetInt("Music_Muted", 1);
  preferences->MemoryPreferences::SetInt("Voices_Muted", 1);
  Load();
  EXPECT_EQ(data->AudioGroupsMute().ToVector(), (std::vector<std::pair<std::string, bool>>{{"Music", true}, {"Sound", true}}));
  EXPECT_FALSE(data->AudioGroupsMute().ContainsKey("Voices"));
  preferences->writes.clear();
  const int saves = preferences->saves;
  data->SetAudioGroupMute("Music", false);
  // Repeating the same value still raises a replace event, hence the second write and save.
  data->SetAudioGroupMute("Music", false);
  EXPECT_EQ(preferences->writes, (std::vector<std::string>{"Music_Muted=0", "Music_Muted=0"}));
  EXPECT_EQ(preferences->saves, saves + 2);
}

TEST_F(PlayerSettings, VibrationsToggledTwiceAreBackAndWrittenTwice) {
  Load();
  const bool first = data->UseVibrations().Value();
  // The load itself writes this key, since the default true differs from the starting false.
  preferences->writes.clear();
  // What the settings system's toggle stores.
  auto toggle = [&] { data->SetUseVibrations(!data->UseVibrations().Value()); };
  toggle();
  toggle();
  EXPECT_EQ(data->UseVibrations().Value(), first);
  EXPECT_EQ(preferences->writes.size(), 2u);
  EXPECT_EQ(preferences->writes.back(), std::string("UseVibrations=") + (first ? "1" : "0"));
}

TEST_F(PlayerSettings, StoredNumbersThatAreNoChoiceReadAsAbsent) {
  preferences->MemoryPreferences::SetInt("CurrentQualityLevel", 9);
  preferences->MemoryPreferences::SetInt("pp_current_language", 7);
  // De differs from the data's starting En, so the check proves that the default was applied and
  // not merely left alone.
  defaults->Language = LanguageSettings::De;
  Load();
  EXPECT_EQ(data->GraphicsSettings().Value(), GraphicsSettings::Automatic);
  EXPECT_EQ(data->LanguageSettings().Value(), LanguageSettings::De);
  EXPECT_EQ(log->Texts(LogType::Error).size(), 2u);
}

}  // namespace
}  // namespace game::services::player_settings
