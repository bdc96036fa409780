/*
 * Keeps one selected chapter and draws its tabs and quests in the chapters view. Opening the
 * screen and clicking a tab both end in SwitchToChapter, which records the selection, redraws the
 * tabs, renders the quests and then has the display system bring that chapter's data up to date.
 * Quest subscriptions sit in a map by index, so that one can be dropped when its quest goes; the
 * chapter and dictionary subscriptions share one bag. OnOpen sets all of this up, and
 * OnCloseStarted or the destructor takes it down. View events start tasks without waiting for
 * them.
 */
#include "game/features/quest_events/presenters/quest_events_chapter_presenter.h"

#include <optional>

#include "game/features/quest_events/display/quest_event_display_system.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/quest_events/quest_events_page.h"
#include "game/features/quest_events/views/quest_events_chapters_view.h"
#include "platform/system/exceptions.h"

namespace game::features::quest_events {

namespace {

using platform::async::Task;
using Op = QuestEventsAsyncLockOperation;
using SwitchByClick = void (QuestEventsChapterPresenter::*)(int32_t);

// A synchronous click handler run as a task, so that a failure reaches the
// error sink instead of unwinding through the view's event.
Task<> RunGoClick(QuestEventsChapterPresenter* presenter, ChapterIndexQuestIndex index) {
  presenter->OnQuestGoButtonClickedHandler(index);
  co_return;
}

}  // namespace

// The cast picks the one-argument overload of SwitchToChapter, as the name alone would be
// ambiguous. The delegates are members so that unsubscribing passes the view the same objects that
// were added.
QuestEventsChapterPresenter::QuestEventsChapterPresenter(std::shared_ptr<QuestEventsModel> questEventsModel,
                                                         std::shared_ptr<IQuestEventsSystemData> questEventSystemData,
                                                         std::shared_ptr<QuestEventDisplayData> questEventDisplayData,
                                                         std::shared_ptr<QuestEventDisplaySystem> questEventDisplaySystem,
                                                         std::shared_ptr<QuestEventsChaptersView> view,
                                                         std::shared_ptr<QuestEventsPageSystem> questEventsPageSystem)
    : _questEventsModel(std::move(questEventsModel)),
      _questEventSystemData(std::move(questEventSystemData)),
      _questEventDisplayData(std::move(questEventDisplayData)),
      _questEventDisplaySystem(std::move(questEventDisplaySystem)),
      _view(std::move(view)),
      _questEventsPageSystem(std::move(questEventsPageSystem)),
      _chapterClicked(this, static_cast<SwitchByClick>(&QuestEventsChapterPresenter::SwitchToChapter)),
      _claimClicked(this, &QuestEventsChapterPresenter::OnQuestClaimClicked),
      _goClicked(this, &QuestEventsChapterPresenter::OnQuestGoClicked) {}

// Covers a presenter destroyed without a closing: several subscriptions capture this and must not
// outlive it.
QuestEventsChapterPresenter::~QuestEventsChapterPresenter() { UnsubscribeViewEvents(); }

QuestEventDataPtr QuestEventsChapterPresenter::QuestEventData() const {
  return _questEventSystemData->Require("QuestEventsChapterPresenter has no active quest event");
}

Task<> QuestEventsChapterPresenter::OnOpen() {
  SubscribeViewEvents();
  // Finds the highest opened chapter whatever the order of the list: with 2 and 4 opened, 2 is
  // taken first and then 4 replaces it. With none opened the index stays 1, and SwitchToChapter
  // returns without selecting anything because that chapter is closed.
  int32_t index = 1;
  bool anyOpened = false;
  for (const QuestEventChapterDataPtr& chapter : QuestEventData()->Chapters()) {
    if (!chapter->IsOpened().Value()) continue;
    const int32_t chapterIndex = chapter->Key().ChapterIndex;
    if (!anyOpened || chapterIndex > index) index = chapterIndex;
    anyOpened = true;
  }
  Task<> switchTask = SwitchToChapter(index, true);
  co_await switchTask;
}

void QuestEventsChapterPresenter::SubscribeViewEvents() {
  _view->OnChapterButtonClicked() += _chapterClicked;
  _view->OnQuestClaimButtonClicked() += _claimClicked;
  _view->OnQuestGoButtonClicked() += _goClicked;
  // Quests already on display are followed here, from a copy of the dictionary's entries; later
  // additions and removals come through the two observers below.
  for (const auto& [index, quest] : _questEventDisplayData->Quests().ToVector()) OnQuestAdded(index, quest);
  for (const QuestEventChapterDataPtr& chapter : QuestEventData()->Chapters()) _subs.Add(SubscribeChapter(chapter));
  using Added = platform::reactive::DictionaryAddEvent<ChapterIndexQuestIndex, QuestDataPtr>;
  using Removed = platform::reactive::DictionaryRemoveEvent<ChapterIndexQuestIndex, QuestDataPtr>;
  _subs.Add(_questEventDisplayData->Quests().ObserveAdd().Subscribe([this](const Added& added) { OnQuestAdded(added.Key, added.Value); }));
  _subs.Add(_questEventDisplayData->Quests().ObserveRemove().Subscribe([this](const Removed& removed) { OnQuestRemoved(removed.Key); }));
}

void QuestEventsChapterPresenter::UnsubscribeViewEvents() {
  // The map is emptied before anything is disposed, so code that runs during a Dispose and comes
  // back to this presenter finds no half-cleared entries.
  auto entries = std::exchange(_questSubscriptions, {});
  for (auto& [index, subscription] : entries) subscription->Dispose();
  _view->OnChapterButtonClicked() -= _chapterClicked;
  _view->OnQuestClaimButtonClicked() -= _claimClicked;
  _view->OnQuestGoButtonClicked() -= _goClicked;
  _subs.Clear();
}

// Both callbacks hold the view and the quest by shared pointer instead of this, so those two
// objects stay alive as long as the subscriptions do.
void QuestEventsChapterPresenter::OnQuestAdded(ChapterIndexQuestIndex index, const QuestDataPtr& quest) {
  auto subscriptions = std::make_shared<platform::CompositeDisposable>();
  const std::shared_ptr<QuestEventsChaptersView> view = _view;
  subscriptions->Add(quest->XProgress().Subscribe([view, quest](float) { view->UpdateQuestPoints(quest); }));
  subscriptions->Add(quest->Status().Subscribe([view, quest](RewardStatus) { view->UpdateQuestStatus(quest); }));
  // A refill of the display quests replaces each index's entry.
  auto& entry = _questSubscriptions[index];
  if (entry) entry->Dispose();
  entry = std::move(subscriptions);
}

void QuestEventsChapterPresenter::OnQuestRemoved(ChapterIndexQuestIndex index) {
  const auto found = _questSubscriptions.find(index);
  if (found == _questSubscriptions.end()) return;
  // The subscription is moved out first because erasing destroys the map's entry; it is disposed
  // once the map no longer holds it. An index without an entry is ignored.
  const platform::DisposablePtr subscription = std::move(found->second);
  _questSubscriptions.erase(found);
  subscription->Dispose();
}

// The callback captures this, so the returned subscription has to go before the presenter does;
// SubscribeViewEvents puts it in _subs for that.
platform::DisposablePtr QuestEventsChapterPresenter::SubscribeChapter(QuestEventChapterDataPtr chapter) {
  return chapter->IsOpened().Subscribe([this, chapter](bool) { UpdateTabButton(*chapter); });
}

Task<> QuestEventsChapterPresenter::SwitchToChapter(int32_t index, bool isForced) {
  // The lock object lives in the coroutine frame across both awaits, so it lasts until the switch
  // ends, be it by the early return, an exception or completion.
  QuestsEventAsyncLockHandler lock(_questEventDisplaySystem, Op::SwitchToChapter);
  const QuestEventDataPtr questEvent = QuestEventData();
  const auto& chapters = questEvent->Chapters();
  // With three chapters, 1 to 3 pass while 0 and 4 throw. Testing for less than 1 first keeps a
  // negative index from reaching the unsigned cast.
  if (index < 1 || static_cast<std::size_t>(index) > chapters.size()) throw platform::ArgumentOutOfRangeException("index");
  // Index 1 reads element 0. OnOpen passes a chapter's own ChapterIndex here, so the list has to
  // hold chapter n at position n - 1.
  const QuestEventChapterDataPtr chapter = chapters[static_cast<std::size_t>(index - 1)];
  // A click on a closed chapter leaves the selection, the tabs and the quest list as they were,
  // and OnChapterSwitched is not raised.
  if (!chapter->IsOpened().Value()) co_return;
  // Must come before the tab update and the render, since both read _selectedChapter.
  _selectedChapter = chapter;
  UpdateTabButtons(isForced);
  _view->SetChapter(chapter);
  OnChapterSwitched.Invoke();
  Task<> render = RenderQuestsAsync();
  co_await render;
  // Uses the local chapter because OnCloseStarted may have reset _selectedChapter while the render
  // was awaited.
  Task<> actualise = _questEventDisplaySystem->ActualiseDisplayData(chapter->Key().ChapterIndex);
  co_await actualise;
}

void QuestEventsChapterPresenter::SwitchToChapter(int32_t index) { SwitchToChapter(index, false).Forget(); }

// Needs a selected chapter, as the key is read through it. It is no coroutine itself: the quests
// are looked up at the call, and the view's task is handed straight to the caller.
Task<> QuestEventsChapterPresenter::RenderQuestsAsync() {
  const QuestEventChapterDataPtr chapter = _selectedChapter;
  return _view->UpdateQuestsAsync(chapter, _questEventDisplayData->GetChapterQuests(chapter->Key().ChapterIndex));
}

Task<> QuestEventsChapterPresenter::OnQuestClaimButtonClickedHandler(ChapterIndexQuestIndex index) {
  QuestsEventAsyncLockHandler lock(_questEventDisplaySystem, Op::ClaimAnimation);
  _view->ShowClaimLoading(index);
  Task<QuestEventsModel::Items> claim = _questEventsModel->ClaimQuest(index);
  co_await claim;
  // The chapter comes from the claimed quest's index, so the refresh does not depend on which
  // chapter is selected by now.
  Task<> actualise = _questEventDisplaySystem->ActualiseDisplayData(index.ChapterIndex);
  co_await actualise;
}

void QuestEventsChapterPresenter::OnQuestGoButtonClickedHandler(ChapterIndexQuestIndex index) {
  const QuestEventDataPtr questEvent = _questEventSystemData->Require("OnQuestGoButtonClickedHandler try to get ActiveQuest");
  _questEventsPageSystem->GoByQuest(questEvent->FindQuestByIndex(index));
}

void QuestEventsChapterPresenter::OnQuestClaimClicked(ChapterIndexQuestIndex index) { OnQuestClaimButtonClickedHandler(index).Forget(); }

void QuestEventsChapterPresenter::OnQuestGoClicked(ChapterIndexQuestIndex index) { RunGoClick(this, index).Forget(); }

// Compares addresses, not keys: the argument has to be the event's own chapter object, as a copy
// of the selected chapter would come out as Opened or Closed. Selection is tested before the
// opened state.
ChapterStatus QuestEventsChapterPresenter::GetCurrentChapterStatus(const IQuestEventChapterData& chapter) const {
  if (_selectedChapter.get() == &chapter) return ChapterStatus::Selected;
  return chapter.IsOpened().Value() ? ChapterStatus::Opened : ChapterStatus::Closed;
}

std::pair<ChapterStatus, bool> QuestEventsChapterPresenter::GetChapterStatusData(const IQuestEventChapterData& chapter) const {
  return {GetCurrentChapterStatus(chapter), chapter.HideRequirements()};
}

void QuestEventsChapterPresenter::UpdateTabButton(const IQuestEventChapterData& chapter) {
  _view->UpdateChapterButton(chapter.Key().ChapterIndex, GetCurrentChapterStatus(chapter));
}

// The entries carry no chapter number, so a button's place in the list is what ties it to its
// chapter; keep the order of Chapters().
void QuestEventsChapterPresenter::UpdateTabButtons(bool isForced) {
  std::vector<ChapterButtonData> buttons;
  for (const QuestEventChapterDataPtr& chapter : QuestEventData()->Chapters()) {
    const auto [status, hideRequirement] = GetChapterStatusData(*chapter);
    buttons.push_back({status, hideRequirement});
  }
  _view->SetChapterButtons(buttons, isForced);
}

// The selection and the subscriptions go before the hiding is awaited, so clicks and data changes
// during it no longer reach this presenter.
Task<> QuestEventsChapterPresenter::OnCloseStarted() {
  _selectedChapter.reset();
  UnsubscribeViewEvents();
  Task<> hide = _view->HideAsync();
  co_await hide;
}

}  // namespace game::features::quest_events
