// The classic pulling state over the frame loop: its start, its frame's
// order, its exits and reports, the power move and a rod swap (the fixture:
// pulling_state_fixture.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fishing/tests/pulling_state_fixture.h"

namespace game::fishing::testing::pulling_state {
namespace {

// Comparing the whole vector pins the order and also rules out extra entries. The engine is not
// stepped here, so all six entries are written within the entry itself.
TEST_F(PullingState, StartLoadsTheRoundThenResetsThenStartsTheFishAtTheHook) {
  rod->hook->SetPosition({4, 0, 9});
  Enter();
  const Calls expected = {"Core.Init", "SetupData", "Core.Reset", "Fish.Start", "Rod.Reset", "Hints.Start"};
  EXPECT_EQ(calls, expected);
  // The hook was moved before entering, so the fish can only have this position if the state read
  // the hook at the start.
  EXPECT_EQ(fish->position, (Vector3{4, 0, 9}));
  EXPECT_EQ(ui->healthBar->Health(), 150);
  EXPECT_TRUE(input->IsButtonMode() == false) << "the reel input is in reel mode";
}

TEST_F(PullingState, EachFightFrameUpdatesTheFightBeforeMovingTheFishTheRodAndTheHints) {
  fight->framesToComplete = 2;
  Enter();  // the first step runs at once: the hook goes where the fish starts
  EXPECT_FALSE(Logged("Bars.Show"));
  // Drops the entries of the start, so the list below covers exactly one frame.
  calls.clear();
  engine.Step();  // the second step shows the interface and runs a fight frame in the same frame
  const Calls expected = {"Bars.Show", "Rod.EnableReelRotation", "Core.Update", "Fish.Next", "Rod.Update", "Hints.Update"};
  EXPECT_EQ(calls, expected);
  // The fish started at x = 0 and was asked once for its next position, giving 1. Hook, bait and
  // state then have to agree on that one value.
  EXPECT_EQ(state->HookPosition, (Vector3{1, 0, 0}));
  EXPECT_EQ(rod->hook->Position(), state->HookPosition);
  EXPECT_EQ(ui->fishBait->Position(), state->HookPosition);
}

// The exit counts as a catch, yet neither form of the report may appear, since no fish was fought.
TEST_F(PullingState, SkipStateLeavesAsACatchWithoutAFightOrAReport) {
  settings->SkipState = true;
  Enter();
  engine.Step(5);
  EXPECT_TRUE(Logged("ExitState"));
  EXPECT_FALSE(Logged("Core.Update"));
  EXPECT_FALSE(Logged("LineBroke"));
  EXPECT_EQ(Count("PullRodAsync caught throwing") + Count("PullRodAsync lost throwing"), 0);
}

// The third case sets both flags: the break decides the exit and the report, while the hints' stop
// still follows the caught flag on its own.
TEST_F(PullingState, TheOutcomeFlagsChooseTheExitAndTheReport) {
  struct Case {
    bool broken, caught;
    const char* exit;
    const char* report;
  };
  for (const Case c : {Case{false, true, "ExitState", "PullRodAsync caught throwing"},
                       Case{true, false, "LineBroke", "PullRodAsync lost throwing"},
                       Case{true, true, "LineBroke", "PullRodAsync lost throwing"}}) {
    // The same strategy and fight are entered again on each pass. The reset at the start returns
    // the update count to 0, so only the log has to be cleared by hand.
    calls.clear();
    fight->broken = c.broken;
    fight->caught = c.caught;
    Enter();
    // Has to come before the order check, because a missing entry would get the largest index and
    // let that check pass.
    ASSERT_GT(StepUntilLogged(c.report), 0) << c.exit;
    EXPECT_LT(IndexOf(c.exit), IndexOf(c.report)) << "the exit fires before the report";
    // Counting both exits together shows that exactly one fired, and fired once.
    EXPECT_EQ(Count("ExitState") + Count("LineBroke"), 1);
    EXPECT_TRUE(Logged(std::string("Hints.Stop ") + (c.caught ? "caught" : "lost")));
    // Gives the report two frames to finish before the next case clears the log.
    engine.Step(2);
  }
}

// At a scale of 0.25 a frame of 0.1 s passes only 0.025 s of scaled time. A wobble of 1 s would
// then take 40 frames, so the bounds of 10 and 11 tell real time from scaled time.
TEST_F(PullingState, TheRodWobblesForTheFadeOffTimeOfRealTimeUnderSlowMotion) {
  settings->RodWobbleFadeOffTime = 1;
  fight->framesToComplete = 1;
  platform::engine::Time::SetTimeScale(0.25f);
  Enter();
  engine.Step(2, 0.1f);  // first step, then the one fight frame
  ASSERT_TRUE(fight->FishingComplete());
  const int updatesAtTheEnd = rodMove->updates;
  const int frames = StepUntilLogged("ExitState", 100, 0.1f);
  // The scale is static state shared with other tests, so it goes back to 1 once the measured
  // stretch is over.
  platform::engine::Time::SetTimeScale(1);
  // Ten frames of 0.1 s of real time, whatever the scale.
  EXPECT_GE(frames, 10);
  // The extra frame leaves room for where the summed steps cross one second.
  EXPECT_LE(frames, 11);
  // The rod must go on being updated after the fight is complete, not merely wait out the time.
  EXPECT_GE(rodMove->updates - updatesAtTheEnd, 10);
  EXPECT_EQ(alert->deactivations, 1);
}

TEST_F(PullingState, TheReportOutlivesTheStatesExitAndHandsTheRewardsOn) {
  // Creates the completion source in place, which makes the pull wait until TrySetResult below.
  model->held.emplace();
  Enter();
  ASSERT_GT(StepUntilLogged("PullRodAsync caught throwing"), 0);
  EXPECT_TRUE(Logged("Bars.Hide animated")) << "the machine left the state";
  engine.Step(10);
  // Ten frames after the exit the report is still pending, so no rewards may have been passed on
  // yet.
  EXPECT_FALSE(Logged("OnFishPulled 70"));
  model->held->TrySetResult();
  engine.Step(2);
  EXPECT_EQ(Count("OnFishPulled 70"), 1);
}

TEST_F(PullingState, AFailedReportBecomesAnEscapedFishAndGoesNoFurther) {
  // Thrown out of the pull after its call is logged, so the wait below still finds the entry.
  model->failure = std::make_exception_ptr(platform::InvalidOperationException("refused"));
  int escaped = 0;
  // The handler refers to a local variable, so it is disposed before the test ends; the state
  // itself is a fixture member and lives longer.
  auto subscription = state->FishEscaped.Add([&] { ++escaped; });
  Enter();
  ASSERT_GT(StepUntilLogged("PullRodAsync caught throwing"), 0);
  engine.Step(2);
  EXPECT_EQ(escaped, 1);
  EXPECT_TRUE(state->PullReported);
  EXPECT_FALSE(Logged("OnFishPulled 70"));
  subscription->Dispose();
}

TEST_F(PullingState, APowerMovePlaysItsSoundOnlyWhenItStarts) {
  // Long enough that the fight does not complete while the test changes the power move by hand.
  fight->framesToComplete = 1000;
  Enter();
  engine.Step(3);
  // Take also empties the recorder, so this drops the sounds made so far and the next Take returns
  // only the later ones.
  player->Take();
  state->OnPowerMoveStateChanged(true);
  state->OnPowerMoveStateChanged(false);
  const std::vector<std::string> expected = {std::string("Play ") + AudioObjectsId::PowerMoveActivation};
  EXPECT_EQ(player->Take(), expected);
  // Leaves the state directly, without an ending to the fight, to show that the sound depends on
  // being in the state.
  strategy->Exit();
  state->OnPowerMoveStateChanged(true);
  EXPECT_TRUE(player->Take().empty()) << "no sound once the state is left";
}

TEST_F(PullingState, TheCaptionSaysPullAndPowerMoveModeTogglesOnlyOnAChange) {
  rules->powerMoveEnabled = true;
  fight->framesToComplete = 1000;
  Enter();
  engine.Step(3);
  // Counted once the interface is up: entering reel mode turns the mode off by itself.
  std::vector<bool> toggles;
  auto subscription = input->PowerMoveToggled.Add([&](bool on) { toggles.push_back(on); });
  state->SetTensionBar(0.5f);
  engine.Step(2);
  EXPECT_EQ(ui->reelButtonText->CurrentMode(), ReelButtonTextType::Tap);
  state->SetEnergyBar(1);
  engine.Step(3);
  EXPECT_EQ(ui->reelButtonText->CurrentMode(), ReelButtonTextType::Pull);
  EXPECT_TRUE(input->PowerMoveModeActive());
  state->SetEnergyBar(0);
  engine.Step(3);
  EXPECT_EQ(ui->reelButtonText->CurrentMode(), ReelButtonTextType::Tap);
  // Each energy level was held for three frames. Toggling on every frame would have added repeats,
  // so two entries mean that only the changes were passed on.
  EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
  subscription->Dispose();
}

// The strategy is built once and entered twice, so it has to pick up the provider's current rod
// rather than keep the first one.
TEST_F(PullingState, ARodSwapIsTakenBeforeTheNextFight) {
  fight->framesToComplete = 1;
  Enter();
  ASSERT_GT(StepUntilLogged("PullRodAsync caught throwing"), 0);
  // Lets the first round's report finish before the rod changes.
  engine.Step(2);
  auto swapped = std::make_shared<TestRod>();
  swapped->hook->SetPosition({-7, 0, 3});
  rods->Rod.SetValue(swapped);
  Enter();
  EXPECT_EQ(fish->position, (Vector3{-7, 0, 3}));
  engine.Step(2);
  EXPECT_EQ(swapped->hook->Position(), state->HookPosition);
  // The first rod's hook stays where the first round left it, so only the swapped rod is being
  // driven.
  EXPECT_NE(rod->hook->Position(), state->HookPosition);
}

TEST_F(PullingState, WithoutARodTheStateWritesOneErrorLeavesAsBrokenAndReportsALoss) {
  // Set before the strategy is built, so that it never sees a rod, unlike the fixture's own
  // strategy.
  rods->Rod.SetValue(nullptr);
  auto rodless = std::make_shared<ClassicPullingStateStrategy>(
      settings, state, fight, rodMove, factory, std::make_shared<RecordingSetup>(calls), host,
      std::make_shared<PullModelProvider>(model), std::make_shared<RecordingAccounting>(calls), rods, ui);
  strategy = rodless;
  calls.clear();
  Enter();
  ASSERT_GT(StepUntilLogged("PullRodAsync lost throwing"), 0);
  EXPECT_LT(IndexOf("LineBroke"), IndexOf("PullRodAsync lost throwing"));
  EXPECT_FALSE(Logged("Core.Update"));
  EXPECT_FALSE(Logged("SetupData"));
  const auto errors = log->Texts(platform::engine::LogType::Error);
  // Exactly one error over the whole exit, not one for each frame without a rod.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("ClassicPullingStateStrategy"), std::string::npos);
}

// Runs three situations on one strategy: no fish, a fish received and caught, then a fish lost in
// its fight and fought again.
TEST_F(PullingState, AFishLostBeforeTheFightLeavesAsBrokenUntilACastBringsOne) {
  state->FishEscaped();  // the cast was refused
  Enter();
  // Not from inside the entry: the state's other entry actions run first,
  // and one that throws must not take the exit's trigger with it.
  EXPECT_FALSE(Logged("LineBroke"));
  ASSERT_GT(StepUntilLogged("PullRodAsync lost throwing"), 0);
  EXPECT_FALSE(Logged("Core.Update"));
  EXPECT_TRUE(Logged("LineBroke"));
  // Having no fish is an ordinary outcome here, unlike having no rod, so nothing is written as an
  // error.
  EXPECT_TRUE(log->Texts(platform::engine::LogType::Error).empty());
  engine.Step(2);

  state->FishReceived();
  calls.clear();
  Enter();
  ASSERT_GT(StepUntilLogged("PullRodAsync caught throwing"), 0);
  EXPECT_TRUE(Logged("Core.Update"));
  engine.Step(2);
  // A fish lost in its fight escapes with the report's reply, and a retry
  // fights it again.
  model->onReply = [this](bool successful) {
    if (!successful) state->FishEscaped();
  };
  fight->broken = true;
  calls.clear();
  Enter();
  ASSERT_GT(StepUntilLogged("PullRodAsync lost throwing"), 0);
  engine.Step(2);
  fight->broken = false;
  calls.clear();
  Enter();
  // The fight runs on the first step after the entry. Had the escape been taken as having no fish,
  // as in the first part, there would be no update at all.
  EXPECT_EQ(StepUntilLogged("Core.Update"), 1);
}

}  // namespace
}  // namespace game::fishing::testing::pulling_state
