// The sample mock installers, request by request, on a recording transport.
#include "game/dev_tools/mocks/mock_errors.h"
#include "game/dev_tools/mocks/sample_mock_installers.h"
#include "game/dev_tools/tests/mock_rig.h"
#include "shared_model/protocol/operations/timed_event_operations.h"

namespace game::dev_tools::testing {
namespace {

// Runs the sample installers in the mock container, builds the mock transport over the recording
// server and moves game time by hand to see when and how each request ends. The helpers tell two
// outcomes apart: an error frame that comes after a hold and leaves the server's record unchanged,
// or a server answer that is there at once. Each helper call is one more request for the scripts,
// so the number and order of calls decide what the next call gets.
class MockSamplesTest : public MockTransportTest {
 protected:
  template <class TInstaller>
  void InstallAndBuild() {
    // Has to come before Build: scripts bound after the transport is built take no part in its
    // requests.
    container->Install<TInstaller>();
    Build();
  }
  // One request of `operation` that the sample answers with an error frame after `seconds`.
  void ExpectErrorFrameAfter(const HttpOperation& operation, double seconds, int16_t code) {
    // Counted before the send, so the check also holds when earlier requests have already reached
    // the server.
    const size_t sent = server->sent.size();
    const auto task = Send(operation);
    // The two waits bracket the delay: for 5 seconds the task must be pending at 4.95 and finished
    // at 5.05.
    Wait(seconds - 0.05);
    EXPECT_FALSE(task.IsCompleted());
    Wait(0.1);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    const auto frame = FrameOf(task.Result());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->OperationCode, operation.Code());
    EXPECT_EQ(frame->ReturnCode, code);
    EXPECT_EQ(frame->DebugMessage, "mock");
    EXPECT_EQ(server->sent.size(), sent) << "the server is not asked";
  }
  void ExpectUntouched(const HttpOperation& operation) {
    const size_t sent = server->sent.size();
    // There is no wait here, so a hold of any length fails the check. Sends are indexed from 0,
    // which makes the count before the send the index of this one.
    EXPECT_TRUE(IsServerAnswer(Send(operation), sent));
  }
};

TEST_F(MockSamplesTest, TheGlobalDelayHoldsEveryRequestBeforeAndAfterTheServer) {
  for (const bool global : {false, true}) {
    SCOPED_TRACE(global ? "GlobalMockInstaller" : "GlobalRequestsDelayInstaller");
    // Each round needs its own container, or the second installer's scripts would join those of
    // the first. The new container is given the rig's cancellation source by hand.
    container = std::make_shared<platform::di::DiContainer>("mock");
    container->Bind<platform::async::CancellationTokenSource>().FromInstance(containerSource);
    server = std::make_shared<RecordingTransport>();
    server->Hold = true;
    if (global) InstallAndBuild<GlobalMockInstaller>();
    else InstallAndBuild<GlobalRequestsDelayInstaller>();
    const HttpOperation* kinds[] = {operations->AuthenticateOp.get(), operations->SyncStorageOp.get(),
                                    operations->DailyChallengeGetOp.get(), operations->AuthenticateOp.get(),
                                    operations->QuestCompleteRewardsReceiveOp.get()};
    for (size_t request = 0; request < std::size(kinds); ++request) {
      SCOPED_TRACE(request + 1);
      const auto task = Send(*kinds[request]);
      Wait(4.95);
      EXPECT_EQ(server->sent.size(), request);
      Wait(0.1);
      ASSERT_EQ(server->sent.size(), request + 1);
      EXPECT_EQ(server->sent.back().Code, kinds[request]->Code());
      // The server takes half a second, so the 3 second hold is shown to start at its answer:
      // counted from the send, it would be over at the next check, about 3.5 seconds after it.
      Wait(0.5);
      server->ReleaseHeld();
      Wait(2.95);
      EXPECT_FALSE(task.IsCompleted());
      Wait(0.1);
      EXPECT_TRUE(IsServerAnswer(task, request));
    }
  }
}

TEST_F(MockSamplesTest, TheGlobalDelaysHoldSurvivesACancelledRequest) {
  InstallAndBuild<GlobalRequestsDelayInstaller>();
  platform::async::CancellationTokenSource caller;
  const auto task = SignIn(caller.Token());
  Wait(0.5);
  // Cancelled half a second in, yet at 4.9 seconds the hold still runs. At 5.1 the request goes
  // out with a token that is already cancelled, and only then does the task end.
  caller.Cancel();
  Wait(4.4);
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_TRUE(server->sent.empty());
  Wait(0.2);
  ASSERT_EQ(server->sent.size(), 1u);
  EXPECT_TRUE(server->sent[0].TokenCanceled);
  EXPECT_TRUE(task.IsCanceled());

  const auto ended = SignIn();
  Wait(2.0);
  // The container's source does end a hold. One frame without game time is enough, and the
  // server's count stays at 1 because the request never got past the delay.
  containerSource->Cancel();
  engine.Step(1, 0.0f);
  EXPECT_TRUE(ended.IsCanceled());
  EXPECT_EQ(server->sent.size(), 1u);
}

TEST_F(MockSamplesTest, EveryQuestClaimTimesOutAfterASecondWithoutTheServer) {
  InstallAndBuild<QuestsEventsMockInstaller>();
  for (int request = 1; request <= 3; ++request) {
    SCOPED_TRACE(request);
    const auto task = Send(*operations->QuestCompleteRewardsReceiveOp);
    Wait(0.95);
    EXPECT_FALSE(task.IsCompleted());
    Wait(0.1);
    ASSERT_TRUE(task.IsFaulted());
    std::string message;
    try {
      // Rethrown to read the type and the message; an exception of another type would leave the
      // try block and fail the test.
      std::rethrow_exception(task.Exception());
    } catch (const TimeoutException& e) {
      message = e.what();
    }
    EXPECT_EQ(message, "timeout");
  }
  EXPECT_TRUE(server->sent.empty());
  ExpectUntouched(*operations->AuthenticateOp);
}

TEST_F(MockSamplesTest, PointUpdatesThreeToFiveGetALostConnection) {
  InstallAndBuild<DailyChallengePointsUpdateMockInstaller>();
  const auto& update = *operations->DailyChallengePointsUpdateOp;
  for (int request = 1; request <= 8; ++request) {
    SCOPED_TRACE(request);
    if (request >= 3 && request <= 5) ExpectErrorFrameAfter(update, 5.0, -1004);
    else ExpectUntouched(update);
    // Fetches between the updates must not move the script's count. If they did, the second update
    // would be the script's third request and would get the error.
    ExpectUntouched(*operations->DailyChallengeGetOp);
  }
}

TEST_F(MockSamplesTest, TheFirstThreeChallengeFetchesFindNoChallenge) {
  InstallAndBuild<DailyChallengeServerErrorsMockInstaller>();
  const auto& fetch = *operations->DailyChallengeGetOp;
  for (int request = 1; request <= 5; ++request) {
    SCOPED_TRACE(request);
    // Fetches 4 and 5 show that the script lets requests through again once its three errors are
    // spent.
    if (request <= 3) ExpectErrorFrameAfter(fetch, 1.0, 32254);
    else ExpectUntouched(fetch);
  }
}

TEST_F(MockSamplesTest, TheCheatSheetLetsSignInsThroughAndOnlyCounts) {
  InstallAndBuild<MockScriptsCheatSheet>();
  const auto scripts = container->ResolveAll<RequestMockScriptData>();
  ASSERT_EQ(scripts.size(), 4u);
  for (int request = 1; request <= 5; ++request) {
    SCOPED_TRACE(request);
    ExpectUntouched(*operations->AuthenticateOp);
    EXPECT_TRUE(scripts[3]->Invokers.empty());
    // Steps are indexed from 0: the wait point at index 10 holds for requests 1 to 3, and the
    // script moves on to the one at index 11 from request 4.
    EXPECT_EQ(scripts[3]->LastWaitStep, request <= 3 ? 10 : 11) << "the final removal is never reached";
  }
  // A request of another kind tells the counters apart: after five sign-ins it raises scripts 1
  // and 2 to 6, while scripts 0 and 3 stay at 5.
  ExpectUntouched(*operations->SyncStorageOp);
  EXPECT_EQ(scripts[0]->RequestsProcessed, 5);
  EXPECT_EQ(scripts[1]->RequestsProcessed, 6);
  EXPECT_EQ(scripts[2]->RequestsProcessed, 6);
  EXPECT_EQ(scripts[3]->RequestsProcessed, 5);
}

TEST_F(MockSamplesTest, TheTemplatesWriteNoScript) {
  container->Install<MockScriptsTemplateInstaller>();
  container->Install<DailyChallengeMainMockInstaller>();
  EXPECT_TRUE(container->ResolveAll<RequestMockScriptData>().empty());
}

}  // namespace
}  // namespace game::dev_tools::testing
