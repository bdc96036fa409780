// The quest-event analytics over the real marker sets and reward table: the
// start of an event, quest completions and claims, points-track rewards with
// their places on the track, the screen's open and close records (built,
// sent nowhere), and the markers it cannot place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/analytics/quest_events/quest_event_analytics_listener.h"
#include "game/analytics/quest_events/quest_events_analytics_data.h"
#include "game/analytics/quest_events/quest_events_analytics_model.h"
#include "game/analytics/tests/families_rig.h"
#include "game/features/quest_events/conversion/quest_event_conversion.h"
#include "game/features/quest_events/data/quest_event_records.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/networking/api_protocol.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/collection_rewards/achievements_data.h"
#include "game/ui/view_entries.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/async/cancellation.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/main_thread_queue.h"

namespace game::analytics::quest_events {
namespace {

namespace an = services::analytics;
namespace fqe = features::quest_events;
using analytics::testing::SentEvent;
using analytics::testing::Strings;
using services::balancing::testing::json;
using services::balancing::testing::Rows;
using CaptureOp = Orvendal::Logger::CapturingLogWriter::Op;

// Builds one row of the reward table. Each item is a string of type, subtype and amount, so
// "Currency,1,500" is later expected as {"Type":"Currency","SubType":1,"Amount":500}. An empty
// list gives a reward without items.
json RewardRow(int eventId, int points, std::vector<std::string> items) {
  return {{"EventId", eventId}, {"QuestPointsRequired", points}, {"Rewards", items}};
}

// Appends the typical player's parameters after the event's own. The tests compare whole parameter
// lists, so the own parameters have to be given in the order in which the model writes them.
an::SdkParameters WithPlayerState(an::SdkParameters own) {
  for (auto& parameter : analytics::testing::TypicalPlayerState()) own.push_back(parameter);
  return own;
}

// Joins the model to the listener through the one shared data object. Tests act on the markers,
// the screen state or the started event; the model turns that into a record in the data, the
// listener builds the analytics model from it and publishes it on the bus, and the recorder keeps
// what arrives.
class QuestEventsAnalyticsTest : public services::balancing::testing::BalancingTest {
 protected:
  // Runs in dependency order: balancing rows and player state, then signal declarations, then the
  // recordings, then the listener and last the model. With the recordings in place before the
  // model exists, anything published from its construction on would be counted too.
  void SetUp() override {
    BalancingTest::SetUp();
    // Event 4's track needs 100, 250, 250 and 500 points; event 7 has a
    // reward without items.
    Load({{"QuestEventRewardGSI", Rows({{"41", RewardRow(4, 100, {"Currency,1,500"})},
                                        {"42", RewardRow(4, 250, {"Rod,7,1", "Currency,1,10"})},
                                        {"43", RewardRow(4, 250, {"Chests,2,1"})},
                                        {"44", RewardRow(4, 500, {"Lure,3,1"})},
                                        {"71", RewardRow(7, 50, {"Currency,2,5"})},
                                        {"72", RewardRow(7, 80, {})}})}});
    // Fills the inventory and the player-state fakes with the values that WithPlayerState expects
    // at the end of each full parameter list.
    state.SetTypicalPlayer(*inventory);
    bus->DeclareSignal<QuestEventsStartAnalyticsModel>();
    bus->DeclareSignal<QuestEventsOpenEventAnalyticsModel>();
    bus->DeclareSignal<QuestEventsCloseEventAnalyticsModel>();
    bus->DeclareSignal<QuestEventsRewardEventAnalyticsModel>();
    bus->DeclareSignal<QuestEventsQuestProgressAnalyticsModel>();
    // Start, progress and reward models are recorded as sent events, with a name and parameters.
    // Open and close models are kept as the objects themselves, because they are not SDK models
    // and the tests read their fields directly.
    started = recorder.Sent<QuestEventsStartAnalyticsModel>();
    progress = recorder.Sent<QuestEventsQuestProgressAnalyticsModel>();
    rewards = recorder.Sent<QuestEventsRewardEventAnalyticsModel>();
    opened = recorder.Kept<QuestEventsOpenEventAnalyticsModel>();
    closed = recorder.Kept<QuestEventsCloseEventAnalyticsModel>();

    // The pointer argument only tells the compiler which factory to make. Callers pass a null
    // pointer cast to that type, and it is not read.
    auto sources = [this]<class Factory>(Factory*) {
      return std::make_shared<Factory>(inventory, state.equippedLure, state.equippedRod, state.boosters, state.duel, state.cards);
    };
    // The listener is built on the same data object as the model and before it, so it already
    // listens when the model writes its first record.
    listener = std::make_shared<QuestEventAnalyticsListener>(
        std::make_shared<an::AnalyticsService>(bus), data,
        std::make_shared<QuestEventsStartAnalyticsModelFactory>(sources(static_cast<QuestEventsStartAnalyticsModel::Factory*>(nullptr))),
        std::make_shared<QuestEventsOpenEventAnalyticsModelFactory>(inventory),
        std::make_shared<QuestEventsCloseEventAnalyticsModelFactory>(inventory),
        std::make_shared<QuestEventsQuestProgressAnalyticsModelFactory>(
            sources(static_cast<QuestEventsQuestProgressAnalyticsModel::Factory*>(nullptr))),
        std::make_shared<QuestEventsRewardEventAnalyticsModelFactory>(
            sources(static_cast<QuestEventsRewardEventAnalyticsModel::Factory*>(nullptr))));
    // The balancing provider takes no arguments: the rewards it finds are the rows loaded at the
    // top of SetUp, so Load has to come before any marker is added.
    model = std::make_shared<QuestEventsAnalyticsModel>(data, systemData, screen, std::make_shared<fqe::QuestEventBalancingProvider>(),
                                                        markers, questEvents);
  }
  // Takes the chain apart from its source: the model goes before the listener it feeds, and the
  // recordings after both. The log writer was installed globally by a field initialiser, so it is
  // removed here to keep later tests from writing to it.
  void TearDown() override {
    model.reset();
    listener.reset();
    recorder.Clear();
    Orvendal::Logger::Log::SetLogger(nullptr);
    BalancingTest::TearDown();
  }

