// The mock transport in front of the client's request stack against the
// local server (its test build, for the test API), started as a child as
// the client starts it.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "game/dev_tools/mocks/request_mock_builder.h"
#include "game/dev_tools/mocks/sample_mock_installers.h"
#include "game/networking/api_protocol.h"
#include "game/networking/custom_network.h"
#include "game/networking/local_preferences.h"
#include "game/networking/protocol_session.h"
#include "game/networking/testing/scripted_error_handler.h"
#include "libs/protocol_client/network_listener_builder.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/application_quit.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/time.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/storage/preferences_holder.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/protocol/operations/authenticate_operation.h"
#include "shared_model/protocol/request_and_response/account_records.h"
#include "tools/local_server/launcher/local_server_launcher.h"
#include "tools/local_server/testing/server_test_api.h"
#include "tools/local_server/testing/test_stores.h"

namespace game::dev_tools::testing {
namespace {

namespace fs = std::filesystem;
namespace CO = ::Common::Protocol::CustomOperations;
namespace RAR = ::Common::Protocol::RequestAndResponse;
using ::Common::Protocol::CustomErrorCode;
using Code = ::Common::Protocol::CustomOperationCode;
using Network = Orvendal::Exapmle::Networking::CustomNetwork;

// Every sign-in here passes this one id for all three of its device arguments, so the sign-ins of
// a test differ only in what the scripts and the server do with them.
constexpr const char* kMockedDevice = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

// Each test first puts its scripts into `mocks_`, then calls Connect, which builds the client
// around them, and then drives every SignIn to its end with Await. The server is a separate
// process, so `api_` is how a test tells a request that reached it from one the mock answered.
class MockScriptsAgainstTheServer : public ::testing::Test {
 protected:
  void SetUp() override {
    Common::Logic::ByteParser::CustomLibrary::Init();
    platform::engine::ApplicationQuit::Reset();
    platform::engine::Application::SetVersion("1.0.0");
    platform::storage::PreferencesHolder::Install(preferences_);
    fs::create_directories(folder_.Path() / "client_resources" / "ActiveConfig");
    fs::create_directories(folder_.Path() / "client_data");
    // The store is written before the launch because the server is given its folder as a start
    // argument.
    LocalServerTesting::WriteStore(folder_.Path() / "server_resources", LocalServerTesting::StoreDescription(3));
    LocalServer::LaunchOptions options;
    options.Program = LOCAL_SERVER_PATH;
    options.Arguments = {"--data-dir",  (folder_.Path() / "server_data").string(), "--min-version", "1.0.0",
                         "--resources", (folder_.Path() / "server_resources").string()};
    server_ = LocalServer::LocalServerProcess::Launch(options);
    api_.emplace(*server_);
    // Bound before any script is resolved, so whatever takes the source from this container shares
    // the one that TearDown cancels.
    mocks_->Bind<platform::async::CancellationTokenSource>().FromInstance(source_);
  }
  void TearDown() override {
    // Await puts the scale back itself, but not if a frame or its callback throws; this keeps a
    // scale of 100 from leaking into the next test.
    platform::engine::Time::SetTimeScale(1);
    source_->Cancel();
    // Two frames without any game time let work woken by the cancellation finish while the server
    // and its test API still exist.
    engine_.Step(2, 0.0f);
    // The test API was built on `*server_`, so it goes before the process does.
    api_.reset();
    server_.reset();
    platform::storage::PreferencesHolder::Install(nullptr);
    platform::engine::Application::SetVersion("");
  }

