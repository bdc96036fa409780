// The championship's records and holders: what the factory builds from a
// server record, the status by the clock, which copies republish what, the
// ranked leaderboard and the player's place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/championship/championship_factory.h"
#include "game/features/championship/data/championship_data.h"
#include "game/features/daily_challenge/data/daily_challenge_player_info_block.h"
#include "game/networking/local_user_data.h"
#include "libs/foundation/custom_date.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/system/device_clock.h"

namespace game::features::championship {
namespace {

using Orvendal::Common::CustomDate;

// Its name "me" is what the factory test reads back from the player's own score, which shows that
// the player's entry is filled from this block and not from a bot.
class FixedInfo final : public daily_challenge::IDailyChallengePlayerInfoBlock {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<UserInfoBlock>& PlayerInfo() const override { return info; }
  platform::reactive::ReactiveProperty<UserInfoBlock> info{UserInfoBlock{"me", 1, 2, std::nullopt}};
};

UserInfoBlock Bot(const std::string& name) { return UserInfoBlock{name, 0, 0, std::nullopt}; }

class ChampionshipRecordsTest : public ::testing::Test {
 protected:
  // The factory already holds this same LocalUserData by the time the body runs, so the id must be
  // set here, before a test calls Make, to reach PlayerScore.PlayerId.
  ChampionshipRecordsTest() { user->SetUserId(kUser); }

  // Offsets are seconds from the current time. The defaults of -60 and 3600 give a championship
  // that began a minute ago and has an hour left, so it is in progress unless a test passes
  // others. The player's score also goes in as the stats of fish 10, with fish 11 at zero.
  Championship Make(std::vector<std::pair<uint8_t, UserInfoBlock>> bots, std::vector<std::pair<uint8_t, int32_t>> scores,
                    int32_t playerScore = 0, int64_t startOffset = -60, int64_t finishOffset = 3600) const {
    const platform::DateTime now = CustomDate::DateTimeFromSeconds(CustomDate::Now());
    return factory.CreateChampionship(3, CustomDate::Now(), "Cup", now.AddSeconds(static_cast<double>(startOffset)),
                                      now.AddSeconds(static_cast<double>(finishOffset)), {10, 11}, {}, bots, scores, playerScore,
                                      {{10, playerScore}, {11, 0}});
  }

  // Bot numbers are uint8_t and end at 255, so 1000 can never equal a bot's number and sorts after
  // every bot when scores tie.
  static constexpr int64_t kUser = 1000;
  // Declared before scopedClock, which is initialised from it. Tests keep this pointer to move
  // time by hand.
  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2026, 5, 1, 12, 0, 0));
  platform::ScopedDeviceClock scopedClock{clock};
  std::shared_ptr<networking::LocalUserData> user = std::make_shared<networking::LocalUserData>(std::make_shared<networking::LocalPreferences>(
      std::make_shared<platform::storage::MemoryPreferences>(), std::make_shared<platform::storage::MemoryProtectedStore>()));
  ChampionshipFactory factory{user, std::make_shared<FixedInfo>()};
  // Tests write only to this object. The bot scores and the player's score derive from it, and the
  // leaderboard derives from those two, so the members have to be declared in this order.
  std::shared_ptr<ChampionshipData> data = std::make_shared<ChampionshipData>();
  std::shared_ptr<ChampionshipBotScoresData> bots = std::make_shared<ChampionshipBotScoresData>(data);
  std::shared_ptr<ChampionshipPlayerScoreData> player = std::make_shared<ChampionshipPlayerScoreData>(data);
  std::shared_ptr<ChampionshipLeaderboardData> board = std::make_shared<ChampionshipLeaderboardData>(bots, player);
};