  // Event 4, finishing `secondsLeft` from now, with 320 points and quests at
  // (1, 0) and (2, 0).
  void Activate(int64_t secondsLeft = 90 * 60 + 54) {
    // Start and end are both measured from one reading of the time. The default leaves 90 * 60 +
    // 54 = 5454 seconds, which is reported as 90 minutes; a negative value puts the end in the
    // past.
    const auto now = Quellbay::Utils::CustomDateTimeUtils::Now();
    using R = fqe::RewardStatus;
    // The event carries reward 41 only, yet the tests also report 42, 43 and 44. Their items and
    // places come from the balancing rows, not from this list.
    auto reward = std::make_shared<fqe::QuestEventRewardData>(41, 4, true, 100, std::vector<fqe::ItemValue>{}, R::Closed, false,
                                                              false, false);
    // This quest supplies the expected progress parameters: 40 points, and 5 and 12 as
    // quest_value1 and quest_value2.
    auto catchFish = std::make_shared<fqe::QuestData>(401, fqe::ChapterIndexQuestIndex{1, 0},
                                                      fqe::QuestConditionType::CatchXFishWithYId, "Catch 5 of fish 12", 40,
                                                      R::Opened, 5.f, 5, 12);
    // Its status is Closed, and a marker for it is still reported: the status does not decide
    // whether a completion is sent.
    auto winDuels = std::make_shared<fqe::QuestData>(402, fqe::ChapterIndexQuestIndex{2, 0}, fqe::QuestConditionType::WinXDuels,
                                                     "Win 3 duels", 60, R::Closed, 0.f, 3, 0);
    // Each quest's chapter index agrees with the chapter that holds it. There is no chapter 3,
    // which the test of markers that cannot be placed relies on.
    std::vector<fqe::QuestEventChapterDataPtr> chapters{
        std::make_shared<fqe::QuestEventChapterData>(fqe::EventIdChapterIndex{4, 1}, false, 0,
                                                     std::vector<fqe::QuestDataPtr>{catchFish}, true),
        std::make_shared<fqe::QuestEventChapterData>(fqe::EventIdChapterIndex{4, 2}, false, 100,
                                                     std::vector<fqe::QuestDataPtr>{winDuels}, true)};
    // Makes the event the active one. Without this call the screen and the markers record nothing.
    // The 320 points given here come back as total_point and TotalPoints.
    systemData->SetActiveQuest(std::make_shared<fqe::QuestEventData>(
        4, "Spring Tide", fqe::QuestEventResourceIds{}, 320, 320, false, now - platform::TimeSpan::FromMinutes(60),
        now + platform::TimeSpan::FromSeconds(secondsLeft), std::vector<fqe::QuestEventRewardDataPtr>{reward}, chapters));
  }
  // Adds up all five recordings, so a result of 0 rules out a record of any of the five kinds, not
  // only of the one a test provokes.
  int Published() const {
    return static_cast<int>(started->size() + progress->size() + rewards->size() + opened->size() + closed->size());
  }
  // The family's own warnings (the store's reader writes some of its own).
  Strings Warnings() const {
    // Keeps only the lines that begin with the model's own prefix, in the order they were written,
    // so that the tests can compare the exact list.
    Strings own;
    for (const auto& line : analytics::testing::LinesOf(*logWriter, CaptureOp::Warning))
      if (line.starts_with("[QuestEventsAnalyticsModel]")) own.push_back(line);
    return own;
  }

