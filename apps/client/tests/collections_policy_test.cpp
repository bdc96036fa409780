// The collection rewards' policy on sights made by hand and a clock the test
// moves: the way through the album, the star track and the fish card, what
// it prints of grants and refusals, which stays it visits, and when it gives
// up on a screen that does not come.
#include "apps/client/collections_policy.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace client {
namespace {

using Action = CollectionsAction;
using Decision = CollectionsDecision;

// The bare hub with the collections button's flag up and step 1 and fish 7
// waiting.
CollectionsSight Hub(int visit = 0, std::string waiting = "s1 f7 ") {
  CollectionsSight sight;
  sight.Visit = visit;
  sight.InHub = true;
  sight.ButtonFlag = sight.ButtonLive = true;
  sight.Waiting = std::move(waiting);
  return sight;
}

CollectionsSight Album(bool rewardsDot, std::vector<int> dotted, std::string waiting = "s1 f7 ") {
  CollectionsSight sight = Hub(0, std::move(waiting));
  sight.InHub = false;
  sight.PageOpen = true;
  sight.Screen = CollectionsScreen::Album;
  sight.RewardsDot = rewardsDot;
  sight.RewardsLive = sight.AlbumCloseLive = true;
  sight.DottedFish = std::move(dotted);
  return sight;
}

CollectionsSight Track(std::vector<StarEntrySight> entries, std::string waiting = "s1 f7 ") {
  CollectionsSight sight = Album(false, {}, std::move(waiting));
  sight.Screen = CollectionsScreen::StarProgress;
  sight.Entries = std::move(entries);
  sight.BackLive = true;
  return sight;
}

CollectionsSight Card(int fish, bool claimShown, bool claimLive, std::string waiting = "f7 ") {
  CollectionsSight sight = Album(false, {}, std::move(waiting));
  sight.Screen = CollectionsScreen::FishCard;
  sight.CardFish = fish;
  sight.CardClaimShown = claimShown;
  sight.CardClaimLive = claimLive;
  sight.CardCloseLive = true;
  return sight;
}

// The page on its way between two screens.
CollectionsSight Between() {
  CollectionsSight sight = Album(false, {});
  sight.Screen = CollectionsScreen::None;
  return sight;
}

class CollectionsPolicyTest : public ::testing::Test {
 protected:
  // One frame a second later, so a repeated press is never held back.
  Decision Frame(const CollectionsSight& sight) {
    now += 1;
    return policy.Frame(sight, now);
  }

