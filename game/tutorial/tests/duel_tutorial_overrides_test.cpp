// The first duels' overrides: the surrender button kept away, the step a won
// duel completes, the scripted bot, the duel tutorial screen, and the booster
// slots locked on the hub until duels unlock.
#include <gtest/gtest.h>

#include "game/features/duels/base_duel_state_tutorial_end_duel_strategy.h"
#include "game/features/duels/duel_state_tutorial_bot_duels_strategy.h"
#include "game/features/duels/duel_tutorial_screen_state_strategy.h"
#include "game/features/duels/hide_surrender_duel_state_strategy.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/player_state/duel_state_model.h"
#include "game/stand_ins/duel_tutorial_screen.h"
#include "game/stand_ins/surrender_button_controller.h"
#include "game/tutorial/lessons/duel_tutorial_overrides.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "libs/game_utils/app_events_data.h"

namespace game::tutorial::testing {
namespace {

using services::balancing::testing::json;
using services::balancing::testing::Rows;
using services::balancing::testing::ShippedRows;
using D = state_machine::DuelGameStates;
using DuelState = ::Common::Base::Types::Enums::DuelStateEnum;
using player_state::CounterItemType;

constexpr int32_t DuelUnlock = 5;
constexpr int32_t SurrenderUnlock = 2;
constexpr int64_t PlayerId = 1;
constexpr int64_t OpponentId = 2;

// Duels 1 and 2 are scripted and show the duel tutorial screen; surrender
// comes with the second win.
class FirstDuels : public LessonTest {
 protected:
  json LessonTables() const override {
    return {{"TutorialConfigGSI", ShippedRows("TutorialConfigGSI", {{"FishingNumberDuelUnlock", {{"Value", DuelUnlock}}}})},
            {"TutorialDoneConditionGSI",
             ShippedRows("TutorialDoneConditionGSI", {{"FinishedDuelsCount", {{"Value", SurrenderUnlock}}}})},
            {"TutorialDuelGSI", Rows({{"1", {{"BotRank", 1}}}, {"2", {{"BotRank", 2}}}})},
            {"DuelHintGSI", Rows({{"1", {{"HintTime", 5.0}, {"DuelsNumbers", {1, 2}}}}})}};
  }
  void SetUp() override {
    LessonTest::SetUp();
    balancing = Facade();
  }
  void TearDown() override {
    for (const auto& strategy : strategies) strategy->Dispose();
    LessonTest::TearDown();
  }
  template <class TStrategy, class TConfigurator, class... Args>
  std::shared_ptr<TStrategy> Add(std::function<std::shared_ptr<TConfigurator>()> make, Args&&... args) {
    auto strategy = std::make_shared<TStrategy>(std::forward<Args>(args)...,
                                                std::make_shared<MakingFactory<TConfigurator>>(std::move(make)));
    strategy->Init();
    strategies.push_back(strategy);
    return strategy;
  }
  void SetDuelsWon(int32_t count) { scene.RespondCounter(CounterItemType::SimpleDuelWins, count); }
  void SetDuelsPlayed(int32_t count) { scene.RespondCounter(CounterItemType::SimpleDuel, count); }
  // The duel interface follows the duel's state a frame later.
  void DuelRunning(bool running) {
    duel->CurrentDuelState.SetValue(running ? DuelState::Started : DuelState::Finished);
    scene.engine.Step();
  }
  void EnterTheDuel() {
    for (auto state : {D::Prepare, D::Matchmaking, D::LuresSelection, D::Duel}) scene.EnterDuelState(state);
  }
  // Leaves the Duel state with the winner set, back to Idle.
  void EndTheDuel(bool won) {
    duel->FinishData.WinnerId = won ? PlayerId : OpponentId;
    scene.EnterDuelState(D::DuelResult);
    for (auto state : {won ? D::DuelWon : D::DuelLost, D::CleanUp, D::Idle}) scene.EnterDuelState(state);
  }

