// The game's facade end to end over loopback HTTP on the real rod-throw
// operation, and its set-up from an environment's configuration.
#include "game/networking/custom_network.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/networking/api_protocol.h"
#include "game/networking/protocol_session.h"
#include "game/networking/testing/game_network.h"
#include "game/networking/testing/scripted_error_handler.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/protocol_client/engine_transport_layer.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "libs/protocol_client/request_diagnostics.h"
#include "libs/protocol_client/testing/frame_pump.h"
#include "libs/protocol_client/testing/loopback_server.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/application_quit.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "libs/foundation/custom_date.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/operations/authenticate_operation.h"
#include "shared_model/protocol/operations/fishing_operations.h"

namespace Orvendal::Exapmle::Networking {
namespace {

namespace fs = std::filesystem;
namespace CO = ::Common::Protocol::CustomOperations;
namespace RAR = ::Common::Protocol::RequestAndResponse;
using ::Common::Protocol::CustomErrorCode;
using ::Common::Protocol::Data::ChangePropertiesDTO;
using Logger::CapturingLogWriter;
using Protocol::Http::Client::CustomNetwork::RequestSendUnsuccessfulException;
using Protocol::Http::Client::RequestRunner::SendResult;
using Protocol::Http::Client::RequestRunner::Config::NetworkingConfig;
using Strings = std::vector<std::string>;

using Resources = game::networking::testing::ScopedResources;
using game::networking::testing::NetworkingAsset;

// The application version is process-wide, so it is cleared after each test and cannot leak into
// the next one.
class VersionTest : public ::testing::Test {
 protected:
  ~VersionTest() override { platform::engine::Application::SetVersion(""); }
};

TEST_F(VersionTest, TheVersionTagTakesTheFirstThreePartsOfTheApplicationVersion) {
  const struct {
    const char* version;
    const char* url;
    const char* expected;
  } cases[] = {{"2.10.0", "https://a.test/{version}/", "https://a.test/2-10-0/"},
               {"1.2.3.4", "https://a.test/{version}/x/{version}", "https://a.test/1-2-3/x/1-2-3"},
               {"1..3", "https://a.test/{version}/", "https://a.test/1--3/"},
               {"1.2.3", "https://plain.test/", "https://plain.test/"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    // Every case uses the name "prod" again but has its own folder, so the expected URL also shows
    // that an earlier case's edited configuration is not handed out.
    Resources resources({{"a.json", NetworkingAsset("prod", c.url)}});
    // Set before the lookup, because the lookup is what puts the version into the URL.
    platform::engine::Application::SetVersion(c.version);
    const auto config = CustomNetwork::GetNetworkingConfigFromEnvironment("prod");
    EXPECT_EQ(config->ServerUrl, c.expected);
    // The edit lasts: a second lookup finds the same object.
    platform::engine::Application::SetVersion("9.9.9");
    // Shared pointers compare by identity, so this demands the same object and not merely equal
    // settings. The tag is already gone from its URL, which is why 9.9.9 has no effect.
    EXPECT_EQ(CustomNetwork::GetNetworkingConfigFromEnvironment("prod"), config);
    EXPECT_EQ(config->ServerUrl, c.expected);
  }
}

TEST_F(VersionTest, TheFirstAssetOfTheEnvironmentIsTakenAndAMissingOneOrAShortVersionFails) {
  // Two assets share the environment "dup"; a_first.json comes first both by name and in this
  // list, and its URL must win.
  Resources resources({{"a_first.json", NetworkingAsset("dup", "https://first.test/")},
                       {"b_second.json", NetworkingAsset("dup", "https://second.test/")},
                       {"c_case.json", NetworkingAsset("Prod", "https://case.test/{version}")}});
  platform::engine::Application::SetVersion("1.2.3");
  EXPECT_EQ(CustomNetwork::GetNetworkingConfigFromEnvironment("dup")->ServerUrl, "https://first.test/");
  // The name is matched with its case: the asset says "Prod", so "prod" finds nothing.
  EXPECT_THROW(CustomNetwork::GetNetworkingConfigFromEnvironment("prod"), platform::InvalidOperationException);
  // With two parts there is no third to read. The index error comes out of the lookup itself and
  // also passes through CreateFromEnvironment.
  platform::engine::Application::SetVersion("1.2");
  EXPECT_THROW(CustomNetwork::GetNetworkingConfigFromEnvironment("Prod"), platform::IndexOutOfRangeException);
  EXPECT_THROW(CustomNetwork::CreateFromEnvironment("Prod"), platform::IndexOutOfRangeException);
}

TEST(CustomNetworkPartsTest, TheEventRegistryIsEmptyAndTheRunnerRunsAtOnce) {
  EXPECT_TRUE(Events().Codes().empty());
  int runs = 0;
  MainThreadRunner runner;
  // No frame is stepped in this test, so the count reaches 1 only if the action runs inside the
  // call.
  runner.RunInMainThread([&] { ++runs; });
  // An empty function must be ignored; calling it would throw std::bad_function_call and end the
  // test.
  runner.RunInMainThread({});
  EXPECT_EQ(runs, 1);
}

// Copies by range, so zero bytes inside a binary frame survive.
std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A response frame of the rod throw: key 1 the response, key 0 the delta.
std::string RodThrowFrame(int16_t returnCode, std::optional<RAR::RodThrowResponse> response, std::optional<ChangePropertiesDTO> delta,
                          std::optional<std::string> debugMessage = {}) {
  static const Protocol::BinaryProtocolSerializer serializer;
  Protocol::Http::RequestAndResponse::CustomHttpOperationResponse frame;
  frame.OperationCode = static_cast<uint8_t>(::Common::Protocol::CustomOperationCode::RodThrow);
  frame.ReturnCode = returnCode;
  frame.DebugMessage = std::move(debugMessage);
  // With neither record the frame has no parameter map at all, which is the form the failure
  // answers below use.
  if (response || delta) {
    frame.Parameters.emplace();
    if (response) frame.Parameters->try_emplace(1, serializer.Serialize(*response));
    if (delta) frame.Parameters->try_emplace(0, serializer.Serialize(*delta));
  }
  return Text(serializer.Serialize(frame));
}

// The composition root's way: one binding shared with the features.
class GameNetworkTest : public ::testing::Test {
 protected:
  GameNetworkTest() {
    // Quit state, version and logger are process-wide. They are set to known values here and put
    // back in the destructor, so the order of tests does not matter.
    platform::engine::ApplicationQuit::Reset();
    platform::engine::Application::SetVersion("1.4.2");
    log = CapturingLogWriter::InstallGlobal();
    // Subscribed on the binding before any facade exists. Together with the "caller" entry made in
    // Throw, order then shows which of the two was reached first.
    binding->PostProcessHandlerSubscribe(
        Protocol::Client::OperationProcessHandler<ChangePropertiesDTO>([this](const ChangePropertiesDTO&) { order.push_back("delta"); }));
  }
  ~GameNetworkTest() override {
    Logger::Log::SetLogger(nullptr);
    platform::engine::Application::SetVersion("");
    platform::engine::ApplicationQuit::Reset();
  }

  // The facade shares session, binding, operations and handler with the fixture, so a test can
  // still change them after this call. The timeout is in milliseconds and reaches the transport
  // through the JSON asset.
  std::shared_ptr<CustomNetwork> Network(int timeout = 10000,
                                         std::shared_ptr<Protocol::Http::Client::RequestRunner::IDiagnostics> observer = nullptr) {
    // emplace destroys an earlier ScopedResources first, which puts the old path back before the
    // new object remembers it.
    resources.emplace(std::vector<std::pair<std::string, std::string>>{{"net.json", NetworkingAsset("test", server.Url() + "{version}/", timeout)}});
    const auto config = CustomNetwork::GetNetworkingConfigFromEnvironment("test");
    auto builder = Protocol::Http::Client::RequestRunner::ListenerBuilder::EngineNetworkListenerBuilder::FromConfig(*config);
    // The factory ignores its argument and returns the given observer, so the test keeps a handle
    // on the same object.
    if (observer) builder.AddDiagnostic([observer](const auto&) { return observer; });
    auto listener = builder.BuildListener();
    auto client = std::make_shared<game::networking::ApiOperationClient>(std::make_shared<Protocol::BinaryProtocolSerializer>(), binding,
                                                                         operations, config);
    auto network = std::make_shared<CustomNetwork>(session, operations, std::make_shared<Events>(), listener,
                                                   std::make_shared<game::networking::ApiEventsHandlerBinding>(), client);
    network->RequestErrorHandler = handler;
    return network;
  }
  platform::async::Task<Protocol::Http::Client::CustomNetwork::ResponseContainer<RAR::RodThrowResponse, CustomErrorCode>> Throw(
      CustomNetwork& network) {
    RAR::RodThrowRequest request;
    request.LureProbability = 0.5f;
    // The selector picks the operation from the facade's own set, and that choice fixes the
    // request and response types of the returned task.
    auto task = network.SendRequestAsync([](const CO::Operations& o) { return o.RodThrowOp; }, request);
    // Registered before the test pumps any frames, so the entry marks the moment the caller would
    // see the result.
    task.OnCompleted([this] { order.push_back("caller"); });
    return task;
  }
  // Frames without moving the clocks until `done`, bounded by wall time.
  bool PumpUntil(const std::function<bool()>& done) { return TestNet::PumpFrames(engine, done); }
  template <class T>
  bool Pump(const platform::async::Task<T>& task) {
    return PumpUntil([&] { return task.IsCompleted(); });
  }

  // Members are destroyed after the test body's locals, so the server and the engine outlive the
  // facade that uses them.
  TestNet::LoopbackServer server;
  platform::engine::FrameDriver engine;
  std::optional<Resources> resources;
  std::shared_ptr<CapturingLogWriter> log;
  std::shared_ptr<CO::Operations> operations = std::make_shared<CO::Operations>();
  std::shared_ptr<game::networking::ApiOperationHandlerBinding> binding = std::make_shared<game::networking::ApiOperationHandlerBinding>();
  std::shared_ptr<game::networking::ProtocolSession> session =
      std::make_shared<game::networking::ProtocolSession>(
          "en", std::make_shared<MainThreadRunner>(),
          std::make_shared<game::networking::LocalPreferences>(std::make_shared<platform::storage::MemoryPreferences>(),
                                                               std::make_shared<platform::storage::MemoryProtectedStore>()));
  std::shared_ptr<game::networking::testing::ScriptedErrorHandler> handler = std::make_shared<game::networking::testing::ScriptedErrorHandler>();
  Strings order;
};

TEST_F(GameNetworkTest, ASuccessfulThrowGivesTheRecordAfterTheDeltaReachedItsSubscribers) {
  auto network = Network();
  // Set after the facade was built, yet expected in the header below: the token is not fixed at
  // construction.
  session->SetUserAppAccessToken("tok-1");
  RAR::RodThrowResponse response;
  response.ItemId = 17;
  // The frame carries both records, the response under key 1 and an empty delta under key 0, so
  // one answer feeds the subscriber and the caller.
  server.Push({200, RodThrowFrame(0, response, ChangePropertiesDTO{})});
  auto task = Throw(*network);
  ASSERT_TRUE(Pump(task));
  const auto container = task.Result();
  ASSERT_TRUE(container.Success());
  EXPECT_EQ(container.Response()->ItemId, 17);
  // State subscribers must have run before the caller continues, so that the caller sees the
  // updated state.
  EXPECT_EQ(order, (Strings{"delta", "caller"}));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  // The fixture's version 1.4.2 appears as 1-4-2, and the path ends in the numeric operation code.
  EXPECT_EQ(requests[0].Target, "/1-4-2/api/Operations/APost/" + std::to_string(static_cast<int>(::Common::Protocol::CustomOperationCode::RodThrow)));
  EXPECT_EQ(requests[0].Header("Authorization"), "Bearer tok-1");
}

TEST_F(GameNetworkTest, AFailureCodeGivesAnErrorContainerWithoutResendOrLogLine) {
  auto network = Network();
  // The HTTP status is 200; the failure lies in the frame's return code, 32390, which must arrive
  // as RodThrowFailed.
  server.Push({200, RodThrowFrame(32390, std::nullopt, std::nullopt, "no bait")});
  auto task = Throw(*network);
  ASSERT_TRUE(Pump(task));
  const auto container = task.Result();
  ASSERT_FALSE(container.Success());
  EXPECT_EQ(container.Error()->ErrorCode, CustomErrorCode::RodThrowFailed);
  EXPECT_EQ(container.Error()->DebugMessage, "no bait");
  EXPECT_STREQ(container.Error()->AsException().what(), "no bait");
  // The handler answers Unhandled for this code, so the server sees one request. A result code is
  // an ordinary outcome here and writes no error line, unlike the time-out further down.
  EXPECT_EQ(server.Count(), 1);
  EXPECT_TRUE(log->Texts(CapturingLogWriter::Op::Error).empty());
}

TEST_F(GameNetworkTest, MaintenanceIsResentOnceThePopupClosesAndTheCallerGetsTheLastOutcome) {
  auto network = Network();
  platform::async::TaskCompletionSource<void> popup;
  // Has to be in place before the send, because the handler looks at Popup when it is asked about
  // the failure.
  handler->Popup = popup.Task();
  server.Push({200, RodThrowFrame(-5, std::nullopt, std::nullopt, "maintenance")});
  RAR::RodThrowResponse response;
  response.ItemId = 3;
  server.Push({200, RodThrowFrame(0, response, std::nullopt)});
  auto task = Throw(*network);
  // Being asked proves that the first answer has been processed and the handler has reached its
  // wait.
  ASSERT_TRUE(PumpUntil([&] { return !handler->Asked.empty(); }));
  // Three extra frames give a premature resend the chance to show up in the count below.
  engine.Step(3, 0.0f);
  EXPECT_EQ(server.Count(), 1);  // waiting for the popup
  EXPECT_FALSE(task.IsCompleted());
  popup.SetResult();
  ASSERT_TRUE(Pump(task));
  EXPECT_EQ(task.Result().Response()->ItemId, 3);
  // Asked once for two sends: the second one succeeds and raises no question.
  EXPECT_EQ(handler->Asked, Strings{"RodThrow -5"});
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // The resend must repeat the first request byte for byte.
  EXPECT_EQ(requests[0].Body, requests[1].Body);
}

TEST_F(GameNetworkTest, ATimeOutFailsTheCallWithTheSendResult) {
  auto network = Network(1000);
  server.SetDefault({200, "", true});
  auto task = Throw(*network);
  // The request must have reached the server before time moves, otherwise the step below might
  // pass before the exchange has begun.
  ASSERT_TRUE(PumpUntil([&] { return server.Count() >= 1; }));
  // One frame of 1.5 seconds passes the 1000 ms limit. Pumping does not move the clocks, so the
  // time-out is caused by this step and does not depend on how fast the machine is.
  engine.Step(1, 1.5f);
  ASSERT_TRUE(Pump(task));
  // A failed exchange faults the task, whereas a result code from the server completes it with an
  // error container.
  ASSERT_TRUE(task.IsFaulted());
  try {
    // An exception of another type is not caught below and fails the test by escaping.
    std::rethrow_exception(task.Exception());
  } catch (const RequestSendUnsuccessfulException& e) {
    EXPECT_EQ(e.SendResult, SendResult::Timeout);
    EXPECT_STREQ(e.what(), "Request send failed with result: Timeout");
  }
  EXPECT_EQ(log->Texts(CapturingLogWriter::Op::Error), Strings{"Request RodThrow finished unsuccessfully Timeout"});
  // Timeout is not among the results the handler resends for, so there is one question and the
  // failure goes to the caller.
  EXPECT_EQ(handler->Asked, Strings{"RodThrow Timeout"});
}

TEST_F(GameNetworkTest, AnAuthenticationExchangeInTheOperationLogShowsNoCredential) {
  // This writer is separate from the global one the fixture installs, so its entries come from the
  // operation logger alone.
  auto writer = std::make_shared<CapturingLogWriter>();
  auto network = Network(10000, Protocol::Http::Client::RequestRunner::Diagnostics::ParsedOperationsLogger::For<CustomErrorCode>(
                                    std::make_shared<Protocol::BinaryProtocolSerializer>(), writer));
  RAR::AuthenticateResponse reply;
  // Each credential is a distinct, recognisable text, so a plain search finds it wherever it might
  // appear in a line.
  reply.AccessToken = "issued-access-token";
  reply.UserName = "angler";
  static const Protocol::BinaryProtocolSerializer serializer;
  Protocol::Http::RequestAndResponse::CustomHttpOperationResponse frame;
  frame.OperationCode = static_cast<uint8_t>(::Common::Protocol::CustomOperationCode::Authenticate);
  frame.Parameters.emplace();
  frame.Parameters->try_emplace(1, serializer.Serialize(reply));
  server.Push({200, Text(serializer.Serialize(frame))});
  RAR::AuthenticateRequest request;
  request.DeviceToken = "device-token-secret";
  request.LoginId = "login-id-secret";
  request.AccessToken = "stored-access-token";
  request.ApplicationVersion = "1.4.2";
  auto task = network->SendRequestAsync([](const CO::Operations& o) { return o.AuthenticateOp; }, request);
  ASSERT_TRUE(Pump(task));
  ASSERT_TRUE(task.Result().Success());
  const auto entries = writer->Entries();
  // Stops the test on a different count, since the entries are indexed below.
  ASSERT_EQ(entries.size(), 2u);  // the request line and the response line
  for (const auto& entry : entries)
    for (const char* secret : {"device-token-secret", "login-id-secret", "stored-access-token", "issued-access-token"})
      EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
  // The harmless fields must still be there; without these two checks a logger that wrote empty
  // lines would pass.
  EXPECT_NE(entries[0].text.find("1.4.2"), std::string::npos);
  EXPECT_NE(entries[1].text.find("angler"), std::string::npos);
}

TEST_F(GameNetworkTest, TheAuthenticationHookRunsOnceThoughTheRequestIsSentAgain) {
  auto clock = std::make_shared<platform::FakeDeviceClock>();
  // The fake clock stands in for the device clock during this scope, so elapsed time is exactly
  // what the test advances.
  platform::ScopedDeviceClock scopedClock(clock);
  auto network = Network();
  platform::async::TaskCompletionSource<void> popup;
  handler->Popup = popup.Task();
  static const Protocol::BinaryProtocolSerializer serializer;
  const auto frame = [&](int16_t returnCode) {
    Protocol::Http::RequestAndResponse::CustomHttpOperationResponse f;
    f.OperationCode = static_cast<uint8_t>(::Common::Protocol::CustomOperationCode::Authenticate);
    f.ReturnCode = returnCode;
    // The refusal carries no record; the accepted answer brings a ClientTime of 5000, from which
    // the shift is computed.
    if (returnCode == 0) {
      RAR::AuthenticateResponse reply;
      reply.ClientTime = 5000;
      reply.UserName = "angler";
      f.Parameters.emplace();
      f.Parameters->try_emplace(1, serializer.Serialize(reply));
    }
    return Text(serializer.Serialize(f));
  };
  server.Push({200, frame(-5)});
  server.Push({200, frame(0)});
  RAR::AuthenticateRequest request;
  request.DeviceToken = "device";
  request.AccessToken = "";
  request.ApplicationVersion = "1.4.2";
  auto task = network->SendRequestAsync([](const CO::Operations& o) { return o.AuthenticateOp; }, request);
  ASSERT_TRUE(PumpUntil([&] { return !handler->Asked.empty(); }));
  // The one time the clock moves: after the first answer and before the resend. A measurement that
  // began again with the resend would see no time pass.
  clock->Advance(platform::TimeSpan::FromMilliseconds(1000));
  popup.SetResult();
  ASSERT_TRUE(Pump(task));
  ASSERT_TRUE(task.Result().Success());
  // Half of the second since the call, not of the resend's zero.
  EXPECT_EQ(Orvendal::Common::CustomDate::timeShift.load(), 4500);
  // timeShift outlives the test, so it is put back to zero for those that follow.
  Orvendal::Common::CustomDate::timeShift.store(0);
}

TEST_F(GameNetworkTest, TheStandAloneFacadeLogsTheVersionAndReportsFailuresAsUnhandled) {
  // Capturing starts before the facade is created, because creating it is what logs the version
  // line.
  platform::engine::ScopedLogCapture console;
  resources.emplace(std::vector<std::pair<std::string, std::string>>{{"net.json", NetworkingAsset("solo", server.Url() + "{version}/")}});
  // This facade is not built by Network(), so the fixture's handler is not attached to it.
  auto network = CustomNetwork::CreateFromEnvironment("solo");
  EXPECT_EQ(console->Texts(platform::engine::LogType::Log), Strings{"[AppVersion] 1.4.2"});
  // The same code that led to a resend with the scripted handler. Here it comes straight back as
  // an error container, and the server counts a single request.
  server.Push({200, RodThrowFrame(-5, std::nullopt, std::nullopt)});
  auto task = Throw(*network);
  ASSERT_TRUE(Pump(task));
  EXPECT_EQ(task.Result().Error()->ErrorCode, CustomErrorCode::Maintenance);
  EXPECT_EQ(server.Count(), 1);
  // rfind with position 0 can match only at the start, so 0 means the target begins with this
  // prefix.
  EXPECT_EQ(server.Requests()[0].Target.rfind("/1-4-2/api/", 0), 0u);
}

}  // namespace
}  // namespace Orvendal::Exapmle::Networking
