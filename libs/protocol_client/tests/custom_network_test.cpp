// The send cycle end to end over loopback HTTP: containers, resends and
// failures as the caller sees them, and when the caller resumes.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "libs/foundation/capturing_log_writer.h"
#include "libs/protocol_client/custom_network_code.h"
#include "libs/protocol_client/tests/runner_fixture.h"
#include "platform/engine/application_quit.h"

using namespace Orvendal::Protocol;

namespace TestProtocol {
namespace {

using namespace Orvendal::Protocol::Http::Client::CustomNetwork;
using Orvendal::Logger::CapturingLogWriter;
using platform::async::Task;
using RR::SendResult;
using Strings = std::vector<std::string>;

// Fills the network's events parameter; these cases use no events.
struct NoEvents {};
using Network = CustomNetwork<TestOperations, NoEvents, Delta, TestSession, TestOperationCode, TestErrorCode>;
using BuyContainer = ResponseContainer<BuyResponse, TestErrorCode>;

// Rethrows to get at the type: a platform exception gives its own name and everything else gives
// "other". The pointer must not be null, as rethrow_exception requires a stored exception.
std::string NameOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const platform::Exception& e) {
    return std::string(e.name());
  } catch (...) {
    return "other";
  }
}

// A send-error handler that gives the scripted answers in order (Unhandled
// once they run out) and records what it was asked.
class ScriptedErrorHandler final : public IRequestSendErrorHandler {
 public:
  using Answer = std::function<Task<ErrorHandleResult>()>;
  // Holds functions instead of finished tasks, so an answer is made when the question comes and
  // may run code first, such as quitting the application.
  std::deque<Answer> Answers;
  Strings Asked;
  // Runs after the question is recorded and before the answer is made, so a test can change the
  // conditions a resend will meet.
  std::function<void()> OnAsked;

  // Adds to the end of the queue. Answers left over from one send go to the next, so tests that
  // loop over cases clear the queue first.
  void Give(std::initializer_list<ErrorHandleResult> results) {
    for (ErrorHandleResult result : results) Answers.push_back([result] { return Task<ErrorHandleResult>::FromResult(result); });
  }
  // The failure is in the returned task, not thrown from Handle. Its type differs from the
  // InvalidOperationException that an undecodable frame raises, so NameOf can tell the two apart.
  void Throw() {
    Answers.push_back([] { return Task<ErrorHandleResult>::FromException(std::make_exception_ptr(platform::InvalidCastException("popup"))); });
  }

  // Each overload records its own form, so Asked shows which path was taken: "Buy send Timeout",
  // "Buy error InvalidOperationException" or "Buy code 9 no gold". A missing debug message is
  // written as "-".
  Task<ErrorHandleResult> Handle(const Operation& operation, const Request&, SendResult sendResult) override {
    return Next(operation.CodeName() + " send " + Orvendal::EnumToString(sendResult));
  }
  Task<ErrorHandleResult> Handle(const Operation& operation, const Request&, std::exception_ptr exception) override {
    return Next(operation.CodeName() + " error " + NameOf(exception));
  }
  Task<ErrorHandleResult> Handle(const Operation& operation, const Request&, int16_t errorCode,
                                 const std::optional<std::string>& debugMessage) override {
    return Next(operation.CodeName() + " code " + std::to_string(errorCode) + " " + debugMessage.value_or("-"));
  }

 private:
  Task<ErrorHandleResult> Next(std::string asked) {
    Asked.push_back(std::move(asked));
    if (OnAsked) OnAsked();
    if (Answers.empty()) return Task<ErrorHandleResult>::FromResult(ErrorHandleResult::Unhandled);
    // Taken off the queue before it runs, so a question that follows from this answer finds the
    // next one in front.
    Answer answer = std::move(Answers.front());
    Answers.pop_front();
    return answer();
  }
};

// An observer that adds a fail and a success callback to every request, as
// the operation logger does; they run after the facade's own.
class CallbackObserver final : public RR::IDiagnostics {
 public:
  // Both functions are looked up when the callback runs, not when it is added, so a test may set
  // them at any time before that.
  std::function<void()> OnFail;
  std::function<void()> OnSuccess;
  void OnRequest(RR::Models::RequestInfo<>&, const Http::Operations::RequestData&, int64_t) override {}
  void OnResponse(RR::Models::RequestInfo<>& info, const RR::Models::ResponseData&, int64_t) override {
    // The handlers hold a plain pointer to this observer, so it has to outlive the requests it saw
    // answered; the fixture and the networking module share its ownership.
    info.AddCallbacks({}, Client::FailHandler([this](int16_t, const std::optional<std::string>&) {
                        if (OnFail) OnFail();
                      }),
                      Client::SuccessHandler([this] {
                        if (OnSuccess) OnSuccess();
                      }));
  }
  void OnError(RR::Models::RequestInfo<>&, const RR::Models::Errors::ErrorBase&, int64_t) override {}
};