  std::shared_ptr<DuelTutorialScreenActivationStrategy> AddDuelScreen() {
    auto companion =
        std::make_shared<features::duels::DuelTutorialScreenStateStrategy>(Model(), duel, balancing, screen, scene.appEvents);
    auto strategy = std::make_shared<DuelTutorialScreenActivationStrategy>(
        std::make_shared<MakingFactory<DuelTutorialScreenConfigurator>>(
            [this, companion] { return std::make_shared<DuelTutorialScreenConfigurator>(scene.duelMachine, companion); }),
        Model(), balancing);
    strategy->Init();
    strategies.push_back(strategy);
    return strategy;
  }

  std::shared_ptr<services::balancing::GameBalancingProvider> balancing;
  std::shared_ptr<stand_ins::DuelTutorialScreen> screen = std::make_shared<stand_ins::DuelTutorialScreen>();
  std::vector<std::shared_ptr<platform::IDisposable>> strategies;
};

TEST_F(FirstDuels, TheSurrenderButtonIsHiddenAndFrozenForEachDuelBelowTheThresholdAndShownAtIt) {
  auto button = std::make_shared<stand_ins::SurrenderButtonController>();
  auto companion = std::make_shared<features::duels::HideSurrenderDuelStateStrategy>(button);
  auto surrender = std::make_shared<HideSurrenderButtonActivationStrategy>(
      std::make_shared<MakingFactory<HideSurrenderButtonStatesConfigurator>>(
          [&] { return std::make_shared<HideSurrenderButtonStatesConfigurator>(scene.duelMachine, companion); }),
      Model(), duel, balancing);
  surrender->Init();
  strategies.push_back(surrender);

  struct Case {
    int32_t won;
    bool hidden;
  };
  for (const auto& c : {Case{0, true}, Case{1, true}, Case{SurrenderUnlock, false}, Case{SurrenderUnlock + 1, false}}) {
    SetDuelsWon(c.won);
    EXPECT_FALSE(surrender->OverrideAdded().Value()) << "no duel yet, " << c.won << " won";
    DuelRunning(true);
    button->SetActive(true);  // the duel interface shows it as the duel starts
    EnterTheDuel();
    EXPECT_EQ(!button->IsActive(), c.hidden) << c.won << " won";
    button->SetActive(true);
    EXPECT_EQ(!button->IsActive(), c.hidden) << c.won << " won: a later show is ignored while frozen";
    EndTheDuel(false);
    EXPECT_FALSE(button->IsLocked()) << c.won << " won: leaving the duel unfreezes it";
    EXPECT_EQ(surrender->OverrideAdded().Value(), c.hidden) << c.won << " won: until the duel's end is known";
    DuelRunning(false);
    EXPECT_FALSE(button->IsLocked()) << c.won << " won";
    EXPECT_EQ(!button->IsActive(), c.hidden) << c.won << " won: unfreezing shows nothing";
    EXPECT_FALSE(surrender->OverrideAdded().Value());
  }
}

// Each of the family completes its own step when the duel is won, only
// while the step before it is the last completed one.
TEST_F(FirstDuels, AnArmedEndDuelStepIsCompletedByTheWonDuelOnlyAfterALostOne) {
  using Steps = TutorialStepsEnum;
  struct Case {
    Steps before;
    Steps completed;
    std::function<std::shared_ptr<fishing::IOverrideState>()> add;
  };
  auto model = Model();
  auto machine = scene.duelMachine;
  const Case cases[] = {
      {Steps::EndFishing4, Steps::EndDuel1,
       [&] {
         auto companion = std::make_shared<features::duels::DuelStateTutorialEndDuel1Strategy>(model, duel);
         return Add<EndDuel1StatesActivationStrategy, EndDuel1StatesConfigurator>(
             [=] { return std::make_shared<EndDuel1StatesConfigurator>(machine, companion); }, model);
       }},
      {Steps::EndDuel1, Steps::EndDuel2,
       [&] {
         auto companion = std::make_shared<features::duels::DuelStateTutorialEndDuel2Strategy>(model, duel);
         return Add<EndDuel2StatesActivationStrategy, EndDuel2StatesConfigurator>(
             [=] { return std::make_shared<EndDuel2StatesConfigurator>(machine, companion); }, model);
       }},
      {Steps::EndFishingWithBoosters, Steps::EndDuel3,
       [&] {
         auto companion = std::make_shared<features::duels::DuelStateTutorialEndDuel3Strategy>(model, duel);
         return Add<EndDuel3StatesActivationStrategy, EndDuel3StatesConfigurator>(
             [=] { return std::make_shared<EndDuel3StatesConfigurator>(machine, companion); }, model);
       }},
      {Steps::EndDuel3, Steps::EndDuel4,
       [&] {
         auto companion = std::make_shared<features::duels::DuelStateTutorialEndDuel4Strategy>(model, duel);
         return Add<EndDuel4StatesActivationStrategy, EndDuel4StatesConfigurator>(
             [=] { return std::make_shared<EndDuel4StatesConfigurator>(machine, companion); }, model);
       }},
  };
  for (const auto& c : cases) {
    scene.network->calls.clear();
    scene.RespondTutorialStep(static_cast<int32_t>(c.before));
    const auto override = c.add();
    const std::string name = Orvendal::EnumToString(c.completed);
    EXPECT_TRUE(override->OverrideAdded().Value()) << name;
    EnterTheDuel();
    EndTheDuel(false);
    EXPECT_TRUE(StepsSent().empty()) << name << ": a lost duel completes nothing";
    EXPECT_TRUE(override->OverrideAdded().Value()) << name << ": armed for the next duel";
    EnterTheDuel();
    EndTheDuel(true);
    EXPECT_EQ(StepsSent(), (std::vector<std::string>{"CompleteTutorialSteps " + name}));
    EXPECT_FALSE(override->OverrideAdded().Value()) << name;
    EnterTheDuel();
    EndTheDuel(true);
    EXPECT_EQ(StepsSent().size(), 1u) << name << ": the next win records nothing";
    std::dynamic_pointer_cast<platform::IDisposable>(override)->Dispose();
    strategies.clear();
  }
  const auto logged = scene.logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Debug);
  EXPECT_NE(std::find(logged.begin(), logged.end(), "[EndDuel4StatesConfigurator] disposed"), logged.end());
}

TEST_F(FirstDuels, TheBotNeedsStepFourToStartButOnlyTheEndOfTheScriptedDuelsRemovesIt) {
  auto bot = std::make_shared<features::duels::DuelStateTutorialBotDuelsStrategy>();
  auto strategy = std::make_shared<TutorialBotDuelsStatesActivationStrategy>(
      std::make_shared<MakingFactory<TutorialBotDuelsStatesConfigurator>>(
          [&] { return std::make_shared<TutorialBotDuelsStatesConfigurator>(scene.duelMachine, bot); }),
      Model(), balancing);
  scene.RespondTutorialStep(static_cast<int32_t>(TutorialStepsEnum::EndFishing3));
  strategy->Init();
  strategies.push_back(strategy);
  EXPECT_FALSE(strategy->OverrideAdded().Value()) << "a scripted duel is next, but step 4 is not done";
  EnterTheDuel();
  EXPECT_FALSE(bot->Running());
  EndTheDuel(false);

  scene.RespondTutorialStep(static_cast<int32_t>(TutorialStepsEnum::EndFishing4));
  EXPECT_TRUE(strategy->OverrideAdded().Value());
  EnterTheDuel();
  EXPECT_TRUE(bot->Running());
  scene.RespondTutorialStep(static_cast<int32_t>(TutorialStepsEnum::EndFishing3));
  EXPECT_TRUE(strategy->OverrideAdded().Value()) << "a step moving back does not remove it";
  EndTheDuel(true);
  EXPECT_FALSE(bot->Running());
  SetDuelsWon(1);
  EXPECT_TRUE(strategy->OverrideAdded().Value()) << "the second duel is scripted too";

  EnterTheDuel();
  SetDuelsWon(2);
  EXPECT_FALSE(strategy->OverrideAdded().Value());
  EXPECT_FALSE(bot->Running()) << "the removal stops the bot in the running duel";
  EXPECT_EQ(bot->Log()->Calls.back(), "PlayerDuelActionsTracker.Stop");
  EndTheDuel(true);
  EnterTheDuel();
  EXPECT_FALSE(bot->Running()) << "no later duel starts it";
}

TEST_F(FirstDuels, TheDuelScreenPausesTheCountdownAndTheLastListedDuelRecordsTheDuelHint) {
  auto strategy = AddDuelScreen();
  auto hintsSent = [&] { return std::count(scene.network->calls.begin(), scene.network->calls.end(), "DuelHintShown"); };

  struct Case {
    int32_t played;
    bool shown;
    bool hintRecorded;
  };
  for (const auto& c : {Case{0, true, false}, Case{1, true, true}, Case{2, false, false}}) {
    SetDuelsPlayed(c.played);
    scene.network->calls.clear();
    EXPECT_EQ(strategy->OverrideAdded().Value(), c.shown) << c.played << " played";
    EnterTheDuel();
    EXPECT_EQ(screen->IsShown(), c.shown) << c.played << " played";
    EXPECT_EQ(duel->DuelCountdownPause(), c.shown) << c.played << " played";
    scene.appEvents->TriggerOnAppDisabled();
    scene.appEvents->TriggerOnAppEnabled();
    EXPECT_EQ(duel->DuelCountdownPause(), c.shown) << c.played << " played: back from the background";
    screen->StartHide();
    EXPECT_FALSE(duel->DuelCountdownPause()) << c.played << " played";
    EXPECT_EQ(hintsSent(), c.hintRecorded ? 1 : 0) << c.played << " played";
    EndTheDuel(true);
  }
  EXPECT_TRUE(scene.Tutorial().HowToWinDuelHintShown.Value());
  EXPECT_TRUE(scene.Tutorial().HowToWinDuelHintConfirmed.Value());
}

TEST_F(FirstDuels, TheDuelScreenRemovedDuringTheDuelNoLongerAnswersItsScreen) {
  SetDuelsPlayed(1);
  auto strategy = AddDuelScreen();
  EnterTheDuel();
  ASSERT_TRUE(screen->IsShown());
  SetDuelsPlayed(2);
  EXPECT_FALSE(strategy->OverrideAdded().Value());
  screen->StartHide();
  EXPECT_FALSE(scene.Tutorial().HowToWinDuelHintConfirmed.Value()) << "the removed companion has let go of the screen";
  EXPECT_EQ(std::count(scene.network->calls.begin(), scene.network->calls.end(), "DuelHintShown"), 0);
  strategy->Dispose();
  strategies.clear();
  const auto logged = scene.logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Debug);
  EXPECT_NE(std::find(logged.begin(), logged.end(), "[DuelTutorialScreenConfigurator] disposed"), logged.end());
}

