// The scores system on the real holders: what each update publishes, what
// the leaderboard sees of it, and what it drops without a championship.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/features/championship/championship_factory.h"
#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/systems/championship_scores_system.h"
#include "game/features/daily_challenge/data/daily_challenge_player_info_block.h"
#include "game/networking/local_user_data.h"
#include "libs/foundation/custom_date.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/system/device_clock.h"

namespace game::features::championship {
namespace {

using Orvendal::Common::CustomDate;

// Stands in for the player info source. The test sets `info` directly, while the factory and the
// scores system read it through the interface.
class ChangingInfo final : public daily_challenge::IDailyChallengePlayerInfoBlock {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<UserInfoBlock>& PlayerInfo() const override { return info; }
  platform::reactive::ReactiveProperty<UserInfoBlock> info{UserInfoBlock{"me", 1, 2, std::nullopt}};
};

// A championship can hold no stats list at all; that reads as an empty list here, so the tests can
// compare lists without a null check.
std::vector<ChampionshipFishStats> StatsOf(const Championship& c) { return c.PlayerFishStats ? *c.PlayerFishStats : std::vector<ChampionshipFishStats>{}; }

class ChampionshipScoresTest : public ::testing::Test {
 protected:
  ChampionshipScoresTest() {
    user->SetUserId(1000);
    publications = 0;
    counter = data->CurrentChampionship().Subscribe([this](const OptionalChampionship&) { ++publications; });
    boardCounter = board->Leaderboard().Subscribe([this](const LeaderboardList&) { ++boards; });
  }
  // Both handlers capture this fixture, so they are dropped while the counters and the holders
  // still exist.
  ~ChampionshipScoresTest() override {
    counter->Dispose();
    boardCounter->Dispose();
  }

  // Publishes a championship that began 60 seconds ago and has an hour left, with bots 3 and 5 at
  // 10 and 20 points. A test that calls it again starts afresh from the same state.
  void Start(std::vector<std::pair<int16_t, int32_t>> fishStats = {{10, 100}, {11, 50}}) {
    const platform::DateTime now = CustomDate::DateTimeFromSeconds(CustomDate::Now());
    // The player's total has to agree with the fish list: the default 100 and 50 give 150.
    int32_t total = 0;
    for (const auto& [fish, points] : fishStats) total += points;
    data->SetCurrentChampionship(factory.CreateChampionship(3, CustomDate::Now(), "Cup", now.AddSeconds(-60), now.AddSeconds(3600), {10, 11},
                                                            {}, {{3, Bot("c")}, {5, Bot("e")}}, {{3, 10}, {5, 20}}, total, fishStats));
    // Zeroed after the publication above, so the counts hold only what the test's own update
    // causes.
    publications = 0;
    boards = 0;
  }
  static UserInfoBlock Bot(const std::string& name) { return UserInfoBlock{name, 0, 0, std::nullopt}; }
  // Usable only after Start, since it dereferences the optional. It returns a copy, which stays as
  // it was when a later update publishes.
  Championship Current() const { return *data->CurrentChampionship().Value(); }

  // Members are built in this order and destroyed in reverse, so the fake clock is in place before
  // the holders are made and until they are gone.
  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2026, 5, 1, 12, 0, 0));
  platform::ScopedDeviceClock scopedClock{clock};
  std::shared_ptr<networking::LocalUserData> user = std::make_shared<networking::LocalUserData>(std::make_shared<networking::LocalPreferences>(
      std::make_shared<platform::storage::MemoryPreferences>(), std::make_shared<platform::storage::MemoryProtectedStore>()));
  std::shared_ptr<ChangingInfo> info = std::make_shared<ChangingInfo>();
  ChampionshipFactory factory{user, info};
  std::shared_ptr<ChampionshipData> data = std::make_shared<ChampionshipData>();
  // The bot and player holders both read `data`, and the board reads those two, so one write to
  // `data` reaches the leaderboard without further calls.
  std::shared_ptr<ChampionshipBotScoresData> bots = std::make_shared<ChampionshipBotScoresData>(data);
  std::shared_ptr<ChampionshipPlayerScoreData> player = std::make_shared<ChampionshipPlayerScoreData>(data);
  std::shared_ptr<ChampionshipLeaderboardData> board = std::make_shared<ChampionshipLeaderboardData>(bots, player);
  ChampionshipScoresSystem scores{data, info};
  int publications = 0;
  int boards = 0;
  platform::DisposablePtr counter;
  platform::DisposablePtr boardCounter;
};