// The network replaces every request with item 99.
class ReplacingNetwork final : public Network {
 public:
  using Network::Network;
  // Counts runs of the hook, to compare with the number of requests the server received.
  int Calls = 0;

 protected:
  // The request comes by reference, so the assignment changes what is sent; the operation and the
  // callbacks stay as they were.
  void ProcessOperation(const HttpOperation*&, Orvendal::ByteParser::Object& request, Http::Client::BaseHttpCallbacks&) override {
    ++Calls;
    BuyRequest replacement;
    replacement.ItemId = 99;
    request = Orvendal::ByteParser::Object(replacement);
  }
};

// Scripted answers hold their body as a string, so the frame's bytes are converted here.
std::string FrameText(uint8_t code, int16_t returnCode, std::optional<std::vector<uint8_t>> response,
                      std::optional<std::vector<uint8_t>> delta, std::optional<std::string> message = {}) {
  return Text(Frame(code, returnCode, std::move(response), std::move(delta), std::move(message)));
}
std::vector<uint8_t> BuyBytes(int32_t price) {
  BuyResponse buy;
  buy.Price = price;
  return Bytes(buy);
}
std::vector<uint8_t> GoldBytes(int32_t gold) {
  Delta delta;
  delta.Gold = gold;
  return Bytes(delta);
}

// Joins a real runner and transport to the loopback server, with the error handler, observer and
// log under the test's control. The delta handler, the callbacks and the caller's resumption all
// write to `order`, so one list shows their sequence.
class CustomNetworkTest : public RunnerFixture {
 protected:
  CustomNetworkTest() {
    log = CapturingLogWriter::InstallGlobal();
    binding->PostProcessHandlerSubscribe(
        Client::OperationProcessHandler<Delta>([this](const Delta& d) { order.push_back("post:" + std::to_string(d.Gold)); }));
  }
  // The logger is process-wide, so it is taken out again; otherwise later tests would go on
  // writing to this test's log.
  ~CustomNetworkTest() override { Orvendal::Logger::Log::SetLogger(nullptr); }

  // Each call makes a new runner and network, but the session, error handler, observer and
  // reachability are the fixture's. Leftover answers and counts therefore carry over between
  // networks of one test. The timeout is in milliseconds.
  template <class N = Network>
  std::shared_ptr<N> MakeNetwork(int64_t timeout = 10000, int32_t retries = 1) {
    runner = std::make_shared<RR::Runner::TaskRequestRunner>(std::make_shared<Http::Client::Transport::EngineTransportLayer>(),
                                                            timeout, platform::engine::ApplicationQuit::Token());
    auto shared = std::make_shared<RR::NetworkingModule>(runner, reachability, observer, RR::AuthenticationHandler{}, retries);
    auto listener = std::make_shared<RR::NetworkListener>(shared, nullptr);
    auto network = std::make_shared<N>(session, ops, std::make_shared<NoEvents>(), listener, nullptr, client);
    network->RequestErrorHandler = handler;
    return network;
  }
  static BuyRequest Item(int32_t id) {
    BuyRequest request;
    request.ItemId = id;
    return request;
  }
  template <class N>
  Task<BuyContainer> SendBuy(N& network, int32_t item) {
    return network.SendRequestAsync([](const TestOperations& o) { return o.Buy; }, Item(item));
  }
  // Records "caller" when the caller would resume.
  void Resumes(const Task<BuyContainer>& task) {
    task.OnCompleted([this] { order.push_back("caller"); });
  }
  // Uses EXPECT because the ASSERT macros only work in functions that return void.
  std::exception_ptr Failure(const Task<BuyContainer>& task) {
    EXPECT_TRUE(PumpUntilDone(task));
    EXPECT_TRUE(task.IsFaulted());
    return task.Exception();
  }
  // Tells requests apart by their exact body, so sends that are to be counted separately need
  // different item ids.
  int ServerBodies(int32_t item) { return server.CountBody(Text(Bytes(Item(item)))); }

