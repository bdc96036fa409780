// When the rush lessons are ready: armed by the result screens within the
// per-installation limit of table 96, the start lesson only for the leader
// before any rush duel.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/data/daily_challenge_player_stats.h"
#include "game/features/daily_challenge/data/daily_challenge_tutorial_data.h"
#include "game/features/daily_challenge/trackers/daily_challenge_tracker_faces.h"
#include "game/features/daily_challenge/trackers/daily_challenge_tutorial_system.h"
#include "game/networking/local_user_data.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"

namespace game::features::daily_challenge {
namespace {

using services::balancing::testing::Rows;

// Differs from the rivals' ids 1 and 2, so the player's score becomes an entry of its own and does
// not overwrite theirs.
constexpr int64_t kUser = 7;

// The stats need a duel tracker; this one stays at false, so no duel affects the lessons.
class NoDuel final : public IDuelTracker {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsInDuel() const override { return inDuel; }
  platform::reactive::ReactiveProperty<bool> inDuel{false};
};

class TrackersTutorialSystemTest : public services::balancing::testing::BalancingTest {
 protected:
  // The views count of 3 in this row is the limit that the system reports and that the tests count
  // up to.
  void SetUp() override {
    BalancingTest::SetUp();
    Load({{"DailyChallengeConfigGSI", Rows({{"1", {{"RushDuelsCount", 3}, {"RushWinTutorialViewsCount", 3}}}})}});
    user->SetUserId(kUser);
  }
  // Called by each test instead of SetUp, so that a stored view count or another table can be put
  // in place before the system exists.
  std::unique_ptr<DailyChallengeTutorialSystem> Make() {
    auto stats = std::make_shared<DailyChallengePlayerStats>(user, data, std::make_shared<NoDuel>());
    return std::make_unique<DailyChallengeTutorialSystem>(data, stats, tutorial, preferences);
  }
  // The player's place among rivals of 50 and 20 points, in a rush of 3.
  void Publish(std::optional<int32_t> playerPoints, int32_t rushDuelsStreak) {
    DailyChallenge challenge = DailyChallenge::Empty();
    // A fresh id each time, so every call publishes a new challenge and not an update of the last.
    challenge.ChallengeId = ++lastId;
    challenge.RushCount = 3;
    challenge.RushDuelsStreak = rushDuelsStreak;
    // Against 50 and 20 points, a player with 60 takes place 1 and one with 30 takes place 2.
    challenge = challenge.SetScore(PlayerScore{1, {}, 50, std::nullopt}, false).SetScore(PlayerScore{2, {}, 20, std::nullopt}, false);
    // Without points the player gets no entry at all, which is different from an entry with zero
    // points.
    if (playerPoints) challenge = challenge.SetScore(PlayerScore{kUser, {}, *playerPoints, 0}, false);
    data->SetDailyChallenge(challenge);
  }
  bool StartReady() const { return tutorial->IsRushMechanicStartTutorialReady().Value(); }
  bool VictoryReady() const { return tutorial->IsRushMechanicVictoryTutorialReady().Value(); }
  // Reads the store beneath the preferences directly, so the tests see what was really saved; 0
  // stands for a count never written.
  int ViewCount() const { return plain->GetInt(DailyChallengeTutorialSystem::RushWinTutorialViewCountKey, 0); }