  // The client's stack with the mock transport of `mocks_` in front of its own.
  std::shared_ptr<Network> Connect() {
    // The tests have bound their scripts by now. The resolved transport is kept in `mock_` because
    // the decorator below needs it.
    mocks_->Install<RequestMockBuilderInstaller>();
    mock_ = mocks_->Resolve<MockScriptTransport>();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the config is looked up. The list of pairs becomes a JSON object because every
    // element is a two-item list starting with a string. `_environment` must match the name passed
    // to GetNetworkingConfigFromEnvironment.
    std::ofstream(folder_.Path() / "client_resources" / "ActiveConfig" / "net.json")
        << nlohmann::json{{"_environment", "mocked"},      {"_serverUrl", server_->Url() + "{version}/"},
                          {"_transport", "EngineTransport"}, {"_runner", "TaskRunner"},
                          {"_reachability", "None"},       {"_diagnostics", "None"},
                          {"_contentType", "application/octet-stream"}, {"_defaultTimeout", 20000},
                          {"_defaultRetryCount", 1}}
               .dump();
    // Both paths are process-wide and are set before the lookup, since net.json lies under the
    // resources path.
    platform::engine::ApplicationPaths::SetResourcesPath(folder_.Path() / "client_resources");
    platform::engine::ApplicationPaths::SetPersistentDataPath(folder_.Path() / "client_data");
    const auto config = Network::GetNetworkingConfigFromEnvironment("mocked");
    auto builder = Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder::EngineNetworkListenerBuilder::FromConfig(*config);
    // As the listener factory of the composition root adds a bound mock.
    builder.AddTransportDecorator([mock = mock_](const auto& context) { return mock->Decorate(context.BaseTransportLayer); });
    // The client and the network must share `operations_`: SignIn picks its operation out of the
    // object the network hands to the lambda. The listener is built only after the mock decorator
    // has been added to its builder.
    auto client = std::make_shared<networking::ApiOperationClient>(std::make_shared<Orvendal::Protocol::BinaryProtocolSerializer>(),
                                                                   binding_, operations_, config);
    auto network = std::make_shared<Network>(session_, operations_, std::make_shared<Orvendal::Exapmle::Networking::Events>(),
                                             builder.BuildListener(), std::make_shared<networking::ApiEventsHandlerBinding>(), client);
    network->RequestErrorHandler = handler_;
    return network;
  }

  // Only starts the request. The returned task moves on with the engine's frames, so it has to be
  // passed to Await.
  platform::async::Task<Network::Container<RAR::AuthenticateResponse>> SignIn(Network& network) {
    return network.SendRequestAsync(
        [](const CO::Operations& o) { return o.AuthenticateOp; },
        RAR::AuthenticateRequest(::Common::Base::Types::Enums::LoginProvider::Guest, kMockedDevice, kMockedDevice, kMockedDevice,
                                 std::string("1.0.0.0")));
  }
  // Frames until `task` completes, with game time a hundred times faster
  // than the requests' time-out clock; `eachFrame` sees every frame.
  template <class T>
  T Await(const platform::async::Task<T>& task, const std::function<void()>& eachFrame = {}) {
    // At scale 100 a frame of 0.0005 s moves game time by 0.05 s. A mocked hold of 5 s then takes
    // about 100 frames, while the unscaled clock moves only 0.05 s.
    platform::engine::Time::SetTimeScale(100);
    // The limit is in wall-clock time because the answer comes from another process, whose speed
    // has nothing to do with the simulated frames.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
      engine_.Step(1, 0.0005f);
      if (eachFrame) eachFrame();
      std::this_thread::yield();
    }
    // Restored before the result is read, so a task that rethrows its failure leaves the normal
    // scale behind.
    platform::engine::Time::SetTimeScale(1);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }

