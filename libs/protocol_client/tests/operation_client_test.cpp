#include "libs/protocol_client/operation_client.h"

#include <gtest/gtest.h>

#include "libs/protocol_client/operation_handler_binding.h"
#include "libs/protocol_client/testing/test_protocol.h"

using namespace Orvendal::Protocol;

namespace TestProtocol {
namespace {

using Http::Client::BaseHttpCallbacks;
using Http::Client::BaseHttpOperationClient;
using Http::Client::BaseHttpOperationHandlerBinding;
using Logger = Orvendal::Logger::InternalLog;
using Orvendal::ByteParser::Object;
using Orvendal::Logger::LogArgs;
using Orvendal::Logger::LogLevel;

// Appends every log line to the same list as the hooks and handlers.
class RecordingWriter final : public Orvendal::Logger::ILogWriter {
 public:
  explicit RecordingWriter(std::vector<std::string>& calls) : calls_(calls) {}
  void LogDebug(std::string_view f, LogArgs a) override { Add("debug", f, a); }
  void LogInfo(std::string_view f, LogArgs a) override { Add("info", f, a); }
  void LogWarning(std::string_view f, LogArgs a) override { Add("warn", f, a); }
  void LogError(std::string_view f, LogArgs a) override { Add("error", f, a); }
  void LogFatal(std::string_view f, LogArgs a) override { Add("fatal", f, a); }

 private:
  void Add(const char* level, std::string_view f, LogArgs a) {
    calls_.push_back(std::string(level) + " " + (a.empty() ? std::string(f) : platform::FormatComposite(f, a)));
  }
  std::vector<std::string>& calls_;
};

struct Handlers {
  std::vector<std::string>* calls;
  void OnPing(const PingResponse& r) { calls->push_back("handler:" + std::to_string(r.Value)); }
  void OnBuy(const BuyResponse& r) { calls->push_back("buy-handler:" + std::to_string(r.Price)); }
  void OnPre(const Delta& d) { calls->push_back("pre:" + std::to_string(d.Gold)); }
  void OnPost(const Delta& d) { calls->push_back("post:" + std::to_string(d.Gold)); }
};

class OperationClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* channel : {"Orvendal.Protocol", "Orvendal.Protocol.Http.Client"})
      Logger::Channel(channel).Init(std::make_shared<Orvendal::Logger::BasicLog>(LogLevel::All, writer));
    ops->Ping->Recorder = &calls;
    ops->Buy->Recorder = &calls;
    binding->PreProcessHandlerSubscribe({&handlers, &Handlers::OnPre});
    binding->PostProcessHandlerSubscribe({&handlers, &Handlers::OnPost});
    binding->OperationResponseHandlerSubscribe(*ops->Ping, {&handlers, &Handlers::OnPing});
    binding->OperationResponseHandlerSubscribe(*ops->Buy, {&handlers, &Handlers::OnBuy});
  }
  void TearDown() override {
    for (const char* channel : {"Orvendal.Protocol", "Orvendal.Protocol.Http.Client"}) Logger::Channel(channel).Init(nullptr);
  }

  BaseHttpCallbacks Callbacks(bool withFailHandler) {
    return BaseHttpCallbacks([this](const Object&) { calls.push_back("call-response"); },
                             withFailHandler ? FailHandlerList() : Client::FailHandler(),
                             [this] { calls.push_back("call-success"); });
  }
  Client::FailHandler FailHandlerList() {
    return [this](int16_t code, const std::optional<std::string>& message) {
      calls.push_back("call-fail:" + std::to_string(code) + ":" + message.value_or("<null>"));
    };
  }
  Client::DeferredAction Action(const std::vector<uint8_t>& bytes, bool withFailHandler = true,
                                const Http::Operations::IBaseHttpOperation<>* sent = nullptr) {
    return client.OperationResponseAction(bytes, session, HeaderMap(), Callbacks(withFailHandler), sent);
  }

  std::vector<std::string> calls;
  std::shared_ptr<RecordingWriter> writer = std::make_shared<RecordingWriter>(calls);
  Handlers handlers{&calls};
  std::shared_ptr<TestOperations> ops = std::make_shared<TestOperations>();
  std::shared_ptr<BaseHttpOperationHandlerBinding<Delta>> binding = std::make_shared<BaseHttpOperationHandlerBinding<Delta>>();
  std::shared_ptr<TestConfiguration> configuration = std::make_shared<TestConfiguration>();
  std::shared_ptr<TestSession> session = std::make_shared<TestSession>();
  BaseHttpOperationClient<Delta, TestSession, CustomHttpOperationResponse> client{std::make_shared<BinaryProtocolSerializer>(),
                                                                                  binding, ops, configuration};
};

