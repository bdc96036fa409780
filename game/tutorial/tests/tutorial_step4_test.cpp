// The road to the first duel: the hub one catch before duels unlock and at
// the unlock, with and without a forced first duel, its yielding to other
// lessons, and the step completed by leaving the first duel's lure
// selection.
#include <gtest/gtest.h>

#include "game/features/duels/lure_selection_tutorial_end_fishing4_strategy.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/machine/activation_strategies_priority_manager.h"
#include "game/tutorial/lessons/tutorial_step4.h"
#include "game/tutorial/tests/lesson_test_support.h"

namespace game::tutorial::testing {
namespace {

using services::balancing::testing::json;
using services::balancing::testing::ShippedRows;
using D = state_machine::DuelGameStates;

// The cases below are written relative to this number: the lesson's window is 3 to 5 catches, the
// hint for one more catch comes at 4 and the duel itself at 5.
constexpr int32_t DuelUnlock = 5;

// Stands for a lesson that outranks the road to the duel.
class HigherLesson final : public fishing::IPriorityConfigurationInitStrategy {
 public:
  // Once this lesson holds the machine it does not give way, so the road to the duel returns when
  // the test unregisters it.
  bool AllowDeactivateByHigherPriority() const override { return false; }
  int32_t Priority() const override { return 10; }
  void Activate() override {}
  void Deactivate() override {}
};

// Runs step 4 against the real priority manager, so the lesson takes effect through arbitration
// and not straight from Init. Tests pick the situation by the catch count they pass to AtTheHub.
class RoadToTheFirstDuel : public LessonTest {
 protected:
  // Sets the unlock count in the tutorial table to DuelUnlock, which keeps the expectations
  // independent of the shipped value.
  json LessonTables() const override {
    return {{"TutorialConfigGSI", ShippedRows("TutorialConfigGSI", {{"FishingNumberDuelUnlock", {{"Value", DuelUnlock}}}})}};
  }
  void SetUp() override {
    LessonTest::SetUp();
    // Fetched after the base set-up and kept, because the hub companion, the bait-throw companion
    // and the activation strategy are all given this one provider.
    balancing = Facade();
    // The headless layout has no sizes or pictures: the duel button gets both.
    DuelButton()->SetSizeDelta({300, 120});
    DuelButton()->SetPosition({1600, 200, 0});
    DuelButton()->gameObject().AddComponent<platform::ui::Image>();
    // Walks from the button up to the root, since an object under an inactive ancestor is not
    // active in the scene however its own flag is set.
    for (platform::engine::Transform* t = DuelButton().get(); t; t = t->parent()) t->gameObject().SetActive(true);
    hub->OnMainDuelsButtonPressed += [this] { ++duelsStarted; };
    overlays = GuideOverlays{toolkit->arrows, toolkit->shadow, toolkit->lock, toolkit->guide};
  }
  // The strategy goes before the scene whose machines and priority manager it was given. A test
  // that fails before AddStep4 leaves it null.
  void TearDown() override {
    if (step4) step4->Dispose();
    LessonTest::TearDown();
  }
  // Reads forceFirstDuel at the moment of the call, so the flag must be settled by then.
  void AddStep4() {
    auto hubCompanion = std::make_shared<ReadyToFishingStateTutorialStep4Strategy>(
        Model(), hub, localisation, toolkit->hints, boosters, overlays, scene.host, balancing, forceFirstDuel);
    auto lureSelection = std::make_shared<features::duels::LureSelectionTutorialEndFishing4Strategy>(Model());
    auto baitThrow = std::make_shared<BaitThrowGameTutorialStateStrategy>(Model(), balancing);
    auto factory = std::make_shared<MakingFactory<TutorialStep4StatesConfigurator>>([=, this] {
      // The configurator gets both machines: the fishing one for the hub and the bait throw, the
      // duel one for the lure selection that completes the step.
      return std::make_shared<TutorialStep4StatesConfigurator>(scene.machine, scene.duelMachine, hubCompanion, lureSelection,
                                                               baitThrow);
    });
    step4 = std::make_shared<TutorialStep4StatesActivationStrategy>(scene.priorityManager, factory, Model(), balancing);
    step4->Init();
    // The arbiter decides at the end of the frame.
    scene.engine.Step();
  }
  // The hub with `catches`, the lesson in force, the hub's show still playing.
  void AtTheHub(int32_t catches) {
    // The order matters: the count is in place before the lesson is added, AddStep4 steps a frame
    // so the arbiter can put it in force, and only then is the hub entered with the lesson's
    // companion attached.
    scene.RespondCatches(catches);
    AddStep4();
    scene.Advance(S::ReadyToFishing);
  }
  std::shared_ptr<platform::engine::RectTransform> DuelButton() const {
    return platform::engine::SharedOf(*hub->DuelsButtonRect());
  }
  std::string GuideText() const { return toolkit->guide->_text ? toolkit->guide->_text->text() : ""; }
  // Nothing of the lesson is on screen.
  void ExpectBareHub(const std::string& when) const {
    // The booster slots are left out on purpose, because at two catches before the unlock they are
    // locked while the rest of the hub is bare. Tests check them separately.
    EXPECT_FALSE(toolkit->GuideShown()) << when;
    EXPECT_FALSE(toolkit->ArrowAt(*StartButton())) << when;
    EXPECT_FALSE(toolkit->ArrowAt(*DuelButton())) << when;
    EXPECT_EQ(toolkit->lock->HoleCount(), 0) << when;
    EXPECT_FALSE(toolkit->lock->IsActive()) << when;
    EXPECT_FALSE(toolkit->ShadowShown()) << when;
  }

