// The cards menu's policy on sights made by hand and a clock the test moves:
// which button it presses in the hub and in each tab, what it prints once
// an upgrade shows, and when it gives up on a press the menu does not take.
#include "apps/client/cards_menu_policy.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace client {
namespace {

using Action = CardsMenuAction;

// The hub with its lures button usable, lure 1 of area 1 and the equipped
// rod's four parts at level 1, none affordable.
CardsMenuSight Hub() {
  CardsMenuSight sight;
  sight.InHub = true;
  sight.HubButtonShown = sight.HubButtonInteractable = true;
  sight.LureUpgradeTutorialCompleted = true;
  sight.Lures = {{1, 1, 1, false}, {1, 2, 1, false}};
  for (const char* part : {"pole", "reel", "handle", "line"}) sight.RodParts.push_back({1, part, 1, false, false});
  return sight;
}

CardsMenuSight LuresTab(CardsMenuSight sight) {
  sight.Tab = CardsMenuTab::Lures;
  sight.SelectedLure = 0;
  sight.LureUpgradeLive = sight.RodsToggleLive = sight.CloseLive = true;
  return sight;
}

CardsMenuSight RodsTab(CardsMenuSight sight) {
  sight.Tab = CardsMenuTab::Rods;
  sight.SelectedLure = -1;
  sight.CloseLive = true;
  for (auto& part : sight.RodParts) part.ButtonLive = part.Affordable;
  return sight;
}

class CardsMenuPolicyTest : public ::testing::Test {
 protected:
  // One frame a second later, so a repeated press is never held back.
  CardsMenuDecision Frame(const CardsMenuSight& sight) {
    now += 1;
    return policy.Frame(sight, now);
  }

