// The first round of a new player: the guided tap on the start-fishing
// button, the aiming screen without the lure panel, and the step's
// completion when the first success screen is left.
#include <gtest/gtest.h>

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/states/fishing_state_settings.h"
#include "game/tutorial/lessons/tutorial_step1.h"
#include "game/tutorial/tests/lesson_round_parts.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "platform/engine/time.h"

namespace game::tutorial::testing {
namespace {

// Runs the lesson through the state machine: scene.Advance moves the round from state to state,
// and the activation strategy attaches or detaches the step's parts as the tutorial progresses.
// SetUp only builds those parts; nothing guides the player until AddStrategy has called Init and
// the hub is reached. The tests call AddStrategy before or after entering the hub, and both orders
// have to work. Results are read from the lock and arrow, the tutorial flags, the steps sent and
// the casting settings. Taps go through the toolkit, so the lock decides what they reach.
class TutorialStep1 : public LessonTest {
 protected:
  void SetUp() override {
    LessonTest::SetUp();
    readyToFishing = std::make_shared<ReadyToFishingStateTutorialStep1Strategy>(hub, toolkit->dimming, Model());
    readyToFishing->StartFirstFishing += [this] { ++firstFishingStarts; };
    pulling = MakePulling();
    success = std::make_shared<SuccessfulFishingStateTutorialStep1Strategy>(Model());
    // Starts as true so that a test can see the overrider switch it off and later give it back.
    casting->ShowCurrentLureInfo = true;
    overrider = std::make_shared<CastingStateTutorialStepSettingsOverrider>(casting);
  }
  void TearDown() override {
    // Disposed before the base class takes down its parts. A test that never called AddStrategy
    // would have nothing to dispose.
    if (strategy) strategy->Dispose();
    LessonTest::TearDown();
  }
  void AddStrategy() {
    // The factory makes a new configurator on each call but hands it the parts from SetUp, so a
    // test can look at the same objects the lesson works with.
    auto factory = std::make_shared<MakingFactory<TutorialStep1StatesConfigurator>>([this] {
      return std::make_shared<TutorialStep1StatesConfigurator>(scene.machine, readyToFishing, overrider, pulling, success);
    });
    strategy = std::make_shared<TutorialStep1StatesActivationStrategy>(Model(), factory);
    strategy->Init();
  }
  // All three must hold: the screen is locked, the lock has exactly one hole, and the arrow points
  // at the button. A second hole left over from an earlier guidance makes this false.
  bool Guided() { return toolkit->lock->IsActive() && toolkit->lock->HoleCount() == 1 && toolkit->ArrowAt(*StartButton()); }

