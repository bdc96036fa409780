#pragma once
// The single-card claim popup (popup 25): the rewarded lure or rod lights up
// over its spot, a copy of its card flies to the middle of the screen and
// then into its panel (the current-lure card for a lure, the rod button for
// a rod), which flashes and hides again. Each time the popup shows, the lure
// panel first takes the lure the player has equipped, so a lure flying in
// lands on it.
//
// The play needs a card view with its record on the spot and, for a rod, a
// rod the player holds (its delta was applied before the popup opened);
// without them it fails before its first wait, and the presenter's recovery
// reports it finished.
#include <map>
#include <memory>

#include "game/features/reward_screens/claim_flows/base_rewards_claim_presenter.h"
#include "game/features/reward_screens/claim_flows/card_flow_presenter.h"
#include "game/features/reward_screens/claim_flows/claim_popup_installer.h"
#include "game/features/reward_screens/claim_flows/reward_claimed_icons.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/rewards_claim_settings.h"
#include "game/ui/rewards_claim/card_panels.h"
#include "game/ui/rewards_claim/fly_icon_group.h"
#include "game/ui/rewards_claim/fly_icons.h"
#include "game/ui/rewards_claim/flying_icon_pools.h"
#include "platform/di/dependencies.h"

namespace game::features::reward_screens {

class SingleCardFlowView final : public ui::BaseViewController, public IRewardClaimFlowView {
 public:
  SingleCardFlowView() = default;
  // A copy shares the layout's references, not the services or the play.
  SingleCardFlowView(const SingleCardFlowView& other)
      : BaseViewController(other),
        _luresPanel(other._luresPanel),
        _rodPanel(other._rodPanel),
        _lureRewardClaimedIcon(other._lureRewardClaimedIcon),
        _rodRewardClaimedIcon(other._rodRewardClaimedIcon),
        _iconGroup(other._iconGroup) {}

  // Editor-set.
  std::shared_ptr<ui::LureCardPanel> _luresPanel;
  std::shared_ptr<ui::RodCardPanel> _rodPanel;
  std::shared_ptr<CardRewardClaimedIcon> _lureRewardClaimedIcon;
  std::shared_ptr<CardRewardClaimedIcon> _rodRewardClaimedIcon;
  std::shared_ptr<ui::FlyIconGroup> _iconGroup;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<ps::IRewardsClaimViewSettingsProvider> rewardsClaimFlowSettingsProvider,
                 std::shared_ptr<ui::LureCardIconPool> lureCardFlyIconPool, std::shared_ptr<ui::RodCardIconPool> rodCardFlyIconPool,
                 std::shared_ptr<ps::ICardsSystem> lureCardsSystem, std::shared_ptr<ps::IRodCardsData> rodCardsData);

  // The lure panel shows `activeLure`, its glow the lure's rarity material.
  void UpdateData(const ps::LureCardPtr& activeLure);
  ui::PopupCallback& OnShow() override { return BaseViewController::OnShow(); }
  // Only the first reward plays.
  platform::async::Task<void> PlayFlowAsync(RewardList rewards, RewardOrigin from,
                                            platform::async::CancellationToken cancellationToken) override;
  ItemType RewardType() const { return _rewardType; }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_luresPanel);
    map.Remap(_rodPanel);
    map.Remap(_lureRewardClaimedIcon);
    map.Remap(_rodRewardClaimedIcon);
    map.Remap(_iconGroup);
  }

 private:
  static platform::async::Task<void> Play(std::shared_ptr<SingleCardFlowView> self, RewardList rewards, RewardOrigin from,
                                          platform::async::CancellationToken token);
  ui::BaseCardView::BaseCardPtr FindCard(const ItemValue& reward) const;

  std::map<ItemType, std::shared_ptr<ui::CardsPanel>> _panels;
  std::shared_ptr<ui::LureCardIconPool> _lureCardFlyIconPool;
  std::shared_ptr<ui::RodCardIconPool> _rodCardFlyIconPool;
  std::shared_ptr<const ps::ISingleCardFlowSettings> _settings;
  ItemType _rewardType = ItemType::None;
  std::shared_ptr<ps::ICardsSystem> _lureCardsSystem;
  std::shared_ptr<ps::IRodCardsData> _rodCardsData;
};

using SingleCardRewardsClaimPresenter = CardFlowPresenter<SingleCardFlowView, ps::SingleCardRewardsClaimFlowData,
                                                        ps::SingleCardRewardsClaimFlow, &SingleCardFlowView::UpdateData>;

class SingleCardFlowViewInstaller final : public RewardsClaimPopupInstaller {
 public:
  std::shared_ptr<SingleCardFlowView> _view;
  std::shared_ptr<ui::CardFlyIcon> _lureCardIconTemplate;
  std::shared_ptr<ui::CardFlyIcon> _rodCardIconTemplate;
  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_view);
    map.Remap(_lureCardIconTemplate);
    map.Remap(_rodCardIconTemplate);
  }
};

}  // namespace game::features::reward_screens
