// The display copies of the quests: drawn as last seen, filled to the live
// progress in a second when their chapter is shown and only then given the
// live status; the seen state kept per event; and the set of running screen
// operations that blocks input.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/features/quest_events/display/quest_event_display_system.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/view_entries.h"

namespace game::features::quest_events {
namespace {

namespace async = platform::async;
using Op = QuestEventsAsyncLockOperation;
using S = RewardStatus;

// Keeps the seen state in memory; each call and, through the test, each
// rebuild of the display quests goes to one log, so their order shows.
class MemorySaver final : public IQuestEventLocalDataSaver {
 public:
  async::Task<std::optional<QuestEventCache>> LoadFromCacheAsync() override {
    Calls.push_back("load");
    return async::Task<std::optional<QuestEventCache>>::FromResult(Stored.value_or(QuestEventCache{}));
  }
  // Stored takes the new cache before the failure is decided, so under FailSave a test would still
  // find the value here; the returned task alone carries the error.
  async::Task<void> SaveToCacheAsync(QuestEventCache cache) override {
    Calls.push_back("save");
    Stored = std::move(cache);
    if (FailSave) return async::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("disk full")));
    return async::Task<void>::CompletedTask();
  }
  // HoldClear delays the completion, not the deletion: Stored is empty as soon as the call is
  // made, while the task stays open until the test sets the result of HeldClear.
  async::Task<void> ClearCacheAsync() override {
    Calls.push_back("clear");
    Stored.reset();
    if (!HoldClear) return async::Task<void>::CompletedTask();
    return HeldClear.Task();
  }

  std::optional<QuestEventCache> Stored;
  std::vector<std::string> Calls;
  bool HoldClear = false;
  bool FailSave = false;
  async::TaskCompletionSource<> HeldClear;
};

struct Live {
  ChapterIndexQuestIndex Index;
  float Progress;
  S Status;
};

// An event of chapters 1 to 3 with two quests each (X = 10, at 0 and Closed
// unless `live` says otherwise) and four point rewards.
QuestEventDataPtr Event(uint8_t id, const std::vector<Live>& live = {}) {
  std::vector<QuestEventChapterDataPtr> chapters;
  // Chapters count from 1 and the quests inside them from 0, so {2, 1} is the second quest of
  // chapter 2 and gets the key 2 * 10 + 1 = 21.
  for (uint8_t chapter = 1; chapter <= 3; ++chapter) {
    std::vector<QuestDataPtr> quests;
    for (uint8_t index = 0; index < 2; ++index) {
      const ChapterIndexQuestIndex key{chapter, index};
      float progress = 0;
      S status = S::Closed;
      // The search runs on after a match, so the last of several entries for one index wins. An
      // entry outside chapters 1 to 3 or quests 0 and 1 matches nothing and is dropped without
      // notice.
      for (const auto& entry : live) {
        if (!(entry.Index == key)) continue;
        progress = entry.Progress;
        status = entry.Status;
      }
      quests.push_back(std::make_shared<QuestData>(int16_t(chapter * 10 + index), key, QuestConditionType::CatchXFishInPVE, "",
                                                   5, status, progress, 10, 0));
    }
    chapters.push_back(std::make_shared<QuestEventChapterData>(EventIdChapterIndex{id, chapter}, false, 0, quests, true));
  }
  std::vector<QuestEventRewardDataPtr> rewards;
  for (int16_t key = 1; key <= 4; ++key)
    rewards.push_back(std::make_shared<QuestEventRewardData>(key, id, key == 4, key * 25, std::vector<ItemValue>{}, S::Closed,
                                                             false, false, false));
  return std::make_shared<QuestEventData>(id, "Event", QuestEventResourceIds{}, 0, 0, false, platform::DateTime{},
                                          platform::DateTime{}, rewards, chapters);
}

// Serves both as the state stored before a start and as the value expected in the saver
// afterwards. Read the braces from the outside: {1, {{{1, 0}, 3, S::Closed}}} is chapter 1 with
// one quest, {1, 0}, last seen Closed at 3.
QuestEventCache Seen(uint8_t eventId, std::vector<QuestEventChapterCache> chapters) {
  QuestEventCache cache;
  cache.EventId = eventId;
  cache.Chapters = std::move(chapters);
  return cache;
}

