// The settings popup's presenter over a signed-in user (the profile screen's:
// profile_presenter_test.cpp).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/hub/settings_popup_presenter.h"
#include "game/fishing/tests/menu_presenters_fixture.h"
#include "game/services/audio/audio_system.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/performance/quality_manager.h"
#include "game/services/player_settings/player_settings.h"
#include "game/ui/view_entry_systems.h"

namespace game::fishing::testing {
namespace {

using namespace menu_presenters;
namespace ps = game::services::player_settings;
using GraphicsSettings = services::performance::GraphicsSettings;

class FakeQuality final : public services::performance::IQualityManager {
 public:
  platform::Event<int32_t>& OnQualityChanged() override { return changed_; }
  int32_t QualityLevel() const override { return level; }
  void SetQualityLevel(GraphicsSettings value) override {
    // Automatic only raises the flag and leaves level as it was, so a test can tell a chosen level
    // from one left over.
    automatic = value == GraphicsSettings::Automatic;
    if (!automatic) level = static_cast<int32_t>(value);
  }
  bool automatic = false;
  int32_t level = 2;

 private:
  platform::Event<int32_t> changed_;
};

class FakeLanguage final : public services::localisation::ILanguageProvider {
 public:
  uint8_t CurrentLanguage() const override { return language; }
  void SetCurrentLanguage(uint8_t value) override { language = value; }
  uint8_t language = 0;
};

class FakeAudio final : public services::audio::IAudioSystem {
 public:
  // Group mutes are the one thing kept; the other calls that would change the audio do nothing.
  void MuteAudioGroup(const std::string& group, bool muted) override { mutes[group] = muted; }
  void MuteAudioChannel(const std::string&, bool) override {}
  void SetVolume(const std::string&, float) override {}
  bool GetMuteForGroup(const std::string& group) const override {
    // Looks up without inserting: a group nobody has set reads as not muted, and mutes stays empty
    // until MuteAudioGroup is called, which the exit test relies on.
    const auto found = mutes.find(group);
    return found != mutes.end() && found->second;
  }
  void Initialise() override {}
  void AddAudioObject(const std::string&, std::shared_ptr<services::audio::AudioObject>) override {}
  void RemoveAudioObject(const std::string&) override {}
  void AddAudioObjectsRange(const services::audio::AudioObjects&) override {}
  std::map<std::string, bool> mutes;
};

// Stores every choice in the settings data, as the real system does.
class StoringSettings final : public ps::IPlayerSettingsSystem {
 public:
  explicit StoringSettings(std::shared_ptr<ps::PlayerSettingsData> data) : data_(std::move(data)) {}
  void SetGraphicsSettings(GraphicsSettings value) override { data_->SetGraphicsSettings(value); }
  void SetLanguageSettings(ps::LanguageSettings value) override { data_->SetLanguageSettings(value); }
  void SetUseMetrics(bool value) override { data_->SetUseMetrics(value); }
  void SetAudioGroupMute(const std::string& group, bool mute) override { data_->SetAudioGroupMute(group, mute); }
  // Flips the stored value, so the result depends on what the data held before: from false, one
  // call gives true.
  void ToggleUseVibrations() override { data_->SetUseVibrations(!data_->UseVibrations().Value()); }

 private:
  std::shared_ptr<ps::PlayerSettingsData> data_;
};

// The account as the menus see it: signed in or not, and each request
// answered as scripted.

// Keeps the last model it was given and counts the updates.
class RecordingSettings final : public ui::SettingsPopup {
 public:
  using ui::SettingsPopup::UpdateModel;
  // The base method is not called, so the model can be compared just as it was handed over. The
  // using above keeps base overloads of the same name from being hidden by this override.
  void UpdateModel(ui::SettingsPopupModel model) override {
    Model = std::move(model);
    ++Updates;
  }
  ui::SettingsPopupModel Model;
  int Updates = 0;
};

class SettingsPresenter : public MenuPresenters {
 protected:
  // Runs after the base has set the user id and after all members exist, so the first model
  // already holds the id. Each test begins with a started presenter and a view it has filled.
  SettingsPresenter() { presenter->Start(Callbacks(), std::shared_ptr<ui::SettingsPopup>(view)); }

