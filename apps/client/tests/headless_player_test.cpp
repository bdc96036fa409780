// The headless player's policy and printing, driven by hand: events as the
// main job reports them and readings of a clock that only the test moves.
#include "apps/client/headless_player.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace client {
namespace {

Popup Retry(std::string text = "No connection") { return {"BadConnection", "Connection", std::move(text), {"Retry"}, {}}; }

struct PolicyCase {
  const char* name;
  std::function<void(HeadlessPlayer&)> run;
  std::optional<PlayerExit> exit;
};

TEST(HeadlessPlayerTest, GivesUpOrEndsAsThePolicySays) {
  const PolicyCase cases[] = {
      {"five popups in a row",
       [](HeadlessPlayer& p) {
         for (int i = 0; i < 5; ++i) p.PopupShown(Retry());
       },
       PlayerExit{2, "gave up: 5 popups with no start-up step ending in between"}},
      {"a step ending between resets the count",
       [](HeadlessPlayer& p) {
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
         p.HardReload();
         p.HardReload();
         p.PlayEnabled();
         p.EnteredGame(42.5);
       },
       PlayerExit{0, "time to Play: 32.50 s"}},
      {"the time limit", [](HeadlessPlayer& p) {
         p.Tick(129.9);
         EXPECT_FALSE(p.Exit());
         p.Tick(130);
       },
       PlayerExit{2, "gave up: no Play within 120 s"}},
      {"a failed start-up", [](HeadlessPlayer& p) { p.Failed("start-up failed in SyncStorageStep: \x1b[2Jboom"); },
       PlayerExit{1, "start-up failed in SyncStorageStep: \\x1b[2Jboom"}},
      {"the first outcome stays", [](HeadlessPlayer& p) {
         p.Failed("first");
         p.HardReload();
         p.Tick(1000);
       },
       PlayerExit{1, "first"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out;
    HeadlessPlayer player(out, false, PlayerLimits{}, 10.0);
    c.run(player);
    EXPECT_EQ(player.Exit(), c.exit) << out.str();
  }
}

TEST(HeadlessPlayerTest, PopupsArePrintedEscapedAndAnsweredWithTheirFirstButton) {
  std::ostringstream out;
  HeadlessPlayer player(out, false, PlayerLimits{}, 0);
  EXPECT_EQ(player.PopupShown({"Generic", "Error\r", "Bad \x1b]0;owned\x07 \xc2\x9b" "31m text", {"Retry", "Close"}, {}}), 0u);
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
  EXPECT_EQ(EscapeControl("caf\xc3\xa9 \\ ok"), "caf\xc3\xa9 \\ ok");
}

// The game's own popups are announced, not answered, and count for no give-up.
TEST(HeadlessPlayerTest, AServicePopupPrintsAShownAndAClosedLineAndEndsTheProgressBar) {
  std::ostringstream out;
  HeadlessPlayer player(out, true, PlayerLimits{.PopupsWithoutProgress = 1}, 0);
  player.Progress(0.5);
  player.PopupOpened("AreaSelector");
  player.PopupClosed("AreaSelector");
  EXPECT_EQ(out.str().substr(out.str().find('\n') + 1), "popup AreaSelector shown\npopup AreaSelector closed\n");
  EXPECT_EQ(player.Exit(), std::nullopt);
}

TEST(HeadlessPlayerTest, ProgressIsALinePerTenthOrABarRedrawnInPlace) {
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
    player.Progress(0.5);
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
  player.Progress(0.2);
  EXPECT_TRUE(player.PlayEnabled());
  EXPECT_FALSE(player.PlayEnabled());
  player.EnteredGame(3.25);
  EXPECT_EQ(out.str(),
            "loading  50.00 %\nhard reload 1: the start-up runs again\nloading  20.00 %\nPlay\nEntered the game\n"
            "time to Play: 3.25 s\n");
}

}  // namespace
}  // namespace client
