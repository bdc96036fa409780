// The logging observers over loopback HTTP, on a device clock that stands
// still unless a case moves it.
#include <gtest/gtest.h>

#include "libs/foundation/capturing_log_writer.h"
#include "libs/protocol_client/request_diagnostics.h"
#include "libs/protocol_client/tests/runner_fixture.h"
#include "platform/engine/log_console.h"
#include "platform/system/device_clock.h"

namespace TestProtocol {
namespace {

using Orvendal::Logger::CapturingLogWriter;
using Op = CapturingLogWriter::Op;
using RR::SendResult;
using RR::Diagnostics::ParsedOperationsLogger;
using Strings = std::vector<std::string>;

// The time at which the fake clock stands when a case has not moved it, as the logger prints it.
constexpr const char* kNow = "2024-01-01T00:00:00.0000000Z";

class DiagnosticsTest : public RunnerFixture {
 protected:
  // Some cases install a global logger; clearing it here keeps it from outliving the fixture.
  ~DiagnosticsTest() override { Orvendal::Logger::Log::SetLogger(nullptr); }

  // Replaces the fixture's runner and module with ones that report to the observer. The retries
  // value counts attempts in all: with 1 a single 404 ends the send, with 2 a 500 is followed by a
  // second exchange. The timeout is in milliseconds.
  void BuildWith(std::shared_ptr<RR::IDiagnostics> observer, int32_t retries = 1, int64_t timeout = 10000) {
    runner = std::make_shared<RR::Runner::TaskRequestRunner>(std::make_shared<Http::Client::Transport::EngineTransportLayer>(),
                                                            timeout, platform::engine::ApplicationQuit::Token());
    module = std::make_unique<RR::NetworkingModule>(runner, reachability, std::move(observer), RR::AuthenticationHandler{}, retries);
  }
  // TestErrorCode is the enum that turns a failure code into a name, such as 9 into BuyFail.
  // Without a serializer the bodies are logged as "Parsing skipped".
  std::shared_ptr<ParsedOperationsLogger> Logger(bool withSerializer = true) {
    return ParsedOperationsLogger::For<TestErrorCode>(withSerializer ? std::make_shared<BinaryProtocolSerializer>() : nullptr, writer);
  }
  // Operation ids come from a static counter that earlier cases have already moved, so expected
  // ids are counted from the value read before the send: n is 1 for the first exchange and 2 for
  // the second.
  static std::string Id(int64_t before, int n) { return std::to_string(before + n); }
  template <class T>
  static std::string LogText(const T& record) {
    return Binary().ToString(record);
  }
  std::string BuyRequestText(int32_t item) {
    BuyRequest request;
    request.ItemId = item;
    return LogText(request);
  }
  std::string BuyResponseText(int32_t price) {
    BuyResponse response;
    response.Price = price;
    return LogText(response);
  }
  // The logged request size is that of the serialized body, so the expected number is computed
  // from the same record and not written out.
  size_t BuyBodySize(int32_t item) { return Bytes([&] { BuyRequest r; r.ItemId = item; return r; }()).size(); }

  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>();
  // Puts the fake clock in place for the life of the fixture. It takes clock, so it must stay
  // declared below it.
  platform::ScopedDeviceClock scopedClock{clock};
  std::shared_ptr<CapturingLogWriter> writer = std::make_shared<CapturingLogWriter>();
};

TEST_F(DiagnosticsTest, AnAnswerOf200GivesARequestLineThenAResponseLineAtDispatch) {
  BuildWith(Logger());
  const int64_t before = RR::Runner::TaskRequestRunner::LastOpId();
  // Error code 0 marks success. The response line gives the size of this whole frame, while its
  // text shows just the BuyResponse inside.
  const std::string responseBody = Text(Frame(4, 0, Bytes([] { BuyResponse b; b.Price = 11; return b; }()), std::nullopt));
  server.Push({200, responseBody});
  EXPECT_EQ(Await(module->SendRequest(Buy(3))), SendResult::Success);
  const std::vector<CapturingLogWriter::Entry> expected{
      {Op::Info, std::string(kNow) + " [Operation] Request: Buy id: " + Id(before, 1) + "; Size: " + std::to_string(BuyBodySize(3)) +
                     ";\nRequest: " + BuyRequestText(3)},
      {Op::Info, std::string(kNow) + " [Operation] Response: Buy id: " + Id(before, 1) + "; Time: 0ms; Size: " +
                     std::to_string(responseBody.size()) + "\nResponse: " + BuyResponseText(11)}};
  EXPECT_EQ(writer->Entries(), expected);
}

TEST_F(DiagnosticsTest, FailedAnswersTakeTheTimeAtTheAnswerAndPrintEachResponseAtDispatch) {
  auto logger = Logger();
  BuildWith(logger, 2);
  const int64_t before = RR::Runner::TaskRequestRunner::LastOpId();
  // Two exchanges of one send: a plain 500, then a 200 whose frame carries failure code 9.
  server.Push({500});
  server.Push({200, Text(Frame(4, 9, std::nullopt, std::nullopt, "nope"))});
  EXPECT_EQ(Await(module->SendRequest(Buy(1))), SendResult::Success);
  const Strings errors = writer->Texts(Op::Error);
  // In order: the error line of the 500, its response line, and the response line of the second
  // answer. A time of -1ms means that no start time was left for the id, because the answer had
  // already used it up.
  ASSERT_EQ(errors.size(), 3u);
  // The 500's time went to its answer, whose prints only run with a dispatch.
  EXPECT_EQ(errors[0], std::string(kNow) + " [Operation] Error: Buy finished in -1ms with error: "
                                           "Orvendal.Protocol.Http.Client.RequestRunner.Models.Errors.HttpError;\n Request: " +
                           BuyRequestText(1));
  // Both answers appended prints to the same request: one line per exchange.
  EXPECT_EQ(errors[1].substr(0, errors[1].find("; Size")), std::string(kNow) + " [Operation] Response: Buy id: " + Id(before, 1) + "; Time: 0ms");
  // Cut from the error on, so size and time play no part. The send counts as a success, yet the
  // failure code in the frame makes this an error line.
  EXPECT_EQ(errors[2].substr(errors[2].find("; Error")), "; Error: BuyFail (nope)");
  EXPECT_NE(errors[2].find("id: " + Id(before, 2) + ";"), std::string::npos);
  EXPECT_EQ(writer->Texts(Op::Info).size(), 2u);  // the two request lines
  // Every exchange must give up its tracking entry, or the logger would grow with each request.
  EXPECT_EQ(logger->Tracked(), 0u);
}

TEST_F(DiagnosticsTest, ATimeOutGivesAnErrorLineWithTheMeasuredTime) {
  BuildWith(Logger(), 1, 1000);
  // The last field holds the answer back, so the request can end by its timeout alone.
  server.SetDefault({200, "", true});
  auto send = module->SendRequest(Buy(1));
  // Waits for the request to arrive, so its start time is taken before the clock is moved.
  ASSERT_TRUE(WaitForServer(1));
  // Two clocks are at work: the timeout follows frame time, where 1.5 s passes the 1000 ms limit,
  // while the logged time follows the device clock and so reads 25ms.
  clock->Advance(platform::TimeSpan::FromMilliseconds(25));
  engine.Step(1, 1.5f);
  EXPECT_EQ(Await(send), SendResult::Timeout);
  const Strings errors = writer->Texts(Op::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Error: Buy finished in 25ms with error: Orvendal.Protocol.Http.Client.RequestRunner.Models.Errors.TimeoutError;"),
            std::string::npos);
}

TEST_F(DiagnosticsTest, AnExchangeEndedByATransportErrorIsNoLongerTracked) {
  // The server resets the connection instead of answering, which faults the send rather than
  // giving a SendResult.
  TestNet::RawServer raw(TestNet::RawServer::Mode::Reset);
  configuration->Url = raw.Url();
  auto logger = Logger();
  BuildWith(logger);
  auto send = module->SendRequest(Buy(1));
  EXPECT_TRUE(PumpUntilDone(send));
  EXPECT_TRUE(send.IsFaulted());
  // No error line is written for this ending, but the tracking entry still has to go.
  EXPECT_EQ(logger->Tracked(), 0u);
  EXPECT_TRUE(writer->Texts(Op::Error).empty());
}

TEST_F(DiagnosticsTest, SensitiveMembersNeverReachTheLog) {
  BuildWith(Logger());
  PingResponse pong;
  pong.Value = 5;
  pong.Secret = "session-secret";
  server.Push({200, Text(Frame(2, 0, Bytes(pong), std::nullopt))});
  PingRequest ping;
  ping.Token = "access-token-123";
  ping.Value = 4;
  // Built by hand so that the request carries a Token. The secrets are distinctive strings, so
  // finding either in a line can only mean that the member was printed.
  auto info = std::make_shared<Info>(*ops->Ping, Orvendal::ByteParser::Object(ping), Http::Client::BaseHttpCallbacks(), client, session);
  EXPECT_EQ(Await(module->SendRequest(info)), SendResult::Success);
  const auto entries = writer->Entries();
  ASSERT_EQ(entries.size(), 2u);
  for (const auto& entry : entries) {
    EXPECT_EQ(entry.text.find("access-token-123"), std::string::npos) << entry.text;
    EXPECT_EQ(entry.text.find("session-secret"), std::string::npos) << entry.text;
  }
  EXPECT_NE(entries[1].text.find("5"), std::string::npos);
}

TEST_F(DiagnosticsTest, TheOperationLoggerWithoutSerializerOrDisabledOrTrackingTwice) {
  // The logger is called directly here, without any exchange, so the ids 7 and 8 are free choices.
  auto logger = Logger(false);
  auto info = Buy(1);
  const Http::Operations::RequestData data({1, 2}, "u", {});
  logger->OnRequest(*info, data, 7);
  // A repeated id adds a warning and still writes its request line.
  logger->OnRequest(*info, data, 7);
  RR::Models::Errors::TimeoutError timeout(info);
  logger->OnError(*info, timeout, 7);
  // The first error takes the start time and prints 0ms; this one finds none and prints -1ms.
  logger->OnError(*info, timeout, 7);
  logger->Enabled = false;
  // While disabled the logger writes nothing, so id 8 is missing from the expected entries.
  logger->OnRequest(*info, data, 8);
  EXPECT_EQ(writer->Entries(),
            (std::vector<CapturingLogWriter::Entry>{
                {Op::Info, std::string(kNow) + " [Operation] Request: Buy id: 7; Size: 2;\nRequest: Parsing skipped"},
                {Op::Warning, std::string(kNow) + " [Operation] ParsedOperationsLogger already tracks request with id 7"},
                {Op::Info, std::string(kNow) + " [Operation] Request: Buy id: 7; Size: 2;\nRequest: Parsing skipped"},
                {Op::Error, std::string(kNow) + " [Operation] Error: Buy finished in 0ms with error: "
                                                "Orvendal.Protocol.Http.Client.RequestRunner.Models.Errors.TimeoutError;\n Request: Parsing skipped"},
                {Op::Error, std::string(kNow) + " [Operation] Error: Buy finished in -1ms with error: "
                                                "Orvendal.Protocol.Http.Client.RequestRunner.Models.Errors.TimeoutError;\n Request: Parsing skipped"}}));
  try {
    // The error type arrives as a type_info, so whether it is an enum is checked when the logger
    // is constructed, and int is refused by name.
    ParsedOperationsLogger(nullptr, writer, typeid(int));
    FAIL();
  } catch (const platform::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "int is not an enum (Parameter 'errorCodeType')");
    EXPECT_EQ(e.ParamName(), "errorCodeType");
  }
}

TEST_F(DiagnosticsTest, TheEngineLoggerWritesAFailedAnswerAsAnErrorWithOneTimingLine) {
  // Two captures are needed: request, response and error lines go to the engine console, the
  // timing line to the global logger.
  platform::engine::ScopedLogCapture console;
  auto facade = CapturingLogWriter::InstallGlobal();
  BuildWith(std::make_shared<Http::Client::Diagnostics::EngineLogDiagnostics>());
  const int64_t before = RR::Runner::TaskRequestRunner::LastOpId();
  server.Push({404});
  EXPECT_EQ(Await(module->SendRequest(Buy(2))), SendResult::OutOfReconnectionAttempts);
  const std::string id = Id(before, 1);
  const std::string name = Orvendal::Protocol::BaseNetwork::SimpleClassName(typeid(BuyOperation));
  // The long number is the clock's time in milliseconds since the start of year 1: 738885 days of
  // 86400 s up to 2024-01-01 make 63839664000 s.
  const std::string head = "<b>" + id + "</b>\t<b>63839664000000.00</b>: \tHttpMethod:Post\tName:<b>" + name +
                           "</b> \nIsAsync:False \nIsConcurred:True \nCodeName: Buy\n";
  using platform::engine::LogType;
  EXPECT_EQ(console->Texts(LogType::Log),
            Strings{"[Request] " + head + "Size:" + std::to_string(BuyBodySize(2)) + "b \nURL:" + server.Url() + "api/Operations/APost/4 \nError:"});
  // The 404 gives two error entries, one for the answer and one for the failed attempt, while the
  // request line stays an ordinary log entry.
  EXPECT_EQ(console->Texts(LogType::Error),
            (Strings{"[Response] " + head + "Size:0b \nURL:NotFound \nError:9 9",
                     "[Error] " + head + "Size:0b \nURL:0 \nError:Orvendal.Protocol.Http.Client.RequestRunner.Models.Errors.HttpError"}));
  EXPECT_EQ(facade->Texts(Op::Info), Strings{"<b>" + id + "</b>\t" + name + "  0.00ms"});
}

TEST_F(DiagnosticsTest, TheFacadeLoggerWritesDebugLinesOnlyWhenDebugIsAdmitted) {
  const std::string prefixOfError = "[Error] <b>";
  for (const auto level : {Orvendal::Logger::LogLevel::All, Orvendal::Logger::LogLevel::Error}) {
    // A fresh writer for each round, so the counts below start from zero.
    auto facade = CapturingLogWriter::InstallGlobal(level);
    BuildWith(std::make_shared<RR::Diagnostics::OrvendalLogDiagnostics>(), 2);
    const int64_t before = RR::Runner::TaskRequestRunner::LastOpId();
    server.Push({500});
    // Shows that the stamp is local time: one hour adds 3600000 ms, turning 63839664000000 into
    // 63839667600000.
    clock->SetLocalOffset(platform::TimeSpan::FromHours(1));
    EXPECT_EQ(Await(module->SendRequest(Buy(2))), SendResult::Success);
    const std::string name = Orvendal::Protocol::BaseNetwork::SimpleClassName(typeid(BuyOperation));
    const std::string first = Id(before, 1);
    const Strings errors = facade->Texts(Op::Error);
    // The 500 is logged as an error at both levels; the second attempt succeeds and adds none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[Error] <b>" + first + "</b>\t<b>63839667600000.00</b>: " + name + " False True\tPost Buy 0 0b \nError:" +
                             "Orvendal.Protocol.Http.Client.RequestRunner.Models.Errors.HttpError");
    const Strings debug = facade->Texts(Op::Debug);
    if (level == Orvendal::Logger::LogLevel::Error) {
      EXPECT_TRUE(debug.empty());
      continue;
    }
    // Request, response and timing per exchange; the failed one's time went with its answer.
    ASSERT_EQ(debug.size(), 6u);
    EXPECT_EQ(debug[1], "<b>" + first + "</b>\t<b>63839667600000.00</b>: " + name + " False True\tPost Buy InternalServerError 0b");
    EXPECT_EQ(debug[2], "<b>" + first + "</b>\t" + name + "  0.00ms");
  }
}

}  // namespace
}  // namespace TestProtocol
