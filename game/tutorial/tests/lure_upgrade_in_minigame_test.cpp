// The radar's lure upgrade lesson: who gets it, the two kinds of outside
// taps, the cast that ends it, and leaving the radar part-way.
#include <gtest/gtest.h>

#include "game/fishing/radar/radar_unlocks.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/tutorial/lessons/lure_upgrade_in_minigame.h"
#include "game/tutorial/tests/lesson_round_parts.h"
#include "game/tutorial/tests/lesson_test_support.h"

namespace game::tutorial::testing {
namespace {

// Takes the radar's upgrade lesson through its two phases: waiting for the lure to be upgraded,
// then waiting for the cast. The activation adds a state override when the catch count equals the
// configured number, and entering the radar with that override starts the strategy. Outside taps
// bring up hints, an upgraded card moves the lock's hole from the upgrade button to the reel
// button, and pressing the reel writes the record that removes the override. Leaving the radar
// earlier clears the screen but writes no record.
constexpr int16_t kLure = 7;

// The casting and booster numbers are -1, and only the upgrade number can be changed by a test. A
// new number has to be set before AddLesson.
class UpgradeConfig final : public services::balancing::IRadarTutorialConfig {
 public:
  float CastingTutorialResultThreshold() const override { return 0; }
  int32_t CastingTutorialSuccessfulFishingNumber() const override { return -1; }
  int32_t UpgradeTutorialSuccessfulFishingNumber() const override { return fishingNeeded; }
  int32_t BoosterTutorialSuccessfulFishingNumber() const override { return -1; }
  int32_t fishingNeeded = 4;
};

class LureUpgradeInRadar : public LessonTest {
 protected:
  void SetUp() override {
    LessonTest::SetUp();
    // With a size of 200 by 100 at (300, 500), the button lies far from the point (1200, 900) that
    // TapOutside uses.
    upgradeButton = toolkit->MakeRect("LureUpgradeButton", {200, 100}, {300, 500});
    upgrades->affordable.insert(kLure);
    lures->SetActiveLure(player_state::testing::MakeLureCard(kLure, 2));
  }
  // The lesson goes before the base fixture is torn down, since it holds on to the scene's
  // machine, model and host.
  void TearDown() override {
    DropLesson();
    LessonTest::TearDown();
  }
  // As the scene's end does: the override goes, then its subscriptions.
  void DropLesson() {
    // Several tests drop the lesson themselves, and TearDown then calls this again with nothing
    // left to remove.
    if (!activation) return;
    activation->RemoveOverride();
    activation->Dispose();
    activation.reset();
  }
  void AddLesson() {
    strategy = std::make_shared<LureUpgradeInMinigameStatesStrategy>(
        Model(), LureUpgradeInMinigameStatesStrategy::Round{lures, upgrades, reelInput, reelButton, upgradeButton},
        GuideOverlays{toolkit->arrows, toolkit->shadow, toolkit->lock, toolkit->guide}, localisation, scene.host);
    // The factory captures this copy, so its configurators keep the strategy they were made for
    // even after a later AddLesson replaces the member.
    auto companion = strategy;
    auto factory = std::make_shared<MakingFactory<LureUpgradeInMinigameStatesConfigurator>>(
        [this, companion] { return std::make_shared<LureUpgradeInMinigameStatesConfigurator>(scene.machine, companion); });
    activation = std::make_shared<LureUpgradeInMinigameStatesActivationStrategy>(factory, Model(), config);
    activation->Init();
  }
  // The card changes and one frame runs, because the lesson notices the upgrade in a wait that
  // needs a frame to go on.
  void Upgrade() {
    lures->SetActiveLure(player_state::testing::MakeLureCard(kLure, 3));
    scene.engine.Step();
  }
  void TapOutside() { TutorialToolkit::Tap({1200, 900}); }
  std::string GuideText() const { return toolkit->GuideShown() && toolkit->guide->_text ? toolkit->guide->_text->text() : ""; }
  bool Added() const { return activation->OverrideAdded().Value(); }
  // Nothing of the lesson left on screen.
  void ExpectClear() const {
    EXPECT_FALSE(toolkit->lock->IsActive());
    EXPECT_EQ(toolkit->lock->HoleCount(), 0);
    EXPECT_FALSE(toolkit->GuideShown());
    EXPECT_FALSE(toolkit->ArrowAt(*upgradeButton));
    EXPECT_FALSE(toolkit->ArrowAt(*ReelRect()));
  }