  bool forceFirstDuel = true;
  std::shared_ptr<services::balancing::GameBalancingProvider> balancing;
  std::shared_ptr<RecordingBoosterSlots> boosters = std::make_shared<RecordingBoosterSlots>();
  GuideOverlays overlays;
  std::shared_ptr<TutorialStep4StatesActivationStrategy> step4;
  int duelsStarted = 0;
};

class UnforcedRoadToTheFirstDuel : public RoadToTheFirstDuel {
 protected:
  // The base class has already set its default of true when this body runs, and gtest calls SetUp
  // after construction, so AddStep4 sees false.
  UnforcedRoadToTheFirstDuel() { forceFirstDuel = false; }
};

TEST_F(RoadToTheFirstDuel, TheOverrideHoldsFromTwoCatchesBeforeTheUnlockToItAndNeverFromStepFour) {
  struct Case {
    int32_t catches;
    int32_t step;
    bool added;
  };
  // With the unlock at 5, catches of 2 are too few, 3 and 5 are the two ends of the window and 6
  // is past it. The last two rows use 4 and 5 catches, which would fit, so it is the recorded step
  // of 4 or 5 that keeps the lesson out.
  const Case cases[] = {{DuelUnlock - 3, 0, false}, {DuelUnlock - 2, 0, true}, {DuelUnlock, 3, true},
                        {DuelUnlock + 1, 0, false}, {DuelUnlock - 1, 4, false}, {DuelUnlock, 5, false}};
  scene.RespondCatches(0);
  AddStep4();
  for (const auto& c : cases) {
    // Step and count are both set before the frame is stepped, so the arbiter judges the finished
    // pair and not a mix with the previous row.
    scene.RespondTutorialStep(c.step);
    scene.RespondCatches(c.catches);
    scene.engine.Step();
    EXPECT_EQ(step4->OverrideAdded().Value(), c.added) << c.catches << " catches, step " << c.step;
  }
}

TEST_F(RoadToTheFirstDuel, TwoCatchesBeforeTheUnlockOnlyTheBoosterSlotsAreLocked) {
  AtTheHub(DuelUnlock - 2);
  Seconds(1);
  EXPECT_TRUE(boosters->locked);
  ExpectBareHub("two catches before");
  // Leaving the hub must free the slots again. The mini-game flag belongs to the catch right
  // before the unlock, so it stays unset here.
  scene.Advance(S::BaitThrowingMiniGame);
  EXPECT_FALSE(boosters->locked);
  EXPECT_FALSE(scene.Tutorial().OneMoreCatchToUnlockDuelMiniGameStart.Value());
}

TEST_F(RoadToTheFirstDuel, OneCatchBeforeTheUnlockATapBesideTheButtonTakesEverythingDownAndThePressStillFishes) {
  AtTheHub(DuelUnlock - 1);
  Seconds(0.5f);
  EXPECT_EQ(GuideText(), "<TutorialGreatResult>");
  EXPECT_TRUE(toolkit->ArrowAt(*StartButton()));
  EXPECT_TRUE(toolkit->ShadowShown());
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);
  EXPECT_TRUE(boosters->locked);
  EXPECT_TRUE(scene.Tutorial().OneMoreCatchToUnlockDuelHintShown.Value());

