// The guided first pull: the script's steps in real time while the game is
// slowed or frozen, the hold and release the player must make, the tension
// commentary, the end of the script wherever the pull is left, and a line
// that cannot break meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/tutorial/tests/lesson_round_parts.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "platform/engine/time.h"

namespace game::tutorial::testing {
namespace {

using platform::engine::Time;

// Drives the pulling strategy directly through Entry and Exit, without the state machine, while
// Seconds moves the clock and Press and Release play the player. The strategy's effects are read
// from the shared toolkit, the fishing state, the tutorial flags and the time scale. Enter builds
// a fresh strategy, so settings and tension are put in place before it. The waits are sums of the
// configured delays with a margin of a few tenths, so a changed delay in SetUp moves the checks in
// several tests. A test that runs several rows exits each pull before it enters the next.
class GuidedPull : public LessonTest {
 protected:
  void SetUp() override {
    LessonTest::SetUp();
    auto& c = *state2->config;
    c.hideAnimationWaitTime = 1;
    // This is the 3 s part of the wait for the zone hint. The rows and waits below that count 4 s
    // after the hold rest on it.
    c.before4bStepDelay = 3;
    // The commentary test checks on both sides of this value, at 1.7 s and at 2.3 s.
    c.hintsMinShowTime = 2;
    reelInput->SetIsButtonMode(false);
    fishingState->SetTensionBar(0.5f);
    fishingState->FishData.Health = 80;
  }
  void TearDown() override {
    // Several tests have already left the pull and still keep the pointer, so Exit is called a
    // second time here and has to bear it. It comes before the base class takes its parts down.
    if (pulling) pulling->Exit();
    LessonTest::TearDown();
  }
  void Enter() {
    pulling = MakePulling();
    pulling->Entry();
  }
  void Press() { reelInput->OnPointerDown(); }
  void Release() { reelInput->OnPointerUp(); }
  // Holds long enough and lets go.
  void PassHold() {
    Press();
    // Reads the setting at the time of the call, so a test may change it first. With a minimum of
    // 1 the button is down for 1.2 s, just past the limit.
    Seconds(state2->config->minHoldingTime + 0.2f);
    Release();
  }
  // From the entry to the end of 4f, the tension staying in the middle band.
  void RunToCommentary() {
    // Adds up to 13.4 s: 1.2 until the first hints have gone, 1.2 for the hold and 11 for the
    // remaining steps. The tension has to stay at the 0.5 of SetUp, or a comment would already be
    // on screen at the end.
    Enter();
    Seconds(1.2f);
    PassHold();
    Seconds(11);
  }
  bool NothingShown() {
    // Covers hints, arrows and the shadow only. The energy overlay is not part of it, so tests
    // that care about it check it separately.
    return toolkit->hints->HintCount() == 0 && !toolkit->arrows->gameObject().activeSelf() && !toolkit->ShadowShown();
  }
  std::string PowerBarHint() { return toolkit->HintAt(*PowerBar()); }

