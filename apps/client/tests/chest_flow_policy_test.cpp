// The chests' flow of the headless player, on sights made by hand and an
// engine clock only the test moves: what it taps in the hub, what it presses
// in the details popup and on the opening screen, what it prints and when it
// gives up.
#include "apps/client/chest_flow_policy.h"

#include <gmock/gmock.h>

#include <sstream>

namespace client {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// For a "Waiting" chest secondsLeft is the time still to run; for an "Available" one it is the
// whole unlock time, so 3600 there later prints as "unlock started, 3600 s".
ChestSlotSight Slot(int id, std::string state, int secondsLeft = 0, bool acceleratedOnly = false) {
  return {id, std::move(state), secondsLeft, acceleratedOnly, true};
}

// The hub with four slots, the first three empty unless told.
ChestFlowSight Hub(std::vector<ChestSlotSight> slots) {
  ChestFlowSight sight;
  sight.InHub = true;
  sight.AccTotal = 3;
  // Padding starts at the count of given slots plus one, so callers number theirs from 1 without
  // gaps: given slots 1 and 2, this adds 3 and 4 as "Empty".
  for (int id = static_cast<int>(slots.size()) + 1; id <= 4; ++id) slots.push_back(Slot(id, "Empty"));
  sight.Slots = std::move(slots);
  return sight;
}

// Lays a chest's popup over the hub. AdHours is set even when the ad button is off, so adLive
// alone decides the ad offer, and one second shown is past the moment the policy waits for that
// offer.
ChestFlowSight WithPopup(ChestFlowSight sight, int slot, bool adLive, bool openLive) {
  sight.Popup.Shown = true;
  sight.Popup.Slot = slot;
  sight.Popup.AdLive = adLive;
  sight.Popup.AdHours = 1;
  sight.Popup.OpenLive = openLive;
  sight.Popup.CloseLive = true;
  sight.Popup.ShownSeconds = 1;
  return sight;
}

class ChestFlowPolicyTest : public ::testing::Test {
 protected:
  ChestFlowPolicyTest() { player_.EnteredGame(0); }

  ChestDecision Frame(const ChestFlowSight& sight) {
    // Two seconds a frame clears the one-second hold on repeating a press, so a frame without a
    // press here means the policy chose not to press.
    seconds_ += 2;
    return policy_.Frame(sight, seconds_);
  }

