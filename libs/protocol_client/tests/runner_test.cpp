/*
 * Drives the networking module and task runner against loopback servers and pins down what a send
 * returns, which hooks fire in which order, and what reaches the server. Answers are set up first,
 * then a request is sent and frames are pumped until its task completes. Several tests hold an
 * answer back and step the engine's clock, which makes timeouts and overlaps repeatable without
 * real waiting. A recurring concern is the post line, which lets one POST run at a time: after a
 * failure it must be free again, or the next send would never finish.
 */
#include <gtest/gtest.h>

#include "libs/foundation/capturing_log_writer.h"
#include "libs/protocol_client/engine_transport_layer.h"
#include "libs/protocol_client/tests/runner_fixture.h"
#include "platform/net/http_client.h"
#include "platform/net/web_request.h"

using namespace Orvendal::Protocol;

namespace TestProtocol {
namespace {

using RR::SendResult;
using Strings = std::vector<std::string>;

class RunnerTest : public RunnerFixture {};

TEST_F(RunnerTest, ThreeServerErrorsGiveThreeNumberedExchangesThenOutOfAttempts) {
  Build(10000, 3);
  server.SetDefault({500});
  const auto info = Buy(1);
  // Exchange numbers come from a static counter that other tests have advanced, so the current
  // value is read first and the trace is taken relative to it.
  const int64_t before = RR::Runner::TaskRequestRunner::LastOpId();
  EXPECT_EQ(Await(module->SendRequest(info)), SendResult::OutOfReconnectionAttempts);
  // The end hook of an attempt comes before its error hook, and the next attempt starts after
  // both.
  EXPECT_EQ(diagnostics->Trace(before), (Strings{"request@1", "response:500@1", "end@1", "error:http@1", "request@2",
                                                 "response:500@2", "end@2", "error:http@2", "request@3", "response:500@3",
                                                 "end@3", "error:http@3"}));
  // The same request went out three times: the server sees the repeats.
  EXPECT_EQ(server.CountBody(BodyOf(info)), 3);
  // Error hooks run on the main thread, while the request, response and end hooks run off it.
  for (const auto& hook : diagnostics->Hooks())
    EXPECT_EQ(hook.OnMain, hook.Name.starts_with("error")) << hook.Name;
  EXPECT_TRUE(handled.empty());
}

TEST_F(RunnerTest, UnauthorizedEndsTheSendUnlessOneReauthenticationHelps) {
  Build(10000, 3);
  server.SetDefault({401});
  // Without an authentication handler a 401 isn't retried, though two more attempts were allowed.
  EXPECT_EQ(Await(module->SendRequest(Buy(1))), SendResult::NotAuthenticated);
  EXPECT_EQ(server.Count(), 1);

  int authentications = 0;
  // With one attempt allowed, a second request can go out only if the 401 didn't use that attempt
  // up.
  Build(10000, 1, [&] {
    ++authentications;
    return platform::async::Task<void>::CompletedTask();
  });
  // The attempt spent on the first 401 is given back; the second 401 ends it.
  EXPECT_EQ(Await(module->SendRequest(Buy(2))), SendResult::NotAuthenticated);
  EXPECT_EQ(authentications, 1);
  // One request from the first send and two from the second.
  EXPECT_EQ(server.Count(), 3);
}

TEST_F(RunnerTest, OtherSuccessCodesAreFailedAttempts) {
  for (int status : {201, 204}) {
    SCOPED_TRACE(status);
    Build(10000, 1);
    BuyResponse buy;
    // The body is a valid frame, so the status alone makes the attempt fail.
    server.SetDefault({status, Text(Frame(4, 0, Bytes(buy), std::nullopt))});
    EXPECT_EQ(Await(module->SendRequest(Buy(1))), SendResult::OutOfReconnectionAttempts);
  }
  EXPECT_TRUE(handled.empty());
}

TEST_F(RunnerTest, AnAnswerOf200RunsTheHandlersOnTheMainThread) {
  Build();
  const int64_t before = RR::Runner::TaskRequestRunner::LastOpId();
  EXPECT_EQ(Await(module->SendRequest(Buy(1))), SendResult::Success);
  EXPECT_EQ(handled, Strings{"buy:11"});
  // A success leaves no error hook, and the end hook closes the exchange.
  EXPECT_EQ(diagnostics->Trace(before), (Strings{"request@1", "response:200@1", "end@1"}));
}

TEST_F(RunnerTest, TimeOutsOnEveryAttemptGiveTimeout) {
  Build(1000, 2);
  // The third field holds the answer back, so the request stays open until the time limit ends it.
  server.SetDefault({200, "", true});
  const int64_t before = RR::Runner::TaskRequestRunner::LastOpId();
  auto send = module->SendRequest(Buy(1));
  for (int attempt = 1; attempt <= 2; ++attempt) {
    // The request has to be running before the clock moves. One frame of 1.5 s then passes the
    // limit of 1000 ms, whereas a step taken too early could be spent before the limit starts to
    // count.
    ASSERT_TRUE(WaitForServer(attempt));
    engine.Step(1, 1.5f);
  }
  EXPECT_EQ(Await(send), SendResult::Timeout);
  // No response hook appears, because no answer arrived in either exchange.
  EXPECT_EQ(diagnostics->Trace(before), (Strings{"request@1", "end@1", "error:timeout@1", "request@2", "end@2", "error:timeout@2"}));
  // Aborted, not abandoned: no request is left running.
  EXPECT_EQ(platform::net::WebRequest::RunningCount(), 0u);
}

TEST_F(RunnerTest, ATimeOutThenAnAnswerGivesSuccess) {
  Build(1000, 2);
  // Push sets the answer for one request. The second attempt gets the fixture's normal answer,
  // which is where the 11 comes from.
  server.Push({200, "", true});
  auto send = module->SendRequest(Buy(1));
  ASSERT_TRUE(WaitForServer(1));
  engine.Step(1, 1.5f);
  EXPECT_EQ(Await(send), SendResult::Success);
  EXPECT_EQ(handled, Strings{"buy:11"});
}

TEST_F(RunnerTest, AResetConnectionFailsTheSendWithoutRetryAndFreesThePostLine) {
  TestNet::RawServer raw(TestNet::RawServer::Mode::Reset);
  configuration->Url = raw.Url();
  Build(10000, 3);
  const int64_t before = RR::Runner::TaskRequestRunner::LastOpId();
  auto send = module->SendRequest(Buy(1));
  ASSERT_TRUE(PumpUntilDone(send));
  ASSERT_TRUE(send.IsFaulted());
  try {
    // Any other exception type would escape this try block and fail the test, so the type is
    // checked as well as the code.
    std::rethrow_exception(send.Exception());
  } catch (const platform::net::HttpRequestException& e) {
    EXPECT_EQ(e.Error, platform::net::HttpRequestError::ResponseEnded);
  }
  EXPECT_EQ(raw.Count(), 1);
  // The exchange still gets its end hook, but a broken connection ends the send by exception and
  // reports no error hook.
  EXPECT_EQ(diagnostics->Trace(before), (Strings{"request@1", "end@1"}));

  configuration->Url = server.Url();
  // This POST would wait forever if the failed one still held the line.
  EXPECT_EQ(Await(module->SendRequest(Buy(2))), SendResult::Success);
}

TEST_F(RunnerTest, ATruncatedAnswerFailsTheSendWithoutRetryAsAnAnswerThatBrokeOff) {
  TestNet::RawServer raw(TestNet::RawServer::Mode::Truncated);
  configuration->Url = raw.Url();
  Build();
  // A ping goes out as a GET, so this covers the failure away from the post line. The count of 1
  // below shows that the remaining attempts weren't used.
  auto send = module->SendRequest(Ping(1));
  ASSERT_TRUE(PumpUntilDone(send));
  try {
    std::rethrow_exception(send.Exception());
  } catch (const platform::net::HttpRequestException& e) {
    EXPECT_EQ(e.Error, platform::net::HttpRequestError::ResponseEnded);
  }
  EXPECT_EQ(raw.Count(), 1);
}

TEST_F(RunnerTest, PostsGoOneAtATimeInIssueOrderWhileAGetOverlaps) {
  Build();
  server.Push({200, Text(Frame(4, 0, Bytes(BuyResponse{}), std::nullopt)), true});
  auto first = Buy(1);
  auto second = Buy(2);
  auto a = module->SendRequest(first);
  auto b = module->SendRequest(second);
  // The first POST must reach the server before the GET is sent, otherwise the GET could take the
  // held answer.
  ASSERT_TRUE(WaitForServer(1));
  auto get = module->SendRequest(Ping(3));
  EXPECT_EQ(Await(get), SendResult::Success);
  EXPECT_FALSE(a.IsCompleted());
  EXPECT_FALSE(b.IsCompleted());
  // The two requests are the first POST and the GET. The second POST hasn't left the client, since
  // the first is still unanswered.
  EXPECT_EQ(server.Count(), 2);
  server.Release();
  EXPECT_EQ(Await(a), SendResult::Success);
  EXPECT_EQ(Await(b), SendResult::Success);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].Body, BodyOf(first));
  EXPECT_EQ(requests[1].Method, "GET");
  EXPECT_EQ(requests[2].Body, BodyOf(second));
}