  std::shared_ptr<PullingStateTutorialStep1Strategy> pulling;
};

TEST_F(GuidedPull, TheTensionAndHoldHintsShowTogetherInFrozenTimeUntilTheirDelay) {
  Enter();
  Seconds(0.7f);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(PowerBarHint(), "<TutorialLineTensionHint>");
  EXPECT_EQ(toolkit->HintAt(*ReelRect()), "<TutorialTapAndHoldHint>");
  EXPECT_TRUE(toolkit->ArrowAt(*PowerBar()));
  EXPECT_TRUE(toolkit->ArrowAt(*ReelRect()));
  EXPECT_EQ(reelAudio->calls, (std::vector<std::string>{"Stop"}));
  EXPECT_EQ(fishingState->TensionTapChangeCoefficient, 0);
  // The hints are up at 0.7 s and gone at 1.2 s, which is why other tests wait 1.2 s after Enter
  // before they press.
  Seconds(0.5f);
  EXPECT_TRUE(PowerBarHint().empty());
  EXPECT_TRUE(toolkit->HintAt(*ReelRect()).empty());
  EXPECT_TRUE(toolkit->ArrowAt(*ReelRect())) << "the arrow waits for the hold";
  EXPECT_TRUE(scene.Tutorial().HoldHintShown.Value());
  // A hint that leaves by its delay does not count as confirmed; in the next test the press on the
  // OK button sets this flag.
  EXPECT_FALSE(scene.Tutorial().TensionHintConfirmed.Value());
}

TEST_F(GuidedPull, StepsWithAnOkButtonWaitForItsPressAndPauseAroundIt) {
  state2->config->useOkButtonFor3a = true;
  state2->config->useOkButtonFor4b = true;
  Enter();
  // Well past the 1.2 s after which the hints leave by themselves when there is no button, so a
  // hint still shown here is really waiting for the press.
  Seconds(3);
  EXPECT_TRUE(toolkit->okButton->gameObject().activeSelf());
  EXPECT_EQ(PowerBarHint(), "<TutorialLineTensionHint>");
  EXPECT_TRUE(toolkit->HintAt(*ReelRect()).empty()) << "the hold hint waits for the press";
  EXPECT_FALSE(scene.Tutorial().TensionHintConfirmed.Value());

  toolkit->okButtonWidget->Click();
  Seconds(0.2f);
  EXPECT_TRUE(scene.Tutorial().TensionHintConfirmed.Value());
  EXPECT_TRUE(PowerBarHint().empty());
  EXPECT_TRUE(toolkit->HintAt(*ReelRect()).empty());
  EXPECT_TRUE(toolkit->ArrowAt(*ReelRect())) << "only the arrow and the lit reel button remain";
  EXPECT_FALSE(toolkit->ArrowAt(*PowerBar()));

  PassHold();
  // The zone hint is due about 4 s after the hold. At 5 s it is up and, with its button enabled,
  // holds the game paused.
  Seconds(5);
  EXPECT_EQ(PowerBarHint(), "<TutorialKeepInZoneHint>");
  EXPECT_EQ(Time::timeScale(), 0) << "paused around the button";
  toolkit->okButtonWidget->Click();
  Seconds(0.7f);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(PowerBarHint().empty());
}

TEST_F(GuidedPull, OnlyAnUnbrokenHoldCompletesTheHoldStep) {
  Enter();
  Seconds(1.2f);
  Press();
  Seconds(0.6f);
  Release();
  Seconds(0.2f);
  Press();
  // Two holds of 0.6 s make 1.2 s together, more than the required 1 s, so a timer that went on
  // counting across the release would pass the step here.
  Seconds(0.6f);
  EXPECT_FALSE(scene.Tutorial().HeldReelButton.Value()) << "1.2 s held in all, never 1 s at a time";
  EXPECT_TRUE(toolkit->ArrowAt(*ReelRect()));
  // The second hold now reaches 1.2 s without a break, and the step completes while the button is
  // still down.
  Seconds(0.6f);
  EXPECT_TRUE(scene.Tutorial().HeldReelButton.Value());
  EXPECT_FALSE(toolkit->ArrowAt(*ReelRect()));
  Seconds(0.6f);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(reelAudio->calls.back(), "PlaySlowSpeed");
}

TEST_F(GuidedPull, TheWaitBeforeTheZoneHintEndsEarlyAtHighTension) {
  struct Row {
    float tension;
    float secondsToHint;
  };
  // At 0.5 the hint takes the 1 s wait after the hold plus the 3 s of before4bStepDelay. At 0.94
  // the second wait falls away and 1 s is left.
  for (const Row& row : {Row{0.5f, 4}, Row{0.94f, 1}}) {
    SCOPED_TRACE(row.tension);
    fishingState->SetTensionBar(row.tension);
    Enter();
    Seconds(1.2f);
    PassHold();
    // Brackets the moment by 0.3 s on each side: for the first row there is no hint at 3.7 s and
    // one at 4.3 s, for the second at 0.7 s and 1.3 s.
    Seconds(row.secondsToHint - 0.3f);
    EXPECT_TRUE(PowerBarHint().empty());
    Seconds(0.6f);
    EXPECT_EQ(PowerBarHint(), "<TutorialKeepInZoneHint>");
    EXPECT_TRUE(energyOverlay->gameObject().activeSelf());
    pulling->Exit();
    Seconds(1);
  }
}

TEST_F(GuidedPull, ThePressDuringTheReleaseStepRestartsItAndTheFishHealthStaysWhereItWas) {
  struct Row {
    float showTime4d;
    const char* hintBeforeRelease;
  };
  // With a show time of 0 the release hint never appears, yet the release step that follows has to
  // behave the same.
  for (const Row& row : {Row{1, "<TutorialReleaseHint>"}, Row{0, ""}}) {
    SCOPED_TRACE(row.showTime4d);
    state2->config->showTime4dStep = row.showTime4d;
    Enter();
    Seconds(1.2f);
    PassHold();
    // Hold wait 1, progress wait 3, 4b 1, then 1 before 4d.
    Seconds(6.3f);
    EXPECT_EQ(PowerBarHint(), row.hintBeforeRelease);
    // Lets the hint's show time run out so that both rows continue from the release step.
    Seconds(row.showTime4d);
    // Read afresh for each row, not assumed to be 80, because a row ends with the health 30 lower
    // than it began.
    const float health = fishingState->FishData.Health;
    // Stands in for the damage of a regular pull: 80 becomes 50, and the release step has to put
    // it back to 80.
    fishingState->FishData.Health = health - 30;
    Seconds(0.5f);
    EXPECT_EQ(fishingState->FishData.Health, health);
    Press();
    Seconds(0.5f);
    Release();
    fishingState->FishData.Health = health - 30;
    // The release before the press and these 0.7 s together last over 1.2 s. The health is still
    // held, so the time before the press was dropped, not added up.
    Seconds(0.7f);
    EXPECT_EQ(fishingState->FishData.Health, health) << "the press restarted the release step";
    // Brings the unbroken release to 1.2 s, which ends the step. The next drop in health is
    // therefore left alone.
    Seconds(0.5f);
    fishingState->FishData.Health = health - 30;
    Seconds(0.5f);
    EXPECT_EQ(fishingState->FishData.Health, health - 30) << "released long enough: the fish is fought again";
    pulling->Exit();
    Seconds(1);
  }
}

TEST_F(GuidedPull, AfterTheLastHintATensionOutOfTheBandIsCommentedOnForAtLeastTheHintTime) {
  RunToCommentary();
  EXPECT_TRUE(PowerBarHint().empty()) << "a tension in the middle band shows nothing";
  fishingState->SetTensionBar(0.1f);
  Seconds(0.2f);
  EXPECT_EQ(PowerBarHint(), "<TutorialTensionTooLowHint>");
  fishingState->SetTensionBar(0.5f);
  // The tension has been back in the band for 1.5 s, but the hint has been up for at most 1.7 s of
  // its 2 s. With the next 0.6 s it passes the minimum and goes.
  Seconds(1.5f);
  EXPECT_EQ(PowerBarHint(), "<TutorialTensionTooLowHint>");
  Seconds(0.6f);
  EXPECT_TRUE(PowerBarHint().empty());
  fishingState->SetTensionBar(0.95f);
  Seconds(0.2f);
  EXPECT_EQ(PowerBarHint(), "<TutorialTensionTooHighHint>");
}

TEST_F(GuidedPull, LeavingThePullEndsTheScriptAtOnceWhereverItStands) {
  struct Row {
    const char* where;
    float after;
    bool held;
  };
  // The rows leave the script in different kinds of wait: during an ease of the time scale, in
  // frozen time, with the zone hint due, and in the commentary after the last step.
  for (const Row& row : {Row{"easing into the freeze", 0.2f, false}, Row{"frozen at the first hints", 0.8f, false},
                         Row{"at the zone hint", 5.3f, true}, Row{"in the commentary", 12, true}}) {
    SCOPED_TRACE(row.where);
    Enter();
    if (row.held) {
      Seconds(1.2f);
      PassHold();
      Seconds(row.after - 1.4f);
    } else {
      Seconds(row.after);
    }
    pulling->Exit();
    // No time passes between Exit and these two checks, so Exit itself must restore the time scale
    // and remove the hints, without leaving that to a later frame.
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(toolkit->hints->HintCount() == 0);
    // Gives a coroutine or an ease that survived Exit time to act. It would show as a changed time
    // scale or as a hint that comes back.
    Seconds(3);
    EXPECT_EQ(Time::timeScale(), 1) << "no ease of the script outlives it";
    EXPECT_TRUE(NothingShown());
    EXPECT_FALSE(energyOverlay->gameObject().activeSelf());
    EXPECT_EQ(fishingState->TensionTapChangeCoefficient, 1);
  }
}

// A time scaling of zeros is one the row left empty: it takes the default
// pause or resume, so the game never stays frozen once the script is done.
TEST_F(GuidedPull, AnEmptyTimeScalingTakesTheDefaultAndTheGameRunsOnAfterTheScript) {
  using services::balancing::TimeScalingData;
  struct Row {
    const char* name;
    std::function<void(TutorialState2Settings&)> edit;
  };
  const std::vector<Row> rows{
      {"an all-zero row",
       [](TutorialState2Settings& c) {
         // Goes through pointers to the fields so that each one is zeroed in place, which leaves
         // no delay or minimum time in the script.
         for (float* value : {&c.hideAnimationWaitTime, &c.showMinHintPowerBarValue, &c.showMaxHintPowerBarValue,
                              &c.hintsMinShowTime, &c.minHoldingTime, &c.minReleasingTime, &c.from3aTo3bStepsDelay,
                              &c.before4bStepDelay, &c.from4bTo4cStepsDelay, &c.from4cTo4dStepsDelay, &c.showTime4dStep,
                              &c.before4fStepDelay, &c.showTime4fStep})
           *value = 0;
         c.step3TimeScalingIntro = c.step3TimeScalingOutro = c.step4TimeScalingIntro = c.step4TimeScalingOutro = TimeScalingData{};
       }},
      {"empty outros", [](TutorialState2Settings& c) { c.step3TimeScalingOutro = c.step4TimeScalingOutro = TimeScalingData{}; }},
      {"empty intros",
       [](TutorialState2Settings& c) {
         c.step3TimeScalingIntro = c.step4TimeScalingIntro = TimeScalingData{};
         c.minHoldingTime = 1;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new object for each row: the edits of the row before and the delays of SetUp would
    // otherwise carry over. It has to be in place before Enter builds the strategy.
    state2->config = std::make_shared<TutorialState2Settings>();
    row.edit(*state2->config);
    Enter();
    // With a minimum of 0 there is no hold for the player to make, so the all-zero row goes
    // straight to the end of the script.
    if (state2->config->minHoldingTime > 0) {
      Seconds(0.7f);
      // For the row with empty intros this shows that the default pause took over: the zeros did
      // not leave the game running.
      EXPECT_EQ(Time::timeScale(), 0) << "paused into the first step";
      Seconds(0.5f);
      PassHold();
    }
    // The rest of the script takes under 9 s at these values.
    Seconds(12);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(fishingState->TensionTapChangeCoefficient, 1);
    pulling->Exit();
    Seconds(1);
  }
}

TEST_F(GuidedPull, TheLineCannotBreakDuringThePullAndTheRodsOwnValuesComeBackAfter) {
  Enter();
  // Checked with no time passed since Entry, so the values are in force before the first frame of
  // the pull can test the line.
  EXPECT_FLOAT_EQ(fishingState->RodUpgradeConfig->TimeToBreakTheLine(), PullingStateTutorialStep1Strategy::UnreachableLineBreak);
  EXPECT_FLOAT_EQ(fishingState->RodUpgradeConfig->PowerValueToBrokeLineImmediately(),
                  PullingStateTutorialStep1Strategy::UnreachableLineBreak);
  pulling->Exit();
  EXPECT_FLOAT_EQ(fishingState->RodUpgradeConfig->TimeToBreakTheLine(), 2);
  EXPECT_FLOAT_EQ(fishingState->RodUpgradeConfig->PowerValueToBrokeLineImmediately(), 0.5f);
  // Drops the strategy so that TearDown does not call Exit on it again.
  pulling.reset();
}

}  // namespace
}  // namespace game::tutorial::testing
