// The challenge records and the four holders: places, copies that keep or
// replace the score map, the player's own face and the pre-duel snapshot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/cards/rod_card_sets.h"
#include "game/features/daily_challenge/data/daily_challenge_player_info_block.h"
#include "game/features/daily_challenge/data/daily_challenge_player_stats.h"
#include "game/features/daily_challenge/tests/daily_challenge_fakes.h"
#include "game/features/daily_challenge/trackers/daily_challenge_tracker_faces.h"
#include "game/networking/local_user_data.h"
#include "game/player_state/testing/rod_cards.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/custom_date.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/system/device_clock.h"

namespace game::features::daily_challenge {
namespace {

using Orvendal::Logger::CapturingLogWriter;
using testing::ItemsInventory;
using testing::PersonalItemType;

// The warning text expected for a missing score spells this id out as 7, so the two have to change
// together.
constexpr int64_t kUser = 7;

// The name comes from the id alone, so two calls with the same arguments give equal entries. The
// SetScore and holder tests need that to offer an equal entry again.
PlayerScore Entry(int64_t id, int32_t score) { return PlayerScore{id, UserInfoBlock{"p" + std::to_string(id), 0, 0, std::nullopt}, score, std::nullopt}; }

// SetScore returns a new challenge and leaves its source as it was, so each result has to be
// assigned back. Passing false keeps LastUpdatedAt empty, and ChallengeId 1 tells the result from
// the holder's starting value of 0.
DailyChallenge WithScores(const std::vector<PlayerScore>& scores) {
  DailyChallenge challenge = DailyChallenge::Empty();
  challenge.ChallengeId = 1;
  for (const PlayerScore& score : scores) challenge = challenge.SetScore(score, false);
  return challenge;
}

class SettableDuel final : public IDuelTracker {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsInDuel() const override { return inDuel; }
  platform::reactive::ReactiveProperty<bool> inDuel{false};
};

class DailyChallengeRecordsTest : public ::testing::Test {
 protected:
  // Each call builds its own in-memory stores, so a name set in one test cannot show up in
  // another.
  std::shared_ptr<networking::LocalUserData> MakeUser() {
    auto user = std::make_shared<networking::LocalUserData>(std::make_shared<networking::LocalPreferences>(
        std::make_shared<platform::storage::MemoryPreferences>(), std::make_shared<platform::storage::MemoryProtectedStore>()));
    user->SetUserId(kUser);
    return user;
  }

  std::shared_ptr<CapturingLogWriter> log = CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2026, 3, 4, 10, 0, 0));
  // Members are initialised in declaration order, so this has to stay below clock, which it is
  // built from.
  platform::ScopedDeviceClock scopedClock{clock};
  std::shared_ptr<DailyChallengeData> data = std::make_shared<DailyChallengeData>();
  std::shared_ptr<SettableDuel> duel = std::make_shared<SettableDuel>();
};

// The player counts towards their own place. With 120, 80, 80 and 40, three scores are at or above
// the player's 80, so the place is 3 and a tie gives the worse place. Alone with 0, the player is
// first.
TEST_F(DailyChallengeRecordsTest, ThePlayersPlaceCountsEveryoneAtOrAboveTheirScore) {
  struct Case {
    const char* name;
    std::vector<PlayerScore> scores;
    int32_t place;
  };
  const Case cases[] = {
      {"tied on 80", {Entry(1, 120), Entry(kUser, 80), Entry(3, 80), Entry(4, 40)}, 3},
      {"alone", {Entry(kUser, 0)}, 1},
      {"the only 0", {Entry(1, 5), Entry(2, 3), Entry(kUser, 0)}, 3},
  };
  DailyChallengePlayerStats stats(MakeUser(), data, duel);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The challenge is passed in and the holder is never filled, so one stats object serves all
    // the cases.
    const auto entry = stats.GetPlayerStats(WithScores(c.scores));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Place, c.place);
    EXPECT_EQ(entry->Score.PlayerId, kUser);
  }
}

