// The boosters lessons: when the duel lesson is in force, the hub's hint to
// the duel button, the booster lesson inside the duel with its countdown
// pause, the free retry of a failed round, the recorded win; and the radar's
// pointer at the Chance booster.
#include <gtest/gtest.h>

#include "game/features/cards/boosters/boosters_slots_view_controller.h"
#include "game/features/duels/boosters_tutorial_duel_won_state_strategy.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/fishing/states/result_screens.h"
#include "game/player_state/duel_state_model.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/tutorial/lessons/boosters_tutorial.h"
#include "game/tutorial/tests/duel_lesson_test_support.h"
#include "game/tutorial/tests/lesson_round_parts.h"
#include "platform/engine/log_console.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::tutorial::testing {
namespace {

using T = state_machine::FishingGameTriggers;
using D = state_machine::DuelGameStates;
// The lesson belongs to the player's third duel, so it is in force while two duels are won: the
// tests arm it with kBoosterDuel - 1 = 2 and take it away by setting the count to 3.
constexpr int32_t kBoosterDuel = 3;
// Seconds given to DelayBeforeStart in SetUp. The tests wait on both sides of it, so a new value
// has to stay above the 0.3 that one of them subtracts.
constexpr float kDelay = 1.5f;

// Keeps the last value written to the retry and give-up buttons. The starting values are the
// opposite of what the free retry sets (retry off, give up on), so an expectation on them cannot
// pass unless something wrote to the screen.
class FailureScreen final : public fishing::UnsuccessfulFishingController {
 public:
  // Nothing is drawn, but OnShown still has to be raised: it is how a test tells the lesson that
  // the screen is up, after the machine has already entered the failed state.
  void ShowAndUpdate(const player_state::FishingStateModel&) override { OnShown(); }
  void Hide() override {}
  void SetButtonsInteractable(bool) override {}
  void SetRetryInteractable(bool interactable) override { retry = interactable; }
  void ShowRetryLoader(bool) override {}
  void ToggleGiveUpButton(bool interactable) override { giveUp = interactable; }
  // Null until SetUp fills retryRect. The free-retry arrow and hint are looked for at this
  // rectangle.
  std::shared_ptr<platform::engine::RectTransform> RetryButtonRect() const override { return retryRect; }
  std::shared_ptr<platform::engine::RectTransform> retryRect;
  bool retry = false;
  bool giveUp = true;
};

// Hands out the one override state the activation reads.
class OverrideState final : public fishing::IOverrideState {
 public:
  // Returns the member itself, so the object must outlive whoever reads the property; the fixture
  // holds it in hintsAfterDuel2. No test here changes `added`, so they run with that other
  // override not in force.
  const platform::reactive::IReadOnlyReactiveProperty<bool>& OverrideAdded() const override { return added; }
  platform::reactive::ReactiveProperty<bool> added{false};
};

// SetUp prepares a player at step 7 with two duels won but adds no lesson. A test first adjusts
// boosters, counters or flights and then calls AddLesson, because the activation judges the
// player's state as soon as it is initialised.
class BoostersLesson : public DuelLessonTest {
 protected:
  void SetUp() override {
    DuelLessonTest::SetUp();
    LoadCounts({{"DuelNumberBoosterTutorial", Value(kBoosterDuel)}});
    // Centred on (960, 300), so it covers x from 810 to 1110 and y from 250 to 350.
    failure->retryRect = toolkit->MakeRect("Retry", {300, 100}, {960, 300});
    settings->DelayBeforeStart = kDelay;
    // The lock has to be sampled inside the event. By the time PressDuelButton returns the lock is
    // already released, so a check made after the press could not tell whether the duel started
    // before or after that.
    hub->OnMainDuelsButtonPressed += [this] {
      ++duelsStarted;
      lockWhenDuelStarted = toolkit->lock->IsActive();
    };
    scene.RespondTutorialStep(7);
    SetDuelsWon(kBoosterDuel - 1);
  }
  // The lesson goes down while the hub, toolkit and scene it works on still stand, hence Drop
  // before the base TearDown.
  void TearDown() override {
    Drop(activation);
    DuelLessonTest::TearDown();
  }
  // Wires the lesson as a whole: five strategies, one per situation, go into a configurator that
  // the activation obtains through the factory. The ready, unsuccessful and successful strategies
  // share `state`, which is how a catch seen by one of them can rule out the free retry offered by
  // another.
  void AddLesson() {
    auto readyToFishing = std::make_shared<BoostersTutorialReadyToFishingStateStrategy>(
        BoostersTutorialReadyToFishingStateStrategy::Scene{hub, boostersSlots, boosters, duel, duelFlow, fly}, Overlays(),
        localisation, scene.host, settings, state);
    auto pulling = std::make_shared<BoostersTutorialPullingStateStrategy>();
    auto unsuccessful = std::make_shared<BoostersTutorialUnsuccessfulFishingStateStrategy>(failure, Overlays(), localisation, scene.host,
                                                                                           state, duel, fishingState);
    auto won = std::make_shared<features::duels::BoostersTutorialDuelWonStateStrategy>(Model());
    auto successful = std::make_shared<BoostersTutorialSuccessfulFishingStateStrategy>(state);
    // The lambda copies the shared pointers because the strategies are locals of AddLesson and
    // would otherwise die with it. Calling it again gives a new configurator around the same
    // strategies, so whatever they remember carries over.
    auto factory = std::make_shared<MakingFactory<BoostersTutorialStatesConfigurator>>(
        [this, readyToFishing, pulling, unsuccessful, won, successful] {
          return std::make_shared<BoostersTutorialStatesConfigurator>(scene.machine, scene.duelMachine, readyToFishing, pulling,
                                                                      unsuccessful, won, successful);
        });
    activation = std::make_shared<BoostersTutorialStatesActivationStrategy>(Model(), factory, balancing, hintsAfterDuel2);
    // Init settles the override at once: tests read Added() straight after AddLesson, without
    // running a frame.
    activation->Init();
  }
  // Needs AddLesson first, as there is no activation before it.
  bool Added() const { return activation->OverrideAdded().Value(); }
  // Goes in as a response delta through the scene. The false case sends a count of 0 instead of
  // skipping the item, so a table row does not inherit the pass given by the row before it.
  void SetPassed(bool passed) {
    ::Common::Protocol::Data::ChangePropertiesDTO delta;
    const auto item = player_state::UserInventory::PersonalId(player_state::PersonalItemType::TutorialPassed);
    delta.ResourcesItemsChanged = std::vector<::Common::Protocol::Data::ResourcesItemDTO>{{item.ItemType, item.ItemId, passed ? 1 : 0}};
    scene.Respond(delta);
  }
  // Call it before advancing to ReadyToFishing. On entering that state the lesson shows the
  // booster part if the player is in a duel and the hub's hint to the duel button if not.
  void EnterDuel() { duelFlow->InDuel.SetValue(true); }
  // Passes through Pulling, from which the failure trigger is fired. It does not show the failure
  // screen; a test that needs it calls ShowAndUpdate afterwards, as the regular flow would.
  void FailRound() {
    scene.Advance(S::Pulling);
    scene.machine->Fire(T::UnsuccessfulFishingComplete);
  }
  std::shared_ptr<platform::engine::RectTransform> BoostersRect() const {
    return boostersSlots->gameObject().GetComponent<platform::engine::RectTransform>();
  }

