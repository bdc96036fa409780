/*
 * Shows the chapter tabs and the list of quest items for one chapter, and forwards clicks from
 * both. Quest items are made from a hidden template and kept in a map by their chapter and quest
 * index, through which all later updates find them. UpdateQuestsAsync replaces the whole list at
 * once, while DestroyItemsAsync lets the items play their closing animation first. Both empty the
 * map before they tear anything down, so updates no longer reach items on their way out.
 */
#include "game/features/quest_events/views/quest_events_chapters_view.h"

#include <algorithm>

#include "game/services/localisation/localisation_data_provider.h"
#include "platform/async/when_all.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {

namespace pa = platform::async;
using QuestClick = platform::Event<ChapterIndexQuestIndex>::Handler;

void QuestEventsChaptersView::OnCloned(const platform::engine::CloneMap& map) {
  for (auto& button : _chapterButtons) map.Remap(button);
  map.Remap(_questViewTemplate);
  map.Remap(_chapterTextLabel);
}

void QuestEventsChaptersView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &QuestEventsChaptersView::Construct, container, arguments);
}

void QuestEventsChaptersView::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                        std::shared_ptr<QuestEventsQuestView::Factory> questViewFactory) {
  _localisation = std::move(localisation);
  _questViewFactory = std::move(questViewFactory);
}

void QuestEventsChaptersView::Awake() {
  // The template stays in the scene as the model for the items but must not show up as a quest
  // itself.
  if (_questViewTemplate) _questViewTemplate->gameObject().SetActive(false);
  // The subscription handles are kept so that OnDestroy can remove exactly these listeners from
  // the tabs.
  for (const auto& button : _chapterButtons)
    if (button) _tabClicks.push_back(button->OnActivate().Add({this, &QuestEventsChaptersView::ChapterButtonClicked}));
}

void QuestEventsChaptersView::OnDestroy() {
  for (const auto& click : _tabClicks) click->Dispose();
  _tabClicks.clear();
}

void QuestEventsChaptersView::SetChapter(const QuestEventChapterDataPtr& chapter) {
  if (_chapterTextLabel) _chapterTextLabel->SetText(QuestEventsQuestView::ChapterText(*_localisation, *chapter));
}

// Pairs tabs and chapters by position, not by the tab's index. With five tabs and three chapters,
// tabs 0 to 2 are filled and 3 and 4 are hidden; chapters beyond the last tab are ignored.
void QuestEventsChaptersView::SetChapterButtons(const std::vector<ChapterButtonData>& chaptersData, bool isForced) {
  for (std::size_t i = 0; i < _chapterButtons.size(); ++i) {
    auto& tab = *_chapterButtons[i];
    const bool active = i < chaptersData.size();
    tab.gameObject().SetActive(active);
    // Hidden tabs keep their old animator values, which are written again once a chapter takes the
    // tab.
    if (!active) continue;
    const auto& entry = chaptersData[i];
    tab.SetTopIsHidden(entry.hideRequirement);
    tab.SetStatus(entry.status, isForced);
    // A top tab may always unlock; another one only if its requirement is hidden.
    tab.AllowUnlock(tab._isTop || entry.hideRequirement);
  }
}

void QuestEventsChaptersView::UpdateChapterButton(uint8_t chapterIdx, ChapterStatus chapterStatus) {
  // A layout without a tab for the index has nothing to show it on.
  auto tab = GetChapterButton(chapterIdx);
  if (!tab) return;
  tab->gameObject().SetActive(true);
  // Passed as not forced, in contrast to SetChapterButtons, where the caller decides.
  tab->SetStatus(chapterStatus, false);
}

// Searches by the index set on the tab, so the order of the tabs in the layout does not matter
// here. Empty entries are skipped, and the first match wins.
std::shared_ptr<QuestEventsChapterButtonView> QuestEventsChaptersView::GetChapterButton(uint8_t chapterIndex) const {
  const auto found = std::find_if(_chapterButtons.begin(), _chapterButtons.end(),
                                  [&](const auto& tab) { return tab && tab->Index() == chapterIndex; });
  return found == _chapterButtons.end() ? nullptr : *found;
}

// Returns null when no tab has the index, so callers have to check.
std::shared_ptr<platform::engine::RectTransform> QuestEventsChaptersView::GetChapterRect(uint8_t chapterIndex) const {
  auto tab = GetChapterButton(chapterIndex);
  return tab ? tab->Rect() : nullptr;
}

void QuestEventsChaptersView::AllowChapterUnlock(uint8_t chapterIndex, bool value) {
  if (auto tab = GetChapterButton(chapterIndex)) tab->AllowUnlock(value);
}

