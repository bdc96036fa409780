/*
 * Fills the progress view from the active event, then keeps it in step with points, reward
 * statuses and chapter openings. OnOpen sets the plain values first, waits for the reward views
 * and subscribes only after that, while a cancellation source per opening tells it whether closing
 * began during the wait. Reward taps run the other way, from the view through the model's claim to
 * the reward display and back to the view. OnCloseStarted and the destructor both undo the
 * subscriptions.
 */
#include "game/features/quest_events/presenters/quest_events_progress_presenter.h"

#include <string>
#include <utility>

#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/quest_events/presenters/quest_event_reward_claim.h"
#include "game/features/quest_events/views/quest_events_progress_view.h"
#include "libs/foundation/log.h"
#include "platform/async/cancellation.h"

namespace game::features::quest_events {

using Orvendal::Logger::Log;
using platform::async::Task;

QuestEventsProgressPresenter::QuestEventsProgressPresenter(std::shared_ptr<QuestEventsModel> model,
                                                           std::shared_ptr<IQuestEventsSystemData> questEventSystemData,
                                                           std::shared_ptr<QuestEventsProgressView> view,
                                                           std::shared_ptr<player_state::IRewardsClaimSystem> rewardsClaimSystem)
    : _model(std::move(model)),
      _questEventSystemData(std::move(questEventSystemData)),
      _view(std::move(view)),
      _rewardsClaimSystem(std::move(rewardsClaimSystem)),
      _cheatPoints(this, &QuestEventsProgressPresenter::CheatPoints),
      _rewardClaimed(this, &QuestEventsProgressPresenter::OnRewardClaimed),
      _animationStarted(this, &QuestEventsProgressPresenter::PointsProgressAnimationStarted) {}

QuestEventsProgressPresenter::~QuestEventsProgressPresenter() { Unsubscribe(); }

QuestEventDataPtr QuestEventsProgressPresenter::QuestEventData() const {
  return _questEventSystemData->Require("QuestEventsProgressPresenter has no active quest event");
}

Task<> QuestEventsProgressPresenter::OnOpen() {
  if (_subscriptionStateCts) _subscriptionStateCts->Dispose();
  const auto cts = std::make_shared<platform::async::CancellationTokenSource>();
  // The local copy lets this opening check its own source after the wait, even if a later OnOpen
  // has replaced the member by then.
  _subscriptionStateCts = cts;
  const QuestEventDataPtr questEvent = QuestEventData();
  _view->SetProgressType(GetProgressType());
  _view->SetQuestEventName(questEvent->Name());
  _view->SetFinishTime(questEvent->FinishDate());
  _view->SetMaxProgress(questEvent->MaxPoints());
  _view->CreateCheckpoints(questEvent->Chapters());
  _view->SetProgress(questEvent->Points().Value());
  Task<> rewardViews = _view->CreateRewardsViewsAsync(questEvent->Rewards());
  co_await rewardViews;
  // The screen started closing meanwhile.
  if (cts->IsCancellationRequested()) co_return;
  // Left until the reward views exist, because the reward subscriptions call UpdateReward on the
  // view.
  Subscribe();
}

void QuestEventsProgressPresenter::Subscribe() {
  _view->OnCheatPoints() += _cheatPoints;
  _view->OnRewardClaimed() += _rewardClaimed;
  _model->OnProgressAnimationStarted += _animationStarted;
  const QuestEventDataPtr questEvent = QuestEventData();
  // This callback captures this and depends on _subs being cleared before the presenter goes; the
  // reward and chapter callbacks below hold the view and their data object instead.
  _subs.Add(questEvent->Points().Subscribe([this](int32_t points) { SetPoints(points); }));
  const std::shared_ptr<QuestEventsProgressView> view = _view;
  for (const QuestEventRewardDataPtr& reward : questEvent->Rewards())
    _subs.Add(reward->Status().Subscribe([view, reward](RewardStatus) { view->UpdateReward(reward); }));
  for (const QuestEventChapterDataPtr& chapter : questEvent->Chapters())
    _subs.Add(chapter->IsOpened().Subscribe([view, chapter](bool) { view->UpdateChapter(chapter); }));
}

void QuestEventsProgressPresenter::Unsubscribe() {
  _view->OnCheatPoints() -= _cheatPoints;
  _view->OnRewardClaimed() -= _rewardClaimed;
  _model->OnProgressAnimationStarted -= _animationStarted;
  _subs.Clear();
}

// Lets the view's event return at once while the claim goes on as its own task.
void QuestEventsProgressPresenter::OnRewardClaimed(QuestEventRewardDataPtr rewardData, Rect from) {
  OnRewardClaimButtonClickedHandler(std::move(rewardData), std::move(from)).Forget();
}

Task<> QuestEventsProgressPresenter::OnRewardClaimButtonClickedHandler(QuestEventRewardDataPtr rewardData, Rect from) {
  // A tap on a reward in any other status ends here, before the loading state is shown or a claim
  // is sent.
  if (rewardData->Status().Value() != RewardStatus::Opened) co_return;
  _view->ShowClaimLoading(rewardData);
  Task<QuestEventsModel::Items> claim = _model->ClaimReward(rewardData->Key());
  // The steps run strictly in turn: the items have to arrive before they can be shown, and the
  // view is told of the claim only once the showing has ended. If the claim throws, neither later
  // step runs.
  QuestEventsModel::Items rewards = co_await claim;
  Task<> shown = ShowClaim(rewardData, std::move(rewards), std::move(from));
  co_await shown;
  _view->TriggerClaimed(rewardData->Key());
}

// The reward is taken by value because the call below gets a plain reference to it; the pointer in
// this coroutine's frame keeps the object alive until the flows end.
Task<> QuestEventsProgressPresenter::ShowClaim(QuestEventRewardDataPtr rewardData, std::vector<ItemValue> rewards, Rect from) {
  Task<> flows = ShowQuestEventRewardClaim(*_rewardsClaimSystem, *rewardData, std::move(rewards), std::move(from));
  co_await flows;
}

void QuestEventsProgressPresenter::SetPoints(int32_t value) { _view->SetProgress(value); }

// The event's final reward alone decides the look of the track, so this needs an active event.
ProgressType QuestEventsProgressPresenter::GetProgressType() const {
  return QuestEventData()->FinalReward()->IsRod() ? ProgressType::Rod : ProgressType::Basic;
}

void QuestEventsProgressPresenter::PointsProgressAnimationStarted() { _view->Haptic(); }

void QuestEventsProgressPresenter::OnChapterChange(const QuestEventChapterDataPtr& chapter) { _view->UpdateChapter(chapter); }

void QuestEventsProgressPresenter::OnRewardChange(const QuestEventRewardDataPtr& reward) { _view->UpdateReward(reward); }

void QuestEventsProgressPresenter::CheatPoints(int32_t delta) {
  Log::Error("Cheat: " + std::to_string(delta));
  if (delta == 0) {
    _model->CheatPointsReset();
    return;
  }
  // The model is given a total, not a difference: at 120 points a delta of 30 sets 150, and -20
  // sets 100.
  _model->CheatPointsSet(QuestEventData()->Points().Value() + delta);
}

Task<> QuestEventsProgressPresenter::OnCloseStarted() {
  // Unsubscribe cannot stop an OnOpen still waiting for its reward views, as that one has not
  // subscribed yet; the cancelled source makes it return instead.
  if (_subscriptionStateCts) _subscriptionStateCts->Cancel();
  Unsubscribe();
  Task<> hide = _view->HideAsync();
  co_await hide;
}

}  // namespace game::features::quest_events
