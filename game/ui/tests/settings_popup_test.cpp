// The settings popup over its own layout: what it shows of the stored
// settings, the one event each control raises, what every show resets; the
// two-look toggle button and the environment label of the same screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/networking/environment_controller.h"
#include "game/networking/localisation_data_provider.h"
#include "game/services/player_settings/player_settings.h"
#include "game/ui/system_popups/environment_hud.h"
#include "game/ui/system_popups/settings_popup.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/widgets/interactive_widgets.h"
#include "game/ui/widgets/small_widgets.h"
#include "platform/engine/screen.h"
#include "platform/ui/gui_labels.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace ps = services::player_settings;
using testing::Log;
using GraphicsSettings = services::performance::GraphicsSettings;

// Marks every text it passes, so a test sees which texts went through it.
class MarkingLocalisation final : public networking::ILocalisationDataProvider {
 public:
  // The two methods mark their text differently, so a text sent through the wrong one would show.
  std::string GetTutorialText(const std::string& key) const override { return "tutorial " + key; }
  std::string GetLocalisedKey(const std::string& key) const override { return "<" + key + ">"; }
};

class SettingsView : public testing::UiTest {
 protected:
  // The popup is an instance made from the template, and it shares the settings object with the
  // test: what a test stores there is what the popup reads at its next update. Every event appends
  // its name to one list, so a control that raises two events or the wrong one is caught by
  // comparing the list.
  SettingsView() {
    prefab = MakeSettingsPopupTemplate();
    popup = engine::Instantiate(*prefab)->GetComponent<SettingsPopup>();
    popup->Init(std::make_shared<MarkingLocalisation>(), settings);
    // The name is captured by value because each handler runs long after this call has returned.
    const auto record = [this](platform::Event<>& event, std::string name) {
      event += [this, name] { events.push_back(name); };
    };
    record(popup->OnCloseButtonPressed, "close");
    record(popup->OnDeleteAccButtonPressed, "delete");
    record(popup->OnUserFeedbackButtonPressed, "feedback");
    record(popup->OnMusicButtonPressed, "music");
    record(popup->OnSoundsButtonPressed, "sounds");
    record(popup->OnVibrationsButtonPressed, "vibrations");
    record(popup->OnMeasureButtonPressed, "units");
    record(popup->OnPrivatePolicyButtonPressed, "privacy");
    record(popup->OnTermsOfServiceButtonPressed, "terms");
    record(popup->OnTestSuiteButtonPressed, "test suite");
    record(popup->OnTestRewardedAdButtonPressed, "test ad");
    // The drop-downs report an index, which is written after the name, as in "graphics 3".
    popup->OnGraphicsDropdownValueChanged += [this](int index) { events.push_back("graphics " + std::to_string(index)); };
    popup->OnLanguageValueChanged += [this](int index) { events.push_back("language " + std::to_string(index)); };
  }

  // The player opens the drop-down's list and picks a row.
  static void Choose(DropdownWithOpenCloseEvents& dropdown, int row) {
    // The list has to be open before its rows can be clicked. A row is taken by its position among
    // the drop-down's buttons, counted from 0. A failed assert leaves only this helper, not the
    // test that called it.
    dropdown.Show();
    auto rows = dropdown.gameObject().GetComponentsInChildren<platform::ui::Button>();
    ASSERT_LT(row, static_cast<int>(rows.size()));
    ASSERT_TRUE(rows[static_cast<size_t>(row)]->Click());
  }
  // Takes the first toggle under the default tab's parent that is not the default tab itself, or
  // null when there is none. A third tab would make the answer depend on their order.
  std::shared_ptr<platform::ui::Toggle> AccountTab() const {
    for (const auto& tab : popup->_defaultTab->transform().parent()->gameObject().GetComponentsInChildren<platform::ui::Toggle>(true))
      if (tab != popup->_defaultTab) return tab;
    return nullptr;
  }
  // The last argument is the user id that the popup displays; being signed in is the one thing the
  // tests vary.
  SettingsPopupModel Model(bool loggedIn) const {
    SettingsPopupModel model("https://example.test/privacy", "https://example.test/terms", "4711");
    model.isLoggedIn = loggedIn;
    return model;
  }

  std::shared_ptr<ps::PlayerSettingsData> settings = std::make_shared<ps::PlayerSettingsData>();
  std::shared_ptr<engine::GameObject> prefab;
  std::shared_ptr<SettingsPopup> popup;
  Log events;
};

TEST_F(SettingsView, TheGraphicsListHoldsTheFourOptionsAndReportsThePlayersPick) {
  const auto& graphics = *popup->_graphicsDropdown;
  // The angle brackets show that every option went through the localisation instead of being set
  // as raw text.
  EXPECT_EQ(graphics.options(), (std::vector<std::string>{"<Low>", "<Medium>", "<High>", "<Automatic>"}));
  // Injected before its first show, the popup keeps the list closed.
  EXPECT_FALSE(graphics.IsOpen());
  popup->Show();
  // The event carries the row's own index: 3 is Automatic and 0 is Low in the list above.
  Choose(*popup->_graphicsDropdown, 3);
  Choose(*popup->_graphicsDropdown, 0);
  Choose(*popup->_languageDropdown, 2);
  EXPECT_EQ(events, (Log{"graphics 3", "graphics 0", "language 2"}));
}