TEST_F(DailyChallengeRecordsTest, BeforeTheFirstLoadThePlayerHasNoEntryAndTheLineListsNoScores) {
  DailyChallengePlayerStats stats(MakeUser(), data, duel);
  EXPECT_FALSE(stats.GetCurrentPlayerStats());
  // The warning ends right after "scores:" because the holder's starting challenge has no entries
  // to list.
  EXPECT_EQ(log->Texts(CapturingLogWriter::Op::Warning),
            std::vector<std::string>{"Could not find player score among scores; player id:7, scores:"});
}

TEST_F(DailyChallengeRecordsTest, SetScoreKeepsTheMapForAnEqualEntryAndStampsOnlyWhenAsked) {
  const DailyChallenge first = WithScores({Entry(1, 10)});
  const DailyChallenge same = first.SetScore(Entry(1, 10), false);
  // Scores is a shared pointer, so this compares instances and not contents: a rebuilt map with
  // the same entries would fail here.
  EXPECT_EQ(same.Scores, first.Scores) << "an equal entry keeps the map";
  EXPECT_EQ(same, first);
  EXPECT_FALSE(same.LastUpdatedAt);

  clock->Advance(platform::TimeSpan::FromSeconds(90));
  const DailyChallenge stamped = first.SetScore(Entry(1, 10), true);
  ASSERT_TRUE(stamped.LastUpdatedAt);
  // The expected time goes through whole seconds, so a stamp carrying a fraction of a second would
  // not match.
  EXPECT_EQ(*stamped.LastUpdatedAt, Orvendal::Common::CustomDate::DateTimeFromSeconds(Orvendal::Common::CustomDate::Now()));
  EXPECT_FALSE(first.LastUpdatedAt) << "the source is untouched";

  const DailyChallenge changed = first.SetScore(Entry(1, 11), false);
  EXPECT_NE(changed.Scores, first.Scores);
  // The change goes into a new map. The source still reads 10 while the result reads 11, so a
  // challenge already handed out never changes under its reader.
  EXPECT_EQ(first.PlayerScoresMap().at(1).Score, 10);
  EXPECT_EQ(changed.PlayerScoresMap().at(1).Score, 11);
}

TEST_F(DailyChallengeRecordsTest, SetUserInfoReplacesOneFaceOrWarnsAndKeepsTheChallenge) {
  const DailyChallenge challenge = WithScores({Entry(1, 10), Entry(2, 20)});
  // Only the face is replaced: the score of 20 stays, and the source challenge still shows the old
  // name.
  const DailyChallenge renamed = challenge.SetUserInfo(2, UserInfoBlock{"new", 3, 4, std::nullopt});
  EXPECT_EQ(renamed.PlayerScoresMap().at(2).UserInfo.Name, "new");
  EXPECT_EQ(renamed.PlayerScoresMap().at(2).Score, 20);
  EXPECT_EQ(challenge.PlayerScoresMap().at(2).UserInfo.Name, "p2");

  const DailyChallenge unknown = challenge.SetUserInfo(9, UserInfoBlock{"x", 0, 0, std::nullopt});
  EXPECT_EQ(unknown, challenge);
  EXPECT_EQ(log->Texts(CapturingLogWriter::Op::Warning),
            std::vector<std::string>{"Cannot update user info because the player with playerId 9 could not be found"});
}

TEST_F(DailyChallengeRecordsTest, TheHolderPassesOnAChallengeOnlyWhenItsMapOrMembersDiffer) {
  // Subscribing delivers the current value at once, hence the leading 0 before the first challenge
  // is set.
  std::vector<int64_t> seen;
  auto subscription = data->DailyChallenge().Subscribe([&](const DailyChallenge& c) { seen.push_back(c.ChallengeId); });
  const DailyChallenge challenge = WithScores({Entry(1, 10)});
  data->SetDailyChallenge(challenge);
  data->SetDailyChallenge(challenge.SetScore(Entry(1, 10), false));
  EXPECT_EQ(seen, (std::vector<int64_t>{0, 1})) << "same members and map: nobody hears";
  DailyChallenge copy = challenge;
  // The contents are copied into a second map. ChallengeId and the entries stay equal, so only the
  // pointer can make the holder pass this one on.
  copy.Scores = std::make_shared<const PlayerScores>(*challenge.Scores);
  data->SetDailyChallenge(copy);
  EXPECT_EQ(seen, (std::vector<int64_t>{0, 1, 1})) << "an equal map of another instance is news";
  subscription->Dispose();
}

