// The server's clock that the test API moves: its lines, what it refuses,
// its file in the data folder, what it moves (sign-in, the Startup reply,
// the resend window) and what keeps the machine's clock (the signature);
// and the test program answering it, with the player lines, on its input.
#include <httplib.h>

#include "platform/storage/atomic_file.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "tools/local_server/testing/server_test_api.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using Common::Protocol::CustomErrorCode;
using LocalServer::HttpReply;
using LocalServer::HttpRequest;

// 2024-01-01 00:00:00 UTC.
constexpr int64_t kMachineSecond = 1'704'067'200;
// Taken from a Unix second to get the game's: kMachineSecond becomes 757,382,400, small enough for
// the int32_t that game times are carried in.
constexpr int64_t kUnixToGame = 946'684'800;
// The answer to a malformed line and to a second out of range alike; only a set to an earlier
// second within the range has an answer of its own.
constexpr const char* kUsage = "error: clock | clock set <unix seconds> | clock advance <seconds>";

// Runs the server in this process on a fake machine clock. The members are built before SetUp
// runs, so the server that Start makes already sees the fake clock, and a test moves the two
// clocks apart by advancing machine_ or by sending a clock line.
class TestClockTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    Start();
  }
  std::string Clock(const std::string& line) { return server_.Game->Faults().Command(line); }
  int64_t Now() { return std::stoll(Clock("clock")); }
  // Lets go of the old server before a new one starts on the same data folder. The fake machine
  // clock is kept, so whatever differs afterwards comes from the folder.
  void Restart() {
    server_ = {};
    Start();
  }

  // Must stay declared before scoped_, which is initialised from it.
  std::shared_ptr<platform::FakeDeviceClock> machine_ = std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2024, 1, 1));
  platform::ScopedDeviceClock scoped_{machine_};
};

TEST_F(TestClockTest, TheClockAnswersItsSecondRunsWithTheMachineAheadAndStandsWhenSet) {
  EXPECT_EQ(Now(), kMachineSecond);
  EXPECT_EQ(server_.Game->GameNow(), kMachineSecond - kUnixToGame);
  EXPECT_EQ(Clock("clock advance 100"), "ok");
  machine_->Advance(platform::TimeSpan::FromSeconds(5));
  EXPECT_EQ(Now(), kMachineSecond + 105) << "a running clock runs on, that far ahead";
  EXPECT_EQ(server_.Game->GameNow(), kMachineSecond + 105 - kUnixToGame);

  // Setting the clock also stops it: the five machine seconds that follow no longer count, where
  // after the advance above they made 100 + 5 = 105.
  EXPECT_EQ(Clock("clock set " + std::to_string(kMachineSecond + 1000)), "ok");
  machine_->Advance(platform::TimeSpan::FromSeconds(5));
  EXPECT_EQ(Now(), kMachineSecond + 1000) << "a set clock stands";
  EXPECT_EQ(Clock("clock advance 0"), "ok");
  EXPECT_EQ(Clock("clock set " + std::to_string(kMachineSecond + 1000)), "ok") << "the current second is not back";
  // Advancing a standing clock moves it once and leaves it standing, hence exactly 1000 + 30.
  EXPECT_EQ(Clock("clock advance 30"), "ok");
  EXPECT_EQ(Now(), kMachineSecond + 1030);
  EXPECT_EQ(server_.Game->GameNow(), kMachineSecond + 1030 - kUnixToGame);
}

TEST_F(TestClockTest, ALineThatDoesNotHoldIsRefusedAndTheClockStays) {
  ASSERT_EQ(Clock("clock set " + std::to_string(kMachineSecond + 50)), "ok");
  // The clock stands at + 50, so + 49 is the nearest second that goes back. 1704067300 would be +
  // 100 and thus a valid step forward: its plus sign alone gets it refused.
  const std::pair<std::string, std::string> refused[] = {
      {"clock set " + std::to_string(kMachineSecond + 49), "error: the clock never goes back"},
      {"clock advance -1", kUsage},
      {"clock advance 1.5", kUsage},
      {"clock advance x", kUsage},
      {"clock advance", kUsage},
      {"clock advance 1 2", kUsage},
      {"clock set 99999999999", kUsage},
      {"clock set 3061065601", kUsage},
      {"clock set +1704067300", kUsage},
      {"clock set", kUsage},
      {"clock run", kUsage},
  };
  for (const auto& [line, answer] : refused) {
    EXPECT_EQ(Clock(line), answer) << line;
    EXPECT_EQ(Now(), kMachineSecond + 50) << line;
  }
  EXPECT_EQ(Clock("clock set 3061065600"), "ok") << "2067-01-01 is the last second";
  // The limit holds for the second reached, not just for the number given: one more second from
  // the last one is refused.
  EXPECT_EQ(Clock("clock advance 1"), kUsage);
}