// The system with its collaborators; a table builds one per case.
struct Rig {
  Rig() {
    resets = displayData->Quests().ObserveReset().Subscribe(
        [this](platform::reactive::Unit) { saver->Calls.push_back("reset"); });
  }
  // The callbacks write to `watched` and to the saver's log through `this`. Members are destroyed
  // in reverse order, `watched` first, so the subscriptions are cut before any of them goes.
  ~Rig() {
    for (auto& subscription : subscriptions) subscription->Dispose();
    resets->Dispose();
  }
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  // As at start-up: the model has set the event before the system starts.
  void Start(QuestEventDataPtr active) {
    systemData->SetActiveQuest(std::move(active));
    const auto init = system->InitialiseAsync();
    ASSERT_TRUE(init.IsCompletedSuccessfully());
  }
  QuestDataPtr Shown(ChapterIndexQuestIndex index) const {
    const auto* quest = displayData->Quests().Find(index);
    return quest ? *quest : nullptr;
  }
  // Each later change of the display quest, as its progress and status then.
  void Watch(const QuestDataPtr& quest) {
    // Both values are read on either signal, so an entry shows the state of the pair at that
    // moment: progress filled to 10 and then a change of status gives {10, Closed}, {10, Opened}.
    // Skip(1) drops the current value that a property sends on subscribing.
    auto write = [this, quest] { watched.emplace_back(quest->XProgress().Value(), quest->Status().Value()); };
    subscriptions.push_back(quest->XProgress().Skip(1).Subscribe([write](float) { write(); }));
    subscriptions.push_back(quest->Status().Skip(1).Subscribe([write](S) { write(); }));
  }

  std::shared_ptr<QuestEventsSystemData> systemData = std::make_shared<QuestEventsSystemData>();
  std::shared_ptr<QuestEventDisplayData> displayData = std::make_shared<QuestEventDisplayData>();
  std::shared_ptr<MemorySaver> saver = std::make_shared<MemorySaver>();
  std::shared_ptr<ui::QuestEventsViewEntryData> entry = std::make_shared<ui::QuestEventsViewEntryData>();
  std::shared_ptr<QuestEventDisplaySystem> system =
      std::make_shared<QuestEventDisplaySystem>(systemData, displayData, saver, entry);
  platform::DisposablePtr resets;
  std::vector<platform::DisposablePtr> subscriptions;
  std::vector<std::pair<float, S>> watched;
};

using Watched = std::vector<std::pair<float, S>>;
using QuestEventDisplay = ui::testing::UiTest;

