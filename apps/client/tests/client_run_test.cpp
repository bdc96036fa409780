// The client's run in this process, on frames stepped in lockstep with the
// server's replies and the workers, a device clock moved a frame at a time,
// against a local server of its own on a fresh data folder: what a seed
// plays then owes nothing to the wall time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/client/client_run.h"
#include "game/startup/cancellation_service.h"
#include "platform/system/device_clock.h"
#include "platform/testing/program_run.h"
#include "platform/testing/test_paths.h"
#include "libs/protocol_client/networking_config.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/custom_operation_code.h"
#include "tools/local_server/launcher/local_server_launcher.h"
#include "tools/local_server/testing/server_test_api.h"
#include "tests/player_file.h"

namespace {

namespace fs = std::filesystem;

class ClientRunTest : public platform::test_data::ProgramTest {
 protected:
  ClientRunTest() : ProgramTest("client_run") {}

  // One run on the data folder `folder` under the root; its exit code, with
  // what it printed in `output_`.
  // A server the test started (`follow`) has its clock moved with the run's
  // frames, as the one the run starts has.
  int RunInProcess(const std::string& folder, uint64_t seed, int rounds, const std::string& server = {},
                   LocalServer::LocalServerProcess* follow = nullptr) {
    client::ClientOptions options;
    options.server = server;
    options.serverBinary = LOCAL_SERVER_TEST_PATH;
    options.resourcesDir = CLIENT_RESOURCES;
    options.dataDir = (root_ / folder).string();
    options.rounds = rounds;
    options.seed = seed;
    options.seedGiven = true;
    options.fast = true;
    // As a fresh process starts: no objects kept from a run before, and the
    // application-lifetime source, which the last run cancelled at its quit,
    // new.
    client::PrepareClientProcess(CLIENT_VERSION);
    game::startup::CancellationService::RenewForTests();
    const auto clock = std::make_shared<platform::FakeDeviceClock>();
    std::ostringstream out;
    std::ostringstream err;
    int code = 0;
    {
      client::LockstepFrames frames(clock);
      if (follow) frames.ServerStarted(*follow);
      code = client::RunClient(options, frames, clock, client::ClientOutput{out, err, false});
    }
    output_ = out.str() + err.str();
    return code;
  }

