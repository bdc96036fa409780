#pragma once
// The quest events screen draws copies of the live quests. They are rebuilt
// whenever the active event changes, drawn as the player last saw them, and
// each time a chapter is shown its copies fill from there to the live
// progress and only then take the live status. What the player last saw
// survives restarts through the local data saver. The same system keeps the
// set of screen operations that must not be interrupted; the screen blocks
// touches while it is not empty. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/features/quest_events/cache/quest_event_cache.h"
#include "game/features/quest_events/data/quest_event_records.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::ui {
class QuestEventsViewEntryData;
}  // namespace game::ui

namespace game::features::quest_events {

class QuestEventDisplaySystem : public IQuestEventsAsyncLocks, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<QuestEventsSystemData, QuestEventDisplayData, IQuestEventLocalDataSaver, ui::QuestEventsViewEntryData>;
  using Interfaces = platform::di::Contracts<IQuestEventsAsyncLocks, platform::IDisposable>;

  // The seconds a display quest takes to fill to its live progress.
  static constexpr float ProgressDuration = 1.0f;

  QuestEventDisplaySystem(std::shared_ptr<QuestEventsSystemData> questEventsSystemData,
                          std::shared_ptr<QuestEventDisplayData> questEventDisplayData,
                          std::shared_ptr<IQuestEventLocalDataSaver> localDataSaver,
                          std::shared_ptr<ui::QuestEventsViewEntryData> viewEntryData);
  ~QuestEventDisplaySystem() override;
  QuestEventDisplaySystem(const QuestEventDisplaySystem&) = delete;
  QuestEventDisplaySystem& operator=(const QuestEventDisplaySystem&) = delete;

  // Loads the seen state, then follows the active event for the system's
  // lifetime.
  virtual platform::async::Task<void> InitialiseAsync();
  // Fills the chapter's display quests (every chapter without a value) from
  // what was seen to the live state and stores the new seen state; done when
  // every fill and the save are. Faults without an active event.
  platform::async::Task<void> ActualiseDisplayData(std::optional<uint8_t> chapterIndex);

  // Each kind is held once: the first removal of a kind releases it.
  void AddAsyncLockOperation(QuestEventsAsyncLockOperation operation) override;
  void RemoveAsyncLockOperation(QuestEventsAsyncLockOperation operation) override;
  void Dispose() override;

 private:
  platform::async::Task<void> OnActiveQuestEventChanged(QuestEventDataPtr questEvent);
  platform::async::Task<void> UntrackQuestEvent();
  void TrackNewQuestEvent(const IQuestEventData& questEvent);
  void SetCurrentQuestsWithCache(const IQuestEventData& questEvent, const QuestEventCache& cache);
  static QuestDataPtr CloneQuestData(const IQuestData& quest);
  static platform::async::Task<void> RunQuestActualise(QuestDataPtr displayQuest, QuestCache currentQuest);
  void RemoveAllAsyncLockOperations();

  std::shared_ptr<QuestEventsSystemData> _questEventsSystemData;
  std::shared_ptr<QuestEventDisplayData> _questEventDisplayData;
  std::shared_ptr<IQuestEventLocalDataSaver> _localDataSaver;
  std::shared_ptr<ui::QuestEventsViewEntryData> _viewEntryData;
  // The active event's seen state as last loaded or saved; none after an
  // untrack.
  std::optional<QuestEventCache> _cache;
  platform::DisposablePtr _disposable;
  platform::DisposablePtr _activeQuestEventSubscription;
};

}  // namespace game::features::quest_events
