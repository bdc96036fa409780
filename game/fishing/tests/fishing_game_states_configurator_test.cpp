/*
 * Checks how the configurator binds strategies to the fishing state machine, using a recorded
 * round whose strategies keep the callbacks they are started with. A test walks the round to a
 * state, calls one of those callbacks or fires a trigger, then compares the machine's state or the
 * shared log with what is expected. Because the log is ordered, it also proves the sequence of
 * entry and exit actions. Rounds are built fresh inside the tests, so no state passes from one
 * test to another.
 */
#include "game/fishing/machine/fishing_game_states_configurator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/fishing/tests/fishing_test_support.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"

namespace game::fishing::testing {
namespace {

using S = sm::FishingGameStates;

// Runs a table of callbacks, giving each row a new round, so a transition made by one row cannot
// affect the next.
TEST(FishingGameStatesConfigurator, EachCallbackFiresItsStatesTrigger) {
  struct Row {
    S from;
    const char* action;
    // Takes the round as an argument because the table is built before the rounds exist. Last() is
    // looked up at call time, once the state has been entered.
    std::function<void(RecordedRound&)> invoke;
    // None: the trigger has no row in that state.
    std::optional<S> to;
  };
  // StartCast and Casting both use the casting strategy's holder: one start serves two states,
  // with CastingStart leaving the first and ExitState or CastingCanceled leaving the second.
  const std::vector<Row> rows = {
      {S::Initial, "ExitState", [](RecordedRound& r) { r.initial->Last().ExitState(); }, S::PreFishingCeremonies},
      {S::PreFishingCeremonies, "ExitState", [](RecordedRound& r) { r.preFishing->Last().ExitState(); }, S::ReadyToFishing},
      {S::ReadyToFishing, "ExitState", [](RecordedRound& r) { r.readyToFishing->Last().ExitState(); }, S::BaitThrowingMiniGame},
      {S::ReadyToFishing, "LuresMenuOpened", [](RecordedRound& r) { r.readyToFishing->Last().LuresMenuOpened(); }, std::nullopt},
      {S::ReadyToFishing, "ShopOpened", [](RecordedRound& r) { r.readyToFishing->Last().ShopOpened(); }, S::Shop},
      {S::StartCast, "CastingStart", [](RecordedRound& r) { r.casting->Last().CastingStart(); }, S::Casting},
      {S::Casting, "ExitState", [](RecordedRound& r) { r.casting->Last().ExitState(); }, S::Waiting},
      {S::Casting, "CastingCanceled", [](RecordedRound& r) { r.casting->Last().CastingCanceled(); }, S::ReadyToFishing},
      {S::BaitThrowingMiniGame, "ExitState", [](RecordedRound& r) { r.baitThrowing->Last().ExitState(); }, S::StartCast},
      {S::BaitThrowingMiniGame, "CancelMinigame", [](RecordedRound& r) { r.baitThrowing->Last().CancelMinigame(); },
       S::ReadyToFishing},
      {S::BaitThrowingMiniGame, "OpenShop", [](RecordedRound& r) { r.baitThrowing->Last().OpenShop(); }, S::Shop},
      {S::Waiting, "ExitState", [](RecordedRound& r) { r.waiting->Last().ExitState(); }, S::Biting},
      {S::Waiting, "WaitingCanceled", [](RecordedRound& r) { r.waiting->Last().WaitingCanceled(); }, S::ReadyToFishing},
      {S::Biting, "ExitState", [](RecordedRound& r) { r.biting->Last().ExitState(); }, S::Pulling},
      {S::Pulling, "ExitState", [](RecordedRound& r) { r.pulling->Last().ExitState(); }, S::PullUp},
      {S::Pulling, "LineBroke", [](RecordedRound& r) { r.pulling->Last().LineBroke(); }, S::UnsuccessfulFishing},
      {S::PullUp, "ExitState", [](RecordedRound& r) { r.pullUp->Last().ExitState(); }, S::SuccessfulFishing},
      {S::SuccessfulFishing, "ExitState", [](RecordedRound& r) { r.successful->Last().ExitState(); },
       S::PreFishingCeremonies},
      {S::UnsuccessfulFishing, "ExitState", [](RecordedRound& r) { r.unsuccessful->Last().ExitState(); },
       S::PreFishingCeremonies},
      {S::Shop, "ExitState", [](RecordedRound& r) { r.shop->Last().ExitState(); }, S::PreFishingCeremonies},
      {S::Shop, "ExitToLuresMenu", [](RecordedRound& r) { r.shop->Last().ExitToLuresMenu(); }, std::nullopt},
      {S::Shop, "ExitToMinigame", [](RecordedRound& r) { r.shop->Last().ExitToMinigame(); }, S::BaitThrowingMiniGame},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(ToString(row.from) + " " + row.action);
    RecordedRound round;
    // WalkTo follows only the successful road, so Shop and UnsuccessfulFishing need a side step:
    // walk to a neighbouring state, then call the callback that branches off.
    if (row.from == S::Shop) {
      round.WalkTo(S::ReadyToFishing);
      round.readyToFishing->Last().ShopOpened();
    } else if (row.from == S::UnsuccessfulFishing) {
      round.WalkTo(S::Pulling);
      round.pulling->Last().LineBroke();
    } else {
      round.WalkTo(row.from);
    }
    // Stops here if the walk went astray, since invoke would otherwise act on the wrong state or
    // on a strategy that has no holder yet.
    ASSERT_EQ(round.machine->State(), row.from);
    if (row.to) {
      row.invoke(round);
      EXPECT_EQ(round.machine->State(), *row.to);
    } else {
      // A trigger without a row throws straight through the callback to its caller, and the
      // machine stays where it was. For example, ShopOpened moves ReadyToFishing to Shop, while
      // LuresMenuOpened throws and leaves it in ReadyToFishing.
      EXPECT_THROW(row.invoke(round), platform::InvalidOperationException);
      EXPECT_EQ(round.machine->State(), row.from);
    }
  }
}

TEST(FishingGameStatesConfigurator, TheShopLearnsTheStateItWasOpenedFrom) {
  {
    RecordedRound round;
    round.WalkTo(S::ReadyToFishing);
    round.readyToFishing->Last().ShopOpened();
    EXPECT_EQ(round.log.back(), "Shop.Start from ReadyToFishing");
    // The origin is held only for the length of the opening transition. The shop has already
    // received ReadyToFishing in Start, and by the time the callback returns the property is back
    // at Initial.
    EXPECT_EQ(round.configurator->ShopOriginState(), S::Initial);
  }
  {
    RecordedRound round;
    round.WalkTo(S::BaitThrowingMiniGame);
    round.baitThrowing->Last().OpenShop();
    EXPECT_EQ(round.log.back(), "Shop.Start from BaitThrowingMiniGame");
  }
  {
    // Opened from inside the hub's entry, the trigger waits for that
    // transition, and the shop's entry runs after the origin was reset.
    RecordedRound round;
    // The hook must be set before the walk, because it runs inside Start. WalkTo then finds the
    // machine in Shop instead of ReadyToFishing and returns through its default case.
    round.readyToFishing->OnStart = [](sm::ReadyToFishingStateCallbacks& callbacks) { callbacks.ShopOpened(); };
    round.WalkTo(S::ReadyToFishing);
    EXPECT_EQ(round.machine->State(), S::Shop);
    EXPECT_EQ(round.log.back(), "Shop.Start from Initial");
  }
}

TEST(FishingGameStatesConfigurator, StrategiesStartOnEntryAndEndOnExitBeforeLaterActions) {
  RecordedRound round;
  // These actions are added after the configurator has registered its own, so they run second on
  // both sides: ReadyToFishing.Start comes before the override entry, and ReadyToFishing.Exit
  // before the override exit.
  round.machine->Configure(S::ReadyToFishing)
      .OnEntry(platform::Action([&] { round.log.push_back("override entry"); }))
      .OnExit(platform::Action([&] { round.log.push_back("override exit"); }));
  round.WalkTo(S::StartCast);
  // Casting.Start appears although the machine is only in StartCast, because the cast's strategy
  // begins there. The analytics strategy starts and ends right after the mini-game's own.
  EXPECT_EQ(round.log, (Log{"Initial.Start", "Initial.Exit", "PreFishingCeremonies.Start", "PreFishingCeremonies.Exit",
                            "ReadyToFishing.Start", "override entry", "ReadyToFishing.Exit", "override exit",
                            "BaitThrowing.Start", "BaitThrowingAnalytics.Start", "BaitThrowing.Exit",
                            "BaitThrowingAnalytics.Exit", "Casting.Start"}));
  // The cast's strategy ends when the rod swings, not when Casting is left.
  round.log.clear();
  // This walk makes two transitions. CastingStart logs Casting.Exit and entering Casting logs
  // nothing, then ExitState logs Waiting.Start. The holder's callbacks must therefore still work
  // after the strategy's Exit.
  round.WalkTo(S::Waiting);
  EXPECT_EQ(round.log, (Log{"Casting.Exit", "Waiting.Start"}));
}

TEST(FishingGameStatesConfigurator, EveryEntryGetsANewHolderOfTheSameActions) {
  RecordedRound round;
  round.WalkTo(S::Waiting);
  // Cancelling leads back to ReadyToFishing, so the next walk passes through the mini-game and the
  // cast again and enters Waiting a second time.
  round.waiting->Last().WaitingCanceled();
  round.WalkTo(S::Waiting);
  ASSERT_EQ(round.waiting->Holders.size(), 2u);
  const auto& first = *round.waiting->Holders[0];
  const auto& second = *round.waiting->Holders[1];
  EXPECT_NE(&first, &second);
  // The holders are separate objects, but their actions compare equal, so an action taken from one
  // entry can be matched with that of a later one. The unequal pair below shows that the
  // comparison does tell actions apart.
  EXPECT_TRUE(first.ExitState == second.ExitState);
  EXPECT_TRUE(first.WaitingCanceled == second.WaitingCanceled);
  EXPECT_FALSE(first.ExitState == first.WaitingCanceled);

  // The interrupt state's holder has no way out.
  RecordedRound interrupted;
  interrupted.WalkTo(S::Initial);
  interrupted.machine->Interrupt();
  EXPECT_FALSE(interrupted.interrupt->Last().ExitState);
}

// The machine may outlive its scene (its cross-scene provider keeps it),
// and strategies may hold the machine: the configurator, disposed with the
// scene, lets go of them.
TEST(FishingGameStatesConfigurator, DisposedItTakesItsActionsOffTheMachine) {
  RecordedRound round;
  round.WalkTo(S::ReadyToFishing);
  // Registered by the test and not by the configurator, so disposal has to leave this action in
  // place.
  round.machine->Configure(S::ReadyToFishing).OnExit(platform::Action([&] { round.log.push_back("other exit"); }));
  round.log.clear();
  round.configurator->Dispose();
  // Fired on the machine itself, which still knows its transitions after disposal. Only the
  // strategies' entry and exit actions are gone, so neither ReadyToFishing.Exit nor
  // BaitThrowing.Start is logged.
  round.machine->Fire(sm::FishingGameTriggers::StartBaitThrowingGame);
  EXPECT_EQ(round.log, Log{"other exit"});
  // One owner left means the round's own field: neither the machine nor the configurator still
  // holds the strategy.
  EXPECT_EQ(round.readyToFishing.use_count(), 1);
}

TEST(FishingGameStatesConfigurator, TransitionLinesOnlyOnceAsked) {
  // Created before the round so that it also catches lines written while the round is being built.
  platform::engine::ScopedLogCapture engineLog;
  RecordedRound round;
  round.machine->StartGame();
  EXPECT_TRUE(engineLog->Texts(platform::engine::LogType::Log).empty());
  // Logging covers only transitions made after this call; the earlier move from Idle to Initial
  // leaves no line.
  round.configurator->ConfigureLogging();
  round.initial->Last().ExitState();
  round.machine->Fire(sm::FishingGameTriggers::ShowScreen);
  // The second ShowScreen enters Screen from Screen, which is the one case here that reports
  // reentry as True.
  round.machine->Fire(sm::FishingGameTriggers::ShowScreen);
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Log),
            (Log{"[Game state machine] Transition source: <b>Initial</b>, destination: <b><color=cyan>PreFishingCeremonies"
                 "</color></b>, trigger: StartGame, reentry: False",
                 "[Game state machine] Transition source: <b>PreFishingCeremonies</b>, destination: <b><color=cyan>Screen"
                 "</color></b>, trigger: ShowScreen, reentry: False",
                 "[Game state machine] Transition source: <b>Screen</b>, destination: <b><color=cyan>Screen</color></b>, "
                 "trigger: ShowScreen, reentry: True"}));
}

}  // namespace
}  // namespace game::fishing::testing