// The bots decide the keys and the scores only fill them in. Bots 4 and 9 with pairs for 9 and 200
// leave two entries: 4 with 0, 9 with 70, and nothing for 200.
TEST_F(ChampionshipRecordsTest, TheFactoryKeysBotsByNumberAndScoresThoseWithoutAPairZero) {
  const Championship c = Make({{4, Bot("a")}, {9, Bot("b")}}, {{9, 70}, {200, 5}}, 30);
  ASSERT_TRUE(c.Scores);
  EXPECT_EQ(c.Scores->size(), 2u);
  EXPECT_EQ(c.Scores->at(4).Score, 0);
  EXPECT_EQ(c.Scores->at(9).Score, 70);
  EXPECT_FALSE(c.Scores->contains(200)) << "a score without its bot is dropped";
  EXPECT_EQ(c.PlayerScore.PlayerId, kUser);
  EXPECT_TRUE(c.PlayerScore.IsPlayerScore);
  EXPECT_EQ(c.PlayerScore.UserInfo.Name, "me");
  EXPECT_EQ(c.PlayerFishStats->size(), 2u);

  const Championship none = Make({}, {});
  ASSERT_TRUE(none.Scores) << "no bots is an empty map, present";
  EXPECT_TRUE(none.Scores->empty());
  // Two bots under number 4 are refused with an exception, so neither silently replaces the other.
  EXPECT_THROW(Make({{4, Bot("a")}, {4, Bot("b")}}, {}), platform::ArgumentException);
}

TEST_F(ChampionshipRecordsTest, TheStatusFollowsTheClockOnlyWhenEvaluated) {
  // Starts in 60 seconds and finishes in 120. Setting a championship works out its status at once,
  // so no separate evaluation is needed for this first value.
  data->SetCurrentChampionship(Make({}, {}, 0, 60, 120));
  EXPECT_EQ(data->CurrentChampionshipStatus().Value(), ChampionshipStatus::Pending);
  // The clock now stands exactly on the start. The stored status stays Pending until it is
  // evaluated, and then the start itself already counts as InProgress.
  clock->Advance(platform::TimeSpan::FromSeconds(60));
  EXPECT_EQ(data->CurrentChampionshipStatus().Value(), ChampionshipStatus::Pending);
  data->EvaluateChampionshipStatus();
  EXPECT_EQ(data->CurrentChampionshipStatus().Value(), ChampionshipStatus::InProgress);
  clock->Advance(platform::TimeSpan::FromSeconds(60));
  data->EvaluateChampionshipStatus();
  EXPECT_EQ(data->CurrentChampionshipStatus().Value(), ChampionshipStatus::Completed) << "at exactly the finish";
  // Start and finish both equal the current time, which meets both limits, and the finish wins.
  data->SetCurrentChampionship(Make({}, {}, 0, 0, 0));
  EXPECT_EQ(data->CurrentChampionshipStatus().Value(), ChampionshipStatus::Completed) << "no length: completed from the start";
}

TEST_F(ChampionshipRecordsTest, AMovedFinishRepublishesTheChampionshipButNotItsScores) {
  const Championship c = Make({{4, Bot("a")}}, {{4, 10}});
  data->SetCurrentChampionship(c);
  // Subscribing reports the current value at once, so each counter reaches 1 before anything
  // changes and real news shows as a 2.
  int championships = 0, scores = 0, entries = 0, boards = 0;
  auto s1 = data->CurrentChampionship().Subscribe([&](const OptionalChampionship&) { ++championships; });
  auto s2 = bots->Scores().Subscribe([&](const BotScoresPtr&) { ++scores; });
  auto s3 = player->PlayerScore().Subscribe([&](const std::optional<ChampionshipScore>&) { ++entries; });
  auto s4 = board->Leaderboard().Subscribe([&](const LeaderboardList&) { ++boards; });
  data->SetCurrentChampionship(c);
  EXPECT_EQ(championships, 1) << "the same championship again is no news";
  // WithInfo keeps the same Scores pointer in the copy. The score streams compare that pointer, so
  // they stay silent, and the leaderboard that is built from them stays silent too.
  data->SetCurrentChampionship(c.WithInfo(c.ChampionshipInfo.WithFinishedAt(c.ChampionshipInfo.FinishedAt.AddSeconds(60))));
  EXPECT_EQ(championships, 2);
  EXPECT_EQ(scores, 1);
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(boards, 1) << "the leaderboard is not recomputed";
  // The content is equal but the pointer is new, and the pointer decides. Code that rebuilds an
  // unchanged map therefore still causes an update downstream.
  data->SetCurrentChampionship(c.WithScores(std::make_shared<const BotScores>(*c.Scores)));
  EXPECT_EQ(scores, 2) << "an equal map of another instance is news";
  // The callbacks hold references to counters on this stack while the sources belong to the
  // fixture, so the subscriptions end first.
  for (auto* s : {&s1, &s2, &s3, &s4}) (*s)->Dispose();
}