PingResponse Ping(int32_t value) {
  PingResponse r;
  r.Value = value;
  r.Secret = "pw";
  return r;
}
Delta Gold(int32_t gold) {
  Delta d;
  d.Gold = gold;
  return d;
}
BuyResponse Buy(int32_t price) {
  BuyResponse r;
  r.Price = price;
  return r;
}

const std::string kPingResponseLine = R"(info [2] 'Ping' Response 'IBaseResponse': {"Value":5,"Secret":"***"})";

struct FrameCase {
  const char* name;
  std::vector<uint8_t> bytes;
  bool withFailHandler;
  std::vector<std::string> calls;
  const char* buildError = nullptr;  // thrown by OperationResponseAction
  const char* runError = nullptr;    // thrown by the action
};

TEST_F(OperationClientTest, FramesRunTheirCallsInTheSpecifiedOrder) {
  const std::vector<FrameCase> cases = {
      {"success with delta",
       Frame(2, 0, Bytes(Ping(5)), Bytes(Gold(3))),
       true,
       {"info [2] 'Ping' PreProcess 'Delta': {\"Gold\":3}", "pre:3", "headers-hook", kPingResponseLine, "hook", "call-response",
        "handler:5", "info [2] 'Ping' PostProcess 'Delta': {\"Gold\":3}", "post:3", "call-success"}},
      {"success without delta",
       Frame(2, 0, Bytes(Ping(5)), std::nullopt),
       true,
       {"headers-hook", kPingResponseLine, "hook", "call-response", "handler:5", "call-success"}},
      {"undecodable delta is no delta",
       Frame(2, 0, Bytes(Ping(5)), std::vector<uint8_t>{0x00, 0x01, 0x00}),
       true,
       {"headers-hook", kPingResponseLine, "hook", "call-response", "handler:5", "call-success"}},
      {"fail with delta",
       Frame(4, 9, std::nullopt, Bytes(Gold(1)), "no money"),
       true,
       {"info [4] 'Buy' OnOperationResponse errorCode: 9 debugMessage: \"no money\"",
        "info [4] 'Buy' PreProcess 'Delta': {\"Gold\":1}", "pre:1", "info [4] 'Buy' PostProcess 'Delta': {\"Gold\":1}", "post:1",
        "call-fail:9:no money"}},
      {"fail without a per-call fail handler logs an Error",
       Frame(4, 9, Bytes(Buy(2)), std::nullopt),
       false,
       {"error [4] 'Buy' OnOperationResponse errorCode: 9 debugMessage: \"\""}},
      {"unregistered code",
       Frame(9, 0, Bytes(Ping(5)), Bytes(Gold(3)), "who"),
       true,
       {"error [9] '9' Cannot find operation by  operationCode: 9", "call-fail:0:who"}},
      {"empty body", {}, true, {}, "Failed to deserialize TOperationResponse"},
      {"undecodable body", {0x02, 0x01, 0x07}, true, {}, "Failed to deserialize TOperationResponse"},
      {"no parameters",
       Frame(2, 0, std::nullopt, std::nullopt),
       true,
       {},
       nullptr,
       "Failed to response data is empty for operation: 2|'Ping'"},
      {"undecodable response",
       Frame(2, 0, std::vector<uint8_t>{0xFF}, Bytes(Gold(3))),
       true,
       {},
       nullptr,
       "Failed to deserialize response for operation: 2|'Ping'"},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    Client::DeferredAction action;
    if (c.buildError) {
      try {
        Action(c.bytes, c.withFailHandler);
        ADD_FAILURE() << "no error";
      } catch (const platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), c.buildError);
      }
    } else {
      action = Action(c.bytes, c.withFailHandler);
      const std::vector<std::string> beforeRun = calls;
      calls.clear();
      if (c.runError) {
        try {
          action();
          ADD_FAILURE() << "no error";
        } catch (const platform::InvalidOperationException& e) {
          EXPECT_STREQ(e.what(), c.runError);
        }
      } else {
        action();
      }
      calls.insert(calls.begin(), beforeRun.begin(), beforeRun.end());
    }
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(OperationClientTest, DispatchFollowsTheFrameAndAMismatchWithTheSentOperationIsAnError) {
  Action(Frame(4, 0, Bytes(Buy(7)), std::nullopt), true, ops->Ping.get())();
  EXPECT_EQ(calls, (std::vector<std::string>{"error [2] 'Ping' Response frame names another operation: [4] 'Buy'", "headers-hook",
                                             "info [4] 'Buy' Response 'IBaseResponse': {\"Price\":7}", "hook", "call-response",
                                             "buy-handler:7", "call-success"}));
}

