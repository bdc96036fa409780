// The bot's status panel: the queue of statuses with their show times, the
// permanent statuses, the contents' texts and the booster list.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/features/duels/screens/tests/duel_panels_fixture.h"
#include "libs/foundation/capturing_log_writer.h"

namespace game::features::duels::screens {
namespace {

// Puts the panel on a clock the test controls. A status is given with Set, time passes with Wait,
// and Shown tells which contents are active.
class OpponentStatusTest : public testing::DuelPanelsTest {
 protected:
  void SetUp() override {
    DuelPanelsTest::SetUp();
    Play(DuelType::Simple, {7});
    status = Status();
    // The clock and the show time are replaced before the bot is assigned. Both lambdas read the
    // fixture's members at each call, so moving `now` takes effect on the next read.
    status->_now = [this] { return now; };
    status->_showTime = [this] { return showTime; };
    panels.opponentStatus->AssignData(bot);
  }
  // Without a second argument the status carries a default throw; std::nullopt stands for a status
  // with no throw at all.
  void Set(BotStatus botStatus, std::optional<DuelRodThrowDTO> action = DuelRodThrowDTO{}) {
    bot->SetStatusData({botStatus, std::move(action)});
  }
  // Moves the clock on by `seconds`, a frame at a time.
  void Wait(double seconds) {
    // Steps of 0.1 do not add up exactly in binary, so the loop stops a hair early rather than run
    // one frame too many. The clock moves before the frame, so the frame already sees the new
    // time.
    const double until = now + seconds;
    while (now < until - 1e-9) {
      now += 0.1;
      Frames(1);
    }
  }
  // The names of the contents shown now.
  std::string Shown() const {
    // Every active content is listed, so comparing with a single name also proves that the others
    // are hidden, and an empty string means that none is shown.
    std::string shown;
    for (const auto& pair : status->_contents)
      if (pair.Content->gameObject().activeSelf()) shown += (shown.empty() ? "" : " ") + pair.Content->gameObject().name();
    return shown;
  }
  // Gives null both when the status has no content and when its content is of another type than T.
  template <class T>
  std::shared_ptr<T> Content(BotStatus botStatus) const {
    for (const auto& pair : status->_contents)
      if (pair.Status == botStatus) return std::dynamic_pointer_cast<T>(pair.Content);
    return nullptr;
  }

