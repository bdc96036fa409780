#pragma once
// The chest claim popup (popup 27): the chest lights up over its spot, and
// after a pause it is handed to the chest opening, with the rest of the list
// as its contents; the flow ends when a chest reward has been claimed. That
// wait does not watch the cancellation token (the opening runs on its own),
// but the view's destruction ends it, so no play outlives the view.
#include <memory>

#include "game/features/reward_screens/claim_flows/base_rewards_claim_presenter.h"
#include "game/features/reward_screens/claim_flows/claim_popup_installer.h"
#include "game/features/reward_screens/claim_flows/reward_claimed_icons.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/rewards_claim_settings.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"

namespace game::features::reward_screens {

class ChestFlowView final : public ui::BaseViewController, public IRewardClaimFlowView {
 public:
  ChestFlowView() = default;
  // A copy shares the layout's references, not the play.
  ChestFlowView(const ChestFlowView& other) : BaseViewController(other), _rewardClaimedIcon(other._rewardClaimedIcon) {}

  // Editor-set.
  std::shared_ptr<RewardClaimedIcon> _rewardClaimedIcon;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<ps::IRewardsClaimViewSettingsProvider> rewardsClaimFlowSettingsProvider,
                 std::shared_ptr<ps::IChestRewardModel> chestRewardModel);

  ui::PopupCallback& OnShow() override { return BaseViewController::OnShow(); }
  // With the chest source None.
  platform::async::Task<void> PlayFlowAsync(RewardList rewards, RewardOrigin from,
                                            platform::async::CancellationToken token) override;
  platform::async::Task<void> PlayFlowAsync(RewardList rewards, RewardOrigin from, ps::ChestSource chestSource,
                                            platform::async::CancellationToken cancellationToken);
  void ShowStartIcon(const platform::engine::RectTransform& from);
  // Ends the wait of a play; outside a play it changes nothing.
  void FinishFlow();

 protected:
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_rewardClaimedIcon); }

 private:
  static platform::async::Task<void> Play(std::shared_ptr<ChestFlowView> self, RewardList rewards, RewardOrigin from,
                                          ps::ChestSource chestSource, platform::async::CancellationToken token);

  std::shared_ptr<ps::IChestRewardModel> _chestRewardModel;
  platform::async::TaskCompletionSource<bool> _showTcs;
  std::shared_ptr<const ps::IChestFlowSettings> _settings;
};

class ChestRewardsClaimPresenter final : public BaseRewardsClaimPresenter {
 public:
  using Dependencies =
      platform::di::Deps<platform::async::CancellationTokenSource, ChestFlowView, ps::ChestRewardsClaimFlowData,
                         ps::ChestRewardsClaimFlow, ps::IChestRewardModelEvents>;

  ChestRewardsClaimPresenter(std::shared_ptr<platform::async::CancellationTokenSource> cancellationTokenSource,
                             std::shared_ptr<ChestFlowView> view, std::shared_ptr<ps::ChestRewardsClaimFlowData> flowData,
                             std::shared_ptr<ps::ChestRewardsClaimFlow> flowModel,
                             std::shared_ptr<ps::IChestRewardModelEvents> chestRewardModelEvents);
  ~ChestRewardsClaimPresenter() override;

  void CloseHandler() { _view->FinishFlow(); }

 protected:
  platform::async::Task<void> PlayFlowAsync() override;

 private:
  std::shared_ptr<ChestFlowView> _view;
  std::shared_ptr<ps::ChestRewardsClaimFlowData> _chestFlowData;
  std::shared_ptr<ps::IChestRewardModelEvents> _chestRewardModelEvents;
  platform::DisposablePtr _rewardClaimed;
};

class ChestFlowViewInstaller final : public RewardsClaimPopupInstaller {
 public:
  std::shared_ptr<ChestFlowView> _view;
  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_view); }
};

}  // namespace game::features::reward_screens
