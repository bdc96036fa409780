// The stand-ins that answer later or from threads of their own: the callback
// thread, messaging, attribution and installations; and the recording
// calls that start-up adds to the analytics SDK and the crash reporter.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/outside_work.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/callback_thread.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/sdk/installations.h"
#include "platform/sdk/messaging.h"

namespace platform::sdk {
namespace {

using engine::LogType;
using Strings = std::vector<std::string>;

// Calls as "<what> <key>=<value>", each with the thread it came on.
class RecordingReceiver final : public IInAppMessageReceiver {
 public:
  void onReceive(const std::string& key, const std::string& value) override { Add("receive " + key + "=" + value); }
  void onDismissed(const std::string& key, const std::string& value) override { Add("dismiss " + key + "=" + value); }
  Strings Calls() const {
    // Calls arrive on the SDK's thread while the test reads on its own, so both getters copy under
    // the lock.
    std::lock_guard lock(mutex_);
    return calls_;
  }
  std::vector<std::thread::id> Threads() const {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  // Both lists grow under one lock, which keeps entry i of threads_ the thread of entry i of
  // calls_.
  void Add(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
    threads_.push_back(std::this_thread::get_id());
  }
  mutable std::mutex mutex_;
  Strings calls_;
  std::vector<std::thread::id> threads_;
};

TEST(CallbackThread, RunsCallsInOrderOffThePostingThreadAndCountsThemAsOutsideWork) {
  engine::ScopedLogCapture log;
  CallbackThread thread;
  std::mutex mutex;
  std::vector<int> order;
  // Atomic because the posted calls write it from another thread.
  std::atomic<bool> onPoster{false};
  const auto poster = std::this_thread::get_id();
  for (int i = 0; i < 50; ++i) {
    // The index is captured by value, since a call may run after the loop has moved on; the rest
    // is captured by reference and must outlive the calls.
    thread.Post([&, i] {
      if (std::this_thread::get_id() == poster) onPoster = true;
      // Thrown before the push, so 10 is missing from the order and the list ends with 49 entries.
      if (i == 10) throw std::runtime_error("call 10 fails");
      std::lock_guard lock(mutex);
      order.push_back(i);
    });
  }
  // Waits for the posted calls without naming the thread, which shows that they are counted as
  // outside work.
  async::OutsideWork::Settle();
  EXPECT_FALSE(async::OutsideWork::UnderWay());
  std::vector<int> expected;
  for (int i = 0; i < 50; ++i)
    if (i != 10) expected.push_back(i);
  {
    std::lock_guard lock(mutex);
    EXPECT_EQ(order, expected) << "a failing call stops none after it";
  }
  EXPECT_FALSE(onPoster);
  // Exactly one exception is logged for the 50 calls, and it carries the thrown text.
  ASSERT_EQ(log->Texts(LogType::Exception).size(), 1u);
  EXPECT_NE(log->Texts(LogType::Exception)[0].find("call 10 fails"), std::string::npos);
  // A burst after the thread has ended starts another.
  bool again = false;
  // A plain bool is enough here because WaitUntilIdle returns before it is read.
  thread.Post([&] { again = true; });
  thread.WaitUntilIdle();
  EXPECT_TRUE(again);
}

TEST(RecordingMessagingSdk, CallsEachLiveReceiverFromThePluginsThread) {
  engine::ScopedLogCapture log;
  RecordingMessagingSdk sdk;
  const auto first = std::make_shared<RecordingReceiver>();
  auto gone = std::make_shared<RecordingReceiver>();
  sdk.AddReceiver(IMessagingSdk::ActivityClass, first);
  sdk.AddReceiver("OtherActivity", gone);
  // Drops the test's last reference before any delivery, so the SDK has to cope with a receiver
  // that no longer exists. Its registration is still listed below.
  gone.reset();
  sdk.DeliverMessage("EventID", "3");
  sdk.DismissMessage("ChampionshipEventID", "9");
  // Delivery happens on another thread; reading the calls without this wait could find them
  // incomplete.
  sdk.WaitUntilDelivered();
  EXPECT_EQ(first->Calls(), (Strings{"receive EventID=3", "dismiss ChampionshipEventID=9"}));
  for (const auto& id : first->Threads()) EXPECT_NE(id, std::this_thread::get_id());
  EXPECT_EQ(sdk.Registrations(), (Strings{"MessagingActivity", "OtherActivity"}));
  EXPECT_EQ(log->Texts(LogType::Log), (Strings{"[MessagingSdk] AddReceiver MessagingActivity", "[MessagingSdk] AddReceiver OtherActivity"}));

  sdk.SetFailing(true);
  // Kept alive to the end, so its empty call list shows that it was never registered, not that it
  // had expired.
  const auto refused = std::make_shared<RecordingReceiver>();
  EXPECT_THROW(sdk.AddReceiver(IMessagingSdk::ActivityClass, refused), SdkFailure);
  sdk.SetFailing(false);
  sdk.DeliverMessage("EventID", "4");
  sdk.WaitUntilDelivered();
  EXPECT_TRUE(refused->Calls().empty());
  // The refused registration is recorded too: two accepted plus one that threw.
  EXPECT_EQ(sdk.Registrations().size(), 3u);
}

TEST(RecordingMessagingSdk, AnswersItsTokenLaterAndNeverLogsIt) {
  engine::FrameDriver engine;
  engine::ScopedLogCapture log;
  RecordingMessagingSdk sdk;
  sdk.SetToken("push-secret");
  auto token = sdk.GetTokenAsync();
  // Settling waits for the answer to be produced, and the frame step after it lets the task
  // complete on this side. Both are needed before the result is read, in this order.
  async::OutsideWork::Settle();
  engine.Step();
  ASSERT_TRUE(token.IsCompletedSuccessfully());
  EXPECT_EQ(token.Result(), "push-secret");
  // The exact list shows one line for the call and no token in it.
  EXPECT_EQ(log->Texts(LogType::Log), Strings{"[MessagingSdk] GetTokenAsync"});
  sdk.SetFailing(true);
  // A failing SDK does not throw from the call itself; the failure arrives later through the task.
  auto failed = sdk.GetTokenAsync();
  async::OutsideWork::Settle();
  engine.Step();
  EXPECT_TRUE(failed.IsFaulted());
  static_cast<void>(failed.Exception());
}

TEST(RecordingAttributionSdk, ReportsToTheLastStartsCallbackOnItsOwnThread) {
  engine::ScopedLogCapture log;
  RecordingAttributionSdk sdk;
  std::mutex mutex;
  Strings reports;
  std::vector<std::thread::id> threads;
  const auto callback = [&](const std::string& name) {
    // The name is copied into the inner callback because the parameter ends when the factory
    // returns, long before a report arrives.
    return [&, name](std::shared_ptr<const AttributionRecord> record) {
      std::lock_guard lock(mutex);
      // Tells three cases apart: a label, a record without one ("-") and no record at all
      // ("null").
      reports.push_back(name + " " + (record ? record->ClickLabel.value_or("-") : std::string("null")));
      threads.push_back(std::this_thread::get_id());
    };
  };
  // Reported and waited for before any start, so it has no callback to reach and must not turn up
  // later under "first".
  sdk.ReportAttribution(AttributionRecord{});
  sdk.WaitUntilReported();

  AttributionConfig config;
  config.AppToken = "token-secret";
  config.Environment = AttributionEnvironment::Production;
  config.LogLevel = AttributionLogLevel::Error;
  config.LaunchDeferredDeepLink = true;
  config.AttributionChanged = callback("first");
  sdk.Start(config);
  AttributionRecord labelled;
  labelled.ClickLabel = "12";
  sdk.ReportAttribution(labelled);
  // An absent attribution still calls the callback, with a null record.
  sdk.ReportAttribution(std::nullopt);
  // No wait comes before this second start, yet the two reports above must still reach "first". A
  // report therefore belongs to the callback in force when it was made, not when it is delivered.
  config.AttributionChanged = callback("second");
  sdk.Start(config);
  sdk.ReportAttribution(labelled);
  sdk.WaitUntilReported();
  {
    std::lock_guard lock(mutex);
    EXPECT_EQ(reports, (Strings{"first 12", "first null", "second 12"})) << "none before a start";
    for (const auto& id : threads) EXPECT_NE(id, std::this_thread::get_id());
  }
  EXPECT_EQ(sdk.Starts().size(), 2u);
  // The token is written as *** while the other settings are readable.
  EXPECT_EQ(log->Texts(LogType::Log)[0], "[AttributionSdk] Start appToken=*** environment=production logLevel=Error deferredDeepLinks=true");

  sdk.SetFailing(true);
  EXPECT_THROW(sdk.Start(config), SdkFailure);
  // Two starts that worked plus the one that threw.
  EXPECT_EQ(sdk.Starts().size(), 3u);
}

TEST(RecordingInstallationsSdk, AnswersTheIdAndTokenLaterAndLogsNeither) {
  engine::FrameDriver engine;
  engine::ScopedLogCapture log;
  RecordingInstallationsSdk sdk;
  sdk.SetId("id-secret");
  sdk.SetToken("token-secret");
  auto id = sdk.GetIdAsync();
  // The argument asks for a forced refresh; it is kept in TokenRequests and shown in the log line.
  auto token = sdk.GetTokenAsync(true);
  // One settle and one step serve both requests, which were started together.
  async::OutsideWork::Settle();
  engine.Step();
  ASSERT_TRUE(id.IsCompletedSuccessfully() && token.IsCompletedSuccessfully());
  EXPECT_EQ(id.Result(), "id-secret");
  EXPECT_EQ(token.Result(), "token-secret");
  EXPECT_EQ(sdk.IdRequests(), 1);
  EXPECT_EQ(sdk.TokenRequests(), std::vector<bool>{true});
  EXPECT_EQ(log->Texts(LogType::Log), (Strings{"[InstallationsSdk] GetIdAsync", "[InstallationsSdk] GetTokenAsync forceRefresh=true"}));
  sdk.SetFailing(true);
  // Like the messaging token, a failing request returns normally and its task faults once settled
  // and stepped.
  auto failed = sdk.GetIdAsync();
  async::OutsideWork::Settle();
  engine.Step();
  EXPECT_TRUE(failed.IsFaulted());
  static_cast<void>(failed.Exception());
}

TEST(RecordingStartUpCalls, TheCheckTheInstanceTheUserIdAndTheFatalSwitchAreKept) {
  engine::ScopedLogCapture log;
  RecordingAnalyticsSdk analytics;
  EXPECT_EQ(analytics.CheckAndFixDependencies(), DependencyStatus::Available);
  // The status set here is only reported back; the check does not repair it to Available.
  analytics.SetDependencyStatus(DependencyStatus::UpdateRequired);
  EXPECT_EQ(analytics.CheckAndFixDependencies(), DependencyStatus::UpdateRequired);
  auto instance = analytics.CreateDefaultInstance();
  instance->Dispose();
  // The second Dispose must have no effect: the count below stays 1 and only one dispose line is
  // logged.
  instance->Dispose();
  EXPECT_EQ(analytics.DependencyChecks(), 2);
  EXPECT_EQ(analytics.InstancesCreated(), 1);
  EXPECT_EQ(analytics.InstancesDisposed(), 1);

  RecordingCrashReporter reporter;
  reporter.SetUserId("1234567890123");
  reporter.SetReportUncaughtExceptionsAsFatal(true);
  EXPECT_EQ(reporter.UserIds(), Strings{"1234567890123"});
  EXPECT_EQ(reporter.FatalSwitches(), std::vector<bool>{true});
  reporter.SetFailing(true);
  EXPECT_THROW(reporter.SetUserId("5"), SdkFailure);
  // The refused id is kept as well, but it writes no line, as the list at the end shows.
  EXPECT_EQ(reporter.UserIds().size(), 2u);

  // A sensitive parameter reaches the SDK whole and its line masked.
  AnalyticsParameter id{"tg_userid", int64_t{123456789012}};
  // Marks the value for masking in the log line only; the recorded event still holds the full
  // number.
  id.Sensitive = true;
  analytics.LogEvent("tc_appLinkHandled", {id});
  EXPECT_EQ(analytics.Events()[0].Parameters[0], (AnalyticsParameter{"tg_userid", int64_t{123456789012}}));
  // The whole sequence in order, across both SDKs: each successful call gives one line, and the
  // last has *** in place of the value.
  EXPECT_EQ(log->Texts(LogType::Log),
            (Strings{"[AnalyticsSdk] CheckAndFixDependencies Available", "[AnalyticsSdk] CheckAndFixDependencies UpdateRequired",
                     "[AnalyticsSdk] CreateDefaultInstance", "[AnalyticsSdk] DisposeDefaultInstance",
                     "[CrashReporter] SetUserId 1234567890123", "[CrashReporter] ReportUncaughtExceptionsAsFatal true",
                     "[AnalyticsSdk] Log tc_appLinkHandled tg_userid=***"}));
}

}  // namespace
}  // namespace platform::sdk