// The constructor has already injected the popup once. If a second injection added its handlers on
// top of the first, one click would log its name twice and the comparison below would fail.
TEST_F(SettingsView, EachControlRaisesItsOwnEventOnce) {
  // Injected again, a view still raises each event once.
  popup->Init(std::make_shared<MarkingLocalisation>(), settings);
  // Signed in, because the delete button is inactive otherwise and could not be clicked.
  popup->UpdateModel(Model(true));
  popup->Show();
  struct Case {
    std::shared_ptr<platform::ui::Button> control;
    const char* event;
  };
  // The list is emptied before every click, so each comparison covers that click alone, including
  // anything extra it might raise.
  const auto press = [this](std::initializer_list<Case> cases) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.event);
      events.clear();
      ASSERT_TRUE(c.control->Click());
      EXPECT_EQ(events, Log{c.event});
    }
  };
  press({{popup->_closeButton, "close"},
         {popup->_feedbackButton, "feedback"},
         {popup->_musicButton->Button(), "music"},
         {popup->_soundsButton->Button(), "sounds"},
         {popup->_vibrationsButton->Button(), "vibrations"},
         {popup->_mesureButton->Button(), "units"}});
  // The account's controls are on the other tab.
  ASSERT_TRUE(AccountTab()->Click());
  // Needs the tab click above: these controls are not active in the hierarchy while the default
  // tab is open.
  press({{popup->_deleteAccountButton, "delete"},
         {popup->_privatePolicyButton, "privacy"},
         {popup->_termsOfServiceButton, "terms"}});
#if ORV_DEVELOPER_TOOLS
  // The test controls open with their toggle.
  ASSERT_TRUE(popup->_adsToggle->Click());
  press({{popup->_testSuiteButton, "test suite"}, {popup->_testRewardedAdButton, "test ad"}});
#endif
}

// The mute settings are shown inverted and vibrations directly. In the first case music is muted,
// so its switch is off, sound is not, so its switch is on, vibrations are on, and metric units
// turn the units switch off.
TEST_F(SettingsView, TheSwitchesShowTheStoredSettings) {
  struct Case {
    bool musicMuted;
    bool soundMuted;
    bool vibrations;
    bool metric;
  };
  popup->Show();
  // Over the three rows each of the four settings is seen both true and false. The popup is shown
  // only once, so it is the model update that carries the stored values to the switches.
  for (const Case& c : {Case{true, false, true, true}, Case{false, true, false, false}, Case{false, false, true, false}}) {
    SCOPED_TRACE(::testing::Message() << c.musicMuted << c.soundMuted << c.vibrations << c.metric);
    settings->SetAudioGroupMute("Music", c.musicMuted);
    settings->SetAudioGroupMute("Sound", c.soundMuted);
    settings->SetUseVibrations(c.vibrations);
    settings->SetUseMetrics(c.metric);
    popup->UpdateModel(Model(true));
    EXPECT_EQ(popup->_musicButton->Enabled(), !c.musicMuted);
    EXPECT_EQ(popup->_soundsButton->Enabled(), !c.soundMuted);
    EXPECT_EQ(popup->_vibrationsButton->Enabled(), c.vibrations);
    // On means imperial units.
    EXPECT_EQ(popup->_mesureButton->Enabled(), !c.metric);
  }
  // No group stored yet: neither is muted.
  auto fresh = std::make_shared<ps::PlayerSettingsData>();
  // A new injection replaces the settings object, so the popup now reads one in which no audio
  // group has been stored.
  popup->Init(std::make_shared<MarkingLocalisation>(), fresh);
  popup->UpdateModel(Model(true));
  EXPECT_TRUE(popup->_musicButton->Enabled());
  EXPECT_TRUE(popup->_soundsButton->Enabled());
  // Refreshing the switches must not look like the player pressing them, or an update would write
  // settings back.
  EXPECT_TRUE(events.empty());
}

// High is index 2 in the graphics list and De is index 1 in the language list. Both drop-downs
// move, but only the language change raises an event, and a second update with the same language
// adds none.
TEST_F(SettingsView, GraphicsIsSetSilentlyAndADifferentLanguageIsReported) {
  popup->Show();
  settings->SetGraphicsSettings(GraphicsSettings::High);
  settings->SetLanguageSettings(ps::LanguageSettings::De);
  popup->UpdateModel(Model(true));
  EXPECT_EQ(popup->_graphicsDropdown->value(), 2);
  EXPECT_EQ(popup->_languageDropdown->value(), 1);
  EXPECT_EQ(events, Log{"language 1"});
  // The same language again is not news.
  popup->UpdateModel(Model(true));
  EXPECT_EQ(events, Log{"language 1"});
}

