// An event built from the server's record and the four quest tables: its
// art, dates, quests, rewards and chapters with their statuses; what fails
// the conversion; and the event and its holder afterwards (status, points,
// whether a completed event still has something to pay out).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/quest_events/conversion/quest_event_conversion.h"
#include "game/networking/api_protocol.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/collection_rewards/testing/marker_sets.h"
#include "libs/foundation/custom_date.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/cancellation.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"

namespace game::features::quest_events {
namespace {

using services::balancing::testing::json;
using services::balancing::testing::Rows;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using Q = QuestConditionType;
using R = RewardStatus;
using S = QuestEventStatus;
using Orvendal::Common::CustomDate;
using platform::TimeSpan;
using QuestEventProgressDTO = ::Common::Protocol::Data::QuestEventProgressDTO;

// In seconds, the unit of the record's dates.
constexpr int32_t kHour = 3600;

// The background id is left empty and the extra icon and popup ids are filled, so a converted
// event shows both the fallback and plain copying. The flag defaults to false; only event 3 sets
// it.
json EventRow(const std::string& spriteId, const std::string& featuringSpriteId, bool completeWithQuests = false) {
  return {{"Name", {{"EN", "Spring Tide"}}}, {"SpriteId", spriteId},          {"FeaturingSpriteId", featuringSpriteId},
          {"ExtraIconId", "qe_extra"},       {"BackgroundMaterialId", ""},     {"PopupMaterialId", "qe_popup"},
          {"CompleteImmediatelyAfterAllCompletedQuests", completeWithQuests}};
}
// The item string reads type, id, amount: "Rod,7,1" is expected back as the item {Rod, 7, 1}.
json RewardRow(int eventId, int points, const char* item) {
  return {{"EventId", eventId}, {"QuestPointsRequired", points}, {"Rewards", json::array({item})}};
}
// The event and chapter numbers are in the row's key, not in the row. A quest's index is its
// position in questIds, counted from zero: with {403, 404} under key "4,2", quest 404 becomes (2,
// 1).
json ChapterRow(int points, std::vector<int> questIds, bool hide = false) {
  return {{"HideRequirements", hide}, {"QuestPointsRequired", points}, {"QuestIds", questIds}};
}
// The description ends in X, so the test can rebuild the expected text from the target alone.
json QuestRow(const char* condition, int x, int y, std::vector<std::string> rewards) {
  return {{"QuestCondition", condition}, {"Description", {{"EN", std::string("Do it ") + std::to_string(x)}}},
          {"QuestValueX", x},          {"QuestValueY", y},
          {"Rewards", rewards}};
}

// Event 4: chapters 1 to 3 with six quests, four point rewards. Rows of other
// events sit between its rows: event 5 (a quest without quest points),
// event 6 (a reward but no chapter) and event 7 (nothing at all); event 3
// ends with its quests.
class QuestEventConversionTest : public services::balancing::testing::BalancingTest {
 protected:
  // Loads the tables after the base class has set itself up. A quest's points come from its
  // Currency 3 reward: quest 402 pays Currency 1 and 3 and is worth 20 points, while quest 501 has
  // no Currency 3 and makes event 5 fail. The order of rows and quest ids matters, since the tests
  // compare whole lists.
  void SetUp() override {
    BalancingTest::SetUp();
    Load({{"QuestEventGSI", Rows({{"1", EventRow("", "")},
                                  {"2", EventRow("", "")},
                                  {"3", EventRow("", "", true)},
                                  {"4", EventRow("qe_icon", "")},
                                  {"5", EventRow("", "")},
                                  {"6", EventRow("", "")},
                                  {"7", EventRow("", "")}})},
          {"QuestEventRewardGSI", Rows({{"41", RewardRow(4, 50, "Currency,1,100")},
                                        {"42", RewardRow(4, 200, "Rod,7,1")},
                                        {"51", RewardRow(5, 300, "Currency,1,1")},
                                        {"43", RewardRow(4, 100, "Chests,2,1")},
                                        {"44", RewardRow(4, 200, "Lure,3,1")},
                                        {"61", RewardRow(6, 10, "Card,5,1")},
                                        {"31", RewardRow(3, 10, "Card,5,1")}})},
          {"QuestEventChapterGSI", Rows({{"4,1", ChapterRow(0, {401, 402})},
                                         {"5,1", ChapterRow(0, {501})},
                                         {"4,2", ChapterRow(100, {403, 404}, true)},
                                         {"4,3", ChapterRow(150, {405, 406})},
                                         {"3,1", ChapterRow(0, {401})}})},
          {"QuestGSI", Rows({{"401", QuestRow("CatchXFishWithYId", 3, 12, {"Currency,3,10"})},
                             {"402", QuestRow("WinXDuels", 5, 0, {"Currency,1,50", "Currency,3,20"})},
                             {"403", QuestRow("UnlockXLocations", 2, 0, {"Currency,3,30"})},
                             {"404", QuestRow("OpenXLureboxes", 4, 0, {"Currency,3,40"})},
                             {"405", QuestRow("UseXBoosters", 1, 0, {"Currency,3,15"})},
                             {"406", QuestRow("SpendXUnitsOfYCurrency", 6, 2, {"Currency,3,25"})},
                             {"501", QuestRow("WinXDuels", 1, 0, {"Currency,1,50", "Currency,2,20"})}})}});
    // The event's points are the player's Currency 3 count, so a conversion starts at 100. That is
    // exactly what reward 43 and chapter 2 need, which puts both on the boundary.
    inventory->UpdateItemCount({ItemType::Currency, 3}, 100);
  }