  // Fields are initialised in the order of declaration. The writer comes first so that it is in
  // place before the objects below are built.
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> logWriter = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  std::shared_ptr<platform::FakeDeviceClock> clock =
      std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2024, 3, 1, 10, 0, 0));
  // Puts the fake clock in place for the life of the fixture. It has to follow the clock it refers
  // to.
  platform::ScopedDeviceClock clockScope{clock};
  platform::engine::FrameDriver engine;
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<player_state::testing::FakeGameBalancingProvider> gameBalancing =
      std::make_shared<player_state::testing::FakeGameBalancingProvider>();
  // The main-thread runner passed last is a shared pointer that owns nothing: it only points into
  // the engine field. The engine is declared above the inventory, so it is destroyed later and the
  // pointer stays valid for as long as the fixture holds the inventory.
  std::shared_ptr<player_state::UserInventory> inventory = std::make_shared<player_state::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), gameBalancing,
      std::make_shared<player_state::CustomFishValidator>(std::make_shared<player_state::ItemConsts>(appEvents, gameBalancing)),
      appEvents, std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
  analytics::testing::PlayerStateFakes state;
  std::shared_ptr<platform::di::SignalBus> bus = std::make_shared<platform::di::SignalBus>();
  analytics::testing::BusRecorder recorder{bus};
  // The only link between the model and the listener. Both must be given this same object, or
  // records would be written where nobody listens.
  std::shared_ptr<QuestEventsAnalyticsData> data = std::make_shared<QuestEventsAnalyticsData>();
  std::shared_ptr<fqe::QuestEventsSystemData> systemData = std::make_shared<fqe::QuestEventsSystemData>();
  std::shared_ptr<ui::QuestEventsViewEntryData> screen = std::make_shared<ui::QuestEventsViewEntryData>();
  std::shared_ptr<services::collection_rewards::AchievementsData> markers =
      std::make_shared<services::collection_rewards::AchievementsData>();
  // Only its started event is heard.
  std::shared_ptr<fqe::QuestEventsModel> questEvents = std::make_shared<fqe::QuestEventsModel>(
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr);
  // These stay null until SetUp asks the recorder for them, so Published() may be called only
  // after that.
  std::shared_ptr<std::vector<SentEvent>> started, progress, rewards;
  std::shared_ptr<std::vector<QuestEventsOpenEventAnalyticsModel>> opened;
  std::shared_ptr<std::vector<QuestEventsCloseEventAnalyticsModel>> closed;
  std::shared_ptr<QuestEventAnalyticsListener> listener;
  std::shared_ptr<QuestEventsAnalyticsModel> model;
};

