#pragma once
// The chapter tabs and the quest list of the quest events screen: it shows
// the highest opened chapter on opening, switches chapters on a tab click,
// claims a finished quest and sends the player off through a quest's go
// button. The quest items draw the display copies of the quests, each
// followed while the screen is open.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/features/quest_events/data/quest_event_records.h"
#include "game/features/quest_events/views/quest_events_chapter_button_view.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/delegate.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::features::quest_events {

class QuestEventDisplaySystem;
class QuestEventsChaptersView;
class QuestEventsModel;
class QuestEventsPageSystem;

class QuestEventsChapterPresenter final {
 public:
  using Dependencies = platform::di::Deps<QuestEventsModel, IQuestEventsSystemData, QuestEventDisplayData, QuestEventDisplaySystem,
                                          QuestEventsChaptersView, QuestEventsPageSystem>;
  using Interfaces = platform::di::Contracts<>;

  QuestEventsChapterPresenter(std::shared_ptr<QuestEventsModel> questEventsModel,
                              std::shared_ptr<IQuestEventsSystemData> questEventSystemData,
                              std::shared_ptr<QuestEventDisplayData> questEventDisplayData,
                              std::shared_ptr<QuestEventDisplaySystem> questEventDisplaySystem,
                              std::shared_ptr<QuestEventsChaptersView> view,
                              std::shared_ptr<QuestEventsPageSystem> questEventsPageSystem);
  ~QuestEventsChapterPresenter();
  QuestEventsChapterPresenter(const QuestEventsChapterPresenter&) = delete;
  QuestEventsChapterPresenter& operator=(const QuestEventsChapterPresenter&) = delete;

  // After each successful switch.
  platform::Event<> OnChapterSwitched;
  // None before the first switch of an opening and after its closing start.
  const QuestEventChapterDataPtr& SelectedChapter() const { return _selectedChapter; }

  // Ends when the chosen chapter's switch does.
  platform::async::Task<> OnOpen();
  // `index` counts from 1; an index outside the event's chapters fails.
  platform::async::Task<> SwitchToChapter(int32_t index, bool isForced);
  // A tab click, on its own.
  void SwitchToChapter(int32_t index);
  platform::async::Task<> RenderQuestsAsync();
  platform::async::Task<> OnQuestClaimButtonClickedHandler(ChapterIndexQuestIndex index);
  // Fails without an active event or a quest of that index.
  void OnQuestGoButtonClickedHandler(ChapterIndexQuestIndex index);
  ChapterStatus GetCurrentChapterStatus(const IQuestEventChapterData& chapter) const;
  std::pair<ChapterStatus, bool> GetChapterStatusData(const IQuestEventChapterData& chapter) const;
  void UpdateTabButton(const IQuestEventChapterData& chapter);
  void UpdateTabButtons(bool isForced);
  platform::async::Task<> OnCloseStarted();

 private:
  void SubscribeViewEvents();
  void UnsubscribeViewEvents();
  void OnQuestAdded(ChapterIndexQuestIndex index, const QuestDataPtr& quest);
  void OnQuestRemoved(ChapterIndexQuestIndex index);
  platform::DisposablePtr SubscribeChapter(QuestEventChapterDataPtr chapter);
  // The live event; throws when there is none.
  QuestEventDataPtr QuestEventData() const;
  void OnQuestClaimClicked(ChapterIndexQuestIndex index);
  void OnQuestGoClicked(ChapterIndexQuestIndex index);

  std::shared_ptr<QuestEventsModel> _questEventsModel;
  std::shared_ptr<IQuestEventsSystemData> _questEventSystemData;
  std::shared_ptr<QuestEventDisplayData> _questEventDisplayData;
  std::shared_ptr<QuestEventDisplaySystem> _questEventDisplaySystem;
  std::shared_ptr<QuestEventsChaptersView> _view;
  std::shared_ptr<QuestEventsPageSystem> _questEventsPageSystem;
  QuestEventChapterDataPtr _selectedChapter;
  std::unordered_map<ChapterIndexQuestIndex, platform::DisposablePtr, ChapterIndexQuestIndexHash> _questSubscriptions;
  platform::CompositeDisposable _subs;
  platform::Delegate<void(int32_t)> _chapterClicked;
  platform::Delegate<void(ChapterIndexQuestIndex)> _claimClicked;
  platform::Delegate<void(ChapterIndexQuestIndex)> _goClicked;
};

}  // namespace game::features::quest_events
