#include "tools/local_server/player_store.h"

#include <gtest/gtest.h>

#include "platform/storage/atomic_file.h"
#include "platform/system/exceptions.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using LocalServer::PlayerStore;

class PlayerStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Common::Logic::ByteParser::CustomLibrary::Init(); }
  std::unique_ptr<PlayerStore> Open() {
    return std::make_unique<PlayerStore>(folder_.Path(), std::make_shared<Orvendal::Protocol::BinaryProtocolSerializer>());
  }
  LocalServerTesting::TempFolder folder_{"player_store_" + TestName()};
};

TEST_F(PlayerStoreTest, AccountsAndTokensSurviveARestartAndNoSecretIsStoredInTheClear) {
  PlayerStore::SignIn first;
  {
    auto store = Open();
    first = store->SignInDevice(kDevice, 100);
    EXPECT_TRUE(first.IsNewUser);
    // One server per folder.
    EXPECT_THROW(Open(), platform::IOException);
  }
  auto store = Open();
  EXPECT_EQ(store->UserOfAccessToken(first.AccessToken), first.UserId);
  EXPECT_EQ(store->UserOfAccessToken(first.AccessToken + "0"), std::nullopt);
  const PlayerStore::SignIn again = store->SignInDevice(kDevice, 200);
  EXPECT_FALSE(again.IsNewUser);
  EXPECT_EQ(again.UserId, first.UserId);
  for (const auto& file : {store->PlayerFile(first.UserId), folder_.Path() / "accounts"}) {
    const std::string bytes = platform::storage::ReadFileIfExists(file, 1 << 20).value();
    for (const std::string& secret : {std::string(kDevice), first.AccessToken, again.AccessToken})
      EXPECT_EQ(bytes.find(secret), std::string::npos) << file;
  }
}

TEST_F(PlayerStoreTest, OnlyTheNewestTokensStayGood) {
  auto store = Open();
  std::vector<std::string> tokens;
  for (size_t i = 0; i < PlayerStore::kKeptAccessTokens + 1; ++i) tokens.push_back(store->SignInDevice(kDevice, 0).AccessToken);
  EXPECT_EQ(store->UserOfAccessToken(tokens.front()), std::nullopt);
  EXPECT_TRUE(store->UserOfAccessToken(tokens.back()));
}

TEST_F(PlayerStoreTest, APlayerWrittenBeforeTheIndexIsFoundAgain) {
  int64_t userId = 0;
  std::string token;
  {
    auto store = Open();
    const auto signIn = store->SignInDevice(kDevice, 0);
    userId = signIn.UserId;
    token = signIn.AccessToken;
  }
  // As if killed after the player file and before the index.
  std::filesystem::remove(folder_.Path() / "accounts");
  auto store = Open();
  EXPECT_EQ(store->UserOfAccessToken(token), userId);
  EXPECT_EQ(store->SignInDevice(kDevice, 0).UserId, userId);
}

TEST_F(PlayerStoreTest, UpdatesWriteTheStateBeforeReturningAndADamagedFileRefusesThem) {
  int64_t userId = 0;
  {
    auto store = Open();
    userId = store->SignInDevice(kDevice, 0).UserId;
    store->Update(userId, [](LocalServer::PlayerState& state) {
      state.Started = true;
      return true;
    });
  }
  {
    auto store = Open();
    bool started = false;
    store->Update(userId, [&](LocalServer::PlayerState& state) {
      started = state.Started;
      return false;
    });
    EXPECT_TRUE(started);
  }
  platform::storage::WriteFileAtomically(folder_.Path() / "players" / std::to_string(userId), "x");
  auto store = Open();
  EXPECT_THROW(store->SignInDevice(kDevice, 0), LocalServer::PlayerFileError);
  EXPECT_THROW(store->Update(userId, [](LocalServer::PlayerState&) { return true; }), LocalServer::PlayerFileError);
  EXPECT_EQ(platform::storage::ReadFileIfExists(folder_.Path() / "players" / std::to_string(userId), 10), "x");
}

}  // namespace
}  // namespace LocalServerTests