TEST_F(RunnerTest, AnExchangeOutlivesTheLastOwnerOfItsRunner) {
  Build();
  server.Push({200, Text(Frame(2, 0, Bytes(PingResponse{}), std::nullopt)), true});
  // Goes to the runner directly, so the task gives the exchange's own result and not a SendResult.
  auto send = runner->RunRequest(Ping(1));
  ASSERT_TRUE(WaitForServer(1));
  // The module shares ownership of the runner, so both must let go before the exchange is left on
  // its own.
  module.reset();
  runner.reset();
  server.Release();
  ASSERT_TRUE(PumpUntilDone(send));
  EXPECT_TRUE(send.Result().Success());
}

TEST_F(RunnerTest, AFailedRequestBuildFreesThePostLine) {
  Build();
  session->AddTwice = true;  // the header map refuses the second value
  auto failed = module->SendRequest(Buy(1));
  ASSERT_TRUE(PumpUntilDone(failed));
  EXPECT_TRUE(failed.IsFaulted());
  session->AddTwice = false;
  EXPECT_EQ(Await(module->SendRequest(Buy(2))), SendResult::Success);
  // Only the second request arrived. The first failed while its data was being built, before
  // anything was sent.
  EXPECT_EQ(server.Count(), 1);
}

TEST_F(RunnerTest, UnmarkingThePostLineLetsTheNextPostGo) {
  Build();
  server.Push({200, Text(Frame(4, 0, Bytes(BuyResponse{}), std::nullopt)), true});
  auto a = module->SendRequest(Buy(1));
  auto b = module->SendRequest(Buy(2));
  ASSERT_TRUE(WaitForServer(1));
  // Frees the line by hand while the first POST is still unanswered, so two POSTs are open at
  // once.
  runner->UnmarkSyncOperationInProgress();
  EXPECT_TRUE(WaitForServer(2));
  // The second send finishes first, and the freed line doesn't disturb the first, which succeeds
  // once it is released.
  EXPECT_EQ(Await(b), SendResult::Success);
  server.Release();
  EXPECT_EQ(Await(a), SendResult::Success);
}