  // The window reaches an hour to each side of the current time, so the event is running when made
  // and over once the clock moves two hours. Without progress entries its quests start at zero.
  std::shared_ptr<QuestEventDTO> Record(uint8_t eventId, std::vector<QuestEventProgressDTO> progresses = {}) {
    auto dto = std::make_shared<QuestEventDTO>();
    dto->QuestEventId = eventId;
    dto->StartDate = CustomDate::Now() - kHour;
    dto->FinishDate = CustomDate::Now() + kHour;
    dto->QuestEventProgresses = std::move(progresses);
    return dto;
  }
  // Does both steps, so a failure in either one reaches the test as an exception.
  std::shared_ptr<QuestEventData> Convert(std::shared_ptr<QuestEventDTO> dto) { return factory.Create(std::move(dto))->ToQuestEventData(); }
  // Markers have to be added before Convert, which gives quests and rewards their first statuses.
  // A marker means that a reached goal still waits to be claimed.
  void Mark(uint8_t eventId, uint8_t chapter, uint8_t quest) { markers->QuestCompleted().AddItem({eventId, {chapter, quest}}); }
  void MarkReward(uint8_t eventId, int16_t rewardId) { markers->QuestEventPointReached().AddItem({eventId, rewardId}); }

  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>();
  // Puts the fake clock in force for as long as the fixture lives, which is why Advance() can move
  // an event from running to ended without waiting.
  platform::ScopedDeviceClock scopedClock{clock};
  // Declared before the inventory, which keeps a pointer to its main thread, so it is also
  // destroyed after the inventory member.
  platform::engine::FrameDriver engine;
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<player_state::testing::FakeGameBalancingProvider> balancing =
      std::make_shared<player_state::testing::FakeGameBalancingProvider>();
  // The main-thread runner is passed through an aliasing shared_ptr with an empty owner: it points
  // at the engine's queue but does not keep it alive. The engine member must therefore outlive the
  // inventory.
  std::shared_ptr<player_state::UserInventory> inventory = std::make_shared<player_state::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), balancing,
      std::make_shared<player_state::CustomFishValidator>(std::make_shared<player_state::ItemConsts>(appEvents, balancing)),
      appEvents, std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
  // Shared with the status service below, so markers a test adds here are the ones the service
  // looks up.
  std::shared_ptr<services::collection_rewards::testing::MarkerSets> markers = std::make_shared<services::collection_rewards::testing::MarkerSets>();
  std::shared_ptr<RewardStatusService> statuses = std::make_shared<RewardStatusService>(markers);
  // Members are built before SetUp() runs, so this provider exists before the tables are loaded
  // and has to read them when asked, not when constructed. The inventory and the service must be
  // declared above it.
  DtoToDataCaster::Factory factory{inventory, statuses, std::make_shared<QuestEventBalancingProvider>()};
};

// Covers a full conversion of event 4. The progress entries and markers are chosen so that the
// quests show the three reward statuses, and the rewards do the same from the 100 points.
TEST_F(QuestEventConversionTest, TheEventTakesItsArtDatesQuestsRewardsAndChaptersFromTheRecordAndTheTables) {
  // Markers of another event count; a marker of a quest below its target does not.
  Mark(9, 1, 0);
  // Quest 403 stands at 1 of 2, so it stays Closed in spite of this marker.
  Mark(4, 2, 0);
  MarkReward(9, 41);
  auto dto = Record(4, {{9, 9, 401, 50},    // a stray entry: no quest at (9, 9)
                        {1, 0, 401, 3},     // at X, marked
                        {1, 1, 402, 7},     // above X, no marker
                        {1, 1, 402, 0},     // a second entry of (1, 1): the first counts
                        {2, 0, 403, 1},     // below X, marked
                        {2, 1, 999, 4}});  // the entry's quest id is not compared
  const auto event = Convert(dto);

  EXPECT_EQ(event->Id(), 4);
  EXPECT_EQ(event->Name(), "Spring Tide");
  // The row names no featuring icon, so the icon is used twice; the empty background id becomes
  // the placeholder name.
  EXPECT_EQ(event->Resources(), (QuestEventResourceIds{"qe_icon", "qe_icon", "qe_extra", "UnfilledStorage", "qe_popup"}));
  EXPECT_FALSE(event->ShouldQuestsCompleteEvent());
  EXPECT_TRUE(Convert(Record(3))->ShouldQuestsCompleteEvent());
  EXPECT_EQ(event->StartDate(), CustomDate::DateTimeFromSeconds(dto->StartDate));
  EXPECT_EQ(event->FinishDate(), CustomDate::DateTimeFromSeconds(dto->FinishDate));
  EXPECT_EQ(event->Points().Value(), 100);
  EXPECT_EQ(event->ServerPoints().Value(), 100);
  // The window is already open, but conversion does not work out the event's status; that takes an
  // UpdateStatus() call.
  EXPECT_EQ(event->Status().Value(), S::Pending);

  struct QuestCase {
    uint8_t chapter, quest;
    int16_t protoId;
    Q condition;
    int32_t pointsReward;
    float progress;
    int32_t x, y;
    R status;
  };
  // Quest (1, 0) is at 3 of 3 with a marker, so Opened. Quest (1, 1) is at 7 of 5 without one, so
  // Claimed. Chapter 3 has no progress entries, so its quests stand at 0 and are Closed.
  const std::vector<QuestCase> quests = {
      {1, 0, 401, Q::CatchXFishWithYId, 10, 3, 3, 12, R::Opened},
      {1, 1, 402, Q::WinXDuels, 20, 7, 5, 0, R::Claimed},
      {2, 0, 403, Q::UnlockXLocations, 30, 1, 2, 0, R::Closed},
      {2, 1, 404, Q::OpenXLureboxes, 40, 4, 4, 0, R::Claimed},
      {3, 0, 405, Q::UseXBoosters, 15, 0, 1, 0, R::Closed},
      {3, 1, 406, Q::SpendXUnitsOfYCurrency, 25, 0, 6, 2, R::Closed},
  };
  // Stops the test on a wrong count, since the loop indexes the event's list by the expected one.
  ASSERT_EQ(event->Quests().size(), quests.size());
  for (size_t i = 0; i < quests.size(); ++i) {
    const auto& want = quests[i];
    const auto& quest = *event->Quests()[i];
    SCOPED_TRACE(want.protoId);
    EXPECT_EQ(quest.Index(), (ChapterIndexQuestIndex{want.chapter, want.quest}));
    EXPECT_EQ(quest.ProtoId(), want.protoId);
    EXPECT_EQ(quest.Condition(), want.condition);
    EXPECT_EQ(quest.Description(), "Do it " + std::to_string(want.x));
    EXPECT_EQ(quest.PointsReward(), want.pointsReward);
    EXPECT_EQ(quest.XProgress().Value(), want.progress);
    EXPECT_EQ(quest.XValue(), want.x);
    EXPECT_EQ(quest.YValue(), want.y);
    EXPECT_EQ(quest.Status().Value(), want.status);
  }

  // With 100 points, reward 41 needs 50 and has a marker, so it is Opened; 43 needs 100 and has
  // none, so it is Claimed; 42 and 44 need 200 and stay Closed. The card flag is expected for the
  // rod and the lure but not for the chest or the currency.
  struct RewardCase {
    int16_t key;
    int32_t points;
    bool final, rod, card, chest;
    R status;
  };
  // Two rows share the highest requirement: the first in table order is final.
  // 100 points reach the reward of exactly 100.
  const std::vector<RewardCase> rewards = {
      {41, 50, false, false, false, false, R::Opened},
      {42, 200, true, true, true, false, R::Closed},
      {43, 100, false, false, false, true, R::Claimed},
      {44, 200, false, false, true, false, R::Closed},
  };
  ASSERT_EQ(event->Rewards().size(), rewards.size());
  for (size_t i = 0; i < rewards.size(); ++i) {
    const auto& want = rewards[i];
    const auto& reward = *event->Rewards()[i];
    SCOPED_TRACE(want.key);
    EXPECT_EQ(reward.Key(), want.key);
    EXPECT_EQ(reward.EventId(), 4);
    EXPECT_EQ(reward.PointsRequired(), want.points);
    EXPECT_EQ(reward.IsFinalReward(), want.final);
    EXPECT_EQ(reward.IsRod(), want.rod);
    EXPECT_EQ(reward.IsCard(), want.card);
    EXPECT_EQ(reward.IsChest(), want.chest);
    EXPECT_EQ(reward.Status().Value(), want.status);
  }
  // Rewards 42 and 44 tie at 200, so the final reward's key shows which one was picked, while the
  // maximum is the same for both.
  EXPECT_EQ(event->FinalReward()->Key(), 42);
  EXPECT_EQ(event->MaxPoints(), 200);
  EXPECT_EQ(event->Rewards()[1]->Rewards(), (std::vector<ItemValue>{{ItemType::Rod, 7, 1}}));

  struct ChapterCase {
    uint8_t index;
    bool hide;
    int32_t points;
    bool opened;
  };
  // 100 points open the chapter that needs exactly 100.
  const std::vector<ChapterCase> chapters = {{1, false, 0, true}, {2, true, 100, true}, {3, false, 150, false}};
  ASSERT_EQ(event->Chapters().size(), chapters.size());
  for (size_t i = 0; i < chapters.size(); ++i) {
    const auto& want = chapters[i];
    const auto& chapter = *event->Chapters()[i];
    SCOPED_TRACE(int(want.index));
    EXPECT_EQ(chapter.Key(), (EventIdChapterIndex{4, want.index}));
    EXPECT_EQ(chapter.HideRequirements(), want.hide);
    EXPECT_EQ(chapter.QuestPointsRequired(), want.points);
    EXPECT_EQ(chapter.IsOpened().Value(), want.opened);
    ASSERT_EQ(chapter.Quests().size(), 2u);
    // Compares pointers: the chapter and the event must hold the same quest object, so a status
    // set through one is seen through the other. Each chapter has two quests, so chapter 3, at i =
    // 2, starts at position 4 of the event's list.
    EXPECT_EQ(chapter.Quests()[0], event->Quests()[2 * i]);
  }
}

// Each event lacks a different piece. Event 7 has neither rewards nor chapters and must report the
// missing rewards, so the order of the converter's checks is part of what is tested.
TEST_F(QuestEventConversionTest, AnEventTheTablesCannotFullyDescribeIsNotBuilt) {
  struct Case {
    uint8_t eventId;
    std::string message;
  };
  const std::vector<Case> cases = {
      {5, "No correct reward in quest #501"},
      {6, "Chapters are empty (Parameter 'chapters')"},
      {7, "Sequence contains no matching element"},  // no reward rows
      {8, "Sequence contains no matching element"},  // no event row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.eventId));
    // Caught by hand rather than with EXPECT_THROW so that the message can be compared. The
    // failure line is reached only if the conversion returned.
    try {
      Convert(Record(c.eventId));
      ADD_FAILURE() << "built";
    } catch (const platform::Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  try {
    // A missing record must be refused by Create itself, before there is a caster to convert with.
    factory.Create(nullptr);
    ADD_FAILURE() << "made for no record";
  } catch (const platform::NullReferenceException& e) {
    EXPECT_STREQ(e.what(), "QuestEventDTO should not be null");
  }
}

// Contrasts the filtered lookups, which skip what they do not find, with the single lookup, which
// throws.
TEST_F(QuestEventConversionTest, TheLookupsFilterByEventAndKeepTheTablesKeyOrder) {
  QuestEventBalancingProvider tables;
  std::vector<int16_t> rewardKeys;
  for (const auto& [key, row] : tables.GetEventRewards(4)) rewardKeys.push_back(key);
  // Row 51 lies between 42 and 43 in the table but belongs to event 5, so it must be left out
  // without disturbing the order.
  EXPECT_EQ(rewardKeys, (std::vector<int16_t>{41, 42, 43, 44}));
  std::vector<int16_t> questKeys;
  // The ids are asked for out of order and with one that has no row: the result follows the table,
  // giving 401, 406, 501, and 77 is dropped silently.
  for (const auto& [key, row] : tables.GetQuestsByIds({406, 401, 501, 77})) questKeys.push_back(key);
  EXPECT_EQ(questKeys, (std::vector<int16_t>{401, 406, 501}));
  EXPECT_EQ(tables.GetEventChapters(5).size(), 1u);
  EXPECT_TRUE(tables.GetEventChapters(6).empty());
  EXPECT_EQ(tables.GetQuestById(402).second->QuestValueX(), 5);
  // 402 + 65536 narrowed would be 402.
  EXPECT_THROW(tables.GetQuestById(402 + 65536), platform::InvalidOperationException);
  EXPECT_THROW(tables.GetQuestById(77), platform::InvalidOperationException);
}

// The ids are listed as icon, featuring, extra, background, popup. The featuring id tries the icon
// first and the placeholder only when that is empty too. The third case shows that it does not
// work the other way: an empty icon does not borrow the featuring id.
TEST(QuestEventResourceIdsTest, AnEmptyIdFallsBackAndTheFeaturingIconToTheIcon) {
  struct Case {
    const char* sprite;
    const char* featuring;
    QuestEventResourceIds expected;
  };
  const std::vector<Case> cases = {
      {"icon", "", {"icon", "icon", "UnfilledStorage", "bg", "UnfilledStorage"}},
      {"", "", {"UnfilledStorage", "UnfilledStorage", "UnfilledStorage", "bg", "UnfilledStorage"}},
      {"", "feat", {"UnfilledStorage", "feat", "UnfilledStorage", "bg", "UnfilledStorage"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sprite) + "/" + c.featuring);
    EXPECT_EQ(QuestEventResourceIds::FromRow(c.sprite, c.featuring, "", "bg", ""), c.expected);
  }
}

// Quests and rewards follow the same rule, so one table checks both. The markers belong to event
// 7, yet the calls pass no event id, which is how a marker from any event comes to count.
TEST(RewardStatusServiceTest, ReachedIsOpenedWhileAnyEventsMarkerWaitsElseClaimed) {
  auto markers = std::make_shared<services::collection_rewards::testing::MarkerSets>();
  markers->QuestCompleted().AddItem({7, {2, 1}});
  markers->QuestEventPointReached().AddItem({7, 30});
  RewardStatusService service(markers);
  struct Case {
    const char* what;
    int32_t required, current;
    bool marked;
    R expected;
  };
  const std::vector<Case> cases = {
      {"below", 10, 9, true, R::Closed},       {"equal, marked", 10, 10, true, R::Opened},
      {"above, marked", 10, 11, true, R::Opened}, {"equal, not marked", 10, 10, false, R::Claimed},
      {"below, not marked", 10, 0, false, R::Closed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The unmarked index is the marked one with its numbers swapped, so a lookup that confused
    // chapter and quest would find a marker and fail the case.
    const ChapterIndexQuestIndex index = c.marked ? ChapterIndexQuestIndex{2, 1} : ChapterIndexQuestIndex{1, 2};
    EXPECT_EQ(service.CalculateQuestStatus(index, c.required, c.current), c.expected);
    EXPECT_EQ(service.CalculateRewardStatus(int16_t(c.marked ? 30 : 31), c.required, c.current), c.expected);
  }

  // A quest's progress is cut to whole units against its target.
  QuestData quest(1, {2, 1}, Q::WinXDuels, "", 5, R::Closed, 2.9f, 3, 0);
  // 2.9 is cut to 2, which is below the target of 3. At 3.0 the target is met, and the marker at
  // (2, 1) makes the quest Opened rather than Claimed.
  EXPECT_EQ(service.CalculateQuestStatus(quest), R::Closed);
  quest.SetProgress(3.0f);
  EXPECT_EQ(service.CalculateQuestStatus(quest), R::Opened);

  std::vector<QuestEventRewardDataPtr> rewards = {
      std::make_shared<QuestEventRewardData>(30, 7, false, 20, std::vector<ItemValue>{}, R::Closed, false, false, false),
      std::make_shared<QuestEventRewardData>(31, 7, true, 25, std::vector<ItemValue>{}, R::Opened, false, false, false),
      std::make_shared<QuestEventRewardData>(32, 7, false, 40, std::vector<ItemValue>{}, R::Claimed, false, false, false)};
  // Each reward starts with a status it must lose. At 30 points, reward 30 needs 20 and has a
  // marker, so Closed becomes Opened; 31 needs 25 without a marker, so Opened becomes Claimed; 32
  // needs 40, so even Claimed goes back to Closed.
  service.UpdateRewards(rewards, 30);
  EXPECT_EQ(rewards[0]->Status().Value(), R::Opened);
  EXPECT_EQ(rewards[1]->Status().Value(), R::Claimed);
  EXPECT_EQ(rewards[2]->Status().Value(), R::Closed);
}

// The event and its holder once built.
class QuestEventRecordsTest : public QuestEventConversionTest {
 protected:
  // The same chapters and rewards with the event's end-with-quests flag given.
  std::shared_ptr<QuestEventData> WithFlag(const QuestEventData& event, bool completeWithQuests) {
    // Passes on the source's rewards and chapters instead of building new ones, so a status set
    // through one of these events also shows in the others. Tests therefore set the statuses again
    // for each event made here. The quests are not passed separately; they come with the chapters.
    return std::make_shared<QuestEventData>(event.Id(), event.Name(), event.Resources(), event.Points().Value(),
                                            event.ServerPoints().Value(), completeWithQuests, event.StartDate(),
                                            event.FinishDate(), event.Rewards(), event.Chapters());
  }
  // Writes the statuses directly, whatever the progress, points and markers would give.
  void SetAll(const QuestEventData& event, R quests, R rewards) {
    for (const auto& quest : event.Quests()) quest->SetStatus(quests);
    for (const auto& reward : event.Rewards()) reward->SetStatus(rewards);
  }
  QuestEventsSystemData holder;
};

TEST_F(QuestEventRecordsTest, TheStatusIsPendingUntilUpdatedAndTheHolderFollowsIt) {
  // A holder that has not yet been given an event reports Pending; one whose event was taken away
  // reports Empty, as the end of this test shows.
  EXPECT_EQ(holder.Status().Value(), S::Pending);
  EXPECT_FALSE(holder.HasActiveQuestEvent());
  EXPECT_THROW(holder.Require("no event"), platform::InvalidOperationException);

  const auto event = Convert(Record(4));
  std::vector<S> seen;
  // The callback writes to a local vector by reference, so the subscription is disposed of before
  // the test ends. Only one Pending is expected for both the subscription and the first event,
  // because setting an event with the same status is no change.
  auto subscription = holder.Status().Subscribe([&seen](S status) { seen.push_back(status); });
  holder.SetActiveQuest(event);
  EXPECT_EQ(holder.Require("no event"), event);
  EXPECT_EQ(event->Status().Value(), S::Pending);  // started an hour ago, not yet updated
  event->UpdateStatus();
  EXPECT_EQ(holder.Status().Value(), S::InProgress);
  // The event ends one hour after it was made, so two hours take it past its finish.
  clock->Advance(TimeSpan::FromHours(2));
  event->UpdateStatus();
  EXPECT_EQ(holder.Status().Value(), S::Completed);

  // A replaced event's status is no longer followed.
  const auto next = Convert(Record(4));
  holder.SetActiveQuest(next);
  next->UpdateStatus();
  // Goes back to two hours before the first event was made, which is an hour before its start, so
  // its own status returns to Pending. The holder now follows the second event and must not report
  // this.
  clock->Advance(TimeSpan::FromHours(-4));
  event->UpdateStatus();
  EXPECT_EQ(event->Status().Value(), S::Pending);
  holder.SetActiveQuest(nullptr);
  // The second event has not started at this earlier time, so its status changes too; the list
  // below ends with Empty because the holder no longer listens.
  next->UpdateStatus();
  EXPECT_EQ(seen, (std::vector<S>{S::Pending, S::InProgress, S::Completed, S::Pending, S::InProgress, S::Empty}));
  subscription->Dispose();
}

// The cap is event 4's highest reward requirement, 200, so 250 is shown as 200. There is no lower
// limit: -5 is shown as it is.
TEST_F(QuestEventRecordsTest, ShownPointsStopAtTheFinalRequirementButNotAtZero) {
  const auto event = Convert(Record(4));
  struct Case {
    int32_t set, shown;
  };
  for (const auto& c : std::vector<Case>{{250, 200}, {200, 200}, {199, 199}, {-5, -5}}) {
    SCOPED_TRACE(c.set);
    event->SetPoints(c.set);
    EXPECT_EQ(event->Points().Value(), c.shown);
  }
}

// The clock does not move here, so an event can be Completed only through its quests. Opened
// counts as done just like Claimed; the rewards are set to Claimed throughout and play no part in
// the difference.
TEST_F(QuestEventRecordsTest, AllQuestsDoneEndTheEventBeforeItsTimeOnlyWithTheFlag) {
  const auto converted = Convert(Record(4));
  struct Case {
    bool flag;
    R quests;
    S expected;
  };
  const std::vector<Case> cases = {
      {true, R::Opened, S::Completed}, {true, R::Claimed, S::Completed}, {false, R::Claimed, S::InProgress}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.flag) + " " + std::to_string(int(c.quests)));
    const auto event = WithFlag(*converted, c.flag);
    // Has to come before UpdateStatus(), which judges the quests as they stand at that moment.
    SetAll(*event, c.quests, R::Claimed);
    event->UpdateStatus();
    EXPECT_EQ(event->Status().Value(), c.expected);
  }
  const auto event = WithFlag(*converted, true);
  SetAll(*event, R::Claimed, R::Claimed);
  // One unfinished quest is enough to keep the event running, even with the flag set.
  event->Quests().back()->SetStatus(R::Closed);
  event->UpdateStatus();
  EXPECT_EQ(event->Status().Value(), S::InProgress);
}

// An ended event can pay out if a reward is already open, or if the server's points plus those of
// quests waiting to be claimed reach a closed reward. In the last case 79 + 20 = 99 misses the 100
// of reward 43, so a waiting quest alone is not enough.
TEST_F(QuestEventRecordsTest, OnlyACompletedEventWithSomethingLeftToPayCanClaim) {
  struct Case {
    const char* what;
    bool ended;
    int32_t serverPoints;
    R openReward;
    bool expected;
  };
  // Quest 402 (20 points) waits; reward 43 needs 100, the others 50 and 200.
  const std::vector<Case> cases = {
      {"in progress with an opened reward", false, 0, R::Opened, false},
      {"ended with an opened reward", true, 0, R::Opened, true},
      {"90 and 20 reach 100", true, 90, R::Claimed, true},
      {"80 and 20 reach 100", true, 80, R::Claimed, true},
      {"79 and 20 fall short", true, 79, R::Claimed, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto event = Convert(Record(4));
    // Starts with everything paid out, then reopens just what the case needs: quest (1, 1), worth
    // 20 points, and reward 41 with the status from the table. The other three rewards are closed,
    // so only their requirements count.
    SetAll(*event, R::Claimed, R::Claimed);
    event->FindQuestByIndex({1, 1})->SetStatus(R::Opened);
    event->FindReward(41)->SetStatus(c.openReward);
    event->FindReward(43)->SetStatus(R::Closed);
    event->FindReward(42)->SetStatus(R::Closed);
    event->FindReward(44)->SetStatus(R::Closed);
    event->SetServerPoints(c.serverPoints);
    // The clock must move before UpdateStatus(), since the event does not notice by itself that
    // its time has passed.
    if (c.ended) clock->Advance(TimeSpan::FromHours(2));
    event->UpdateStatus();
    holder.SetActiveQuest(event);
    EXPECT_EQ(event->PointsWithOpenQuests(), c.serverPoints + 20);
    EXPECT_EQ(holder.CanClaimRewards(), c.expected);
    // Moves the clock back so that the next case starts from the same moment.
    if (c.ended) clock->Advance(TimeSpan::FromHours(-2));
  }
  // Without an event the holder must answer false rather than throw, unlike Require().
  holder.SetActiveQuest(nullptr);
  EXPECT_FALSE(holder.CanClaimRewards());
  EXPECT_EQ(holder.Status().Value(), S::Empty);
}

TEST_F(QuestEventRecordsTest, LookupsByKeyAndIndex) {
  const auto event = Convert(Record(4));
  EXPECT_EQ(event->FindReward(43)->PointsRequired(), 100);
  // Reward 51 exists in the table but belongs to event 5, so this event must not find it.
  EXPECT_THROW(event->FindReward(51), platform::InvalidOperationException);
  EXPECT_EQ(event->FindQuestByIndex({3, 1})->ProtoId(), 406);
  // Chapter 3 has quests 0 and 1 only. The Try form answers null for a missing index, while the
  // plain form throws, so callers that are unsure of an index need the former.
  EXPECT_EQ(event->TryFindQuestByIndex({3, 2}), nullptr);
  EXPECT_THROW(event->FindQuestByIndex({3, 2}), platform::InvalidOperationException);
}

}  // namespace
}  // namespace game::features::quest_events