TEST_F(TestClockTest, ARestartOnTheFolderGoesOnFromTheClockAndResetLeavesIt) {
  ASSERT_EQ(Clock("clock advance 3600"), "ok");
  EXPECT_EQ(Clock("reset"), "ok");
  Restart();
  // The folder keeps how far ahead a running clock is, not the second it showed, so 3600 + 10 =
  // 3610 after the restart. A set clock comes back at its own second.
  machine_->Advance(platform::TimeSpan::FromSeconds(10));
  EXPECT_EQ(Now(), kMachineSecond + 3610) << "still running an hour ahead";
  ASSERT_EQ(Clock("clock set " + std::to_string(kMachineSecond + 7200)), "ok");
  Restart();
  EXPECT_EQ(Now(), kMachineSecond + 7200);

  // The server goes first, so that the damaged text is what the next Start reads.
  server_ = {};
  platform::storage::WriteFileAtomically(Data() / "clock", "stands soon\n");
  EXPECT_THROW(Start(), platform::IOException) << "a damaged clock file is not a fresh clock";
}

// Sign-in, the Startup reply and the resend window follow the clock; the
// signature's freshness is the machine's.
TEST_F(TestClockTest, SignInStartUpAndTheResendWindowFollowTheClock) {
  ASSERT_EQ(Clock("clock advance 3600"), "ok");
  Records::AuthenticateRequest request = SignInRequest();
  // Ticks are 100 ns, so dividing by 10,000 gives milliseconds. The request carries the machine's
  // time while the server is 3600 s ahead, which the reply gives back as 3,600,000 ms.
  request.ClientTime = machine_->UtcNowTicks() / 10'000;
  const auto signIn = Response<Records::AuthenticateResponse>(server_.Game->Handle(Post(1, request, "Post")));
  EXPECT_EQ(signIn.ClientTime, 3'600'000) << "the client's clock an hour on";
  const int32_t game = static_cast<int32_t>(kMachineSecond + 3600 - kUnixToGame);
  EXPECT_EQ(signIn.ExpiresSeconds, game + 30 * 24 * 3600);

  const HttpRequest startup = WithToken(Post(80, Records::StartupRequest{}), *signIn.AccessToken);
  // The cut marks the reply as dropped, though its body is complete, so sending the same request
  // again stands for a client that never got its answer.
  ASSERT_EQ(Clock("cut 80 1"), "ok");
  const HttpReply first = server_.Game->Handle(startup);
  EXPECT_TRUE(first.Drop);
  EXPECT_EQ(Response<Records::StartupResponse>(first).Ads->back().LastChestSpeedupAt, std::nullopt);
  ASSERT_EQ(Response<Records::StartupResponse>(first).Slots->size(), 3u);
  // The oldest of the three ad days is stamped two days before the reply was made, which lets the
  // checks below tell from the body when a reply was made.
  EXPECT_EQ(Response<Records::StartupResponse>(first).Ads->front().LastChestSpeedupAt, game - 2 * 24 * 3600);
  // Within 60 s of the server's clock the kept reply answers; after them a new one, timed anew.
  ASSERT_EQ(Clock("clock advance 59"), "ok");
  EXPECT_EQ(server_.Game->Handle(startup).Body, first.Body);
  ASSERT_EQ(Clock("cut 80 1"), "ok");
  const HttpReply second = server_.Game->Handle(startup);
  // 59 + 61 puts the clock 120 s past the sign-in, and more than 60 s past the second reply, so
  // the third must be made anew with game + 120 in its stamps.
  ASSERT_EQ(Clock("clock advance 61"), "ok");
  const HttpReply third = server_.Game->Handle(startup);
  EXPECT_NE(third.Body, second.Body);
  EXPECT_EQ(Response<Records::StartupResponse>(third).Ads->front().LastChestSpeedupAt, game + 120 - 2 * 24 * 3600);
}

