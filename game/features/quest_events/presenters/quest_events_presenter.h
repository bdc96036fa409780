#pragma once
// The quest events screen as a whole: its background follows the active
// event, it closes on its close button or when the event ends while it is
// open, it runs the flights of points and chapter badges, and while the
// screen is open it blocks touches as long as a screen operation holds its
// lock.
#include <cstdint>
#include <memory>

#include "game/features/quest_events/data/quest_event_records.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/delegate.h"
#include "platform/system/disposable.h"

namespace game::ui {
class InputLockController;
class QuestEventsViewEntryData;
class QuestEventsViewEntrySystem;
}  // namespace game::ui

namespace game::features::quest_events {

class QuestEventsModel;
class QuestEventsView;

class QuestEventsPresenter final : public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<QuestEventsModel, ui::QuestEventsViewEntrySystem, ui::QuestEventsViewEntryData, QuestEventsView,
                         IQuestEventsSystemData, ui::InputLockController, QuestEventDisplayData, IQuestEventsAsyncLocks>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  QuestEventsPresenter(std::shared_ptr<QuestEventsModel> questEventsModel, std::shared_ptr<ui::QuestEventsViewEntrySystem> entrySystem,
                       std::shared_ptr<ui::QuestEventsViewEntryData> entryData, std::shared_ptr<QuestEventsView> view,
                       std::shared_ptr<IQuestEventsSystemData> systemData,
                       std::shared_ptr<ui::InputLockController> inputLockController,
                       std::shared_ptr<QuestEventDisplayData> displayData, std::shared_ptr<IQuestEventsAsyncLocks> displaySystem);
  ~QuestEventsPresenter() override;
  QuestEventsPresenter(const QuestEventsPresenter&) = delete;
  QuestEventsPresenter& operator=(const QuestEventsPresenter&) = delete;

  // Once the screen has finished showing; ends a frame later.
  platform::async::Task<> OnOpen();
  platform::async::Task<> OnEventChanged(QuestEventDataPtr qe);
  void OnStatusChanged(QuestEventStatus status);
  void Close();
  platform::async::Task<> OnStartQuestAnimationHandler(ChapterIndexQuestIndex index);
  void OnProgressAnimationStartedHandler();
  void OnProgressAnimationFinishedHandler();
  platform::async::Task<> OnChapterIsOpened(QuestEventChapterDataPtr chapterData);
  void OnCloseStarted();
  void DisposeSubs();
  void Dispose() override;

 private:
  platform::async::Task<> OpenAsync(uint64_t opening);

  std::shared_ptr<QuestEventsModel> _questEventsModel;
  std::shared_ptr<ui::QuestEventsViewEntrySystem> _entrySystem;
  std::shared_ptr<ui::QuestEventsViewEntryData> _entryData;
  std::shared_ptr<QuestEventsView> _view;
  std::shared_ptr<IQuestEventsSystemData> _systemData;
  std::shared_ptr<ui::InputLockController> _inputLockController;
  std::shared_ptr<QuestEventDisplayData> _displayData;
  std::shared_ptr<IQuestEventsAsyncLocks> _displaySystem;
  platform::Action _close;
  platform::DisposablePtr _eventSub;
  platform::DisposablePtr _statusSub;
  // The model's three animation handlers, from the end of OnOpen to OnCloseStarted.
  platform::CompositeDisposable _modelHandlers;
  // The chapter-opened subscriptions and the input lock link.
  platform::CompositeDisposable _subs;
  // Counts the openings and closings: an opening whose frame wait outlives
  // the screen subscribes nothing.
  uint64_t _opening = 0;
};

}  // namespace game::features::quest_events