TEST_F(OperationClientTest, AHandlerErrorStopsTheLaterSteps) {
  binding->OperationResponseHandlerSubscribe(*ops->Ping, Client::OperationResponseHandler<PingResponse>([](const PingResponse&) {
    throw platform::FormatException("boom");
  }));
  const auto action = Action(Frame(2, 0, Bytes(Ping(5)), Bytes(Gold(3))));
  calls.clear();
  EXPECT_THROW(action(), platform::FormatException);
  EXPECT_EQ(calls.back(), "handler:5");
}

TEST_F(OperationClientTest, RequestUrlIsServerUrlApiCanonicalPathAndDecimalCode) {
  PingRequest ping;
  ping.Token = "t0k";
  ping.Value = 1;
  const auto data = client.GetRequestData(Object(ping), *session);
  EXPECT_EQ(data.Url, "https://srv.test/api/Operations/Get/2");
  EXPECT_EQ(data.DataBytes, Bytes(ping));
  EXPECT_EQ(calls.front(), R"(info [2] 'Ping' Request 'BaseHttpRequest': {"Token":"***","Value":1})");
  EXPECT_EQ(client.GetRequestData(Object(BuyRequest{}), *session).Url, "https://srv.test/api/Operations/APost/4");
}

TEST_F(OperationClientTest, AuthenticatedRouteGetsBothSessionHeadersFromOneCall) {
  const auto data = client.GetRequestData(Object(BuyRequest{}), *session);
  EXPECT_EQ(data.Headers.Entries(), (std::vector<HeaderMap::Entry>{{"Accept-Language", "en"}, {"Authorization", "Bearer tok"}}));
  EXPECT_EQ(session->Calls, (std::vector<std::vector<std::string>>{{"Accept-Language", "Authorization"}}));
}

TEST_F(OperationClientTest, UnregisteredRequestTypeFails) {
  EXPECT_THROW(client.GetRequestData(Object(PingRequestEx{}), *session), platform::InvalidOperationException);
}

struct HeaderCase {
  const char* name;
  std::vector<std::string> headers;
  std::vector<HeaderMap::Entry> expected;
  std::vector<std::string> errors;
  bool fails = false;
};

TEST(OperationHeadersTest, HeadersGoOutInWalkOrderWithTheSessionsLast) {
  const std::vector<HeaderCase> cases = {
      {"configuration headers",
       {"X-APP-V", "Accept-Language", "Content-Type", "X-APP-ID", "Content-Encoding"},
       {{"X-APP-V", "1.4.2"},
        {"Content-Type", "application/octet-stream"},
        {"X-APP-ID", "app-id"},
        {"Content-Encoding", "gzip"},
        {"Accept-Language", "en"}},
       {}},
      {"unknown header still sends",
       {"Accept-Language", "X-Custom", "Authorization"},
       {{"Accept-Language", "en"}, {"Authorization", "Bearer tok"}},
       {"[4] 'Buy' GetRequestRequiredHeaders: please add case for header: X-Custom"}},
      {"configuration header twice", {"X-APP-V", "X-APP-V"}, {}, {}, true},
      {"session header twice", {"Accept-Language", "Accept-Language"}, {}, {}, true},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto log = Orvendal::Logger::CapturingLogWriter::InstallChannel("Orvendal.Protocol.Http.Client");
    auto ops = std::make_shared<TestOperations>(c.headers);
    BaseHttpOperationClient<Delta, TestSession, CustomHttpOperationResponse> client(
        std::make_shared<BinaryProtocolSerializer>(), std::make_shared<BaseHttpOperationHandlerBinding<Delta>>(), ops,
        std::make_shared<TestConfiguration>());
    TestSession session;
    if (c.fails) {
      EXPECT_THROW(client.GetRequestData(Object(BuyRequest{}), session), platform::ArgumentException);
    } else {
      EXPECT_EQ(client.GetRequestData(Object(BuyRequest{}), session).Headers.Entries(), c.expected);
      EXPECT_EQ(log->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error), c.errors);
    }
    Logger::Channel("Orvendal.Protocol.Http.Client").Init(nullptr);
  }
}

TEST(OperationHeadersTest, ASessionThatAddsANameTwiceFailsTheBuild) {
  BaseHttpOperationClient<Delta, TestSession, CustomHttpOperationResponse> client(
      std::make_shared<BinaryProtocolSerializer>(), std::make_shared<BaseHttpOperationHandlerBinding<Delta>>(),
      std::make_shared<TestOperations>(), std::make_shared<TestConfiguration>());
  TestSession session;
  session.AddTwice = true;
  EXPECT_THROW(client.GetRequestData(Object(BuyRequest{}), session), platform::ArgumentException);
}

}  // namespace
}  // namespace TestProtocol
