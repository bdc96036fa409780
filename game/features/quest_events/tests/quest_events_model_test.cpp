// The quest events model on the frame loop and a fake device clock: when a
// push or forced message starts an event and when it waits, the start and
// end timers, the force-claim flag, the points bar, and markers that the
// event cannot place.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/features/quest_events/conversion/quest_event_conversion.h"
#include "game/features/quest_events/tests/threshold_reward_status.h"
#include "game/features/quest_events/model/new_quest_event_persistence_model.h"
#include "game/features/quest_events/model/quest_events_forced_start.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/quest_events/network/quest_events_network_handler_face.h"
#include "game/networking/api_protocol.h"
#include "game/networking/local_preferences.h"
#include "game/networking/testing/fake_global_config.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "game/services/collection_rewards/testing/marker_sets.h"
#include "game/services/app_services/testing/raising_push_messaging.h"
#include "game/ui/screens_model.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/async/cancellation.h"
#include "platform/async/clock_timers.h"
#include "platform/async/main_thread.h"
#include "platform/engine/frame_driver.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"

namespace game::features::quest_events {
namespace {

using Orvendal::Logger::CapturingLogWriter;
using platform::DateTime;
using platform::TimeSpan;
using platform::async::Task;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using Dto = ::Common::Protocol::Data::QuestEventDTO;
using Page = ui::ScreenPageType;

// Reads the device clock that is installed at the moment, so a test calls it with its Rig already
// in place; the times then count from the rig's fixed noon.
DateTime Now() { return Quellbay::Utils::CustomDateTimeUtils::Now(); }

class FakeNetwork final : public IQuestEventsNetworkHandler {
 public:
  // Notes the state at the moment of the request, not after it: whether the waiting id is still in
  // the preferences and which thread calls. The call is logged before the hold, so an unanswered
  // request counts too.
  Task<QuestEventPtr> StartQuestEvent(uint8_t eventId) override {
    calls.push_back("create " + std::to_string(eventId));
    cachedAtCreate.push_back(preferences->Plain().HasKey(NewQuestEventPersistenceModel::CachedNewEventSaveKey));
    onMainThread.push_back(platform::async::IsMainThread());
    if (holdCreates) return held.emplace_back().Task();
    auto dto = std::make_shared<Dto>();
    dto->QuestEventId = eventId;
    return Task<QuestEventPtr>::FromResult(dto);
  }
  Task<QuestEventPtr> GetLastQuestEvent() override {
    calls.push_back("last");
    return Task<QuestEventPtr>::FromResult(lastEvent);
  }
  Task<Items> ClaimQuests(std::vector<Index> quests) override {
    // The number of quests goes into the log, not their indices. The single claims and the reward
    // claims below answer with no items and leave no trace in `calls`.
    calls.push_back("claim quests " + std::to_string(quests.size()));
    return Task<Items>::FromResult(Items{});
  }
  Task<Items> ClaimQuest(Index) override { return Task<Items>::FromResult(Items{}); }
  Task<Items> ClaimRewards(std::vector<int16_t>) override { return Task<Items>::FromResult(Items{}); }
  Task<Items> ClaimReward(int16_t) override { return Task<Items>::FromResult(Items{}); }
#if ORV_DEVELOPER_TOOLS
  Task<void> CheatCompleteQuest(uint8_t, uint8_t) override { return Task<void>::CompletedTask(); }
  Task<void> CheatForceCompleteQuestEvent() override { return Task<void>::CompletedTask(); }
#endif

  std::shared_ptr<networking::LocalPreferences> preferences;
  // Start requests that stay unanswered.
  bool holdCreates = false;
  std::vector<platform::async::TaskCompletionSource<QuestEventPtr>> held;
  QuestEventPtr lastEvent;
  std::vector<std::string> calls;
  std::vector<bool> cachedAtCreate;
  std::vector<bool> onMainThread;
};

class Caster final : public IDtoToDataCaster {
 public:
  explicit Caster(std::shared_ptr<QuestEventData> questEvent) : _event(std::move(questEvent)) {}
  std::shared_ptr<QuestEventData> ToQuestEventData() const override { return _event; }