  std::shared_ptr<FailureScreen> failure = std::make_shared<FailureScreen>();
  std::shared_ptr<fishing::pulling::TutorialDuel3Settings> settings = std::make_shared<fishing::pulling::TutorialDuel3Settings>();
  std::shared_ptr<player_state::BoostersTutorialStateModel> state = std::make_shared<player_state::BoostersTutorialStateModel>();
  std::shared_ptr<OverrideState> hintsAfterDuel2 = std::make_shared<OverrideState>();
  std::shared_ptr<BoostersTutorialStatesActivationStrategy> activation;
  int duelsStarted = 0;
  // Starts as true, the same value the hub test expects, so it means something only together with
  // duelsStarted being above 0.
  bool lockWhenDuelStarted = true;
};

// Pins the two conditions, a step of at least 7 and two duels won, and shows that the passed
// tutorial does not matter. Each row drops the previous activation, which on the first row is
// still null.
TEST_F(BoostersLesson, ArmedForTheDuelBeforeTheConfiguredOneOnceTheChestStepIsRecorded) {
  struct Case {
    const char* name;
    int32_t step;
    bool passed;
    int32_t won;
    bool added;
  };
  for (const auto& c : {Case{"chest step recorded", 7, false, kBoosterDuel - 1, true},
                        Case{"a later step", 9, false, kBoosterDuel - 1, true},
                        Case{"chest step not yet recorded", 6, false, kBoosterDuel - 1, false},
                        Case{"tutorial passed", 7, true, kBoosterDuel - 1, true},
                        Case{"the booster duel won", 7, false, kBoosterDuel, false}}) {
    SCOPED_TRACE(c.name);
    Drop(activation);
    // The three facts are set before AddLesson, so a row checks the decision taken at Init and not
    // the reaction to a later change.
    scene.RespondCounter(player_state::CounterItemType::TutorialStep, c.step);
    SetPassed(c.passed);
    SetDuelsWon(c.won);
    AddLesson();
    EXPECT_EQ(Added(), c.added);
  }
}

TEST_F(BoostersLesson, TheHubHintLeadsToTheDuelButtonWhichStartsTheDuelAsTheShadowBeginsToHide) {
  AddLesson();
  // Set before the hub is entered, so the lesson meets flights already under way. Three frames
  // then pass without a hint, and a single frame after the flights end is enough to bring it.
  fly->active.SetValue(true);
  scene.Advance(S::ReadyToFishing);
  scene.engine.Step(3);
  EXPECT_EQ(toolkit->HintAt(*DuelButton()), "") << "the hint waits for the flights";
  fly->active.SetValue(false);
  scene.engine.Step();
  EXPECT_EQ(toolkit->HintAt(*DuelButton()), "<WinADuel>");
  EXPECT_TRUE(toolkit->ArrowAt(*DuelButton()));
  // One hole in the lock, for the duel button; the rest of the screen stays blocked until the
  // press.
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);

