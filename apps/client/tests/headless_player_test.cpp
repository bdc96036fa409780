// The headless player's policy and printing, driven by hand: events as the
// main job reports them and readings of a clock that only the test moves.
#include "apps/client/headless_player.h"
#include "apps/client/live_events_policy.h"
#include "apps/client/tutorial_responder.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <sstream>

namespace client {
namespace {

// A popup with a single button and no store page, used where just the number of popups matters.
Popup Retry(std::string text = "No connection") { return {"BadConnection", "Connection", std::move(text), {"Retry"}, {}}; }

// One script of calls for a fresh player, with the exit it must leave; an empty exit means the run
// is still going.
struct PolicyCase {
  const char* name;
  std::function<void(HeadlessPlayer&)> run;
  std::optional<PlayerExit> exit;
};

TEST(HeadlessPlayerTest, GivesUpOrEndsAsThePolicySays) {
  const PolicyCase cases[] = {
      {"five popups in a row",
       [](HeadlessPlayer& p) {
         // The fifth popup reaches the limit; four alone would leave the run going, as the next
         // case relies on.
         for (int i = 0; i < 5; ++i) p.PopupShown(Retry());
       },
       PlayerExit{2, "gave up: 5 popups with no start-up step ending in between"}},
      {"a step ending between resets the count",
       [](HeadlessPlayer& p) {
         // Eight popups in all, but the step ending after the fourth starts the count over, so
         // neither group reaches five.
         for (int i = 0; i < 4; ++i) p.PopupShown(Retry());
         p.StepEnded("AuthStep", "guest 17");
         for (int i = 0; i < 4; ++i) p.PopupShown(Retry());
       },
       std::nullopt},
      {"three hard reloads",
       [](HeadlessPlayer& p) {
         for (int i = 0; i < 3; ++i) p.HardReload();
       },
       PlayerExit{2, "gave up: 3 hard reloads without reaching Play"}},
      {"two hard reloads, then Play", [](HeadlessPlayer& p) {
         // Two reloads stay one short of the limit. The time to Play runs from the player's start
         // at 10 s to the entry at 42.5 s, hence 32.50.
         p.HardReload();
         p.HardReload();
         p.PlayEnabled();
         p.EnteredGame(42.5);
       },
       PlayerExit{0, "time to Play: 32.50 s"}},
      {"the time limit", [](HeadlessPlayer& p) {
         // The limit is 120 s from the start at 10 s, so it falls on 130 exactly: 129.9 is still
         // in time and 130 is not.
         p.Tick(129.9);
         EXPECT_FALSE(p.Exit());
         p.Tick(130);
       },
       PlayerExit{2, "gave up: no Play within 120 s"}},
      {"a failed start-up", [](HeadlessPlayer& p) { p.Failed("start-up failed in SyncStorageStep: \x1b[2Jboom"); },
       PlayerExit{1, "start-up failed in SyncStorageStep: \\x1b[2Jboom"}},
      {"the first outcome stays", [](HeadlessPlayer& p) {
         // The reload and the tick, far past the 120 s limit, come after the failure and must not
         // replace its code or its line.
         p.Failed("first");
         p.HardReload();
         p.Tick(1000);
       },
       PlayerExit{1, "first"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out;
    // The clock starts at 10 and not at 0, so a time measured from zero instead of from the
    // player's start would fail the cases above.
    HeadlessPlayer player(out, false, PlayerLimits{}, 10.0);
    c.run(player);
    EXPECT_EQ(player.Exit(), c.exit) << out.str();
  }
}

TEST(HeadlessPlayerTest, PopupsArePrintedEscapedAndAnsweredWithTheirFirstButton) {
  std::ostringstream out;
  HeadlessPlayer player(out, false, PlayerLimits{}, 0);
  // The literal is split after \x9b because a hex escape takes in every hex digit that follows,
  // and the 3 and 1 would join it. The bytes c2 9b are one control character, U+009B, and print as
  // one escape, not two.
  EXPECT_EQ(player.PopupShown({"Generic", "Error\r", "Bad \x1b]0;owned\x07 \xc2\x9b" "31m text", {"Retry", "Close"}, {}}), 0u);
  // With no button to press the answer is empty, not index 0, and the printed line says the popup
  // retries by itself.
  EXPECT_EQ(player.PopupShown({"Maintenance", "Maintenance", "Back soon", {}, {}}), std::nullopt);
  EXPECT_EQ(player.PopupShown({"Version", "Update", "Please update", {"Go to the Market"}, "https://store.example/app"}), 0u);
  EXPECT_EQ(out.str(),
            "popup Generic: Error\\r | Bad \\x1b]0;owned\\x07 \\u009b31m text\n"
            "  pressed Retry\n"
            "popup Maintenance: Maintenance | Back soon\n"
            "  waiting: it retries by itself\n"
            "popup Version: Update | Please update\n"
            "  pressed Go to the Market\n"
            "  store page: https://store.example/app\n");
  // Only control characters are escaped here: the two-byte letter and the backslash come back as
  // they were.
  EXPECT_EQ(EscapeControl("caf\xc3\xa9 \\ ok"), "caf\xc3\xa9 \\ ok");
}

// The game's own popups are announced, not answered, and count for no give-up.
TEST(HeadlessPlayerTest, AServicePopupPrintsAShownAndAClosedLineAndEndsTheProgressBar) {
  std::ostringstream out;
  // With a limit of one, a single counted popup would end the run, so the empty exit below proves
  // that these announcements are not counted.
  HeadlessPlayer player(out, true, PlayerLimits{.PopupsWithoutProgress = 1}, 0);
  player.Progress(0.5);
  player.PopupOpened("AreaSelector");
  player.PopupClosed("AreaSelector");
  // Drops all up to the first newline, which is the redrawn bar. If opening the popup did not end
  // the bar's line first, that newline would be the one after "shown" and the comparison would
  // fail.
  EXPECT_EQ(out.str().substr(out.str().find('\n') + 1), "popup AreaSelector shown\npopup AreaSelector closed\n");
  EXPECT_EQ(player.Exit(), std::nullopt);
}

TEST(HeadlessPlayerTest, ProgressIsALinePerTenthOrABarRedrawnInPlace) {
  // Tenths are rounded down: 0.04 stays in the tenth of 0.0 and prints nothing, 0.37 prints 30
  // without a line for the skipped 20, and 0.999 prints 90, so 100 is kept for a full 1.0.
  const double readings[] = {0.0, 0.04, 0.1, 0.1, 0.37, 0.999, 1.0};
  {
    std::ostringstream out;
    HeadlessPlayer player(out, false, PlayerLimits{}, 0);
    for (double p : readings) player.Progress(p);
    EXPECT_EQ(out.str(),
              "loading   0.00 %\nloading  10.00 %\nloading  30.00 %\nloading  90.00 %\nloading 100.00 %\n");
  }
  {
    std::ostringstream out;
    HeadlessPlayer player(out, true, PlayerLimits{}, 0);
    player.Progress(0.5);
    // The same reading again draws nothing, so the output holds one bar for both calls. Half of
    // the bar's 30 cells is 15.
    player.Progress(0.5);
    // The bar is drawn after a carriage return with no newline behind it, so the step must end
    // that line before it prints its own.
    player.StepEnded("AuthStep", "guest 17");
    player.Progress(1.0);
    player.PlayEnabled();
    EXPECT_EQ(out.str(), "\r[###############               ]  50.00 %\nstep AuthStep: guest 17\n"
                         "\r[##############################] 100.00 %\nPlay\n");
  }
}

TEST(HeadlessPlayerTest, PlayIsPressedOnceAndAReloadStartsTheProgressOver) {
  std::ostringstream out;
  HeadlessPlayer player(out, false, PlayerLimits{}, 0);
  player.Progress(0.55);
  player.HardReload();
  // 0.2 lies below the 50 % already printed; its line must still come, because the reload starts
  // the progress again.
  player.Progress(0.2);
  EXPECT_TRUE(player.PlayEnabled());
  // The return value tells the caller whether to press Play, so a second report of the enabled
  // button gets false and prints no second line.
  EXPECT_FALSE(player.PlayEnabled());
  player.EnteredGame(3.25);
  EXPECT_EQ(out.str(),
            "loading  50.00 %\nhard reload 1: the start-up runs again\nloading  20.00 %\nPlay\nEntered the game\n"
            "time to Play: 3.25 s\n");
}

}  // namespace
}  // namespace client

namespace client {
namespace {

// The numbers after the fish are 2 stars, 140 points and 25 gold, which the expected round lines
// below repeat. The two empty fields are the name of the state a round was cancelled in and the
// round's fight record or the like left unset.
RoundOutcome Caught(int fish) { return {RoundOutcome::Kind::Caught, fish, 2, 140, 25, {}, {}}; }

// A run entered at 10 s on the player's clock, for `rounds` rounds.
struct RoundsRun {
  // The player's clock starts at 0 and the game is entered at 10, so these runs print a time to
  // Play of 10.00 s. Rounds in the limits passed in is overwritten by the rounds argument.
  explicit RoundsRun(int rounds, PlayerLimits limits = {}) : player(out, false, WithRounds(limits, rounds), 0) {
    player.PlayEnabled();
    player.EnteredGame(10);
  }
  static PlayerLimits WithRounds(PlayerLimits limits, int rounds) {
    limits.Rounds = rounds;
    return limits;
  }
  // Declared before the player, which is built on a reference to it and so needs it alive for its
  // whole life.
  std::ostringstream out;
  HeadlessPlayer player;
};

TEST(HeadlessPlayerTest, PlaysTheRoundsAskedForThenPrintsTheSummaryOnTheNextReadyHub) {
  RoundsRun run(3);
  EXPECT_EQ(run.player.Exit(), std::nullopt) << "the run goes on after Play";
  const RoundOutcome outcomes[] = {Caught(7), {RoundOutcome::Kind::LineBroke, 12, 0, 0, 0, {}, {}},
                                   {RoundOutcome::Kind::CastRefused, 0, 0, 0, 0, {}, {}}};
  for (const auto& outcome : outcomes) {
    // True tells the caller to press for a round. The second call at the same time gets false,
    // because the round it started has not ended yet.
    ASSERT_TRUE(run.player.ReadyToFish(11));
    EXPECT_FALSE(run.player.ReadyToFish(11)) << "one press per round";
    run.player.RoundEnded(outcome, 12);
  }
  EXPECT_EQ(run.player.Exit(), std::nullopt) << "the summary waits for the hub";
  // With the three rounds played this call does not start another: it prints the summary and sets
  // the exit. A refused cast counts as lost, which makes one caught and two lost.
  EXPECT_FALSE(run.player.ReadyToFish(13));
  EXPECT_EQ(run.player.Exit(), (PlayerExit{0, "rounds: 3 played, 1 caught, 2 lost"}));
  EXPECT_EQ(run.out.str().substr(run.out.str().find("time to Play")),
            "time to Play: 10.00 s\n"
            "round 1/3: caught fish 7, 2 stars, 140 points, +25 gold\n"
            "round 2/3: line broke, fish 12 escaped, no retry\n"
            "round 3/3: cast refused, no fish, no retry\n"
            "rounds: 3 played, 1 caught, 2 lost\n");
}

// The summary says how the wallet moved from its first reading to its last,
// whatever moved it in between; a catch's line names the stars it leaves.
TEST(HeadlessPlayerTest, TheSummaryEndsWithHowGoldAndStarsMovedOverTheRun) {
  // Each array holds gold, stars and star rewards waiting, in the order Wallet takes them.
  struct Case {
    std::array<int, 3> first, last;
    const char* ending;
  };
  // Gold and stars print as last minus first, 540 - 500 as +40 and an unchanged 7 as +0. The
  // rewards waiting are no difference: the last reading prints as it stands, so 2 falling to 0
  // gives 0.
  const Case cases[] = {
      {{500, 0, 0}, {540, 3, 1}, "; +40 gold, +3 stars, 1 star rewards waiting"},
      {{500, 7, 2}, {480, 7, 0}, "; -20 gold, +0 stars, 0 star rewards waiting"},
  };
  for (const Case& c : cases) {
    RoundsRun run(1);
    run.player.Wallet(c.first[0], c.first[1], c.first[2]);
    ASSERT_TRUE(run.player.ReadyToFish(11));
    RoundOutcome outcome = Caught(7);
    outcome.TotalStars = c.last[1];
    outcome.NextMilestone = 10;
    // A reading in between, which must leave no trace in the summary.
    run.player.Wallet(c.first[0] + 1, c.first[1] + 1, 5);
    run.player.Wallet(c.last[0], c.last[1], c.last[2]);
    run.player.RoundEnded(outcome, 12);
    EXPECT_FALSE(run.player.ReadyToFish(13));
    const std::string out = run.out.str();
    EXPECT_NE(out.find(fmt::format("+25 gold; stars {}, next milestone 10\n", c.last[1])), std::string::npos) << out;
    EXPECT_TRUE(out.ends_with(fmt::format("rounds: 1 played, 1 caught, 0 lost{}\n", c.ending))) << out;
  }
}

// With --events the run goes on after its rounds until each live event has
// run, ended and paid out; a claim due plays one round more.
struct EventsRun {
  // The events policy works on the run's player, so run is declared before it. The constructor
  // goes on to play one round, from 11 to 20 s, so with one round asked for a test starts where
  // the waiting begins. 120 is the wait in seconds before it gives up.
  explicit EventsRun(int rounds = 1) : run(rounds), events(run.player, 120) {
    // Both hooks capture this, so an EventsRun must stay where it was built and not be copied or
    // moved. The first decides what a ready hub does after the last round; the second prints the
    // events' summary just before the final line.
    run.player.AfterLastRound([this](double now) { return events.AfterLastRound(now); });
    run.player.BeforeLastLine([this] { run.player.Line(events.Summary()); });
    // EXPECT and not ASSERT, since a fatal assertion returns from the function and cannot be used
    // in a constructor.
    EXPECT_TRUE(run.player.ReadyToFish(11));
    run.player.RoundEnded(Caught(1), 20);
  }
  // Each feature's sight at `now`.
  void See(double now, const std::array<LiveEventSight, 3>& sights) {
    // The feature's enum value is the index into the sights; in the tests below that order is
    // championship, daily, quest.
    for (const LiveFeature feature : kLiveFeatures) events.Frame(feature, sights[static_cast<size_t>(feature)], now);
  }
  RoundsRun run;
  LiveEventsPolicy events;
};

// The fields are the event's id, whether it has ended, the seconds to its finish and whether a
// claim is due.
LiveEventSight Running(int64_t id, double toFinish = 45) { return {id, false, toFinish, false}; }
LiveEventSight Ended(int64_t id, bool claimDue) { return {id, true, -1, claimDue}; }

TEST(HeadlessPlayerTest, WithEventsTheHubWaitsForEachEventAndPlaysOnWhileAClaimIsDue) {
  EventsRun e;
  e.See(20, {Running(1), Running(7), Running(3)});
  EXPECT_FALSE(e.run.player.ReadyToFish(21));
  EXPECT_EQ(e.run.player.Exit(), std::nullopt) << "the events still run";
  // The championship ended with a place to claim: one round more.
  e.See(70, {Ended(1, true), Running(7), Running(3)});
  // The claim due makes the hub start a second round though only one was asked for, and the
  // round's line calls it extra instead of giving a total.
  ASSERT_TRUE(e.run.player.ReadyToFish(70));
  e.run.player.RoundEnded(Caught(2), 80);
  EXPECT_TRUE(e.run.out.str().ends_with("round 2 (extra): caught fish 2, 2 stars, 140 points, +25 gold\n"));
  // Claimed; a quest event gone once paid out has ended too.
  e.See(81, {Running(2), Ended(7, false), LiveEventSight{}});
  // All three are settled now: a championship with a new id stands where event 1 was, the daily
  // one ended with nothing to claim, and the quest seen running before is gone. The run can end on
  // this hub.
  EXPECT_FALSE(e.run.player.ReadyToFish(81));
  EXPECT_EQ(e.run.player.Exit(), (PlayerExit{0, "rounds: 2 played, 2 caught, 0 lost"}));
  EXPECT_TRUE(e.run.out.str().ends_with("events: championship 1, daily 1, quest 1\nrounds: 2 played, 2 caught, 0 lost\n"))
      << e.run.out.str();
}

TEST(HeadlessPlayerTest, WithEventsAWaitThatGetsNowhereGivesUpNamingTheFeature) {
  struct Case {
    const char* name;
    // What the game shows at a time on the player's clock.
    std::function<std::array<LiveEventSight, 3>(double)> sights;
    double stuckAt;
    const char* feature;
  };
  // In each case the other two events have ended with no claim due, so just the named feature can
  // hold the run up. The wait counts from the ready hub at 21 s, or from a later finish time: 81 +
  // 120 = 201 for the daily event.
  const Case cases[] = {
      {"no start within the timeout after the rounds",
       [](double) { return std::array{LiveEventSight{}, Ended(7, false), Ended(3, false)}; }, 21 + 120, "championship"},
      {"no end within the timeout after its finish time, at 81 s",
       [](double now) { return std::array{Ended(1, false), Running(7, 81 - now), Ended(3, false)}; }, 81 + 120, "daily"},
      {"a claim no way back to the hub offered",
       [](double) { return std::array{Ended(1, false), Ended(7, false), Ended(3, true)}; }, 21 + 120, "quest"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EventsRun e;
    // The first reading at 21 s starts the wait and the second comes half a second before it runs
    // out, so a limit that is too short shows up as an early exit.
    for (const double now : {21.0, c.stuckAt - 0.5}) {
      e.See(now, c.sights(now));
      e.run.player.ReadyToFish(now);
    }
    EXPECT_EQ(e.run.player.Exit(), std::nullopt) << "waiting is no round's time";
    // The sights alone end the run at the limit; no further ready hub is needed.
    e.See(c.stuckAt, c.sights(c.stuckAt));
    EXPECT_EQ(e.run.player.Exit(), (PlayerExit{2, fmt::format("events: stuck waiting for {}", c.feature)}));
  }
}

// An event made on the tables' lengths (days) by a run without --events is
// not waited for; a lesson's cast while waiting is played as a round.
TEST(HeadlessPlayerTest, WithEventsARunEndingBeyondTheWaitGivesUpAtOnceAndALessonsCastIsPlayed) {
  EventsRun e;
  e.See(21, {Running(1), Running(7), Running(3)});
  // Asks for a round beyond those of the limits, so the next ready hub presses again although the
  // events are still running and no claim is due.
  e.run.player.PlayOneMore();
  ASSERT_TRUE(e.run.player.ReadyToFish(21)) << "the lesson's cast";
  e.run.player.RoundEnded(Caught(2), 30);
  EXPECT_FALSE(e.run.player.ReadyToFish(30));
  EXPECT_EQ(e.run.player.Exit(), std::nullopt);
  // Three days are 259200 s, far beyond the 120 s wait, so the run gives up on this sight instead
  // of waiting for the time to pass.
  e.See(31, {Ended(1, false), Running(7, 3 * 86400), Ended(3, false)});
  EXPECT_EQ(e.run.player.Exit(), (PlayerExit{2, "events: stuck waiting for daily"}));
}

TEST(HeadlessPlayerTest, EachRoundLinePrintsItsOutcome) {
  const std::pair<RoundOutcome, const char*> cases[] = {
      {{RoundOutcome::Kind::PullRefused, 31, 0, 0, 0, {}, {}}, "round 1/1: landed fish 31, pull refused, nothing granted\n"},
      {{RoundOutcome::Kind::Cancelled, 0, 0, 0, 0, "BaitThrowingMiniGame", {}}, "round 1/1: cancelled in BaitThrowingMiniGame\n"},
      {{RoundOutcome::Kind::Caught, 5, 3, 0, 0, {}, {}}, "round 1/1: caught fish 5, 3 stars, 0 points, +0 gold\n"},
  };
  for (const auto& [outcome, line] : cases) {
    RoundsRun run(1);
    ASSERT_TRUE(run.player.ReadyToFish(11));
    run.player.RoundEnded(outcome, 12);
    // The round's line is still the last one here, because the summary waits for the next ready
    // hub.
    EXPECT_TRUE(run.out.str().ends_with(line)) << run.out.str();
  }
}

TEST(HeadlessPlayerTest, TheFightBarMarksTheRedZoneAndWhatLiesBeyondIt) {
  struct Case {
    float tension, redZone;
    const char* bar;
  };
  // The bar has 40 cells around the mark. Filled cells are # before the mark and ! after it, empty
  // ones . before and _ after. So 0.3 fills 12 of the 30 cells before 0.75, 1.2 fills no more than
  // the 40 there are, and a red zone at 0 puts the 4 cells of 0.1 after the mark.
  const Case cases[] = {
      {0.82f, 0.75f, "[##############################|!!!_______]"},
      {0.3f, 0.75f, "[############..................|__________]"},
      {0, 0.5f, "[....................|____________________]"},
      {1.2f, 1, "[########################################|]"},
      {0.1f, 0, "[|!!!!_ ___________________________________]"},
  };
  for (const Case& c : cases) {
    FightFrame frame{6.5, c.tension, c.redZone, "Tap", 0.4f, 120, 200, "Resisting"};
    std::string expected = c.bar;
    // Takes out the space in the last drawing, which the real bar does not have.
    expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
    // The number beside the bar is not cut off as the bar is: a tension of 1.2 prints as 1.20 next
    // to a full bar.
    EXPECT_EQ(FightBarLine(frame), fmt::format("  6.5s {} {:.2f} Tap  energy 40%  fish 120/200 Resisting", expected, c.tension))
        << c.tension << " " << c.redZone;
  }
}

TEST(HeadlessPlayerTest, TheRoundLineEndsWithHowTheFightWent) {
  // Times are rounded to a tenth, 23.44 to 23.4 and 8.18 to 8.2, and a single power move is
  // written without the s. A broken line leaves out power moves and combo even when the record has
  // them, as with the 30 here.
  const std::pair<FightRecord, const char*> cases[] = {
      {{true, 23.44, 1, 14}, "; caught after 23.4 s, 1 power move, combo 14\n"},
      {{true, 9, 2, 0}, "; caught after 9.0 s, 2 power moves, combo 0\n"},
      {{false, 8.18, 0, 30}, "; line broke after 8.2 s\n"},
  };
  for (const auto& [fight, ending] : cases) {
    RoundsRun run(1);
    ASSERT_TRUE(run.player.ReadyToFish(11));
    // The outcome stays a catch in all three cases, so the text before the ending is the same and
    // the ending follows from the fight record alone.
    RoundOutcome outcome = Caught(3);
    outcome.Fight = fight;
    run.player.RoundEnded(outcome, 12);
    EXPECT_TRUE(run.out.str().ends_with(std::string("+25 gold") + ending)) << run.out.str();
  }
}

// The resources bar follows the round's line as the player reads it; the
// stars only while the bar shows them; a duel's rounds and a round without
// a bar print none.
TEST(HeadlessPlayerTest, TheBarLineFollowsEachRoundLine) {
  // An unset star text leaves the stars out, while an empty one still prints the label with
  // nothing behind it. A control character in a reading is escaped like any other printed text.
  const std::pair<std::optional<BarReading>, const char*> cases[] = {
      {BarReading{"1 118", "19", 2, 40, 150, "57"}, "+25 gold\nbar: soft 1 118 | hard 19 | level 2 40/150 | stars 57\n"},
      {BarReading{"12.5K", "0", 1, 0, 100, std::nullopt}, "+25 gold\nbar: soft 12.5K | hard 0 | level 1 0/100\n"},
      {BarReading{"5\n", "1", 1, 0, 100, ""}, "+25 gold\nbar: soft 5\\n | hard 1 | level 1 0/100 | stars \n"},
      {std::nullopt, "+25 gold\n"},
  };
  for (const auto& [bar, ending] : cases) {
    RoundsRun run(1);
    ASSERT_TRUE(run.player.ReadyToFish(11));
    RoundOutcome outcome = Caught(3);
    outcome.Bar = bar;
    run.player.RoundEnded(outcome, 12);
    EXPECT_TRUE(run.out.str().ends_with(ending)) << run.out.str();
  }
  RoundsRun duel(1);
  duel.player.InDuel(true);
  ASSERT_TRUE(duel.player.ReadyToFish(11));
  RoundOutcome outcome = Caught(3);
  // The bar is set on purpose: it must still not be printed, because the round belongs to a duel.
  // The duel's line also has a count of its own without a total.
  outcome.Bar = BarReading{"500", "20", 1, 0, 100, std::nullopt};
  duel.player.RoundEnded(outcome, 12);
  EXPECT_TRUE(duel.out.str().ends_with("duel round 1: caught fish 3, 2 stars, 140 points, +25 gold\n")) << duel.out.str();
}

// The aiming game comes first in its round's line: locked, or the shot's
// chance as the radar shows it (halves to even) and its grade.
TEST(HeadlessPlayerTest, ARoundLineNamesItsAimingGameFirst) {
  // 12.5 rounds to 12 and 87.5 to 88, each to the even neighbour. A locked radar prints neither
  // the chance nor the grade, although both are set here.
  const std::pair<RadarOutcome, const char*> cases[] = {
      {{true, 0.5f, "Great"}, "round 1/2: radar locked, line broke, fish 12 escaped, no retry\n"},
      {{false, 0.125f, "Nice"}, "round 1/2: radar 12% Nice, line broke, fish 12 escaped, no retry\n"},
      {{false, 0.875f, "Perfect"}, "round 1/2: radar 88% Perfect, line broke, fish 12 escaped, no retry\n"},
  };
  for (const auto& [radar, line] : cases) {
    RoundsRun run(2);
    ASSERT_TRUE(run.player.ReadyToFish(11));
    // Reported during the round and kept until the round's line prints it. The second round below
    // shows that it is not carried over.
    run.player.AimingEnded(radar);
    run.player.RoundEnded({RoundOutcome::Kind::LineBroke, 12, 0, 0, 0, {}, {}}, 12);
    EXPECT_TRUE(run.out.str().ends_with(line)) << run.out.str();
    // A round that never got to the aim names none.
    ASSERT_TRUE(run.player.ReadyToFish(13));
    run.player.RoundEnded({RoundOutcome::Kind::CastRefused, 0, 0, 0, 0, {}, {}}, 14);
    EXPECT_TRUE(run.out.str().ends_with("round 2/2: cast refused, no fish, no retry\n")) << run.out.str();
  }
}

TEST(HeadlessPlayerTest, ARoundOverTheTimeLimitGivesUpNamingItsState) {
  // The second round starts at 46 and so has until 76. Counted from the first round's start at 20,
  // the limit would already have passed at 50.
  RoundsRun run(2, PlayerLimits{.TimeoutSeconds = 30});
  ASSERT_TRUE(run.player.ReadyToFish(20));
  run.player.RoundEnded(Caught(1), 45);
  ASSERT_TRUE(run.player.ReadyToFish(46));
  // Gives the player the name of the state that the line for giving up prints.
  run.player.InState("Waiting");
  run.player.Tick(75.9);
  EXPECT_EQ(run.player.Exit(), std::nullopt) << "each round has the limit from its start";
  run.player.Tick(76);
  EXPECT_EQ(run.player.Exit(), (PlayerExit{2, "gave up: round 2/2 stuck in Waiting for 30 s"}));
}

TEST(HeadlessPlayerTest, FivePopupsInARoundGiveUpAndARoundLineBetweenResetsTheCount) {
  {
    RoundsRun run(3);
    ASSERT_TRUE(run.player.ReadyToFish(11));
    // True means the run goes on. Buttons pressed in the game count toward the same five as the
    // start-up popups used further down.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(run.player.PopupButtonPressed("Close"));
    // The round's end resets the count, so the four popups on either side of it do not add up to
    // eight.
    run.player.RoundEnded(Caught(2), 12);
    ASSERT_TRUE(run.player.ReadyToFish(13));
    for (int i = 0; i < 4; ++i) run.player.PopupShown(Retry());
    EXPECT_EQ(run.player.Exit(), std::nullopt) << run.out.str();
  }
  {
    RoundsRun run(3);
    ASSERT_TRUE(run.player.ReadyToFish(11));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(run.player.PopupButtonPressed("Close"));
    // The fifth press returns false and sets the exit, whose line speaks of rounds where the one
    // during start-up speaks of steps.
    EXPECT_FALSE(run.player.PopupButtonPressed("Close"));
    EXPECT_EQ(run.player.Exit(), (PlayerExit{2, "gave up: 5 popups with no round ending in between"}));
  }
}

TEST(HeadlessPlayerTest, NoRoundsEndsAtTimeToPlay) {
  std::ostringstream out;
  HeadlessPlayer player(out, false, PlayerLimits{.Rounds = 0}, 0);
  player.PlayEnabled();
  player.EnteredGame(2);
  EXPECT_EQ(player.Exit(), (PlayerExit{0, "time to Play: 2.00 s"}));
  // With no rounds asked for, the run is over at the entry and a ready hub must not be pressed.
  EXPECT_FALSE(player.ReadyToFish(3));
}


// The tutorial's prompts, answered frame by frame at 60 frames a second.
struct TutorialRun {
  std::ostringstream out;
  HeadlessPlayer player{out, false, PlayerLimits{.Rounds = 3}, 0};
  TutorialResponder responder{player};
  double now = 10;
  std::vector<TutorialDecision> actions;

  // Runs `frames` frames of one sight; the decisions that did something.
  void Frames(const TutorialSight& sight, int frames) {
    for (int i = 0; i < frames; ++i, now += 1.0 / 60) {
      const auto decision = responder.Frame(sight, now);
      if (decision.Action != TutorialAction::None) actions.push_back(decision);
    }
  }
};

TutorialSight OkShown(std::string step) { return {.OkButton = std::move(step), .Progress = "Pulling 0"}; }
// The progress text matters even where no case checks it: the count of answers to a prompt starts
// over when it changes.
TutorialSight LockWithHoles(std::vector<std::string> holes, std::string progress = "ReadyToFishing 0") {
  return {.Locked = true, .Holes = std::move(holes), .Progress = std::move(progress)};
}

TEST(HeadlessPlayerTest, TheTutorialsPromptsAreAnsweredOnceAndAgainEverySecondTheyStay) {
  struct Case {
    const char* name;
    TutorialSight sight;
    TutorialDecision expected;
    const char* line;
  };
  const Case cases[] = {
      {"an Ok button is pressed", OkShown("Step_3a"), {TutorialAction::PressOk, "Step_3a", false}, "tutorial: ok Step_3a"},
      {"a lock with holes: the newest hole's control", LockWithHoles({"CastButton", "DuelsButton"}),
       {TutorialAction::PressControl, "DuelsButton", false}, "tutorial: press DuelsButton"},
      {"a lock without holes waits for a tap outside", LockWithHoles({}), {TutorialAction::TapOutside, {}, false},
       "tutorial: tap outside"},
      {"a tap-to-continue shadow", TutorialSight{.TapToContinue = true}, {TutorialAction::TapOutside, {}, false},
       "tutorial: tap outside"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialRun run;
    // Sixty frames run from 0 to 59/60 s after the first answer, just inside the second; the one
    // frame added below is the 61st, a full second after it.
    run.Frames(c.sight, 60);
    ASSERT_EQ(run.actions.size(), 1u) << "not again within the second";
    EXPECT_EQ(run.actions[0], c.expected);
    run.Frames(c.sight, 1);
    EXPECT_EQ(run.actions.size(), 2u) << "again once the second is over";
    EXPECT_EQ(run.out.str(), fmt::format("{0}\n{0}\n", c.line));
  }
  // Without an Ok button, a lock or a shadow there is nothing to answer: two seconds pass with no
  // action and no output.
  TutorialRun idle;
  idle.Frames(TutorialSight{.Progress = "ReadyToFishing 0"}, 120);
  EXPECT_TRUE(idle.actions.empty());
  EXPECT_EQ(idle.out.str(), "");
}

TEST(HeadlessPlayerTest, TheGuidedPullIsHeldUntilTheLessonSawItAndLetGoWhenItSlowsAgain) {
  TutorialRun run;
  TutorialSight pull{.InPulling = true, .TimeScale = 0, .Progress = "Pulling 0"};
  run.Frames(pull, 10);
  EXPECT_TRUE(run.actions.empty()) << "no hold before the hint";
  pull.HoldHintShown = true;
  // A second and a half brings a single decision: holding is a state that lasts, so it is not
  // repeated every second as a press is.
  run.Frames(pull, 90);
  ASSERT_EQ(run.actions.size(), 1u);
  EXPECT_EQ(run.actions[0], (TutorialDecision{TutorialAction::HoldReel, {}, true}));
  // The flag stays up on frames that decide nothing new, which is what keeps the reel held between
  // the hold and the release.
  EXPECT_TRUE(run.responder.Frame(pull, run.now).HoldsReel) << "the fight policy keeps off the held reel";

  // The lesson has now seen the hold. Without this step the slowing below would look like the
  // paused game before it, where the reel is to be held and not released.
  pull.HeldReelButton = true;
  pull.TimeScale = 1;
  run.Frames(pull, 30);
  EXPECT_FALSE(run.responder.Frame(pull, run.now).HoldsReel) << "back at full speed the fight is the player's";
  // Any slowing after the full speed counts, not just a stop: 0.2 is enough for the release, and
  // it comes once in 60 frames.
  pull.TimeScale = 0.2f;
  run.Frames(pull, 60);
  ASSERT_EQ(run.actions.size(), 2u);
  EXPECT_EQ(run.actions[1], (TutorialDecision{TutorialAction::ReleaseReel, {}, true}));
  EXPECT_EQ(run.out.str(), "tutorial: hold the reel\ntutorial: release the reel\n");

  // The next pull starts the lesson's hold again.
  run.Frames(TutorialSight{.Progress = "SuccessfulFishing 1"}, 1);
  run.Frames({.InPulling = true, .HoldHintShown = true, .TimeScale = 0, .Progress = "Pulling 1"}, 1);
  EXPECT_EQ(run.actions.back().Action, TutorialAction::HoldReel);
}

TEST(HeadlessPlayerTest, APromptAnsweredFiveTimesWithNothingMovingOnGivesUp) {
  TutorialRun stuck;
  // Six seconds would have room for six answers, at 0 to 5 s. The fifth comes at 4 s and is the
  // last, as the run gives up instead of answering a sixth time.
  stuck.Frames(LockWithHoles({"DuelsButton"}), 60 * 6);
  EXPECT_EQ(stuck.actions.size(), 5u);
  EXPECT_EQ(stuck.player.Exit(), (PlayerExit{2, "tutorial stuck at press DuelsButton"}));
  EXPECT_EQ(stuck.responder.Frame(LockWithHoles({"DuelsButton"}), stuck.now + 5).Action, TutorialAction::None);

  TutorialRun moving;
  // Each step lasts four seconds and gets answers at 0, 1, 2 and 3 s, one short of the limit
  // before the progress text changes. Four steps make the 16 actions below.
  for (int step = 0; step < 4; ++step) moving.Frames(LockWithHoles({"DuelsButton"}, fmt::format("Hub {}", step)), 60 * 4);
  EXPECT_EQ(moving.player.Exit(), std::nullopt) << "each change of the tutorial or the machine starts the count again";
  EXPECT_EQ(moving.actions.size(), 16u);
}

TEST(HeadlessPlayerTest, TheAimingLessonsShotWaitsForAGoodEnoughTarget) {
  // Outside the aiming lesson the threshold is ignored, so even a chance of 0.1 may shoot. In the
  // lesson a chance equal to the threshold is enough.
  const struct {
    TutorialSight sight;
    bool shoot;
  } cases[] = {
      {{}, true},
      {{.AimingLesson = true, .BestChance = 0.5f, .AimThreshold = 0.8f}, false},
      {{.AimingLesson = true, .BestChance = 0.8f, .AimThreshold = 0.8f}, true},
      {{.BestChance = 0.1f, .AimThreshold = 0.8f}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(TutorialResponder::RadarMayShoot(c.sight), c.shoot) << c.sight.BestChance;
}

TEST(HeadlessPlayerTest, TheTutorialsWordsPrintEscaped) {
  TutorialRun run;
  run.responder.Guide("Cast \x1b[2Jhere");
  run.responder.Hint("Hold the reel");
  run.responder.StepRecorded("EndFishing1");
  run.responder.PassRecorded("LureUpgradeTutorialPass");
  run.responder.Summary("EndFishing2", {"LureUpgradeTutorialPass", "QuestEventTutorialPass"});
  // An empty list of passes prints the word none; the step's None is printed as it was given.
  run.responder.Summary("None", {});
  EXPECT_EQ(run.out.str(),
            "tutorial: guide: Cast \\x1b[2Jhere\n"
            "tutorial: hint: Hold the reel\n"
            "tutorial: step EndFishing1 recorded\n"
            "tutorial: pass LureUpgradeTutorialPass recorded\n"
            "tutorial: last step EndFishing2, passes: LureUpgradeTutorialPass, QuestEventTutorialPass\n"
            "tutorial: last step None, passes: none\n");
}

}  // namespace
}  // namespace client