 private:
  std::shared_ptr<QuestEventData> _event;
};

// Hands out the event the test has built for the record's id.
class PrebuiltFactory final : public DtoToDataCaster::Factory {
 public:
  PrebuiltFactory() : Factory(nullptr, nullptr, nullptr) {}
  // The record must not be null, and `build` must be set first: calling an empty std::function
  // throws. The base class gets null collaborators, which this override does not touch.
  std::unique_ptr<IDtoToDataCaster> Create(std::shared_ptr<const QuestEventDTO> dto) const override {
    return std::make_unique<Caster>(build(*dto));
  }
  std::function<std::shared_ptr<QuestEventData>(const QuestEventDTO&)> build;
};

class EventRows final : public IQuestEventBalancingProvider {
 public:
  KeyRow<uint8_t, Grids::QuestEventGRSI> GetEventById(uint8_t eventId) const override {
    // An id without a row is an exception, not an empty row. The "no row 1" case relies on this to
    // show that a missing event sends no request and leaves no forced id behind.
    if (!ids.count(eventId)) throw platform::InvalidOperationException("Sequence contains no matching element");
    return {eventId, std::make_shared<Grids::QuestEventGRSI>()};
  }
  std::vector<KeyRow<int16_t, Grids::QuestEventRewardGRSI>> GetEventRewards(uint8_t) const override { return {}; }
  std::vector<KeyRow<EventIdChapterIndex, Grids::QuestEventChapterGRSI>> GetEventChapters(uint8_t) const override { return {}; }
  std::vector<KeyRow<int16_t, Grids::QuestGRSI>> GetQuestsByIds(const std::vector<int32_t>&) const override { return {}; }
  KeyRow<int16_t, Grids::QuestGRSI> GetQuestById(int32_t) const override { return {}; }
  std::set<uint8_t> ids{1, 2};
};

class AnyResponse final : public Orvendal::Protocol::BaseNetwork::INetworkAction {
 public:
  uint8_t Code() const override { return 83; }
  const std::string& CodeName() const override { return _name; }
  const Orvendal::Protocol::RecordType& RequestType() const override { return Orvendal::Protocol::RecordTypeOf<Dto>(); }

 private:
  std::string _name = "Any";
};

class Screens final : public ui::IScreenDataLayer {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<Page>& ActivePageType() const override { return page; }
  Page PrevActivePageType() const override { return Page::None; }
  platform::reactive::ReactiveProperty<Page> page{Page::MainGame};

 protected:
  std::shared_ptr<ui::IScreenPageData> FindPage(Page) const override { throw platform::InvalidOperationException("no pages"); }
};

// Event `id`: chapters 1 to 3 opening at 0, 20 and 40 points, two quests
// each worth 10 points, and point rewards 1 to 4 at 10, 30, 60 and 100 (the
// last one final).
struct EventShape {
  // `points` is what the bar shows and `serverPoints` the total known from the server. Equal
  // values leave nothing to animate; 0 and 45 make the bar run from 0 to 45.
  DateTime start;
  DateTime finish;
  int32_t points = 0;
  int32_t serverPoints = 0;
};

// Chapter 1 is built open and the rewards all Closed, whatever points the shape gives: with 30
// points chapter 2 is still built shut, although it opens at 20. Opening the others is left to the
// model.
std::shared_ptr<QuestEventData> MakeEvent(uint8_t id, const EventShape& shape) {
  std::vector<QuestEventChapterDataPtr> chapters;
  for (uint8_t chapter = 1; chapter <= 3; ++chapter) {
    std::vector<QuestDataPtr> quests;
    for (uint8_t quest = 0; quest < 2; ++quest)
      quests.push_back(std::make_shared<QuestData>(static_cast<int16_t>(chapter * 10 + quest), ChapterIndexQuestIndex{chapter, quest},
                                                   QuestConditionType::CatchXFishInPVE, "quest", 10, RewardStatus::Closed, 0.0f, 5, 0));
    chapters.push_back(std::make_shared<QuestEventChapterData>(EventIdChapterIndex{id, chapter}, false, (chapter - 1) * 20,
                                                               std::move(quests), chapter == 1));
  }
  std::vector<QuestEventRewardDataPtr> rewards;
  const int32_t required[] = {10, 30, 60, 100};
  for (int16_t key = 1; key <= 4; ++key)
    rewards.push_back(std::make_shared<QuestEventRewardData>(key, id, key == 4, required[key - 1], std::vector<ItemValue>{},
                                                             RewardStatus::Closed, false, false, false));
  return std::make_shared<QuestEventData>(id, "Event", QuestEventResourceIds{}, shape.points, shape.serverPoints, false, shape.start,
                                          shape.finish, std::move(rewards), std::move(chapters));
}

// Everything the model talks to, real where it can be; one per case.
struct Rig {
  Rig() {
    network->preferences = preferences;
    // Runs at each conversion, so the same id converted twice gives two separate objects with the
    // same dates; the reload test tells them apart by pointer. An id without an entry in `shapes`
    // falls back to `running`.
    factory->build = [this](const QuestEventDTO& dto) {
      built = MakeEvent(dto.QuestEventId, shapes.count(dto.QuestEventId) ? shapes[dto.QuestEventId] : running);
      return built;
    };
  }
  ~Rig() {
    // The model is null until Build or Initialize has run. Both objects are stopped while the
    // collaborators they listen to still exist; the members are destroyed after this body.
    if (model) model->Dispose();
    forcedStart->Dispose();
    appLifetime->Cancel();
  }