// The old items vanish without a closing animation before the new ones are made. The returned task
// ends when every new item has finished opening; with an empty list the view is simply left
// without quests.
pa::Task<> QuestEventsChaptersView::UpdateQuestsAsync(QuestEventChapterDataPtr chapter, std::vector<QuestDataPtr> newQuestsData) {
  DestroyItemsImmediately();
  // Each creation holds this pointer, which keeps the view alive while the opening animations run.
  auto self = platform::engine::SharedOf(*this);
  std::vector<pa::Task<>> creations;
  creations.reserve(newQuestsData.size());
  for (auto& quest : newQuestsData) creations.push_back(CreateItemAsync(self, chapter, std::move(quest)));
  return pa::WhenAll(std::move(creations));
}

pa::Task<> QuestEventsChaptersView::CreateItemAsync(std::shared_ptr<QuestEventsChaptersView> self, QuestEventChapterDataPtr chapter,
                                                    QuestDataPtr quest) {
  auto item = self->_questViewFactory->Create(self->_questViewTemplate);
  // Puts the item beside the template under the same parent; false keeps its local placement
  // instead of its place in the world.
  item->transform().SetParent(self->_questViewTemplate->transform().parent(), false);
  // Registered before the animation, so points and status updates already reach an item that is
  // still opening, and a teardown finds it too.
  self->_quests.insert_or_assign(quest->Index(), item);
  // The template is inactive, so its copy has to be switched on before it can be seen or animated.
  item->gameObject().SetActive(true);
  item->Redraw(quest, true);
  item->SetChapter(chapter);
  co_await item->PlayOpenAnimationAsync();
  // Clicks are forwarded only once the item has opened.
  item->OnClaimButtonClicked() += QuestClick(self.get(), &QuestEventsChaptersView::QuestClaimClicked);
  item->OnGoButtonClicked() += QuestClick(self.get(), &QuestEventsChaptersView::QuestGoClicked);
}

// Builds handlers equal to those added in CreateItemAsync; object and method must match on both
// sides for the removal to find them.
void QuestEventsChaptersView::Unsubscribe(QuestEventsQuestView& item) {
  item.OnClaimButtonClicked() -= QuestClick(this, &QuestEventsChaptersView::QuestClaimClicked);
  item.OnGoButtonClicked() -= QuestClick(this, &QuestEventsChaptersView::QuestGoClicked);
}

pa::Task<> QuestEventsChaptersView::DestroyItemsAsync() {
  // The items move to a local map first, so a new list can be built while these are still closing.
  const QuestViews items = std::exchange(_quests, {});
  std::vector<pa::Task<>> teardowns;
  teardowns.reserve(items.size());
  for (const auto& [index, item] : items) {
    // Done before the animation starts, so a click on a closing item is not forwarded.
    Unsubscribe(*item);
    teardowns.push_back(CloseAndDestroyAsync(item));
  }
  return pa::WhenAll(std::move(teardowns));
}

// Owns the item by value and does not use the view, so the item survives until its animation ends
// and its object is destroyed.
pa::Task<> QuestEventsChaptersView::CloseAndDestroyAsync(std::shared_ptr<QuestEventsQuestView> item) {
  co_await item->PlayCloseAnimationAsync();
  platform::engine::Object::Destroy(&item->gameObject());
}

void QuestEventsChaptersView::DestroyItemsImmediately() {
  const QuestViews items = std::exchange(_quests, {});
  for (const auto& [index, item] : items) {
    Unsubscribe(*item);
    platform::engine::Object::Destroy(&item->gameObject());
  }
}

// Null when the quest is not on show. The update methods below then do nothing, which lets callers
// report changes for quests of other chapters.
std::shared_ptr<QuestEventsQuestView> QuestEventsChaptersView::FindItem(ChapterIndexQuestIndex index) const {
  const auto found = _quests.find(index);
  return found == _quests.end() ? nullptr : found->second;
}

// Reads progress and target from the quest at the time of the call, so the quest must already hold
// its new values.
void QuestEventsChaptersView::UpdateQuestPoints(const QuestDataPtr& questData) {
  if (auto item = FindItem(questData->Index())) item->SetPoints(questData->XProgress().Value(), questData->XValue());
}

void QuestEventsChaptersView::UpdateQuestStatus(const QuestDataPtr& questData) {
  if (auto item = FindItem(questData->Index())) item->SetStatus(questData->Status().Value(), false);
}

void QuestEventsChaptersView::ShowClaimLoading(ChapterIndexQuestIndex index) {
  if (auto item = FindItem(index)) item->ShowLoading();
}

std::shared_ptr<platform::engine::RectTransform> QuestEventsChaptersView::GetPointsStartPoint(ChapterIndexQuestIndex index) const {
  auto item = FindItem(index);
  // Unlike the updates, this cannot quietly skip a missing quest, because the caller needs a
  // rectangle to start from.
  if (!item) throw platform::KeyNotFoundException();
  return item->GetPointsStartPoint();
}

}  // namespace game::features::quest_events