  // Named after the running test, so tests do not share files. As the first member it is destroyed
  // last, after everything that might still use the folder.
  LocalServerTesting::TempFolder folder_{"mock_scripts_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
  std::shared_ptr<platform::storage::MemoryPreferences> preferences_ = std::make_shared<platform::storage::MemoryPreferences>();
  std::unique_ptr<LocalServer::LocalServerProcess> server_;
  std::optional<LocalServerTesting::ServerTestApi> api_;
  platform::engine::FrameDriver engine_;
  std::shared_ptr<platform::async::CancellationTokenSource> source_ = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<platform::di::DiContainer> mocks_ = std::make_shared<platform::di::DiContainer>("mocks");
  std::shared_ptr<MockScriptTransport> mock_;
  std::shared_ptr<CO::Operations> operations_ = std::make_shared<CO::Operations>();
  std::shared_ptr<networking::ApiOperationHandlerBinding> binding_ = std::make_shared<networking::ApiOperationHandlerBinding>();
  // The session has a preferences store of its own, apart from `preferences_`, which is installed
  // for the whole process.
  std::shared_ptr<networking::ProtocolSession> session_ = std::make_shared<networking::ProtocolSession>(
      "en", std::make_shared<Orvendal::Exapmle::Networking::MainThreadRunner>(),
      std::make_shared<networking::LocalPreferences>(std::make_shared<platform::storage::MemoryPreferences>(),
                                                     std::make_shared<platform::storage::MemoryProtectedStore>()));
  std::shared_ptr<networking::testing::ScriptedErrorHandler> handler_ = std::make_shared<networking::testing::ScriptedErrorHandler>();
};

// Of three sign-ins the first is failed by the server, the second by the script and the third by
// neither. The first two must look the same to the client, down to the message and what the error
// handler is asked.
TEST_F(MockScriptsAgainstTheServer, AMockedFailureReachesTheClientAsTheServersOwn) {
  const auto script = RequestMockBuilderContainerExtensions::BindMockScriptForRequest<RAR::AuthenticateRequest>(*mocks_);
  RequestMockBuilderStatic::ReturnCustomError(script, CustomErrorCode::AuthenticateFailed, "Scripted result",
                                              [](const RequestMockScriptData& s) { return s.RequestsProcessed == 2; });
  RequestMockBuilderStatic::RepeatAlways(script);
  const auto network = Connect();
  // Covers one request only: the third sign-in succeeds although nothing withdraws this failure.
  api_->FailWith(Code::Authenticate, CustomErrorCode::AuthenticateFailed);
  const auto real = Await(SignIn(*network));
  const auto mocked = Await(SignIn(*network));
  // Two sign-ins have ended but the server saw one, so the second was answered by the mock.
  EXPECT_EQ(api_->ReceivedCount(Code::Authenticate), 1);
  ASSERT_FALSE(real.Success());
  ASSERT_FALSE(mocked.Success());
  EXPECT_EQ(real.Error()->ErrorCode, CustomErrorCode::AuthenticateFailed);
  EXPECT_EQ(mocked.Error()->ErrorCode, real.Error()->ErrorCode);
  EXPECT_EQ(mocked.Error()->DebugMessage, real.Error()->DebugMessage);
  // One question for each failed sign-in. The assertion also guards the two indexed reads below.
  ASSERT_EQ(handler_->Asked.size(), 2u);
  EXPECT_EQ(handler_->Asked[1], handler_->Asked[0]);
  // The script's later requests go through to a real sign-in.
  const auto signedIn = Await(SignIn(*network));
  EXPECT_TRUE(signedIn.Success());
  EXPECT_EQ(api_->ReceivedCount(Code::Authenticate), 2);
}

// Both holds are measured in game time from the moment before the request: 5 s until the server
// sees it, then 3 s more, so at least 8 s in all.
TEST_F(MockScriptsAgainstTheServer, TheGlobalDelayHoldsASignInBeforeTheServerAndAfterItsAnswer) {
  mocks_->Install<GlobalMockInstaller>();
  const auto network = Connect();
  const double start = platform::engine::Time::time();
  double firstSeen = -1;
  const auto signedIn = Await(SignIn(*network), [&] {
    // Keeps the first sighting only. The start value of -1 also makes the check below fail if the
    // server is never reached.
    if (firstSeen < 0 && api_->ReceivedCount(Code::Authenticate) > 0) firstSeen = platform::engine::Time::time() - start;
  });
  const double done = platform::engine::Time::time() - start;
  EXPECT_TRUE(signedIn.Success());
  EXPECT_GE(firstSeen, 5.0) << "held 5 s before the server";
  EXPECT_GE(done, 8.0) << "and 3 s after the answer";
}

// Four sign-ins go through one network because a script can depend on how many requests it has
// processed, as the first test's does at 2. A count of 4 shows that no mock answered in the
// server's place.
TEST_F(MockScriptsAgainstTheServer, TheCheatSheetLetsEverySignInThrough) {
  mocks_->Install<MockScriptsCheatSheet>();
  const auto network = Connect();
  for (int signIn = 1; signIn <= 4; ++signIn) {
    SCOPED_TRACE(signIn);
    EXPECT_TRUE(Await(SignIn(*network)).Success());
  }
  EXPECT_EQ(api_->ReceivedCount(Code::Authenticate), 4);
  EXPECT_TRUE(handler_->Asked.empty());
}

}  // namespace
}  // namespace game::dev_tools::testing