TEST_F(DailyChallengeRecordsTest, ThePlayersSnapshotIsTakenAtEachDuelStart) {
  // The stats are built before the duel begins, as the snapshot is taken when the duel flag turns
  // true.
  DailyChallengePlayerStats stats(MakeUser(), data, duel);
  data->SetDailyChallenge(WithScores({Entry(1, 50), Entry(kUser, 30)}));
  // Filling the holder alone takes no snapshot, even though the player's entry is already there.
  EXPECT_FALSE(stats.CachedPlayerStats());
  duel->inDuel.SetValue(true);
  ASSERT_TRUE(stats.CachedPlayerStats());
  EXPECT_EQ(stats.CachedPlayerStats()->Place, 2);
  duel->inDuel.SetValue(false);
  // The player goes from 30 to 60 and passes the 50 of the other entry. The snapshot still says
  // place 2, and only the next start reads the new order and gives 1.
  data->SetDailyChallenge(data->DailyChallenge().Value().SetScore(Entry(kUser, 60), false));
  EXPECT_EQ(stats.CachedPlayerStats()->Place, 2) << "kept until the next duel";
  duel->inDuel.SetValue(true);
  EXPECT_EQ(stats.CachedPlayerStats()->Place, 1);
}

TEST_F(DailyChallengeRecordsTest, ThePlayersFaceFollowsTheItemsTheNameAndABestRod) {
  auto user = MakeUser();
  user->SetName("Ann");
  auto inventory = std::make_shared<ItemsInventory>();
  inventory->SetPersonal(PersonalItemType::AvatarId, 3);
  inventory->SetPersonal(PersonalItemType::CountryId, 44);
  auto rods = std::make_shared<cards::RodCardsData>();
  rods->Initialise({player_state::testing::MakeRodCard(5)});
  auto best = std::make_shared<cards::BestRodCardsData>(rods);
  // The name, both items and the rod are set before the block is built, so its first value already
  // has to hold all of them.
  DailyChallengePlayerInfoBlock block(user, inventory, best);

  const UserInfoBlock initial = block.PlayerInfo().Value();
  EXPECT_EQ(initial.Name, "Ann");
  EXPECT_EQ(initial.Avatar, 3);
  EXPECT_EQ(initial.Flag, 44);
  ASSERT_TRUE(initial.RodInformation);
  EXPECT_EQ(initial.RodInformation->RodId, 5);

  std::vector<UserInfoBlock> seen;
  auto subscription = block.PlayerInfo().Subscribe([&](const UserInfoBlock& info) { seen.push_back(info); });
  inventory->SetPersonal(PersonalItemType::AvatarId, 8);
  // One call comes from subscribing and one from the avatar. A third would mean that a single item
  // change was published twice.
  ASSERT_EQ(seen.size(), 2u);
  UserInfoBlock expected = initial;
  expected.Avatar = 8;
  EXPECT_EQ(seen.back(), expected) << "only the avatar changed";

  // This takes away the only rod, so there is no best one left to show. The face keeps the rod
  // information it had instead of clearing it.
  rods->RemoveRod(5);
  EXPECT_EQ(block.PlayerInfo().Value().RodInformation, initial.RodInformation) << "no best rod keeps the shown one";
  user->SetName("Bo");
  EXPECT_EQ(block.PlayerInfo().Value().Name, "Bo");
  block.Dispose();
  // The flag was set to 44 before the block was built. After Dispose the value can still be read,
  // but a change in the inventory no longer reaches it.
  inventory->SetPersonal(PersonalItemType::CountryId, 1);
  EXPECT_EQ(block.PlayerInfo().Value().Flag, 44) << "disposed: no more changes";
  subscription->Dispose();
}

}  // namespace
}  // namespace game::features::daily_challenge
