// The first duels' overrides: the surrender button kept away, the step a won
// duel completes and the scripted bot.
#include <gtest/gtest.h>

#include "game/features/duels/base_duel_state_tutorial_end_duel_strategy.h"
#include "game/features/duels/duel_state_tutorial_bot_duels_strategy.h"
#include "game/features/duels/hide_surrender_duel_state_strategy.h"
#include "game/features/duels/bot/player_duel_actions_tracker.h"
#include "game/features/duels/bot/tutorial_bot_input_strategy.h"
#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/player_state/testing/boosters.h"
#include "game/ui/testing/recording_duel_interface.h"
#include "game/tutorial/tests/duel_tutorial_overrides_fixture.h"

namespace game::tutorial::testing {
namespace {

// Surrender unlocks at two wins, so 0 and 1 hide the button while 2 and 3 leave it alone. Two
// things are driven separately in each round: the duel's own state, which arms and drops the
// override, and the flow machine, whose Duel state freezes and releases the button.
TEST_F(FirstDuels, TheSurrenderButtonIsHiddenAndFrozenForEachDuelBelowTheThresholdAndShownAtIt) {
  ui::testing::CallLog calls;
  auto hud = std::make_shared<ui::testing::RecordingDuelInterface>(calls);
  const auto button = hud->surrender;
  auto companion = std::make_shared<features::duels::HideSurrenderDuelStateStrategy>(hud);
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
    button->ShowByRule();  // the duel interface shows it as the duel starts
    EnterTheDuel();
    EXPECT_EQ(!button->shown, c.hidden) << c.won << " won";
    // Asks for the button a second time in the middle of the duel. Below the threshold the freeze
    // has to swallow the request, and from the threshold on the button simply stays shown.
    button->ShowByRule();
    EXPECT_EQ(!button->shown, c.hidden) << c.won << " won: a later show is ignored while frozen";
    // This brings the flow machine back to Idle while the duel's own state is still Started. The
    // button is released by the machine, but the override stays until DuelRunning(false) reports
    // the end.
    EndTheDuel(false);
    EXPECT_FALSE(button->locked) << c.won << " won: leaving the duel unfreezes it";
    EXPECT_EQ(surrender->OverrideAdded().Value(), c.hidden) << c.won << " won: until the duel's end is known";
    DuelRunning(false);
    EXPECT_FALSE(button->locked) << c.won << " won";
    EXPECT_EQ(!button->shown, c.hidden) << c.won << " won: unfreezing shows nothing";
    EXPECT_FALSE(surrender->OverrideAdded().Value());
  }
}

// Each of the family completes its own step when the duel is won, only
// while the step before it is the last completed one.
TEST_F(FirstDuels, AnArmedEndDuelStepIsCompletedByTheWonDuelOnlyAfterALostOne) {
  using Steps = TutorialStepsEnum;
  // `before` is the step that arms the override, `completed` the one a won duel should send, and
  // `add` builds and registers the strategy under test.
  struct Case {
    Steps before;
    Steps completed;
    std::function<std::shared_ptr<fishing::IOverrideState>()> add;
  };
  // Local copies for the [=] lambdas below. The factory keeps such a lambda after `add` has
  // returned, so it must own the model, the machine and the companion by value and not refer to
  // locals of a finished call.
  auto model = Model();
  auto machine = scene.duelMachine;
  // The armed step is not simply the previous duel's: EndDuel3 waits for EndFishingWithBoosters,
  // while EndDuel2 and EndDuel4 follow directly on the duel before them.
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
  // Each round plays three duels with one override: a lost one that changes nothing, a won one
  // that sends the step and removes the override, and another won one that must send nothing more.
  for (const auto& c : cases) {
    // Without this the steps sent in earlier rounds would still be counted, and the comparison
    // with a single entry would fail.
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
    // `add` returns the strategy only as an override, so disposing it needs a cast across to its
    // other interface. Clearing the list then keeps TearDown from disposing it again.
    std::dynamic_pointer_cast<platform::IDisposable>(override)->Dispose();
    strategies.clear();
  }
  const auto logged = scene.logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Debug);
  EXPECT_NE(std::find(logged.begin(), logged.end(), "[EndDuel4StatesConfigurator] disposed"), logged.end());
}

// Adding the override and removing it follow different rules. It is added when step 4 is done and
// a scripted duel is next; after that only the won count matters. Duels 1 and 2 are scripted, so 0
// or 1 wins keep it and 2 wins remove it.
TEST_F(FirstDuels, TheBotNeedsStepFourToStartButOnlyTheEndOfTheScriptedDuelsRemovesIt) {
  auto botModel = std::make_shared<features::duels::BotDuelParticipantModel>(nullptr, balancing);
  auto tracker = std::make_shared<features::duels::PlayerDuelActionsTracker>(
      duel, fishingState, std::make_shared<player_state::testing::FakeBoostersService>());
  auto tutorialBot = std::make_shared<features::duels::TutorialBotInputStrategy>(Model(), balancing, tracker, botModel);
  auto bot = std::make_shared<features::duels::DuelStateTutorialBotDuelsStrategy>(tutorialBot, tracker, Model());
  // The bot answers a throw of the player's only while it runs.
  const auto running = [&] {
    // Plays one throw and its pull-up, then looks for a rise over the count taken just before, so
    // actions left from earlier duels do not matter. The probe is not passive: each call is
    // another throw by the player.
    const size_t before = botModel->Actions.size();
    fishingState->FishReceived();
    fishingState->FishPulledUp();
    return botModel->Actions.size() > before;
  };
  auto strategy = std::make_shared<TutorialBotDuelsStatesActivationStrategy>(
      std::make_shared<MakingFactory<TutorialBotDuelsStatesConfigurator>>(
          [&] { return std::make_shared<TutorialBotDuelsStatesConfigurator>(scene.duelMachine, bot); }),
      Model(), balancing);
  // Set before Init, so the strategy starts with step 3 as the last one completed and must hold
  // back even though duel 1 is scripted.
  scene.RespondTutorialStep(static_cast<int32_t>(TutorialStepsEnum::EndFishing3));
  strategy->Init();
  strategies.push_back(strategy);
  EXPECT_FALSE(strategy->OverrideAdded().Value()) << "a scripted duel is next, but step 4 is not done";
  EnterTheDuel();
  EXPECT_FALSE(running());
  EndTheDuel(false);

  scene.RespondTutorialStep(static_cast<int32_t>(TutorialStepsEnum::EndFishing4));
  EXPECT_TRUE(strategy->OverrideAdded().Value());
  EnterTheDuel();
  EXPECT_TRUE(running());
  // Moves the step back below the one that armed the override while the duel is running. If the
  // step were checked again after the adding, this would remove it.
  scene.RespondTutorialStep(static_cast<int32_t>(TutorialStepsEnum::EndFishing3));
  EXPECT_TRUE(strategy->OverrideAdded().Value()) << "a step moving back does not remove it";
  EndTheDuel(true);
  EXPECT_FALSE(running());
  SetDuelsWon(1);
  EXPECT_TRUE(strategy->OverrideAdded().Value()) << "the second duel is scripted too";

  EnterTheDuel();
  // The second win is reported while the machine is still in the Duel state, so the bot can only
  // be stopped by the removal and not by leaving the state.
  SetDuelsWon(2);
  EXPECT_FALSE(strategy->OverrideAdded().Value());
  EXPECT_FALSE(running()) << "the removal stops the bot in the running duel";
  EndTheDuel(true);
  EnterTheDuel();
  EXPECT_FALSE(running()) << "no later duel starts it";
}

}  // namespace
}  // namespace game::tutorial::testing