  std::ostringstream out;
  HeadlessPlayer player{out, false, PlayerLimits{}, 0};
  HubFlowCounts counts;
  CollectionsPolicy policy{player, counts};
  double now = 0;
};

TEST_F(CollectionsPolicyTest, AVisitClaimsTheTrackThenEachDottedFishOnItsCardThenCloses) {
  EXPECT_EQ(Frame(Hub()), (Decision{Action::OpenAlbum}));
  EXPECT_EQ(Frame(Hub()), (Decision{Action::Wait})) << "the page is on its way";
  EXPECT_EQ(Frame(Album(true, {7})), (Decision{Action::OpenStarProgress}));
  EXPECT_EQ(Frame(Between()), (Decision{Action::Wait}));
  EXPECT_EQ(Frame(Track({{1, true, true, false}})), (Decision{Action::ClaimStep, 1}));
  EXPECT_EQ(Frame(Track({{1, true, false, true}})), (Decision{Action::Wait})) << "the claim is under way";
  policy.StepGranted(1, "400 soft");
  EXPECT_EQ(Frame(Track({}, "f7 ")), (Decision{Action::BackToAlbum}));
  // Back in the album the rewards button's dot is still drawn: the track was visited.
  EXPECT_EQ(Frame(Album(true, {7}, "f7 ")), (Decision{Action::TapFish, 7}));
  EXPECT_EQ(Frame(Card(7, true, true)), (Decision{Action::ClaimFish, 7}));
  EXPECT_EQ(Frame(Card(7, true, false)), (Decision{Action::Wait}));
  policy.FishGranted(7, "50 soft");
  EXPECT_EQ(Frame(Card(7, false, false, "")), (Decision{Action::CloseCard}));
  EXPECT_EQ(Frame(Album(false, {}, "")), (Decision{Action::CloseAlbum}));
  EXPECT_EQ(Frame(Between()), (Decision{Action::Wait})) << "the album is on its way out";
  EXPECT_EQ(Frame(Hub(0, "")), Decision{});
  EXPECT_EQ(Frame(Album(false, {9}, "f9 ")), (Decision{Action::TapFish, 9})) << "opened again in the stay: a visit of its own";

  EXPECT_EQ(out.str(), "  collections: claimed star step 1: 400 soft\n"
                       "  collections: claimed first catch of fish 7: 50 soft\n");
  EXPECT_EQ(counts.CollectionRewards, 2);
  EXPECT_EQ(HubFlowSummary(counts), ", chests opened 0, cards 0, upgrades 0, 2 collection rewards claimed");
  EXPECT_FALSE(player.Exit());
}

// A refused first catch leaves its card's claim pressable again: printed
// once, not pressed again; the rewards the visit left are not visited again
// in later stays, until they change.
TEST_F(CollectionsPolicyTest, ARefusedFirstCatchIsPrintedAndWhatTheVisitLeftIsNotVisitedAgain) {
  EXPECT_EQ(Frame(Hub(0, "f7 ")), (Decision{Action::OpenAlbum}));
  EXPECT_EQ(Frame(Album(false, {7}, "f7 ")), (Decision{Action::TapFish, 7}));
  EXPECT_EQ(Frame(Card(7, true, true)), (Decision{Action::ClaimFish, 7}));
  EXPECT_EQ(Frame(Card(7, true, false)), (Decision{Action::Wait}));
  EXPECT_EQ(Frame(Card(7, true, true)), (Decision{Action::CloseCard}));
  EXPECT_EQ(Frame(Album(false, {7}, "f7 ")), (Decision{Action::CloseAlbum})) << "each dotted fish is tapped once a visit";
  EXPECT_EQ(Frame(Hub(0, "f7 ")), Decision{});
  EXPECT_EQ(out.str(), "  collections: claim refused: fish 7\n");
  EXPECT_EQ(counts.CollectionRewards, 0);

  EXPECT_EQ(Frame(Hub(1, "f7 ")), Decision{}) << "the next stay: the same rewards wait";
  EXPECT_EQ(Frame(Hub(2, "f7 f8 ")), (Decision{Action::OpenAlbum})) << "a new one came";
}

// A lesson opens the page and presses the first claim itself: the visit
// goes on from the screen it finds, hears the grant, and scrolls to an entry
// outside the track's view before claiming it.
TEST_F(CollectionsPolicyTest, APageALessonOpenedIsVisitedFromWhereItIs) {
  EXPECT_EQ(Frame(Track({{1, true, false, true}, {2, true, false, false}}, "s1 s2 ")), (Decision{Action::Wait}));
  policy.StepGranted(1, "400 soft");
  EXPECT_EQ(Frame(Track({{2, true, false, false}}, "s2 ")), (Decision{Action::ShowStep, 2}));
  EXPECT_EQ(Frame(Track({{2, true, true, false}}, "s2 ")), (Decision{Action::ClaimStep, 2}));
  policy.StepGranted(2, "600 soft, Chests/3 x1");
  EXPECT_EQ(Frame(Track({}, "")), (Decision{Action::BackToAlbum}));
  EXPECT_EQ(Frame(Album(true, {}, "")), (Decision{Action::CloseAlbum})) << "the track is visited once a stay";
  EXPECT_EQ(out.str(), "  collections: claimed star step 1: 400 soft\n"
                       "  collections: claimed star step 2: 600 soft, Chests/3 x1\n");
}

TEST_F(CollectionsPolicyTest, AnAlbumThatNeverOpensIsGivenUpOn) {
  EXPECT_EQ(Frame(Hub()), (Decision{Action::OpenAlbum}));
  for (int frame = 0; frame <= static_cast<int>(CollectionsPolicy::kWaitSeconds); ++frame) EXPECT_EQ(Frame(Hub()).Action, Action::Wait);
  EXPECT_EQ(Frame(Hub()), Decision{});
  ASSERT_TRUE(player.Exit());
  EXPECT_EQ(player.Exit()->Code, 2);
  EXPECT_EQ(player.Exit()->Line, "collections stuck at the album");
}

}  // namespace
}  // namespace client
