// The real server killed while several clients write at once, then started
// again on the same folder: every state a reply promised is there, and every
// player file reads whole.
#include <signal.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/storage/atomic_file.h"
#include "tools/local_server/launcher/local_server_launcher.h"
#include "tools/local_server/player_records.h"
#include "tools/local_server/player_store.h"
#include "tools/local_server/testing/raw_guest.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

namespace fs = std::filesystem;

// One client's guest, written by its own thread while the server lives and
// read by the test between lives.
struct KilledGuest {
  std::string Device;
  int64_t UserId = 0;
  std::vector<std::string> AnsweredTokens;
  std::vector<int> AnsweredLives;  // the life of the server that answered each
  bool AnsweredStartup = false;
  bool NewAfterKnown = false;  // a sign-in made a second account
};

class ServerKillTest : public ServerTest {
 protected:
  std::unique_ptr<LocalServer::LocalServerProcess> Launch() {
    LocalServer::LaunchOptions options;
    options.Program = LOCAL_SERVER_PATH;
    options.Arguments = {"--resources", Resources().string(), "--data-dir", Data().string(), "--threads", "6"};
    return LocalServer::LocalServerProcess::Launch(options);
  }

  // The reply waits far past the library's 5 s, so under a loaded machine a
  // request is unanswered only when the server is killed.
  static std::unique_ptr<LocalServerTesting::RawGuestClient> Client(const LocalServer::LocalServerProcess& server) {
    auto client = std::make_unique<LocalServerTesting::RawGuestClient>(server.Url().substr(0, server.Url().size() - 1));
    client->Http().set_read_timeout(60, 0);
    return client;
  }

  static void SignIn(LocalServerTesting::RawGuestClient& client, KilledGuest& guest, int life) {
    const auto reply = client.SignIn(guest.Device);
    if (!reply || !reply->AccessToken) return;
    if (guest.UserId != 0 && (reply->IsNewUser || reply->UserId != guest.UserId)) guest.NewAfterKnown = true;
    guest.UserId = reply->UserId;
    guest.AnsweredTokens.push_back(*reply->AccessToken);
    guest.AnsweredLives.push_back(life);
  }
};

TEST_F(ServerKillTest, EveryAnsweredStateSurvivesKillsDuringConcurrentWrites) {
  constexpr int kClients = 8;
  constexpr int kKills = 3;
  constexpr int kAnswersPerLife = 48;
  std::vector<KilledGuest> guests(kClients);
  for (int i = 0; i < kClients; ++i) guests[i].Device = LocalServerTesting::GuestDevice(i);

  for (int life = 0; life <= kKills; ++life) {
    SCOPED_TRACE("life " + std::to_string(life));
    auto server = Launch();
    {
      // What the lives before promised.
      auto client = Client(*server);
      for (KilledGuest& guest : guests) {
        SCOPED_TRACE(guest.Device);
        EXPECT_FALSE(guest.NewAfterKnown);
        // A player keeps its newest tokens; after an answered one come the
        // later answered ones and, at most one a kill, unanswered ones.
        for (size_t t = 0; t < guest.AnsweredTokens.size(); ++t) {
          const size_t newer = guest.AnsweredTokens.size() - 1 - t + static_cast<size_t>(life - guest.AnsweredLives[t]);
          if (newer < LocalServer::PlayerStore::kKeptAccessTokens) {
            EXPECT_EQ(client->StartupResult(guest.AnsweredTokens[t], 3), std::optional<int16_t>(0)) << "token " << t;
          }
        }
        if (guest.UserId != 0) {
          SignIn(*client, guest, life);
          EXPECT_FALSE(guest.NewAfterKnown);
        }
      }
    }
    if (life == kKills) break;

    // Every client signs in and starts up in turn until the server is killed.
    std::atomic<int> answers{0};
    std::atomic<int> running{kClients};
    std::atomic<bool> killed{false};
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i)
      clients.emplace_back([&, i] {
        KilledGuest& guest = guests[i];
        auto client = Client(*server);
        // A server that stops answering ends the client too, so the wait below ends.
        for (int unanswered = 0; !killed && unanswered < 50;) {
          const size_t before = guest.AnsweredTokens.size();
          SignIn(*client, guest, life);
          if (guest.AnsweredTokens.size() == before) {
            ++unanswered;
            continue;
          }
          ++answers;
          if (client->StartupResult(guest.AnsweredTokens.back(), 3) == std::optional<int16_t>(0)) {
            guest.AnsweredStartup = true;
            ++answers;
          }
        }
        --running;
      });
    while (answers < kAnswersPerLife && running > 0) std::this_thread::yield();
    ASSERT_EQ(::kill(server->Process().Pid(), SIGKILL), 0);
    killed = true;
    for (std::thread& client : clients) client.join();
    EXPECT_GE(answers, kAnswersPerLife);
    server.reset();
  }

  // The files themselves: each reads whole, the started players are started,
  // and the last start swept the killed servers' temporaries away.
  const Orvendal::Protocol::BinaryProtocolSerializer serializer;
  for (const KilledGuest& guest : guests) {
    SCOPED_TRACE(guest.Device);
    ASSERT_NE(guest.UserId, 0);
    const auto text = platform::storage::ReadFileIfExists(Data() / "players" / std::to_string(guest.UserId), size_t{1} << 24);
    ASSERT_TRUE(text);
    const auto state = serializer.Deserialize<LocalServer::PlayerState>(
        std::span(reinterpret_cast<const uint8_t*>(text->data()), text->size()));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->UserId, guest.UserId);
    EXPECT_TRUE(state->Started || !guest.AnsweredStartup);
  }
  for (const auto& entry : fs::directory_iterator(Data() / "players")) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find(".tmp."), std::string::npos) << name;
    const auto text = platform::storage::ReadFileIfExists(entry.path(), size_t{1} << 24);
    ASSERT_TRUE(text) << name;
    EXPECT_TRUE(serializer.Deserialize<LocalServer::PlayerState>(std::span(reinterpret_cast<const uint8_t*>(text->data()), text->size())))
        << name;
  }
}

}  // namespace
}  // namespace LocalServerTests
