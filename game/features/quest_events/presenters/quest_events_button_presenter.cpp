/*
 * Keeps no copy of the event: each handler reads the current one from the system data and pushes
 * the result to the view. Event changes refresh everything, status changes refresh the timer and
 * pictures, and the achievement markers refresh only the dot and the animation. The picture loads
 * run as forgotten tasks, so no handler waits for them.
 */
#include "game/features/quest_events/presenters/quest_events_button_presenter.h"

#include <utility>
#include <vector>

#include "game/networking/localisation_data_provider.h"
#include "game/services/collection_rewards/achievements_data.h"
#include "game/ui/quest_events_button_face.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entry_systems.h"
#include "platform/async/when_all.h"

namespace game::features::quest_events {

using platform::async::Task;

QuestEventsButtonPresenter::QuestEventsButtonPresenter(
    std::shared_ptr<ui::IQuestEventsButtonView> view, std::shared_ptr<ui::IScreensModel> screensModel,
    std::shared_ptr<ui::QuestEventsViewEntrySystem> questEventsViewEntrySystem,
    std::shared_ptr<IQuestEventsSystemData> questEventsData, std::shared_ptr<services::collection_rewards::IAchievementsData> achievementsData,
    std::shared_ptr<networking::ILocalisationDataProvider> localisation)
    : _view(std::move(view)),
      _screensModel(std::move(screensModel)),
      _questEventsViewEntrySystem(std::move(questEventsViewEntrySystem)),
      _questEventsData(std::move(questEventsData)),
      _achievementsData(std::move(achievementsData)),
      _localisation(std::move(localisation)),
      _buttonClicked(this, &QuestEventsButtonPresenter::OnButtonClicked) {
  _view->Clicked() += _buttonClicked;
  _subscriptions.Add(_questEventsData->Status().Subscribe([this](QuestEventStatus status) { UpdateStatus(status).Forget(); }));
  _subscriptions.Add(_questEventsData->ActiveQuestEvent().Subscribe(
      [this](const QuestEventDataPtr& questEvent) { UpdateViewWithCurrentInformation(questEvent); }));
  // Ignores which marker changed and recomputes from the counts, so one callback serves both slots
  // of both marker lists.
  const auto update = [this](size_t, const auto&) { UpdateRedDotAndAnim(); };
  for (auto& subscription : _achievementsData->QuestCompleted().Subscribe(update, update)) _subscriptions.Add(std::move(subscription));
  for (auto& subscription : _achievementsData->QuestEventPointReached().Subscribe(update, update))
    _subscriptions.Add(std::move(subscription));
}

QuestEventsButtonPresenter::~QuestEventsButtonPresenter() { Dispose(); }

void QuestEventsButtonPresenter::Dispose() {
  // The destructor calls Dispose as well; after an explicit call this makes the second one do
  // nothing.
  if (_disposed) return;
  _disposed = true;
  _view->Clicked() -= _buttonClicked;
  _subscriptions.Dispose();
}

void QuestEventsButtonPresenter::OnButtonClicked() {
  const QuestEventDataPtr active = _questEventsData->ActiveQuestEvent().Value();
  // The button is visible for any active event, including a pending one, so a press outside the
  // running phase is dropped here.
  if (!active || active->Status().Value() != QuestEventStatus::InProgress) return;
  _screensModel->ActivatePage(ui::ScreenPageType::QuestEvents);
  _questEventsViewEntrySystem->Show();
}

void QuestEventsButtonPresenter::UpdateViewWithCurrentInformation(QuestEventDataPtr questEventData) {
  _view->SetVisible(questEventData != nullptr);
  // Without an event the button is only hidden; its title, timer and dot keep their last values.
  if (!questEventData) return;
  _view->SetTitle(questEventData->Name());
  // A new event brings its own dates and pictures, so they are refreshed here even if its status
  // equals the previous one.
  UpdateStatus(questEventData->Status().Value()).Forget();
  UpdateRedDotAndAnim();
}

Task<> QuestEventsButtonPresenter::UpdateStatus(QuestEventStatus status) {
  const QuestEventDataPtr active = _questEventsData->ActiveQuestEvent().Value();
  // Pending counts down to StartDate with the QuestEventsStarts text, InProgress to FinishDate
  // with QuestEventsEnds. Any other status turns the timer off.
  if (active && (status == QuestEventStatus::Pending || status == QuestEventStatus::InProgress)) {
    _view->EnableTimer();
    if (status == QuestEventStatus::InProgress)
      _view->UpdateTimeLeft(active->FinishDate(), _localisation->GetTutorialText("QuestEventsEnds"));
    else
      _view->UpdateTimeLeft(active->StartDate(), _localisation->GetTutorialText("QuestEventsStarts"));
  } else {
    _view->DisableTimer();
  }
  // The timer is set before the first suspension, so it does not wait for the pictures.
  co_await UpdateIconsAsync();
}

Task<> QuestEventsButtonPresenter::UpdateIconsAsync() {
  // This local keeps the event, and with it the resource ids referenced below, alive until both
  // loads finish.
  const QuestEventDataPtr active = _questEventsData->ActiveQuestEvent().Value();
  if (!active) co_return;
  const QuestEventResourceIds& resources = active->Resources();
  std::vector<Task<>> loads;
  // Uses the event's own status, not the one passed to UpdateStatus: Pending takes the featuring
  // picture, every other status the regular one.
  loads.push_back(_view->SetImageAsync(active->Status().Value() == QuestEventStatus::Pending ? resources.FeaturingIconSpriteId
                                                                                            : resources.IconSpriteId));
  loads.push_back(_view->SetIconAsync(resources.ExtraIconSpriteId));
  co_await platform::async::WhenAll(std::move(loads));
}

void QuestEventsButtonPresenter::UpdateRedDotAndAnim() {
  // With no event the dot and animation are left as they were; the button is hidden then.
  if (!_questEventsData->ActiveQuestEvent().Value()) return;
  const bool flag = HasAnyAchievements();
  _view->ToggleRedDot(flag);
  _view->SetAnimationActive(flag);
}

// Either list is enough: no reached points rewards and two completed quests give true, and only
// two empty lists give false.
bool QuestEventsButtonPresenter::HasAnyAchievements() const {
  return _achievementsData->QuestEventPointReached().Items().Count() > 0 || _achievementsData->QuestCompleted().Items().Count() > 0;
}

}  // namespace game::features::quest_events
