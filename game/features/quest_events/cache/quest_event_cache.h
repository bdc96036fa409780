#pragma once
// What the player last saw of the event's quests, kept on the device so a
// quest's bar can fill from there the next time its chapter is shown. The
// records are immutable values: a change makes a new one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/features/quest_events/data/quest_event_records.h"
#include "platform/async/task.h"

namespace game::features::quest_events {

struct QuestCache {
  ChapterIndexQuestIndex Id;
  int32_t Progress = 0;
  RewardStatus Status = RewardStatus::Closed;

  // Its progress cut toward zero, and its status now.
  static QuestCache FromQuestData(const IQuestData& quest);
  QuestCache WithProgress(int32_t progress) const;
  QuestCache WithStatus(RewardStatus status) const;
  bool operator==(const QuestCache&) const = default;
};

struct QuestEventChapterCache {
  uint8_t ChapterIdx = 0;
  std::vector<QuestCache> Quests;

  static QuestEventChapterCache FromChapterData(const IQuestEventChapterData& chapter);
  QuestEventChapterCache WithQuests(std::vector<QuestCache> quests) const;
  bool operator==(const QuestEventChapterCache&) const = default;
  // Ascending chapter index.
  static bool ChapterIndexComparer(const QuestEventChapterCache& a, const QuestEventChapterCache& b) {
    return a.ChapterIdx < b.ChapterIdx;
  }
};

struct QuestEventCache {
  uint8_t EventId = 0;
  std::vector<QuestEventChapterCache> Chapters;

  QuestEventCache() = default;
  // The chapters in the given order.
  QuestEventCache(uint8_t eventId, std::vector<QuestEventChapterCache> chapters);
  // Event 0 with no chapters.
  static const QuestEventCache& Empty();
  // Sorted by chapter index.
  QuestEventCache WithChapters(std::vector<QuestEventChapterCache> chapters) const;
  // Replaces the chapter of that index in place, or adds it in order.
  QuestEventCache WithChapter(const QuestEventChapterCache& chapter) const;
  // Only the quests still Closed, and only the chapters that keep one.
  QuestEventCache WithClosedQuestsOnly() const;
  bool operator==(const QuestEventCache&) const = default;

  // Compact, members in declaration order, statuses as numbers:
  // {"EventId":4,"Chapters":[{"ChapterIdx":1,"Quests":[{"Id":{"ChapterIndex":1,"QuestIndex":0},"Progress":3,"Status":0}]}]}
  std::string ToJson() const;
  // None, with the reason, unless `text` is that layout with every member
  // present and in range; members it does not know are passed over.
  static std::optional<QuestEventCache> FromJson(std::string_view text, std::string* error = nullptr);
};

// Loads, saves and clears the stored seen state under a reader-writer lock
// whose every wait gives up after 10 seconds. The tasks are finished when
// the calls return.
class IQuestEventLocalDataSaver {
 public:
  virtual ~IQuestEventLocalDataSaver() = default;
  // Always holds a value: the empty cache when nothing, or nothing
  // readable, is stored.
  virtual platform::async::Task<std::optional<QuestEventCache>> LoadFromCacheAsync() = 0;
  virtual platform::async::Task<void> SaveToCacheAsync(QuestEventCache cache) = 0;
  virtual platform::async::Task<void> ClearCacheAsync() = 0;
};

}  // namespace game::features::quest_events