TEST_F(TestClockTest, ASignedRequestIsCheckedAgainstTheMachinesClock) {
  const auto signedNow = [] { return SignedSignIn(kAppKey, SignInRequest()); };
  ASSERT_EQ(Clock("clock advance 86400"), "ok");
  EXPECT_EQ(Frame(server_.Game->Handle(signedNow())).ReturnCode, 0) << "signed at the machine's second, a day behind the clock";
  // Signed before the machine moves on, so that the signature is 600 s old when it is handled.
  // Calling signedNow after the advance would give a fresh one.
  const HttpRequest stale = signedNow();
  machine_->Advance(platform::TimeSpan::FromSeconds(600));
  EXPECT_EQ(Frame(server_.Game->Handle(stale)).ReturnCode, static_cast<int16_t>(CustomErrorCode::InvalidRequestHeaders));
}

// The test program reads the clock's and the player lines on its standard
// input; the typed calls write them.
TEST_F(TestClockTest, TheTestProgramAnswersTheClockAndThePlayerLinesOnItsInput) {
  // The program is launched on the same data folder, so the server in this process is let go
  // first.
  server_ = {};
  store_ = LocalServerTesting::WriteStore(
      Resources(), LocalServerTesting::StoreDescription(3, {{"ChestGSI", {{"rows", {{{"key", "1"}, {"values", {{"UnlockTime", 60}}}}}}}}}));
  LocalServer::LaunchOptions options;
  options.Program = LOCAL_SERVER_PATH;
  options.Arguments = {"--resources", Resources().string(), "--data-dir", Data().string()};
  int64_t set = 0;
  {
    const auto process = LocalServer::LocalServerProcess::Launch(options);
    LocalServerTesting::ServerTestApi api(*process);
    // The fake clock reaches only this process, so the program's time can be checked against a
    // lower bound alone.
    const int64_t now = api.ClockNow();
    EXPECT_GE(now, kMachineSecond) << "the program reads the real machine clock";
    // A margin of 1000 s keeps the set from going back while real time runs on. The set clock then
    // stands, so the sums with set are exact however long the test takes.
    set = now + 1000;
    api.SetClock(set);
    api.AdvanceClock(3600);
    EXPECT_EQ(api.ClockNow(), set + 3600);
    // Second 1 lies behind the clock too, yet the usage is answered: the range is checked before
    // the direction.
    EXPECT_EQ(api.Command("clock set 1"), kUsage);

    // httplib's client takes scheme, host and port without a path, so the URL's last character is
    // cut off.
    httplib::Client client(process->Url().substr(0, process->Url().size() - 1));
    const std::vector<uint8_t> body = serializer_.Serialize(SignInRequest());
    const auto signedIn = client.Post("/api/Operations/Post/1", std::string(body.begin(), body.end()), "application/octet-stream");
    ASSERT_TRUE(signedIn);
    const auto account = Response<Records::AuthenticateResponse>({signedIn->status, signedIn->body});
    const std::vector<uint8_t> startup = serializer_.Serialize(Records::StartupRequest{});
    const httplib::Headers token = {{"Authorization", "Bearer " + *account.AccessToken}};
    // This holds as soon as any HTTP reply arrives; its status is not looked at.
    ASSERT_TRUE(client.Post("/api/Operations/APost/80", token, std::string(startup.begin(), startup.end()), "application/octet-stream"));
    api.SetChest(account.UserId, 2, std::nullopt);
    api.SetNextChestRewards(account.UserId, {Common::Base::Types::Structs::ItemValue(Common::Base::Types::Enums::CurrencyItemType::Soft, 5)});
    api.SetFreeChest(account.UserId, 1, set + 3600, {Common::Base::Types::Structs::ItemValue(Common::Base::Types::Enums::CurrencyItemType::Hard, 2)});
    api.WithdrawFreeChest(account.UserId);
    api.SetDuelWins(account.UserId, 3, 0);
    EXPECT_EQ(api.Command("wins 1 3 0"), "error: wins <user id> <duel wins> <rewarded wins>") << "no such player";
  }
  const auto process = LocalServer::LocalServerProcess::Launch(options);
  EXPECT_EQ(LocalServerTesting::ServerTestApi(*process).ClockNow(), set + 3600) << "kept across the restart";
}

}  // namespace
}  // namespace LocalServerTests