  std::shared_ptr<OpponentStatusController> status;
  // In seconds. With a show time of 2, the first passing status of a test ends at 1002.
  double now = 1000;
  double showTime = 2;
};

// Fishing is permanent and gives way to Casting at once. Casting ends at 1002, so the Fishing that
// arrives at 1000.2 is still waiting at 1001.8 and is shown by 1002.2.
TEST_F(OpponentStatusTest, APassingStatusKeepsItsWholeShowTimeBeforeTheQueuedOneAppears) {
  Set(BotStatus::Fishing);
  EXPECT_EQ(Shown(), "Fishing");
  Set(BotStatus::Casting);
  EXPECT_EQ(Shown(), "Cast");
  Wait(0.2);
  Set(BotStatus::Fishing);
  Wait(1.6);
  EXPECT_EQ(Shown(), "Cast");
  Wait(0.4);
  EXPECT_EQ(Shown(), "Fishing");
  Wait(30);
  EXPECT_EQ(Shown(), "Fishing") << "fishing stays until the next status";
}

TEST_F(OpponentStatusTest, EndTimesChainFromTheLastOneAndAreNotMovedUpToThePresent) {
  // Thinks ends at 1002; Casting, arriving at 1010, ends at 1004: already past.
  Set(BotStatus::Thinks);
  Wait(10);
  EXPECT_EQ(Shown(), "");
  Set(BotStatus::Casting);
  // Set shows the content at once; the next frame finds that its end has passed and hides it.
  EXPECT_EQ(Shown(), "Cast");
  Frames(1);
  EXPECT_EQ(Shown(), "");
}

// Caught lasts until 1002 and Thinks, whose content is named "Waiting", until 1004. The Fishing
// that arrives at 1002.1 therefore has to wait, and is shown at 1004.1 but not at 1003.7.
TEST_F(OpponentStatusTest, StatusesArrivingTogetherFollowOneShowTimeAfterAnother) {
  Set(BotStatus::Fishing);
  Set(BotStatus::Caught);
  Set(BotStatus::Thinks);
  EXPECT_EQ(Shown(), "Caught");
  Wait(1.9);
  EXPECT_EQ(Shown(), "Caught");
  Wait(0.2);
  EXPECT_EQ(Shown(), "Waiting");
  Set(BotStatus::Fishing);
  Wait(1.6);
  EXPECT_EQ(Shown(), "Waiting");
  Wait(0.4);
  EXPECT_EQ(Shown(), "Fishing");
}

TEST_F(OpponentStatusTest, AStatusWithoutContentHidesAllAndStillTakesItsTime) {
  // Removes the pair, so Thinks still goes through the queue but finds nothing to show. Casting
  // must wait until 1002 all the same.
  std::erase_if(status->_contents, [](const BotStatusContentPair& pair) { return pair.Status == BotStatus::Thinks; });
  Set(BotStatus::Fishing);
  Set(BotStatus::Thinks);
  EXPECT_EQ(Shown(), "");
  Set(BotStatus::Casting);
  Wait(1.9);
  EXPECT_EQ(Shown(), "");
  Wait(0.2);
  EXPECT_EQ(Shown(), "Cast");
}

TEST_F(OpponentStatusTest, AttachingAgainLeavesOneRoutineOnTheQueue) {
  Set(BotStatus::Thinks);
  Set(BotStatus::Casting);
  panels.opponentStatus->AssignData(bot);
  // Assigning again, even the same bot, empties the queue and stops the routine.
  EXPECT_EQ(status->QueuedCount(), 0u);
  EXPECT_FALSE(status->ShowRunning());
  // Casting ends at 1004, after Thinks' 1002 in the chain; the old routine
  // would have hidden it at 1002 and shown the old queue's entry.
  Set(BotStatus::Caught);
  // Caught is still shown at 1002.5, so its end was not counted afresh from 1000: the chain of end
  // times outlasts the new assignment.
  Wait(2.5);
  EXPECT_EQ(Shown(), "Caught");
  Wait(4);
  EXPECT_EQ(Shown(), "");
}

TEST_F(OpponentStatusTest, TheContentsTextsComeFromTheThrow) {
  struct Case {
    int16_t bonusId;
    const char* title;
  };
  // Id 0 lies outside the range 1 to 4 and gets the same plain title as id 1.
  for (const Case& c : {Case{1, "Rival Cast"}, Case{2, "Rival Nice Cast"}, Case{3, "Rival Great Cast"},
                        Case{4, "Rival Perfect Cast"}, Case{0, "Rival Cast"}}) {
    SCOPED_TRACE(c.bonusId);
    EXPECT_EQ(CastStatusContent::TitleKey(c.bonusId), c.title);
  }
  DuelRodThrowDTO action;
  action.BotBaitBonusId = 1;
  Set(BotStatus::Casting, action);
  EXPECT_EQ(Content<CastStatusContent>(BotStatus::Casting)->_title->text(), "Rival Cast");

  struct Points {
    double points;
    const char* text;
  };
  // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14, while 99.4 simply rounds
  // down to 99.
  for (const Points& c : {Points{12.5, "12"}, Points{13.5, "14"}, Points{99.4, "99"}}) {
    SCOPED_TRACE(c.points);
    action.Points = c.points;
    // Starts each round with an empty queue. Fishing then gives way at once, so Caught fills in
    // its text without the clock being moved.
    panels.opponentStatus->AssignData(bot);
    Set(BotStatus::Fishing);
    Set(BotStatus::Caught, action);
    EXPECT_EQ(Content<CaughtStatusContent>(BotStatus::Caught)->_points->text(), c.text);
  }

  // No throw: a warning, and the content keeps its texts.
  panels.opponentStatus->AssignData(bot);
  Set(BotStatus::Fishing);
  Set(BotStatus::Caught, std::nullopt);
  EXPECT_EQ(Shown(), "Caught");
  // This is the text left by the last round of the loop above.
  EXPECT_EQ(Content<CaughtStatusContent>(BotStatus::Caught)->_points->text(), "99");
  const auto warnings = logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning);
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Somehow current action is null"), warnings.end());
}

TEST_F(OpponentStatusTest, ABoosterListShowsAsManyBoostersAsItHasViews) {
  const auto slot = std::static_pointer_cast<SimpleFishPointsController>(
      View<SimpleDuelParticipantController>(panels.player)->_fishPointsView);
  const auto list = std::static_pointer_cast<BoosterListController>(slot->_boosters);
  ASSERT_EQ(list->_items.size(), 3u);
  // Two more boosters than there are views: the first three are shown in the given order and the
  // last two are dropped.
  const std::vector<BoosterTypeEnum> five{BoosterTypeEnum::Weight, BoosterTypeEnum::Chance, BoosterTypeEnum::Speed,
                                          BoosterTypeEnum::Sonar, BoosterTypeEnum::Luck};
  slot->UpdateBoosters(five);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(list->_items[i]->gameObject().activeSelf());
    EXPECT_EQ(list->_items[i]->Booster(), five[i]);
  }
  // A shorter list has to switch off the views that the longer one had used.
  slot->UpdateBoosters({BoosterTypeEnum::Luck});
  EXPECT_TRUE(list->_items[0]->gameObject().activeSelf());
  EXPECT_FALSE(list->_items[1]->gameObject().activeSelf());
  EXPECT_FALSE(list->_items[2]->gameObject().activeSelf());
  slot->HideBoosters();
  EXPECT_FALSE(list->gameObject().activeSelf());
  EXPECT_EQ(list->_background->color(), platform::engine::Color::clear());
}

}  // namespace
}  // namespace game::features::duels::screens