  UpgradeConfig config;
  std::shared_ptr<fishing::radar::RadarLuresData> lures = std::make_shared<fishing::radar::RadarLuresData>();
  std::shared_ptr<player_state::testing::FakeCardsUpgradeSystem> upgrades =
      std::make_shared<player_state::testing::FakeCardsUpgradeSystem>();
  std::shared_ptr<platform::engine::RectTransform> upgradeButton;
  std::shared_ptr<LureUpgradeInMinigameStatesStrategy> strategy;
  std::shared_ptr<LureUpgradeInMinigameStatesActivationStrategy> activation;
};

TEST_F(LureUpgradeInRadar, TheOverrideIsThereOnlyAtItsCatchCountUntilTheLessonWasShown) {
  struct Case {
    const char* name;
    int32_t fishingNeeded;
    int32_t catches;
    bool shown;
    bool added;
  };
  // Equal numbers add the override, even 0 and 0, but -1 and -1 do not: a negative number switches
  // the lesson off and is not compared as a count.
  for (const auto& c : {Case{"at the count", 4, 4, false, true}, Case{"before it", 4, 3, false, false},
                        Case{"after it", 4, 5, false, false}, Case{"already shown", 4, 4, true, false},
                        Case{"count 0 with no catch", 0, 0, false, true}, Case{"switched off", -1, -1, false, false}}) {
    SCOPED_TRACE(c.name);
    DropLesson();
    config.fishingNeeded = c.fishingNeeded;
    scene.Tutorial().FishingNumberUpgradeTutorialShow.SetValue(c.shown);
    scene.RespondCatches(c.catches);
    AddLesson();
    EXPECT_EQ(Added(), c.added);
  }
}

TEST_F(LureUpgradeInRadar, WithNothingToUpgradeTheRadarRunsWithoutTheLessonAndTheOverrideWaitsForTheNextCatch) {
  struct Case {
    const char* name;
    bool lureKnown;
  };
  for (const auto& c : {Case{"the active lure cannot be upgraded", true}, Case{"no active lure", false}}) {
    SCOPED_TRACE(c.name);
    upgrades->affordable.clear();
    if (!c.lureKnown) lures->SetActiveLure(nullptr);
    // The count returns to 4 in each case, because the case before ended at 5.
    scene.RespondCatches(4);
    AddLesson();
    scene.Advance(S::BaitThrowingMiniGame);
    ExpectClear();
    EXPECT_TRUE(Added());
    // The radar was entered without a lesson, so there is no wait for this upgrade to end and no
    // hint for the tap to bring up.
    Upgrade();
    TapOutside();
    ExpectClear();
    scene.RespondCatches(5);
    EXPECT_FALSE(Added());
    // The radar is left and the lure made upgradeable again, so that the next case starts from the
    // fixture's own state.
    scene.Advance(S::ReadyToFishing);
    DropLesson();
    upgrades->affordable.insert(kLure);
    lures->SetActiveLure(player_state::testing::MakeLureCard(kLure, 2));
  }
}

TEST_F(LureUpgradeInRadar, OutsideTapsPointAtTheUpgradeOnceThenAtTheCastEveryTimeAndTheCastEndsTheLesson) {
  scene.RespondCatches(4);
  AddLesson();
  scene.Advance(S::BaitThrowingMiniGame);
  EXPECT_EQ(GuideText(), "<UpgradeInMinigameInit>");
  EXPECT_TRUE(toolkit->lock->IsActive());
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);

  TapOutside();
  EXPECT_EQ(GuideText(), "<UpgradeInMinigameUpgrade>");
  EXPECT_TRUE(toolkit->ArrowAt(*upgradeButton));
  // Hidden by hand, so that a guide seen after the next tap could only have been shown by that
  // tap.
  toolkit->guide->Hide();
  TapOutside();
  EXPECT_FALSE(toolkit->GuideShown()) << "only the first outside tap before the upgrade answers";

  // Frames alone must not end the wait; it is the changed card that does.
  scene.engine.Step(3);
  EXPECT_EQ(toolkit->lock->HoleCount(), 1) << "no upgrade yet: the button stays open";
  EXPECT_TRUE(toolkit->ArrowAt(*upgradeButton));
  Upgrade();
  EXPECT_FALSE(toolkit->ArrowAt(*upgradeButton));
  EXPECT_FALSE(toolkit->GuideShown());
  EXPECT_TRUE(toolkit->lock->IsActive());
  EXPECT_EQ(toolkit->lock->HoleCount(), 1) << "the hole moved to the cast button";

