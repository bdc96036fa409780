#pragma once
// The event-points track of the quest events screen: the event's name, time
// left, points, checkpoints and rewards, followed while the screen is open,
// and the claim of a reached reward from the track, which blocks nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/features/quest_events/data/quest_event_records.h"
#include "game/features/quest_events/views/quest_events_progress_bar.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/delegate.h"
#include "platform/system/disposable.h"

namespace platform::async {
class CancellationTokenSource;
}
namespace platform::engine {
class RectTransform;
}
namespace game::player_state {
class IRewardsClaimSystem;
}

namespace game::features::quest_events {

class QuestEventsModel;
class QuestEventsProgressView;

class QuestEventsProgressPresenter final {
 public:
  using Dependencies =
      platform::di::Deps<QuestEventsModel, IQuestEventsSystemData, QuestEventsProgressView, player_state::IRewardsClaimSystem>;
  using Interfaces = platform::di::Contracts<>;
  using Rect = std::shared_ptr<platform::engine::RectTransform>;

  QuestEventsProgressPresenter(std::shared_ptr<QuestEventsModel> model, std::shared_ptr<IQuestEventsSystemData> questEventSystemData,
                               std::shared_ptr<QuestEventsProgressView> view,
                               std::shared_ptr<player_state::IRewardsClaimSystem> rewardsClaimSystem);
  ~QuestEventsProgressPresenter();
  QuestEventsProgressPresenter(const QuestEventsProgressPresenter&) = delete;
  QuestEventsProgressPresenter& operator=(const QuestEventsProgressPresenter&) = delete;

  // Ends once the reward views are made and, unless the screen started
  // closing meanwhile, followed.
  platform::async::Task<> OnOpen();
  // Nothing for a reward that is not claimable.
  platform::async::Task<> OnRewardClaimButtonClickedHandler(QuestEventRewardDataPtr rewardData, Rect from);
  platform::async::Task<> ShowClaim(QuestEventRewardDataPtr rewardData, std::vector<ItemValue> rewards, Rect from);
  void SetPoints(int32_t value);
  ProgressType GetProgressType() const;
  void PointsProgressAnimationStarted();
  void OnChapterChange(const QuestEventChapterDataPtr& chapter);
  void OnRewardChange(const QuestEventRewardDataPtr& reward);
  // A developer hook: 0 puts the server points back to the inventory's,
  // anything else moves them by `delta` from the shown points.
  void CheatPoints(int32_t delta);
  platform::async::Task<> OnCloseStarted();

 private:
  void Subscribe();
  void Unsubscribe();
  // The live event; throws when there is none.
  QuestEventDataPtr QuestEventData() const;
  void OnRewardClaimed(QuestEventRewardDataPtr rewardData, Rect from);

  std::shared_ptr<QuestEventsModel> _model;
  std::shared_ptr<IQuestEventsSystemData> _questEventSystemData;
  std::shared_ptr<QuestEventsProgressView> _view;
  std::shared_ptr<player_state::IRewardsClaimSystem> _rewardsClaimSystem;
  platform::CompositeDisposable _subs;
  std::shared_ptr<platform::async::CancellationTokenSource> _subscriptionStateCts;
  platform::Delegate<void(int32_t)> _cheatPoints;
  platform::Delegate<void(QuestEventRewardDataPtr, Rect)> _rewardClaimed;
  platform::Action _animationStarted;
};

}  // namespace game::features::quest_events
