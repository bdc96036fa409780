#pragma once
// Fills the end-of-event claim popup and runs its claim-all: the finished
// quests, then every reached reward the popup does not open a chest for in
// one request, then each shown chest on its own while the shown rewards are
// presented in slot order, then a new event that waited for this one, and
// the popup closes. The popup's pictures follow the active event even while
// it is closed.
#include <memory>
#include <vector>

#include "game/features/quest_events/data/quest_event_records.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/delegate.h"
#include "platform/system/disposable.h"

namespace platform::engine {
class RectTransform;
}
namespace game::player_state {
class IRewardsClaimSystem;
}
namespace game::ui {
class QuestEventsRewardsViewEntryData;
class QuestEventsRewardsViewEntrySystem;
struct QuestEventsRewardsViewEntryState;
}  // namespace game::ui

namespace game::features::quest_events {

class IQuestEventClaimView;
class QuestEventsModel;

class QuestEventClaimPresenter final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<QuestEventsModel, IQuestEventsSystemData, IQuestEventClaimView,
                                          ui::QuestEventsRewardsViewEntrySystem, ui::QuestEventsRewardsViewEntryData,
                                          player_state::IRewardsClaimSystem, IQuestEventsAsyncLocks>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;
  using Items = std::vector<ItemValue>;

  QuestEventClaimPresenter(std::shared_ptr<QuestEventsModel> model, std::shared_ptr<IQuestEventsSystemData> systemData,
                           std::shared_ptr<IQuestEventClaimView> view,
                           std::shared_ptr<ui::QuestEventsRewardsViewEntrySystem> viewEntrySystem,
                           std::shared_ptr<ui::QuestEventsRewardsViewEntryData> viewEntryData,
                           std::shared_ptr<player_state::IRewardsClaimSystem> rewardsClaimSystem,
                           std::shared_ptr<IQuestEventsAsyncLocks> displaySystem);
  ~QuestEventClaimPresenter() override;
  QuestEventClaimPresenter(const QuestEventClaimPresenter&) = delete;
  QuestEventClaimPresenter& operator=(const QuestEventClaimPresenter&) = delete;

  void Dispose() override { Unsubscribe(); }

  platform::async::Task<> OnEventChanged(QuestEventDataPtr qe);
  // Without an event to fill from, reports, closes the popup and rethrows.
  void OnViewEntryStateChangedHandler(const ui::QuestEventsRewardsViewEntryState& state);
  void PopulateWithData();
  void OnClaimAllClickedHandler();
  // The claim-all flow the last click started.
  const platform::async::Task<>& ClaimAllTask() const { return _claimAllTask; }

 private:
  void Subscribe();
  void Unsubscribe();
  platform::async::Task<> ClaimAllAsync();
  platform::async::Task<> ClaimRegularAndHiddenChestRewards(QuestEventDataPtr activeQuestEvent);
  platform::async::Task<> ShowClaimForShownRewards();
  platform::async::Task<Items> GetClaimedRewards(QuestEventRewardDataPtr rewardData);
  platform::async::Task<> ShowClaim(QuestEventRewardDataPtr rewardData, Items rewards,
                                    std::shared_ptr<platform::engine::RectTransform> from);
  platform::async::Task<> StartCachedEvent();

  std::shared_ptr<QuestEventsModel> _model;
  std::shared_ptr<IQuestEventsSystemData> _data;
  std::shared_ptr<IQuestEventsSystemData> _systemData;
  std::shared_ptr<IQuestEventClaimView> _view;
  std::shared_ptr<ui::QuestEventsRewardsViewEntrySystem> _viewEntrySystem;
  std::shared_ptr<ui::QuestEventsRewardsViewEntryData> _viewEntryData;
  std::shared_ptr<player_state::IRewardsClaimSystem> _rewardsClaimSystem;
  std::shared_ptr<IQuestEventsAsyncLocks> _displaySystem;
  platform::DisposablePtr _eventSub;
  platform::DisposablePtr _viewEntryStateSubscription;
  platform::Action _claimAllClicked;
  platform::async::Task<> _claimAllTask;
};

}  // namespace game::features::quest_events
