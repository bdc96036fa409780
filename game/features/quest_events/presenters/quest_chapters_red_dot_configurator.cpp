/*
 * Keeps a red dot on the tabs of chapters that hold an opened quest and are not the one selected.
 * UpdateRedDot recomputes the tabs from the active event; tab clicks, chapter switches and quest
 * marker changes call it again. The strategy caches its dots by chapter and reuses them until
 * ClearRedDots gives them back to the service. It can be driven through its own Entry and Exit, or
 * by the configurator, which follows the enabled state of the view entry. In both cases an update
 * comes before subscribing, and clearing before unsubscribing.
 */
#include "game/features/quest_events/presenters/quest_chapters_red_dot_configurator.h"

#include <algorithm>
#include <utility>

#include "game/features/quest_events/presenters/quest_events_chapter_presenter.h"
#include "game/features/quest_events/views/quest_events_chapters_view.h"
#include "game/services/collection_rewards/achievements_data.h"
#include "game/ui/red_dots/red_dot_deltas_settings.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/view_entries.h"
#include "platform/di/di_container.h"
#include "platform/engine/transform.h"

namespace game::features::quest_events {

namespace {

// A chapter without quests gives false, as any_of does on an empty range.
bool HasOpenedQuest(const IQuestEventChapterData& chapter) {
  const auto& quests = chapter.Quests();
  return std::any_of(quests.begin(), quests.end(),
                     [](const QuestDataPtr& quest) { return quest->Status().Value() == RewardStatus::Opened; });
}

}  // namespace

QuestChaptersRedDotStateStrategy::QuestChaptersRedDotStateStrategy(std::shared_ptr<QuestEventsChaptersView> view,
                                                                   std::shared_ptr<QuestEventsChapterPresenter> presenter,
                                                                   std::shared_ptr<services::collection_rewards::IAchievementsData> achievementsData,
                                                                   std::shared_ptr<IQuestEventsSystemData> questEventsSystem,
                                                                   std::shared_ptr<ui::IRedDotService> redDotService,
                                                                   const std::shared_ptr<ui::RedDotDeltasSettings>& deltas)
    : _view(std::move(view)),
      _presenter(std::move(presenter)),
      _achievementsData(std::move(achievementsData)),
      _questEventsSystem(std::move(questEventsSystem)),
      _redDotService(std::move(redDotService)),
      _delta(deltas->QuestChaptersRedDotStateStrategy),
      _chapterClicked(this, &QuestChaptersRedDotStateStrategy::HandleOnChapterButtonClicked),
      _chapterSwitched(this, &QuestChaptersRedDotStateStrategy::UpdateRedDot) {}

// The handlers are bound to this object, so they must come off the view and the presenter before
// it is gone.
QuestChaptersRedDotStateStrategy::~QuestChaptersRedDotStateStrategy() { Unsubscribe(); }

void QuestChaptersRedDotStateStrategy::UpdateRedDot() {
  const QuestEventDataPtr questEvent = _questEventsSystem->ActiveQuestEvent().Value();
  // With no active event there are no chapters to walk, and the pass ends before a dot is made.
  if (!questEvent) return;
  const auto& tabs = _view->ChapterButtons();
  const auto& chapters = questEvent->Chapters();
  // A chapter without a tab of its own gets no dot.
  const std::size_t count = std::min(chapters.size(), tabs.size());
  // Tab i belongs to chapter i. With five chapters and four tabs count is 4, so indices 0 to 3 are
  // visited and the fifth chapter gets no entry in _redDots.
  for (std::size_t i = 0; i < count; ++i) {
    const QuestEventChapterDataPtr& chapter = chapters[i];
    // The lookup inserts an empty entry for a chapter seen for the first time, and the reference
    // lets the next line fill it in place. Later passes find that dot and only switch it.
    auto& dot = _redDots[chapter];
    if (!dot) dot = ui::IRedDotServiceUtils::MarkRectTransform(*_redDotService, tabs[i]->Rect().get(), _delta);
    // The selected chapter is matched by pointer, not by content. Say chapter 0 is opened and
    // selected, chapter 1 is opened with an opened quest, and chapter 2 is still closed: only tab
    // 1 shows its dot.
    const bool shown = chapter->IsOpened().Value() && chapter != _presenter->SelectedChapter() && HasOpenedQuest(*chapter);
    if (shown)
      dot->Activate();
    else
      dot->Deactivate();
  }
}

// The index is ignored because a click can change two tabs, the one left and the one entered, so
// the whole row is recomputed.
void QuestChaptersRedDotStateStrategy::HandleOnChapterButtonClicked(int32_t) { UpdateRedDot(); }

// Pair it with Unsubscribe, since a call adds its handlers without looking for earlier ones.
void QuestChaptersRedDotStateStrategy::Subscribe() {
  _view->OnChapterButtonClicked() += _chapterClicked;
  _presenter->OnChapterSwitched += _chapterSwitched;
  using Marker = services::collection_rewards::QuestCompletedAchievementData;
  // Both callbacks ignore the position and the marker and run the full update. They capture this,
  // so the subscriptions are kept in order to be disposed of later.
  for (auto& subscription : _achievementsData->QuestCompleted().Subscribe([this](size_t, const Marker&) { UpdateRedDot(); },
                                                                          [this](size_t, const Marker&) { UpdateRedDot(); }))
    _subscriptions.push_back(std::move(subscription));
}

void QuestChaptersRedDotStateStrategy::Unsubscribe() {
  _view->OnChapterButtonClicked() -= _chapterClicked;
  _presenter->OnChapterSwitched -= _chapterSwitched;
  // The exchange empties the member before the loop starts, so a second call, or one made from
  // within Dispose, finds nothing left.
  for (const auto& subscription : std::exchange(_subscriptions, {})) subscription->Dispose();
}

void QuestChaptersRedDotStateStrategy::ClearRedDots() {
  // Emptying the map matters as much as the despawn: the next UpdateRedDot then asks the service
  // for new dots instead of switching ones already returned.
  for (const auto& [chapter, dot] : std::exchange(_redDots, {})) {
    dot->Deactivate();
    _redDotService->DotDespawn(dot);
  }
}

void QuestChaptersRedDotStateStrategy::Entry() {
  UpdateRedDot();
  Subscribe();
}

void QuestChaptersRedDotStateStrategy::Exit() {
  ClearRedDots();
  Unsubscribe();
}

// Ends the marker subscriptions; the view and presenter handlers come off in Unsubscribe, which
// the destructor also runs.
void QuestChaptersRedDotStateStrategy::Dispose() {
  for (const auto& subscription : std::exchange(_subscriptions, {})) subscription->Dispose();
}

QuestChaptersRedDotConfigurator::QuestChaptersRedDotConfigurator(std::shared_ptr<QuestChaptersRedDotStateStrategy> strategy,
                                                                 const std::shared_ptr<ui::QuestEventsViewEntryData>& entryData)
    : _strategy(std::move(strategy)) {
  // A value is delivered during this call, so _strategy has to be set by then, as it is in the
  // initialiser list.
  _subscriptions.push_back(entryData->State().Subscribe(
      [this](const ui::QuestEventsViewEntryState& state) { HandleQuestEventViewEntryState(state); }));
}

QuestChaptersRedDotConfigurator::~QuestChaptersRedDotConfigurator() { Dispose(); }

// For the states off, on, off: the first returns early, the second updates, subscribes and sets
// _entered, and the third clears, unsubscribes and resets it for the next opening.
void QuestChaptersRedDotConfigurator::HandleQuestEventViewEntryState(const ui::QuestEventsViewEntryState& state) {
  if (state.Enabled) {
    _strategy->UpdateRedDot();
    _strategy->Subscribe();
    _entered = true;
    return;
  }
  // The first value, delivered at construction, finds nothing to undo.
  if (!_entered) return;
  _strategy->ClearRedDots();
  _strategy->Unsubscribe();
  _entered = false;
}

void QuestChaptersRedDotConfigurator::Dispose() {
  for (const auto& subscription : std::exchange(_subscriptions, {})) subscription->Dispose();
}

// The configurator takes the strategy as a constructor argument, so creating the first brings in
// the second; NonLazy is therefore put on the configurator alone. AsSingle makes each a shared
// instance, also under IDisposable.
void BindQuestChaptersRedDots(platform::di::DiContainer& container) {
  container.Bind<QuestChaptersRedDotStateStrategy, platform::IDisposable>().To<QuestChaptersRedDotStateStrategy>().AsSingle();
  container.Bind<QuestChaptersRedDotConfigurator, platform::IDisposable>().To<QuestChaptersRedDotConfigurator>().AsSingle().NonLazy();
}

}  // namespace game::features::quest_events