  PressDuelButton();
  EXPECT_EQ(duelsStarted, 1);
  EXPECT_TRUE(lockWhenDuelStarted) << "the duel starts as the shadow begins to hide, before the lock is released";
  EXPECT_EQ(toolkit->HintAt(*DuelButton()), "");
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_EQ(toolkit->lock->HoleCount(), 0);
}

TEST_F(BoostersLesson, RemovingTheOverrideDuringTheHubHintClearsEverything) {
  AddLesson();
  scene.Advance(S::ReadyToFishing);
  scene.engine.Step();
  ASSERT_EQ(toolkit->HintAt(*DuelButton()), "<WinADuel>");
  // The third win lifts the override while the hint is up. No frame is run before the checks, so
  // the cleanup has to happen within the change itself and not in a later coroutine step.
  SetDuelsWon(kBoosterDuel);
  EXPECT_FALSE(Added());
  EXPECT_EQ(toolkit->HintAt(*DuelButton()), "");
  ExpectClear();
}

TEST_F(BoostersLesson, InTheDuelTheCountdownPausesAndOnlyWeightChanceAndSpeedEndTheBoosterWait) {
  AddLesson();
  EnterDuel();
  scene.Advance(S::ReadyToFishing);
  EXPECT_TRUE(duel->DuelCountdownPause());
  EXPECT_TRUE(toolkit->ArrowAt(*BoostersRect()));
  // 1.5 + 0.1 = 1.6 seconds, just past the delay. The arrow and the countdown pause are checked
  // before it, as they come on entering the state, while the text is looked for only now.
  Seconds(kDelay + 0.1f);
  EXPECT_EQ(toolkit->HintAt(*BoostersRect()), "<TapBoosters>");

  // Four boosters are on after this loop, yet Speed is missing. A lesson that merely counted three
  // active boosters would end here; this one has to look for the particular three.
  for (auto booster : {Booster::Weight, Booster::Sonar, Booster::Luck, Booster::Chance}) boosters->SwitchOn(booster);
  scene.engine.Step(3);
  EXPECT_EQ(toolkit->HintAt(*BoostersRect()), "<TapBoosters>") << "Sonar and Luck play no part";
  // Completes Weight, Chance and Speed. One frame later the arrow has moved from the boosters to
  // the start button, while the countdown stays paused until the cast.
  boosters->SwitchOn(Booster::Speed);
  scene.engine.Step();
  EXPECT_EQ(toolkit->HintAt(*BoostersRect()), "");
  EXPECT_FALSE(toolkit->ArrowAt(*BoostersRect()));
  EXPECT_TRUE(toolkit->ArrowAt(*StartButton()));
  EXPECT_TRUE(state->BoostersHintShown);
  EXPECT_TRUE(duel->DuelCountdownPause()) << "until the player casts";

  scene.Advance(S::BaitThrowingMiniGame);
  EXPECT_FALSE(duel->DuelCountdownPause());
  ExpectClear();
  // Same duel and same `state`, in which BoostersHintShown is already true. Twenty frames give a
  // repeated lesson time to show itself before the arrows are counted.
  scene.Advance(S::ReadyToFishing);
  scene.engine.Step(20);
  EXPECT_FALSE(duel->DuelCountdownPause()) << "a second main screen of the duel is not paused again";
  EXPECT_EQ(toolkit->arrows->ArrowCount(), 0);
}