  // What the rounds printed: each round's line, its fight's lines (the bar
  // lines and the power moves) and the summary.
  std::vector<std::string> PlayedLines() const {
    std::vector<std::string> lines;
    std::istringstream in(output_);
    for (std::string line; std::getline(in, line);)
      if (line.starts_with("round") || (line.starts_with("  ") && line.find("s ") != std::string::npos)) lines.push_back(line);
    return lines;
  }
  // The printed lines that start with `start`.
  std::vector<std::string> Lines(std::string_view start) const {
    std::vector<std::string> found;
    std::istringstream in(output_);
    for (std::string line; std::getline(in, line);)
      if (line.starts_with(start)) found.push_back(line);
    return found;
  }
  // What the result screens showed: the results, combos, stars, landed
  // coins and the collection rewards that came to wait.
  std::vector<std::string> ResultLines() const {
    std::vector<std::string> lines;
    for (const char* start : {"  result: ", "  combo ", "  stars: ", "  +", "  star reward waiting: ", "  first-catch reward waiting: "})
      for (auto& line : Lines(start)) lines.push_back(std::move(line));
    return lines;
  }
  int Count(std::string_view text) const {
    int found = 0;
    for (const auto& line : PlayedLines())
      if (line.starts_with("round ") && line.find(text) != std::string::npos) ++found;
    return found;
  }
};

TEST_F(ClientRunTest, OneSeedPlaysTheSameRoundsAndFightsTwice) {
  ASSERT_EQ(RunInProcess("first", 7, 3), 0) << output_;
  const std::vector<std::string> first = PlayedLines();
  const std::vector<std::string> firstResults = ResultLines();
  ASSERT_EQ(Count(""), 3) << output_;
  ASSERT_GT(first.size(), 4u) << "no fight lines: " << output_;
  ASSERT_EQ(Lines("  result: ").size(), 3u) << output_;
  ASSERT_EQ(RunInProcess("second", 7, 3), 0) << output_;
  EXPECT_EQ(PlayedLines(), first) << output_;
  EXPECT_EQ(ResultLines(), firstResults) << output_;
}

// The shipped balance lets a player both land fish and lose them; this
// seed's rounds from the third on show both.
TEST_F(ClientRunTest, APinnedSeedCatchesAndBreaksTheLineOverTenRounds) {
  ASSERT_EQ(RunInProcess("data", 16, 10), 0) << output_;
  ASSERT_EQ(Count(""), 10) << output_;
  EXPECT_GE(Count("; caught after "), 1) << output_;
  EXPECT_GE(Count("; line broke after "), 1) << output_;
}

// The shipped balance offers the first star-step lesson at the catch that
// first has step 1 waiting on this seed's road: the hub's lesson, the
// album's and the star screen's each have their control pressed, the claim
// is granted and the lesson passed, and the run plays on.
TEST_F(ClientRunTest, SeedSevensRoadMeetsTheFirstStarStepLessonAndClaimsThroughIt) {
  ASSERT_EQ(RunInProcess("data", 7, 14), 0) << output_;
  const std::vector<std::string> road = {"  star reward waiting: step 1",
                                         "tutorial: guide: Collection first reward init",
                                         "tutorial: press CollectionsButton",
                                         "tutorial: press RewardsButton",
                                         "tutorial: press StarProgressStep(Clone)",
                                         "tutorial: pass FirstRewardClaim recorded",
                                         "  collections: claimed star step 1: 400 soft",
                                         "round 13/14: "};
  size_t at = 0;
  for (const auto& line : road) {
    const size_t found = output_.find("\n" + line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << output_;
    at = found + 1;
  }
  EXPECT_EQ(Count(""), 14) << output_;
  EXPECT_EQ(Lines("  collections: claimed star step ").size(), 1u) << output_;
}

// The player gives up on the fifth popup of a sign-in that keeps losing its
// connection. Every popup it answered sent the sign-in again; the one still
// on screen closes with the game and sends nothing. In lockstep, whatever
// the client sent has reached the server before the run ends.
TEST_F(ClientRunTest, TheWayOutClosesTheLastPopupAndSendsNothingMore) {
  LocalServer::LaunchOptions launch;
  launch.Program = LOCAL_SERVER_TEST_PATH;
  launch.Arguments = {"--data-dir", (root_ / "test-server").string()};
  const auto server = LocalServer::LocalServerProcess::Launch(launch);
  LocalServerTesting::ServerTestApi api(*server);
  using Code = Common::Protocol::CustomOperationCode;
  api.FailWith(Code::Authenticate, Common::Protocol::CustomErrorCode::ConnectionLost, 100);
  constexpr const char* key = Orvendal::Protocol::Http::Client::RequestRunner::Config::kAppKeyVariable;
  ::setenv(key, server->AppKey().c_str(), 1);
  const int code = RunInProcess("data", 7, 0, server->Url());
  ::unsetenv(key);
  ASSERT_EQ(code, 2) << output_;
  ASSERT_NE(output_.find("\ngave up: 5 popups with no start-up step ending in between\n"), std::string::npos) << output_;
  int popups = 0;
  for (size_t at = output_.find("\npopup "); at != std::string::npos; at = output_.find("\npopup ", at + 1)) ++popups;
  EXPECT_EQ(api.ReceivedCount(Code::Authenticate), popups) << output_;
}

// A whole Simple duel, the one the tutorial forces at five catches, played by
// the run in this process against the real session and the server's test
// build: the Simple wheel is the real one, the other duel screens stand-ins.
class DuelFlowEndToEnd : public ClientRunTest {};

TEST_F(DuelFlowEndToEnd, TheTutorialsDuelsRunFromBeginDuelToIdleAndEndAsTheServerFinishedThem) {
  LocalServer::LaunchOptions launch;
  launch.Program = LOCAL_SERVER_TEST_PATH;
  launch.Arguments = {"--data-dir", (root_ / "test-server").string(), "--resources", CLIENT_RESOURCES, "--seed", "5"};
  const auto server = LocalServer::LocalServerProcess::Launch(launch);
  LocalServerTesting::ServerTestApi api(*server);
  // Eight seconds to fish once the how-to page, which holds the client's
  // countdown for its five seconds while the server's runs, is closed.
  ASSERT_EQ(api.Command("duel seconds 13"), "ok");
  constexpr const char* key = Orvendal::Protocol::Http::Client::RequestRunner::Config::kAppKeyVariable;
  ::setenv(key, server->AppKey().c_str(), 1);
  const int code = RunInProcess("data", 5, 8, server->Url(), server.get());
  ::unsetenv(key);
  ASSERT_EQ(code, 0) << output_;
  // The won first duel's hint leads to the second; each went back to Idle,
  // for the rounds went on after it.
  ASSERT_EQ(Lines("duel: Simple").size(), 2u) << output_;
  EXPECT_EQ(Count(""), 8) << output_;
  EXPECT_EQ(output_.find("Error"), std::string::npos) << output_;

  const auto player = EndToEnd::OnlyPlayer(root_ / "test-server");
  ASSERT_TRUE(player && player->Duel) << output_;
  const LocalServer::PlayerDuel& duel = *player->Duel;
  EXPECT_EQ(duel.State, Common::Base::Types::Enums::DuelStateEnum::Finished);
  EXPECT_EQ(duel.Type, Common::Base::Types::Enums::DuelType::Simple);
  EXPECT_EQ(duel.Duration, 13);
  ASSERT_EQ(duel.WinnerId, player->UserId) << output_;
  // Each duel's wheel was swiped and came to rest; the last on the server's lure.
  EXPECT_EQ(Lines("duel: the player swipes the lure wheel").size(), 2u) << output_;
  const auto stops = Lines("duel: the lure wheel stopped on lure ");
  ASSERT_EQ(stops.size(), 2u) << output_;
  ASSERT_TRUE(duel.Lures && duel.Lures->size() == 1u);
  EXPECT_EQ(stops.back(), "duel: the lure wheel stopped on lure " + std::to_string(duel.Lures->front()));
  // The rewards reached the inventory, and the chest the slot the client shows it in.
  for (const auto& reward : duel.Rewards.value_or(std::vector<Common::Base::Types::Structs::ItemValue>{}))
    EXPECT_GE(EndToEnd::HeldCount(*player, reward.Type, reward.Id), reward.Value) << static_cast<int>(reward.Type) << " " << reward.Id;
  ASSERT_TRUE(duel.Chest);
  const auto slots = player->Slots.value_or(std::vector<Common::Protocol::Data::ChestSlotDTO>{});
  const auto slot = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s.Index == duel.Chest->Index; });
  ASSERT_NE(slot, slots.end());
  EXPECT_EQ(slot->ChestStorageId, duel.Chest->ChestStorageId);
  const auto chests = Lines("chests: [");
  ASSERT_FALSE(chests.empty());
  EXPECT_NE(chests.back().find("[" + std::to_string(slot->Index) + " Available]"), std::string::npos) << chests.back();
}

}  // namespace
