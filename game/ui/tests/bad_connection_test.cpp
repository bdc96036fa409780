// The connection popups: the generic error popup with its cut text, Retry
// and the close that clears the entry, the maintenance popup over a generic
// one, the slow-network indicator, the values current at construction; and
// the full-screen error panel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/networking/network_state_observers.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/testing/pipeline_fakes.h"
#include "game/services/analytics/testing/recording_development_log.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/system_popups/bad_connection_presenter.h"
#include "game/ui/system_popups/error_popup_controller.h"
#include "game/ui/system_popups/maintenance_popup.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/screens_test_rig.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace net = networking;
using P = QuellbayPopups;
using Op = testing::CapturingLogWriter::Op;

// Builds a generic popup model with a single Retry button. Without a retry argument the button's
// callback is an empty std::function, which is enough for tests that never press it. The model is
// returned shared, so a test can read its Text again after the presenter has worked on it.
std::shared_ptr<net::GenericPopupModel> ErrorModel(std::string text, std::function<void()> retry = {}) {
  auto button = std::make_shared<net::GenericButtonModel>();
  button->Text = "Retry";
  button->Callback = std::move(retry);
  return std::make_shared<net::GenericPopupModel>("Error Chest", text, false, button);
}

std::shared_ptr<net::MaintenancePopupModel> Maintenance() {
  auto model = std::make_shared<net::MaintenancePopupModel>();
  model->title = "MAINTENANCE BRAKE";
  model->content = "Back soon";
  return model;
}

// Both popups are provided to the rig in the constructor, but the presenter is not made there.
// Each test calls MakePresenter itself, because values set before that call are treated
// differently from changes made after it.
class BadConnectionTest : public testing::UiTest {
 protected:
  BadConnectionTest() {
    genericTemplate = MakeGenericPopupTemplate();
    generic = engine::Instantiate(*genericTemplate)->GetComponent<GenericPopupController>();
    rig.popups.Provide(P::Generic, generic);
    maintenanceTemplate = MakeMaintenancePopupTemplate();
    maintenance = engine::Instantiate(*maintenanceTemplate)->GetComponent<MaintenancePopupController>();
    rig.popups.Provide(P::Maintenance, maintenance);
    indicator = MakeView<HighLatencyView>("HighLatency");
    indicator->gameObject().SetActive(false);
    // A ping of 40 alone gives no reason for the indicator, as the first row of the indicator test
    // shows. With the indicator switched off just above, an active indicator is the work of the
    // presenter or of the test itself.
    network->SetLastPingDuration(40);
  }

  // Call this after the values that should already be current and before the changes the presenter
  // should react to. It hands over the same entryData and network objects that the tests write to,
  // so no other wiring is needed.
  void MakePresenter() {
    presenter = std::make_unique<BadConnectionPresenter>(entryData, entrySystem, rig.recording, indicator, network);
  }
  // Nothing failed unseen: no fault left to the sink, no error line, no
  // exception in the engine's log.
  void TearDown() override {
    // These checks run after every test of the fixture, so a case that is meant to log an error or
    // a warning cannot use it as it stands. The error panel tests are plain TESTs with their own
    // engine.
    EXPECT_TRUE(unhandled.empty());
    EXPECT_EQ(Lines(testing::CapturingLogWriter::Op::Error), std::vector<std::string>{});
    EXPECT_EQ(Lines(testing::CapturingLogWriter::Op::Warning), std::vector<std::string>{});
    EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});
    EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Warning), std::vector<std::string>{});
  }
  bool Active(const BaseViewController& view) const { return view.gameObject().activeSelf(); }
  // Returns a copy of the entry's state, so each check has to call it again to see later changes.
  net::BadConnectionViewEntryState State() const { return entryData->State().Value(); }

  testing::ScreensRig rig{log};
  std::shared_ptr<engine::GameObject> genericTemplate;
  std::shared_ptr<engine::GameObject> maintenanceTemplate;
  std::shared_ptr<GenericPopupController> generic;
  std::shared_ptr<MaintenancePopupController> maintenance;
  std::shared_ptr<HighLatencyView> indicator;
  std::shared_ptr<net::BadConnectionViewEntryData> entryData = std::make_shared<net::BadConnectionViewEntryData>();
  // Built from entryData, which therefore has to be declared first. Members are initialised in the
  // order of declaration, not in the order of use.
  std::shared_ptr<net::BadConnectionViewEntrySystem> entrySystem = std::make_shared<net::BadConnectionViewEntrySystem>(entryData);
  std::shared_ptr<net::NetworkStateObserverData> network = std::make_shared<net::NetworkStateObserverData>();
  // Declared last so that it is destroyed first, while the rig, the entry, the indicator and the
  // network data it was given still exist.
  std::unique_ptr<BadConnectionPresenter> presenter;
};