  std::shared_ptr<fishing::CastingStateSettings> casting = std::make_shared<fishing::CastingStateSettings>();
  std::shared_ptr<ReadyToFishingStateTutorialStep1Strategy> readyToFishing;
  std::shared_ptr<PullingStateTutorialStep1Strategy> pulling;
  std::shared_ptr<SuccessfulFishingStateTutorialStep1Strategy> success;
  std::shared_ptr<CastingStateTutorialStepSettingsOverrider> overrider;
  std::shared_ptr<TutorialStep1StatesActivationStrategy> strategy;
  int firstFishingStarts = 0;
};

TEST_F(TutorialStep1, AddedAtTheHubItPointsAtTheButtonAtOnceAndAPressStartsTheRound) {
  // The hub is entered first, so its entry has already run when the strategy is added. Init must
  // therefore start the guidance itself and not wait for the next entry.
  scene.Advance(S::ReadyToFishing);
  AddStrategy();
  EXPECT_TRUE(Guided());
  EXPECT_FALSE(casting->ShowCurrentLureInfo);
  EXPECT_TRUE(scene.Tutorial().MainScreenEnteredForTheFirstTime.Value());

  TutorialToolkit::Tap(*StartButton());
  EXPECT_EQ(roundsStarted, 1);
  EXPECT_EQ(scene.State(), S::BaitThrowingMiniGame);
  EXPECT_EQ(firstFishingStarts, 1);
  Seconds(1);
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_EQ(toolkit->lock->HoleCount(), 0);
  EXPECT_FALSE(toolkit->ArrowAt(*StartButton()));
}

TEST_F(TutorialStep1, AddedElsewhereItWaitsForTheHub) {
  AddStrategy();
  // Being added and being attached are separate: the override already counts as added, while the
  // lock and the lure panel stay untouched until the hub.
  EXPECT_TRUE(strategy->OverrideAdded().Value());
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_TRUE(casting->ShowCurrentLureInfo) << "nothing is attached before the hub";
  scene.Advance(S::ReadyToFishing);
  EXPECT_TRUE(Guided());
  EXPECT_FALSE(casting->ShowCurrentLureInfo);
}

TEST_F(TutorialStep1, ATapBesideTheButtonDimsAndAPressWhileDimmedWaitsForTheShadowToClose) {
  struct Row {
    const char* name;
    float secondsAfterDimming;
    bool startsAtOnce;
  };
  // A press 0.5 s after the stray tap meets the shadow and has to wait. By 2.5 s the shadow has
  // lifted and the press starts the round directly.
  for (const Row& row : {Row{"within the dimming", 0.5f, false}, Row{"after the dimming lifted", 2.5f, true}}) {
    SCOPED_TRACE(row.name);
    scene.Advance(S::ReadyToFishing);
    // One strategy serves both rows, so the second row also shows that the guidance works after a
    // failed round.
    if (!strategy) AddStrategy();
    Seconds(1);
    // The count goes on from the row before, so it is cleared to let each row expect exactly one
    // start.
    roundsStarted = 0;
    // A point off the button. The lock takes the tap, which brings up the shadow and records the
    // miss but starts no round.
    TutorialToolkit::Tap({200, 900});
    EXPECT_TRUE(toolkit->ShadowShown());
    EXPECT_TRUE(scene.Tutorial().FirstFishingMissClicked.Value());
    EXPECT_EQ(roundsStarted, 0);
    Seconds(row.secondsAfterDimming);

    TutorialToolkit::Tap(*StartButton());
    EXPECT_EQ(roundsStarted, row.startsAtOnce ? 1 : 0);
    // Serves both rows: the delayed start happens within this second, and the direct start must
    // not be followed by another one.
    Seconds(1);
    EXPECT_EQ(roundsStarted, 1) << "the round starts once the shadow has gone";
    EXPECT_FALSE(toolkit->ShadowShown());
    EXPECT_FALSE(toolkit->lock->IsActive());
    // The next try starts from a fresh hub: a round that ends without a
    // catch leaves the step open.
    scene.Advance(S::Pulling);
    // Takes the round out by the losing way, through a broken rod and a retry, so the success
    // screen is never reached and no step may be sent.
    scene.machine->Fire(state_machine::FishingGameTriggers::UnsuccessfulFishingComplete);
    scene.machine->Fire(state_machine::FishingGameTriggers::RetryAfterRodBreak);
    scene.Advance(S::ReadyToFishing);
    Seconds(1);
    EXPECT_TRUE(Guided()) << "the guidance starts again";
    EXPECT_TRUE(StepsSent().empty());
  }
}

TEST_F(TutorialStep1, LeavingTheFirstSuccessScreenCompletesTheStepOnceAndTheNextRoundIsUnguided) {
  AddStrategy();
  scene.Advance(S::ReadyToFishing);
  TutorialToolkit::Tap(*StartButton());
  scene.Advance(S::SuccessfulFishing);
  // Reaching the success screen only marks the first fishing as ended. The step is sent when the
  // screen is left, hence the empty list just below.
  EXPECT_TRUE(scene.Tutorial().FirstFishingEnded.Value());
  EXPECT_TRUE(StepsSent().empty());
  scene.Advance(S::ReadyToFishing);
  scene.engine.Step();

  EXPECT_EQ(StepsSent(), (std::vector<std::string>{"CompleteTutorialSteps EndFishing1"}));
  EXPECT_TRUE(scene.Tutorial().FirstFishingClaimed.Value());
  EXPECT_EQ(scene.Tutorial().CurrentStep().Value(), TutorialStepsEnum::EndFishing1);
  EXPECT_FALSE(strategy->OverrideAdded().Value());
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_FALSE(toolkit->ArrowAt(*StartButton()));
  EXPECT_TRUE(casting->ShowCurrentLureInfo);

  // Without the lock the same tap is an ordinary press. This second full round passes the success
  // screen again and must leave the list of sent steps at one.
  TutorialToolkit::Tap(*StartButton());
  scene.Advance(S::SuccessfulFishing);
  scene.Advance(S::ReadyToFishing);
  EXPECT_EQ(StepsSent().size(), 1u) << "no second completion";
  EXPECT_FALSE(toolkit->lock->IsActive());
}

TEST_F(TutorialStep1, RemovedDuringThePullItEndsTheGuidedPullFirstAndGivesTheLurePanelBack) {
  AddStrategy();
  scene.Advance(S::ReadyToFishing);
  TutorialToolkit::Tap(*StartButton());
  scene.Advance(S::Pulling);
  Seconds(0.6f);
  // Asserted, not merely expected: if the pull were not frozen with its hint up, the checks after
  // the removal would pass without proving anything.
  ASSERT_EQ(platform::engine::Time::timeScale(), 0) << "the guided pull has frozen the game";
  ASSERT_FALSE(toolkit->HintAt(*PowerBar()).empty());

  // The server reports the step done elsewhere: the override goes mid-pull.
  scene.RespondTutorialStep(1);
  // No time passes after the response, so the removal has to end the guided pull within the same
  // call: time runs, hint and arrow are gone.
  EXPECT_FALSE(strategy->OverrideAdded().Value());
  EXPECT_EQ(platform::engine::Time::timeScale(), 1);
  EXPECT_TRUE(toolkit->HintAt(*PowerBar()).empty());
  EXPECT_FALSE(toolkit->ArrowAt(*PowerBar()));
  // An empty stack means the record that kept the line from breaking was taken off again with the
  // pull.
  EXPECT_TRUE(fishingState->RodBalancingStack().empty());
  EXPECT_TRUE(casting->ShowCurrentLureInfo);
  Seconds(5);
  EXPECT_EQ(platform::engine::Time::timeScale(), 1) << "nothing of the script runs on";
  EXPECT_TRUE(toolkit->HintAt(*PowerBar()).empty());
}

// The regular pull as far as the line is concerned: its start sets up the
// round's rod (which clears every record pushed on it), and each frame the
// line breaks once the tension passes the current break value.
class LineBreakingPull {
 public:
  LineBreakingPull(TutorialTestScene& scene, std::shared_ptr<player_state::FishingStateModel> fishingState,
                   std::shared_ptr<const player_state::IRodUpgradeConfig> rod)
      : _scene(scene), _fishingState(std::move(fishingState)), _rod(std::move(rod)) {
    scene.machine->Configure(S::Pulling)
        .OnEntry(platform::Action(this, &LineBreakingPull::Entry))
        .OnExit(platform::Action(this, &LineBreakingPull::Exit));
  }
  void Entry() {
    // Clears the records pushed so far, so the guided pull has to push its own after this entry
    // has run; otherwise the rod's real values would rule.
    _fishingState->SetNewRodUpgrade(_rod);
    _frames = _scene.host->RunCoroutine(Check());
  }
  void Exit() { _scene.host->TerminateCoroutine(_frames); }
  bool broke = false;

