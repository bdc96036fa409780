/*
 * Reacts to three inputs: the active event, the popup's entry state and the claim-all click. An
 * event loads the popup's pictures, an enabled entry state fills the view, and a click runs one
 * coroutine that claims step by step. The view's shown-rewards map splits the work: the bulk
 * request leaves out the opened chests found in it, and the presentation loop then claims the
 * chests in it one by one. The bulk claim therefore has to come before the loop.
 */
#include "game/features/quest_events/presenters/quest_event_claim_presenter.h"

#include <exception>
#include <utility>

#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/quest_events/presenters/quest_event_reward_claim.h"
#include "game/features/quest_events/views/quest_event_claim_view.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/ui/view_entry_systems.h"
#include "platform/async/when_all.h"
#include "platform/sdk/crash_reporter.h"

namespace game::features::quest_events {

namespace {

using platform::async::Task;

void RecordNonFatal(const std::exception_ptr& failure) { platform::sdk::CrashReporter::Current().RecordException(failure); }

// A synchronous handler run as a task, so that a failure reaches the error
// sink instead of unwinding through the notifier.
Task<> RunEntryStateHandler(QuestEventClaimPresenter* presenter, ui::QuestEventsRewardsViewEntryState state) {
  // The coroutine takes the state by value, so it works on its own copy and not on a reference
  // owned by the notifier.
  presenter->OnViewEntryStateChangedHandler(state);
  co_return;
}

}  // namespace

// _data and _systemData are the same object. The header declares _data first, so it copies the
// pointer before _systemData moves it; with the declarations swapped, _data would be null.
QuestEventClaimPresenter::QuestEventClaimPresenter(std::shared_ptr<QuestEventsModel> model,
                                                   std::shared_ptr<IQuestEventsSystemData> systemData,
                                                   std::shared_ptr<IQuestEventClaimView> view,
                                                   std::shared_ptr<ui::QuestEventsRewardsViewEntrySystem> viewEntrySystem,
                                                   std::shared_ptr<ui::QuestEventsRewardsViewEntryData> viewEntryData,
                                                   std::shared_ptr<player_state::IRewardsClaimSystem> rewardsClaimSystem,
                                                   std::shared_ptr<IQuestEventsAsyncLocks> displaySystem)
    : _model(std::move(model)),
      _data(systemData),
      _systemData(std::move(systemData)),
      _view(std::move(view)),
      _viewEntrySystem(std::move(viewEntrySystem)),
      _viewEntryData(std::move(viewEntryData)),
      _rewardsClaimSystem(std::move(rewardsClaimSystem)),
      _displaySystem(std::move(displaySystem)),
      _claimAllClicked(this, &QuestEventClaimPresenter::OnClaimAllClickedHandler) {
  // Comes after all members are set, because the callbacks use the view, the data and the entry
  // system.
  Subscribe();
}

QuestEventClaimPresenter::~QuestEventClaimPresenter() { Unsubscribe(); }

// The callbacks capture a bare this, so Unsubscribe has to run before the presenter is gone; the
// destructor sees to that.
void QuestEventClaimPresenter::Subscribe() {
  _eventSub = _systemData->ActiveQuestEvent().Subscribe([this](const QuestEventDataPtr& qe) { OnEventChanged(qe).Forget(); });
  _viewEntryStateSubscription = _viewEntryData->State().Subscribe(
      [this](const ui::QuestEventsRewardsViewEntryState& state) { RunEntryStateHandler(this, state).Forget(); });
  _view->ClaimAllClicked() += _claimAllClicked;
}

// Reached from both Dispose and the destructor. The reset pointers make a second pass skip the
// subscriptions.
void QuestEventClaimPresenter::Unsubscribe() {
  if (_viewEntryStateSubscription) _viewEntryStateSubscription->Dispose();
  _viewEntryStateSubscription.reset();
  if (_eventSub) _eventSub->Dispose();
  _eventSub.reset();
  _view->ClaimAllClicked() -= _claimAllClicked;
}

Task<> QuestEventClaimPresenter::OnEventChanged(QuestEventDataPtr qe) {
  // Without an event the previous pictures stay and no lock is taken.
  if (!qe) co_return;
  // Lives in the coroutine frame, so it spans the wait for both loads and is released on a failure
  // too.
  QuestsEventAsyncLockHandler lock(_displaySystem, QuestEventsAsyncLockOperation::EventChanged);
  std::vector<Task<>> loads;
  loads.push_back(_view->SetBackgroundAsync(qe->Resources().PopupMaterialId));
  loads.push_back(_view->SetIconAsync(qe->Resources().ExtraIconSpriteId));
  co_await platform::async::WhenAll(std::move(loads));
}

void QuestEventClaimPresenter::OnViewEntryStateChangedHandler(const ui::QuestEventsRewardsViewEntryState& state) {
  if (!state.Enabled) return;
  try {
    PopulateWithData();
  } catch (...) {
    RecordNonFatal(std::current_exception());
    // An empty popup must not stay open.
    _viewEntrySystem->Reset();
    // The rethrow ends the task of RunEntryStateHandler as failed, after the popup has been reset.
    throw;
  }
}

void QuestEventClaimPresenter::PopulateWithData() { _view->SetData(_data->Require("No active quest event")); }

void QuestEventClaimPresenter::OnClaimAllClickedHandler() {
  _claimAllTask = ClaimAllAsync();
  _claimAllTask.Forget();
}

Task<> QuestEventClaimPresenter::ClaimAllAsync() {
  QuestsEventAsyncLockHandler lock(_displaySystem, QuestEventsAsyncLockOperation::ClaimAll);
  // Read once, so the quest and bulk claims work on the same event even if the active one changes
  // during an await.
  const QuestEventDataPtr activeQuestEvent = _systemData->ActiveQuestEvent().Value();
  if (!activeQuestEvent) {
    _viewEntrySystem->Reset();
    co_return;
  }
  // Kept aside so that the popup is hidden on success and failure alike before the error goes on
  // to the task.
  std::exception_ptr failure;
  try {
    // The loader also keeps the button from starting a second flow.
    _view->ShowLoading(true);
    // Quests go first, so the reward statuses are read only after this claim has finished.
    if (activeQuestEvent->HasUnclaimedQuests()) {
      Task<Items> claimQuests = _model->ClaimAnyCompletedQuests(activeQuestEvent);
      co_await claimQuests;
    }
    co_await ClaimRegularAndHiddenChestRewards(activeQuestEvent);
    co_await ShowClaimForShownRewards();
    // Reached only when every earlier step succeeded; an exception in any of them skips the rest.
    co_await StartCachedEvent();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) RecordNonFatal(failure);
  _viewEntrySystem->Hide();
  if (failure) std::rethrow_exception(failure);
}

// Collects the opened rewards for one request. With opened rewards 3 (plain items), 4 (a shown
// chest) and 5 (a chest not shown), the keys are 3 and 5, and 4 is left to GetClaimedRewards. With
// no shown map, every opened reward is included.
Task<> QuestEventClaimPresenter::ClaimRegularAndHiddenChestRewards(QuestEventDataPtr activeQuestEvent) {
  const std::shared_ptr<const ShownRewardsMap> shown = _view->ShownRewards();
  const auto isShown = [&shown](const QuestEventRewardDataPtr& reward) {
    if (!shown) return false;
    for (const auto& [shownReward, rect] : *shown)
      if (shownReward == reward) return true;
    return false;
  };
  std::vector<int16_t> keys;
  for (const QuestEventRewardDataPtr& reward : activeQuestEvent->Rewards()) {
    if (reward->Status().Value() != RewardStatus::Opened) continue;
    // A shown chest is claimed on its own: only that claim returns its contents.
    if (!reward->IsChest() || !isShown(reward)) keys.push_back(reward->Key());
  }
  Task<Items> claim = _model->ClaimRewards(std::move(keys));
  co_await claim;
}

Task<> QuestEventClaimPresenter::ShowClaimForShownRewards() {
  // Holding the pointer keeps this map alive across the awaits in the loop. The next reward is not
  // claimed or shown until the current presentation has finished.
  const std::shared_ptr<const ShownRewardsMap> shown = _view->ShownRewards();
  if (!shown) co_return;
  for (const auto& [reward, rect] : *shown) {
    Task<Items> claimed = GetClaimedRewards(reward);
    Items items = co_await claimed;
    co_await ShowClaim(reward, std::move(items), rect);
  }
}

Task<QuestEventClaimPresenter::Items> QuestEventClaimPresenter::GetClaimedRewards(QuestEventRewardDataPtr rewardData) {
  // A reward that is not a chest sends no request here: its items come from its own record. A
  // chest's contents come from the claim's result.
  if (!rewardData->IsChest()) co_return Items(rewardData->Rewards());
  Task<Items> claim = _model->ClaimReward(rewardData->Key());
  Items items = co_await claim;
  co_return items;
}

Task<> QuestEventClaimPresenter::ShowClaim(QuestEventRewardDataPtr rewardData, Items rewards,
                                           std::shared_ptr<platform::engine::RectTransform> from) {
  // Not a coroutine: the callee reads the record before it returns its task, so the reference need
  // not outlive this call.
  return ShowQuestEventRewardClaim(*_rewardsClaimSystem, *rewardData, std::move(rewards), std::move(from));
}

Task<> QuestEventClaimPresenter::StartCachedEvent() { return _model->TryStartCachedNewEvent(); }

}  // namespace game::features::quest_events