TEST_F(BoostersLesson, WithTheThreeBoostersAlreadyOnOnlyTheCastButtonIsShownAfterTheDelay) {
  // Switched on before the lesson exists, so the booster wait has nothing to wait for and its hint
  // is skipped, though the delay before the cast arrow still applies.
  for (auto booster : {Booster::Weight, Booster::Chance, Booster::Speed}) boosters->SwitchOn(booster);
  AddLesson();
  EnterDuel();
  scene.Advance(S::ReadyToFishing);
  EXPECT_EQ(toolkit->arrows->ArrowCount(), 0);
  // 1.5 - 0.3 = 1.2 seconds, still short of the delay. The next wait brings the total to 1.7 and
  // the arrow must be there.
  Seconds(kDelay - 0.3f);
  EXPECT_FALSE(toolkit->ArrowAt(*StartButton()));
  Seconds(0.5f);
  EXPECT_TRUE(toolkit->ArrowAt(*StartButton()));
  EXPECT_FALSE(toolkit->ArrowAt(*BoostersRect()));
  EXPECT_EQ(toolkit->HintAt(*BoostersRect()), "");
}

TEST_F(BoostersLesson, AFailedRoundBeforeAnyCatchGetsAFreeRetryThatCanBePressedWithGiveUpDisabled) {
  AddLesson();
  EnterDuel();
  // Any price other than 0 would do: it lets the next check see that the lesson made the retry
  // free. That happens on entering the failed state, before the screen is shown.
  fishingState->ThrowRetryPrice = 5;
  FailRound();
  EXPECT_EQ(fishingState->ThrowRetryPrice, 0);
  // The regular flow shows the screen, then refuses a retry the player's
  // hard currency does not cover.
  failure->ShowAndUpdate(*fishingState);
  // Comes after the show on purpose. If the lesson enabled the button only while the screen was
  // opening, this call would undo it; the frame run below lets the lesson write its own value
  // last.
  failure->SetRetryInteractable(false);
  EXPECT_EQ(toolkit->HintAt(*failure->retryRect), "<TapFreeRetry>");
  EXPECT_TRUE(toolkit->ArrowAt(*failure->retryRect));
  scene.engine.Step();
  EXPECT_TRUE(failure->retry);
  EXPECT_FALSE(failure->giveUp);

  // Leaving the failed state must hand the screen back as it was, with giving up allowed and no
  // hint or arrow. The checks follow without a frame in between.
  scene.machine->Fire(T::RetryAfterRodBreak);
  EXPECT_TRUE(failure->giveUp);
  EXPECT_EQ(toolkit->HintAt(*failure->retryRect), "");
  EXPECT_FALSE(toolkit->ArrowAt(*failure->retryRect));
}