  // Unlike the forced duel hint, this lesson gives up everything at a tap beside the button, the
  // booster lock included, without starting a round.
  TutorialToolkit::Tap({200, 900});
  Seconds(0.5f);
  ExpectBareHub("after the tap beside");
  EXPECT_FALSE(boosters->locked);
  EXPECT_EQ(roundsStarted, 0);

  // The hint is already gone, yet the press is still followed: it confirms the hint and marks the
  // mini-game start, and StartCast later marks it completed.
  TutorialToolkit::Tap(*StartButton());
  EXPECT_EQ(roundsStarted, 1);
  EXPECT_TRUE(scene.Tutorial().OneMoreCatchToUnlockDuelHintConfirmed.Value());
  EXPECT_TRUE(scene.Tutorial().OneMoreCatchToUnlockDuelMiniGameStart.Value()) << "the press took the round to the radar";
  scene.Advance(S::StartCast);
  EXPECT_TRUE(scene.Tutorial().OneMoreCatchToUnlockDuelMiniGameCompleted.Value());
}

TEST_F(RoadToTheFirstDuel, AForcedFirstDuelPointsAtTheDuelButtonAfterTheHubsShowAndStartsOnceTheShadowHasClosed) {
  AtTheHub(DuelUnlock);
  // The test depends on the hub's show still running; without that the locked phase checked next
  // would not exist.
  ASSERT_TRUE(hub->IsAnimating());
  scene.engine.Step();
  EXPECT_EQ(GuideText(), "<TutorialNiceCatch>");
  EXPECT_TRUE(toolkit->lock->IsActive()) << "the hub is locked while it shows";
  EXPECT_FALSE(toolkit->ArrowAt(*DuelButton()));
  // A lock without a hole lets no button through, so the player cannot press anything until the
  // show has ended.
  EXPECT_EQ(toolkit->lock->HoleCount(), 0);
  EXPECT_TRUE(boosters->locked);

  // Waits for the end of the show, at most 120 steps, then gives the lesson two more frames to
  // place the arrow and open the hole.
  scene.engine.StepUntil([&] { return !hub->IsAnimating(); }, 120);
  scene.engine.Step(2);
  EXPECT_TRUE(toolkit->ArrowAt(*DuelButton()));
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);
  EXPECT_TRUE(toolkit->lock->IsActive());

  TutorialToolkit::Tap({200, 900});
  EXPECT_FALSE(toolkit->GuideShown()) << "a tap beside only sends the guide away";
  EXPECT_TRUE(toolkit->ArrowAt(*DuelButton()));

  TutorialToolkit::Tap(*DuelButton());
  EXPECT_TRUE(scene.Tutorial().GoToDuelHintConfirmed.Value());
  // The press is confirmed at once but the duel waits for the shadow's closing, so the count turns
  // to 1 only after the second below.
  EXPECT_EQ(duelsStarted, 0) << "the shadow is still closing";
  Seconds(1);
  EXPECT_EQ(duelsStarted, 1);
  EXPECT_FALSE(toolkit->ShadowShown());
}

TEST_F(UnforcedRoadToTheFirstDuel, TheFirstDuelPressShowsTheGuideAndTheNextTapStartsTheDuel) {
  AtTheHub(DuelUnlock);
  Seconds(1);
  ExpectBareHub("before the press");
  EXPECT_FALSE(boosters->locked);
  // The shown flag is set although nothing is visible yet: in the unforced variant the lesson
  // waits for the press before it decorates.
  EXPECT_TRUE(scene.Tutorial().GoToDuelHintShown.Value());

  TutorialToolkit::Tap(*DuelButton());
  Seconds(0.5f);
  // The first press was taken by the lesson and did not reach the duel counter.
  EXPECT_EQ(duelsStarted, 0);
  EXPECT_EQ(GuideText(), "<TutorialNotForceFirstDuel>");
  EXPECT_TRUE(toolkit->ShadowShown());
  EXPECT_TRUE(toolkit->shadow->_tapToContinue->gameObject().activeSelf());
  EXPECT_TRUE(toolkit->lock->IsActive());

  // Any point will do now, as this one is away from the duel button, and the duel starts without
  // waiting for the shadow to close.
  TutorialToolkit::Tap({200, 900});
  EXPECT_EQ(duelsStarted, 1);
  Seconds(1);
  ExpectBareHub("after the duel started");
}

