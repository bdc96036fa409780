// The protocol stack and balance storage against the local server: store
// syncs, tokens, scripted faults, kills and many clients at once.
#include "shared_model/protocol/operations/account_operations.h"
#include "tests/end_to_end_fixture.h"
#include "tools/local_server/testing/raw_guest.h"

namespace EndToEnd {
namespace {

TEST_F(EndToEndTest, AClientWithoutAStoreSyncsOnceAndRestartsOnTheDownloadedFile) {
  StartServer({}, false);
  const int32_t shipped = ShippedVersion();
  const auto log = CapturingLogWriter::InstallGlobal();
  auto network = Network();
  const auto signIn = SignIn(*network);
  ASSERT_TRUE(signIn.Success());
  EXPECT_TRUE(signIn.Response()->IsNewUser);
  // One machine: the server's clock is ours, less the half round trip.
  EXPECT_LE(std::abs(Orvendal::Common::CustomDate::timeShift.load()), 1000);
  EXPECT_GT(session_->UserAppTokenExpires(), Orvendal::Common::CustomDate::Now());

  auto store = ClientStore();
  EXPECT_EQ(store->GetVersion(), 0);
  const auto first = Startup(*network, store->GetVersion());
  ASSERT_TRUE(first.Success());
  EXPECT_EQ(first.Response()->Version, shipped);
  ASSERT_TRUE(first.Response()->Updated);
  Apply(*store, *first.Response());
  EXPECT_TRUE(log->Texts(CapturingLogWriter::Op::Error).empty());

  auto restarted = ClientStore();
  EXPECT_EQ(restarted->GetVersion(), shipped);
  const auto second = Startup(*network, restarted->GetVersion());
  ASSERT_TRUE(second.Success());
  EXPECT_FALSE(second.Response()->Updated);
  EXPECT_FALSE(second.Response()->Deleted);
  EXPECT_EQ(second.Response()->ResourcesItems->size(), first.Response()->ResourcesItems->size());
}

TEST_F(EndToEndTest, TheShippedStoreNeedsNoDelta) {
  fs::create_directories(ClientResources() / "Storage");
  for (const char* name : {"prod_1", "prod_1_version"})
    fs::copy_file(fs::path(BALANCE_STORE_DIR) / name, ClientResources() / "Storage" / name);
  StartServer({}, false);
  auto network = Network();
  ASSERT_TRUE(SignIn(*network).Success());
  auto store = ClientStore();
  EXPECT_EQ(store->GetVersion(), ShippedVersion());
  const auto reply = Startup(*network, store->GetVersion());
  ASSERT_TRUE(reply.Success());
  EXPECT_FALSE(reply.Response()->Updated);
  EXPECT_FALSE(reply.Response()->Deleted);
  // A new player's starting items come from the shipped default resources.
  EXPECT_FALSE(reply.Response()->ResourcesItems.value().empty());
  EXPECT_FALSE(reply.Response()->RodInfoDTOs.value().empty());
}

TEST_F(EndToEndTest, ANewerServerStoreSendsExactlyWhatChangedAndDeletionsReachTheFile) {
  // The client ships version 3; the server moved on to 4, changing one table and dropping another.
  LocalServerTesting::WriteStore(ClientResources(), LocalServerTesting::StoreDescription(3));
  const fs::path earlier = folder_.Path() / "earlier_prod_1";
  fs::copy_file(ServerResources() / "Storage" / "prod_1", earlier);
  json newer = LocalServerTesting::StoreDescription(4, {{"GlobalConfigGSI", {{"rows", {{{"key", "1"}, {"values", {{"ChestsSlotsCount", 4}}}}}}}}});
  newer["tables"].erase("ShopConfigGSI");
  const auto v3 = LocalServerTesting::WriteStore(folder_.Path() / "v3", LocalServerTesting::StoreDescription(3));
  const auto v4 = LocalServerTesting::WriteStore(ServerResources(), newer);
  StartServer({"--earlier-store", earlier.string()});
  auto network = Network();
  ASSERT_TRUE(SignIn(*network).Success());

  auto store = ClientStore();
  EXPECT_EQ(store->GetVersion(), 3);
  const auto reply = Startup(*network, 3);
  ASSERT_TRUE(reply.Success());
  const StorageBuilder::StoreDelta expected = StorageBuilder::StoreBuilder::Difference(v3, v4);
  ASSERT_FALSE(expected.Deleted.empty());
  std::map<int64_t, std::vector<uint8_t>> updated;
  for (const auto& [key, bytes] : reply.Response()->Updated.value()) updated.emplace(key, std::vector<uint8_t>(bytes.begin(), bytes.end()));
  EXPECT_EQ(updated, expected.Updated);
  EXPECT_EQ(reply.Response()->Deleted, expected.Deleted);
  Apply(*store, *reply.Response());
  auto restarted = ClientStore();
  EXPECT_EQ(restarted->GetVersion(), 4);
  // The downloaded file itself: the deleted rows are gone, the changed ones new.
  ASSERT_TRUE(restarted->PersistentPath());
  std::ifstream in(*restarted->PersistentPath(), std::ios::binary);
  const auto file = std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  const Storage::BinaryStorageDTO onDisk = Storage::BinaryStorageCodec::ByteBinaryStorageDto(file);
  EXPECT_EQ(onDisk.Version, 4);
  ASSERT_TRUE(onDisk.KeyValues);
  EXPECT_EQ(onDisk.KeyValues->size(), v4.Rows.size());
  for (const int64_t key : expected.Deleted) EXPECT_FALSE(onDisk.KeyValues->count(key)) << key;
  for (const auto& [key, row] : v4.Rows) EXPECT_TRUE(onDisk.KeyValues->count(key) && *onDisk.KeyValues->at(key) == row) << key;

  // A client already at the server's version gets no store part.
  const auto current = Startup(*network, 4);
  ASSERT_TRUE(current.Success());
  EXPECT_FALSE(current.Response()->Updated);
}

TEST_F(EndToEndTest, AWrongTokenIsNotAuthenticatedAndScriptedFaultsReachTheClient) {
  StartServer();
  auto network = Network();
  ASSERT_TRUE(SignIn(*network).Success());
  const std::string token = *session_->UserAppAccessToken();

  session_->SetUserAppAccessToken(std::string(64, '0'));
  auto refused = network->SendRequestAsync([](const CO::Operations& o) { return o.StartupOp; }, RAR::StartupRequest{});
  EXPECT_TRUE(TestNet::PumpFrames(engine_, [&] { return refused.IsCompleted(); }));
  EXPECT_TRUE(refused.IsFaulted());
  EXPECT_EQ(handler_->Asked.back(), "Startup NotAuthenticated");
  session_->SetUserAppAccessToken(token);

  EXPECT_EQ(Command("result 80 " + std::to_string(static_cast<int>(CustomErrorCode::StartupFailed))), "ok");
  const auto failed = Startup(*network, 3);
  ASSERT_FALSE(failed.Success());
  EXPECT_EQ(failed.Error()->ErrorCode, CustomErrorCode::StartupFailed);

  EXPECT_EQ(Command("hold 80"), "ok");
  auto held = network->SendRequestAsync([](const CO::Operations& o) { return o.StartupOp; }, RAR::StartupRequest{});
  EXPECT_TRUE(TestNet::PumpFrames(engine_, [&] { return Command("held") == "1"; }));
  EXPECT_FALSE(held.IsCompleted());
  EXPECT_EQ(Command("release"), "ok");
  EXPECT_TRUE(TestNet::PumpFrames(engine_, [&] { return held.IsCompleted(); }));
  EXPECT_TRUE(held.Result().Success());

  EXPECT_EQ(Command("status 80 500"), "ok");
  auto serverError = network->SendRequestAsync([](const CO::Operations& o) { return o.StartupOp; }, RAR::StartupRequest{});
  EXPECT_TRUE(TestNet::PumpFrames(engine_, [&] { return serverError.IsCompleted(); }));
  EXPECT_TRUE(serverError.IsFaulted());
  EXPECT_EQ(handler_->Asked.back(), "Startup OutOfReconnectionAttempts");
}

TEST_F(EndToEndTest, TheTestApiSeesEveryRequestInOrderWithItsHeaders) {
  StartServer();
  using Code = LocalServerTesting::ServerTestApi::Code;
  EXPECT_EQ(Api().LastRequestHeaders(Code::Startup), std::nullopt);
  auto network = Network();
  ASSERT_TRUE(SignIn(*network).Success());
  Api().FailWith(Code::Startup, CustomErrorCode::StartupFailed);
  EXPECT_FALSE(Startup(*network, 3).Success());
  EXPECT_TRUE(Startup(*network, 3).Success());
  EXPECT_EQ(Api().Received(), (std::vector<Code>{Code::Authenticate, Code::Startup, Code::Startup}));
  EXPECT_EQ(Api().ReceivedCount(Code::Startup), 2);
  const auto headers = Api().LastRequestHeaders(Code::Startup);
  ASSERT_TRUE(headers);
  const std::pair<std::string, std::string> bearer("Authorization", "Bearer " + *session_->UserAppAccessToken());
  EXPECT_NE(std::find(headers->begin(), headers->end(), bearer), headers->end());
  Api().Reset();
  EXPECT_EQ(Api().ReceivedCount(Code::Startup), 0);
}

// Raw exchanges for the process tests, which need no client stack. A wait far
// past the library's 5 s: two hundred sign-ins at once, each writing its
// player's file with two fsyncs, queue behind the server's threads on a loaded
// machine, and only the outcome is under test.
struct RawClient : LocalServerTesting::RawGuestClient {
  explicit RawClient(const std::string& url) : RawGuestClient(url.substr(0, url.size() - 1)) { Http().set_read_timeout(60, 0); }
};

using LocalServerTesting::GuestDevice;

TEST_F(EndToEndTest, AServerKilledDuringWritesKeepsEveryStateItReported) {
  StartServer();
  std::vector<std::pair<std::string, RAR::AuthenticateResponse>> reported;
  {
    RawClient client(server_->Url());
    std::atomic<bool> stop{false};
    // Sign-ins keep coming while the server is killed.
    std::thread writer([&] {
      RawClient other(server_->Url());
      for (int i = 1000; !stop; ++i) other.SignIn(GuestDevice(i));
    });
    for (int i = 0; i < 20; ++i)
      if (auto reply = client.SignIn(GuestDevice(i))) reported.emplace_back(GuestDevice(i), *reply);
    ::kill(server_->Process().Pid(), SIGKILL);
    stop = true;
    writer.join();
  }
  ASSERT_EQ(reported.size(), 20u);
  server_.reset();
  StartServer();
  RawClient client(server_->Url());
  for (const auto& [device, reply] : reported) {
    EXPECT_EQ(client.Startup(*reply.AccessToken), 200) << device;
    const auto again = client.SignIn(device);
    ASSERT_TRUE(again) << device;
    EXPECT_EQ(again->UserId, reply.UserId);
    EXPECT_FALSE(again->IsNewUser);
  }
}

TEST_F(EndToEndTest, AServerEndsWhenItsOwnerIsKilled) {
  // Orphans come back to this process, so the server can be reaped here.
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const pid_t owner = ::fork();
  if (owner == 0) {
    ::close(pipe[0]);
    LocalServer::LaunchOptions options;
    options.Program = LOCAL_SERVER_PATH;
    options.Arguments = {"--resources", ServerResources().string(), "--data-dir", ServerData().string()};
    const auto server = LocalServer::LocalServerProcess::Launch(options);
    const pid_t pid = server->Process().Pid();
    (void)!::write(pipe[1], &pid, sizeof pid);
    for (;;) ::pause();
  }
  ::close(pipe[1]);
  pid_t server = 0;
  ASSERT_EQ(::read(pipe[0], &server, sizeof server), static_cast<ssize_t>(sizeof server));
  ::close(pipe[0]);
  ::kill(owner, SIGKILL);
  ::waitpid(owner, nullptr, 0);
  int status = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  pid_t reaped = 0;
  while ((reaped = ::waitpid(server, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (reaped != server) ::kill(server, SIGKILL);
  EXPECT_EQ(reaped, server);
  EXPECT_TRUE(WIFEXITED(status)) << status;
  ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

TEST_F(EndToEndTest, TwoHundredClientsAtOnceMakeOneAccountPerDevice) {
  StartServer();
  std::vector<std::optional<RAR::AuthenticateResponse>> replies(200);
  std::vector<std::thread> clients;
  for (int i = 0; i < 200; ++i)
    clients.emplace_back([&, i] {
      RawClient client(server_->Url());
      replies[i] = client.SignIn(GuestDevice(i % 50));  // four clients per device
    });
  for (std::thread& client : clients) client.join();
  std::map<std::string, int64_t> accounts;
  std::map<std::string, int> created;
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(replies[i]) << i;
    const auto [it, added] = accounts.emplace(GuestDevice(i % 50), replies[i]->UserId);
    EXPECT_EQ(it->second, replies[i]->UserId);
    created[GuestDevice(i % 50)] += replies[i]->IsNewUser;
  }
  for (const auto& [device, count] : created) EXPECT_EQ(count, 1) << device;
}

}  // namespace
}  // namespace EndToEnd
