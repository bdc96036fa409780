#pragma once
// The currencies claim popup (popup 24): for each currency of the grant in
// turn, a swarm of its icons springs from the tapped icon, scatters and
// streams into the resources bar's icon of that currency, which pulses once
// per landing icon. A currency whose amount gives no icons only lights its
// group on and off: there is no flight whose end could be awaited.
#include <memory>

#include "game/features/reward_screens/claim_flows/base_rewards_claim_presenter.h"
#include "game/features/reward_screens/claim_flows/claim_popup_installer.h"
#include "game/features/reward_screens/claim_flows/reward_claimed_icons.h"
#include "game/player_state/rewards_claim_settings.h"
#include "game/ui/rewards_claim/currencies_panel.h"
#include "game/ui/rewards_claim/fly_icon_group.h"
#include "game/ui/rewards_claim/fly_icons.h"
#include "game/ui/rewards_claim/flying_icon_pools.h"
#include "platform/di/dependencies.h"

namespace game::features::reward_screens {

class CurrenciesFlowView final : public ui::BaseViewController, public IRewardClaimFlowView {
 public:
  CurrenciesFlowView() = default;
  // A copy shares the layout's references, not the services.
  CurrenciesFlowView(const CurrenciesFlowView& other)
      : BaseViewController(other), _panel(other._panel), _rewardClaimedIcon(other._rewardClaimedIcon) {}

  // Editor-set.
  std::shared_ptr<ui::CurrenciesPanel> _panel;
  std::shared_ptr<RewardClaimedIcon> _rewardClaimedIcon;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<ps::IRewardsClaimViewSettingsProvider> settingsProvider, std::shared_ptr<ui::CurrenciesIconPool> iconPool,
                 std::shared_ptr<ui::FlyIconGroupPool> iconGroupPool);

  ui::PopupCallback& OnShow() override { return BaseViewController::OnShow(); }
  platform::async::Task<void> PlayFlowAsync(RewardList rewards, RewardOrigin from,
                                            platform::async::CancellationToken cancellationToken) override;
  platform::async::Task<void> SpreadIcons(platform::async::CancellationToken token, std::vector<ui::UiObject>& icons);
  // Each icon goes back to its pool as it lands.
  platform::async::Task<void> FlyToPanelAsync(const ItemValue& reward, std::shared_ptr<ui::FlyIconGroup> group);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_panel);
    map.Remap(_rewardClaimedIcon);
  }

 private:
  static platform::async::Task<void> Play(std::shared_ptr<CurrenciesFlowView> self, RewardList rewards, RewardOrigin from,
                                          platform::async::CancellationToken token);

  std::shared_ptr<ui::CurrenciesIconPool> _iconPool;
  std::shared_ptr<ui::FlyIconGroupPool> _flyIconGroupPool;
  std::shared_ptr<const ps::ICurrenciesFlowSettings> _settings;
  std::shared_ptr<const ps::ICurrenciesIconSettings> _currenciesIconSettings;
};

class CurrenciesRewardsClaimPresenter final : public BaseRewardsClaimPresenter {
 public:
  using Dependencies = platform::di::Deps<platform::async::CancellationTokenSource, CurrenciesFlowView,
                                          ps::CurrenciesRewardsClaimFlowData, ps::CurrenciesRewardsClaimFlow>;

  CurrenciesRewardsClaimPresenter(std::shared_ptr<platform::async::CancellationTokenSource> cancellationTokenSource,
                                  std::shared_ptr<CurrenciesFlowView> view, std::shared_ptr<ps::CurrenciesRewardsClaimFlowData> flowData,
                                  std::shared_ptr<ps::CurrenciesRewardsClaimFlow> flowModel)
      : BaseRewardsClaimPresenter(std::move(cancellationTokenSource), std::move(view), std::move(flowData), std::move(flowModel)) {}
};

// The view, its presenter, its popup and the currency icons' pool; the
// groups' pool comes from the boosters popup's installer.
class CurrenciesFlowViewInstaller final : public RewardsClaimPopupInstaller {
 public:
  std::shared_ptr<CurrenciesFlowView> _view;
  std::shared_ptr<ui::FlyIcon> _flyIconTemplate;
  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_view);
    map.Remap(_flyIconTemplate);
  }
};

}  // namespace game::features::reward_screens