TEST(BadConnectionTextCut, CountsUtf16UnitsAndNeverSplitsACharacter) {
  // One unit short of the limit of 300, so the character appended next decides the result.
  const std::string a299(299, 'a');
  const std::string pair = "\xF0\x9F\x90\x9F";  // one character of two units
  const std::string accented = "\xC3\xA9";       // one unit in two bytes
  const std::string wide = "\xE6\xB0\xB4";       // one unit in three bytes
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  // 301 accented characters are 602 bytes but 301 units, so the cut leaves 300 characters in 600
  // bytes. A limit counted in bytes would stop after 150 characters.
  std::string accented301;
  std::string accented300;
  for (int i = 0; i < 301; ++i) accented301 += accented;
  for (int i = 0; i < 300; ++i) accented300 += accented;
  // At the edge, 299 units plus a pair make 301, so the whole pair is dropped and 299 units
  // remain, one below the limit. The pair that fits ends exactly at 298 + 2 = 300, and only the
  // "b" after it goes. The three-byte character adds a single unit: 299 + 1 = 300.
  const std::vector<Case> cases{
      {"301 ASCII", std::string(301, 'a'), std::string(300, 'a')},
      {"exactly 300", std::string(300, 'a'), std::string(300, 'a')},
      {"a pair at the edge", a299 + pair, a299},
      {"a pair that fits", std::string(298, 'a') + pair + "b", std::string(298, 'a') + pair},
      {"two-byte characters", accented301, accented300},
      {"three-byte character last", a299 + wide + "b", a299 + wide},
      {"a stray byte counts as one", a299 + "\xFF" + "b", a299 + "\xFF"},
      {"empty", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BadConnectionPresenter::CutToUtf16Units(c.text, BadConnectionPresenter::MaxErrorMessageLenght), c.expected)
        << c.name;
}

TEST_F(BadConnectionTest, AGenericModelShowsItsPopupAboveTheOthersWithTheTextCut) {
  MakePresenter();
  // One character over the limit, the smallest text that has to be cut.
  auto model = ErrorModel(std::string(301, 'x'));
  entrySystem->ShowBadConnectionPopup(model);

  ASSERT_TRUE(Active(*generic));
  EXPECT_EQ(generic->_bodyText->text(), std::string(300, 'x'));
  // The cut is written back into the model and not just into the label, so whoever holds the model
  // sees the short text too.
  EXPECT_EQ(model->Text.size(), 300u);
  ASSERT_EQ(rig.recording->Shown.size(), 1u);
  const auto& shown = rig.recording->Shown[0];
  EXPECT_EQ(shown.Id, P::Generic);
  EXPECT_EQ(shown.Navigation.Layer, 1);
  EXPECT_TRUE(shown.Navigation.SkipStateSwitching);
  EXPECT_FALSE(shown.Navigation.ReturnBackStates.has_value());
  EXPECT_FALSE(shown.Navigation.ClearPopupStackOnShow);
  EXPECT_FALSE(shown.Navigation.ClearPopupStackOnClose);
}

// Runs the whole round trip with the real error service. ShowErrorAsync puts a model in the entry,
// the presenter shows it, the click hides the popup, the close clears the entry and the caller's
// wait ends. Service and presenter must share the same entryData for this to work.
TEST_F(BadConnectionTest, RetryHidesThePopupAndItsCloseClearsTheGenericModel) {
  MakePresenter();
  auto errors = std::make_shared<net::NetworkingErrorHandlingService>(std::make_shared<net::testing::FixedLocalisation>(),
                                                                      entrySystem, entryData);
  auto waiting = errors->ShowErrorAsync(
      net::ErrorPopupContent("Chest", net::ErrorContainer(net::CustomErrorCode::ConnectionLost, std::nullopt)),
      platform::async::CancellationToken());
  ASSERT_TRUE(Active(*generic));
  ASSERT_NE(State().GenericPopupModel, nullptr);

  ASSERT_TRUE(generic->_buttons[0]->_button->Click());
  EXPECT_FALSE(Active(*generic));
  EXPECT_EQ(State().GenericPopupModel, nullptr);
  EXPECT_EQ(rig.popups.stack->PopupsInStack(), 0);
  // Any count from 0 up passes: what matters is that the wait ends, not in which frame.
  EXPECT_GE(FramesUntilDone(waiting), 0) << "the caller's wait ends";
  // Clearing the entry is itself a state change that the presenter sees, and it must not lead to a
  // second show.
  EXPECT_EQ(rig.recording->Shown.size(), 1u) << "shown once";
}

TEST_F(BadConnectionTest, AGenericModelTakenBackByTheErrorHandlingHidesItsPopup) {
  MakePresenter();
  // Counts runs of the Retry callback. Hiding from the error handling's side must close the popup
  // without acting as if the player had pressed the button, so it has to stay 0.
  int retries = 0;
  entrySystem->ShowBadConnectionPopup(ErrorModel("Lost", [&retries] { ++retries; }));
  ASSERT_TRUE(Active(*generic));
  entrySystem->HideBadConnectionPopup();
  EXPECT_FALSE(Active(*generic));
  EXPECT_EQ(rig.popups.stack->PopupsInStack(), 0);
  EXPECT_EQ(retries, 0);
}

TEST_F(BadConnectionTest, AMaintenanceModelOverAGenericPopupHidesItAndShowsTheMaintenancePopup) {
  MakePresenter();
  entrySystem->ShowBadConnectionPopup(ErrorModel("Lost"));
  ASSERT_TRUE(Active(*generic));

  auto model = Maintenance();
  entrySystem->ShowMaintenancePopup(model);
  EXPECT_FALSE(Active(*generic));
  ASSERT_TRUE(Active(*maintenance));
  EXPECT_EQ(maintenance->_title->text(), "MAINTENANCE BRAKE");
  EXPECT_EQ(maintenance->_content->text(), "Back soon");
  // The generic model is gone and the maintenance model is still there. Closing the generic popup
  // clears its own part of the entry and must not take the newly set maintenance model with it.
  EXPECT_EQ(State(), (net::BadConnectionViewEntryState{nullptr, model}));
  // The recording still holds the generic popup as its first item, so the maintenance popup is
  // read from the back.
  EXPECT_EQ(rig.recording->Shown.back().Navigation.Layer, 1);
  EXPECT_TRUE(rig.recording->Shown.back().Navigation.SkipStateSwitching);

  // Its close clears the maintenance model.
  maintenance->Hide();
  EXPECT_EQ(State(), net::BadConnectionViewEntryState{});
  EXPECT_EQ(rig.popups.stack->PopupsInStack(), 0);
}

TEST_F(BadConnectionTest, TheIndicatorShowsOnlyForABadNetworkWithNoErrorPopupInTheState) {
  MakePresenter();
  enum class Popup { None, Generic, Maintenance };
  struct Row {
    Popup popup;
    int ping;
    net::NetworkLatencyState latency;
    bool reachable;
    bool shown;
  };
  using L = net::NetworkLatencyState;
  // With no popup in the state, one bad sign is enough: a ping of 0 or below, Huge latency or no
  // internet. A ping of 1 already counts as good, and Short latency does not show the indicator.
  // The Generic and Maintenance rows have all three bad signs at once and still expect it hidden.
  const std::vector<Row> rows{
      {Popup::None, 40, L::None, true, false},       {Popup::None, -1, L::None, true, true},
      {Popup::None, 0, L::None, true, true},          {Popup::None, 1, L::None, true, false},
      {Popup::None, 40, L::Huge, true, true},         {Popup::None, 40, L::Short, true, false},
      {Popup::None, 40, L::None, false, true},        {Popup::Generic, -1, L::Huge, false, false},
      {Popup::Maintenance, -1, L::Huge, false, false}, {Popup::None, 1, L::Short, true, false},
  };
  // One presenter lives through all rows, so every row sets all four inputs and inherits nothing
  // from the row before. The check comes after the last setter, because a half-applied row may
  // briefly give another result.
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    switch (row.popup) {
      // Writes an empty state straight into the entry, which also removes the maintenance model
      // left by the row before the last one.
      case Popup::None: entryData->WriteState().SetValue({}); break;
      case Popup::Generic: entrySystem->ShowBadConnectionPopup(ErrorModel("Lost")); break;
      case Popup::Maintenance: entrySystem->ShowMaintenancePopup(Maintenance()); break;
    }
    network->SetLastPingDuration(row.ping);
    network->SetLatencyDetection(row.latency);
    network->SetInternetReachableState(row.reachable);
    EXPECT_EQ(Active(*indicator), row.shown) << "row " << i;
  }
}

