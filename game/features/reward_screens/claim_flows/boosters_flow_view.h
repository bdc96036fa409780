#pragma once
// The boosters claim popup (popup 23): one cluster of icons per rewarded
// booster kind springs from the tapped icon and spreads on a circle while
// its icons scatter; the boosters panel shows the player's amounts, the
// rewarded slots light up, the clusters fly into their slots one after the
// other, and once every cluster has landed the lights go off, all icons
// vanish together and the panel hides.
//
// A kind rewarded twice flies as one cluster of the summed amount; a kind
// the panel has no slot for is left out with a warning. A cluster without
// icons counts as landed at once, so the panel always hides and the flow
// ends.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/features/reward_screens/claim_flows/base_rewards_claim_presenter.h"
#include "game/features/reward_screens/claim_flows/claim_popup_installer.h"
#include "game/features/reward_screens/claim_flows/reward_claimed_icons.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/rewards_claim_settings.h"
#include "game/ui/rewards_claim/boosters_panel.h"
#include "game/ui/rewards_claim/fly_icon_group.h"
#include "game/ui/rewards_claim/fly_icons.h"
#include "game/ui/rewards_claim/flying_icon_pools.h"
#include "platform/di/dependencies.h"

namespace game::services::dynamic_assets {
class BoosterSpriteProvider;
}

namespace game::features::reward_screens {

class BoostersFlowView final : public ui::BaseViewController, public IRewardClaimFlowView {
 public:
  using BoosterTypeEnum = ps::BoosterTypeEnum;
  // The clusters in the order of the rewards.
  using BoostersGroups = std::vector<std::pair<BoosterTypeEnum, std::shared_ptr<ui::FlyIconGroup>>>;

  BoostersFlowView() = default;
  // A copy shares the layout's references, not the services or the clusters.
  BoostersFlowView(const BoostersFlowView& other)
      : BaseViewController(other),
        _panel(other._panel),
        _rewardClaimedIcon(other._rewardClaimedIcon),
        mainIconGroup(other.mainIconGroup) {}

  // Editor-set.
  std::shared_ptr<ui::BoostersPanel> _panel;
  std::shared_ptr<RewardClaimedIcon> _rewardClaimedIcon;
  std::shared_ptr<ui::FlyIconGroup> mainIconGroup;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::dynamic_assets::BoosterSpriteProvider> boosterSpriteProvider,
                 std::shared_ptr<ui::BoostersIconPool> iconPool, std::shared_ptr<ui::FlyIconGroupPool> iconGroupPool,
                 std::shared_ptr<ps::IRewardsClaimViewSettingsProvider> settingsProvider);

  ui::PopupCallback& OnShow() override { return BaseViewController::OnShow(); }
  platform::async::Task<void> PlayFlowAsync(RewardList rewards, RewardOrigin from,
                                            platform::async::CancellationToken cancellationToken) override;
  void UpdateBoostersData(const std::vector<ps::BoosterDataPtr>& boosters) { _panel->UpdateData(boosters); }

  void CreateIcons(platform::engine::Vector3 center, const RewardList& rewards);
  void SpreadToCircle(platform::engine::Vector3 center);
  // Starts the clusters one group delay apart; `onFinished` runs once every
  // cluster has landed, during or after the starts.
  platform::async::Task<void> FlyToPanelAsync(platform::async::CancellationToken token, std::function<void()> onFinished);
  void DespawnIcons();
  const BoostersGroups& Groups() const { return _boostersGroups; }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_panel);
    map.Remap(_rewardClaimedIcon);
    map.Remap(mainIconGroup);
  }

 private:
  static platform::async::Task<void> Play(std::shared_ptr<BoostersFlowView> self, RewardList rewards, RewardOrigin from,
                                          platform::async::CancellationToken token);
  static platform::async::Task<void> HideAsync(std::shared_ptr<BoostersFlowView> self, RewardList rewards,
                                               platform::async::CancellationToken token,
                                               platform::async::TaskCompletionSource<void> ended);

  std::shared_ptr<services::dynamic_assets::BoosterSpriteProvider> _boosterSpriteProvider;
  std::shared_ptr<ui::BoostersIconPool> _iconPool;
  std::shared_ptr<ui::FlyIconGroupPool> _iconGroupPool;
  BoostersGroups _boostersGroups;
  std::shared_ptr<const ps::IBoostersFlowSettings> _flowSettings;
  std::shared_ptr<const ps::IBoosterIconSettings> _iconSettings;
};

class BoostersRewardsClaimPresenter final : public BaseRewardsClaimPresenter {
 public:
  using Dependencies = platform::di::Deps<platform::async::CancellationTokenSource, BoostersFlowView, ps::BoostersRewardsClaimFlowData,
                                          ps::BoostersRewardsClaimFlow, ps::IBoostersService>;

  BoostersRewardsClaimPresenter(std::shared_ptr<platform::async::CancellationTokenSource> cancellationTokenSource,
                                std::shared_ptr<BoostersFlowView> view, std::shared_ptr<ps::BoostersRewardsClaimFlowData> flowData,
                                std::shared_ptr<ps::BoostersRewardsClaimFlow> flowModel,
                                std::shared_ptr<ps::IBoostersService> boostersService)
      : BaseRewardsClaimPresenter(std::move(cancellationTokenSource), view, std::move(flowData), std::move(flowModel)),
        _view(std::move(view)),
        _boostersService(std::move(boostersService)) {}

 protected:
  void OnViewShow() override {
    PrepareView();
    ShowFlow();
  }

 private:
  // The player's amounts, written once as the popup shows.
  void PrepareView();

  std::shared_ptr<BoostersFlowView> _view;
  std::shared_ptr<ps::IBoostersService> _boostersService;
};

// The view, the booster icons' and the icon groups' pools (the groups' pool
// serves every claim popup of the shared container), the presenter and the
// popup.
class BoostersFlowViewInstaller final : public RewardsClaimPopupInstaller {
 public:
  std::shared_ptr<BoostersFlowView> _view;
  std::shared_ptr<ui::FlyIcon> _flyIconTemplate;
  std::shared_ptr<ui::FlyIconGroup> _iconGroupTemplate;
  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_view);
    map.Remap(_flyIconTemplate);
    map.Remap(_iconGroupTemplate);
  }
};

}  // namespace game::features::reward_screens
