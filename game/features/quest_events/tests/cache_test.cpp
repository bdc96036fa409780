// The seen-progress cache: its copies on change, its stored text, and the
// saver's in-memory copy, unreadable stored values and lock time-outs.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/features/quest_events/cache/quest_event_cache.h"
#include "game/features/quest_events/cache/quest_event_local_data_saver.h"
#include "game/networking/local_preferences.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/system/exceptions.h"

namespace game::features::quest_events {
namespace {

using Strings = std::vector<std::string>;
using S = RewardStatus;

// Status defaults to Closed, which the stored text writes as 0, so a call that leaves it out
// describes a quest that WithClosedQuestsOnly keeps.
QuestCache Quest(uint8_t chapter, uint8_t quest, int32_t progress, RewardStatus status = S::Closed) {
  return QuestCache{ChapterIndexQuestIndex{chapter, quest}, progress, status};
}

// The quests carry their own chapter index in their ids, and nothing here ties it to `index` or
// sorts the list. A caller passes the same number in both places, as in Chapter(1, {Quest(1, 0,
// 3)}).
QuestEventChapterCache Chapter(uint8_t index, std::vector<QuestCache> quests) {
  QuestEventChapterCache chapter;
  chapter.ChapterIdx = index;
  chapter.Quests = std::move(quests);
  return chapter;
}

// Widens each uint8_t index to int, so that a failed comparison prints numbers instead of
// characters and 200 stays 200. The stored order is kept, because the tests check that order.
std::vector<int> IndexesOf(const QuestEventCache& cache) {
  std::vector<int> indexes;
  for (const auto& chapter : cache.Chapters) indexes.push_back(chapter.ChapterIdx);
  return indexes;
}

// Shared by the format tests and the saver tests. It must stay the exact decoded form of
// SampleText: event 4, chapter 1, quest 0, progress 3, Closed. Change one and the other has to
// follow.
const QuestEventCache Sample(4, {Chapter(1, {Quest(1, 0, 3)})});
constexpr const char* SampleText =
    R"({"EventId":4,"Chapters":[{"ChapterIdx":1,"Quests":[{"Id":{"ChapterIndex":1,"QuestIndex":0},"Progress":3,"Status":0}]}]})";

// Compares the text byte for byte, so renaming or reordering a member, or adding white space,
// fails here. Values already saved on a device depend on the same layout.
TEST(QuestEventCacheTest, TheStoredTextIsCompactInDeclarationOrderAndReadsBack) {
  EXPECT_EQ(Sample.ToJson(), SampleText);
  EXPECT_EQ(QuestEventCache::Empty().ToJson(), R"({"EventId":0,"Chapters":[]})");

  // Uses the edges of the ranges: 255 for the event id and a quest index, the largest int32_t and
  // a negative progress. The chapters stand as 3, 1, 0 with an empty one among them, so a reader
  // that sorts or drops empty chapters would not give an equal cache.
  const QuestEventCache full(255, {Chapter(3, {Quest(3, 0, -1, S::Opened), Quest(3, 255, 2'147'483'647, S::Claimed)}), Chapter(1, {}),
                                   Chapter(0, {Quest(0, 1, 0)})});
  const auto again = QuestEventCache::FromJson(full.ToJson());
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, full) << "every member, the chapters in their stored order";

  // The same content as Sample with the members of all three levels shuffled and an extra "Later"
  // member. Reading therefore has to look members up by name, not by position.
  const auto reordered =
      QuestEventCache::FromJson(R"({"Chapters":[{"Quests":[{"Status":0,"Progress":3,"Id":{"QuestIndex":0,"ChapterIndex":1}}],)"
                                R"("ChapterIdx":1}],"EventId":4,"Later":true})");
  ASSERT_TRUE(reordered) << "members in any order; one it does not know is passed over";
  EXPECT_EQ(*reordered, Sample);
}

// Each case but the bare syntax errors and non-objects breaks a single rule, so the reason
// returned names that rule and not an earlier one. Reasons are compared in full, which makes their
// wording part of what is tested.
TEST(QuestEventCacheTest, AnythingButTheLayoutIsRefusedWithItsReason) {
  struct Case {
    std::string text;
    std::string reason;
  };
  // The range cases sit just outside the limits: 256 and -1 for a one-byte id, 2147483648 for an
  // int32_t progress, 3 for a status. A narrowing cast without a check would turn 256 into 0 and
  // accept it.
  const std::vector<Case> cases{
      {"", "not JSON"},
      {R"({"EventId":4,"Chapters":[)", "not JSON"},
      {"null", "the stored value is not an object"},
      {"[]", "the stored value is not an object"},
      {R"({"Chapters":[]})", "no \"EventId\""},
      {R"({"EventId":"4","Chapters":[]})", "\"EventId\" is not a whole number"},
      {R"({"EventId":4.5,"Chapters":[]})", "\"EventId\" is not a whole number"},
      {R"({"EventId":256,"Chapters":[]})", "\"EventId\" out of range"},
      {R"({"EventId":-1,"Chapters":[]})", "\"EventId\" out of range"},
      {R"({"EventId":4})", "no \"Chapters\""},
      {R"({"EventId":4,"Chapters":{}})", "\"Chapters\" is not an array"},
      {R"({"EventId":4,"Chapters":[7]})", "a chapter is not an object"},
      {R"({"EventId":4,"Chapters":[{"ChapterIdx":1}]})", "no \"Quests\""},
      {R"({"EventId":4,"Chapters":[{"ChapterIdx":1,"Quests":[{"Id":{"ChapterIndex":1},"Progress":3,"Status":0}]}]})", "no \"QuestIndex\""},
      {R"({"EventId":4,"Chapters":[{"ChapterIdx":1,"Quests":[{"Id":[1,0],"Progress":3,"Status":0}]}]})", "\"Id\" is not an object"},
      {R"({"EventId":4,"Chapters":[{"ChapterIdx":1,"Quests":[{"Id":{"ChapterIndex":1,"QuestIndex":0},"Progress":2147483648,"Status":0}]}]})",
       "\"Progress\" out of range"},
      {R"({"EventId":4,"Chapters":[{"ChapterIdx":1,"Quests":[{"Id":{"ChapterIndex":1,"QuestIndex":0},"Progress":3,"Status":3}]}]})",
       "\"Status\" out of range"},
      {R"({"EventId":4,"Chapters":[{"ChapterIdx":1,"Quests":[{"Id":{"ChapterIndex":1,"QuestIndex":0},"Progress":3}]}]})", "no \"Status\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Declared inside the loop so that a reason left by the previous case cannot satisfy this one.
    // The pointer is optional: the round-trip test calls FromJson without it.
    std::string reason;
    EXPECT_FALSE(QuestEventCache::FromJson(c.text, &reason));
    EXPECT_EQ(reason, c.reason);
  }
}

// Two rules meet here. A chapter whose index is already present takes over that position, and a
// new index is placed by ascending order.
TEST(QuestEventCacheTest, AChapterReplacesItsNamesakeInPlaceOrJoinsInOrder) {
  const auto replaced = Chapter(3, {Quest(3, 0, 9)});
  struct Case {
    std::string name;
    QuestEventCache cache;
    QuestEventChapterCache chapter;
    std::vector<int> indexes;
  };
  // Index 200 guards the comparison: read as a signed byte it would be -56 and land before 1. The
  // last case starts from the unsorted 3, 1 and must stay 3, 1, since replacing does not sort.
  const std::vector<Case> cases{
      {"first", QuestEventCache(4, {}), Chapter(2, {}), {2}},
      {"between", QuestEventCache(4, {Chapter(1, {}), Chapter(3, {})}), Chapter(2, {}), {1, 2, 3}},
      {"last, unsigned order", QuestEventCache(4, {Chapter(1, {}), Chapter(3, {})}), Chapter(200, {}), {1, 3, 200}},
      {"replaced where it stands, no re-sort", QuestEventCache(4, {Chapter(3, {}), Chapter(1, {})}), replaced, {3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // WithChapter returns a new cache and is called on a const one, so the event id has to be
    // carried over to the result, which the next check confirms.
    const QuestEventCache result = c.cache.WithChapter(c.chapter);
    EXPECT_EQ(result.EventId, 4);
    EXPECT_EQ(IndexesOf(result), c.indexes);
  }
  // The index list cannot tell an old chapter from its replacement, as both have index 3. This
  // looks at the content: progress 1 must have become 9.
  const QuestEventCache result = QuestEventCache(4, {Chapter(1, {}), Chapter(3, {Quest(3, 0, 1)})}).WithChapter(replaced);
  EXPECT_EQ(result.Chapters.at(1), replaced);
  // WithChapters given 3, 1, 2 on a cache without chapters ends as 1, 2, 3, the same ordering that
  // adding them singly gives.
  EXPECT_EQ(QuestEventCache(4, {}).WithChapters({Chapter(3, {}), Chapter(1, {}), Chapter(2, {})}).Chapters,
            (std::vector<QuestEventChapterCache>{Chapter(1, {}), Chapter(2, {}), Chapter(3, {})}));
}

// Chapter 3 loses its opened quest and keeps 3.0, chapter 1 loses both quests and disappears, and
// chapter 2 is untouched. The input order 3, 1, 2 comes out as 2, 3, so unlike a replacement this
// filter does leave the chapters sorted.
TEST(QuestEventCacheTest, OnlyTheQuestsStillClosedAreKeptAndChaptersLeftEmptyGo) {
  const QuestEventCache cache(7, {Chapter(3, {Quest(3, 0, 5), Quest(3, 1, 8, S::Opened)}),
                                  Chapter(1, {Quest(1, 0, 4, S::Opened), Quest(1, 1, 2, S::Claimed)}), Chapter(2, {Quest(2, 0, 1)})});
  const QuestEventCache closed = cache.WithClosedQuestsOnly();
  EXPECT_EQ(closed, QuestEventCache(7, {Chapter(2, {Quest(2, 0, 1)}), Chapter(3, {Quest(3, 0, 5)})}));
}

TEST(QuestEventCacheTest, AQuestIsSeenWithItsProgressCutTowardZero) {
  struct Case {
    float progress;
    int32_t seen;
  };
  // Cutting toward zero makes -2.7 into -2, where rounding down would give -3. Values beyond
  // int32_t, such as 3e9, stop at the nearest limit; a plain float-to-int cast of them is
  // undefined in C++. The lowest value is written as a subtraction because 2147483648 does not fit
  // an int.
  for (const Case& c : {Case{2.7f, 2}, Case{-2.7f, -2}, Case{10.0f, 10}, Case{3e9f, 2'147'483'647}, Case{-3e9f, -2'147'483'647 - 1}}) {
    SCOPED_TRACE(c.progress);
    QuestData quest(11, {2, 1}, static_cast<QuestConditionType>(1), "Catch", 20, S::Opened, c.progress, 10, 0);
    EXPECT_EQ(QuestCache::FromQuestData(quest), Quest(2, 1, c.seen, S::Opened));
  }
  auto first =
      std::make_shared<QuestData>(1, ChapterIndexQuestIndex{5, 0}, static_cast<QuestConditionType>(1), "", 5, S::Closed, 1.5f, 3, 0);
  auto second =
      std::make_shared<QuestData>(2, ChapterIndexQuestIndex{5, 1}, static_cast<QuestConditionType>(1), "", 5, S::Claimed, 3.f, 3, 0);
  // The cached chapter takes its index from the second number of {4, 5}, the chapter, not from the
  // event number 4. Its quests keep their order, and 1.5 is cut to 1 on the way.
  const QuestEventChapterData chapter({4, 5}, false, 0, {first, second}, true);
  EXPECT_EQ(QuestEventChapterCache::FromChapterData(chapter), Chapter(5, {Quest(5, 0, 1), Quest(5, 1, 3, S::Claimed)}));
}

class QuestEventLocalDataSaverTest : public ::testing::Test {
 protected:
  // The writer is installed globally, so error lines the saver logs during a test end up in
  // logWriter.
  QuestEventLocalDataSaverTest() { logWriter = Orvendal::Logger::CapturingLogWriter::InstallGlobal(); }
  // Takes the global logger away again, so later tests do not log into this fixture's writer.
  ~QuestEventLocalDataSaverTest() override { Orvendal::Logger::Log::SetLogger(nullptr); }

  // Expects the task to be finished as soon as the call returns, so no frame or thread has to be
  // driven. The checks are EXPECT with an early return because ASSERT cannot be used in a function
  // that returns a value.
  QuestEventCache Load(QuestEventLocalDataSaver& saver) {
    auto load = saver.LoadFromCacheAsync();
    EXPECT_TRUE(load.IsCompletedSuccessfully()) << platform::ExceptionToString(load.Exception());
    if (!load.IsCompletedSuccessfully()) return {};
    EXPECT_TRUE(load.Result()) << "always a value";
    return load.Result().value_or(QuestEventCache{});
  }
  Strings Errors() const { return logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error); }
  // Reaches the plain store underneath the saver, which lets a test change the stored text without
  // the saver noticing.
  platform::storage::IPreferences& Stored() { return preferences->Plain(); }

  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> logWriter;
  std::shared_ptr<platform::storage::MemoryPreferences> plain = std::make_shared<platform::storage::MemoryPreferences>();
  // Built from `plain`, and the saver below is built from this one. Members are initialised in
  // declaration order, so these three must keep their order.
  std::shared_ptr<networking::LocalPreferences> preferences =
      std::make_shared<networking::LocalPreferences>(plain, std::make_shared<platform::storage::MemoryProtectedStore>());
  QuestEventLocalDataSaver saver{preferences};
};

TEST_F(QuestEventLocalDataSaverTest, TheStoreIsReadOnlyWhileNoCopyIsHeld) {
  // Nothing stored: the empty cache, kept in memory from then on.
  EXPECT_EQ(Load(saver), QuestEventCache::Empty());
  // Written behind the saver's back. Had the first load not kept its empty result, the next load
  // would return Sample.
  Stored().SetString("QuestEventViewLocalData", SampleText);
  EXPECT_EQ(Load(saver), QuestEventCache::Empty()) << "not read again";

  // A save is the copy, and the stored text.
  const QuestEventCache saved(5, {Chapter(2, {Quest(2, 1, 7)})});
  ASSERT_TRUE(saver.SaveToCacheAsync(saved).IsCompletedSuccessfully());
  EXPECT_EQ(Stored().GetString("QuestEventViewLocalData"), saved.ToJson());
  // The same trick after a save: the store now differs from the held copy, so the result shows
  // which of the two was used.
  Stored().SetString("QuestEventViewLocalData", SampleText);
  EXPECT_EQ(Load(saver), saved) << "not read after the save";

  // A clear drops both; the next load reads the store again.
  ASSERT_TRUE(saver.ClearCacheAsync().IsCompletedSuccessfully());
  EXPECT_FALSE(Stored().HasKey("QuestEventViewLocalData"));
  EXPECT_EQ(Load(saver), QuestEventCache::Empty());
  // The load just before filled the copy again with the empty cache. Without a second clear the
  // text stored next would not be read.
  ASSERT_TRUE(saver.ClearCacheAsync().IsCompletedSuccessfully());
  Stored().SetString("QuestEventViewLocalData", SampleText);
  EXPECT_EQ(Load(saver), Sample) << "a new run reads what the last one saved";
  EXPECT_EQ(plain->SaveCount(), 0) << "the store's owner flushes it";
  EXPECT_TRUE(Errors().empty());
}

// A bad value must not stop the feature: loading still completes with a cache, and the log alone
// tells the failure.
TEST_F(QuestEventLocalDataSaverTest, AnUnreadableStoredValueIsTheEmptyCacheAndOneErrorLineAndStaysStored) {
  const std::string blank = "Could not load json, empty string stored at key QuestEventViewLocalData";
  // The log line repeats the stored text unchanged after a blank line, with \r\n line ends on
  // every platform.
  const auto undecodable = [](const std::string& text) {
    return "Could not deserialize object of type QuestEventCache from json:\r\n\r\n" + text;
  };
  struct Case {
    std::string stored;
    std::string error;
  };
  // White space alone counts as blank and gets the blank message. "{0}" is there because it looks
  // like a format placeholder and must reach the log as it stands. The last two are valid JSON
  // with the wrong layout, and share the message of broken JSON.
  const std::vector<Case> cases{
      {"", blank},
      {" \t\r\n ", blank},
      {R"({"EventId":4,"Chapters":[)", undecodable(R"({"EventId":4,"Chapters":[)")},
      {"{0}", undecodable("{0}")},
      {"null", undecodable("null")},
      {R"({"EventId":4,"Chapters":[{"ChapterIdx":"1","Quests":[]}]})",
       undecodable(R"({"EventId":4,"Chapters":[{"ChapterIdx":"1","Quests":[]}]})")},
      {R"({"EventId":4})", undecodable(R"({"EventId":4})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    logWriter->Clear();
    // Needs a new saver per case, because a saver that has loaded once answers from its copy and
    // would not read the next stored text.
    QuestEventLocalDataSaver fresh(preferences);
    Stored().SetString("QuestEventViewLocalData", c.stored);
    EXPECT_EQ(Load(fresh), QuestEventCache::Empty());
    EXPECT_EQ(Load(fresh), QuestEventCache::Empty()) << "the failed read's result is kept";
    // A single line although Load ran twice, which proves that the second load did not go back to
    // the store.
    EXPECT_EQ(Errors(), (Strings{c.error}));
    EXPECT_EQ(Stored().GetString("QuestEventViewLocalData"), c.stored) << "left for the next save to replace";
  }
}

// A store whose writes fail, as a full or read-only one does.
class FailingPreferences final : public platform::storage::MemoryPreferences {
 public:
  // Off at first so that a test can put a value in the store before writes begin to fail. Reads
  // are not affected by it.
  bool Fail = false;
  void SetString(std::string_view key, std::string_view value) override {
    if (Fail) throw platform::IOException("disk full");
    MemoryPreferences::SetString(key, value);
  }
  void DeleteKey(std::string_view key) override {
    if (Fail) throw platform::IOException("disk full");
    MemoryPreferences::DeleteKey(key);
  }
};

// A failed write comes back as the task's exception, not as a throw from the call. The short lock
// time-out means a lock left held would show up as a TimeoutException in the next call instead of
// hanging the test.
TEST(QuestEventLocalDataSaverStoreTest, AFailedWriteReachesTheCallerAfterTheCopyChangedAndTheLockIsFree) {
  auto plain = std::make_shared<FailingPreferences>();
  auto preferences = std::make_shared<networking::LocalPreferences>(plain, std::make_shared<platform::storage::MemoryProtectedStore>());
  QuestEventLocalDataSaver saver(preferences, std::chrono::milliseconds(20));
  plain->SetString("QuestEventViewLocalData", SampleText);

  plain->Fail = true;
  const QuestEventCache saved(5, {});
  auto save = saver.SaveToCacheAsync(saved);
  EXPECT_EQ(platform::ExceptionToString(save.Exception()), "IOException: disk full");
  // Works while writes still fail because it is answered from memory. The copy is now ahead of the
  // store, which still has SampleText.
  auto load = saver.LoadFromCacheAsync();
  ASSERT_TRUE(load.IsCompletedSuccessfully()) << platform::ExceptionToString(load.Exception());
  EXPECT_EQ(load.Result(), saved) << "the copy was replaced before the write";

  auto clear = saver.ClearCacheAsync();
  EXPECT_EQ(platform::ExceptionToString(clear.Exception()), "IOException: disk full");
  // The failed clear emptied the copy but could not delete the key, so the next load finds the old
  // text and the unsaved event 5 is gone.
  plain->Fail = false;
  auto reread = saver.LoadFromCacheAsync();
  ASSERT_TRUE(reread.IsCompletedSuccessfully()) << platform::ExceptionToString(reread.Exception());
  EXPECT_EQ(reread.Result(), Sample) << "the copy was dropped: the store, still holding the old text, is read";
}

// Holds the saver's write lock from another thread: its first write waits,
// inside the locked section, until the test lets it go.
class HeldPreferences final : public platform::storage::MemoryPreferences {
 public:
  void SetString(std::string_view key, std::string_view value) override {
    // A plain bool is enough because in this test the holder thread alone reaches SetString: the
    // other save times out before it gets to the store. The promises are one-shot, so the signal
    // and the wait must run for the first write only.
    if (!_held) {
      _held = true;
      _entered.set_value();
      _release.get_future().wait();
    }
    MemoryPreferences::SetString(key, value);
  }
  // Returns once the holder is inside SetString, and so already has the write lock. It can be
  // called once per object, since a promise hands out its future a single time.
  void WaitEntered() { _entered.get_future().wait(); }
  void Release() { _release.set_value(); }

 private:
  bool _held = false;
  std::promise<void> _entered;
  std::promise<void> _release;
};

TEST(QuestEventLocalDataSaverLockTest, AWaitThatRunsOutFailsWithItsMessageAndChangesNothing) {
  auto plain = std::make_shared<HeldPreferences>();
  auto preferences = std::make_shared<networking::LocalPreferences>(plain, std::make_shared<platform::storage::MemoryProtectedStore>());
  QuestEventLocalDataSaver saver(preferences, std::chrono::milliseconds(20));
  // The lambda holds a reference to the saver, so the thread must be joined before the saver goes
  // out of scope.
  std::thread holder([&saver] { saver.SaveToCacheAsync(Sample).Forget(); });
  // Without this wait the calls below could get the lock before the holder thread has started, and
  // would succeed.
  plain->WaitEntered();

  // The time-out is spent inside the call, which blocks the calling thread for it and then returns
  // a finished, failed task.
  const auto text = [](const auto& task) {
    EXPECT_TRUE(task.IsCompleted()) << "finished when the call returns";
    return platform::ExceptionToString(task.Exception());
  };
  // The writer shuts out readers too, so a load fails even though it changes nothing in the store.
  // Its message says read lock, those of save and clear say write lock.
  EXPECT_EQ(text(saver.LoadFromCacheAsync()), "TimeoutException: Could not acquire read lock in time");
  EXPECT_EQ(text(saver.SaveToCacheAsync(QuestEventCache(9, {}))), "TimeoutException: Could not acquire write lock in time");
  EXPECT_EQ(text(saver.ClearCacheAsync()), "TimeoutException: Could not acquire write lock in time");

  // Has to come before join: the holder is waiting for this signal, and joining first would block
  // for good.
  plain->Release();
  holder.join();
  auto load = saver.LoadFromCacheAsync();
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  // Neither event 9 nor the clear left a trace in the copy, so both gave up before touching it;
  // the next check says the same of the store.
  EXPECT_EQ(load.Result(), Sample) << "the held save's value, neither cleared nor replaced";
  EXPECT_EQ(plain->GetString("QuestEventViewLocalData"), SampleText);
}

}  // namespace
}  // namespace game::features::quest_events