TEST_F(ChampionshipScoresTest, AnUpdatedFishMovesToTheEndAndTheTotalIsTheSumWithEventsAfterThePublication) {
  // Start gives fish 10 with 100 points and fish 11 with 50. Updating 10 to 120 drops its old
  // entry and appends the new one: 50 + 120 = 170. When a fish is given twice its last value
  // counts, so 5 then 9 leaves 50 + 9 = 59.
  const struct {
    std::string name;
    std::vector<ChampionshipFishStats> update;
    std::vector<ChampionshipFishStats> list;
    int32_t total;
  } cases[] = {
      {"one listed", {{10, 120}}, {{11, 50}, {10, 120}}, 170},
      {"one new", {{12, 7}}, {{10, 100}, {11, 50}, {12, 7}}, 157},
      {"several", {{11, 60}, {12, 1}, {10, 90}}, {{11, 60}, {12, 1}, {10, 90}}, 151},
      {"one twice", {{10, 5}, {10, 9}}, {{11, 50}, {10, 9}}, 59},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    std::vector<ChampionshipFishStats> raised;
    std::vector<int32_t> totalsSeen;
    // The handler reads the player's score while the event is being raised, which shows whether
    // the new total was already published by then.
    auto handle = scores.FishStatsChangedEvent.Add([&](const ChampionshipFishStats& s) {
      raised.push_back(s);
      totalsSeen.push_back(player->PlayerScore().Value()->Score);
    });
    scores.UpdatePlayerFishesStats(c.update);
    // The handler refers to this pass's local lists, so it must go before they do.
    handle->Dispose();
    EXPECT_EQ(StatsOf(Current()), c.list);
    EXPECT_EQ(Current().PlayerScore.Score, c.total);
    EXPECT_EQ(publications, 1);
    EXPECT_EQ(raised, c.update) << "one event per given entry, in order";
    EXPECT_EQ(totalsSeen, std::vector<int32_t>(c.update.size(), c.total)) << "every event follows the one publication";
    // The bots have 10 and 20 points, so even the smallest total of the cases, 59, puts the player
    // first.
    EXPECT_EQ(board->Leaderboard().Value()->front().Score, c.total) << "the player leads the re-ranked board";
  }
  Start();
  // The single form follows the same rules. Fish 11 was already last, so the order stays, and 100
  // + 1 gives 101.
  scores.UpdatePlayerFishStats({11, 1});
  EXPECT_EQ(StatsOf(Current()), (std::vector<ChampionshipFishStats>{{10, 100}, {11, 1}}));
  EXPECT_EQ(Current().PlayerScore.Score, 101);
}

TEST_F(ChampionshipScoresTest, BotScoresChangeOnlyForKnownBotsAndTheLastPairOfABotWins) {
  const struct {
    std::string name;
    std::vector<BotScoreLookup> pairs;
    int32_t bot3;
    int32_t bot5;
    bool sameMap;
  } cases[] = {
      {"twice", {{3, 700}, {3, 720}}, 720, 20, false},
      {"lower after higher", {{3, 720}, {3, 700}}, 700, 20, false},
      {"unknown only", {{4, 99}}, 10, 20, true},
      {"unknown among known", {{4, 99}, {5, 30}}, 10, 30, false},
      {"empty", {}, 10, 20, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    // Holding the old map keeps it alive through the update, so a new map can't turn up at the
    // same address.
    const BotScoresPtr before = Current().Scores;
    scores.UpdateBotsScores(c.pairs);
    EXPECT_EQ(Current().Scores->at(3).Score, c.bot3);
    EXPECT_EQ(Current().Scores->at(5).Score, c.bot5);
    EXPECT_FALSE(Current().Scores->contains(4));
    // Compares the pointers and not the contents: an update that names no known bot must leave the
    // very same map in place.
    EXPECT_EQ(Current().Scores == before, c.sameMap);
    EXPECT_EQ(boards, c.sameMap ? 0 : 1) << "the leaderboard re-ranks only for a new map";
  }
  Start();
  scores.UpdateBotScore({5, 55});
  EXPECT_EQ(Current().Scores->at(5).Score, 55);
  const BotScoresPtr before = Current().Scores;
  // Bot 6 is not in the championship, so the single form keeps the map too.
  scores.UpdateBotScore({6, 1});
  EXPECT_EQ(Current().Scores, before);
}

TEST_F(ChampionshipScoresTest, ThePlayersNameReachesTheLeaderboardRowOnlyWhileAChampionshipRuns) {
  info->info.SetValue(UserInfoBlock{"before", 1, 2, std::nullopt});
  EXPECT_FALSE(data->CurrentChampionship().Value()) << "no championship: the change is dropped";
  Start();
  // The factory shares `info` with the system, so the name set while nothing ran is still picked
  // up here.
  EXPECT_EQ(Current().PlayerScore.UserInfo.Name, "before") << "a new championship takes the player's info from its creation";
  info->info.SetValue(UserInfoBlock{"renamed", 4, 2, std::nullopt});
  EXPECT_EQ(Current().PlayerScore.UserInfo.Name, "renamed");
  EXPECT_EQ(Current().PlayerScore.UserInfo.Avatar, 4);
  const LeaderboardList list = board->Leaderboard().Value();
  // The row is found by its player mark, as the bots' rows are in the same list.
  const auto row = std::find_if(list->begin(), list->end(), [](const ChampionshipScore& s) { return s.IsPlayerScore; });
  ASSERT_NE(row, list->end());
  EXPECT_EQ(row->UserInfo.Name, "renamed");

  scores.Dispose();
  info->info.SetValue(UserInfoBlock{"after", 4, 2, std::nullopt});
  EXPECT_EQ(Current().PlayerScore.UserInfo.Name, "renamed") << "disposed: no longer listening";
}

TEST_F(ChampionshipScoresTest, WithoutAChampionshipEveryUpdateIsDropped) {
  int raised = 0;
  auto handle = scores.FishStatsChangedEvent.Add([&](const ChampionshipFishStats&) { ++raised; });
  // Start is not called in this test, so the count is cleared by hand of anything the fixture's
  // subscription added.
  publications = 0;
  // Bot 3 and fish 10 are ones Start would have published, so only the lack of a championship can
  // explain why these updates do nothing.
  scores.UpdateBotsScores({{3, 1}});
  scores.UpdateBotScore({3, 1});
  scores.UpdatePlayerFishesStats({{10, 1}});
  scores.UpdatePlayerFishStats({10, 1});
  handle->Dispose();
  EXPECT_EQ(publications, 0);
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(data->CurrentChampionship().Value());
}

}  // namespace
}  // namespace game::features::championship