  // After the upgrade the rule differs from the first phase: each outside tap shows the cast hint
  // again, so the guide is hidden before both taps.
  for (int tap = 0; tap < 2; ++tap) {
    SCOPED_TRACE(tap);
    toolkit->guide->Hide();
    TapOutside();
    EXPECT_EQ(GuideText(), "<UpgradeInMinigameCast>");
    EXPECT_TRUE(toolkit->ArrowAt(*ReelRect()));
  }

  // Pressing down is enough to end the lesson. It sets the shown record, which takes the override
  // away while the radar is still on screen.
  reelInput->PointerDown();
  EXPECT_TRUE(scene.Tutorial().FishingNumberUpgradeTutorialShow.Value());
  EXPECT_FALSE(Added());
  ExpectClear();
  // The rest of the click and a further tap must find nobody listening.
  reelInput->SimulateClick();
  TapOutside();
  ExpectClear();
}

TEST_F(LureUpgradeInRadar, LeavingBeforeTheCastClearsAllAndALaterLevelRiseShowsNothing) {
  struct Case {
    const char* name;
    bool upgradedBeforeLeaving;
  };
  for (const auto& c : {Case{"left while waiting for the upgrade", false}, Case{"left after the upgrade", true}}) {
    SCOPED_TRACE(c.name);
    lures->SetActiveLure(player_state::testing::MakeLureCard(kLure, 2));
    scene.RespondCatches(4);
    AddLesson();
    scene.Advance(S::BaitThrowingMiniGame);
    TapOutside();
    if (c.upgradedBeforeLeaving) Upgrade();
    // Going on to the cast state without pressing the reel is what leaves the lesson unfinished.
    scene.Advance(S::StartCast);
    ExpectClear();
    EXPECT_TRUE(Added()) << "the count is unchanged";

    // If the wait for the upgrade had outlived the radar, this card would move the hole and bring
    // the lock back outside it.
    Upgrade();
    scene.engine.Step(2);
    TapOutside();
    // The same press that would end a running lesson must write no record here, or the player
    // would lose the lesson.
    reelInput->PointerDown();
    ExpectClear();
    EXPECT_FALSE(scene.Tutorial().FishingNumberUpgradeTutorialShow.Value());

    // The fake goes by the card's id and not its level, so lure 7 still counts as upgradeable at 3
    // and the lesson can start again.
    lures->SetActiveLure(player_state::testing::MakeLureCard(kLure, 3));
    scene.Advance(S::BaitThrowingMiniGame);
    EXPECT_EQ(GuideText(), "<UpgradeInMinigameInit>") << "entering again starts the lesson again";
    EXPECT_EQ(toolkit->lock->HoleCount(), 1);
    scene.Advance(S::StartCast);
    DropLesson();
  }
}

// The count drives everything while the radar stays open: 3 adds nothing, 4 adds the override and
// starts the lesson on the spot, and 5 removes it in the middle of the first phase.
TEST_F(LureUpgradeInRadar, AddedInTheRadarItStartsAtOnceAndItsRemovalThereClearsAllAndStopsTheWait) {
  scene.RespondCatches(3);
  AddLesson();
  scene.Advance(S::BaitThrowingMiniGame);
  ExpectClear();
  scene.RespondCatches(4);
  EXPECT_EQ(GuideText(), "<UpgradeInMinigameInit>");
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);
  TapOutside();
  ASSERT_TRUE(toolkit->ArrowAt(*upgradeButton));

  scene.RespondCatches(5);
  EXPECT_FALSE(Added());
  ExpectClear();
  // The same three actions that would carry a running lesson to its end come after the removal,
  // and none may draw anything or write the record.
  Upgrade();
  TapOutside();
  reelInput->PointerDown();
  ExpectClear();
  EXPECT_FALSE(scene.Tutorial().FishingNumberUpgradeTutorialShow.Value());
  // Entering again at 5 catches shows that the radar is back to its states without the lesson.
  scene.Advance(S::StartCast);
  scene.Advance(S::BaitThrowingMiniGame);
  ExpectClear();
}

}  // namespace
}  // namespace game::tutorial::testing