  std::ostringstream out_;
  // Declaration order matters: the player is built on out_, and the policy below on the player and
  // the counts, so each must exist before the one that uses it.
  HeadlessPlayer player_{out_, false, PlayerLimits{5, 3, 120, 3}, 0};
  HubFlowCounts counts_;
  ChestFlowPolicy policy_{player_, counts_};
  double seconds_ = 0;
};

TEST_F(ChestFlowPolicyTest, TheHubTapsAReadyChestFirstThenAWaitingOneThenAnUnstartedOneThenTheFreeChest) {
  struct Case {
    const char* name;
    ChestFlowSight sight;
    // The last field of a decision is true while the flow has something under way and the cast
    // must wait; an empty decision lets the cast go ahead.
    ChestDecision expected;
  };
  auto free = Hub({});
  free.FreeChest = "ad";
  free.FreeChestLive = true;
  // Copied with its button still live, so the "time" offer alone is what keeps the policy from
  // tapping.
  auto freeByTime = free;
  freeByTime.FreeChest = "time";
  freeByTime.FreeChestSeconds = 300;
  auto freeButtonOff = free;
  freeButtonOff.FreeChestLive = false;
  const Case cases[] = {
      {"ready before waiting", Hub({Slot(1, "Waiting", 40), Slot(2, "ReadyToOpen")}), {ChestAction::TapSlot, 2, true}},
      {"waiting before unstarted", Hub({Slot(1, "Available", 3600), Slot(2, "Waiting", 40)}), {ChestAction::TapSlot, 2, true}},
      {"unstarted while no timer runs", Hub({Slot(1, "Empty"), Slot(2, "Available", 3600)}), {ChestAction::TapSlot, 2, true}},
      {"the free chest by ad", free, {ChestAction::TapFreeChest, 0, true}},
      {"a free chest that only time opens is left", freeByTime, {}},
      {"a free chest button that takes no tap is left", freeButtonOff, {}},
      {"nothing to do", Hub({}), {}},
  };
  for (const auto& c : cases) {
    // A new policy for each case, because a policy remembers which chests it has dealt with and
    // would carry that into the next case.
    ChestFlowPolicy policy(player_, counts_);
    EXPECT_EQ(policy.Frame(c.sight, 10), c.expected) << c.name;
  }
}

TEST_F(ChestFlowPolicyTest, AWaitingChestGetsOneAdSpeedUpAndThePriceOfTheQuickOpenAfterItIsPrinted) {
  const auto hub = Hub({Slot(1, "Waiting", 42)});
  EXPECT_EQ(Frame(hub).Action, ChestAction::TapSlot);
  auto popup = WithPopup(hub, 1, true, true);
  popup.Popup.ShownSeconds = 0.1;
  EXPECT_EQ(Frame(popup), (ChestDecision{ChestAction::None, 0, true})) << "the ad offer is known a moment after the popup shows";
  popup.Popup.ShownSeconds = 1;
  EXPECT_EQ(Frame(popup), (ChestDecision{ChestAction::PressAdSpeedUp, 1, true}));
  policy_.ChestOpened(1);
  // Both lines are matched as one string, so the quick open's line has to come straight after the
  // speed-up's.
  EXPECT_THAT(out_.str(), HasSubstr("chest 1: ad speed-up, 1 h\nchest 1: quick open, 1 hard\n"));

  // Still waiting (the speed-up fell short): its popup is closed, never the
  // quick open for hard currency pressed, and the hub leaves the chest be.
  EXPECT_EQ(Frame(popup).Action, ChestAction::ClosePopup);
  // This same sight got a tap on the first frame; the answer differs now because the policy
  // remembers that chest 1 was dealt with.
  EXPECT_EQ(Frame(hub), ChestDecision{});
}

TEST_F(ChestFlowPolicyTest, NoHardCurrencyPriceIsPressed) {
  // A waiting chest without an ad offer, and an unstarted chest while
  // another timer runs: both popups' open buttons cost hard currency.
  const auto waiting = Hub({Slot(1, "Waiting", 42), Slot(2, "Available", 3600, true)});
  // The open button is live in both popups, so closing them is the policy's choice and not the
  // lack of a button to press.
  EXPECT_EQ(Frame(WithPopup(waiting, 1, false, true)).Action, ChestAction::ClosePopup);
  EXPECT_EQ(Frame(WithPopup(waiting, 2, false, true)).Action, ChestAction::ClosePopup);
  EXPECT_EQ(Frame(waiting), ChestDecision{}) << "both were looked at; no timer-only chest is tapped again";
  EXPECT_THAT(out_.str(), Not(HasSubstr("chest 2: unlock started")));

  // With no timer running the unstarted chest's button starts its unlock.
  const auto idle = Hub({Slot(1, "Empty"), Slot(2, "Available", 3600)});
  // Chest 2 was just left alone, yet the same policy taps it now: having been looked at does not
  // rule a chest out once its unlock can start without hard currency.
  EXPECT_EQ(Frame(idle).Action, ChestAction::TapSlot);
  EXPECT_EQ(Frame(WithPopup(idle, 2, false, true)), (ChestDecision{ChestAction::PressOpen, 2, true}));
  EXPECT_THAT(out_.str(), HasSubstr("chest 2: unlock started, 3600 s\n"));
}

TEST_F(ChestFlowPolicyTest, TheFreeChestIsOpenedByAdFromItsPopup) {
  auto sight = Hub({});
  sight.FreeChest = "ad";
  sight.FreeChestLive = true;
  sight.Popup = {true, true, 0, false, 0, true, true, 1};
  // The free chest's ad goes through the popup's open button, not the ad speed-up, and the
  // decision carries slot 0 because no numbered slot is involved.
  EXPECT_EQ(Frame(sight), (ChestDecision{ChestAction::PressOpen, 0, true}));
  EXPECT_THAT(out_.str(), HasSubstr("free chest: opened by ad\n"));
}

TEST_F(ChestFlowPolicyTest, AFreeChestPopupWithNothingToPressIsNotTappedAgainUntilItsOfferChanges) {
  auto hub = Hub({});
  hub.FreeChest = "ad";
  hub.FreeChestLive = true;
  auto popup = hub;
  popup.Popup = {true, true, 0, false, 0, false, true, 1};
  EXPECT_EQ(Frame(hub).Action, ChestAction::TapFreeChest);
  EXPECT_EQ(Frame(popup).Action, ChestAction::ClosePopup) << "its open button takes no press";
  // Three frames cover six seconds, well beyond the one-second repeat hold, so it is the
  // remembered offer that stops the tap. The change from "ad" to "ready" below lifts it.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame(hub), ChestDecision{}) << frame;
  hub.FreeChest = "ready";
  EXPECT_EQ(Frame(hub).Action, ChestAction::TapFreeChest);
}

// A ready free chest opens from the tap; while the server answers, its
// button takes no press and the cast must wait for the opening to show.
TEST_F(ChestFlowPolicyTest, AReadyFreeChestsTapActsOnWhileItsOpenIsUnderWay) {
  auto hub = Hub({});
  hub.FreeChest = "ready";
  hub.FreeChestLive = true;
  EXPECT_EQ(Frame(hub).Action, ChestAction::TapFreeChest);
  auto underWay = hub;
  underWay.FreeChestLive = false;
  // The offer still reads "ready" with its button off, which after a tap means the open is not yet
  // answered. Without the true here a cast could start just before the opening screen appears.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame(underWay), (ChestDecision{ChestAction::None, 0, true})) << frame;
  auto opened = underWay;
  opened.FreeChest = "time";
  EXPECT_EQ(Frame(opened), ChestDecision{}) << "the offer moved on";
}

TEST_F(ChestFlowPolicyTest, TheOpeningIsTappedThroughPackByPackDoubledOnceAndClaimed) {
  ChestFlowSight sight = Hub({});
  // A reference into the sight, so each change below is what the next frame sees.
  auto& o = sight.Opening;
  o.Shown = true;
  o.Name = "Starter Chest";
  o.Source = "DuelChest";
  o.Cards = {"soft 150", "lure 1 x3 Common", "lure 2 x1 Common"};
  // Three cards in packs of two make two packs: cards 1 and 2, then card 3 alone. That gives "pack
  // 1/2" when Opened reaches 2 and "pack 2/2" when it reaches 3.
  o.PackSize = 2;
  o.ContinueLive = true;
  EXPECT_EQ(Frame(sight).Action, ChestAction::TapOpening);
  o.Opened = 2;
  o.Counter = "Opened: 2/3";
  EXPECT_EQ(Frame(sight).Action, ChestAction::TapOpening);
  o.Opened = 3;
  o.Counter = "Opened: 3/3";
  o.ContinueLive = false;
  // Claim can already be pressed here, but the policy must hold back while the double button is
  // shown and not yet live, or the doubling would be lost.
  o.ClaimLive = o.DoubleShown = true;
  EXPECT_EQ(Frame(sight), (ChestDecision{ChestAction::None, 0, true})) << "the double button comes alive a moment later";
  o.DoubleLive = true;
  EXPECT_EQ(Frame(sight).Action, ChestAction::PressDouble);
  o.DoubleLive = false;
  // The changed card list is what the "doubled:" line prints, and with the double button off again
  // the claim follows.
  o.Cards = {"soft 300", "lure 1 x6 Common", "lure 2 x2 Common"};
  EXPECT_EQ(Frame(sight).Action, ChestAction::PressClaim);
  o = {};
  EXPECT_EQ(Frame(sight), ChestDecision{});
  EXPECT_THAT(out_.str(), HasSubstr("chest opened: Starter Chest (DuelChest), 3 cards\n"
                                    "pack 1/2: soft 150, lure 1 x3 Common  Opened: 2/3\n"
                                    "pack 2/2: lure 2 x1 Common  Opened: 3/3\n"
                                    "doubled: soft 300, lure 1 x6 Common, lure 2 x2 Common\n"
                                    "claimed: 3 cards\n"));
  EXPECT_EQ(counts_.ChestsOpened, 1);
  // Cards counts entries in the list, not amounts: doubling to 300 soft and six of lure 1 still
  // leaves three.
  EXPECT_EQ(counts_.Cards, 3);
  EXPECT_EQ(HubFlowSummary(counts_), ", chests opened 1, cards 3, upgrades 0, 0 collection rewards claimed");
}

TEST_F(ChestFlowPolicyTest, FivePressesWithNothingMovingOnGiveUpWithTheStep) {
  const auto hub = Hub({Slot(1, "ReadyToOpen")});
  // Each turn makes one press and one early repeat. The repeat passes its own time without moving
  // seconds_, and as it only waits, it does not count towards the limit.
  for (int press = 0; press < PromptPresses::kPressesWithoutProgress; ++press) {
    EXPECT_EQ(Frame(hub).Action, ChestAction::TapSlot) << press;
    // A press repeated before a second has passed waits.
    EXPECT_EQ(policy_.Frame(hub, seconds_ + 0.5), (ChestDecision{ChestAction::None, 0, true}));
  }
  // The press after the limit is not made: this frame returns an empty decision and sets the exit,
  // whose text names the step that was being repeated.
  EXPECT_EQ(Frame(hub), ChestDecision{});
  ASSERT_TRUE(player_.Exit());
  EXPECT_EQ(*player_.Exit(), (PlayerExit{2, "chest flow stuck at chest 1 tap"}));
}

TEST_F(ChestFlowPolicyTest, TheStripIsPrintedWhenAStateChangesNotWhenItsTimeRuns) {
  auto sight = Hub({Slot(1, "Waiting", 42)});
  sight.FreeChest = "ad";
  Frame(sight);
  // Only the time moves, 42 to 41. A line printed for it would fall between the two expected lines
  // and break the match.
  sight.Slots[0].SecondsLeft = 41;
  Frame(sight);
  sight.Slots[0] = Slot(1, "ReadyToOpen");
  sight.FreeChest = "time";
  // 14400 seconds prints as 04:00:00, with hours, where the slot's 42 seconds print as 00:42. The
  // slot and the free chest change in the same frame and share one line.
  sight.FreeChestSeconds = 4 * 3600;
  Frame(sight);
  EXPECT_THAT(out_.str(), HasSubstr("chests: [acc 0/3] [1 Waiting 00:42] [2 Empty] [3 Empty] [4 Empty]  free: ad\n"
                                    "chests: [acc 0/3] [1 ReadyToOpen] [2 Empty] [3 Empty] [4 Empty]  free: 04:00:00\n"));
}

}  // namespace
}  // namespace client
