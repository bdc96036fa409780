// The recording consent: asked once, ever, the frame after Play while the
// global switch is on; the stored answer decides every later start; and the
// session recorder over the recording SDK.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/system_popups/screen_recording/screen_recorder.h"
#include "game/features/system_popups/screen_recording/screen_recording_installer.h"
#include "game/features/system_popups/screen_recording/screen_recording_service.h"
#include "game/features/system_popups/screen_recording/session_screen_recorder.h"
#include "game/features/system_popups/tests/system_popups_rig.h"
#include "game/networking/environment_controller.h"
#include "game/networking/local_user_data.h"
#include "platform/di/di_container.h"
#include "platform/sdk/session_recorder.h"
#include "platform/storage/memory_protected_store.h"

namespace game::features::system_popups {
namespace {

using Orvendal::Logger::CapturingLogWriter;

// Counts the calls to Record, so a test can tell how many starts led to a recording. Blocking does
// nothing here, since the consent tests do not look at it.
class CountingRecorder final : public IScreenRecorder {
 public:
  void Record() override { ++records; }
  void BlockSensitiveData() override {}
  void UnblockSensitiveData() override {}
  int records = 0;
};

// Drives the real service with the generic popup of the base fixture. The recorder, the event log
// and the preferences stay the same over several starts, so counts add up across them and a stored
// answer carries over to the next start.
class ScreenRecordingConsent : public testing::SystemPopupsTest {
 protected:
  // One start of the game: a service of its own over the device's
  // preferences, made before Play or, `afterPlay`, once it was pressed.
  std::shared_ptr<ScreenRecordingService> Start(bool afterPlay = false) {
    // Each start gets new events, so a Play from an earlier start is not remembered. With
    // `afterPlay`, the button is pressed before the service exists, and the service has to find
    // that out when it is made.
    appEvents = std::make_shared<startup::AppEventsData>();
    if (afterPlay) Play();
    auto service = std::make_shared<ScreenRecordingService>(recorder, rig.service, config, appEvents, localisation, host, preferences);
    service->PermissionAsked += [this] { events.push_back("asked"); };
    service->PermissionGranted += [this](bool answer) { events.push_back(answer ? "granted" : "refused"); };
    return service;
  }
  // Tells "never answered" from a refusal: no key gives nullopt, while a refusal is a stored 0.
  std::optional<int> Stored() const {
    if (!plain->HasKey(ScreenRecordingService::PermissionKey)) return std::nullopt;
    return plain->GetInt(ScreenRecordingService::PermissionKey);
  }

  std::shared_ptr<CountingRecorder> recorder = std::make_shared<CountingRecorder>();
  std::vector<std::string> events;
};

TEST_F(ScreenRecordingConsent, TheFrameAfterPlayThePlayerIsAskedAndCancelStoresARefusalAndRecordsNothing) {
  config->screenRecording = true;
  auto service = Start();
  engine.Step(3);
  EXPECT_FALSE(GenericShown()) << "nothing before Play";
  Play();
  EXPECT_FALSE(GenericShown()) << "not in Play's frame";
  engine.Step(1);
  ASSERT_TRUE(GenericShown());
  const auto& model = *generic->Model();
  EXPECT_EQ(model.Header, "Permission");
  EXPECT_EQ(model.Text, ScreenRecordingService::PermissionTextKey);
  // Searching backwards from position 0 can match only at the start, so this checks the beginning
  // of the text. The three line breaks checked next make it four lines.
  EXPECT_EQ(model.Text.rfind("<align=\"left\">Let us give you the best gaming experience\n", 0), 0u);
  EXPECT_EQ(std::count(model.Text.begin(), model.Text.end(), '\n'), 3);
  EXPECT_FALSE(model.HaveCloseButton);
  EXPECT_EQ(GenericButtons(), (std::vector<std::string>{"Confirm", "Cancel"}));
  EXPECT_EQ(events, std::vector<std::string>{"asked"});
  EXPECT_FALSE(Stored()) << "asked, not yet answered";

  // Taken just before the answer, so the check below counts only the save that the answer causes.
  const int saves = plain->SaveCount();
  ASSERT_TRUE(PressGeneric("Cancel"));
  // A refusal is written as 0 and not left out, because a start that finds no key would ask again.
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(plain->SaveCount(), saves + 1) << "written out at once";
  EXPECT_EQ(recorder->records, 0);
  EXPECT_FALSE(GenericShown());
  EXPECT_EQ(rig.popups.stack->PopupsInStack(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"asked", "refused"}));

