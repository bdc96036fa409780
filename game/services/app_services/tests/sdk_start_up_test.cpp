// Starting the analytics and messaging SDKs: the dependency check off the
// main thread and what follows it on the main thread, the user id, the
// installation id, an unavailable SDK and the service's disposal.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "game/services/app_services/analytics_messaging_sdk_service.h"
#include "game/services/app_services/in_app_message_receiver.h"
#include "game/services/app_services/tests/sdk_test_rig.h"
#include "platform/async/main_thread.h"

namespace game::services::app_services {
namespace {

using Orvendal::Logger::CapturingLogWriter;
using platform::sdk::DependencyStatus;
using Strings = std::vector<std::string>;

// The recording SDK, noting for each call whether it ran on the main thread.
class ThreadNotingAnalyticsSdk final : public platform::sdk::IAnalyticsSdk {
 public:
  // The recording SDK is shared with the rig, so the rig's settings still take effect and its
  // records still fill up behind this wrapper.
  explicit ThreadNotingAnalyticsSdk(std::shared_ptr<platform::sdk::RecordingAnalyticsSdk> inner) : inner_(std::move(inner)) {}
  // Passed on without a note, as is CheckDependencies, so Calls() does not show either of them.
  void LogEvent(const std::string& name, const std::vector<platform::sdk::AnalyticsParameter>& parameters) override {
    inner_->LogEvent(name, parameters);
  }
  void SetUserId(const std::string& userId) override {
    // Noted before the call is passed on, so a call that then throws is in the list as well.
    Note("SetUserId");
    inner_->SetUserId(userId);
  }
  bool CheckDependencies() override { return inner_->CheckDependencies(); }
  DependencyStatus CheckAndFixDependencies() override {
    Note("CheckAndFixDependencies");
    return inner_->CheckAndFixDependencies();
  }
  std::shared_ptr<platform::IDisposable> CreateDefaultInstance() override {
    Note("CreateDefaultInstance");
    return inner_->CreateDefaultInstance();
  }
  // "<call> main" or "<call> worker", in call order.
  Strings Calls() const {
    // The list is copied under the lock, because a worker may still be adding to it while the test
    // reads.
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  void Note(const std::string& call) {
    // The thread is asked for by the calling code itself, so the note tells where the SDK was
    // entered and not where the list is read.
    const bool main = platform::async::IsMainThread();
    std::lock_guard lock(mutex_);
    calls_.push_back(call + (main ? " main" : " worker"));
  }
  const std::shared_ptr<platform::sdk::RecordingAnalyticsSdk> inner_;
  mutable std::mutex mutex_;
  Strings calls_;
};

// Here the receiver is made directly and registered by the fixture, without the factory. The
// service is built but not started, so a test can first change what the SDKs answer.
class SdkStartUpTest : public ::testing::Test {
 protected:
  SdkStartUpTest() { rig.messaging->AddReceiver(platform::sdk::IMessagingSdk::ActivityClass, receiver); }
  // Initialise, completed.
  void Start() {
    // The check for completion comes after the frames, since the dependency check runs on a worker
    // and the rest waits for the main thread.
    auto initialising = service->Initialise();
    rig.Settle();
    ASSERT_TRUE(initialising.IsCompletedSuccessfully());
  }
  Strings DevelopmentLog() const { return rig.developmentLog.Texts(); }