// Two separate reasons to refuse the free retry, each tried with the other absent: a catch in a
// running duel, then a finished duel with no catch.
TEST_F(BoostersLesson, NoFreeRetryAfterACatchInTheDuelOrOnceTheDuelIsFinished) {
  for (const bool afterCatch : {true, false}) {
    SCOPED_TRACE(afterCatch ? "after a catch" : "duel finished");
    Drop(activation);
    // Forgets the catch of the first round. Without this the second round would be refused because
    // of the catch, and the finished duel would not be tested at all.
    state->Reset();
    duel->CurrentDuelState.SetValue(player_state::DuelStateEnum::Started);
    AddLesson();
    EnterDuel();
    if (afterCatch) scene.Advance(S::SuccessfulFishing);
    else duel->CurrentDuelState.SetValue(player_state::DuelStateEnum::Finished);
    fishingState->ThrowRetryPrice = 5;
    FailRound();
    // Reset by hand so that a false seen below could only have come from the lesson in this round.
    failure->giveUp = true;
    failure->ShowAndUpdate(*fishingState);
    scene.engine.Step();
    EXPECT_EQ(fishingState->ThrowRetryPrice, 5);
    EXPECT_EQ(toolkit->HintAt(*failure->retryRect), "");
    EXPECT_TRUE(failure->giveUp);
    // Takes the machine out of the failed state, so the next round can enter it afresh.
    scene.machine->Fire(T::RetryAfterRodBreak);
  }
}

TEST_F(BoostersLesson, TheDuelsWinRecordsTheStepOnlyUpToTheBoostersStep) {
  struct Case {
    int32_t step;
    std::vector<std::string> sent;
  };
  // At step 7 the win sends one step, EndDuel3; at step 9 the player is already beyond it and
  // nothing may be sent. The lists are compared whole, so a duplicate fails too.
  for (const auto& c : {Case{7, {"CompleteTutorialSteps EndDuel3"}}, Case{9, {}}}) {
    SCOPED_TRACE(c.step);
    Drop(activation);
    // Drops the calls made so far, so StepsSent covers just this row.
    scene.network->calls.clear();
    scene.RespondTutorialStep(c.step);
    SetDuelsWon(kBoosterDuel - 1);
    AddLesson();
    scene.Advance(S::ReadyToFishing);
    // Walks the duel through its states in order up to DuelWon, where the win is recorded.
    for (auto duelState : {D::Prepare, D::Matchmaking, D::LuresSelection, D::Duel, D::DuelResult, D::DuelWon})
      scene.EnterDuelState(duelState);
    EXPECT_EQ(StepsSent(), c.sent);
    // Brings the duel machine back to Idle, and the cast below leaves ReadyToFishing, so the
    // second row enters both from the start.
    scene.EnterDuelState(D::CleanUp);
    scene.EnterDuelState(D::Idle);
    scene.Advance(S::BaitThrowingMiniGame);
  }
}

// Only the booster lesson's catch count can be met: it is 6, the number SetUp gives the player,
// while the other two are -1, which no count of catches equals.
class ChanceConfig final : public services::balancing::IRadarTutorialConfig {
 public:
  float CastingTutorialResultThreshold() const override { return 0; }
  int32_t CastingTutorialSuccessfulFishingNumber() const override { return -1; }
  int32_t UpgradeTutorialSuccessfulFishingNumber() const override { return -1; }
  int32_t BoosterTutorialSuccessfulFishingNumber() const override { return 6; }
};