 private:
  using S = state_machine::FishingGameStates;
  platform::engine::Routine Check() {
    while (true) {
      // Yields before the first comparison, so the line is not tested until the entry actions of
      // the state have finished.
      co_yield nullptr;
      // Looks up the config again on each frame, so a record pushed or removed during the pull
      // counts from the next comparison on.
      if (_fishingState->TensionBar() >= _fishingState->RodUpgradeConfig->PowerValueToBrokeLineImmediately()) {
        // Set before the trigger is fired, because firing leaves the pull and its Exit terminates
        // this very coroutine.
        broke = true;
        _scene.machine->Fire(state_machine::FishingGameTriggers::UnsuccessfulFishingComplete);
        co_return;
      }
    }
  }
  TutorialTestScene& _scene;
  std::shared_ptr<player_state::FishingStateModel> _fishingState;
  std::shared_ptr<const player_state::IRodUpgradeConfig> _rod;
  platform::engine::RoutineHandle _frames;
};

TEST_F(TutorialStep1, TheFirstLineHoldsEvenOnARodThatBreaksAtTheSlightestTension) {
  auto fragile = std::make_shared<player_state::RodUpgradeConfigData>();
  fragile->SetTimeToBreakTheLine(0.01f);
  fragile->SetPowerValueToBrokeLineImmediately(0.05f);
  // Created before the strategy is added, so the regular pull is on the state machine before the
  // lesson attaches anything.
  LineBreakingPull regular(scene, fishingState, fragile);
  AddStrategy();
  scene.Advance(S::ReadyToFishing);
  TutorialToolkit::Tap(*StartButton());
  scene.Advance(S::Pulling);
  // Far above the rod's break value of 0.05, so without the lesson's record the line would break
  // on the first frame compared.
  fishingState->SetTensionBar(0.99f);
  Seconds(3);
  EXPECT_FALSE(regular.broke);
  EXPECT_EQ(scene.State(), S::Pulling);
  EXPECT_FLOAT_EQ(fishingState->RodUpgradeConfig->TimeToBreakTheLine(), PullingStateTutorialStep1Strategy::UnreachableLineBreak);

  // Once step 1 is over the rod's own values rule again.
  scene.Advance(S::SuccessfulFishing);
  // Leaving the success screen completes the step and removes the override, so the next pull has
  // no guided part to protect the line.
  scene.Advance(S::ReadyToFishing);
  TutorialToolkit::Tap(*StartButton());
  scene.Advance(S::Pulling);
  Seconds(0.2f);
  EXPECT_TRUE(regular.broke);
}

}  // namespace
}  // namespace game::tutorial::testing