  std::shared_ptr<platform::storage::MemoryPreferences> plain = std::make_shared<platform::storage::MemoryPreferences>();
  std::shared_ptr<networking::LocalPreferences> preferences =
      std::make_shared<networking::LocalPreferences>(plain, std::make_shared<platform::storage::MemoryProtectedStore>());
  std::shared_ptr<networking::LocalUserData> user = std::make_shared<networking::LocalUserData>(preferences);
  std::shared_ptr<DailyChallengeData> data = std::make_shared<DailyChallengeData>();
  std::shared_ptr<DailyChallengeTutorialData> tutorial = std::make_shared<DailyChallengeTutorialData>();
  int64_t lastId = 0;
};

TEST_F(TrackersTutorialSystemTest, TheStartLessonIsReadyWhileArmedForTheLeaderBeforeAnyRushDuel) {
  auto system = Make();
  // This is the limit from the table, not the number of views so far, which is still 0 here.
  EXPECT_EQ(system->GetRushWinTutorialViewCount(), 3);
  // Leader with 3 of 3 rush duels left: everything but the arming is in place, so the false below
  // can only come from that.
  Publish(60, 3);
  EXPECT_FALSE(StartReady()) << "not armed";
  system->ArmRushMechanicStartTutorial();
  EXPECT_TRUE(StartReady());
  EXPECT_EQ(ViewCount(), 0) << "arming the start lesson counts no view";

  struct Case {
    const char* name;
    std::optional<int32_t> points;
    int32_t rushDuelsStreak;
    bool ready;
  };
  // The system stays armed through all the cases. Each middle one breaks a single condition, the
  // streak, the place or the entry, and the last shows that readiness returns without arming
  // again.
  for (const Case& c : {Case{"place 1, 3 of 3", 60, 3, true}, Case{"place 1, 2 of 3", 60, 2, false},
                        Case{"place 2, 3 of 3", 30, 3, false}, Case{"no entry", std::nullopt, 3, false},
                        Case{"place 1 again", 70, 3, true}}) {
    SCOPED_TRACE(c.name);
    Publish(c.points, c.rushDuelsStreak);
    EXPECT_EQ(StartReady(), c.ready);
    EXPECT_FALSE(VictoryReady());
  }
  system->DisarmRushMechanicStartTutorial();
  EXPECT_FALSE(StartReady());
  // Place 1 with all rush duels left would make an armed lesson ready, so this shows that the
  // disarming lasts across publications.
  Publish(60, 3);
  EXPECT_FALSE(StartReady()) << "disarmed stays so";
}

TEST_F(TrackersTutorialSystemTest, EachVictoryArmCountsOneViewAndAtTheLimitNeitherLessonIsArmed) {
  // Written before the system is built, as if one view had been counted in an earlier run. With
  // the limit of 3, two more remain.
  plain->SetInt(DailyChallengeTutorialSystem::RushWinTutorialViewCountKey, 1);
  auto system = Make();
  // Meets the conditions of the start lesson, so at the end only the limit can keep it from being
  // ready.
  Publish(60, 3);
  // Counts go from 1 to 2 and then to 3. The view is counted at arming, and disarming does not
  // give it back.
  for (int expected : {2, 3}) {
    system->ArmRushMechanicVictoryTutorial();
    EXPECT_TRUE(VictoryReady());
    EXPECT_EQ(ViewCount(), expected);
    system->DisarmRushMechanicVictoryTutorial();
    EXPECT_FALSE(VictoryReady());
  }
  // With 3 of 3 views used, the victory lesson is refused and not counted. The start lesson never
  // adds to this count, yet the same limit stops it.
  system->ArmRushMechanicVictoryTutorial();
  system->ArmRushMechanicStartTutorial();
  EXPECT_FALSE(VictoryReady());
  EXPECT_FALSE(StartReady());
  EXPECT_EQ(ViewCount(), 3) << "unchanged at the limit";
}

TEST_F(TrackersTutorialSystemTest, WithTheTablesDefaultRowNoLessonIsEverArmed) {
  // Loaded over the row from SetUp, so the limit becomes 0. A count of 0 has then already reached
  // it, and both lessons are refused from the start.
  Load(services::balancing::testing::json::object());
  auto system = Make();
  Publish(60, 3);
  EXPECT_EQ(system->GetRushWinTutorialViewCount(), 0);
  system->ArmRushMechanicStartTutorial();
  system->ArmRushMechanicVictoryTutorial();
  EXPECT_FALSE(StartReady());
  EXPECT_FALSE(VictoryReady());
  EXPECT_EQ(ViewCount(), 0);
}

// The player is armed at place 2, so only the place is lacking. Taking the lead after Dispose
// would make the lesson ready if the system still followed the data.
TEST_F(TrackersTutorialSystemTest, DisposedItNoLongerFollowsTheChallenge) {
  auto system = Make();
  Publish(30, 3);
  system->ArmRushMechanicStartTutorial();
  EXPECT_FALSE(StartReady());
  system->Dispose();
  Publish(60, 3);
  EXPECT_FALSE(StartReady());
}

}  // namespace
}  // namespace game::features::daily_challenge