  // Every later start: never asked again, nothing recorded.
  service = Start();
  // The same preferences now hold the 0. The log keeps its two entries, so neither a new question
  // nor a new answer was raised.
  Play();
  engine.Step(3);
  EXPECT_FALSE(GenericShown());
  EXPECT_EQ(recorder->records, 0);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(ScreenRecordingConsent, ConfirmStoresTheConsentAndRecordsThisRunAndEveryLaterOneWithoutAsking) {
  config->screenRecording = true;
  auto service = Start();
  Play();
  engine.Step(1);
  ASSERT_TRUE(PressGeneric("Confirm"));
  EXPECT_EQ(Stored(), 1);
  // No frame is stepped between the press and this check: the consent starts the recording at
  // once, while a start that finds a stored consent waits for the frame after Play.
  EXPECT_EQ(recorder->records, 1);
  EXPECT_FALSE(GenericShown());
  EXPECT_EQ(events, (std::vector<std::string>{"asked", "granted"}));

  service = Start();
  Play();
  EXPECT_EQ(recorder->records, 1) << "the decision waits for the next frame";
  engine.Step(1);
  // The count is 2 because the recorder is shared by both starts, with one recording for each.
  EXPECT_EQ(recorder->records, 2);
  EXPECT_FALSE(GenericShown());
}

// Only a stored 1 with the switch on records. Other numbers, such as 2 and -1, count as an answer
// and act like a refusal, with no new question. With the switch off, even a stored 1 records
// nothing and an unanswered device is not asked. The one combination that asks, switch on with
// nothing stored, is left to the tests around this one.
TEST_F(ScreenRecordingConsent, TheStoredAnswerAndTheSwitchDecideEachStart) {
  struct Case {
    bool switchOn;
    std::optional<int> stored;
    int records;
    bool asked;
  } cases[] = {
      {true, 1, 1, false},       {true, 0, 0, false},  {true, 2, 0, false}, {true, -1, 0, false},
      {false, std::nullopt, 0, false}, {false, 1, 0, false}, {false, 0, 0, false},
  };
  for (const auto& c : cases) {
    // Clears the answer of the previous row, so that a row with nothing stored really starts
    // without the key.
    plain->DeleteAll();
    if (c.stored) plain->SetInt(ScreenRecordingService::PermissionKey, *c.stored);
    config->screenRecording = c.switchOn;
    recorder->records = 0;
    events.clear();
    auto service = Start();
    Play();
    engine.Step(3);
    const std::string label = std::string(c.switchOn ? "on, " : "off, ") + (c.stored ? std::to_string(*c.stored) : "none");
    EXPECT_EQ(recorder->records, c.records) << label;
    EXPECT_EQ(GenericShown(), c.asked) << label;
    EXPECT_TRUE(events.empty()) << label;
    // Comparing the optionals also shows that a start with no answer stored does not write one.
    EXPECT_EQ(Stored(), c.stored) << label << ": the stored answer stays";
  }
}

TEST_F(ScreenRecordingConsent, AStartAfterPlayDecidesTheNextFrameAndAPopupLeftUnansweredAsksAgainNextTime) {
  config->screenRecording = true;
  auto service = Start(true);
  // The service was made after the first Play and now hears of a second one. Both must lead to a
  // single decision, so "asked" appears once.
  Play();
  EXPECT_FALSE(GenericShown());
  engine.Step(1);
  EXPECT_TRUE(GenericShown());
  EXPECT_EQ(events, std::vector<std::string>{"asked"}) << "one decision, however often the milestone is heard";

  // The player quits with the question open: nothing is stored.
  generic->Hide(true);
  // Hiding the popup is not an answer, and neither is the end of the service, so no key is written
  // and the next start asks again.
  service.reset();
  engine.Step(2);
  EXPECT_FALSE(Stored());
  service = Start();
  Play();
  engine.Step(1);
  EXPECT_TRUE(GenericShown());
}

// The stored 1 would start a recording in the next frame. The service is dropped between Play and
// that frame while the host lives on, so the waiting decision must not run against a service that
// is gone.
TEST_F(ScreenRecordingConsent, TheServiceGoneBeforeTheNextFrameDecidesNothing) {
  config->screenRecording = true;
  plain->SetInt(ScreenRecordingService::PermissionKey, 1);
  auto service = Start();
  Play();
  service.reset();
  engine.Step(2);
  EXPECT_EQ(recorder->records, 0);
}

// Resolves the installer's bindings in a container of its own. The test never asks for the service
// by name, so the popup can appear only if the container created the service when its roots were
// resolved.
TEST_F(ScreenRecordingConsent, TheInstallerBindsTheRecorderThatRecordsNothingAndStartsTheServiceWithTheContainer) {
  auto container = std::make_shared<platform::di::DiContainer>();
  // The pointers are converted to the interface types first, because FromInstance has to match the
  // type that was bound.
  container->Bind<ui::IQbPopupNavigator>().FromInstance(std::shared_ptr<ui::IQbPopupNavigator>(rig.service));
  container->Bind<networking::IGlobalConfigBalancingProvider>().FromInstance(
      std::shared_ptr<networking::IGlobalConfigBalancingProvider>(config));
  container->Bind<startup::AppEventsData>().FromInstance(appEvents);
  container->Bind<networking::ILocalisationDataProvider>().FromInstance(
      std::shared_ptr<networking::ILocalisationDataProvider>(localisation));
  container->Bind<Quellbay::Utils::CoroutineManager>().FromInstance(host);
  container->Bind<networking::LocalPreferences>().FromInstance(preferences);
  container->Install<ScreenRecordingInstaller>();
  container->ResolveRoots();
  EXPECT_NE(std::dynamic_pointer_cast<DummyRecorder>(container->Resolve<IScreenRecorder>()), nullptr);
  // Two lookups give the same pointer, so everyone who asks shares one recorder.
  EXPECT_EQ(container->Resolve<IScreenRecorder>(), container->Resolve<IScreenRecorder>());

  // Switched on after the service was created and before Play, in time for the decision in the
  // next frame.
  config->screenRecording = true;
  Play();
  engine.Step(1);
  EXPECT_TRUE(GenericShown()) << "the eager service asks";
  ASSERT_TRUE(PressGeneric("Confirm"));
  EXPECT_EQ(plain->GetInt(ScreenRecordingService::PermissionKey), 1);
  container->Disposables().Dispose();
  container->Disposables().LateDispose();
}

// Both keys are forty lowercase hexadecimal digits, the form the recorder accepts; they differ so
// that a test can tell which one was chosen.
constexpr const char* kProductionKey = "0123456789abcdef0123456789abcdef01234567";
constexpr const char* kOtherKey = "fedcba9876543210fedcba9876543210fedcba98";

// Runs the session recorder against a recording SDK and a log writer that keeps its lines, so
// tests compare the exact calls and messages. Each test passes its own pair of keys, the
// production key first.
class SessionRecorderTest : public ::testing::Test {
 protected:
  // The log writer is installed for the whole process, so it is taken out again here and later
  // tests do not write to it.
  ~SessionRecorderTest() override { Orvendal::Logger::Log::SetLogger(nullptr); }
  std::shared_ptr<SessionScreenRecorder> Recorder(SessionRecorderKeys keys) {
    return std::make_shared<SessionScreenRecorder>(user, environment, std::make_shared<SessionRecorderKeys>(std::move(keys)));
  }
  std::vector<std::string> Lines(CapturingLogWriter::Op op) const { return logWriter->Texts(op); }

