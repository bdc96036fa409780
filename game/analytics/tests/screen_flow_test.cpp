/*
 * Drives the screen-flow manager under a fake clock and checks which names enter its history and
 * which stays it announces. Entering a screen ends the stay on the one before, and listeners
 * receive the name of the screen left and the seconds spent there. Tests move the clock first and
 * then enter the next screen, because the stay is measured at that moment. Popups pass through the
 * same history and return to the screen they covered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/analytics/screen_flow/player_screen_flow_manager.h"
#include "platform/system/device_clock.h"

namespace game::analytics {
namespace {

using Names = std::vector<std::string>;
using Step = std::pair<std::string, int32_t>;

class ScreenFlowTest : public ::testing::Test {
 protected:
  // Subscribes before any screen is entered, so steps holds every announcement of the test in
  // order. The handler refers to the fixture and is therefore disposed in the destructor, while
  // steps still exists.
  ScreenFlowTest() {
    subscription = flow.ScreenFlowStep.Add([this](const std::string& name, int32_t seconds) {
      steps.emplace_back(name, seconds);
    });
  }
  ~ScreenFlowTest() override { subscription->Dispose(); }

  // The seconds belong to the screen being left, not to the one named here.
  void After(double seconds, const std::string& screen) {
    clock->Advance(platform::TimeSpan::FromFloatSeconds(seconds));
    flow.NextScreen(screen);
  }
  static Names NamesOf(const std::vector<PlayerScreenFlowManager::ScreenInfo>& entries) {
    Names out;
    for (const auto& entry : entries) out.push_back(entry.Name);
    return out;
  }
  std::string Current() const {
    const auto current = flow.GetCurrentScreen();
    return current ? current->Name : "<none>";
  }
  std::string Source() const {
    const auto source = flow.GetSourceScreen();
    return source ? source->Name : "<none>";
  }

  std::shared_ptr<platform::FakeDeviceClock> clock =
      std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2024, 5, 1, 10, 0, 0));
  platform::ScopedDeviceClock scopedClock{clock};
  PlayerScreenFlowManager flow;
  std::vector<Step> steps;
  platform::DisposablePtr subscription;
};

TEST_F(ScreenFlowTest, AnEmptyNameRecordsAndAnnouncesNothing) {
  flow.NextScreen("main");
  After(5, "");
  EXPECT_EQ(NamesOf(flow.ScreensBacklog()), Names{"main"});
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(Current(), "main");
}

// The repeat enters the backlog but neither ends the stay nor announces anything. Three seconds
// before it and four after it give a single stay of 7.
TEST_F(ScreenFlowTest, ARepeatedNameKeepsTheStayRunningAndIsItsOwnSource) {
  flow.NextScreen("main");
  After(3, "main");
  After(4, "shop_lures");

  EXPECT_EQ(NamesOf(flow.ScreensBacklog()), (Names{"main", "main", "shop_lures"}));
  // The stay on "main" runs from its first entry, across the repeat.
  EXPECT_EQ(steps, (std::vector<Step>{{"main", 7}}));
  EXPECT_EQ(Current(), "shop_lures");
  EXPECT_EQ(Source(), "main");

  After(2, "main");
  EXPECT_EQ(steps.back(), (Step{"shop_lures", 2}));
  EXPECT_EQ(Source(), "shop_lures");
}

TEST_F(ScreenFlowTest, EachHistoryKeepsItsNewestEightEntries) {
  // Ten names go in and the two oldest, screen_0 and screen_1, drop out.
  for (int i = 0; i < 10; ++i) After(1, "screen_" + std::to_string(i));
  const Names newest{"screen_2", "screen_3", "screen_4", "screen_5", "screen_6", "screen_7", "screen_8", "screen_9"};
  EXPECT_EQ(NamesOf(flow.ScreensBacklog()), newest);
  // The stays are still measured from the distinct list, which kept as many.
  After(6, "screen_0");
  EXPECT_EQ(steps.back(), (Step{"screen_9", 6}));
  EXPECT_EQ(flow.ScreensBacklog().size(), PlayerScreenFlowManager::MaxBacklogSize);
}

TEST_F(ScreenFlowTest, ASingleEntryHasNoSourceAndAnEmptyHistoryNoScreens) {
  EXPECT_EQ(Current(), "<none>");
  EXPECT_EQ(Source(), "<none>");
  flow.NextScreen("main");
  EXPECT_EQ(Source(), "<none>");
  // The first screen ends no stay.
  EXPECT_TRUE(steps.empty());
}

TEST_F(ScreenFlowTest, StaysAreRoundedToWholeSecondsHalvesToEven) {
  struct Row {
    double seconds;
    int32_t announced;
  };
  // 2.5 and 3.5 lie halfway and go to the even neighbours 2 and 4. A stay of 0.3 seconds is
  // announced with 0, so it is the measured time, not the rounded one, that must be above zero.
  for (const Row row : {Row{2.5, 2}, Row{3.5, 4}, Row{0.3, 0}, Row{1.6, 2}}) {
    // Drops the stay on "b" that the end of the previous round announced, so that one step remains
    // to be checked.
    steps.clear();
    flow.NextScreen("a");
    After(row.seconds, "b");
    ASSERT_EQ(steps.size(), 1u) << row.seconds;
    EXPECT_EQ(steps[0], (Step{"a", row.announced})) << row.seconds;
    // Back to a fresh stay on "a" for the next row, announced in the same way.
    After(1, "a");
  }
}

TEST_F(ScreenFlowTest, AStayOfNoTimeIsNotAnnounced) {
  flow.NextScreen("main");
  flow.NextScreen("shop");
  EXPECT_TRUE(steps.empty());
  // A clock set back gives a negative stay, which is not announced either.
  clock->Advance(platform::TimeSpan::FromSeconds(-5));
  flow.NextScreen("main");
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(NamesOf(flow.ScreensBacklog()), (Names{"main", "shop", "main"}));
}

// Closing puts the covered screen into the history again as a new entry. The popup then no longer
// counts as open, so the second close adds no entry and ends no stay.
TEST_F(ScreenFlowTest, AClosedPopupReturnsToTheScreenItCoveredOnce) {
  flow.NextScreen("main");
  clock->Advance(platform::TimeSpan::FromSeconds(2));
  flow.OpenPopUp("hint_screen_exp");
  clock->Advance(platform::TimeSpan::FromSeconds(3));
  flow.ClosePopUp();
  EXPECT_EQ(NamesOf(flow.ScreensBacklog()), (Names{"main", "hint_screen_exp", "main"}));
  EXPECT_EQ(steps, (std::vector<Step>{{"main", 2}, {"hint_screen_exp", 3}}));

  clock->Advance(platform::TimeSpan::FromSeconds(3));
  flow.ClosePopUp();
  EXPECT_EQ(flow.ScreensBacklog().size(), 3u);
  EXPECT_EQ(steps.size(), 2u);
}

// With no screen underneath there is nothing to return to. The popup stays current, and its four
// seconds are not announced.
TEST_F(ScreenFlowTest, APopupOverAnEmptyHistoryClosesToNothing) {
  flow.OpenPopUp("settings");
  clock->Advance(platform::TimeSpan::FromSeconds(4));
  flow.ClosePopUp();
  EXPECT_EQ(NamesOf(flow.ScreensBacklog()), Names{"settings"});
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(Current(), "settings");
}

// Both announcements count from the moment the screen was entered: 10, then 10 + 5 = 15. With an
// empty history there is no stay to announce.
TEST_F(ScreenFlowTest, TriggerEventAnnouncesTheCurrentStayWithoutEndingIt) {
  flow.TriggerEvent();
  EXPECT_TRUE(steps.empty());
  flow.NextScreen("fishing");
  clock->Advance(platform::TimeSpan::FromSeconds(10));
  flow.TriggerEvent();
  clock->Advance(platform::TimeSpan::FromSeconds(5));
  flow.TriggerEvent();
  EXPECT_EQ(steps, (std::vector<Step>{{"fishing", 10}, {"fishing", 15}}));
  EXPECT_EQ(flow.ScreensBacklog().size(), 1u);
}

// Does without the fixture, which subscribes on construction. The three seconds on "main" pass
// unheard and are not delivered later; the subscriber gets only the stay that ends after it
// joined.
TEST(ScreenFlowNoListener, StaysAreMeasuredButNotAnnouncedWithoutASubscriber) {
  auto clock = std::make_shared<platform::FakeDeviceClock>();
  platform::ScopedDeviceClock scopedClock{clock};
  PlayerScreenFlowManager flow;
  flow.NextScreen("main");
  clock->Advance(platform::TimeSpan::FromSeconds(3));
  flow.NextScreen("shop");
  std::vector<Step> late;
  auto subscription = flow.ScreenFlowStep.Add([&](const std::string& name, int32_t seconds) { late.emplace_back(name, seconds); });
  clock->Advance(platform::TimeSpan::FromSeconds(4));
  flow.NextScreen("main");
  EXPECT_EQ(late, (std::vector<Step>{{"shop", 4}}));
  subscription->Dispose();
}

}  // namespace
}  // namespace game::analytics