TEST_F(BadConnectionTest, TheValuesCurrentAtConstructionShowAndHideNothing) {
  network->SetLastPingDuration(-1);
  network->SetInternetReachableState(false);
  auto model = ErrorModel(std::string(400, 'x'));
  entrySystem->ShowBadConnectionPopup(model);
  // Switched on although the entry holds an error model, a combination for which the presenter
  // would hide it. If construction applied the current values, the indicator would go off and the
  // check below would fail.
  indicator->gameObject().SetActive(true);
  MakePresenter();
  EXPECT_TRUE(rig.recording->Shown.empty());
  EXPECT_EQ(model->Text.size(), 400u);
  EXPECT_TRUE(Active(*indicator)) << "left as it was";

  // The first change is seen: the model goes, the bad network stays.
  indicator->gameObject().SetActive(false);
  // Only the entry changes here, yet the indicator comes on because of the ping of -1 and the lost
  // internet set before the presenter existed. Current values are thus skipped as events but still
  // count when the next change is judged.
  entrySystem->HideBadConnectionPopup();
  EXPECT_TRUE(Active(*indicator));
  EXPECT_TRUE(rig.recording->Shown.empty());
}

TEST(BadConnectionErrorPanel, SetErrorMessageLogsEachNewMessageOnceAndShowsTheButtonOnlyWithACaption) {
  platform::engine::FrameDriver engine;
  auto logWriter = testing::CapturingLogWriter::InstallGlobal();
  auto panel = MakeErrorPopup();
  engine.Step();
  int pressed = 0;
  panel->SetErrorMessage("Server is down", "", [&pressed] { ++pressed; });
  EXPECT_EQ(panel->_errorMessage->text(), "Server is down");
  EXPECT_FALSE(panel->_button->activeSelf());
  // Same message, new caption and callback: nothing more is logged, but the button is updated.
  // Adding 10 instead of 1 tells the callbacks apart, since 1 would mean the old one ran and 11
  // both.
  panel->SetErrorMessage("Server is down", "Restart", [&pressed] { pressed += 10; });
  EXPECT_TRUE(panel->_button->activeSelf());
  EXPECT_EQ(panel->_buttonText->text(), "Restart");
  EXPECT_EQ(logWriter->Texts(Op::Error), std::vector<std::string>{"[ErrorPopupController] new error message: Server is down"});

  panel->Show();
  ASSERT_TRUE(panel->_button->GetComponent<platform::ui::Button>()->Click());
  EXPECT_EQ(pressed, 10) << "the callback last given";
  panel->SetErrorMessage("Lost", "Restart", {});
  EXPECT_EQ(logWriter->Texts(Op::Error).size(), 2u);
  // The log writer was installed globally, so it is taken out again to keep later tests from
  // logging into it.
  Orvendal::Logger::Log::SetLogger(nullptr);
}

TEST(BadConnectionErrorPanel, EachSwitchOnOfThePanelSendsOneDevelopmentLogLine) {
  platform::engine::FrameDriver engine;
  services::analytics::testing::RecordingDevelopmentLog developmentLog;
  auto panel = MakeErrorPopup();
  engine.Step();
  EXPECT_TRUE(panel->_errorMessage->text().empty());
  EXPECT_FALSE(panel->_canvas->activeSelf());
  panel->Show();
  // The panel is already on, so this call adds no line. Three Show calls with one Hide before the
  // last make two switches on, hence two lines.
  panel->Show();
  EXPECT_TRUE(panel->_canvas->activeSelf());
  panel->Hide();
  EXPECT_FALSE(panel->_canvas->activeSelf());
  panel->Show();
  EXPECT_EQ(developmentLog.Texts(), (std::vector<std::string>{"ServerErrorMsg", "ServerErrorMsg"}));
}

}  // namespace
}  // namespace game::ui