TEST_F(QuestEventDisplay, AFirstLookShowsTheLiveQuestsAndFillsNothing) {
  struct Case {
    const char* name;
    std::optional<QuestEventCache> stored;
  };
  // Event 2's state holds quest {1, 0} at 1 while event 4 has it at 3. Applying it without a look
  // at the event id would draw 1 and start a fill.
  const Case cases[] = {
      {"nothing stored", std::nullopt},
      {"another event's state", Seen(2, {{1, {{{1, 0}, 1, S::Closed}}}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.saver->Stored = c.stored;
    const auto live = Event(4, {{{1, 0}, 3, S::Closed}, {{1, 1}, 10, S::Opened}, {{2, 0}, 4, S::Closed}});
    rig.Start(live);

    for (const auto& quest : live->Quests()) {
      const auto shown = rig.Shown(quest->Index());
      ASSERT_NE(nullptr, shown);
      EXPECT_NE(quest, shown) << "a copy, not the live quest";
      EXPECT_EQ(quest->XProgress().Value(), shown->XProgress().Value());
      EXPECT_EQ(quest->Status().Value(), shown->Status().Value());
    }
    rig.Watch(rig.Shown({1, 0}));
    rig.Watch(rig.Shown({1, 1}));
    const auto actualised = rig.system->ActualiseDisplayData(uint8_t{1});
    // Nothing moves, yet the call still takes the full second, 60 frames, the same time as with a
    // fill.
    EXPECT_EQ(60, FramesUntilDone(actualised));
    EXPECT_TRUE(actualised.IsCompletedSuccessfully());
    EXPECT_EQ(Watched{}, rig.watched);
    // Only the shown chapter's quests that are still open to progress.
    EXPECT_EQ(Seen(4, {{1, {{{1, 0}, 3, S::Closed}}}}), rig.saver->Stored);
  }
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(QuestEventDisplay, AQuestSeenClosedFillsToItsLiveProgressInASecondAndOnlyThenOpens) {
  Rig rig;
  rig.saver->Stored = Seen(4, {{1, {{{1, 0}, 3, S::Closed}}}});
  // Three situations at once: {1, 0} was seen at 3 and has since been completed, {1, 1} is in the
  // stored chapter but not among its seen quests, and {2, 0} belongs to a chapter with no stored
  // state.
  const auto live = Event(4, {{{1, 0}, 10, S::Opened}, {{1, 1}, 2, S::Closed}, {{2, 0}, 6, S::Closed}});
  rig.Start(live);

  const auto quest = rig.Shown({1, 0});
  EXPECT_EQ(3.0f, quest->XProgress().Value());
  EXPECT_EQ(S::Closed, quest->Status().Value());
  EXPECT_EQ(6.0f, rig.Shown({2, 0})->XProgress().Value()) << "a chapter never shown is drawn live";

  rig.Watch(quest);
  const auto actualised = rig.system->ActualiseDisplayData(uint8_t{1});
  // One frame short of the second. A linear fill from 3 to 10 would stand at 3 + 7 * 59 / 60,
  // about 9.88, so the bounds of 9 and 10 hold.
  engine.Step(59);
  EXPECT_FALSE(actualised.IsCompleted());
  EXPECT_EQ(S::Closed, quest->Status().Value());
  EXPECT_GT(quest->XProgress().Value(), 9.0f);
  EXPECT_LT(quest->XProgress().Value(), 10.0f);
  engine.Step();
  EXPECT_TRUE(actualised.IsCompletedSuccessfully());

  const auto& watched = rig.watched;
  ASSERT_GE(watched.size(), 3u);
  EXPECT_EQ((std::pair{10.0f, S::Closed}), watched[watched.size() - 2]) << "the bar is full before the status changes";
  EXPECT_EQ((std::pair{10.0f, S::Opened}), watched.back());
  // The last entry is left out because the status change repeats the progress of 10 and would
  // break the strict rise.
  for (size_t i = 1; i + 1 < watched.size(); ++i) EXPECT_LT(watched[i - 1].first, watched[i].first) << "the fill rises";
  EXPECT_EQ(S::Opened, live->Quests()[0]->Status().Value()) << "the live quest is left alone";
  // The opened quest is no longer stored; its chapter keeps the closed one.
  EXPECT_EQ(Seen(4, {{1, {{{1, 1}, 2, S::Closed}}}}), rig.saver->Stored);
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(QuestEventDisplay, ProgressIsShownAndStoredInWholeUnits) {
  Rig rig;
  // A progress of 2.7 tells rounding down from rounding to the nearest: the first shows 2, the
  // second would show 3.
  rig.Start(Event(4, {{{1, 0}, 2.7f, S::Closed}}));
  const auto quest = rig.Shown({1, 0});
  EXPECT_EQ(2.0f, quest->XProgress().Value());

  rig.Watch(quest);
  const auto actualised = rig.system->ActualiseDisplayData(std::nullopt);
  FramesUntilDone(actualised);
  EXPECT_TRUE(actualised.IsCompletedSuccessfully());
  EXPECT_EQ(Watched{}, rig.watched);
  ASSERT_TRUE(rig.saver->Stored);
  ASSERT_EQ(3u, rig.saver->Stored->Chapters.size()) << "every chapter without a chapter index";
  EXPECT_EQ(2, rig.saver->Stored->Chapters[0].Quests[0].Progress);
}

TEST_F(QuestEventDisplay, AnEmptiedEventDeletesTheStoredStateAndKeepsTheDisplay) {
  Rig rig;
  rig.Start(Event(4, {{{1, 0}, 3, S::Closed}}));
  const auto actualised = rig.system->ActualiseDisplayData(uint8_t{1});
  FramesUntilDone(actualised);
  ASSERT_TRUE(rig.saver->Stored);
  const auto shown = rig.Shown({1, 0});

  // The clear runs inside this call, with no frame stepped, and the display list gets no rebuild,
  // so the same objects stay on show: three chapters of two quests make six.
  rig.systemData->SetActiveQuest(nullptr);
  EXPECT_FALSE(rig.saver->Stored);
  EXPECT_EQ("clear", rig.saver->Calls.back());
  EXPECT_EQ(shown, rig.Shown({1, 0}));
  EXPECT_EQ(6u, rig.displayData->Quests().Count());

  // The six copies are still there, but without a live event there is nothing to compare them
  // with. The call has to fail and must not write state back for the deleted event.
  const auto withoutEvent = rig.system->ActualiseDisplayData(uint8_t{1});
  EXPECT_TRUE(withoutEvent.IsFaulted());
  EXPECT_FALSE(rig.saver->Stored);
}

TEST_F(QuestEventDisplay, AFailedSaveFailsTheActualisationOnceTheFillsHaveEnded) {
  Rig rig;
  rig.Start(Event(4, {{{1, 0}, 3, S::Closed}}));
  // The save fails, but the fault may not show before frame 60: an earlier one would end the wait
  // while the bars are still due to fill.
  rig.saver->FailSave = true;
  const auto actualised = rig.system->ActualiseDisplayData(uint8_t{1});
  EXPECT_EQ(60, FramesUntilDone(actualised));
  EXPECT_TRUE(actualised.IsFaulted());
}

TEST_F(QuestEventDisplay, AStartWithoutAnEventKeepsTheStoredStateForTheEventThatComes) {
  Rig rig;
  rig.saver->Stored = Seen(4, {{1, {{{1, 0}, 3, S::Closed}}}});
  // A null event at start is not an event that went away. The log must hold no "clear", or the
  // seen progress of 3 would be lost and event 4 would be drawn at its live 9.
  rig.Start(nullptr);
  EXPECT_EQ(std::vector<std::string>{"load"}, rig.saver->Calls);
  EXPECT_EQ(0u, rig.displayData->Quests().Count());

  rig.systemData->SetActiveQuest(Event(4, {{{1, 0}, 9, S::Closed}}));
  EXPECT_EQ(3.0f, rig.Shown({1, 0})->XProgress().Value());
  EXPECT_TRUE(rig.saver->Stored);
}

TEST_F(QuestEventDisplay, ANewEventClearsTheOldStateBeforeItsQuestsAreShown) {
  Rig rig;
  rig.saver->Stored = Seen(4, {{1, {{{1, 0}, 3, S::Closed}}}});
  rig.Start(Event(4, {{{1, 0}, 8, S::Closed}}));
  const auto old = rig.Shown({1, 0});
  ASSERT_EQ(3.0f, old->XProgress().Value());
  rig.saver->Calls.clear();

  rig.saver->HoldClear = true;
  // Event 5 reuses the index {1, 0}, so a leftover of event 4 would show up as 3 in place of 7.
  rig.systemData->SetActiveQuest(Event(5, {{{1, 0}, 7, S::Closed}}));
  EXPECT_EQ(std::vector<std::string>{"clear"}, rig.saver->Calls);
  EXPECT_EQ(old, rig.Shown({1, 0})) << "nothing rebuilt while the clear runs";

  // The waiting code resumes inside SetResult, so the rebuild is in the log with no frame stepped.
  rig.saver->HeldClear.SetResult();
  EXPECT_EQ((std::vector<std::string>{"clear", "reset"}), rig.saver->Calls);
  EXPECT_EQ(7.0f, rig.Shown({1, 0})->XProgress().Value()) << "event 4's seen state is not applied to event 5";
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(QuestEventDisplay, TheLockSetHoldsEachKindOnce) {
  struct Case {
    const char* name;
    std::vector<Op> added;
    std::vector<Op> removed;
    std::set<Op> left;
    std::vector<bool> published;
  };
  // `published` lists the changes of LockNeeded, not the calls: the set goes from empty to filled
  // once for two additions of one kind, giving one `true`, and dropping one of two kinds publishes
  // nothing as the lock stays on.
  const Case cases[] = {
      {"two of one kind, one removal", {Op::ClaimAnimation, Op::ClaimAnimation}, {Op::ClaimAnimation}, {}, {true, false}},
      {"a removal without an addition", {}, {Op::FlyPoints}, {}, {}},
      {"a removal of a kind not held", {Op::ClaimAll}, {Op::FlyPoints}, {Op::ClaimAll}, {true}},
      {"one of two kinds removed", {Op::Progress, Op::SwitchToChapter}, {Op::Progress}, {Op::SwitchToChapter}, {true}},
      {"both kinds removed", {Op::Progress, Op::EventChanged}, {Op::EventChanged, Op::Progress}, {}, {true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    std::vector<bool> published;
    auto subscription = rig.displayData->LockNeeded.Skip(1).Subscribe([&](bool needed) { published.push_back(needed); });
    for (Op op : c.added) rig.system->AddAsyncLockOperation(op);
    for (Op op : c.removed) rig.system->RemoveAsyncLockOperation(op);
    EXPECT_EQ(c.left, rig.displayData->LockOperations);
    EXPECT_EQ(!c.left.empty(), rig.displayData->LockNeeded.Value());
    EXPECT_EQ(c.published, published);
    subscription->Dispose();
  }
}

TEST_F(QuestEventDisplay, OfTwoHoldersOfOneKindTheFirstReleaseUnlocks) {
  Rig rig;
  // A handler adds its kind when built and removes it on Dispose. The set does not count holders,
  // so the second handler adds nothing and the first release takes the kind away for both.
  QuestsEventAsyncLockHandler first(rig.system, Op::ClaimAnimation);
  QuestsEventAsyncLockHandler second(rig.system, Op::ClaimAnimation);
  EXPECT_TRUE(rig.displayData->LockNeeded.Value());
  first.Dispose();
  EXPECT_FALSE(rig.displayData->LockNeeded.Value());
  EXPECT_TRUE(rig.displayData->LockOperations.empty());
  rig.system->AddAsyncLockOperation(Op::FlyPoints);
  second.Dispose();
  EXPECT_EQ(std::set<Op>{Op::FlyPoints}, rig.displayData->LockOperations) << "the late release leaves other kinds";
  EXPECT_TRUE(rig.displayData->LockNeeded.Value());
}

TEST_F(QuestEventDisplay, ClosingTheScreenEmptiesTheLockSet) {
  using ui::Destination;
  // The destination must make no difference: a kind left in the set would still block input when
  // the screen is opened again.
  for (Destination destination : {Destination::MainMenu, Destination::Fishing, Destination::Duel}) {
    SCOPED_TRACE(static_cast<int>(destination));
    Rig rig;
    rig.entry->WriteState().SetValue({true, Destination::None});
    rig.system->AddAsyncLockOperation(Op::ClaimAnimation);
    rig.system->AddAsyncLockOperation(Op::FlyPoints);
    rig.entry->WriteState().SetValue({false, destination});
    EXPECT_TRUE(rig.displayData->LockOperations.empty());
    EXPECT_FALSE(rig.displayData->LockNeeded.Value());
  }
  // Once disposed, the system no longer follows the screen.
  Rig rig;
  rig.entry->WriteState().SetValue({true, Destination::None});
  rig.system->AddAsyncLockOperation(Op::ClaimAll);
  // Dispose neither empties the set itself nor reacts to the close that follows, so the ClaimAll
  // added before it is still held.
  rig.system->Dispose();
  rig.entry->WriteState().SetValue({false, Destination::MainMenu});
  EXPECT_TRUE(rig.displayData->LockNeeded.Value());
}

}  // namespace
}  // namespace game::features::quest_events