  std::ostringstream out;
  HeadlessPlayer player{out, false, PlayerLimits{}, 0};
  HubFlowCounts counts;
  CardsMenuPolicy policy{player, counts};
  double now = 0;
};

// The tutorial's locks keep the hub's button hidden or off: nothing is
// pressed, the cast is not held, and however long it lasts nothing counts
// towards giving up; once usable, the button is pressed.
TEST_F(CardsMenuPolicyTest, ADisabledHubButtonIsNoPressAndNeverCountsTowardsStuck) {
  struct Case {
    const char* name;
    bool shown;
    bool interactable;
  };
  for (const Case& c : {Case{"hidden", false, true}, Case{"not interactable", true, false}}) {
    SCOPED_TRACE(c.name);
    CardsMenuPolicy fresh{player, counts};
    CardsMenuSight sight = Hub();
    sight.Lures[1].CanPurchaseUpgrade = true;
    sight.HubButtonShown = c.shown;
    sight.HubButtonInteractable = c.interactable;
    for (int i = 0; i < 3 * PromptPresses::kPressesWithoutProgress; ++i) {
      now += 1;
      EXPECT_EQ(fresh.Frame(sight, now), CardsMenuDecision{});
    }
    EXPECT_FALSE(player.Exit());
    sight.HubButtonShown = sight.HubButtonInteractable = true;
    now += 1;
    EXPECT_EQ(fresh.Frame(sight, now).Action, Action::OpenLures);
  }
}

// The lure lesson upgrades its lure itself: before it is passed an
// affordable lure opens no menu, and in an open lures tab it is left alone.
TEST_F(CardsMenuPolicyTest, NoLureIsUpgradedBeforeTheLureLessonIsPassed) {
  CardsMenuSight sight = Hub();
  sight.LureUpgradeTutorialCompleted = false;
  sight.Lures[0].CanPurchaseUpgrade = true;
  EXPECT_EQ(Frame(sight), CardsMenuDecision{});
  EXPECT_EQ(Frame(LuresTab(sight)).Action, Action::Close);
  EXPECT_EQ(counts.Upgrades, 0);
}

// An affordable lure: the hub's button, a tap on its card, the upgrade; the
// new level shows, the line is printed and counted, the menu is closed and
// not opened again before the next round.
TEST_F(CardsMenuPolicyTest, AnAffordableLureIsBroughtToTheFrontUpgradedAndTheMenuClosed) {
  CardsMenuSight hub = Hub();
  hub.Lures[1].CanPurchaseUpgrade = true;
  EXPECT_EQ(Frame(hub).Action, Action::OpenLures);
  CardsMenuSight tab = LuresTab(hub);
  EXPECT_EQ(Frame(tab), (CardsMenuDecision{Action::TapLure, 1}));
  tab.SelectedLure = 1;
  EXPECT_EQ(Frame(tab), (CardsMenuDecision{Action::UpgradeLure, 1}));
  tab.Busy = true;
  EXPECT_EQ(Frame(tab).Action, Action::Wait) << "the request is under way";
  tab.Busy = false;
  tab.Lures[1].Level = 2;
  EXPECT_EQ(Frame(tab).Action, Action::Close) << "one lure a stay, though it is still affordable";
  EXPECT_NE(out.str().find("lures tab area 1: lure 2 level 1 \u2192 2\n"), std::string::npos) << out.str();
  EXPECT_EQ(counts.Upgrades, 1);
  hub.Lures[1].Level = 2;
  EXPECT_EQ(Frame(hub), CardsMenuDecision{}) << "closed until the next round";
  hub.Visit = 1;
  EXPECT_EQ(Frame(hub).Action, Action::OpenLures) << "a new stay in the hub";
}

// An affordable part of the shown rod: from the lures tab to the rods tab,
// that row's upgrade, the line once its level shows, then the menu closed.
TEST_F(CardsMenuPolicyTest, AnAffordableRodPartIsUpgradedInTheRodsTab) {
  CardsMenuSight hub = Hub();
  hub.RodParts[1].Affordable = true;
  EXPECT_EQ(Frame(hub).Action, Action::OpenLures);
  EXPECT_EQ(Frame(LuresTab(hub)).Action, Action::SwitchToRods);
  CardsMenuSight rods = RodsTab(hub);
  rods.RodParts[1].ButtonLive = false;
  EXPECT_EQ(Frame(rods).Action, Action::Wait) << "its button is not live yet";
  rods.RodParts[1].ButtonLive = true;
  EXPECT_EQ(Frame(rods), (CardsMenuDecision{Action::UpgradePart, 1}));
  rods.RodParts[1].Level = 2;
  rods.RodParts[1].Affordable = true;
  EXPECT_EQ(Frame(rods).Action, Action::Close) << "one part a stay";
  EXPECT_NE(out.str().find("rods tab: rod 1 reel 1 \u2192 2\n"), std::string::npos) << out.str();
  EXPECT_EQ(counts.Upgrades, 1);
}

// A press the menu does not take, five times with nothing changing on
// screen, is a give-up naming the step, exit 2.
TEST_F(CardsMenuPolicyTest, FiveUnchangedPressesOfAStepAreAGiveUp) {
  CardsMenuSight affordableLure = Hub();
  affordableLure.Lures[0].CanPurchaseUpgrade = true;
  CardsMenuSight affordablePart = Hub();
  affordablePart.RodParts[3].Affordable = true;
  struct Case {
    CardsMenuSight sight;
    const char* step;
  };
  for (const Case& c : {Case{affordableLure, "open lures tab"}, Case{LuresTab(affordableLure), "upgrade lure 1"},
                        Case{LuresTab(affordablePart), "rods tab"}, Case{RodsTab(affordablePart), "upgrade rod 1 line"},
                        Case{LuresTab(Hub()), "close"}}) {
    SCOPED_TRACE(c.step);
    std::ostringstream caseOut;
    HeadlessPlayer casePlayer{caseOut, false, PlayerLimits{}, 0};
    CardsMenuPolicy fresh{casePlayer, counts};
    for (int i = 0; i < PromptPresses::kPressesWithoutProgress; ++i) {
      now += 1;
      EXPECT_NE(fresh.Frame(c.sight, now).Action, Action::Wait) << "press " << i + 1;
    }
    EXPECT_FALSE(casePlayer.Exit());
    now += 1;
    EXPECT_EQ(fresh.Frame(c.sight, now), CardsMenuDecision{});
    ASSERT_TRUE(casePlayer.Exit());
    EXPECT_EQ(*casePlayer.Exit(), (PlayerExit{2, std::string("cards menu stuck at ") + c.step}));
  }
}

}  // namespace
}  // namespace client