  std::shared_ptr<CapturingLogWriter> log;
  std::shared_ptr<ScriptedErrorHandler> handler = std::make_shared<ScriptedErrorHandler>();
  std::shared_ptr<CallbackObserver> observer = std::make_shared<CallbackObserver>();
  Strings order;
};

TEST_F(CustomNetworkTest, ASuccessfulSendResumesTheCallerAfterTheDeltaAndEverySuccessHandler) {
  auto network = MakeNetwork();
  // Code 4 is Buy and return code 0 is success; the frame carries a price of 11 and a delta of 5
  // gold.
  server.Push({200, FrameText(4, 0, BuyBytes(11), GoldBytes(5))});
  observer->OnSuccess = [this] { order.push_back("success-callback"); };
  auto task = SendBuy(*network, 1);
  Resumes(task);
  const BuyContainer container = Await(task);
  ASSERT_TRUE(container.Success());
  EXPECT_EQ(container.Response()->Price, 11);
  EXPECT_EQ(container.Error(), nullptr);
  // The caller comes last, so the delta has been processed by the time it reads its container.
  EXPECT_EQ(order, (Strings{"post:5", "success-callback", "caller"}));
  EXPECT_TRUE(handler->Asked.empty());
}

TEST_F(CustomNetworkTest, AResultCodeGivesAnErrorContainerWithoutResendOrLogLine) {
  auto network = MakeNetwork();
  server.Push({200, FrameText(4, 9, std::nullopt, GoldBytes(2), "no gold")});
  handler->Give({ErrorHandleResult::Unhandled});
  auto task = SendBuy(*network, 1);
  Resumes(task);
  const BuyContainer container = Await(task);
  ASSERT_FALSE(container.Success());
  EXPECT_EQ(container.Response(), nullptr);
  EXPECT_EQ(container.Error()->ErrorCode, TestErrorCode::BuyFail);
  EXPECT_EQ(container.Error()->DebugMessage, "no gold");
  EXPECT_EQ(handler->Asked, Strings{"Buy code 9 no gold"});
  // A delta that comes with a failure code is still processed, and before the caller resumes.
  EXPECT_EQ(order, (Strings{"post:2", "caller"}));
  EXPECT_EQ(server.Count(), 1);
  // The global log only says the library channels have no logger.
  EXPECT_TRUE(log->Texts(CapturingLogWriter::Op::Error).empty());
}

TEST_F(CustomNetworkTest, ResultCodesReachTheCallerUnlessTheHandlerAsksForAResend) {
  // Ignored and no handler at all end as Unhandled does; a code nothing names passes unchanged.
  const struct {
    const char* name;
    bool withHandler;
    // The number 7 names no ErrorHandleResult. After a result code it counts as Unhandled; after a
    // send result or a raised error it fails the task, as AnInvalidAnswerFailsTheTaskNamingIt
    // shows.
    ErrorHandleResult answer;
    // TestErrorCode has no name for 1234, yet the container must give back the same number.
    int16_t code;
  } cases[] = {{"unhandled", true, ErrorHandleResult::Unhandled, 9},
               {"ignored", true, ErrorHandleResult::Ignored, 9},
               {"outside the enumeration", true, static_cast<ErrorHandleResult>(7), 9},
               {"no handler", false, ErrorHandleResult::Unhandled, 1234}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto network = MakeNetwork();
    if (!c.withHandler) network->RequestErrorHandler = nullptr;
    handler->Answers.clear();
    handler->Give({c.answer});
    server.Push({200, FrameText(4, c.code, std::nullopt, std::nullopt)});
    const BuyContainer container = Await(SendBuy(*network, 1));
    ASSERT_FALSE(container.Success());
    EXPECT_EQ(static_cast<int16_t>(container.Error()->ErrorCode), c.code);
    EXPECT_FALSE(container.Error()->DebugMessage.has_value());
  }
  // One request for each case, so none of these answers led to a resend.
  EXPECT_EQ(server.Count(), 4);
}

