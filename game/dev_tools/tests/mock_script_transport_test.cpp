// The mock transport's rules on a recording transport behind it: which
// requests reach it, when, with which token, and what the scripts' state
// becomes request by request.
#include <thread>

#include "game/dev_tools/mocks/mock_action_invokers.h"
#include "game/dev_tools/tests/mock_rig.h"
#include "platform/async/main_thread.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/request_and_response/account_records.h"

namespace game::dev_tools::testing {
namespace {

namespace RAR = ::Common::Protocol::RequestAndResponse;

// Writes scripts with the builder, builds the mock transport over the recording server and checks
// each request's outcome, timing and token along with the state left in the script. Steps go into
// a script before Build; at each request the script moves through its steps up to a wait point
// that holds, and the effects set up so far then run in order. A request that no effect has
// answered falls through to the server. Scripts keep their counter and effects between requests,
// so the sends within a test build on each other.
class MockScriptTransportTest : public MockTransportTest {};

TEST_F(MockScriptTransportTest, WithoutScriptsEveryRequestReachesTheWrappedTransportWithTheCallersToken) {
  Build();
  platform::async::CancellationTokenSource caller;
  const auto signIn = SignIn(caller.Token());
  const auto sync = Send(*operations->SyncStorageOp);
  ASSERT_EQ(server->sent.size(), 2u);
  // The caller's own token arrives, not one merged with the container's. The second send, made
  // without a token, therefore reaches the server with one that can't be cancelled.
  EXPECT_TRUE(server->sent[0].Token == caller.Token());
  EXPECT_EQ(server->sent[0].Code, operations->AuthenticateOp->Code());
  EXPECT_EQ(server->sent[0].Url, "https://game.test/0");
  EXPECT_FALSE(server->sent[1].Token.CanBeCanceled());
  EXPECT_TRUE(IsServerAnswer(signIn, 0));
  EXPECT_TRUE(IsServerAnswer(sync, 1));
}

TEST_F(MockScriptTransportTest, ASendFromAWorkerRunsTheScriptsOnTheMainThread) {
  const auto script = ForAll();
  Builder::SendRequestToServerAndUseResponse(script);
  Build();
  std::optional<platform::async::Task<ResponseData>> task;
  std::thread worker([&] { task = SignIn(); });
  // The join makes the worker's write to `task` visible here. The send itself is still waiting for
  // the main thread, so the server has seen nothing until a frame is stepped.
  worker.join();
  EXPECT_TRUE(server->sent.empty());
  engine.Step(1, 0.0f);
  ASSERT_EQ(server->sent.size(), 1u);
  EXPECT_TRUE(server->sent[0].OnMainThread);
  EXPECT_EQ(script->RequestsProcessed, 1);
  EXPECT_TRUE(IsServerAnswer(*task, 0));
}

TEST_F(MockScriptTransportTest, ADelayThenAnErrorFailsEachRequestAfterTheDelayWhileTheLastStepIsAppliedAgain) {
  const auto error = std::make_exception_ptr(platform::IOException("network down"));
  const auto script = ForAll();
  Builder::AddDelay(script, 1000);
  // No wait point follows, so this step is set up anew at each request: the script holds 2, 3 and
  // then 4 invokers. The first error already ends the request, so the extra ones don't show in the
  // result.
  Builder::AddExceptionOnRequest(script, error);
  Build();
  for (int request = 1; request <= 3; ++request) {
    SCOPED_TRACE(request);
    const auto task = SignIn();
    Wait(0.95);
    EXPECT_FALSE(task.IsCompleted());
    Wait(0.1);
    ASSERT_TRUE(task.IsFaulted());
    // Exception pointers compare equal only when they refer to the same object, so a copy with the
    // same message would not pass.
    EXPECT_TRUE(task.Exception() == error) << "the step's own error object";
    // The delay and one error binder per request so far.
    EXPECT_EQ(script->Invokers.size(), static_cast<size_t>(request + 1));
    EXPECT_EQ(script->LastWaitStep, 1);
  }
  EXPECT_TRUE(server->sent.empty());
}

TEST_F(MockScriptTransportTest, HeldBeforeTheServerAndAfterItsAnswerOnEveryRequest) {
  const auto script = ForAll();
  Builder::AddDelay(script, 5000);
  Builder::SendRequestToServerAndUseResponse(script);
  Builder::AddDelay(script, 3000);
  // The condition holds for requests 1 to 3 and fails from the fourth, when 3 have been processed.
  // As this is the last step there is nothing to move on to, so requests 4 and 5 behave like the
  // first three and no effect is added twice.
  Builder::RepeatScriptUntil(script, FewerThan(3));
  Build();
  server->Hold = true;
  for (size_t request = 0; request < 5; ++request) {
    SCOPED_TRACE(request);
    const auto task = SignIn();
    Wait(4.95);
    EXPECT_EQ(server->sent.size(), request);
    Wait(0.1);
    ASSERT_EQ(server->sent.size(), request + 1);
    // The request's own token merged with the container's.
    EXPECT_TRUE(server->sent.back().Token.CanBeCanceled());
    // The server's own time must not count towards the 3 second hold, which starts when the answer
    // is released.
    Wait(2.0);
    server->ReleaseHeld();
    Wait(2.95);
    EXPECT_FALSE(task.IsCompleted());
    Wait(0.1);
    EXPECT_TRUE(IsServerAnswer(task, request));
    EXPECT_EQ(script->Invokers.size(), 3u);
    EXPECT_EQ(script->LastWaitStep, 3);
  }
}

TEST_F(MockScriptTransportTest, WaitPointsBracketTheRequestsThatGetAnErrorFrameWithoutTheServer) {
  const auto script = ForAll();
  // A wait point is tested before the current request is counted. Request 2 sees 1 processed and
  // is held here; request 3 sees 2 and moves on to the delay and the error.
  Builder::RepeatScriptUntil(script, FewerThan(2));
  Builder::RemoveAllSimulations(script);
  Builder::AddDelay(script, 5000);
  Builder::ReturnCustomError(script, CustomErrorCode::ConnectionLost, "mock");
  // Holds requests 3 to 5, which see 2, 3 and 4 processed. Request 6 sees 5 and goes on to the
  // removal, which withdraws both effects.
  Builder::RepeatScriptUntil(script, FewerThan(5));
  // As the last step it is applied again for requests 7 and 8, where it finds nothing to withdraw.
  Builder::RemoveAllSimulations(script);
  Build();
  const bool mocked[] = {false, false, true, true, true, false, false, false};
  // Counts the requests that got to the server, as the request number is no longer the server's
  // index: request 6 must get server answer 2.
  size_t reached = 0;
  for (size_t request = 0; request < std::size(mocked); ++request) {
    SCOPED_TRACE(request + 1);
    const auto task = SignIn();
    if (!mocked[request]) {
      ASSERT_TRUE(IsServerAnswer(task, reached));
      ++reached;
      continue;
    }
    Wait(4.95);
    EXPECT_FALSE(task.IsCompleted());
    Wait(0.1);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    const ResponseData response = task.Result();
    // To the transport a fabricated error is an ordinary 200 response without headers; the failure
    // is only in the frame that the body carries.
    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(response.Headers.Count(), 0u);
    const auto frame = FrameOf(response);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->OperationCode, operations->AuthenticateOp->Code());
    EXPECT_EQ(frame->ReturnCode, -1004);
    EXPECT_EQ(frame->DebugMessage, "mock");
    EXPECT_FALSE(frame->Parameters);
    EXPECT_EQ(server->sent.size(), reached);
  }
  // Requests that got an error frame count just like those that went to the server.
  EXPECT_EQ(script->RequestsProcessed, 8);
}

TEST_F(MockScriptTransportTest, ARemovalWithdrawsOnlyTheMostRecentEffectOfItsKind) {
  const struct {
    const char* name;
    std::function<void(const Script&)> write;
    double heldFor;  // seconds before the answer
    bool errorFrame;
    size_t effectsLeft;
  } cases[] = {
      {"delay then its removal", [](const Script& s) { Builder::RemoveDelay(Builder::AddDelay(s, 10000)); }, 0, false, 0},
      {"error then its removal",
       [](const Script& s) { Builder::RemoveCustomError(Builder::ReturnCustomError(s, CustomErrorCode::AuthenticateFailed, "x")); }, 0,
       false, 0},
      {"exception then its removal",
       [](const Script& s) { Builder::RemoveException(Builder::AddExceptionOnRequest(s, std::make_exception_ptr(platform::IOException()))); },
       0, false, 0},
      {"server then its removal",
       [](const Script& s) { Builder::RemoveRequestToServerAndUseResponse(Builder::SendRequestToServerAndUseResponse(s)); }, 0, false, 0},
      {"modifier then its removal",
       [](const Script& s) {
         // The modifier throws, so a request that still succeeds proves that the modifier was
         // withdrawn and not merely harmless.
         Builder::RemoveModifyResponse(Builder::ModifyResponse(s, [](const MockRequestInvokeData&, const RequestMockScriptData&) -> MockRequestInvokeData {
           throw platform::NotImplementedException();
         }));
       },
       0, false, 0},
      {"removals with nothing to remove",
       [](const Script& s) {
         // With no matching effect in the script, a removal must leave it as it is and not fail.
         Builder::RemoveDelay(s);
         Builder::RemoveCustomError(s);
         Builder::RemoveException(s);
         Builder::RemoveRequestToServerAndUseResponse(s);
         Builder::RemoveModifyResponse(s);
         Builder::RemoveAllSimulations(s);
       },
       0, false, 0},
      {"the later of two delays removed",
       [](const Script& s) { Builder::RemoveDelay(Builder::AddDelay(Builder::AddDelay(s, 1000), 3000)); }, 1, false, 1},
      {"a delay removal keeps the error",
       [](const Script& s) {
         // The error is the more recent effect, but the removal looks for a delay and passes over
         // it. The frame therefore comes at once and the error is the one effect left.
         Builder::AddDelay(s, 1000);
         Builder::ReturnCustomError(s, CustomErrorCode::AuthenticateFailed, "x");
         Builder::RemoveDelay(s);
       },
       0, true, 1},
      {"everything withdrawn at once",
       [](const Script& s) {
         Builder::AddDelay(s, 1000);
         Builder::ReturnCustomError(s, CustomErrorCode::AuthenticateFailed, "x");
         Builder::RemoveAllSimulations(s);
       },
       0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh container and server for each case keep the scripts and sends of the previous case
    // out of this one.
    container = std::make_shared<platform::di::DiContainer>("mock");
    container->Bind<platform::async::CancellationTokenSource>().FromInstance(containerSource);
    server = std::make_shared<RecordingTransport>();
    const auto script = ForAll();
    // The last step, a wait point that always holds, keeps the state of the first pass.
    c.write(script);
    Builder::RepeatAlways(script);
    Build();
    const auto task = SignIn();
    if (c.heldFor > 0) {
      Wait(c.heldFor - 0.05);
      EXPECT_FALSE(task.IsCompleted());
      Wait(0.1);
    }
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(FrameOf(task.Result()).has_value(), c.errorFrame);
    // An error frame leaves the server unasked. In the other cases nothing answers the request, so
    // it falls through to the server, even when the explicit server step was withdrawn.
    EXPECT_EQ(server->sent.size(), c.errorFrame ? 0u : 1u);
    EXPECT_EQ(script->Invokers.size(), c.effectsLeft);
  }
}

TEST_F(MockScriptTransportTest, AHoldingWaitPointStopsTheNextScriptsStepsButEveryScriptsEffectsRun) {
  const auto first = ForAll();
  Builder::AddDelay(first, 1000);
  // The wait point that holds here keeps the second script's steps from being set up as well.
  Builder::RepeatAlways(first);
  const auto second = ForAll();
  Builder::ReturnCustomError(second, CustomErrorCode::AuthenticateFailed, "never set up");
  Build();
  for (int request = 1; request <= 2; ++request) {
    const auto task = SignIn();
    Wait(0.95);
    EXPECT_FALSE(task.IsCompleted());
    Wait(0.1);
    // A server answer after 1 second shows both halves: the first script's delay ran, and the
    // second script's error was never set up.
    EXPECT_TRUE(IsServerAnswer(task, static_cast<size_t>(request - 1)));
    EXPECT_EQ(first->RequestsProcessed, request);
    // The counter rises even for a script whose steps have not been reached.
    EXPECT_EQ(second->RequestsProcessed, request);
    EXPECT_TRUE(second->Invokers.empty());
  }
}

TEST_F(MockScriptTransportTest, BreakingTheInvocationStopsTheRestOfItsListButNotTheRequestTypesList) {
  const auto breaking = ForAll();
  Builder::ModifyResponse(breaking, [](const MockRequestInvokeData& data, const RequestMockScriptData&) {
    // The data comes in as const, so the modifier returns a changed copy, and the flag in that
    // copy is what stops the list.
    MockRequestInvokeData copy = data;
    copy.BreakInvocation = true;
    return copy;
  });
  // Behind the break in the same script, while the next delay is in a later script of the same
  // list. Neither may run.
  Builder::AddDelay(breaking, 1000);
  const auto skipped = ForAll();
  Builder::AddDelay(skipped, 1000);
  // Scripts bound to a request type form a list of their own, which still runs after the break and
  // supplies the answer here.
  const auto signIns = For<RAR::AuthenticateRequest>();
  Builder::ReturnCustomError(signIns, CustomErrorCode::AuthenticateFailed, "after the break");
  Build();
  const auto task = SignIn();
  // No game time has passed since the send, so either delay would have left the task pending.
  ASSERT_TRUE(task.IsCompletedSuccessfully()) << "no delay ran";
  const auto frame = FrameOf(task.Result());
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->DebugMessage, "after the break");
  EXPECT_EQ(breaking->RequestsProcessed, 1);
  // A script is counted when its turn in the list comes. The breaking script was counted before
  // its effects ran; this one's turn never came.
  EXPECT_EQ(skipped->RequestsProcessed, 0) << "not counted for this request";
  EXPECT_EQ(signIns->RequestsProcessed, 1);
}

TEST_F(MockScriptTransportTest, TheLaterOfAnErrorFrameAndTheServersAnswerWins) {
  for (const bool errorFirst : {true, false}) {
    SCOPED_TRACE(errorFirst ? "error, then server" : "server, then error");
    container = std::make_shared<platform::di::DiContainer>("mock");
    container->Bind<platform::async::CancellationTokenSource>().FromInstance(containerSource);
    server = std::make_shared<RecordingTransport>();
    const auto script = ForAll();
    if (errorFirst) Builder::ReturnCustomError(script, CustomErrorCode::ConnectionLost, "mock");
    // An explicit server step asks the server even when an error frame is already there, and its
    // answer replaces the frame. Without this step the error alone would keep the request from the
    // server.
    Builder::SendRequestToServerAndUseResponse(script);
    if (!errorFirst) Builder::ReturnCustomError(script, CustomErrorCode::ConnectionLost, "mock");
    Builder::RepeatAlways(script);
    Build();
    const auto task = SignIn();
    EXPECT_EQ(server->sent.size(), 1u) << "the server is asked either way";
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // With the error first the server's answer is the later one and wins; in the other order the
    // frame replaces an answer already received.
    EXPECT_EQ(IsServerAnswer(task, 0), errorFirst);
    EXPECT_EQ(FrameOf(task.Result()).has_value(), !errorFirst);
  }
}

TEST_F(MockScriptTransportTest, ConditionsDecidePerRequestWhetherAnEffectRuns) {
  const auto script = ForAll();
  // An effect's condition sees the current request already counted, unlike a wait point's: request
  // 1 sees 1 and goes to the server, request 2 sees 2 and gets the frame.
  Builder::ReturnCustomError(script, CustomErrorCode::ConnectionLost, "even",
                             [](const RequestMockScriptData& s) { return s.RequestsProcessed % 2 == 0; });
  // Keeps the error step from being set up again at each request, so the script holds a single
  // effect throughout.
  Builder::RepeatAlways(script);
  Build();
  for (int request = 1; request <= 4; ++request) {
    SCOPED_TRACE(request);
    const auto task = SignIn();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(FrameOf(task.Result()).has_value(), request % 2 == 0) << "tested with the counter already raised";
  }
}

// A step kind that no setup reacts to.
class NoteStep final : public BaseMockActionData {
 public:
  using BaseMockActionData::BaseMockActionData;
};

TEST_F(MockScriptTransportTest, AStepWithoutASetupChangesNothing) {
  const auto script = ForAll();
  // Both steps are passed in one request, leaving no invoker behind, and LastWaitStep ends at 1,
  // the index of the second.
  Builder::AddAction(script, std::make_shared<NoteStep>());
  Builder::AddAction(script, std::make_shared<NoteStep>());
  Build();
  EXPECT_TRUE(IsServerAnswer(SignIn(), 0));
  EXPECT_TRUE(script->Invokers.empty());
  EXPECT_EQ(script->LastWaitStep, 1);
}

TEST_F(MockScriptTransportTest, AnInvokerHandedAnotherStepKindFailsNamingBothTypes) {
  // The build is needed for its bindings, from which the invoker is resolved; no request is sent.
  Build();
  const auto invoker = container->Resolve<DelayInvoker>();
  MockRequestInvokeData data{false, operations->AuthenticateOp.get(), {{}, "u", {}}, std::nullopt, {}};
  // The mismatch is made by calling the invoker directly with another step. The failure has to
  // arrive in the returned task, not as an exception thrown out of Invoke.
  const auto task = invoker->Invoke(data, RequestMockScriptData(), RemoveDelay());
  ASSERT_TRUE(task.IsFaulted());
  std::string message;
  try {
    std::rethrow_exception(task.Exception());
  } catch (const platform::InvalidCastException& e) {
    message = e.what();
  }
  EXPECT_EQ(message, "Unable to cast object of type 'RemoveDelay' to type 'Delay'.");
}

TEST_F(MockScriptTransportTest, ScriptsAndStepsAddedAfterTheTransportWasBuiltAreNeverSeen) {
  const auto early = ForAll();
  Build();
  // The script was bound in time, so it takes part and is counted, but its steps were fixed by the
  // build and this one is not among them.
  Builder::ReturnCustomError(early, CustomErrorCode::ConnectionLost, "too late");
  // This script was bound after the build, so it isn't even counted.
  const auto late = ForAll();
  Builder::ReturnCustomError(late, CustomErrorCode::ConnectionLost, "too late");
  EXPECT_TRUE(IsServerAnswer(SignIn(), 0));
  EXPECT_EQ(early->RequestsProcessed, 1);
  EXPECT_TRUE(early->BuiltActions.empty());
  EXPECT_EQ(late->RequestsProcessed, 0);
}

TEST_F(MockScriptTransportTest, OverlappingSendsShareTheScriptsCounterAtTheirOwnMoments) {
  const auto script = ForAll();
  Builder::AddDelay(script, 1000);
  // Tested after the delay: by then the second send has raised the counter.
  Builder::ReturnCustomError(script, CustomErrorCode::ConnectionLost, "first only",
                             [](const RequestMockScriptData& s) { return s.RequestsProcessed == 1; });
  Builder::RepeatAlways(script);
  Build();
  // The first send's condition is tested at 1.0 seconds. The second send at 0.5 has raised the
  // counter to 2 by then, so neither request sees a 1 and both go to the server.
  const auto first = SignIn();
  Wait(0.5);
  const auto second = SignIn();
  EXPECT_EQ(script->RequestsProcessed, 2);
  // Now at 1.05 seconds: the first request's delay is over, while the second's, started at 0.5,
  // runs until 1.5.
  Wait(0.55);
  EXPECT_TRUE(IsServerAnswer(first, 0));
  EXPECT_FALSE(second.IsCompleted());
  Wait(0.5);
  EXPECT_TRUE(IsServerAnswer(second, 1));
}

TEST_F(MockScriptTransportTest, OnlyTheContainersSourceEndsADelay) {
  const auto script = ForAll();
  Builder::AddDelay(script, 5000);
  Builder::SendRequestToServerAndUseResponse(script);
  Builder::RepeatAlways(script);
  Build();

  platform::async::CancellationTokenSource caller;
  const auto cancelledByCaller = SignIn(caller.Token());
  Wait(1.0);
  caller.Cancel();
  // At 4.9 seconds, long after the caller's cancel, the 5 second hold is still running; the next
  // wait takes the time past its end.
  Wait(3.9);
  EXPECT_FALSE(cancelledByCaller.IsCompleted()) << "the hold ignores the request's token";
  Wait(0.2);
  // The send to the server carries the merged token, cancelled by now.
  ASSERT_EQ(server->sent.size(), 1u);
  EXPECT_TRUE(server->sent[0].TokenCanceled);
  // The caller's cancel takes effect only at the send to the server, so it ends the request 4
  // seconds late.
  EXPECT_TRUE(cancelledByCaller.IsCanceled());

  const auto cancelledByContainer = SignIn();
  Wait(1.0);
  // Comes last because the source stays cancelled for the requests that follow. A frame without
  // game time is enough to end the hold, and the server is not asked again.
  containerSource->Cancel();
  engine.Step(1, 0.0f);
  EXPECT_TRUE(cancelledByContainer.IsCanceled());
  EXPECT_EQ(server->sent.size(), 1u);
}

}  // namespace
}  // namespace game::dev_tools::testing
