#include "game/features/quest_events/cache/quest_event_cache.h"

#include <algorithm>

namespace game::features::quest_events {

QuestCache QuestCache::FromQuestData(const IQuestData& quest) {
  return QuestCache{quest.Index(), static_cast<int32_t>(quest.XProgress().Value()), quest.Status().Value()};
}

QuestEventChapterCache QuestEventChapterCache::FromChapterData(const IQuestEventChapterData& chapter) {
  QuestEventChapterCache cache;
  cache.ChapterIdx = chapter.Key().ChapterIndex;
  cache.Quests.reserve(chapter.Quests().size());
  for (const auto& quest : chapter.Quests()) cache.Quests.push_back(QuestCache::FromQuestData(*quest));
  return cache;
}

QuestEventCache QuestEventCache::WithChapter(const QuestEventChapterCache& chapter) const {
  QuestEventCache result;
  result.EventId = EventId;
  result.Chapters = Chapters;
  const auto same = std::find_if(result.Chapters.begin(), result.Chapters.end(),
                                 [&chapter](const auto& existing) { return existing.ChapterIdx == chapter.ChapterIdx; });
  if (same != result.Chapters.end()) {
    *same = chapter;
    return result;
  }
  result.Chapters.push_back(chapter);
  std::stable_sort(result.Chapters.begin(), result.Chapters.end(), QuestEventChapterCache::ChapterIndexComparer);
  return result;
}

QuestEventCache QuestEventCache::WithClosedQuestsOnly() const {
  QuestEventCache result;
  result.EventId = EventId;
  for (const auto& chapter : Chapters) {
    QuestEventChapterCache kept;
    kept.ChapterIdx = chapter.ChapterIdx;
    for (const auto& quest : chapter.Quests)
      if (quest.Status == RewardStatus::Closed) kept.Quests.push_back(quest);
    if (!kept.Quests.empty()) result.Chapters.push_back(std::move(kept));
  }
  std::stable_sort(result.Chapters.begin(), result.Chapters.end(), QuestEventChapterCache::ChapterIndexComparer);
  return result;
}

}  // namespace game::features::quest_events