TEST_F(ChampionshipRecordsTest, TheLeaderboardRanksByScoreThenIdAndPlacesThePlayer) {
  EXPECT_FALSE(board->Leaderboard().Value());
  EXPECT_FALSE(board->PlayerPosition().Value());
  // Without bots the player is still ranked, alone. Places count from 1, not from 0.
  data->SetCurrentChampionship(Make({}, {}, 5));
  ASSERT_TRUE(board->Leaderboard().Value());
  EXPECT_EQ(board->Leaderboard().Value()->size(), 1u);
  EXPECT_EQ(board->PlayerPosition().Value(), 1);

  // Scores are 80 for bot 2, then 50 for both bot 7 and the player. The tie goes to the lower id,
  // 7 before 1000, which puts the player third.
  data->SetCurrentChampionship(Make({{7, Bot("tied")}, {2, Bot("ahead")}}, {{7, 50}, {2, 80}}, 50));
  const LeaderboardList ranked = board->Leaderboard().Value();
  ASSERT_EQ(ranked->size(), 3u);
  EXPECT_EQ((*ranked)[0].PlayerId, 2);
  EXPECT_EQ((*ranked)[1].PlayerId, 7) << "a bot tied with the player stands above a user id over 255";
  EXPECT_EQ(board->PlayerPosition().Value(), 3);
}

// A listener that reacts to the Empty status may read the scores and the position, so those have
// to be gone before the status is published.
TEST_F(ChampionshipRecordsTest, ClearingEndsEveryDerivedValueBeforeTheEmptyStatus) {
  data->SetCurrentChampionship(Make({{1, Bot("a")}}, {}));
  std::vector<std::string> order;
  // Each callback records only the emptied value, so the report made on subscribing, when values
  // are still present, adds nothing to the order.
  auto s1 = bots->Scores().Subscribe([&](const BotScoresPtr& s) { if (!s) order.push_back("scores"); });
  auto s2 = board->PlayerPosition().Subscribe([&](const std::optional<int32_t>& p) { if (!p) order.push_back("position"); });
  auto s3 = data->CurrentChampionshipStatus().Subscribe([&](ChampionshipStatus s) {
    if (s == ChampionshipStatus::Empty) order.push_back("empty");
  });
  data->SetCurrentChampionship(std::nullopt);
  EXPECT_EQ(order, (std::vector<std::string>{"scores", "position", "empty"}));
  EXPECT_FALSE(player->PlayerScore().Value());
  EXPECT_FALSE(board->Leaderboard().Value());
  for (auto* s : {&s1, &s2, &s3}) (*s)->Dispose();
}

TEST_F(ChampionshipRecordsTest, ARewardIsAvailableOnlyWithAResultThatCarriesOne) {
  EXPECT_FALSE(data->RewardAvailable());
  // A finished result with a place and a score is not enough; the optional reward at its end
  // decides.
  data->SetChampionshipResult(ChampionshipResult{3, "Cup", 2, 40, std::nullopt});
  EXPECT_FALSE(data->RewardAvailable());
  data->SetChampionshipResult(ChampionshipResult{3, "Cup", 2, 40, ItemValue{::Common::Base::Types::Enums::ItemType::Currency, 1, 100}});
  EXPECT_TRUE(data->RewardAvailable());
  // The same object answers through the interface that the fishing code uses, and both must agree.
  const fishing::IChampionshipRewardFace& face = *data;
  EXPECT_TRUE(face.RewardAvailable());
}

// Taking the flag tests and sets it in one call. Only the first caller gets true, and the rest get
// false until the state is set back to false.
TEST_F(ChampionshipRecordsTest, AStartFlagIsTakenOnceUntilReleased) {
  EXPECT_TRUE(data->TryBeginChampionshipStart());
  EXPECT_FALSE(data->TryBeginChampionshipStart());
  data->SetChampionshipStartState(false);
  EXPECT_TRUE(data->TryBeginChampionshipStart());
}

}  // namespace
}  // namespace game::features::championship