TEST_F(RoadToTheFirstDuel, LeavingTheHubWhileItsShowPlaysLeavesNothingForLater) {
  AtTheHub(DuelUnlock);
  ASSERT_TRUE(hub->IsAnimating());
  scene.engine.Step();
  // Leaves the hub in the middle of the show, so whatever the lesson had waiting for its end must
  // be dropped, not run in another state.
  scene.Advance(S::BaitThrowingMiniGame);
  scene.engine.StepUntil([&] { return !hub->IsAnimating(); }, 120);
  Seconds(1);
  ExpectBareHub("after the show ended elsewhere");
  hub->_duelsButton->Click();
  EXPECT_EQ(duelsStarted, 1) << "the duel button has its own action back";
}

TEST_F(UnforcedRoadToTheFirstDuel, LeavingTheHubBeforeThePressGivesTheDuelButtonItsOwnActionBack) {
  AtTheHub(DuelUnlock);
  scene.Advance(S::BaitThrowingMiniGame);
  // The lesson had replaced the button's action to show its guide first. After leaving the hub one
  // click must start the duel directly.
  hub->_duelsButton->Click();
  EXPECT_EQ(duelsStarted, 1);
  Seconds(1);
  ExpectBareHub("after the press elsewhere");
}

TEST_F(RoadToTheFirstDuel, AHigherLessonTakesTheDecorationsAtTheEndOfTheFrameAndGivesThemBackAtTheHub) {
  AtTheHub(DuelUnlock - 1);
  Seconds(0.5f);
  ASSERT_TRUE(toolkit->ArrowAt(*StartButton()));
  auto higher = std::make_shared<HigherLesson>();
  scene.priorityManager->Register(higher);
  EXPECT_TRUE(toolkit->ArrowAt(*StartButton())) << "the arbiter decides at the end of the frame";
  // Registering changes nothing until the frame ends; this step lets the arbiter act, and the half
  // second after it covers the closing of the decorations.
  scene.engine.Step();
  Seconds(0.5f);
  ExpectBareHub("while the other lesson holds");
  EXPECT_FALSE(boosters->locked);

  // The machine never left the hub, so the lesson has to decorate a state that is already active
  // when it gets its turn back.
  scene.priorityManager->UnRegister(higher);
  scene.engine.Step();
  Seconds(0.5f);
  EXPECT_TRUE(toolkit->ArrowAt(*StartButton()));
  EXPECT_EQ(GuideText(), "<TutorialGreatResult>");
  EXPECT_TRUE(boosters->locked);
}

TEST_F(RoadToTheFirstDuel, LeavingTheFirstDuelsLureSelectionCompletesTheStepAndEndsTheLesson) {
  AtTheHub(DuelUnlock);
  scene.Advance(S::BaitThrowingMiniGame);
  // Walks up to the lure selection without leaving it; the empty list shows that entering it
  // records nothing.
  for (auto state : {D::Prepare, D::Matchmaking, D::LuresSelection}) scene.EnterDuelState(state);
  EXPECT_TRUE(StepsSent().empty());
  scene.EnterDuelState(D::Duel);
  EXPECT_EQ(StepsSent(), (std::vector<std::string>{"CompleteTutorialSteps EndFishing4"}));
  scene.engine.Step();
  EXPECT_FALSE(step4->OverrideAdded().Value());
  // Goes through the rest of this duel and into the next one, past a second lure selection. The
  // count stays at 1 because the companion went with the lesson.
  for (auto state : {D::DuelResult, D::DuelWon, D::CleanUp, D::Idle, D::Prepare, D::Matchmaking, D::LuresSelection, D::Duel})
    scene.EnterDuelState(state);
  EXPECT_EQ(StepsSent().size(), 1u) << "the next duel's lure selection records nothing";
}

}  // namespace
}  // namespace game::tutorial::testing