TEST_F(CustomNetworkTest, AResendForAResultCodeStartsInTheSameTurnAndTheCallerGetsTheLastOutcome) {
  auto network = MakeNetwork();
  server.Push({200, FrameText(4, -5, std::nullopt, std::nullopt, "maintenance")});
  server.Push({200, FrameText(4, 0, BuyBytes(12), std::nullopt)});
  handler->Give({ErrorHandleResult::NeedResend});
  // Stays -1 if the callback never runs, which the check for 2 would catch.
  int checksAtFailCallback = -1;
  // The facade's own fail handler runs before this callback and has by then asked for the answer
  // and started the resend. Each pass checks the network once here, which makes 2.
  observer->OnFail = [&] { checksAtFailCallback = reachability->Checks; };
  const BuyContainer container = Await(SendBuy(*network, 3));
  // The second pass had checked the network before the first answer's dispatch ended.
  EXPECT_EQ(checksAtFailCallback, 2);
  ASSERT_TRUE(container.Success());
  EXPECT_EQ(container.Response()->Price, 12);
  EXPECT_EQ(ServerBodies(3), 2);
  EXPECT_EQ(handler->Asked, Strings{"Buy code -5 maintenance"});
}

TEST_F(CustomNetworkTest, AResendForASendResultWaitsForALaterTurnAndRereadsTheSession) {
  auto network = MakeNetwork();
  reachability->Reachable = false;
  handler->Give({ErrorHandleResult::NeedResend});
  // The network comes back only after the first pass has given up, so the second pass finds it
  // reachable.
  handler->OnAsked = [this] { reachability->Reachable = true; };
  server.Push({200, FrameText(4, 0, BuyBytes(13), std::nullopt)});
  auto task = SendBuy(*network, 4);
  // The handler answered at once, yet the second pass has not started.
  EXPECT_EQ(handler->Asked, Strings{"Buy send ConnectionLost"});
  // Both checks belong to the first pass, made with the one retry MakeNetwork allows; a second
  // pass already started would have raised the number.
  EXPECT_EQ(reachability->Checks, 2);
  const BuyContainer container = Await(task);
  ASSERT_TRUE(container.Success());
  EXPECT_EQ(container.Response()->Price, 13);
  // The first pass ended at the network check and never built a request, so the only call is the
  // one the second pass made when it built its own.
  EXPECT_EQ(session->Calls.size(), 1u);
}

// A process about to end waits on this count: a call is under way from its
// start, through a resend's wait for a later turn, until its send cycle ends
// and its caller has heard, whatever the outcome.
TEST_F(CustomNetworkTest, ACallIsUnderWayUntilItsSendCycleEndsThroughAResend) {
  using Http::Client::CustomNetwork::CallsUnderWay;
  auto network = MakeNetwork();
  // The count covers the whole process, not one network, so the checks are relative to its value
  // here.
  const int64_t before = CallsUnderWay::Count();
  reachability->Reachable = false;
  // The first answer goes to item 4 and the second to item 5. When the resend of item 4 ends with
  // code 7 the script is empty, which gives Unhandled again.
  handler->Give({ErrorHandleResult::NeedResend, ErrorHandleResult::Unhandled});
  server.Push({200, FrameText(4, 7, std::nullopt, std::nullopt)});
  auto resent = SendBuy(*network, 4);
  EXPECT_EQ(CallsUnderWay::Count(), before + 1);
  // The second send fails in the same turn: its cycle is over, the first's
  // waits, and the failure is on its way to its caller.
  auto failed = SendBuy(*network, 5);
  EXPECT_EQ(CallsUnderWay::Count(), before + 2);
  // Set before any frame runs, so the waiting second pass of item 4 meets a reachable network.
  reachability->Reachable = true;
  EXPECT_TRUE(PumpUntilDone(resent));
  EXPECT_TRUE(PumpUntilDone(failed));
  EXPECT_TRUE(failed.IsFaulted());
  // A call leaves the count after its caller has heard, which may be later than the task's
  // completion, so this needs frames of its own.
  EXPECT_TRUE(Pump([&] { return CallsUnderWay::Count() == before; })) << CallsUnderWay::Count() - before;
  // The first pass of item 4 never reached the server; only the resend did.
  EXPECT_EQ(ServerBodies(4), 1);
}

// The caller hears the outcome while the call is still counted, so a next
// call sent on hearing joins the count before the first leaves it.
TEST_F(CustomNetworkTest, ACallIsUnderWayUntilItsCallerHasHeardTheOutcome) {
  using Http::Client::CustomNetwork::CallsUnderWay;
  auto network = MakeNetwork();
  const int64_t before = CallsUnderWay::Count();
  server.Push({200, FrameText(4, 7, std::nullopt, std::nullopt)});
  auto task = SendBuy(*network, 4);
  int64_t onHearing = -1;
  task.OnCompleted([&] { onHearing = CallsUnderWay::Count(); });
  EXPECT_TRUE(PumpUntilDone(task));
  // A completed task does not mean its continuation has run, so the hearing is waited for
  // separately.
  EXPECT_TRUE(Pump([&] { return onHearing >= 0; }));
  EXPECT_EQ(onHearing, before + 1);
  EXPECT_TRUE(Pump([&] { return CallsUnderWay::Count() == before; })) << CallsUnderWay::Count() - before;
}

