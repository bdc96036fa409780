#pragma once
// The chapters side of the quest events screen: the row of chapter tabs and
// the list of quest items of the chapter on display. It raises tab and quest
// clicks and never changes event data.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/features/quest_events/data/quest_event_records.h"
#include "game/features/quest_events/views/quest_events_chapter_button_view.h"
#include "game/features/quest_events/views/quest_events_quest_view.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/game_object.h"
#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Text;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::features::quest_events {

// One tab's entry of SetChapterButtons, in chapter order.
struct ChapterButtonData {
  ChapterStatus status = ChapterStatus::Closed;
  bool hideRequirement = false;
};

class QuestEventsChaptersView final : public platform::engine::Component {
 public:
  using Dependencies = platform::di::Deps<services::localisation::LocalisationDataProvider, QuestEventsQuestView::Factory>;
  using Interfaces = platform::di::Contracts<>;
  using QuestViews = std::unordered_map<ChapterIndexQuestIndex, std::shared_ptr<QuestEventsQuestView>, ChapterIndexQuestIndexHash>;

  QuestEventsChaptersView() = default;
  // A copy keeps the layout's parts, no items and no listeners.
  QuestEventsChaptersView(const QuestEventsChaptersView& other)
      : Component(other),
        _chapterButtons(other._chapterButtons),
        _questViewTemplate(other._questViewTemplate),
        _chapterTextLabel(other._chapterTextLabel) {}

  // Set in the layout: tab i stands for the i-th chapter and carries its index.
  std::vector<std::shared_ptr<QuestEventsChapterButtonView>> _chapterButtons;
  std::shared_ptr<QuestEventsQuestView> _questViewTemplate;
  std::shared_ptr<platform::ui::Text> _chapterTextLabel;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<QuestEventsQuestView::Factory> questViewFactory);

  // Raised with the clicked tab's index.
  platform::Event<int32_t>& OnChapterButtonClicked() { return _onChapterButtonClicked; }
  platform::Event<ChapterIndexQuestIndex>& OnQuestClaimButtonClicked() { return _onQuestClaimButtonClicked; }
  platform::Event<ChapterIndexQuestIndex>& OnQuestGoButtonClicked() { return _onQuestGoButtonClicked; }
  const std::vector<std::shared_ptr<QuestEventsChapterButtonView>>& ChapterButtons() const { return _chapterButtons; }
  // The items of the chapter on display.
  const QuestViews& Quests() const { return _quests; }

  void SetChapter(const QuestEventChapterDataPtr& chapter);
  // Tabs by position: the surplus tabs are hidden, surplus entries ignored.
  void SetChapterButtons(const std::vector<ChapterButtonData>& chaptersData, bool isForced);
  // The lookups below find a tab by its index; none when no tab has it.
  void UpdateChapterButton(uint8_t chapterIdx, ChapterStatus chapterStatus);
  std::shared_ptr<QuestEventsChapterButtonView> GetChapterButton(uint8_t chapterIndex) const;
  std::shared_ptr<platform::engine::RectTransform> GetChapterRect(uint8_t chapterIndex) const;
  void AllowChapterUnlock(uint8_t chapterIndex, bool value);
  // Replaces the items at once by the new ones; each forwards its clicks
  // once it has opened.
  platform::async::Task<> UpdateQuestsAsync(QuestEventChapterDataPtr chapter, std::vector<QuestDataPtr> newQuestsData);
  platform::async::Task<> HideAsync() { return DestroyItemsAsync(); }
  platform::async::Task<> DestroyItemsAsync();
  void DestroyItemsImmediately();
  // The item lookups do nothing for a quest not shown.
  void UpdateQuestPoints(const QuestDataPtr& questData);
  void UpdateQuestStatus(const QuestDataPtr& questData);
  void ShowClaimLoading(ChapterIndexQuestIndex index);
  // KeyNotFoundException for a quest not shown.
  std::shared_ptr<platform::engine::RectTransform> GetPointsStartPoint(ChapterIndexQuestIndex index) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  static platform::async::Task<> CreateItemAsync(std::shared_ptr<QuestEventsChaptersView> self, QuestEventChapterDataPtr chapter,
                                                 QuestDataPtr quest);
  static platform::async::Task<> CloseAndDestroyAsync(std::shared_ptr<QuestEventsQuestView> item);
  std::shared_ptr<QuestEventsQuestView> FindItem(ChapterIndexQuestIndex index) const;
  void Unsubscribe(QuestEventsQuestView& item);
  void ChapterButtonClicked(int32_t chapterIndex) { _onChapterButtonClicked(chapterIndex); }
  void QuestClaimClicked(ChapterIndexQuestIndex index) { _onQuestClaimButtonClicked(index); }
  void QuestGoClicked(ChapterIndexQuestIndex index) { _onQuestGoButtonClicked(index); }

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<QuestEventsQuestView::Factory> _questViewFactory;
  QuestViews _quests;
  platform::Event<int32_t> _onChapterButtonClicked;
  platform::Event<ChapterIndexQuestIndex> _onQuestClaimButtonClicked;
  platform::Event<ChapterIndexQuestIndex> _onQuestGoButtonClicked;
  std::vector<platform::DisposablePtr> _tabClicks;
};

}  // namespace game::features::quest_events