  std::shared_ptr<FakeQuality> quality = std::make_shared<FakeQuality>();
  std::shared_ptr<FakeLanguage> language = std::make_shared<FakeLanguage>();
  std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
  std::shared_ptr<ps::PlayerSettingsData> stored = std::make_shared<ps::PlayerSettingsData>();
  // Also held by the entry system inside the presenter, so tests can set the state here and see
  // what the presenter makes of it.
  std::shared_ptr<ui::PlayerSettingsViewEntryData> entry = std::make_shared<ui::PlayerSettingsViewEntryData>();
  std::shared_ptr<services::localisation::MeasurementProvider> measurement =
      std::make_shared<services::localisation::MeasurementProvider>();
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  // Takes stored twice, once behind StoringSettings for writing and once directly, so choices
  // written through the one are seen by the other. The user, navigator and auth come from the base
  // fixture.
  std::shared_ptr<SettingsPopupPresenter> presenter = std::make_shared<SettingsPopupPresenter>(
      user, std::make_shared<FakeMenuBalancing>(), quality, std::make_shared<BracketLocalisation>(), language, audio,
      navigator, auth, std::make_shared<ui::PlayerSettingsViewEntrySystem>(entry),
      std::make_shared<StoringSettings>(stored), stored, measurement, ads);
  std::shared_ptr<platform::engine::GameObject> object = platform::engine::GameObject::Create("Settings");
  std::shared_ptr<RecordingSettings> view = object->AddComponent<RecordingSettings>();
};

TEST_F(SettingsPresenter, TheModelShowsTheLinksTheUserAndTheSignIn) {
  ui::SettingsPopupModel expected("https://example.test/privacy", "https://example.test/terms", "4711");
  // ScriptedAuth starts out authorized, hence the true; the user id is shown as text.
  expected.isLoggedIn = true;
  EXPECT_EQ(view->Model, expected);
  view->OnPrivatePolicyButtonPressed();
  view->OnTermsOfServiceButtonPressed();
  EXPECT_EQ(urls->Opened(), (Log{"https://example.test/privacy", "https://example.test/terms"}));
}

TEST_F(SettingsPresenter, AutomaticGraphicsIsStoredAndReportedWithTheLevelLeft) {
  stored->SetGraphicsSettings(GraphicsSettings::Medium);
  std::vector<std::pair<int, int>> reported;
  presenter->OnGraphicsValueChanged += [&](int previous, int current) { reported.emplace_back(previous, current); };
  view->OnGraphicsDropdownValueChanged(3);
  EXPECT_EQ(stored->GraphicsSettings().Value(), GraphicsSettings::Automatic);
  EXPECT_TRUE(quality->automatic);
  view->OnGraphicsDropdownValueChanged(0);
  EXPECT_FALSE(quality->automatic);
  EXPECT_EQ(quality->level, 0);
  // Each pair starts from the stored setting and not from the quality manager: Medium is 1 here
  // although FakeQuality begins at level 2, and after index 3, Automatic, the next change reports
  // 3 although the level is still 2.
  EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{1, 3}, {3, 0}}));
}

TEST_F(SettingsPresenter, EachToggleIsAppliedStoredAndShown) {
  // An even number of presses ends unmuted, where it began. Find returning an entry then proves
  // that the choice was stored, as a group never touched would have none.
  for (int press = 0; press < 2; ++press) view->OnMusicButtonPressed();
  EXPECT_FALSE(audio->GetMuteForGroup("Music"));
  ASSERT_NE(stored->AudioGroupsMute().Find("Music"), nullptr);
  EXPECT_FALSE(*stored->AudioGroupsMute().Find("Music"));
  view->OnSoundsButtonPressed();
  EXPECT_TRUE(audio->GetMuteForGroup("Sound"));
  ASSERT_NE(stored->AudioGroupsMute().Find("Sound"), nullptr);
  EXPECT_TRUE(*stored->AudioGroupsMute().Find("Sound"));

  // Counted from here on: the measure, language and vibration presses below add one update each,
  // hence the + 3.
  const int updates = view->Updates;
  std::vector<bool> metric;
  presenter->OnMeasureValueChanged += [&](bool value) { metric.push_back(value); };
  const bool before = measurement->UseMetric();
  view->OnMeasureButtonPressed();
  EXPECT_EQ(measurement->UseMetric(), !before);
  EXPECT_EQ(stored->UseMetrics().Value(), !before);
  EXPECT_EQ(metric, std::vector<bool>{!before});
  view->OnLanguageValueChanged(2);
  EXPECT_EQ(language->language, 2);
  EXPECT_EQ(stored->LanguageSettings().Value(), ps::LanguageSettings::Ua);
  view->OnVibrationsButtonPressed();
  EXPECT_TRUE(stored->UseVibrations().Value());
  EXPECT_EQ(view->Updates, updates + 3);
}

