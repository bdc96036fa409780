#pragma once
// Red dots on the chapter tabs of the quest events screen: while the screen
// is open, a tab has a dot when its chapter is opened, is not the one on
// display and has a finished quest waiting to be claimed. The dots follow
// tab clicks, chapter switches and the quest-completed markers; closing the
// screen hands them all back. Tab i stands for the event's i-th chapter; a
// chapter beyond the last tab gets no dot.
#include <map>
#include <memory>
#include <vector>

#include "game/features/quest_events/data/quest_event_records.h"
#include "platform/di/dependencies.h"
#include "platform/engine/value_types.h"
#include "platform/system/delegate.h"
#include "platform/system/disposable.h"

namespace platform::di {
class DiContainer;
}
namespace game::services::collection_rewards {
class IAchievementsData;
}
namespace game::ui {
class IRedDotController;
class IRedDotService;
class QuestEventsViewEntryData;
struct QuestEventsViewEntryState;
struct RedDotDeltasSettings;
}  // namespace game::ui

namespace game::features::quest_events {

class QuestEventsChapterPresenter;
class QuestEventsChaptersView;

class QuestChaptersRedDotStateStrategy final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<QuestEventsChaptersView, QuestEventsChapterPresenter, services::collection_rewards::IAchievementsData,
                                          IQuestEventsSystemData, ui::IRedDotService, ui::RedDotDeltasSettings>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  QuestChaptersRedDotStateStrategy(std::shared_ptr<QuestEventsChaptersView> view, std::shared_ptr<QuestEventsChapterPresenter> presenter,
                                   std::shared_ptr<services::collection_rewards::IAchievementsData> achievementsData,
                                   std::shared_ptr<IQuestEventsSystemData> questEventsSystem,
                                   std::shared_ptr<ui::IRedDotService> redDotService,
                                   const std::shared_ptr<ui::RedDotDeltasSettings>& deltas);
  ~QuestChaptersRedDotStateStrategy() override;
  QuestChaptersRedDotStateStrategy(const QuestChaptersRedDotStateStrategy&) = delete;
  QuestChaptersRedDotStateStrategy& operator=(const QuestChaptersRedDotStateStrategy&) = delete;

  void UpdateRedDot();
  void Subscribe();
  void Unsubscribe();
  void ClearRedDots();
  void Entry();
  void Exit();
  void Dispose() override;

  // The controller of each chapter evaluated since the last clear.
  const std::map<QuestEventChapterDataPtr, std::shared_ptr<ui::IRedDotController>>& RedDots() const { return _redDots; }

 private:
  void HandleOnChapterButtonClicked(int32_t chapterIndex);

  std::shared_ptr<QuestEventsChaptersView> _view;
  std::shared_ptr<QuestEventsChapterPresenter> _presenter;
  std::shared_ptr<services::collection_rewards::IAchievementsData> _achievementsData;
  std::shared_ptr<IQuestEventsSystemData> _questEventsSystem;
  std::shared_ptr<ui::IRedDotService> _redDotService;
  platform::engine::Vector2 _delta;
  std::map<QuestEventChapterDataPtr, std::shared_ptr<ui::IRedDotController>> _redDots;
  std::vector<platform::DisposablePtr> _subscriptions;
  platform::Delegate<void(int32_t)> _chapterClicked;
  platform::Action _chapterSwitched;
};

// Turns the tab dots on while the quest events screen's entry is enabled.
class QuestChaptersRedDotConfigurator final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<QuestChaptersRedDotStateStrategy, ui::QuestEventsViewEntryData>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  QuestChaptersRedDotConfigurator(std::shared_ptr<QuestChaptersRedDotStateStrategy> strategy,
                                  const std::shared_ptr<ui::QuestEventsViewEntryData>& entryData);
  ~QuestChaptersRedDotConfigurator() override;
  QuestChaptersRedDotConfigurator(const QuestChaptersRedDotConfigurator&) = delete;
  QuestChaptersRedDotConfigurator& operator=(const QuestChaptersRedDotConfigurator&) = delete;

  void HandleQuestEventViewEntryState(const ui::QuestEventsViewEntryState& state);
  void Dispose() override;

 private:
  std::shared_ptr<QuestChaptersRedDotStateStrategy> _strategy;
  bool _entered = false;
  std::vector<platform::DisposablePtr> _subscriptions;
};

// Binds the pair, the configurator made at once, in the container of the
// screen's views and chapter presenter (the location scene's).
void BindQuestChaptersRedDots(platform::di::DiContainer& container);

}  // namespace game::features::quest_events
