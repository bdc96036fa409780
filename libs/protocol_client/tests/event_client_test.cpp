/*
 * Feeds encoded event frames to a BaseHttpEventClient and checks what reaches the pre-process
 * subscribers and the log. EventFrame builds the bytes, and the client either handles them at once
 * through HandleEvent or returns an action that does the work when called. The fixture shares one
 * binding with the client, so handlers subscribed in SetUp record into `calls`, while two
 * capturing writers collect the log lines. The writers sit in channels looked up by name outside
 * the fixture, so TearDown has to detach them.
 */
#include "libs/protocol_client/event_client.h"

#include <gtest/gtest.h>

#include "libs/protocol_client/testing/test_protocol.h"
#include "libs/serializer/enum_family.h"

using namespace Orvendal::Protocol;

namespace TestProtocol {

namespace {

ORV_ENUM(TestEventCode, uint8_t, "Tests.Protocol", None = 0, Reward = 4)
ORV_DEFINE_ENUMS(TestEventCode)

using Http::Client::BaseHttpEventClient;
using Http::Client::BaseHttpEventsHandlerBinding;
using Http::RequestAndResponse::CustomHttpEventData;
using Orvendal::Logger::CapturingLogWriter;

class RewardEvent : public Http::Events::BaseHttpEvent<PingResponse, TestEventCode> {
 public:
  TestEventCode CodeType() const override { return TestEventCode::Reward; }
};

class TestEvents : public Http::Events::BaseHttpEvents {
 public:
  TestEvents() { Add(std::make_shared<RewardEvent>()); }
  // Reports no codes; the event these tests look up is the one handed to Add in the constructor.
  std::vector<uint8_t> Codes() const override { return {}; }
};

// The payload goes under key 1 and the delta under key 0. An absent one leaves its key out, which
// differs from `withParameters` being false, where the frame has no dictionary at all.
std::vector<uint8_t> EventFrame(uint8_t code, std::optional<std::vector<uint8_t>> payload,
                                std::optional<std::vector<uint8_t>> delta, bool withParameters = true) {
  CustomHttpEventData frame;
  frame.OperationCode = code;
  if (withParameters) {
    frame.Parameters.emplace();
    if (payload) frame.Parameters->try_emplace(1, std::move(*payload));
    if (delta) frame.Parameters->try_emplace(0, std::move(*delta));
  }
  return Bytes(frame);
}

class EventClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    protocolLog = CapturingLogWriter::InstallChannel("Orvendal.Protocol");
    clientLog = CapturingLogWriter::InstallChannel("Orvendal.Protocol.Http.Client");
    // With two subscribers, `calls` shows their order as well: a delta with Gold 2 gives pre:2,
    // then pre2:2.
    binding->PreProcessHandlerSubscribe(
        Client::OperationProcessHandler<Delta>([this](const Delta& d) { calls.push_back("pre:" + std::to_string(d.Gold)); }));
    binding->PreProcessHandlerSubscribe(
        Client::OperationProcessHandler<Delta>([this](const Delta& d) { calls.push_back("pre2:" + std::to_string(d.Gold)); }));
  }
  void TearDown() override {
    Orvendal::Logger::InternalLog::Channel("Orvendal.Protocol").Init(nullptr);
    Orvendal::Logger::InternalLog::Channel("Orvendal.Protocol.Http.Client").Init(nullptr);
  }

  std::vector<std::string> calls;
  std::shared_ptr<CapturingLogWriter> protocolLog, clientLog;
  // Must stay above `client`, whose initializer uses it: members are built in declaration order.
  std::shared_ptr<BaseHttpEventsHandlerBinding<Delta>> binding = std::make_shared<BaseHttpEventsHandlerBinding<Delta>>();
  BaseHttpEventClient<Delta, CustomHttpEventData> client{std::make_shared<BinaryProtocolSerializer>(), binding,
                                                         std::make_shared<TestEvents>()};
};

TEST_F(EventClientTest, RegisteredEventWithDeltaRunsPreProcessThenTheRecordLineThenPostProcess) {
  PingResponse payload;
  payload.Value = 8;
  Delta delta;
  delta.Gold = 2;
  client.HandleEvent(EventFrame(4, Bytes(payload), Bytes(delta)));
  EXPECT_EQ(calls, (std::vector<std::string>{"pre:2", "pre2:2"}));
  // Nothing subscribes to post-processing here, so it shows only in the log, as the last of three
  // lines.
  EXPECT_EQ(protocolLog->Texts(CapturingLogWriter::Op::Info),
            (std::vector<std::string>{R"([4] 'Reward' PreProcess 'Delta': {"Gold":2})",
                                      R"([4] 'Reward' Response 'IBaseResponse': {"Value":8,"Secret":null})",
                                      R"([4] 'Reward' PostProcess 'Delta': {"Gold":2})"}));
}

TEST_F(EventClientTest, PayloadWithoutDeltaSkipsPreProcess) {
  client.HandleEvent(EventFrame(4, Bytes(PingResponse{}), std::nullopt));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(protocolLog->Texts(CapturingLogWriter::Op::Info).size(), 1u);
}

// A frame without parameters, or with a payload that cannot be decoded, still yields an action,
// and the exception comes from calling it. Bytes that are no frame make GetEventHandlerAction
// itself throw. ADD_FAILURE catches the case where nothing is thrown.
TEST_F(EventClientTest, FailuresAreCarriedByTheActionOrRaisedAtOnce) {
  const auto noParameters = client.GetEventHandlerAction(EventFrame(4, std::nullopt, std::nullopt, false));
  try {
    noParameters();
    ADD_FAILURE();
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Failed to response data is empty for event: 4|'Reward'");
  }
  const auto undecodable = client.GetEventHandlerAction(EventFrame(4, std::vector<uint8_t>{0xFF}, Bytes(Delta{})));
  try {
    undecodable();
    ADD_FAILURE();
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Failed to deserialize response for event: 4|'Reward'");
  }
  try {
    client.GetEventHandlerAction(std::vector<uint8_t>{0x00});
    ADD_FAILURE();
  } catch (const platform::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "bytes");
    EXPECT_NE(std::string(e.what()).find(
                  "Can't deserialize Orvendal.Protocol.Http.RequestAndResponse.CustomHttpEventData from given bte array!"),
              std::string::npos);
  }
  // The second frame carried an encoded delta, so an empty list shows that a payload failure keeps
  // the pre-process handlers from running.
  EXPECT_TRUE(calls.empty());
}

// Building the action for an unregistered code is silent; calling it writes one error and does not
// throw. Code 9 has no enumerator either, so the quoted name is the number itself.
TEST_F(EventClientTest, UnknownCodeOnlyLogsWhenTheActionRuns) {
  const auto action = client.GetEventHandlerAction(EventFrame(9, Bytes(PingResponse{}), Bytes(Delta{})));
  EXPECT_TRUE(clientLog->Entries().empty());
  action();
  EXPECT_EQ(clientLog->Texts(CapturingLogWriter::Op::Error), std::vector<std::string>{"[9] '9' Cannot find event by  Code: 9"});
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace TestProtocol
