// The benchmark player on a real round machine: when it presses, how it
// holds the reel, what it claims, which fish it asks for, and that its stop
// leaves the machine as it found it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/dev_tools/tests/cheats_benchmark_rig.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "platform/engine/time.h"
#include "platform/system/exceptions.h"

namespace game::dev_tools::testing {
namespace {

using States = state_machine::FishingGameStates;
using Triggers = state_machine::FishingGameTriggers;
using platform::engine::LogType;
namespace bt = game::services::balancing::testing;

// Fish 1, 3 and 4 live in area 2, fish 2 in area 1.
class BenchmarkPlayer : public bt::BalancingTest {
 protected:
  // The base fixture is set up before the table is loaded. Area 2 is the start for each test,
  // which makes fish 2 the row that has to be filtered out.
  void SetUp() override {
    BalancingTest::SetUp();
    Load({{"FishGSI", bt::Rows({{"1", {{"LocationId", 2}}},
                                {"2", {{"LocationId", 1}}},
                                {"3", {{"LocationId", 2}}},
                                {"4", {{"LocationId", 2}}}})}});
    rig.SetArea(2);
  }

  // The test framework builds a new fixture for each test, so the machine, the press log and the
  // stored overrides never carry over.
  BenchmarkRig rig;
};

// Four hub entries, the first through the start of the game and three by cancelling the radar
// game, ask for 1, 3, 4 and then 1 again: the cycle wraps round after the last fish of the area.
TEST_F(BenchmarkPlayer, TheFishOfTheAreaCycleInTableOrderWithEachHubEntry) {
  auto player = rig.MakePlayer();
  EXPECT_EQ(player->FishIds(), (std::vector<int16_t>{1, 3, 4}));
  std::vector<int16_t> asked;
  rig.EnterReadyToFishing();
  asked.push_back(rig.cheats->StoredOverrides().SetFishId);
  for (int entry = 0; entry < 3; ++entry) {
    rig.machine->Fire(Triggers::StartBaitThrowingGame);
    rig.machine->Fire(Triggers::CancelBaitThrowingGame);
    asked.push_back(rig.cheats->StoredOverrides().SetFishId);
  }
  EXPECT_EQ(asked, (std::vector<int16_t>{1, 3, 4, 1}));
  const auto overrides = rig.cheats->StoredOverrides();
  EXPECT_EQ(overrides.SetFishWeight, 4000);
  EXPECT_EQ(overrides.SetFishHealth, 4000);
  // The id, weight and health each have their own flag beside the general one, so all four are
  // checked.
  EXPECT_TRUE(overrides.ApplyFishCheats && overrides.ApplyFishId && overrides.ApplyFishWeight && overrides.ApplyFishHealth);
}

// The hub is entered twice, once at the start and once by the cancel. Comparing the whole warning
// list shows that the second entry adds no further line.
TEST_F(BenchmarkPlayer, AnAreaWithoutFishSkipsTheOverrideWithOneWarning) {
  rig.SetArea(5);
  auto player = rig.MakePlayer();
  rig.EnterReadyToFishing();
  rig.machine->Fire(Triggers::StartBaitThrowingGame);
  rig.machine->Fire(Triggers::CancelBaitThrowingGame);
  EXPECT_FALSE(rig.cheats->StoredOverrides().ApplyFishCheats);
  EXPECT_EQ(rig.log->Texts(LogType::Warning),
            (Strings{"[BenchmarkUserAi] The current area has no fish rows: the fish override is skipped"}));
}

TEST_F(BenchmarkPlayer, CastPressesComeOneRealSecondAfterEntryAlsoInSlowMotion) {
  // The hub is entered before any player exists, so each player in the loop has to notice on
  // creation that it already stands there.
  rig.EnterReadyToFishing();
  for (const float scale : {1.0f, 0.2f}) {
    SCOPED_TRACE(scale);
    platform::engine::Time::SetTimeScale(scale);
    auto player = rig.MakePlayer();
    rig.presses.clear();
    // 57 frames, and the 6 that follow make 63, so the press must fall around frame 60. Counted in
    // game time at scale 0.2 it would take 300 frames.
    rig.Seconds(0.95);
    EXPECT_TRUE(rig.presses.empty());
    rig.Seconds(0.1);
    // The press made on creation, for a player standing in the hub.
    EXPECT_EQ(rig.presses, (Strings{"reel click", "start click"}));
    rig.presses.clear();
    // Through the radar game and back: the hub's entry press replaces the radar's.
    rig.machine->Fire(Triggers::StartBaitThrowingGame);
    // Cancelling comes at once, before the radar's own press is due. A press left over from the
    // radar would show up as extra entries in the log.
    rig.machine->Fire(Triggers::CancelBaitThrowingGame);
    rig.Seconds(0.95);
    EXPECT_TRUE(rig.presses.empty());
    rig.Seconds(0.1);
    EXPECT_EQ(rig.presses, (Strings{"reel click", "start click"}));
    // Without this the first player would still be pressing during the second pass. The machine is
    // back in the hub by now, as the next pass expects.
    player->StopBenchmark();
  }
}

TEST_F(BenchmarkPlayer, TheClaimWaitsGameSeconds) {
  // Set before the player is made, together with the time scale, so the whole wait runs under
  // both.
  rig.settings->DelayBeforeButtonPress = 3;
  platform::engine::Time::SetTimeScale(0.5f);
  auto player = rig.MakePlayer();
  rig.EnterReadyToFishing();
  for (const Triggers t : {Triggers::StartBaitThrowingGame, Triggers::CompleteBaitThrowingGame, Triggers::StartFishing,
                           Triggers::CompleteCasting, Triggers::CompleteWaiting, Triggers::CompleteBiting, Triggers::GotOut,
                           Triggers::SuccessfulFishingComplete})
    rig.machine->Fire(t);
  ASSERT_EQ(rig.machine->State(), States::SuccessfulFishing);
  // Drops the presses logged on the way to the success screen.
  rig.presses.clear();
  // Three game seconds at half speed are six real ones.
  rig.Seconds(5.9);
  // 354 frames have passed here and 366 after the next step, on either side of the 360 that six
  // seconds take. Only claims are looked for, since other presses don't matter to this test.
  EXPECT_TRUE(std::find(rig.presses.begin(), rig.presses.end(), "claim") == rig.presses.end());
  rig.Seconds(0.2);
  EXPECT_EQ(std::count(rig.presses.begin(), rig.presses.end(), "claim"), 1);
}

TEST_F(BenchmarkPlayer, AtTheTensionEdgeTheReelIsReleasedAndPressedAgainEveryFrame) {
  auto player = rig.MakePlayer();
  rig.EnterReadyToFishing();
  for (const Triggers t : {Triggers::StartBaitThrowingGame, Triggers::CompleteBaitThrowingGame, Triggers::StartFishing,
                           Triggers::CompleteCasting, Triggers::CompleteWaiting})
    rig.machine->Fire(t);
  // The casting presses are dropped, so the log starts with the one that opens the fight.
  rig.presses.clear();
  rig.machine->Fire(Triggers::CompleteBiting);
  EXPECT_EQ(rig.presses, (Strings{"reel down"}));
  // At half tension the reel stays held: three frames add nothing to the log.
  rig.round->SetTensionBar(0.5f);
  rig.engine.Step(3);
  EXPECT_EQ(rig.presses, (Strings{"reel down"}));
  rig.round->SetTensionBar(0.95f);
  rig.engine.Step(3);
  // Each of the three frames adds one release and one new press to the first entry, seven in all.
  EXPECT_EQ(rig.presses, (Strings{"reel down", "reel up", "reel down", "reel up", "reel down", "reel up", "reel down"}));

  // Leaving the fight stops the routine: no press after it.
  rig.machine->Fire(Triggers::GotOut);
  // Cleared after the trigger, so a release made while leaving the fight wouldn't count as a press
  // after it.
  rig.presses.clear();
  rig.engine.Step(3);
  EXPECT_TRUE(rig.presses.empty());
}

TEST_F(BenchmarkPlayer, AFullRoundEndsInTheSuccessScreenClaimedAndTheNextOneStarts) {
  // Connected before the player exists, so its very first press already moves the machine.
  rig.PlayTheRound();
  rig.EnterReadyToFishing();
  auto player = rig.MakePlayer();
  // The press of a player standing in the hub, then the radar's a second later.
  rig.Seconds(2.1);
  ASSERT_EQ(rig.machine->State(), States::Pulling);
  rig.round->SetTensionBar(1.0f);
  rig.engine.Step(1);
  rig.machine->Fire(Triggers::GotOut);
  rig.machine->Fire(Triggers::SuccessfulFishingComplete);
  ASSERT_EQ(rig.machine->State(), States::SuccessfulFishing);
  // The claim has to come within these 186 frames, and the hub it leads back to must still be
  // waiting for its press when they end.
  rig.Seconds(3.1);
  EXPECT_EQ(std::count(rig.presses.begin(), rig.presses.end(), "claim"), 1);
  EXPECT_EQ(rig.machine->State(), States::ReadyToFishing);
  // The next round's presses come on their own.
  rig.Seconds(2.1);
  EXPECT_EQ(rig.machine->State(), States::Pulling);
  // The player came to a hub already entered: its first fish is the second round's.
  EXPECT_EQ(rig.cheats->StoredOverrides().SetFishId, 1);
}

// Stops the player in the radar game, while its press is still waiting to be made. Two seconds
// without a press show that the routine has ended; the full round afterwards shows that no state
// change reaches the player any more.
TEST_F(BenchmarkPlayer, StopDetachesEveryActionAndEndsItsRoutines) {
  auto player = rig.MakePlayer();
  rig.EnterReadyToFishing();
  rig.machine->Fire(Triggers::StartBaitThrowingGame);
  player->StopBenchmark();
  rig.presses.clear();
  rig.Seconds(2);
  EXPECT_TRUE(rig.presses.empty());
  const auto before = rig.cheats->StoredOverrides();
  // Begins with the cancel because the machine stands in the radar game. That hub entry would
  // store another fish if the player still listened, which the comparison with `before` would
  // reveal.
  for (const Triggers t : {Triggers::CancelBaitThrowingGame, Triggers::StartBaitThrowingGame, Triggers::CompleteBaitThrowingGame,
                           Triggers::StartFishing, Triggers::CompleteCasting, Triggers::CompleteWaiting,
                           Triggers::CompleteBiting, Triggers::GotOut, Triggers::SuccessfulFishingComplete})
    rig.machine->Fire(t);
  rig.Seconds(4);
  EXPECT_TRUE(rig.presses.empty());
  EXPECT_EQ(rig.cheats->StoredOverrides(), before);
  EXPECT_TRUE(player->Stopped());
}

// `created` counts the players the factory made, so 2 means the second start made a new one and
// didn't reuse the first.
TEST_F(BenchmarkPlayer, StartingTwiceStopsTheFirstPlayerBeforeTheSecondIsMade) {
  rig.EnterReadyToFishing();
  rig.cheats->StartBenchmark();
  const auto first = rig.cheats->Benchmark();
  rig.cheats->StartBenchmark();
  EXPECT_EQ(rig.created, 2);
  EXPECT_TRUE(first->Stopped());
  EXPECT_FALSE(rig.cheats->Benchmark()->Stopped());
  rig.presses.clear();
  // 66 frames, enough for one press of the second player. A first player still running would add
  // its own pair of clicks.
  rig.Seconds(1.1);
  // One player's press, not two.
  EXPECT_EQ(rig.presses, (Strings{"reel click", "start click"}));
  rig.cheats->StopBenchmark();
  EXPECT_TRUE(rig.cheats->Benchmark()->Stopped());
  // Once made, a player stays available to the overlay.
  EXPECT_TRUE(rig.cheats->BenchmarkAvailable());
  // Each start first tries to stop a running benchmark: the first finds none, the second stops the
  // first player, and the last line comes from the stop above.
  EXPECT_EQ(rig.log->Texts(LogType::Log),
            (Strings{"Roger that!No benchmark found", "Roger that! benchmark started", "Roger that!Stopping the benchmark",
                     "Roger that! benchmark started", "Roger that!Stopping the benchmark"}));
}

// The hub's element is swapped for one whose object has no `Button`. The exception comes when the
// player is made, not at its first press.
TEST_F(BenchmarkPlayer, AHubWhoseStartElementIsNoEngineButtonCannotBePlayed) {
  rig.hub->StartFishingButton = std::make_shared<ui::ActivatableGameObjectDecorator>(platform::engine::GameObject::Create("label"));
  EXPECT_THROW(rig.MakePlayer(), platform::InvalidCastException);
}

}  // namespace
}  // namespace game::dev_tools::testing