TEST_F(RunnerTest, QuitAlreadySetCancelsBeforeAnythingIsBuilt) {
  Build();
  platform::engine::ApplicationQuit::Cancel();
  const int64_t before = RR::Runner::TaskRequestRunner::LastOpId();
  EXPECT_EQ(Await(module->SendRequest(Buy(1))), SendResult::Canceled);
  // No exchange number was given out, so both hooks carry id 0, shown as -1.
  EXPECT_EQ(diagnostics->Trace(before), (Strings{"end@-1", "error:canceled@-1"}));
  EXPECT_EQ(server.Count(), 0);
  // The untouched session shows that the request data was never built.
  EXPECT_TRUE(session->Calls.empty());
}

TEST_F(RunnerTest, QuitDuringAnExchangeAbortsItAsATimeOut) {
  Build(10000, 1);
  server.SetDefault({200, "", true});
  auto send = module->SendRequest(Buy(1));
  ASSERT_TRUE(WaitForServer(1));
  engine.Quit();
  // Once an exchange is running, a quit is reported as Timeout and not as Canceled, the result of
  // a quit set beforehand.
  EXPECT_EQ(Await(send), SendResult::Timeout);
  EXPECT_EQ(platform::net::WebRequest::RunningCount(), 0u);
}

TEST_F(RunnerTest, NoNetworkOrNoAttemptsSendNothing) {
  Build();
  // The second argument overrides the attempt count given to Build, here 3, for this one send.
  EXPECT_EQ(Await(module->SendRequest(Buy(1), 0)), SendResult::OutOfReconnectionAttempts);
  reachability->Reachable = false;
  EXPECT_EQ(Await(module->SendRequest(Buy(1))), SendResult::ConnectionLost);
  // The total covers both sends: one check for the send with no attempts, whose network was
  // reachable, and two for this one.
  EXPECT_EQ(reachability->Checks, 3);  // mobile, then Wi-Fi when that failed
  EXPECT_EQ(server.Count(), 0);
  EXPECT_TRUE(diagnostics->Hooks().empty());
}

