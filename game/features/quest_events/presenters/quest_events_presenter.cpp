/*
 * Ties the screen's view to the model's point animations, the event's state and the input lock.
 * Two groups of subscriptions have different lifetimes: the close button, active event and status
 * are followed from construction to Dispose, while the model handlers, chapter openings and lock
 * link last for one opening. OpenAsync sets up the second group a frame after OnOpen, and
 * OnCloseStarted clears it. A counter shared by the two tells a delayed opening that it is out of
 * date.
 */
#include "game/features/quest_events/presenters/quest_events_presenter.h"

#include <utility>

#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/quest_events/views/quest_events_chapters_view.h"
#include "game/features/quest_events/views/quest_events_view.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/view_entry_systems.h"
#include "platform/async/frame_awaitables.h"

namespace game::features::quest_events {

using platform::async::Task;
using Op = QuestEventsAsyncLockOperation;

QuestEventsPresenter::QuestEventsPresenter(std::shared_ptr<QuestEventsModel> questEventsModel,
                                           std::shared_ptr<ui::QuestEventsViewEntrySystem> entrySystem,
                                           std::shared_ptr<ui::QuestEventsViewEntryData> entryData,
                                           std::shared_ptr<QuestEventsView> view, std::shared_ptr<IQuestEventsSystemData> systemData,
                                           std::shared_ptr<ui::InputLockController> inputLockController,
                                           std::shared_ptr<QuestEventDisplayData> displayData,
                                           std::shared_ptr<IQuestEventsAsyncLocks> displaySystem)
    : _questEventsModel(std::move(questEventsModel)),
      _entrySystem(std::move(entrySystem)),
      _entryData(std::move(entryData)),
      _view(std::move(view)),
      _systemData(std::move(systemData)),
      _inputLockController(std::move(inputLockController)),
      _displayData(std::move(displayData)),
      _displaySystem(std::move(displaySystem)),
      _close(this, &QuestEventsPresenter::Close) {
  _view->OnCloseButtonPressed() += _close;
  _eventSub = _systemData->ActiveQuestEvent().Subscribe([this](const QuestEventDataPtr& qe) { OnEventChanged(qe).Forget(); });
  _statusSub = _systemData->Status().Subscribe([this](QuestEventStatus status) { OnStatusChanged(status); });
}

// The handlers in both bags capture this, so they are cleared here in case the screen was never
// closed; Dispose then drops the subscriptions made in the constructor.
QuestEventsPresenter::~QuestEventsPresenter() {
  _modelHandlers.Clear();
  _subs.Clear();
  Dispose();
}

Task<> QuestEventsPresenter::OnOpen() { return OpenAsync(++_opening); }

Task<> QuestEventsPresenter::OpenAsync(uint64_t opening) {
  Task<> frame = platform::async::NextFrame();
  co_await frame;
  // If this opening is number 1 and the screen starts closing during the frame wait, the counter
  // becomes 2 and the opening stops here. Without the check it would subscribe after
  // OnCloseStarted had already cleared the bags.
  if (opening != _opening) co_return;
  // The started event of this fill has passed before the handlers below are
  // in: it runs without the Progress lock and the bar highlight, its end
  // still reaches them.
  _questEventsModel->StartAnimatePoints();
  _modelHandlers.Add(_questEventsModel->OnStartQuestAnimation.Add(
      [this](ChapterIndexQuestIndex index) { OnStartQuestAnimationHandler(index).Forget(); }));
  _modelHandlers.Add(_questEventsModel->OnProgressAnimationFinished.Add(
      platform::Action(this, &QuestEventsPresenter::OnProgressAnimationFinishedHandler)));
  _modelHandlers.Add(_questEventsModel->OnProgressAnimationStarted.Add(
      platform::Action(this, &QuestEventsPresenter::OnProgressAnimationStartedHandler)));

  // The fill above has required the event.
  const QuestEventDataPtr questEvent = _systemData->ActiveQuestEvent().Value();
  // Skip(1) drops the value delivered on subscribing, so chapters that are open already do not
  // play their unlock again; a later change to opened does.
  for (const QuestEventChapterDataPtr& chapter : questEvent->Chapters())
    _subs.Add(chapter->IsOpened().Skip(1).Subscribe([this, chapter](bool opened) {
      if (opened) OnChapterIsOpened(chapter).Forget();
    }));
  // The controller refuses to deactivate while holes remain.
  _inputLockController->RemoveAllHoles();
  // Follows the display data's lock flag for as long as the screen is open; clearing _subs ends
  // the link.
  _subs.Add(_displayData->LockNeeded.Subscribe([this](bool locked) {
    if (locked)
      _inputLockController->Activate();
    else
      _inputLockController->Deactivate();
  }));
}

// Without an event the present background stays. The event is taken by value, so the coroutine
// keeps it across the load.
Task<> QuestEventsPresenter::OnEventChanged(QuestEventDataPtr qe) {
  if (!qe) co_return;
  Task<> load = _view->SetBackgroundAsync(qe->Resources().BackgroundMaterialId);
  co_await load;
}

void QuestEventsPresenter::OnStatusChanged(QuestEventStatus status) {
  // The event has ended while the screen was open.
  if (status == QuestEventStatus::Completed && _entryData->State().Value().Enabled) _entrySystem->Hide();
}

void QuestEventsPresenter::Close() { _entrySystem->Hide(); }

Task<> QuestEventsPresenter::OnStartQuestAnimationHandler(ChapterIndexQuestIndex index) {
  // Held in the coroutine frame, so the FlyPoints operation covers the whole flight.
  QuestsEventAsyncLockHandler lock(_displaySystem, Op::FlyPoints);
  const std::shared_ptr<QuestEventsModel> model = _questEventsModel;
  // The callback given to the flight starts the bar's fill. It captures the model instead of this,
  // so it does not rely on the presenter still existing.
  Task<> flight = _view->FlyPoints(index, [model] { model->StartAnimatePoints(); });
  co_await flight;
}

// Adds the Progress operation that OnProgressAnimationFinishedHandler removes, so the two have to
// stay paired.
void QuestEventsPresenter::OnProgressAnimationStartedHandler() {
  _displaySystem->AddAsyncLockOperation(Op::Progress);
  _view->ProgressBarAnimationStarted();
}

void QuestEventsPresenter::OnProgressAnimationFinishedHandler() {
  _view->ProgressBarAnimationFinished();
  _displaySystem->RemoveAsyncLockOperation(Op::Progress);
}

// A chapter that hides its requirements is unlocked at once, with no flight. Otherwise the unlock
// is left to the flight's callback, which holds its own pointer to the view.
Task<> QuestEventsPresenter::OnChapterIsOpened(QuestEventChapterDataPtr chapterData) {
  const uint8_t index = chapterData->Key().ChapterIndex;
  if (chapterData->HideRequirements()) {
    _view->ChaptersView()->AllowChapterUnlock(index, true);
    co_return;
  }
  const std::shared_ptr<QuestEventsView> view = _view;
  Task<> flight = _view->FlyChapter(index, [view, index] { view->ChaptersView()->AllowChapterUnlock(index, true); });
  co_await flight;
}

// Raising the counter turns away an opening still waiting for its frame, which clearing the bags
// alone would not stop. The event and status subscriptions stay for the next opening.
void QuestEventsPresenter::OnCloseStarted() {
  ++_opening;
  _modelHandlers.Clear();
  DisposeSubs();
}

void QuestEventsPresenter::DisposeSubs() { _subs.Clear(); }

// May run twice, once by an explicit call and again from the destructor; the reset pointers make
// the second run skip the subscriptions.
void QuestEventsPresenter::Dispose() {
  _view->OnCloseButtonPressed() -= _close;
  if (_statusSub) _statusSub->Dispose();
  _statusSub.reset();
  if (_eventSub) _eventSub->Dispose();
  _eventSub.reset();
}

}  // namespace game::features::quest_events
