#pragma once
// The fixture of the end-to-end tests: the client's protocol stack and
// balance storage against the local server, started as a child through the
// launcher as the client starts it (its test build, for the test API).
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>

#include "game/networking/api_protocol.h"
#include "game/networking/custom_network.h"
#include "game/networking/local_preferences.h"
#include "game/networking/protocol_session.h"
#include "game/networking/testing/scripted_error_handler.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/custom_date.h"
#include "libs/protocol_client/network_listener_builder.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "libs/protocol_client/testing/frame_pump.h"
#include "libs/storage/binary_storage_persistence.h"
#include "libs/storage/row_bytes.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/application_quit.h"
#include "platform/engine/frame_driver.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/storage/preferences_holder.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/protocol/operations/account_operations.h"
#include "shared_model/protocol/operations/authenticate_operation.h"
#include "tools/local_server/launcher/local_server_launcher.h"
#include "tools/local_server/testing/server_test_api.h"
#include "tools/local_server/testing/test_stores.h"

namespace EndToEnd {

namespace fs = std::filesystem;
namespace CO = ::Common::Protocol::CustomOperations;
namespace RAR = ::Common::Protocol::RequestAndResponse;
namespace Storage = Orvendal::BalanceStorage;
using ::Common::Protocol::CustomErrorCode;
using Orvendal::Exapmle::Networking::CustomNetwork;
using Orvendal::Logger::CapturingLogWriter;
using nlohmann::json;

inline constexpr const char* kDevice = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

inline std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Common::Logic::ByteParser::CustomLibrary::Init();
    Storage::BinaryStoragePersistence::InitializeMainThreadId();
    platform::engine::ApplicationQuit::Reset();
    platform::engine::Application::SetVersion("1.0.0");
    platform::storage::PreferencesHolder::Install(preferences_);
    Orvendal::Common::CustomDate::timeShift = 0;
    fs::create_directories(ClientResources() / "ActiveConfig");
    fs::create_directories(ClientData());
    LocalServerTesting::WriteStore(ServerResources(), LocalServerTesting::StoreDescription(3));
  }
  void TearDown() override {
    api_.reset();
    server_.reset();
    Orvendal::Logger::Log::SetLogger(nullptr);
    platform::storage::PreferencesHolder::Install(nullptr);
    platform::engine::Application::SetVersion("");
  }

  fs::path ClientResources() const { return folder_.Path() / "client_resources"; }
  fs::path ClientData() const { return folder_.Path() / "client_data"; }
  fs::path ServerResources() const { return folder_.Path() / "server_resources"; }
  fs::path ServerData() const { return folder_.Path() / "server_data"; }

  // `ownStore` false: the store the build writes, which the server finds beside its program.
  void StartServer(std::vector<std::string> arguments = {}, bool ownStore = true) {
    LocalServer::LaunchOptions options;
    options.Program = LOCAL_SERVER_PATH;
    options.Arguments = {"--data-dir", ServerData().string(), "--min-version", "1.0.0"};
    if (ownStore) options.Arguments.insert(options.Arguments.end(), {"--resources", ServerResources().string()});
    options.Arguments.insert(options.Arguments.end(), arguments.begin(), arguments.end());
    server_ = LocalServer::LocalServerProcess::Launch(options);
    api_.emplace(*server_);
  }
  // The running server's test API.
  LocalServerTesting::ServerTestApi& Api() { return *api_; }
  std::string Command(const std::string& line) { return Api().Command(line); }

  // The client side as the game composes it, against the running server,
  // with `diagnostics` watching its exchanges when given.
  std::shared_ptr<CustomNetwork> Network(
      std::shared_ptr<Orvendal::Protocol::Http::Client::RequestRunner::IDiagnostics> diagnostics = nullptr) {
    std::ofstream(ClientResources() / "ActiveConfig" / "net.json")
        << json{{"_environment", "test"},       {"_serverUrl", server_->Url() + "{version}/"},
                {"_transport", transport_},     {"_runner", "TaskRunner"},
                {"_reachability", "None"},      {"_diagnostics", "None"},
                {"_contentType", "application/octet-stream"}, {"_defaultTimeout", 20000},
                {"_defaultRetryCount", 1}}
               .dump();
    platform::engine::ApplicationPaths::SetResourcesPath(ClientResources());
    platform::engine::ApplicationPaths::SetPersistentDataPath(ClientData());
    const auto config = CustomNetwork::GetNetworkingConfigFromEnvironment("test");
    auto builder = Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder::EngineNetworkListenerBuilder::FromConfig(*config);
    if (diagnostics) builder.AddDiagnostic([diagnostics](const auto&) { return diagnostics; });
    auto listener = builder.BuildListener();
    auto client = std::make_shared<game::networking::ApiOperationClient>(
        std::make_shared<Orvendal::Protocol::BinaryProtocolSerializer>(), binding_, operations_, config);
    auto network = std::make_shared<CustomNetwork>(session_, operations_, std::make_shared<Orvendal::Exapmle::Networking::Events>(),
                                                   listener, std::make_shared<game::networking::ApiEventsHandlerBinding>(), client);
    network->RequestErrorHandler = handler_;
    return network;
  }

  // Frames of a hundredth of a second, the interface's timed waits running
  // (frames of no time never end them), until `done` or a wall-clock bound.
  bool PlayFrames(const std::function<bool()>& done) { return TestNet::StepFramesUntil(engine_, done, 0.01f); }
  template <class T>
  T Await(platform::async::Task<T> task) {
    EXPECT_TRUE(TestNet::PumpFrames(engine_, [&] { return task.IsCompleted(); }));
    return task.Result();
  }
  auto SignIn(CustomNetwork& network, const std::string& device = kDevice) {
    return Await(network.SendRequestAsync([](const CO::Operations& o) { return o.AuthenticateOp; },
                                          RAR::AuthenticateRequest(Common::Base::Types::Enums::LoginProvider::Guest, device,
                                                                   device, device, std::string("1.0.0.0"))));
  }
  auto Startup(CustomNetwork& network, int32_t version) {
    RAR::StartupRequest request;
    request.Version = version;
    return Await(network.SendRequestAsync([](const CO::Operations& o) { return o.StartupOp; }, request));
  }

  // The client's store as start-up loads it from its data and resources folders.
  std::shared_ptr<Storage::BinaryStoragePersistence> ClientStore() {
    platform::engine::ApplicationPaths::SetResourcesPath(ClientResources());
    platform::engine::ApplicationPaths::SetPersistentDataPath(ClientData());
    auto store = std::make_shared<Storage::BinaryStoragePersistence>();
    store->SetEnvironmentAndBranch("prod", 1);
    return store;
  }
  static int32_t ShippedVersion() {
    std::ifstream in(fs::path(BALANCE_STORE_DIR) / "prod_1_version", std::ios::binary);
    uint8_t bytes[4] = {};
    in.read(reinterpret_cast<char*>(bytes), 4);
    return static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24);
  }
  // What the client's start-up does with the store part of the reply.
  static void Apply(Storage::BinaryStoragePersistence& store, const RAR::StartupResponse& response) {
    Storage::UpdatedRows rows;
    for (const auto& [key, bytes] : response.Updated.value())
      rows.emplace_back(key, Storage::MakeRowBytes(std::vector<uint8_t>(bytes.begin(), bytes.end())));
    store.SaveKeys(rows, response.Version);
    for (const int64_t key : response.Deleted.value_or(std::vector<int64_t>{})) store.Remove(key);
    store.Store();
  }

  // The transport Network() configures: the game's own unless a test picks another.
  std::string transport_ = "EngineTransport";
  LocalServerTesting::TempFolder folder_{"end_to_end_" + TestName()};
  std::shared_ptr<platform::storage::MemoryPreferences> preferences_ = std::make_shared<platform::storage::MemoryPreferences>();
  std::unique_ptr<LocalServer::LocalServerProcess> server_;
  std::optional<LocalServerTesting::ServerTestApi> api_;
  platform::engine::FrameDriver engine_;
  std::shared_ptr<CO::Operations> operations_ = std::make_shared<CO::Operations>();
  std::shared_ptr<game::networking::ApiOperationHandlerBinding> binding_ = std::make_shared<game::networking::ApiOperationHandlerBinding>();
  std::shared_ptr<game::networking::ProtocolSession> session_ =
      std::make_shared<game::networking::ProtocolSession>(
          "en", std::make_shared<Orvendal::Exapmle::Networking::MainThreadRunner>(),
          std::make_shared<game::networking::LocalPreferences>(std::make_shared<platform::storage::MemoryPreferences>(),
                                                               std::make_shared<platform::storage::MemoryProtectedStore>()));
  std::shared_ptr<game::networking::testing::ScriptedErrorHandler> handler_ =
      std::make_shared<game::networking::testing::ScriptedErrorHandler>();
};

}  // namespace EndToEnd