  testing::SdkTestRig rig;
  const std::shared_ptr<InAppMessageReceiver> receiver = std::make_shared<InAppMessageReceiver>();
  const std::shared_ptr<AnalyticsMessagingSdkService> service =
      std::make_shared<AnalyticsMessagingSdkService>(rig.userData, receiver, rig.MainThread());
};

TEST_F(SdkStartUpTest, TheCheckRunsOnAWorkerAndWhatFollowsItOnTheMainThread) {
  const auto noting = std::make_shared<ThreadNotingAnalyticsSdk>(rig.sdks.analytics);
  // Has to come before Initialise, so that the start meets the noting SDK at its very first call.
  platform::sdk::AnalyticsSdk::Install(noting);
  // The check may be done before the start awaits it; either way what follows
  // runs on the main thread.
  auto initialising = service->Initialise();
  rig.Settle();
  ASSERT_TRUE(initialising.IsCompletedSuccessfully());

  // The whole list is compared: one check and one instance, in that order, and no user id sent
  // during the start.
  EXPECT_EQ(noting->Calls(), (Strings{"CheckAndFixDependencies worker", "CreateDefaultInstance main"}));
  // Switched once, and on.
  EXPECT_EQ(rig.crashReporter->FatalSwitches(), std::vector<bool>{true});
  EXPECT_EQ(DevelopmentLog(), (Strings{"analytics_sdk_check_and_fix_dependencies", "analytics_sdk_app_create", "analytics_sdk_app_created"}));
  // The installation id and its token, both asked for, the token from its cache.
  EXPECT_EQ(rig.installations->IdRequests(), 1);
  EXPECT_EQ(rig.installations->TokenRequests(), std::vector<bool>{false});
  rig.userData->userId.SetValue(77);
  // The user id is followed on the main thread as well, and through the SDK installed now.
  EXPECT_EQ(noting->Calls().back(), "SetUserId main");
}

// 5 is set before the start and is skipped as the current value. 1234567890123 is set twice but
// sent once, as only a change counts; it does not fit in 32 bits, so a narrowed id would show in
// the text. The -9 checks that the sign is kept.
TEST_F(SdkStartUpTest, ALaterUserIdReachesBothSdksOnceAsDecimalTextTheCurrentOneNever) {
  rig.userData->userId.SetValue(5);
  Start();
  EXPECT_TRUE(rig.sdks.analytics->UserIds().empty()) << "the id current at subscription is skipped";
  rig.userData->userId.SetValue(1234567890123);
  rig.userData->userId.SetValue(1234567890123);
  EXPECT_EQ(rig.sdks.analytics->UserIds(), Strings{"1234567890123"});
  EXPECT_EQ(rig.crashReporter->UserIds(), Strings{"1234567890123"});
  const Strings log = DevelopmentLog();
  // The lines of the start come first in this log, so only its last two belong to the user id. The
  // repeated value added none after them.
  EXPECT_EQ(Strings(log.end() - 2, log.end()), (Strings{"analytics_sdk_set_user_id", "analytics_sdk_set_user_id_completed"}));
  rig.userData->userId.SetValue(-9);
  EXPECT_EQ(rig.sdks.analytics->UserIds(), (Strings{"1234567890123", "-9"}));
}

// The same fixture with a status as the parameter, so each unavailable status goes through the
// same start.
class SdkStartUpUnavailableTest : public SdkStartUpTest, public ::testing::WithParamInterface<DependencyStatus> {};

// The start still completes without an error when the SDK is unavailable. It ends after the check:
// no instance, no crash-reporter switch and no installation request. The following of the user id
// and the messages does not depend on that outcome, so both are tried afterwards.
TEST_P(SdkStartUpUnavailableTest, NothingIsMadeButTheUserIdAndTheMessagesStillFlow) {
  const std::string name(platform::sdk::ToString(GetParam()));
  // Set before the start, because the status is read when the check runs.
  rig.sdks.analytics->SetDependencyStatus(GetParam());
  std::vector<PushDataMessage> raised;
  const auto subscription = service->OnDataMessageReceived.Add([&](const PushDataMessage& m) { raised.push_back(m); });
  Start();

  // The status's own name ends the line, so the log tells the four cases apart.
  EXPECT_EQ(DevelopmentLog(), (Strings{"analytics_sdk_check_and_fix_dependencies", "analytics_sdk_app_create_error_" + name}));
  EXPECT_EQ(rig.GameLines(CapturingLogWriter::Op::Error), Strings{"Could not resolve all analytics SDK dependencies: " + name});
  EXPECT_EQ(rig.sdks.analytics->InstancesCreated(), 0);
  EXPECT_TRUE(rig.crashReporter->FatalSwitches().empty());
  EXPECT_EQ(rig.installations->IdRequests(), 0);
  EXPECT_FALSE(rig.Logged("[Installations]"));
  rig.userData->userId.SetValue(31);
  EXPECT_EQ(rig.crashReporter->UserIds(), Strings{"31"});
  EXPECT_EQ(rig.sdks.analytics->UserIds(), Strings{"31"});
  rig.messaging->DeliverMessage("EventID", "4");
  rig.Settle(1);
  EXPECT_EQ(raised, (std::vector<PushDataMessage>{{{"EventID", "4"}}}));
}

// The last argument names each case after its status; a test framework name must be unique and
// made of letters, digits and underscores, so a new status needs a text of that form.
INSTANTIATE_TEST_SUITE_P(EveryOtherStatus, SdkStartUpUnavailableTest,
                         ::testing::Values(DependencyStatus::Missing, DependencyStatus::Disabled,
                                           DependencyStatus::UpdateRequired, DependencyStatus::Other),
                         [](const auto& info) { return std::string(platform::sdk::ToString(info.param)); });

// Both values are distinctive texts, so finding either anywhere in the log means that it leaked.
// The id leaves a masked line; the token is requested during the start too but leaves no trace.
TEST_F(SdkStartUpTest, TheInstallationIdIsLoggedMaskedAndTheTokenNever) {
  rig.installations->SetId("installation-id-5a1");
  rig.installations->SetToken("auth-token-9f3");
  Start();
  EXPECT_EQ(rig.GameLines(CapturingLogWriter::Op::Info), Strings{"[Installations] Id: ***"});
  EXPECT_FALSE(rig.Logged("installation-id-5a1"));
  EXPECT_FALSE(rig.Logged("auth-token-9f3"));
}

// The start succeeds although reading the installation id fails, so the two are independent. The
// one request counted shows that the read was tried, and the empty list of unobserved failures
// that its error was taken up and not just lost.
TEST_F(SdkStartUpTest, AFailedInstallationReadEndsSilently) {
  rig.installations->SetFailing(true);
  Start();
  // More frames, so that the failed read has ended before the log is searched.
  rig.Settle();
  EXPECT_EQ(rig.installations->IdRequests(), 1);
  EXPECT_FALSE(rig.Logged("[Installations]"));
  EXPECT_TRUE(rig.GameLines(CapturingLogWriter::Op::Error).empty());
  // The message is built only when the check fails, and then the list has a first entry to show.
  EXPECT_TRUE(rig.Unobserved().empty()) << rig.Unobserved().front();
}

// The user id is followed before the check is awaited, so a start that faults leaves the
// subscription in place: 8 still reaches the crash reporter. No instance is made, since the
// failure ends the start before that step.
TEST_F(SdkStartUpTest, AFailingCheckFailsTheStartAfterTheUserIdIsFollowed) {
  rig.sdks.analytics->SetFailing(true);
  auto initialising = service->Initialise();
  rig.Settle();
  ASSERT_TRUE(initialising.IsFaulted());
  static_cast<void>(initialising.Exception());
  // Switched back so that the user id below meets an SDK that works again.
  rig.sdks.analytics->SetFailing(false);
  rig.userData->userId.SetValue(8);
  EXPECT_EQ(rig.crashReporter->UserIds(), Strings{"8"});
  EXPECT_EQ(rig.sdks.analytics->InstancesCreated(), 0);
}

// Disposal is tried at the hardest moment, with a message already handed over by the plug-in but
// not yet raised.
TEST_F(SdkStartUpTest, DisposingShutsTheInstanceAndStopsTheUserIdAndTheMessages) {
  std::vector<PushDataMessage> raised;
  const auto subscription = service->OnDataMessageReceived.Add([&](const PushDataMessage& m) { raised.push_back(m); });
  Start();
  rig.messaging->DeliverMessage("EventID", "1");
  // Makes sure the message has left the plug-in's thread before the disposal; without the wait it
  // might arrive only afterwards and the test would check a different case.
  rig.messaging->WaitUntilDelivered();
  service->Dispose();
  rig.Settle(1);
  EXPECT_TRUE(raised.empty()) << "a message posted before the disposal is not raised after it";
  EXPECT_EQ(rig.GameLines(CapturingLogWriter::Op::Warning), Strings{"DISPOSING AnalyticsMessagingSdkService"});
  // The instance made by the start is shut once, by the service.
  EXPECT_EQ(rig.sdks.analytics->InstancesDisposed(), 1);
  rig.userData->userId.SetValue(12);
  EXPECT_TRUE(rig.crashReporter->UserIds().empty());
  // Both counts are unsigned, so a sum of zero means that neither event has a handler left. The
  // receiver outlives the service and would otherwise go on calling it.
  EXPECT_EQ(receiver->OnDataMessageReceived.Count() + receiver->OnDataMessageDismissed.Count(), 0u);
}

}  // namespace
}  // namespace game::services::app_services
