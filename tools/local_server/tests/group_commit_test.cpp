// Writes made durable in groups: concurrent writers share a round, and a step
// that fails on the disk fails the requests it covers, changes no state in
// memory and leaves the next round working.
#include "tools/local_server/group_commit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

#include "platform/storage/atomic_file.h"
#include "platform/system/exceptions.h"
#include "tools/local_server/player_store.h"
#include "tools/local_server/testing/raw_guest.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

namespace fs = std::filesystem;
using LocalServer::GroupCommit;
using LocalServer::PlayerStore;

// The real disk steps, each counted, with failures and holds scripted in.
class ScriptedDisk : public LocalServer::Durability {
 public:
  enum class Step { Write, Flush, FlushFolder };
  struct FolderRound {
    std::function<bool()> HeldUntil;  // none: goes on at once
    bool Fails = false;
  };

  // The next call of `step` fails as a full disk does.
  void FailNext(Step step) { failing_[static_cast<int>(step)] = true; }
  // What the next folder flushes do, in turn.
  void ScriptRounds(std::vector<FolderRound> rounds) {
    std::lock_guard lock(mutex_);
    rounds_.assign(rounds.begin(), rounds.end());
  }
  int Calls(Step step) const { return calls_[static_cast<int>(step)]; }

  void Write(int fd, std::string_view bytes, const fs::path& file) override {
    Reach(Step::Write, file);
    Durability::Write(fd, bytes, file);
  }
  void Flush(int fd, const fs::path& file) override {
    Reach(Step::Flush, file);
    Durability::Flush(fd, file);
  }
  void FlushFolder(const fs::path& folder) override {
    FolderRound round;
    {
      std::lock_guard lock(mutex_);
      if (!rounds_.empty()) {
        round = std::move(rounds_.front());
        rounds_.pop_front();
      }
    }
    // Counted before the hold, so a test sees the round has begun.
    Reach(Step::FlushFolder, folder);
    while (round.HeldUntil && !round.HeldUntil()) std::this_thread::yield();
    if (round.Fails) throw platform::IOException("Could not flush the folder '" + folder.string() + "': No space left on device");
    Durability::FlushFolder(folder);
  }

 private:
  void Reach(Step step, const fs::path& path) {
    ++calls_[static_cast<int>(step)];
    if (failing_[static_cast<int>(step)].exchange(false))
      throw platform::IOException("Could not write '" + path.string() + "': No space left on device");
  }

  std::atomic<int> calls_[3] = {0, 0, 0};
  std::atomic<bool> failing_[3] = {false, false, false};
  std::mutex mutex_;
  std::deque<FolderRound> rounds_;
};

using Step = ScriptedDisk::Step;

std::vector<std::string> Temporaries(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".tmp.") != std::string::npos) found.push_back(entry.path().filename().string());
  return found;
}

void WaitFor(const std::function<bool()>& condition) {
  while (!condition()) std::this_thread::yield();
}

TEST(GroupCommitTest, WritesThatArriveDuringARoundShareTheNextOne) {
  LocalServerTesting::TempFolder folder("group_commit_share");
  auto disk = std::make_shared<ScriptedDisk>();
  GroupCommit commit(disk);
  constexpr int kWriters = 8;
  const auto write = [&](int i) {
    GroupCommit::Request request;
    request.Files.push_back(commit.Prepare(folder.Path() / std::to_string(i), "state " + std::to_string(i), 0600));
    commit.Commit(std::move(request));
  };
  // The first writer's round goes on only once all the others wait for theirs.
  disk->ScriptRounds({{[&] { return commit.Waiting() == kWriters - 1; }}});
  std::vector<std::thread> writers;
  writers.emplace_back(write, 0);
  WaitFor([&] { return disk->Calls(Step::FlushFolder) == 1; });
  for (int i = 1; i < kWriters; ++i) writers.emplace_back(write, i);
  for (std::thread& writer : writers) writer.join();

  EXPECT_EQ(commit.Rounds(), 2u);
  EXPECT_EQ(disk->Calls(Step::FlushFolder), 2);
  // Every file still has a flush of its own before its rename.
  EXPECT_EQ(disk->Calls(Step::Flush), kWriters);
  for (int i = 0; i < kWriters; ++i)
    EXPECT_EQ(platform::storage::ReadFileIfExists(folder.Path() / std::to_string(i), 100), "state " + std::to_string(i));
  EXPECT_EQ(Temporaries(folder.Path()), std::vector<std::string>{});
}

class GroupCommitStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Common::Logic::ByteParser::CustomLibrary::Init(); }
  std::unique_ptr<PlayerStore> Open() {
    return std::make_unique<PlayerStore>(folder_.Path(), std::make_shared<Orvendal::Protocol::BinaryProtocolSerializer>(), disk_);
  }
  static bool Started(PlayerStore& store, int64_t userId) {
    bool started = false;
    store.Update(userId, [&](LocalServer::PlayerState& state) {
      started = state.Started;
      return false;
    });
    return started;
  }
  static void Start(PlayerStore& store, int64_t userId) {
    store.Update(userId, [](LocalServer::PlayerState& state) {
      state.Started = true;
      return true;
    });
  }
  fs::path Players() const { return folder_.Path() / "players"; }

  LocalServerTesting::TempFolder folder_{"group_commit_" + TestName()};
  std::shared_ptr<ScriptedDisk> disk_ = std::make_shared<ScriptedDisk>();
};

TEST_F(GroupCommitStoreTest, AFailedRoundFailsEveryRequestInItChangesNoStateAndTheNextRoundWorks) {
  auto store = Open();
  constexpr int kPlayers = 6;
  std::vector<int64_t> users;
  for (int i = 0; i < kPlayers; ++i) users.push_back(store->SignInDevice(LocalServerTesting::GuestDevice(i), 0).UserId);

  // Player 0's round is held until the others wait; the round they share fails.
  disk_->ScriptRounds({{[&] { return store->Commits().Waiting() == kPlayers - 1; }}, {{}, true}});
  const int roundsBefore = disk_->Calls(Step::FlushFolder);
  std::vector<std::optional<std::string>> errors(kPlayers);
  const auto start = [&](int i) {
    try {
      Start(*store, users[i]);
    } catch (const platform::IOException& e) {
      errors[i] = e.Message();
    }
  };
  std::vector<std::thread> requests;
  requests.emplace_back(start, 0);
  WaitFor([&] { return disk_->Calls(Step::FlushFolder) == roundsBefore + 1; });
  for (int i = 1; i < kPlayers; ++i) requests.emplace_back(start, i);
  for (std::thread& request : requests) request.join();

  EXPECT_EQ(errors[0], std::nullopt);
  EXPECT_TRUE(Started(*store, users[0]));
  for (int i = 1; i < kPlayers; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(errors[i]);
    EXPECT_NE(errors[i]->find("No space left on device"), std::string::npos) << *errors[i];
    EXPECT_FALSE(Started(*store, users[i]));
  }
  EXPECT_EQ(disk_->Calls(Step::FlushFolder), roundsBefore + 2);

  // The disk has room again: the next round works and lasts.
  Start(*store, users[1]);
  store.reset();
  store = Open();
  EXPECT_TRUE(Started(*store, users[0]));
  EXPECT_TRUE(Started(*store, users[1]));
  EXPECT_EQ(Temporaries(Players()), std::vector<std::string>{});
}

TEST_F(GroupCommitStoreTest, AFailedStepFailsItsRequestAloneAndLeavesNothingBehind) {
  // Each step of a write failing once, under a sign-in that makes an account
  // and under an update of a known player.
  for (const Step step : {Step::Write, Step::Flush, Step::FlushFolder}) {
    SCOPED_TRACE(static_cast<int>(step));
    fs::remove_all(folder_.Path());
    fs::create_directories(folder_.Path());
    auto store = Open();
    const PlayerStore::SignIn known = store->SignInDevice(kDevice, 0);

    disk_->FailNext(step);
    EXPECT_THROW(store->SignInDevice(LocalServerTesting::GuestDevice(1), 0), platform::IOException);
    disk_->FailNext(step);
    EXPECT_THROW(Start(*store, known.UserId), platform::IOException);
    EXPECT_FALSE(Started(*store, known.UserId));
    EXPECT_EQ(Temporaries(Players()), std::vector<std::string>{});
    // The failed account is gone, on disk too: its device starts afresh.
    EXPECT_EQ(std::distance(fs::directory_iterator(Players()), fs::directory_iterator()), 1);

    const PlayerStore::SignIn made = store->SignInDevice(LocalServerTesting::GuestDevice(1), 0);
    EXPECT_TRUE(made.IsNewUser);
    Start(*store, known.UserId);
    store.reset();
    store = Open();
    EXPECT_TRUE(Started(*store, known.UserId));
    EXPECT_EQ(store->UserOfAccessToken(made.AccessToken), made.UserId);
    EXPECT_EQ(store->UserOfAccessToken(known.AccessToken), known.UserId);
    const PlayerStore::SignIn again = store->SignInDevice(LocalServerTesting::GuestDevice(1), 0);
    EXPECT_FALSE(again.IsNewUser);
    EXPECT_EQ(again.UserId, made.UserId);
  }
}

}  // namespace
}  // namespace LocalServerTests
