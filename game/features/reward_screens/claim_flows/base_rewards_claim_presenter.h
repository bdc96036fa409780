#pragma once
// What every reward claim popup shares: the flow view's contract, and the
// presenter that plays a flow each time its popup has been shown and then
// reports the flow finished to the claim system.
//
// A play that ends in cancellation (the application's lifetime ended) is not
// reported: the flow object hides the popup itself. A play that fails for any
// other reason is written as an error line and reported finished, so the
// claim system goes on to the next claim; the rewards were granted before
// the popup opened, so nothing is lost.
#include <memory>
#include <string>

#include "game/player_state/rewards_claim_system.h"
#include "game/ui/view_controllers.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/system/disposable.h"

namespace game::features::reward_screens {

namespace ps = ::game::player_state;
using ps::RewardList;
using ps::RewardOrigin;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using ItemType = ::Common::Base::Types::Enums::ItemType;

class IRewardClaimFlowView {
 public:
  virtual ~IRewardClaimFlowView() = default;
  // Raised once the view has been shown.
  virtual ui::PopupCallback& OnShow() = 0;
  // Plays the flow of one group from `from`; its timed waits end early with a
  // task cancellation when `token` is cancelled.
  virtual platform::async::Task<void> PlayFlowAsync(RewardList rewards, RewardOrigin from,
                                                    platform::async::CancellationToken token) = 0;
};

class BaseRewardsClaimPresenter {
 public:
  BaseRewardsClaimPresenter(std::shared_ptr<platform::async::CancellationTokenSource> cancellationTokenSource,
                            std::shared_ptr<IRewardClaimFlowView> view, std::shared_ptr<ps::BaseRewardsClaimFlowData> flowData,
                            std::shared_ptr<ps::IRewardsClaimFlow> flowModel);
  virtual ~BaseRewardsClaimPresenter();
  BaseRewardsClaimPresenter(const BaseRewardsClaimPresenter&) = delete;
  BaseRewardsClaimPresenter& operator=(const BaseRewardsClaimPresenter&) = delete;

 protected:
  // Prepares the view, where a flow needs it, then ShowFlow.
  virtual void OnViewShow();
  // Fire and forget.
  void ShowFlow();
  // The group's rewards are copied here, so a later change of the flow data
  // leaves a running play alone.
  virtual platform::async::Task<void> PlayFlowAsync();

  const std::shared_ptr<platform::async::CancellationTokenSource> _cancellationTokenSource;
  const std::shared_ptr<ps::BaseRewardsClaimFlowData> _flowData;
  const std::shared_ptr<ps::IRewardsClaimFlow> _flowModel;

 private:
  const std::shared_ptr<IRewardClaimFlowView> _view;
  platform::DisposablePtr _onShow;
};

// The flow type's name for the log.
std::string FlowTypeName(ps::RewardFlowType type);

}  // namespace game::features::reward_screens
