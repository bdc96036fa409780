/*
 * Drives the app-update check through the bindings of the application container, with a scripted
 * store, a captured console and a recording crash reporter around it. A test scripts the store,
 * initialises the model and runs a fetch; the answer is then read back through the data interface,
 * and the analytics event through what the fixture collected from the signal bus. Initialising has
 * to come before a fetch, because it creates the store client the fetch asks. The last test runs
 * the default model alone, without the container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/analytics/app_update_event_model.h"
#include "game/services/analytics/tests/sdk_parameter_printing.h"
#include "game/services/app_services/app_update_events.h"
#include "game/services/app_services/app_update_model.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/sdk/store_update.h"

namespace game::services::app_services {
namespace {

using analytics::AppUpdateAnalyticModel;
using analytics::IntParam;
using analytics::TextParam;
using platform::engine::LogType;
using platform::sdk::AnalyticsParameter;
using platform::sdk::StoreInstallStatus;
using platform::sdk::StoreUpdateAvailability;
using platform::sdk::StoreUpdateErrorCode;
using platform::sdk::StoreUpdateInfo;
using platform::sdk::StoreUpdateType;
using Parameters = std::vector<AnalyticsParameter>;
using Strings = std::vector<std::string>;

// The two byte counts lie just under a whole million, so rounding up instead of down would show as
// 2 and 1 megabytes rather than 1 and 0.
StoreUpdateInfo UpdateOnOffer() {
  StoreUpdateInfo info;
  info.AvailableVersionCode = 412;
  info.UpdateAvailability = StoreUpdateAvailability::UpdateAvailable;
  info.InstallStatus = StoreInstallStatus::Downloading;
  info.ClientVersionStalenessDays = 9;
  info.UpdatePriority = 4;
  info.BytesDownloaded = 1'999'999;
  info.TotalBytesToDownload = 999'999;
  info.AllowedUpdateTypes = {StoreUpdateType::Flexible};
  return info;
}

// The event's parameters as they stand when the store has told nothing. The order counts: the
// tests compare whole lists and also pick entries by index, such as 2 for the availability and 4
// for the staleness.
Parameters NoAnswerParameters() {
  return {TextParam("app_update_status", "Unknown"),       IntParam("update_priority", 0),
          TextParam("update_availability", "Unknown"),     IntParam("available_version_code", 0),
          IntParam("client_version_staleness_days", -1),   IntParam("megabytes_downloaded", 0),
          IntParam("total_megabytes_to_download", 0)};
}

// The application container's part of the update: the model, its data and
// the event's listener, as the two installers bind them.
class AppUpdate : public ::testing::Test {
 protected:
  AppUpdate() {
    // The bus goes in before the installers that use it, and the subscription below is made before
    // a test can fetch, so no event is missed.
    platform::di::SignalBus::Install(*container);
    container->Install<AppUpdateInstaller>();
    container->Install<AppUpdateEventsInstaller>();
    container->ResolveRoots();
    model = container->Resolve<IAppUpdateModel>();
    data = container->Resolve<IAppUpdateData>();
    subscription = container->Resolve<platform::di::SignalBus>()->Subscribe<AppUpdateAnalyticModel>(
        [this](const AppUpdateAnalyticModel& event) {
          // Both lists grow together, so the same index in names and sent belongs to the same
          // event.
          names.push_back(event.GetName());
          sent.push_back(event.GetParameters());
        });
  }
  // Disposes while the store, the console and the engine still exist; members are destroyed only
  // after this body has run.
  ~AppUpdate() override { container->Disposables().Dispose(); }

  // Runs a fetch to its end, which it must reach without failing.
  void Fetch() {
    auto task = model->FetchAppUpdateInfo();
    // A failed assertion here leaves Fetch only. The test is marked as failed but its body runs
    // on, so later checks may fail as a consequence.
    ASSERT_TRUE(engine.StepUntil([&] { return task.IsCompleted(); }, 10));
    EXPECT_FALSE(task.IsFaulted());
  }

  // Members are destroyed in reverse order: the scoped doubles and the engine, declared before the
  // container, are built before it and outlive it.
  platform::sdk::ScopedStoreUpdate store;
  platform::sdk::ScopedCrashReporter crashes;
  platform::engine::ScopedLogCapture console;
  platform::engine::FrameDriver engine;
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>("app");
  std::shared_ptr<IAppUpdateModel> model;
  std::shared_ptr<IAppUpdateData> data;
  platform::DisposablePtr subscription;
  Strings names;
  std::vector<Parameters> sent;
};

TEST_F(AppUpdate, BeforeAnyAnswerTheStalenessIsMinusOneAndEveryOtherNumberZero) {
  EXPECT_EQ(data->AvailableVersionCode(), 0);
  EXPECT_EQ(data->UpdateAvailability(), 0);
  EXPECT_EQ(data->AppUpdateStatus(), 0);
  // Minus one keeps an unknown staleness apart from an update that is zero days old.
  EXPECT_EQ(data->ClientVersionStalenessDays(), -1);
  EXPECT_EQ(data->UpdatePriority(), 0);
  EXPECT_EQ(data->BytesDownloaded(), 0);
  EXPECT_EQ(data->TotalBytesToDownload(), 0);
  EXPECT_FALSE(data->IsUpdateTypeAllowed(StoreUpdateType::Flexible));
  // The concrete type and the interface must resolve to one object, or an answer kept in one would
  // not be seen through the other.
  EXPECT_EQ(container->Resolve<StoreAppUpdateData>(), data);

  DefaultAppUpdateData defaults;
  EXPECT_EQ(defaults.ClientVersionStalenessDays(), -1);
  EXPECT_EQ(defaults.TotalBytesToDownload(), 0);
  EXPECT_FALSE(defaults.IsUpdateTypeAllowed(StoreUpdateType::Immediate));
}

TEST_F(AppUpdate, HeadlessTheStoreAnswersNoUpdateAndOneEventIsSent) {
  model->Initialize();
  // Only the last line is compared, so lines logged earlier, while the container was being built,
  // do not matter.
  EXPECT_EQ(console->Texts(LogType::Log).back(), "[StoreAppUpdateModel] Initialization successful");
  EXPECT_EQ(store->ClientsCreated(), 1);
  Fetch();
  EXPECT_EQ(store->InfoRequests(), 1);
  ASSERT_EQ(names, Strings{"tc_appUpdateInfo"});
  auto expected = NoAnswerParameters();
  // Entry 2 is the availability. An unscripted store does answer, so this one changes from Unknown
  // to UpdateNotAvailable while the others keep their no-answer values.
  expected[2] = TextParam("update_availability", "UpdateNotAvailable");
  EXPECT_EQ(sent[0], expected);
  EXPECT_TRUE(crashes->Exceptions().empty());
  EXPECT_TRUE(console->Texts(LogType::Error).empty());
}

TEST_F(AppUpdate, AnAnswerIsKeptAndSentWithWholeMegabytes) {
  store->SetAnswer(UpdateOnOffer());
  model->Initialize();
  Fetch();
  EXPECT_EQ(data->AvailableVersionCode(), 412);
  // The data gives the store's enumerations as plain numbers: UpdateAvailable and Downloading both
  // read as 2 here, while the event below carries their names.
  EXPECT_EQ(data->UpdateAvailability(), 2);
  EXPECT_EQ(data->AppUpdateStatus(), 2);
  EXPECT_EQ(data->ClientVersionStalenessDays(), 9);
  // The data keeps the exact byte count; only the event is cut down to megabytes.
  EXPECT_EQ(data->BytesDownloaded(), 1'999'999);
  EXPECT_TRUE(data->IsUpdateTypeAllowed(StoreUpdateType::Flexible));
  EXPECT_FALSE(data->IsUpdateTypeAllowed(StoreUpdateType::Immediate));
  ASSERT_EQ(sent.size(), 1u);
  // 1,999,999 bytes are one whole megabyte, 999,999 none.
  EXPECT_EQ(sent[0], (Parameters{TextParam("app_update_status", "Downloading"), IntParam("update_priority", 4),
                                 TextParam("update_availability", "UpdateAvailable"),
                                 IntParam("available_version_code", 412), IntParam("client_version_staleness_days", 9),
                                 IntParam("megabytes_downloaded", 1), IntParam("total_megabytes_to_download", 0)}));
}

TEST_F(AppUpdate, TwoFetchesSendTwoEventsEachWithTheValuesOfItsAnswer) {
  model->Initialize();
  auto first = UpdateOnOffer();
  first.InstallStatus = StoreInstallStatus::Pending;
  // An answer may lack the staleness; the event then carries -1, the same as before any answer.
  first.ClientVersionStalenessDays.reset();
  first.BytesDownloaded = 0;
  first.TotalBytesToDownload = 25'000'000;
  store->SetAnswer(first);
  Fetch();
  // Copied from the first, so the two answers differ only in the install status and the bytes
  // downloaded.
  auto second = first;
  second.InstallStatus = StoreInstallStatus::Downloaded;
  second.BytesDownloaded = 25'000'000;
  store->SetAnswer(second);
  Fetch();
  ASSERT_EQ(sent.size(), 2u);
  // Checked after the second fetch, which shows that the first event kept its own values and does
  // not follow the data.
  EXPECT_EQ(sent[0][0], TextParam("app_update_status", "Pending"));
  EXPECT_EQ(sent[0][4], IntParam("client_version_staleness_days", -1));
  EXPECT_EQ(sent[0][5], IntParam("megabytes_downloaded", 0));
  EXPECT_EQ(sent[1][0], TextParam("app_update_status", "Downloaded"));
  // A megabyte is a million bytes here: 25,000,000 gives 25, where division by 1,048,576 would
  // give 23.
  EXPECT_EQ(sent[1][5], IntParam("megabytes_downloaded", 25));
  EXPECT_EQ(sent[1][6], IntParam("total_megabytes_to_download", 25));
}

TEST_F(AppUpdate, AnAnswerThatTakesFramesIsWaitedFor) {
  model->Initialize();
  // Holds the request open, so the test chooses the frame in which the answer comes.
  store->SetHoldingRequests(true);
  auto task = model->FetchAppUpdateInfo();
  engine.Step(3);
  // Three frames without an answer must neither end the fetch nor send an event made of old
  // values.
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_TRUE(sent.empty());
  // Fatal on purpose of the next line: indexing an empty list of requests would be undefined.
  ASSERT_EQ(store->PendingRequests().size(), 1u);
  store->PendingRequests()[0]->Succeed(UpdateOnOffer());
  // The fetch gets one more frame to take up the answer before its end is checked.
  engine.Step();
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_EQ(data->AvailableVersionCode(), 412);
}

TEST_F(AppUpdate, WithoutAClientTheFailureIsReportedNonFatalAndTheFetchStillCompletes) {
  // Set before Initialize, which is where the client is made; the failure there is logged and does
  // not throw.
  store->SetFailing(true);
  model->Initialize();
  EXPECT_EQ(console->Texts(LogType::Error), Strings{"[StoreAppUpdateModel] Could not initialize"});
  // Drops the line about initialising, so the check after the fetch sees only what the fetch
  // logged.
  console->Clear();
  Fetch();
  // Without a client the fetch gives up before it asks the store anything.
  EXPECT_EQ(store->InfoRequests(), 0);
  ASSERT_EQ(crashes->Exceptions().size(), 1u);
  EXPECT_EQ(crashes->Exceptions()[0].text, "AppUpdateException: App update service is not initialized");
  try {
    // The rethrow never returns normally, so either the handler below checks the code or an
    // exception of another type escapes and fails the test.
    std::rethrow_exception(crashes->Exceptions()[0].exception);
  } catch (const AppUpdateException& e) {
    // The store never got to name a reason, so the code is the unknown one.
    EXPECT_EQ(e.ErrorCode(), StoreUpdateErrorCode::ErrorUnknown);
  }
  EXPECT_EQ(console->Texts(LogType::Error), Strings{"AppUpdateException: App update service is not initialized"});
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(data->ClientVersionStalenessDays(), -1);
}

TEST_F(AppUpdate, AFailedRequestIsReportedWithItsCodeAndKeepsTheEarlierAnswer) {
  model->Initialize();
  store->SetAnswer(UpdateOnOffer());
  Fetch();
  // Set after a fetch that worked, so there is an earlier answer and an earlier event for the
  // failure to leave alone.
  store->SetRequestError(StoreUpdateErrorCode::ErrorApiNotAvailable);
  Fetch();
  ASSERT_EQ(crashes->Exceptions().size(), 1u);
  const std::string text = "AppUpdateException: Could not get app update info. Reason: ErrorApiNotAvailable";
  EXPECT_EQ(crashes->Exceptions()[0].text, text);
  try {
    std::rethrow_exception(crashes->Exceptions()[0].exception);
  } catch (const AppUpdateException& e) {
    EXPECT_EQ(e.ErrorCode(), StoreUpdateErrorCode::ErrorApiNotAvailable);
  }
  EXPECT_EQ(console->Texts(LogType::Error), Strings{text});
  // Still the one event of the first fetch; the failed one sends none and does not reset the data.
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_EQ(data->AvailableVersionCode(), 412);
}

TEST_F(AppUpdate, AFailureOfAnotherKindIsOnlyLogged) {
  model->Initialize();
  // The failure starts in a listener and not in the store. The event sits on a separate interface
  // of the model, hence the cast; the plus turns the lambda into a plain function pointer.
  auto throwing = std::dynamic_pointer_cast<IAppUpdateModelEvents>(model)->OnAppUpdateDataReceived.Add(
      +[] { throw platform::InvalidOperationException("listener broke"); });
  Fetch();
  // The crash reporter stays empty, and the console shows the failure as an exception where the
  // update's own failures appear as errors.
  EXPECT_TRUE(crashes->Exceptions().empty());
  EXPECT_EQ(console->Texts(LogType::Exception), Strings{"InvalidOperationException: listener broke"});
  throwing->Dispose();
}

TEST_F(AppUpdate, ADisposedListenerSendsNothing) {
  model->Initialize();
  // Ends the listener that turns answers into events, while the model stays usable: the fetch
  // below must still complete. The fixture disposes a second time at its end.
  container->Disposables().Dispose();
  Fetch();
  EXPECT_TRUE(sent.empty());
}

TEST(DefaultAppUpdate, PretendsAndRaisesNothing) {
  platform::engine::ScopedLogCapture console;
  DefaultAppUpdateModel model;
  int raised = 0;
  auto subscription = model.OnAppUpdateDataReceived.Add([&] { ++raised; });
  model.Initialize();
  auto task = model.FetchAppUpdateInfo();
  // No engine runs in this test, so the task has to be complete as soon as it is returned.
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(console->Texts(LogType::Log), Strings{"Pew! Pretending to get App update info"});
}

}  // namespace
}  // namespace game::services::app_services