// Truncation shows only on negative times. -90 seconds is -1.5 minutes and gives -1, where
// rounding down would give -2; -30 seconds is -0.5 and gives 0 instead of -1.
TEST_F(QuestEventsAnalyticsTest, AStartedEventIsSentWithItsMinutesTillTheEndTruncatedTowardZero) {
  struct Case {
    int64_t secondsLeft;
    int32_t minutes;
  };
  // Every round replaces the active event with another of the same id and announces it. All three
  // are sent, so a repeated id does not suppress a start.
  for (const Case c : {Case{90 * 60 + 54, 90}, Case{-90, -1}, Case{-30, 0}}) {
    Activate(c.secondsLeft);
    questEvents->OnQuestEventStarted.Invoke();
  }
  ASSERT_EQ(started->size(), 3u);
  EXPECT_EQ((*started)[0].Name, "gp_questEventStart");
  EXPECT_EQ((*started)[0].Parameters, WithPlayerState({an::IntParam("minutes_till_end", 90), an::IntParam("event_id", 4)}));
  EXPECT_EQ((*started)[1].Param("minutes_till_end"), an::IntParam("minutes_till_end", -1));
  EXPECT_EQ((*started)[2].Param("minutes_till_end"), an::IntParam("minutes_till_end", 0));
}

// Adding a quest marker means completion and removing it means the claim. The key is the event id
// followed by the chapter and the quest's index in it.
TEST_F(QuestEventsAnalyticsTest, AQuestIsSentWhenCompletedAndAgainWhenItsRewardIsClaimed) {
  Activate();
  markers->QuestCompleted().AddItem({4, {1, 0}});
  markers->QuestCompleted().RemoveItem({4, {1, 0}});
  // Another event's marker keeps its own id; the rest is the active event's.
  markers->QuestCompleted().AddItem({9, {2, 0}});

  ASSERT_EQ(progress->size(), 3u);
  EXPECT_EQ((*progress)[0].Name, "gp_questEventQuestProgress");
  // The points, the type, the two values and the description come from quest 401, found by chapter
  // 1 and index 0. The minutes and the total come from the active event.
  EXPECT_EQ((*progress)[0].Parameters,
            WithPlayerState({an::IntParam("minutes_till_end", 90), an::IntParam("event_id", 4), an::TextParam("action", "complete"),
                             an::IntParam("points", 40), an::IntParam("total_point", 320), an::IntParam("chapter", 1),
                             an::TextParam("quest_type", "CatchXFishWithYId"), an::IntParam("quest_value1", 5),
                             an::IntParam("quest_value2", 12), an::TextParam("quest_description", "Catch 5 of fish 12")}));
  EXPECT_EQ((*progress)[1].Param("action"), an::TextParam("action", "claim"));
  // The marker names event 9, which is not active. The quest is still looked up by chapter and
  // index in active event 4, so (2, 0) finds the duel quest, and only event_id is taken from the
  // marker.
  const SentEvent& other = (*progress)[2];
  EXPECT_EQ(other.Param("event_id"), an::IntParam("event_id", 9));
  EXPECT_EQ(other.Param("minutes_till_end"), an::IntParam("minutes_till_end", 90));
  EXPECT_EQ(other.Param("chapter"), an::IntParam("chapter", 2));
  EXPECT_EQ(other.Param("quest_type"), an::TextParam("quest_type", "WinXDuels"));
}