TEST_F(RunnerTest, AFailingHandlerFailsTheSendWithTheInvocationError) {
  Build();
  binding->OperationResponseHandlerSubscribe(
      *ops->Buy, Client::OperationResponseHandler<BuyResponse>([](const BuyResponse&) { throw platform::FormatException("bad"); }));
  auto send = module->SendRequest(Buy(1));
  ASSERT_TRUE(PumpUntilDone(send));
  try {
    std::rethrow_exception(send.Exception());
  } catch (const RR::Models::RequestHandlerInvocationException& e) {
    // The handler's own exception is wrapped, and the message names the operation, not the text
    // "bad".
    EXPECT_EQ(e.Message(), "Handler of Buy operation throws an exception");
  }
}

TEST_F(RunnerTest, CallbacksAddedDuringAnAttemptStayForTheLaterOnes) {
  class Adding final : public RR::IDiagnostics {
   public:
    std::atomic<int>* calls;
    void OnRequest(RR::Models::RequestInfo<>&, const Http::Operations::RequestData&, int64_t) override {}
    void OnResponse(RR::Models::RequestInfo<>& info, const RR::Models::ResponseData&, int64_t) override {
      // Adds one more success callback for each response, whatever its status. The pointer is
      // copied into the callback, so it doesn't depend on this observer staying alive.
      info.AddCallbacks({}, {}, Client::SuccessHandler([c = calls] { ++*c; }));
    }
    void OnError(RR::Models::RequestInfo<>&, const RR::Models::Errors::ErrorBase&, int64_t) override {}
  };
  std::atomic<int> calls{0};
  auto adding = std::make_shared<Adding>();
  adding->calls = &calls;
  // Built by hand so that the adding observer takes the place of the recording one. This runner
  // gets no quit token.
  runner = std::make_shared<RR::Runner::TaskRequestRunner>(std::make_shared<Http::Client::Transport::EngineTransportLayer>(),
                                                           10000);
  module = std::make_unique<RR::NetworkingModule>(runner, reachability, adding, RR::AuthenticationHandler(), 3);
  server.Push({500});
  EXPECT_EQ(Await(module->SendRequest(Buy(1))), SendResult::Success);
  // The 500 added one callback and the 200 another. Both run on success, so the one from the
  // failed attempt was kept.
  EXPECT_EQ(calls.load(), 2);
}

TEST_F(RunnerTest, ACombinedObserverLogsAFailingMemberAndGoesOn) {
  struct Failing final : RR::IDiagnostics {
    void OnRequest(RR::Models::RequestInfo<>&, const Http::Operations::RequestData&, int64_t) override {}
    void OnResponse(RR::Models::RequestInfo<>&, const RR::Models::ResponseData&, int64_t) override {}
    void OnError(RR::Models::RequestInfo<>&, const RR::Models::Errors::ErrorBase&, int64_t) override {}
    void OnExchangeEnd(RR::Models::RequestInfo<>&, int64_t) override { throw platform::FormatException("observer broke"); }
  };
  auto writer = std::make_shared<Orvendal::Logger::CapturingLogWriter>();
  Orvendal::Logger::Log::SetLogger(std::make_shared<Orvendal::Logger::BasicLog>(Orvendal::Logger::LogLevel::All, writer));
  // The failing member stands first, so the recording one is reached only if the loop continues
  // after the exception.
  RR::CombinedDiagnostics combined({std::make_shared<Failing>(), diagnostics});
  combined.OnExchangeEnd(*Buy(1), 42);
  // The logger is global and is cleared before the checks, because a failing ASSERT leaves the
  // test at once.
  Orvendal::Logger::Log::SetLogger(nullptr);
  // Subtracting 0 leaves the id as passed, 42.
  EXPECT_EQ(diagnostics->Trace(0), Strings{"end@42"});
  ASSERT_EQ(writer->Entries().size(), 1u);
  EXPECT_NE(writer->Entries()[0].text.find("throw exception: FormatException: observer broke"), std::string::npos)
      << writer->Entries()[0].text;
  // The log entry also names the type of the member that threw, so the faulty observer can be
  // found.
  EXPECT_NE(writer->Entries()[0].text.find("Failing"), std::string::npos);
}

}  // namespace
}  // namespace TestProtocol