TEST_F(SettingsPresenter, TheTestAdReportsItsOutcome) {
  struct Case {
    ::game::services::ads::AdAvailabilityState availability;
    ::game::services::ads::AdShowState result;
    const char* text;
  };
  // Availability comes before the result: the unavailable case is given Completed, and still
  // yields the message for an unavailable ad.
  for (const auto& c :
       {Case{::game::services::ads::AdAvailabilityState::Unavailable, ::game::services::ads::AdShowState::Completed, "Test AD is not available at the moment"},
        Case{::game::services::ads::AdAvailabilityState::Available, ::game::services::ads::AdShowState::Completed,
             "You have been rewarded for watching a test AD: +1 rice bowl, +1 neko wife"},
        Case{::game::services::ads::AdAvailabilityState::Available, ::game::services::ads::AdShowState::Failed,
             "Result:Failed<br>You have not been rewarded for watching a test AD: -999999 social rating"}}) {
    SCOPED_TRACE(c.text);
    ads->Availability = c.availability;
    ads->Result = c.result;
    view->OnTestRewardedAdButtonPressed();
    // Two frames let the ad's answer come in before the popup is looked at.
    engine.Step(2);
#if ORV_DEVELOPER_TOOLS
    // The popup is expected only with ORV_DEVELOPER_TOOLS on. Popups pile up in the navigator over
    // the three cases, so the last one belongs to this case.
    const auto model = LastGeneric();
    EXPECT_EQ(model->Header, "TEST AD");
    EXPECT_EQ(model->Text, c.text);
    EXPECT_TRUE(model->HaveCloseButton);
    EXPECT_TRUE(model->ButtonModels.empty());
#else
    EXPECT_TRUE(navigator->Shown.empty());
#endif
  }
}

TEST_F(SettingsPresenter, DeletingTheAccountAsksFirst) {
  view->OnDeleteAccButtonPressed();
  const auto dialog = LastGeneric();
  EXPECT_EQ(dialog->Header, "<DELETE YOUR ACCOUNT?>");
  EXPECT_FALSE(dialog->HaveCloseButton);
  EXPECT_TRUE(dialog->CloseByAnyCallback);
  ASSERT_EQ(dialog->ButtonModels.size(), 2u);
  EXPECT_EQ(dialog->ButtonModels[0]->Text, "<CANCEL>");
  EXPECT_EQ(dialog->ButtonModels[1]->Text, "<DELETE>");

  Press(dialog, "<CANCEL>");
  EXPECT_TRUE(auth->calls.empty());
  // Switched on by hand, so that a later false can only be the presenter's doing. The first value
  // is Enabled.
  entry->WriteState().SetValue({true, false});

  auth->succeed = false;
  Press(dialog, "<DELETE>");
  // Expected without brackets, unlike the dialog's texts, so it is a fixed text and not a
  // localised one.
  EXPECT_EQ(LastGeneric()->Header, "Delete account failed");
  EXPECT_EQ(LastGeneric()->Text, "");
  EXPECT_TRUE(view->Model.isLoggedIn);
  EXPECT_TRUE(entry->State().Value().Enabled);

  auth->succeed = true;
  // The same dialog is pressed again, which works as Press only runs the button's callback and
  // closes nothing. This time both the model and the entry change, where the failure left them
  // alone.
  Press(dialog, "<DELETE>");
  EXPECT_FALSE(view->Model.isLoggedIn);
  EXPECT_FALSE(entry->State().Value().Enabled);
  EXPECT_EQ(auth->calls, (Log{"DeleteAccount", "DeleteAccount"}));
}

TEST_F(SettingsPresenter, CloseLeavesThroughTheCallbacksAndExitStopsListening) {
  view->OnCloseButtonPressed();
  EXPECT_EQ(exits, Log{"ExitState"});
  entry->WriteState().SetValue({true, false});
  // Exit clears the entry and detaches from the view, so the two presses that follow leave neither
  // a second exit nor a muted group.
  presenter->Exit();
  EXPECT_FALSE(entry->State().Value().Enabled);
  view->OnCloseButtonPressed();
  view->OnMusicButtonPressed();
  EXPECT_EQ(exits, Log{"ExitState"});
  EXPECT_TRUE(audio->mutes.empty());
}

}  // namespace
}  // namespace game::fishing::testing
