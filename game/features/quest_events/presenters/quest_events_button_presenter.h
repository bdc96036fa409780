#pragma once
// Drives the main screen's quest events button: visible while an event is
// active, its title, a countdown to the start or the end with the matching
// picture, and a glow with the red-dot flag while a finished quest or a
// reached points reward waits to be claimed. A press opens the quest events
// screen while the event runs.
#include <memory>

#include "game/features/quest_events/data/quest_event_records.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/delegate.h"
#include "platform/system/disposable.h"

namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::services::collection_rewards {
class IAchievementsData;
}
namespace game::ui {
class IQuestEventsButtonView;
class IScreensModel;
class QuestEventsViewEntrySystem;
}  // namespace game::ui

namespace game::features::quest_events {

class QuestEventsButtonPresenter final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<ui::IQuestEventsButtonView, ui::IScreensModel, ui::QuestEventsViewEntrySystem,
                                          IQuestEventsSystemData, services::collection_rewards::IAchievementsData,
                                          networking::ILocalisationDataProvider>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  QuestEventsButtonPresenter(std::shared_ptr<ui::IQuestEventsButtonView> view, std::shared_ptr<ui::IScreensModel> screensModel,
                             std::shared_ptr<ui::QuestEventsViewEntrySystem> questEventsViewEntrySystem,
                             std::shared_ptr<IQuestEventsSystemData> questEventsData,
                             std::shared_ptr<services::collection_rewards::IAchievementsData> achievementsData,
                             std::shared_ptr<networking::ILocalisationDataProvider> localisation);
  ~QuestEventsButtonPresenter() override;
  QuestEventsButtonPresenter(const QuestEventsButtonPresenter&) = delete;
  QuestEventsButtonPresenter& operator=(const QuestEventsButtonPresenter&) = delete;

  void OnButtonClicked();
  void UpdateViewWithCurrentInformation(QuestEventDataPtr questEventData);
  // Without an active event the countdown is off whatever the status: the
  // system reports Pending before its first event.
  platform::async::Task<> UpdateStatus(QuestEventStatus status);
  platform::async::Task<> UpdateIconsAsync();
  void UpdateRedDotAndAnim();
  bool HasAnyAchievements() const;
  void Dispose() override;

 private:
  std::shared_ptr<ui::IQuestEventsButtonView> _view;
  std::shared_ptr<ui::IScreensModel> _screensModel;
  std::shared_ptr<ui::QuestEventsViewEntrySystem> _questEventsViewEntrySystem;
  std::shared_ptr<IQuestEventsSystemData> _questEventsData;
  std::shared_ptr<services::collection_rewards::IAchievementsData> _achievementsData;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  platform::Action _buttonClicked;
  platform::CompositeDisposable _subscriptions;
  bool _disposed = false;
};

}  // namespace game::features::quest_events