// The application quits while the handler's popup is up, and the popup's
// close asks for a resend, by either path: the call is dropped with nothing
// sent again, its caller's wait goes, and nothing is reported.
TEST_F(CustomNetworkTest, AResendAskedForAfterTheQuitIsDroppedAndSendsNothing) {
  using Http::Client::CustomNetwork::CallsUnderWay;
  struct Case {
    const char* path;
    bool reachable;
    int32_t item;
  };
  for (const Case& c : {Case{"a result code", true, 7}, Case{"a send result", false, 8}}) {
    SCOPED_TRACE(c.path);
    auto network = MakeNetwork();
    const int64_t before = CallsUnderWay::Count();
    reachability->Reachable = c.reachable;
    // The unreachable case never gets to the server, so an answer pushed for it would stay unused.
    if (c.reachable) server.Push({200, FrameText(4, -5, std::nullopt, std::nullopt, "maintenance")});
    // Quitting inside the answer places the quit after the first pass has its outcome and before
    // the resend is acted on.
    handler->Answers.push_back([] {
      platform::engine::ApplicationQuit::Cancel();
      return Task<ErrorHandleResult>::FromResult(ErrorHandleResult::NeedResend);
    });
    auto task = SendBuy(*network, c.item);
    // The task never completes here, so the count is what shows that the call has ended; waiting
    // for the task would only run out the time.
    EXPECT_TRUE(Pump([&] { return CallsUnderWay::Count() == before; })) << CallsUnderWay::Count() - before;
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(ServerBodies(c.item), c.reachable ? 1 : 0);
    EXPECT_EQ(handler->Asked.size(), 1u);
    EXPECT_TRUE(log->Texts(CapturingLogWriter::Op::Error).empty());
    // The quit signal is process-wide: without the reset the next case would build its runner on a
    // token already cancelled. The checks above do not end the test on failure, so the reset is
    // still reached.
    platform::engine::ApplicationQuit::Reset();
    handler->Asked.clear();
  }
}

TEST_F(CustomNetworkTest, AnUnsuccessfulSendFailsTheTaskWithOneErrorLine) {
  auto network = MakeNetwork(1000, 1);
  // Every request gets an answer that is held back, so the exchange can only end by its timeout.
  server.SetDefault({200, "", true});
  handler->Give({ErrorHandleResult::Unhandled});
  auto task = SendBuy(*network, 1);
  ASSERT_TRUE(WaitForServer(1));
  // Runs once the server has the request, so the exchange is in flight. The timeout follows the
  // engine's clock, so one frame of 1.5 seconds passes the 1000 ms limit without real waiting.
  engine.Step(1, 1.5f);
  const std::exception_ptr error = Failure(task);
  try {
    std::rethrow_exception(error);
  } catch (const RequestSendUnsuccessfulException& e) {
    EXPECT_EQ(e.SendResult, SendResult::Timeout);
    EXPECT_STREQ(e.what(), "Request send failed with result: Timeout");
  }
  EXPECT_EQ(log->Texts(CapturingLogWriter::Op::Error), Strings{"Request Buy finished unsuccessfully Timeout"});
  EXPECT_EQ(handler->Asked, Strings{"Buy send Timeout"});
}

TEST_F(CustomNetworkTest, IgnoredToASendResultCompletesTheTaskAsUnhandled) {
  auto network = MakeNetwork();
  reachability->Reachable = false;
  handler->Give({ErrorHandleResult::Ignored});
  auto task = SendBuy(*network, 1);
  const std::exception_ptr error = Failure(task);
  // Ignored is no quieter than Unhandled after a send result: the task fails with the same
  // exception and the same error line is written.
  EXPECT_EQ(NameOf(error), "RequestSendUnsuccessfulException");
  EXPECT_EQ(log->Texts(CapturingLogWriter::Op::Error), Strings{"Request Buy finished unsuccessfully ConnectionLost"});
}

