/*
 * Keeps a separate set of quest copies for the screen and moves them towards the live quests on
 * request. InitialiseAsync loads the seen state into _cache before it reacts to the active event,
 * because that state decides whether OnActiveQuestEventChanged builds the copies from what was
 * seen or from the live values. ActualiseDisplayData then tweens the copies to the live values and
 * writes the new seen state to _cache and to the saver. The lock methods work apart from this:
 * they keep LockNeeded in step with the set of held operations, and a disabled view state empties
 * that set.
 */
#include "game/features/quest_events/display/quest_event_display_system.h"

#include <cmath>
#include <exception>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/ui/view_entries.h"
#include "platform/async/when_all.h"
#include "platform/ui/tween.h"

namespace game::features::quest_events {

namespace async = platform::async;

QuestEventDisplaySystem::QuestEventDisplaySystem(std::shared_ptr<QuestEventsSystemData> questEventsSystemData,
                                                 std::shared_ptr<QuestEventDisplayData> questEventDisplayData,
                                                 std::shared_ptr<IQuestEventLocalDataSaver> localDataSaver,
                                                 std::shared_ptr<ui::QuestEventsViewEntryData> viewEntryData)
    : _questEventsSystemData(std::move(questEventsSystemData)),
      _questEventDisplayData(std::move(questEventDisplayData)),
      _localDataSaver(std::move(localDataSaver)),
      _viewEntryData(std::move(viewEntryData)) {
  // A holder that never let go must not keep input blocked once the screen
  // is gone.
  _disposable = _viewEntryData->State().Subscribe([this](const ui::QuestEventsViewEntryState& state) {
    if (!state.Enabled) RemoveAllAsyncLockOperations();
  });
}

// Dispose ends the view-state subscription alone, so the one on the active event is ended here.
// Both handlers capture a raw this and must not outlive the object.
QuestEventDisplaySystem::~QuestEventDisplaySystem() {
  Dispose();
  if (_activeQuestEventSubscription) _activeQuestEventSubscription->Dispose();
}

async::Task<void> QuestEventDisplaySystem::InitialiseAsync() {
  _cache = co_await _localDataSaver->LoadFromCacheAsync();
  if (auto active = _questEventsSystemData->ActiveQuestEvent().Value()) OnActiveQuestEventChanged(std::move(active)).Forget();
  if (_activeQuestEventSubscription) _activeQuestEventSubscription->Dispose();
  // The current event was handled above, and Skip(1) drops the value the subscription would
  // replay, so the same event is not processed twice.
  _activeQuestEventSubscription = _questEventsSystemData->ActiveQuestEvent().Skip(1).Subscribe(
      [this](const QuestEventDataPtr& questEvent) { OnActiveQuestEventChanged(questEvent).Forget(); });
}

async::Task<void> QuestEventDisplaySystem::OnActiveQuestEventChanged(QuestEventDataPtr questEvent) {
  // The seen state belongs to one event id. With id 3 cached and event 4 arriving, the cache is
  // dropped in memory and in the saver, and TrackNewQuestEvent builds the copies; if event 3
  // arrives again, the cache is kept and laid over fresh copies.
  if (!questEvent || !_cache || _cache->EventId != questEvent->Id()) co_await UntrackQuestEvent();
  // Without an event the old display quests stay until the next one.
  if (!questEvent) co_return;
  if (_cache) {
    const QuestEventCache cache = *_cache;
    SetCurrentQuestsWithCache(*questEvent, cache);
  } else {
    TrackNewQuestEvent(*questEvent);
  }
}

async::Task<void> QuestEventDisplaySystem::UntrackQuestEvent() {
  // The value in memory goes before the wait, so an ActualiseDisplayData that runs meanwhile does
  // not start from the old event's state.
  _cache.reset();
  co_await _localDataSaver->ClearCacheAsync();
}

// Builds a new QuestData from the current values, so later progress of the live quest does not
// reach the copy by itself. Progress is cut to whole steps: 2.7 becomes 2.
QuestDataPtr QuestEventDisplaySystem::CloneQuestData(const IQuestData& quest) {
  return std::make_shared<QuestData>(quest.ProtoId(), quest.Index(), quest.Condition(), quest.Description(), quest.PointsReward(),
                                     quest.Status().Value(), std::trunc(quest.XProgress().Value()), quest.XValue(),
                                     quest.YValue());
}

void QuestEventDisplaySystem::TrackNewQuestEvent(const IQuestEventData& questEvent) {
  std::vector<QuestDataPtr> copies;
  copies.reserve(questEvent.Quests().size());
  for (const auto& quest : questEvent.Quests()) copies.push_back(CloneQuestData(*quest));
  _questEventDisplayData->SetCurrentQuests(copies);
}

// Starts from live copies and overwrites progress and status where the cache knows the quest's
// index; other quests keep the live values. With a cached progress of 3 and a live one of 5 the
// copy shows 3, and ActualiseDisplayData later fills it to 5. If an id occurs twice in the cache,
// the later entry wins.
void QuestEventDisplaySystem::SetCurrentQuestsWithCache(const IQuestEventData& questEvent, const QuestEventCache& cache) {
  std::unordered_map<ChapterIndexQuestIndex, QuestCache, ChapterIndexQuestIndexHash> seen;
  for (const auto& chapter : cache.Chapters)
    for (const auto& quest : chapter.Quests) seen.insert_or_assign(quest.Id, quest);
  std::vector<QuestDataPtr> copies;
  copies.reserve(questEvent.Quests().size());
  for (const auto& quest : questEvent.Quests()) {
    auto copy = CloneQuestData(*quest);
    if (const auto found = seen.find(copy->Index()); found != seen.end()) {
      copy->SetProgress(static_cast<float>(found->second.Progress));
      copy->SetStatus(found->second.Status);
    }
    copies.push_back(std::move(copy));
  }
  _questEventDisplayData->SetCurrentQuests(copies);
}

async::Task<void> QuestEventDisplaySystem::ActualiseDisplayData(std::optional<uint8_t> chapterIndex) {
  // Everything up to the save runs without yielding, so overlapping calls
  // never see each other's half-built seen state.
  const auto questEvent = _questEventsSystemData->Require("There is no active quest event to actualise the display data of");
  QuestEventCache state;
  if (_cache) {
    state = *_cache;
  } else {
    state.EventId = questEvent->Id();
  }
  std::vector<async::Task<void>> running;
  for (const auto& chapter : questEvent->Chapters()) {
    // An index that matches no chapter starts no fill, but the state is still saved below.
    if (chapterIndex && chapter->Key().ChapterIndex != *chapterIndex) continue;
    const auto chapterCache = QuestEventChapterCache::FromChapterData(*chapter);
    // A quest without a display copy gets no tween, yet it still goes into the state through
    // chapterCache.
    for (const auto& quest : chapterCache.Quests)
      if (const auto* displayQuest = _questEventDisplayData->Quests().Find(quest.Id))
        running.push_back(RunQuestActualise(*displayQuest, quest));
    state = state.WithChapter(chapterCache);
  }
  // Replaced before the first wait, so a second call for another chapter builds on this result
  // instead of losing it.
  _cache = state.WithClosedQuestsOnly();
  running.push_back(_localDataSaver->SaveToCacheAsync(*_cache));
  co_await async::WhenAll(std::move(running));
}

// Not a coroutine: the tween starts at the call and its callbacks complete the returned task. They
// hold displayQuest by value, which keeps the copy alive while it fills even if the display set is
// rebuilt.
async::Task<void> QuestEventDisplaySystem::RunQuestActualise(QuestDataPtr displayQuest, QuestCache currentQuest) {
  const async::TaskCompletionSource<> done;
  // Call it from a catch block only: both std::current_exception and the bare throw need an
  // exception being handled.
  auto fail = [done] {
    done.TrySetException(std::current_exception());
    throw;
  };
  auto tween = platform::ui::Tweens::To(
      [displayQuest] { return displayQuest->XProgress().Value(); },
      [displayQuest, fail](float progress) {
        try {
          displayQuest->SetProgress(progress);
        } catch (...) {
          fail();
        }
      },
      static_cast<float>(currentQuest.Progress), ProgressDuration);
  // The status follows the last progress step. If SetStatus throws, fail rethrows and TrySetResult
  // is not reached.
  tween->OnComplete([displayQuest, status = currentQuest.Status, done, fail] {
    try {
      displayQuest->SetStatus(status);
    } catch (...) {
      fail();
    }
    done.TrySetResult();
  });
  return done.Task();
}

void QuestEventDisplaySystem::AddAsyncLockOperation(QuestEventsAsyncLockOperation operation) {
  _questEventDisplayData->LockOperations.insert(operation);
  _questEventDisplayData->LockNeeded.SetValue(true);
}

// With two kinds held, removing one leaves LockNeeded true, and removing the other turns it false.
void QuestEventDisplaySystem::RemoveAsyncLockOperation(QuestEventsAsyncLockOperation operation) {
  _questEventDisplayData->LockOperations.erase(operation);
  _questEventDisplayData->LockNeeded.SetValue(!_questEventDisplayData->LockOperations.empty());
}

void QuestEventDisplaySystem::RemoveAllAsyncLockOperations() {
  _questEventDisplayData->LockOperations.clear();
  _questEventDisplayData->LockNeeded.SetValue(false);
}

void QuestEventDisplaySystem::Dispose() {
  // The member is emptied first, so a repeated call, such as the destructor's after an explicit
  // Dispose, does nothing.
  if (auto subscription = std::exchange(_disposable, nullptr)) subscription->Dispose();
}

}  // namespace game::features::quest_events