// A reward's place is 1 plus the number of rewards of that event that need fewer points. Rewards
// with equal points share a place, and the places they take up are skipped afterwards.
TEST_F(QuestEventsAnalyticsTest, APointsRewardIsSentWithItsFirstItemAndItsPlaceOnTheTrack) {
  Activate();
  for (int16_t id : {41, 42, 43, 44}) markers->QuestEventPointReached().AddItem({4, id});
  // Removing the marker of reward 41 is its claim. It is the fifth record and repeats place 1 from
  // the unlock.
  markers->QuestEventPointReached().RemoveItem({4, 41});
  // Event 7 is not active either, but its reward is found: point rewards are looked up in the
  // balancing rows by the marker's own event id, unlike quests, which come from the active event.
  markers->QuestEventPointReached().AddItem({7, 71});

  ASSERT_EQ(rewards->size(), 6u);
  EXPECT_EQ((*rewards)[0].Name, "gp_questEventReward");
  EXPECT_EQ((*rewards)[0].Parameters,
            WithPlayerState({an::IntParam("minutes_till_end", 90), an::IntParam("event_id", 4),
                             an::TextParam("reward", "{\"Type\":\"Currency\",\"SubType\":1,\"Amount\":500}"),
                             an::TextParam("action", "unlock"), an::IntParam("reward_num", 1)}));
  std::vector<an::SdkParameter> places;
  for (size_t i = 0; i < 4; ++i) places.push_back((*rewards)[i].Param("reward_num"));
  // For the points 100, 250, 250 and 500, nothing lies below the first, one reward below each of
  // the next two and three below the last, which gives 1, 2, 2 and 4.
  EXPECT_EQ(places, (std::vector<an::SdkParameter>{an::IntParam("reward_num", 1), an::IntParam("reward_num", 2),
                                                   an::IntParam("reward_num", 2), an::IntParam("reward_num", 4)}));
  // Reward 42 holds a rod and currency. Only the first item in the row's order is reported.
  EXPECT_EQ((*rewards)[1].Param("reward"), an::TextParam("reward", "{\"Type\":\"Rod\",\"SubType\":7,\"Amount\":1}"));
  EXPECT_EQ((*rewards)[4].Param("action"), an::TextParam("action", "claim"));
  EXPECT_EQ((*rewards)[4].Param("reward_num"), an::IntParam("reward_num", 1));
  EXPECT_EQ((*rewards)[5].Param("event_id"), an::IntParam("event_id", 7));
  EXPECT_EQ((*rewards)[5].Param("reward"), an::TextParam("reward", "{\"Type\":\"Currency\",\"SubType\":2,\"Amount\":5}"));
}

// Activate is deliberately left out. The absence of an active event is silent, in contrast to a
// marker that an active event cannot place, which is warned about.
TEST_F(QuestEventsAnalyticsTest, WithoutAnActiveEventTheScreenAndTheMarkersRecordNothing) {
  screen->WriteState().SetValue({true, ui::Destination::None});
  screen->WriteState().SetValue({false, ui::Destination::MainMenu});
  markers->QuestCompleted().AddItem({4, {1, 0}});
  markers->QuestCompleted().RemoveItem({4, {1, 0}});
  markers->QuestEventPointReached().AddItem({4, 41});
  EXPECT_EQ(Published(), 0);
  EXPECT_EQ(Warnings(), Strings{});
}

// Covers three separate failures: no such chapter in the active event, no row for reward 99, and a
// row for reward 72 that has no items. Each marker gives one warning and no record.
TEST_F(QuestEventsAnalyticsTest, AMarkerTheEventCannotPlaceRecordsNothingAndWarnsOnce) {
  Activate();
  markers->QuestCompleted().AddItem({4, {3, 0}});
  markers->QuestEventPointReached().AddItem({4, 99});
  markers->QuestEventPointReached().AddItem({7, 72});
  EXPECT_EQ(Published(), 0);
  // A missing row and an empty item list give the same wording. The quest warning names both the
  // active event and the marker's event, while the reward warnings name only the marker's event,
  // hence the 7 in the last one.
  EXPECT_EQ(Warnings(),
            (Strings{"[QuestEventsAnalyticsModel] The active quest event 4 has no quest at chapter 3, index 0; the complete of "
                     "event 4 is not reported.",
                     "[QuestEventsAnalyticsModel] Quest event 4 has no reward items for point reward 99; the unlock is not reported.",
                     "[QuestEventsAnalyticsModel] Quest event 7 has no reward items for point reward 72; the unlock is not reported."}));
}