TEST_F(CustomNetworkTest, AnInvalidAnswerFailsTheTaskNamingIt) {
  // To a send result without an inner error; to an error raised while sending with it.
  const struct {
    const char* name;
    bool reachable;
    bool innerExpected;
  } cases[] = {{"send result", false, false}, {"raised error", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto network = MakeNetwork();
    reachability->Reachable = c.reachable;
    // The body cannot be decoded, which is the raised error of the second case. The first case
    // never uses its answer, so the second takes that one; the text is the same, so it makes no
    // difference.
    server.Push({200, "not a frame"});
    handler->Answers.clear();
    handler->Give({static_cast<ErrorHandleResult>(7)});
    const std::exception_ptr error = Failure(SendBuy(*network, 1));
    try {
      std::rethrow_exception(error);
    } catch (const platform::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "IRequestSendErrorHandler returned invalid ErrorHandleResult: 7");
      EXPECT_EQ(e.InnerException() != nullptr, c.innerExpected);
    }
  }
}

TEST_F(CustomNetworkTest, ErrorsRaisedWhileSendingOrByTheHandlerFailTheTask) {
  auto network = MakeNetwork();
  // A default instead of a scripted answer, because both of the next two sends need it.
  server.SetDefault({200, "not a frame"});
  // No handler: the decoding error itself.
  network->RequestErrorHandler = nullptr;
  EXPECT_EQ(NameOf(Failure(SendBuy(*network, 1))), "InvalidOperationException");
  // A handler that fails while deciding fails the caller with its error.
  network->RequestErrorHandler = handler;
  handler->Throw();
  // The handler's own error replaces the decoding error it was asked about.
  EXPECT_EQ(NameOf(Failure(SendBuy(*network, 1))), "InvalidCastException");
  EXPECT_EQ(handler->Asked, Strings{"Buy error InvalidOperationException"});
  // A handler asking for a resend of a result code and then failing.
  server.SetDefault({200, FrameText(4, -5, std::nullopt, std::nullopt)});
  // The first -5 is answered with a resend, the default answer gives -5 again, and that second
  // question gets the failing answer.
  handler->Give({ErrorHandleResult::NeedResend});
  handler->Throw();
  EXPECT_EQ(NameOf(Failure(SendBuy(*network, 1))), "InvalidCastException");
}

TEST_F(CustomNetworkTest, AnErrorAfterTheSuccessCallbackKeepsTheContainerAndIsLogged) {
  auto network = MakeNetwork();
  network->RequestErrorHandler = nullptr;
  server.Push({200, FrameText(4, 0, BuyBytes(11), std::nullopt)});
  // Thrown after the container has been set, so the task can no longer fail and the error is left
  // to the log.
  observer->OnSuccess = [] { throw platform::InvalidOperationException("late"); };
  auto task = SendBuy(*network, 1);
  EXPECT_TRUE(Await(task).Success());
  const Strings errors = log->Texts(CapturingLogWriter::Op::Error);
  ASSERT_EQ(errors.size(), 1u);
  // Finding the text at position 0 is a starts-with check; the rest of the line is not fixed. The
  // callback's error appears under the name of the exception that wraps it.
  EXPECT_EQ(errors[0].rfind("Request Buy failed after its result was set: RequestHandlerInvocationException", 0), 0u) << errors[0];
}

TEST_F(CustomNetworkTest, EmptyArgumentsLeaveTheCallItself) {
  auto network = MakeNetwork();
  std::function<std::shared_ptr<BuyOperation>(const TestOperations&)> none;
  // Both arguments are missing here and the error names the selector, so that one is checked
  // first. The exception comes out of the call itself, with no task to wait for.
  try {
    (void)network->SendRequestAsync(none, std::nullopt);
    FAIL();
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "operationSelector");
  }
  try {
    (void)network->SendRequestAsync([](const TestOperations& o) { return o.Buy; }, std::nullopt);
    FAIL();
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "request");
  }
  EXPECT_EQ(server.Count(), 0);
}

TEST_F(CustomNetworkTest, ARequestReplacedByTheHookIsSentByEveryPass) {
  auto network = MakeNetwork<ReplacingNetwork>();
  server.Push({200, FrameText(4, -5, std::nullopt, std::nullopt)});
  server.Push({200, FrameText(4, 0, BuyBytes(1), std::nullopt)});
  handler->Give({ErrorHandleResult::NeedResend});
  EXPECT_TRUE(Await(SendBuy(*network, 1)).Success());
  // Item 1 was asked for, but the first send and the resend both carry the replacement.
  EXPECT_EQ(ServerBodies(99), 2);
  // The hook runs once for the whole call; the resend uses the request it left behind.
  EXPECT_EQ(network->Calls, 1);
}

}  // namespace
}  // namespace TestProtocol