// Unlike the duel fixture, the lesson is added in SetUp and the machine left at ReadyToFishing. A
// test sets the Chance booster's amount first and then advances to the bait throwing, where the
// lesson decides whether to show.
class ChanceBoosterLesson : public DuelLessonTest {
 protected:
  void SetUp() override {
    DuelLessonTest::SetUp();
    scene.RespondCatches(6);
    auto companion = std::make_shared<ChanceBoosterBaitThrowingStateStrategy>(boostersSlots, toolkit->guide, Overlays(), localisation,
                                                                              boosters, Model(), scene.machine, scene.host);
    auto factory = std::make_shared<MakingFactory<ChanceBoosterTutorialStatesConfigurator>>(
        [this, companion] { return std::make_shared<ChanceBoosterTutorialStatesConfigurator>(scene.machine, companion); });
    activation = std::make_shared<ChanceBoosterTutorialStatesActivationStrategy>(factory, Model(), config);
    activation->Init();
    scene.Advance(S::ReadyToFishing);
  }
  void TearDown() override {
    Drop(activation);
    DuelLessonTest::TearDown();
  }
  // Returns the errors logged so far, not just new ones, so callers compare the size before and
  // after a step.
  std::vector<std::string> EngineErrors() const { return scene.engineLog->Texts(platform::engine::LogType::Error); }
  std::shared_ptr<platform::engine::RectTransform> ChanceSlot() const {
    return boostersSlots->_chance->gameObject().GetComponent<platform::engine::RectTransform>();
  }
  bool Flag() { return scene.Tutorial().FishingNumberChanceboosterTutorialShow.Value(); }

  ChanceConfig config;
  std::shared_ptr<ChanceBoosterTutorialStatesActivationStrategy> activation;
};

TEST_F(ChanceBoosterLesson, AChanceBoosterAlreadyOnOrNotOwnedIsReportedAndNothingShows) {
  struct Case {
    const char* name;
    bool on;
    int32_t amount;
    const char* error;
  };
  // The first row owns two boosters, so being switched on is the sole reason to refuse; the second
  // has it off with an amount of 0.
  for (const auto& c : {Case{"already on", true, 2, ChanceBoosterBaitThrowingStateStrategy::AlreadyActivatedError},
                        Case{"none owned", false, 0, ChanceBoosterBaitThrowingStateStrategy::NoAmountError}}) {
    SCOPED_TRACE(c.name);
    boosters->SwitchOn(Booster::Chance, c.on);
    boosters->SetAmount(Booster::Chance, c.amount);
    const auto before = EngineErrors().size();
    scene.Advance(S::BaitThrowingMiniGame);
    const auto errors = EngineErrors();
    ASSERT_EQ(errors.size(), before + 1);
    EXPECT_EQ(errors.back(), c.error);
    EXPECT_FALSE(toolkit->GuideShown());
    ExpectClear();
    // Back to the main screen, so the next row enters the bait throwing again. The second error
    // also shows that a refused lesson stays ready for a later attempt.
    scene.Advance(S::ReadyToFishing);
  }
}

TEST_F(ChanceBoosterLesson, SwitchingChanceOnEndsTheLessonAndMarksItShown) {
  boosters->SetAmount(Booster::Chance, 1);
  scene.Advance(S::BaitThrowingMiniGame);
  EXPECT_TRUE(toolkit->GuideShown());
  EXPECT_TRUE(toolkit->ArrowAt(*ChanceSlot()));
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);
  // Idle frames must not end the lesson; it waits for the booster itself.
  scene.engine.Step(3);
  EXPECT_TRUE(toolkit->GuideShown());
  boosters->SwitchOn(Booster::Chance);
  scene.engine.Step();
  EXPECT_FALSE(toolkit->GuideShown());
  ExpectClear();
  EXPECT_TRUE(Flag());
}

TEST_F(ChanceBoosterLesson, LeavingTheRadarFirstEndsTheLessonWithoutMarkingIt) {
  boosters->SetAmount(Booster::Chance, 1);
  scene.Advance(S::BaitThrowingMiniGame);
  ASSERT_TRUE(toolkit->GuideShown());
  // Leaves the bait throwing with the booster still off, which ends the wait.
  scene.machine->Fire(T::CancelBaitThrowingGame);
  scene.engine.Step();
  EXPECT_FALSE(toolkit->GuideShown());
  ExpectClear();
  // Switching it on afterwards must not count. If the wait were still running, the two frames
  // below would let it mark the lesson as shown.
  boosters->SwitchOn(Booster::Chance);
  scene.engine.Step(2);
  EXPECT_FALSE(Flag());
}

}  // namespace
}  // namespace game::tutorial::testing