// The id is shown even to a player who is not signed in. The delete button follows the model while
// the popup stays open, with no new show needed.
TEST_F(SettingsView, TheUserIdShowsAndOnlyASignedInPlayerMayDeleteTheAccount) {
  popup->Show();
  popup->UpdateModel(Model(false));
  EXPECT_EQ(popup->_userIdText->text(), "4711");
  EXPECT_FALSE(popup->_deleteAccountButton->gameObject().activeSelf());
  popup->UpdateModel(Model(true));
  EXPECT_TRUE(popup->_deleteAccountButton->gameObject().activeSelf());
}

TEST_F(SettingsView, EveryShowOpensTheDefaultTabAndHidesTheAdTestsOutsideDeveloperBuilds) {
  const auto account = AccountTab();
  ASSERT_NE(account, nullptr);
  // Two rounds are needed: the first ends on the account tab, so only the second proves that a
  // show goes back to the default one.
  for (int show = 0; show < 2; ++show) {
    SCOPED_TRACE(show);
    popup->Show();
    EXPECT_TRUE(popup->_defaultTab->isOn());
    EXPECT_FALSE(account->isOn());
    // Asked through the hierarchy, since a control's own flag would not tell that an object above
    // it is hidden.
    EXPECT_TRUE(popup->_graphicsDropdown->gameObject().activeInHierarchy());
    EXPECT_FALSE(popup->_privatePolicyButton->gameObject().activeInHierarchy());
#if ORV_DEVELOPER_TOOLS
    EXPECT_TRUE(popup->_adsToggle->gameObject().activeSelf());
#else
    EXPECT_FALSE(popup->_adsToggle->gameObject().activeSelf());
#endif
    ASSERT_TRUE(account->Click());
    EXPECT_FALSE(popup->_defaultTab->isOn());
    EXPECT_TRUE(popup->_privatePolicyButton->gameObject().activeInHierarchy());
    popup->Hide(true);
  }
}

// The values cover a change each way and a repeated false, so setting the same value twice must
// leave the looks as they were.
TEST_F(SettingsView, TheToggleButtonShowsExactlyOneOfItsLooks) {
  auto object = engine::GameObject::Create("Toggle");
  auto button = object->AddComponent<SettingsPopupToggleButton>();
  // Built by hand without the popup's template, so the button and both looks are wired here before
  // the first use.
  button->_button = object->AddComponent<platform::ui::Button>();
  button->_enabledView = engine::GameObject::Create("On", &object->transform());
  button->_disabledView = engine::GameObject::Create("Off", &object->transform());
  for (const bool value : {true, false, false, true}) {
    button->SetEnabled(value);
    EXPECT_EQ(button->Enabled(), value);
    EXPECT_EQ(button->_enabledView->activeSelf(), value);
    EXPECT_EQ(button->_disabledView->activeSelf(), !value);
  }
  EXPECT_EQ(button->Button(), button->_button);
}

class EnvironmentLabel : public testing::UiTest {
 protected:
  // The resolution and the drawn labels are global state; without this they would leak into
  // whichever test runs next.
  ~EnvironmentLabel() override {
    engine::Screen::SetResolution(1920, 1080);
    platform::ui::GuiLabels::Reset();
  }
};

// The left edge is three percent of the width: 30 at 1000 pixels and 60 at 2000. The top is the
// screen height minus the label's own height, which puts the label on the bottom edge.
TEST_F(EnvironmentLabel, NamesTheEnvironmentAtTheBottomThreePercentFromTheLeft) {
  engine::Screen::SetResolution(1000, 500);
  auto hud = engine::GameObject::Create("Env")->AddComponent<EnvironmentHud>();
  engine.Step();
  // Not injected: nothing drawn.
  EXPECT_EQ(platform::ui::GuiLabels::Last().text, "");

  hud->Construct(std::make_shared<networking::EnvironmentController>());
  // The label is drawn as part of a frame, so the injection shows only after another step.
  engine.Step();
  const auto& label = platform::ui::GuiLabels::Last();
  EXPECT_EQ(label.text, "env: prod");
  EXPECT_EQ(label.fontSize, 30);
  // The expected size is measured with the same style and font size, so no pixel size of the text
  // is fixed in the test.
  auto style = platform::ui::GuiLabels::Style("Box");
  style.fontSize = 30;
  const auto size = style.CalcSize("env: prod");
  EXPECT_EQ(label.rect, (engine::Rect{30, 500 - size.y, size.x, size.y}));

  engine::Screen::SetResolution(2000, 900);
  engine.Step();
  // The size measured earlier is used again: a larger screen moves the label but does not scale
  // it.
  EXPECT_EQ(platform::ui::GuiLabels::Last().rect, (engine::Rect{60, 900 - size.y, size.x, size.y}));
}

}  // namespace
}  // namespace game::ui