TEST_F(QuestEventsAnalyticsTest, TheScreensOpeningAndClosingAreBuiltWithTheLocationButNeverForwarded) {
  // Checked at compile time, so giving either model the SDK base breaks the build here.
  static_assert(!std::is_base_of_v<an::IAnalyticsSdkModel, QuestEventsOpenEventAnalyticsModel>);
  static_assert(!std::is_base_of_v<an::IAnalyticsSdkModel, QuestEventsCloseEventAnalyticsModel>);
  Activate();
  using D = ui::Destination;
  // The first value says whether the screen is open. The destination matters on closing: it
  // decides the exit type.
  screen->WriteState().SetValue({true, D::None});
  screen->WriteState().SetValue({false, D::MainMenu});
  // Walks through the remaining destinations, None among them. Each round opens the screen before
  // closing it, because each opening and each closing is counted below.
  for (const D destination : {D::Fishing, D::Duel, D::Shop, D::LureScreen, D::RodScreen, D::Collections, D::Chests, D::None}) {
    screen->WriteState().SetValue({true, D::None});
    screen->WriteState().SetValue({false, destination});
  }

  // One round to the main menu and eight in the loop make nine openings and, further down, nine
  // closings.
  ASSERT_EQ(opened->size(), 9u);
  EXPECT_EQ((*opened)[0].TotalPoints, 320);
  EXPECT_EQ((*opened)[0].EventId, 4);
  EXPECT_EQ((*opened)[0].MinutesTillEnd, 90);
  // The inventory contributes a single property to this record, the current location, instead of
  // the full player state that the sent events carry.
  EXPECT_EQ((*opened)[0].UserInventoryProperties.size(), 1u);
  EXPECT_EQ(an::GetUserInventorySdkParams((*opened)[0]), an::SdkParameters{an::IntParam("current_location", 3)});
  ASSERT_EQ(closed->size(), 9u);
  // Only the first closing led to the main menu, and it alone is an "exit". The eight others are
  // "go", even the one whose destination is None.
  EXPECT_EQ((*closed)[0].ExitType, "exit");
  for (size_t i = 1; i < closed->size(); ++i) EXPECT_EQ((*closed)[i].ExitType, "go") << i;
  EXPECT_EQ((*closed)[0].TotalPoints, 320);
}

// Emptying the marker sets at once must not look like a row of claims. Nor does the model remember
// what it has reported, so a marker that comes back after the reset counts as new.
TEST_F(QuestEventsAnalyticsTest, ClearedMarkersAreNoClaimAndMarkersRestoredAfterwardsAreReportedAgain) {
  Activate();
  markers->QuestCompleted().AddItem({4, {1, 0}});
  markers->QuestEventPointReached().AddItem({4, 44});
  markers->ResetAll();
  // The two records are the completion and the unlock from before the reset. A claim raised by
  // ResetAll would make it more.
  EXPECT_EQ(Published(), 2);
  markers->QuestCompleted().AddItem({4, {1, 0}});
  markers->QuestEventPointReached().AddItem({4, 44});
  ASSERT_EQ(progress->size(), 2u);
  EXPECT_EQ((*progress)[1].Param("action"), an::TextParam("action", "complete"));
  ASSERT_EQ(rewards->size(), 2u);
  EXPECT_EQ((*rewards)[1].Param("action"), an::TextParam("action", "unlock"));
}

// The event is active here, so the silence can only come from the disposal. The started event, the
// markers and the screen are each tried once, since the model listens to all three.
TEST_F(QuestEventsAnalyticsTest, AfterDisposalNothingIsRecorded) {
  Activate();
  model->Dispose();
  questEvents->OnQuestEventStarted.Invoke();
  markers->QuestCompleted().AddItem({4, {1, 0}});
  screen->WriteState().SetValue({true, ui::Destination::None});
  EXPECT_EQ(Published(), 0);
}

}  // namespace
}  // namespace game::analytics::quest_events