  void Build() {
    model = std::make_shared<QuestEventsModel>(systemData, network, push, markers, factory, inventory,
                                               std::make_shared<testing::ThresholdRewardStatus>(), binding, appLifetime, persistence,
                                               forcedStart, globalConfig, mainThread, screens, duel, fishing, preferences, timers);
  }
  // As at start-up: the main page comes after the model is initialised.
  void Initialize(std::shared_ptr<Dto> dto) {
    // A null record stands for a player without an event. Initialisation has two frames to finish;
    // the step after the change of page lets the model act on arriving at the main game.
    if (!model) Build();
    screens->page.SetValue(Page::Startup);
    auto task = model->Initialize(dto);
    engine.Step(2);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    screens->page.SetValue(Page::MainGame);
    engine.Step(1);
  }
  static std::shared_ptr<Dto> Record(uint8_t id) {
    auto dto = std::make_shared<Dto>();
    dto->QuestEventId = id;
    return dto;
  }
  // The two frames let the handling run on the main thread and a start request that follows from
  // it be answered.
  void Push(const std::string& value) {
    push->RaiseDataMessage({{"EventID", value}});
    engine.Step(2);
  }
  void Pass(TimeSpan span) {
    clock->Advance(span);
    engine.Step(2);
  }
  // 0 is a valid id, so a missing key has to be told apart from a stored 0. The key is spelled out
  // here, so that a changed constant, which would strand ids already saved, fails the tests.
  std::optional<int> Cached() const {
    if (!preferences->Plain().HasKey("CachedNewEvent")) return std::nullopt;
    return preferences->Plain().GetInt("CachedNewEvent");
  }
  // -1 means that nothing has been saved; 0 is a value that the model does write, when the last
  // completed quest has been claimed.
  int Saved() const { return preferences->Plain().GetInt("FishingSinceRewardGot", -1); }
  void SetFishings(int32_t total) { inventory->UpdateItemCount({ItemType::Counter, 1}, total); }
  QuestEventDataPtr Active() const { return systemData->ActiveQuestEvent().Value(); }
  std::vector<std::string> Errors() const { return log->Texts(CapturingLogWriter::Op::Error); }
  std::vector<std::string> Warnings() const { return log->Texts(CapturingLogWriter::Op::Warning); }
  // An added marker completes the quest and a deleted one means that it has been claimed. The
  // event id in the marker is fixed at 4, so this helper works for a rig that runs event 4.
  void CompleteMarker(uint8_t chapter, uint8_t quest, bool added) {
    networking::ChangePropertiesDTO delta;
    std::vector<::Common::Protocol::Data::QuestCompletedAchievementDTO> list{{4, chapter, quest, 0}};
    (added ? delta.QuestCompletedAchievementsAdded : delta.QuestCompletedAchievementsDeleted) = list;
    markers->UpdateRewards(delta);
    engine.Step(1);
  }