  std::shared_ptr<CapturingLogWriter> logWriter = CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
  platform::sdk::ScopedSessionRecorder sdk;
  std::shared_ptr<networking::LocalUserData> user = std::make_shared<networking::LocalUserData>(std::make_shared<networking::LocalPreferences>(
      std::make_shared<platform::storage::MemoryPreferences>(), std::make_shared<platform::storage::MemoryProtectedStore>()));
  // Left as constructed, this environment makes Record choose the production key without a
  // warning, as the first test below expects.
  std::shared_ptr<networking::EnvironmentController> environment = std::make_shared<networking::EnvironmentController>();
};

TEST_F(SessionRecorderTest, RecordingStartsANewSessionWithTheProductionKeyAndThePlayersId) {
  // The id is 2^53 + 1, the first whole number a double cannot hold. Had it passed through a
  // double, it would come out as 9007199254740992, so the string below shows that every digit is
  // kept.
  user->SetUserId(9007199254740993);
  Recorder({kProductionKey, kOtherKey})->Record();
  using Kind = platform::sdk::RecordingSessionRecorder::CallKind;
  const auto calls = sdk->Calls();
  ASSERT_EQ(calls.size(), 2u);
  // The order is checked too: the session is set up first and the player's id follows.
  EXPECT_EQ(calls[0].Kind, Kind::SetupAndStart);
  EXPECT_EQ(calls[0].Options, (platform::sdk::SessionRecorderOptions{kProductionKey, true, true, true}));
  EXPECT_EQ(calls[1].Kind, Kind::UserIdentifier);
  EXPECT_EQ(calls[1].UserId, "9007199254740993");
  EXPECT_EQ(Lines(CapturingLogWriter::Op::Info), std::vector<std::string>{"[SessionScreenRecorder] Started recording"});
  EXPECT_TRUE(Lines(CapturingLogWriter::Op::Warning).empty());
}

// Asks for the key directly, so no session starts. Each name other than "prod" gives its own
// warning, in the order of the calls, and still returns a usable key.
TEST_F(SessionRecorderTest, AnotherEnvironmentTakesTheOtherKeyAfterAWarning) {
  const auto recorder = Recorder({kProductionKey, kOtherKey});
  EXPECT_EQ(recorder->ProjectKey("prod"), kProductionKey);
  EXPECT_TRUE(Lines(CapturingLogWriter::Op::Warning).empty());
  EXPECT_EQ(recorder->ProjectKey("Prod"), kOtherKey) << "exact and case-sensitive";
  EXPECT_EQ(recorder->ProjectKey("dev"), kOtherKey);
  EXPECT_EQ(Lines(CapturingLogWriter::Op::Warning),
            (std::vector<std::string>{"[SessionScreenRecorder] Unsupported environment Prod",
                                      "[SessionScreenRecorder] Unsupported environment dev"}));
}

// The four keys are empty, in upper case, too short with 16 digits, and of the right length but
// ending in "g". The environment calls for the production key, so the well-formed other key must
// not be used in its place.
TEST_F(SessionRecorderTest, WithoutAWellFormedKeyNothingStarts) {
  for (const std::string key : {"", "0123456789ABCDEF0123456789ABCDEF01234567", "0123456789abcdef", "0123456789abcdef0123456789abcdef0123456g"}) {
    Recorder({key, kOtherKey})->Record();
    EXPECT_TRUE(sdk->Calls().empty()) << key;
  }
  // The lines add up over the loop, so four means one error for each refused key.
  EXPECT_EQ(Lines(CapturingLogWriter::Op::Error).size(), 4u);
}

// Blocking works without a recording having been started: the two calls switch the rendering mode
// and nothing else reaches the SDK. The log lines are compared character by character, including
// the two spaces after "Unblocked".
TEST_F(SessionRecorderTest, BlockingSwitchesThePictureOffAndOnWithTheirLines) {
  const auto recorder = Recorder({kProductionKey, kOtherKey});
  recorder->BlockSensitiveData();
  recorder->UnblockSensitiveData();
  const auto calls = sdk->Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Mode, platform::sdk::SessionRenderingMode::NoRendering);
  EXPECT_EQ(calls[1].Mode, platform::sdk::SessionRenderingMode::Native);
  EXPECT_EQ(Lines(CapturingLogWriter::Op::Info), (std::vector<std::string>{"[SessionScreenRecorder] Blocked sensitive data",
                                                                           "[SessionScreenRecorder] Unblocked  sensitive data"}));
}

TEST_F(SessionRecorderTest, ItsInstallerTakesTheKeysFromTheDeployment) {
  ::setenv(SessionRecorderKeys::ProductionKeyVariable, kProductionKey, 1);
  ::setenv(SessionRecorderKeys::OtherKeyVariable, kOtherKey, 1);
  // The variables are set before the installer runs and stay set until Record has returned, so the
  // keys can be read at any point in between.
  platform::di::DiContainer container;
  container.Bind<networking::LocalUserData>().FromInstance(user);
  container.Bind<networking::EnvironmentController>().FromInstance(environment);
  container.Install<SessionRecorderInstaller>();
  const auto recorder = container.Resolve<IScreenRecorder>();
  // The interface and the class itself lead to the same object, so a block asked for through one
  // applies to the recorder used through the other.
  EXPECT_EQ(recorder, container.Resolve<SessionScreenRecorder>());
  recorder->Record();
  ::unsetenv(SessionRecorderKeys::ProductionKeyVariable);
  ::unsetenv(SessionRecorderKeys::OtherKeyVariable);
  // The variables are already removed at this point, so a failed assertion, which leaves the test
  // at once, does not pass them on to later tests. It also guards the access to the first call
  // below.
  ASSERT_FALSE(sdk->Calls().empty());
  EXPECT_EQ(sdk->Calls()[0].Options.ProjectKey, kProductionKey);
}

}  // namespace
}  // namespace game::features::system_popups
