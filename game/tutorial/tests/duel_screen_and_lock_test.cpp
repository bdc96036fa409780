// The first duels' screens and locks: the duel tutorial screen, and the
// booster slots locked on the hub until duels unlock.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/tutorial/tests/duel_tutorial_overrides_fixture.h"
#include "libs/game_utils/app_events_data.h"

namespace game::tutorial::testing {
namespace {

// The duel about to start is the played count plus one, and the hint row lists duels 1 and 2.
// Counts 0 and 1 therefore show the screen, count 2 does not, and only count 1, the last listed
// duel, sends the hint.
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
    // Cleared each round, so that the hint count below covers this duel alone.
    scene.network->calls.clear();
    EXPECT_EQ(strategy->OverrideAdded().Value(), c.shown) << c.played << " played";
    EnterTheDuel();
    EXPECT_EQ(ScreenShown(), c.shown) << c.played << " played";
    EXPECT_EQ(duel->DuelCountdownPause(), c.shown) << c.played << " played";
    scene.appEvents->TriggerOnAppDisabled();
    scene.appEvents->TriggerOnAppEnabled();
    EXPECT_EQ(duel->DuelCountdownPause(), c.shown) << c.played << " played: back from the background";
    EXPECT_FALSE(screen->_closeButton->Click()) << c.played << " played: no tap before the page's delay";
    EXPECT_EQ(duel->DuelCountdownPause(), c.shown) << c.played << " played";
    // CloseScreen waits 5.1 seconds against the row's HintTime of 5.0, so its tap is taken where
    // the one above was refused.
    CloseScreen();
    EXPECT_FALSE(ScreenShown()) << c.played << " played";
    EXPECT_FALSE(duel->DuelCountdownPause()) << c.played << " played";
    EXPECT_EQ(hintsSent(), c.hintRecorded ? 1 : 0) << c.played << " played";
    EndTheDuel(true);
  }
  EXPECT_TRUE(scene.Tutorial().HowToWinDuelHintShown.Value());
  EXPECT_TRUE(scene.Tutorial().HowToWinDuelHintConfirmed.Value());
}

// The played count moves to 2 while the screen is up, which withdraws the override in the middle
// of a duel. The tap that follows must neither confirm the hint nor send it.
TEST_F(FirstDuels, TheDuelScreenRemovedDuringTheDuelNoLongerAnswersItsScreen) {
  SetDuelsPlayed(1);
  auto strategy = AddDuelScreen();
  EnterTheDuel();
  ASSERT_TRUE(ScreenShown());
  SetDuelsPlayed(2);
  EXPECT_FALSE(strategy->OverrideAdded().Value());
  CloseScreen();
  EXPECT_FALSE(scene.Tutorial().HowToWinDuelHintConfirmed.Value()) << "the removed companion has let go of the screen";
  EXPECT_EQ(std::count(scene.network->calls.begin(), scene.network->calls.end(), "DuelHintShown"), 0);
  strategy->Dispose();
  // TearDown disposes whatever is still listed, so the list is emptied to keep this strategy from
  // being disposed twice.
  strategies.clear();
  const auto logged = scene.logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Debug);
  EXPECT_NE(std::find(logged.begin(), logged.end(), "[DuelTutorialScreenConfigurator] disposed"), logged.end());
}

TEST_F(FirstDuels, TheDuelLockHoldsTheBoosterSlotsOnTheHubUntilTheUnlockCountEvenWhileTheHubShows) {
  auto slots = std::make_shared<RecordingBoosterSlots>();
  auto companion = std::make_shared<ReadyToFishingStateTutorialDuelLockStrategy>(slots);
  scene.RespondCatches(DuelUnlock - 2);
  // The hub is entered before the strategy exists, so the first lock cannot come from a state
  // change and has to be applied when the strategy joins.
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
  // The catches go from 3 to the unlock count of 5 while the machine stays on the hub, so the
  // slots are freed by the removal itself. The round trip afterwards checks that entering the hub
  // again does not lock them.
  scene.RespondCatches(DuelUnlock);
  EXPECT_FALSE(strategy->OverrideAdded().Value());
  EXPECT_FALSE(slots->locked) << "the unlock count frees them on the hub";
  scene.Advance(S::BaitThrowingMiniGame);
  scene.Advance(S::ReadyToFishing);
  EXPECT_FALSE(slots->locked);
}

}  // namespace
}  // namespace game::tutorial::testing