  std::shared_ptr<CapturingLogWriter> log = CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>(DateTime(2026, 6, 1, 12, 0, 0));
  // Has to stand above `running`, whose initialiser calls Now(); further down, those dates would
  // come from whatever clock was installed before and would not fit the fake one.
  platform::ScopedDeviceClock scopedClock{clock};
  platform::engine::FrameDriver engine;
  std::shared_ptr<platform::async::ManualClockTimers> timers = std::make_shared<platform::async::ManualClockTimers>();
  std::shared_ptr<networking::LocalPreferences> preferences = std::make_shared<networking::LocalPreferences>(
      std::make_shared<platform::storage::MemoryPreferences>(), std::make_shared<platform::storage::MemoryProtectedStore>());
  std::shared_ptr<QuestEventsSystemData> systemData = std::make_shared<QuestEventsSystemData>();
  std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
  std::shared_ptr<services::app_services::testing::RaisingPushMessaging> push =
      std::make_shared<services::app_services::testing::RaisingPushMessaging>();
  std::shared_ptr<services::collection_rewards::testing::MarkerSets> markers = std::make_shared<services::collection_rewards::testing::MarkerSets>();
  std::shared_ptr<PrebuiltFactory> factory = std::make_shared<PrebuiltFactory>();
  std::shared_ptr<networking::ApiOperationHandlerBinding> binding = std::make_shared<networking::ApiOperationHandlerBinding>();
  std::shared_ptr<platform::async::CancellationTokenSource> appLifetime = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<player_state::UserInventory> inventory =
      std::make_shared<player_state::UserInventory>(binding, nullptr, nullptr, appEvents, appLifetime, nullptr);
  std::shared_ptr<NewQuestEventPersistenceModel> persistence = std::make_shared<NewQuestEventPersistenceModel>(preferences);
  std::shared_ptr<EventRows> rows = std::make_shared<EventRows>();
  std::shared_ptr<QuestEventsForcedStart> forcedStart =
      std::make_shared<QuestEventsForcedStart>(appEvents, systemData, rows, preferences);
  // With a limit of 15, a quest left unclaimed since round 3 raises the force flag at round 18.
  std::shared_ptr<networking::testing::FakeGlobalConfigBalancingProvider> globalConfig =
      std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>(networking::testing::GlobalConfigValues{.FishingToForceQuestEvent = 15});
  // An aliasing pointer with an empty owner: it points at the runner inside `engine` and does not
  // delete it. `engine` is declared above, so it outlives this pointer.
  std::shared_ptr<platform::engine::IMainThreadRunner> mainThread{std::shared_ptr<void>(), &engine.MainThread()};
  std::shared_ptr<Screens> screens = std::make_shared<Screens>();
  std::shared_ptr<player_state::DuelStateModel> duel = std::make_shared<player_state::DuelStateModel>(
      std::make_shared<player_state::testing::FakeDuelParticipantModel>(1),
      std::make_shared<player_state::testing::FakeDuelParticipantModel>(2),
      std::make_shared<player_state::testing::FakeGameRulesBalancing>());
  std::shared_ptr<player_state::FishingStateModel> fishing =
      std::make_shared<player_state::FishingStateModel>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // The shape of events without one of their own: running for a day.
  EventShape running{Now() - TimeSpan::FromHours(1), Now() + TimeSpan::FromDays(1)};
  std::map<uint8_t, EventShape> shapes;
  std::shared_ptr<QuestEventData> built;
  std::shared_ptr<QuestEventsModel> model;
};


TEST(QuestEventsModelTest, APushWaitsWhileThePlayerIsBusyAndOnlyTheLatestIdIsKept) {
  struct Case {
    std::string name;
    std::function<void(Rig&)> busy;
    std::vector<std::string> calls;
  };
  // Each case names a state that holds a push back. `calls` is what the network has seen by the
  // end, so an empty list means that neither 7 nor 9 was requested.
  const std::vector<Case> cases{
      {"fishing round", [](Rig& t) { t.fishing->IsFishingInProgress.SetValue(true); }, {}},
      {"duel", [](Rig& t) { t.duel->IsDuelUiActive.SetValue(true); }, {}},
      {"another page", [](Rig& t) { t.screens->page.SetValue(Page::ShopMenu); }, {}},
      {"rewards to claim",
       [](Rig& t) {
         // An opened reward plus a finish that has passed makes the rewards claimable. The ASSERT
         // proves the set-up, as otherwise the push could wait for another reason.
         t.Active()->Rewards()[0]->SetStatus(RewardStatus::Opened);
         t.Pass(TimeSpan::FromDays(2));
         ASSERT_TRUE(t.systemData->CanClaimRewards());
       },
       {}},
      // Initialisation still waits for the start of the cached event 5.
      {"before initialise",
       [](Rig& t) {
         t.model->Dispose();
         t.model.reset();
         t.preferences->Plain().SetInt("CachedNewEvent", 5);
         t.network->holdCreates = true;
         t.Build();
         t.screens->page.SetValue(Page::Startup);
         // The held request keeps this task open for the rest of the test, so nobody awaits it.
         // The 5 has left the preferences by then, which frees the single slot for the pushes.
         t.model->Initialize(nullptr).Forget();
         t.engine.Step(2);
         t.screens->page.SetValue(Page::MainGame);
       },
       {"create 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig t;
    t.Initialize(Rig::Record(4));
    c.busy(t);
    t.Push("7");
    t.Push("9");
    EXPECT_EQ(t.Cached(), 9);
    EXPECT_EQ(t.network->calls, c.calls);
  }
}

TEST(QuestEventsModelTest, APushFromAnotherThreadIsHandledOnTheMainThread) {
  Rig t;
  t.Initialize(nullptr);
  int started = 0;
  t.model->OnQuestEventStarted += [&] { ++started; };
  // join ends the raising thread before the check, so the empty list shows that the handler did
  // not call the network there; the request appears once the frame loop runs.
  std::thread([&] { t.push->RaiseDataMessage({{"EventID", "7"}}); }).join();
  EXPECT_TRUE(t.network->calls.empty());
  t.engine.Step(2);
  EXPECT_EQ(t.network->calls, std::vector<std::string>{"create 7"});
  EXPECT_EQ(t.network->onMainThread, std::vector<bool>{true});
  ASSERT_NE(t.Active(), nullptr);
  EXPECT_EQ(t.Active()->Id(), 7);
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(t.Cached());
}

TEST(QuestEventsModelTest, AnIdOutsideZeroTo255EndsTheMessageWithOneWarning) {
  Rig t;
  t.Initialize(Rig::Record(4));
  // The text is judged as well as the number: 256 and -1 are out of range, "+7", " 7" and "7a"
  // hold something besides digits, and "0007" is refused although its value would fit.
  for (const std::string value : {"256", "-1", "+7", " 7", "7a", "", "0007"}) {
    SCOPED_TRACE(value);
    t.log->Clear();
    t.Push(value);
    EXPECT_EQ(t.Warnings().size(), 1u);
  }
  t.log->Clear();
  // This key ends in "EventID" but is not that key, so the message must pass unnoticed: no entry
  // of any level, no request, nothing cached.
  t.push->RaiseDataMessage({{"ChampionshipEventID", "7"}});
  t.engine.Step(2);
  EXPECT_TRUE(t.log->Entries().empty());
  EXPECT_TRUE(t.network->calls.empty());
  EXPECT_FALSE(t.Cached());
}

TEST(QuestEventsModelTest, ACachedIdIsTakenOutBeforeItsStartRequest) {
  Rig t;
  t.preferences->Plain().SetInt("CachedNewEvent", 5);
  t.Initialize(nullptr);
  EXPECT_EQ(t.network->calls, std::vector<std::string>{"create 5"});
  // False here means that the key was gone when the request went out. Removed after the answer
  // instead, the id would still be stored if the run ended in between.
  EXPECT_EQ(t.network->cachedAtCreate, std::vector<bool>{false});
  ASSERT_NE(t.Active(), nullptr);
  EXPECT_EQ(t.Active()->Id(), 5);
}

// The waiting id is saved at every change: one left on disk after its start
// would be started again at the next run, and the server refuses a second
// event.
TEST(QuestEventsModelTest, TheWaitingIdIsSavedWhenCachedAndWhenTakenOut) {
  Rig t;
  // Needed for SaveCount: HasKey alone would already be satisfied by a value set in memory and not
  // yet saved. A store of another type makes this cast throw.
  auto& store = dynamic_cast<platform::storage::MemoryPreferences&>(t.preferences->Plain());
  t.Initialize(t.Record(4));
  t.fishing->IsFishingInProgress.SetValue(true);
  const int before = store.SaveCount();
  t.Push("7");
  EXPECT_EQ(t.Cached(), 7);
  EXPECT_GT(store.SaveCount(), before) << "cached, not saved";
  t.fishing->IsFishingInProgress.SetValue(false);
  const int cached = store.SaveCount();
  // The round is over, so the model may start the event that was held back. The count taken just
  // before leaves out the save made when the id was cached.
  auto started = t.model->TryStartCachedNewEvent();
  t.engine.Step(2);
  ASSERT_TRUE(started.IsCompletedSuccessfully());
  EXPECT_FALSE(t.Cached());
  EXPECT_GT(store.SaveCount(), cached) << "taken out, not saved";
}

TEST(QuestEventsModelTest, ACompletedEventGetsNoTimer) {
  Rig t;
  t.shapes[4] = {Now() - TimeSpan::FromDays(2), Now() - TimeSpan::FromDays(1)};
  t.Initialize(Rig::Record(4));
  EXPECT_EQ(t.systemData->Status().Value(), QuestEventStatus::Completed);
  EXPECT_EQ(t.timers->Pending(), 0u);
}

TEST(QuestEventsModelTest, APendingEventIsReloadedFromTheServerAtItsStart) {
  Rig t;
  t.shapes[4] = {Now() + TimeSpan::FromHours(2), Now() + TimeSpan::FromDays(1)};
  t.network->lastEvent = Rig::Record(4);
  t.Initialize(Rig::Record(4));
  const QuestEventDataPtr first = t.Active();
  EXPECT_EQ(t.systemData->Status().Value(), QuestEventStatus::Pending);

  // 119 minutes of the two hours are one minute short; the next minute lands exactly on the start.
  // That instant already counts as started, since the reloaded event has the same dates and is
  // InProgress.
  t.Pass(TimeSpan::FromMinutes(119));
  EXPECT_TRUE(t.network->calls.empty());
  EXPECT_EQ(t.systemData->Status().Value(), QuestEventStatus::Pending);
  t.Pass(TimeSpan::FromMinutes(1));
  EXPECT_EQ(t.network->calls, std::vector<std::string>{"last"});
  EXPECT_NE(t.Active(), first);
  EXPECT_EQ(t.systemData->Status().Value(), QuestEventStatus::InProgress);
  // The reloaded event's end timer replaces the start timer.
  EXPECT_EQ(t.timers->Pending(), 1u);
}

TEST(QuestEventsModelTest, TheEndTimerCompletesTheEventAtItsFinish) {
  Rig t;
  t.Initialize(Rig::Record(4));
  // `running` finishes 24 hours after the rig was built, so this stops one minute before. The
  // finish itself counts as over: the step that reaches it completes the event and leaves no timer
  // behind.
  t.Pass(TimeSpan::FromHours(24) - TimeSpan::FromMinutes(1));
  EXPECT_EQ(t.systemData->Status().Value(), QuestEventStatus::InProgress);
  t.Pass(TimeSpan::FromMinutes(1));
  EXPECT_EQ(t.systemData->Status().Value(), QuestEventStatus::Completed);
  EXPECT_EQ(t.timers->Pending(), 0u);
}

TEST(QuestEventsModelTest, TheForceFlagCountsRoundsSinceAQuestWasLeftUnclaimed) {
  Rig t;
  t.SetFishings(3);
  t.Initialize(Rig::Record(4));
  const auto& flag = t.systemData->ForcePlayerEnterScreenRequired();
  EXPECT_EQ(t.Saved(), -1);

  // Completing the quest stores the current total, 3, as the start of the count. With the limit of
  // 15, 17 - 3 = 14 leaves the flag down and 18 - 3 = 15 raises it.
  t.CompleteMarker(1, 0, true);
  EXPECT_EQ(t.Active()->Quests()[0]->Status().Value(), RewardStatus::Opened);
  EXPECT_EQ(t.Saved(), 3);
  EXPECT_FALSE(flag.Value());

  t.SetFishings(17);
  EXPECT_FALSE(flag.Value());
  t.SetFishings(18);
  EXPECT_TRUE(flag.Value());

  // The claim sets the saved count back to 0 and lowers the flag. 18 rounds minus 0 is above the
  // limit as well, so the difference alone must not raise it with no completed quest waiting.
  t.CompleteMarker(1, 0, false);
  EXPECT_EQ(t.Active()->Quests()[0]->Status().Value(), RewardStatus::Claimed);
  EXPECT_EQ(t.Saved(), 0);
  EXPECT_FALSE(flag.Value());
}

TEST(QuestEventsModelTest, NoAnimationWhenThePointsAreShownOrAtTheTop) {
  struct Case {
    int32_t points;
    int32_t serverPoints;
  };
  // 100 is the threshold of the final reward, so the bar stays there although the server counts
  // 150. At 30 and 30 the points are already shown.
  for (const Case c : {Case{100, 150}, Case{30, 30}}) {
    SCOPED_TRACE(c.points);
    Rig t;
    t.shapes[4] = t.running;
    t.shapes[4].points = c.points;
    t.shapes[4].serverPoints = c.serverPoints;
    t.Initialize(Rig::Record(4));
    int events = 0;
    t.model->OnProgressAnimationStarted += [&] { ++events; };
    t.model->OnProgressAnimationFinished += [&] { ++events; };
    t.model->StartAnimatePoints();
    t.engine.Step(90);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(t.Active()->Points().Value(), c.points);
  }
}

TEST(QuestEventsModelTest, ThePointsTweenOpensChaptersAndRewardsAsItPasses) {
  Rig t;
  t.Initialize(Rig::Record(4));
  int started = 0;
  int finished = 0;
  t.model->OnProgressAnimationStarted += [&] { ++started; };
  t.model->OnProgressAnimationFinished += [&] { ++finished; };
  t.inventory->UpdateItemCount({ItemType::Currency, 3}, 45);
  const QuestEventDataPtr active = t.Active();
  EXPECT_EQ(active->ServerPoints().Value(), 45);
  EXPECT_EQ(active->Points().Value(), 0);

  t.model->StartAnimatePoints();
  t.engine.Step(30);
  // Half of 45 is about 22. That is past 10 and 20, the marks of reward 1 and chapter 2, and short
  // of 30 and 40, those of reward 2 and chapter 3.
  const int32_t halfway = active->Points().Value();
  EXPECT_GE(halfway, 20);
  EXPECT_LT(halfway, 30);
  EXPECT_TRUE(active->Chapters()[1]->IsOpened().Value());
  EXPECT_FALSE(active->Chapters()[2]->IsOpened().Value());
  EXPECT_EQ(active->Rewards()[0]->Status().Value(), RewardStatus::Opened);
  EXPECT_EQ(active->Rewards()[1]->Status().Value(), RewardStatus::Closed);

  // A restart drops the running tween without its finish.
  t.model->StartAnimatePoints();
  // Seventy frames are more than a whole tween. 45 passes chapter 3 at 40 and reward 2 at 30 but
  // not reward 3 at 60. The dropped tween reported a start and no finish, hence two to one.
  t.engine.Step(70);
  EXPECT_EQ(active->Points().Value(), 45);
  EXPECT_TRUE(active->Chapters()[2]->IsOpened().Value());
  EXPECT_EQ(active->Rewards()[1]->Status().Value(), RewardStatus::Opened);
  EXPECT_EQ(active->Rewards()[2]->Status().Value(), RewardStatus::Closed);
  EXPECT_EQ(started, 2);
  EXPECT_EQ(finished, 1);
}

TEST(QuestEventsModelTest, TheFirstEventIsForcedOnceWhenTheGameIsEntered) {
  struct Case {
    std::string name;
    std::set<uint8_t> rows;
    std::optional<int> forcedBefore;
    std::vector<std::string> calls;
    int forcedAfter;
  };
  // `forcedAfter` is the stored id, with -1 for a key that is absent. Without a row for event 1
  // nothing is recorded, so the event is not marked as forced.
  const std::vector<Case> cases{
      {"fresh player", {1, 2}, std::nullopt, {"create 1"}, 1},
      {"forced before", {1, 2}, 1, {}, 1},
      {"no row 1", {2}, std::nullopt, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig t;
    t.rows->ids = c.rows;
    if (c.forcedBefore) t.preferences->Plain().SetInt("ForcedEvent", *c.forcedBefore);
    t.Initialize(nullptr);
    t.appEvents->OnStorageSynced.Trigger();
    t.appEvents->OnGameEntered.Trigger();
    t.engine.Step(2);
    EXPECT_EQ(t.network->calls, c.calls);
    EXPECT_EQ(t.preferences->Plain().GetInt("ForcedEvent", -1), c.forcedAfter);
  }
}

TEST(QuestEventsModelTest, TheSecondEventIsForcedOnceAfterAnEventCompletes) {
  Rig t;
  // Event 1 uses the default shape and ends in a day, exactly when event 2 begins. One minute
  // later the first is completed and the second, just requested, is already InProgress.
  t.shapes[2] = {Now() + TimeSpan::FromDays(1), Now() + TimeSpan::FromDays(30)};
  t.Initialize(nullptr);
  t.appEvents->OnStorageSynced.Trigger();
  t.appEvents->OnGameEntered.Trigger();
  t.engine.Step(2);
  ASSERT_EQ(t.network->calls, std::vector<std::string>{"create 1"});

  t.Pass(TimeSpan::FromDays(1) + TimeSpan::FromMinutes(1));
  t.engine.Step(2);
  EXPECT_EQ(t.network->calls, (std::vector<std::string>{"create 1", "create 2"}));
  EXPECT_EQ(t.preferences->Plain().GetInt("ForcedEvent"), 2);
  EXPECT_EQ(t.systemData->Status().Value(), QuestEventStatus::InProgress);

  // Event 2 reaches its own finish as well, and its completion must not send a third request.
  t.Pass(TimeSpan::FromDays(30));
  t.engine.Step(2);
  EXPECT_EQ(t.systemData->Status().Value(), QuestEventStatus::Completed);
  EXPECT_EQ(t.network->calls.size(), 2u);
}

TEST(QuestEventsModelTest, AMarkerTheEventCannotPlaceIsLoggedAndTheRestOfTheDeltaApplies) {
  using QuestMarker = ::Common::Protocol::Data::QuestCompletedAchievementDTO;
  using PointMarker = ::Common::Protocol::Data::QuestEventPointReachedAchievementDTO;
  Rig t;
  t.Initialize(Rig::Record(4));
  networking::ChangePropertiesDTO adds;
  // Chapter 9 and reward 77 do not exist in the event; each stands first in its list, so a loop
  // that gave up at it would miss the valid marker behind it. Two of the markers cannot be placed
  // but one error is expected, while the same pair on removal gives two.
  adds.QuestCompletedAchievementsAdded = std::vector<QuestMarker>{{4, 9, 9, 0}, {4, 1, 0, 0}};
  adds.QuestPointReachedAchievementsAdded = std::vector<PointMarker>{{4, 77}, {4, 1}};
  t.markers->UpdateRewards(adds);
  t.engine.Step(1);
  EXPECT_EQ(t.Errors().size(), 1u);
  EXPECT_EQ(t.Active()->Quests()[0]->Status().Value(), RewardStatus::Opened);

  t.log->Clear();
  networking::ChangePropertiesDTO delta;
  delta.QuestCompletedAchievementsDeleted = std::vector<QuestMarker>{{4, 9, 9, 0}, {4, 1, 0, 0}};
  delta.QuestPointReachedAchievementsDeleted = std::vector<PointMarker>{{4, 77}, {4, 1}};
  // The addition shares a delta with two bad removals and still has to open quest {2, 1}.
  delta.QuestCompletedAchievementsAdded = std::vector<QuestMarker>{{4, 2, 1, 0}};
  t.markers->UpdateRewards(delta);
  t.engine.Step(1);
  EXPECT_EQ(t.Errors().size(), 2u);
  EXPECT_EQ(t.Active()->Quests()[0]->Status().Value(), RewardStatus::Claimed);
  EXPECT_EQ(t.Active()->Rewards()[0]->Status().Value(), RewardStatus::Claimed);
  EXPECT_EQ(t.Active()->FindQuestByIndex({2, 1})->Status().Value(), RewardStatus::Opened);
}

TEST(QuestEventsModelTest, APointMarkerRemovedWithoutAnEventIsLogged) {
  using PointMarker = ::Common::Protocol::Data::QuestEventPointReachedAchievementDTO;
  Rig t;
  t.Initialize(nullptr);
  networking::ChangePropertiesDTO adds;
  adds.QuestPointReachedAchievementsAdded = std::vector<PointMarker>{{4, 1}};
  t.markers->UpdateRewards(adds);
  networking::ChangePropertiesDTO removal;
  removal.QuestPointReachedAchievementsDeleted = std::vector<PointMarker>{{4, 1}};
  t.markers->UpdateRewards(removal);
  // The errors are read after both updates, so a count of one that names the removal shows that
  // the addition without an event was not logged as an error.
  const std::vector<std::string> errors = t.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("QuestEvent is empty, but QuestEventPointReachedAchievementData is removed"), std::string::npos) << errors[0];
}
TEST(QuestEventsModelTest, ProgressInADeltaReachesTheEventsQuestsOnly) {
  using Progress = ::Common::Protocol::Data::QuestEventProgressDTO;
  Rig t;
  t.Initialize(Rig::Record(4));
  networking::ChangePropertiesDTO delta;
  // A row reads chapter, quest, a field left at 0, progress. Quest {1, 1} is in both lists and
  // must end at 4, so the changed rows win over the added ones. Chapter 7 is not in the event and
  // is skipped without an error.
  delta.QuestEventProgressesAdded = std::vector<Progress>{{1, 1, 0, 2}, {7, 0, 0, 3}};
  delta.QuestEventProgressesChanged = std::vector<Progress>{{1, 1, 0, 4}, {3, 0, 0, 1}};
  t.binding->PostProcessHandler()(AnyResponse(), delta);
  EXPECT_EQ(t.Active()->FindQuestByIndex({1, 1})->XProgress().Value(), 4.0f);
  EXPECT_EQ(t.Active()->FindQuestByIndex({3, 0})->XProgress().Value(), 1.0f);
  EXPECT_EQ(t.Active()->FindQuestByIndex({1, 0})->XProgress().Value(), 0.0f);
  EXPECT_TRUE(t.Errors().empty());
}

TEST(QuestEventsModelTest, ClaimingEveryCompletedQuestShowsTheNewPointsAtOnce) {
  Rig t;
  t.Initialize(Rig::Record(4));
  const QuestEventDataPtr active = t.Active();
  active->FindQuestByIndex({1, 1})->SetStatus(RewardStatus::Opened);
  active->FindQuestByIndex({2, 0})->SetStatus(RewardStatus::Opened);
  // The claim's delta has raised the quest points by the time it answers.
  t.inventory->UpdateItemCount({ItemType::Currency, 3}, 35);
  // Two of six quests are Opened, so two are sent. The bar then jumps to 35 without
  // StartAnimatePoints: the total comes from the server's points, not from the 20 that two quests
  // of 10 would add. It passes chapter 2 at 20 and reward 2 at 30, not chapter 3 at 40.
  auto claim = t.model->ClaimAnyCompletedQuests(active);
  t.engine.Step(1);
  ASSERT_TRUE(claim.IsCompletedSuccessfully());
  EXPECT_EQ(t.network->calls, std::vector<std::string>{"claim quests 2"});
  EXPECT_EQ(active->Points().Value(), 35);
  EXPECT_TRUE(active->Chapters()[1]->IsOpened().Value());
  EXPECT_FALSE(active->Chapters()[2]->IsOpened().Value());
  EXPECT_EQ(active->Rewards()[1]->Status().Value(), RewardStatus::Opened);
}

TEST(QuestEventsModelTest, TheApplicationsEndStopsThePendingTimerQuietly) {
  Rig t;
  t.Initialize(Rig::Record(4));
  ASSERT_EQ(t.timers->Pending(), 1u);
  // Cancelling removes the end timer itself, so moving the clock past the finish afterwards
  // changes nothing and the event stays InProgress. The empty error list shows that the
  // cancellation is not reported as a failure.
  t.appLifetime->Cancel();
  t.engine.Step(2);
  EXPECT_EQ(t.timers->Pending(), 0u);
  t.Pass(TimeSpan::FromDays(2));
  EXPECT_EQ(t.systemData->Status().Value(), QuestEventStatus::InProgress);
  EXPECT_TRUE(t.Errors().empty());
}

}  // namespace
}  // namespace game::features::quest_events