TEST_F(FirstDuels, TheDuelLockHoldsTheBoosterSlotsOnTheHubUntilTheUnlockCountEvenWhileTheHubShows) {
  auto slots = std::make_shared<RecordingBoosterSlots>();
  auto companion = std::make_shared<ReadyToFishingStateTutorialDuelLockStrategy>(slots);
  scene.RespondCatches(DuelUnlock - 2);
  scene.Advance(S::ReadyToFishing);
  auto strategy = std::make_shared<DuelLockStatesActivationStrategy>(
      Model(),
      std::make_shared<MakingFactory<DuelLockStatesConfigurator>>(
          [&] { return std::make_shared<DuelLockStatesConfigurator>(scene.machine, companion); }),
      balancing);
  strategy->Init();
  strategies.push_back(strategy);
  EXPECT_TRUE(slots->locked) << "joins the hub already showing";
  scene.Advance(S::BaitThrowingMiniGame);
  EXPECT_FALSE(slots->locked);
  scene.Advance(S::ReadyToFishing);
  EXPECT_TRUE(slots->locked);
  scene.RespondCatches(DuelUnlock);
  EXPECT_FALSE(strategy->OverrideAdded().Value());
  EXPECT_FALSE(slots->locked) << "the unlock count frees them on the hub";
  scene.Advance(S::BaitThrowingMiniGame);
  scene.Advance(S::ReadyToFishing);
  EXPECT_FALSE(slots->locked);
}

}  // namespace
}  // namespace game::tutorial::testing
