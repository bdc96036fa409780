#pragma once
// The card-pack claim popup (popup 26): a stack of card backs fans out while
// it flies from the tapped icon to the middle, the pack opens, every card
// flips face up in its slot, and the cards fly into the lure panel (lures)
// or the rod panel (rods), the last slot's card first.
//
// The pack's end events (opening, flips) come from the layout's animators.
// A pack with more cards than slots shows, flips and flies the first cards
// only, so the flow never waits for flips that no slot plays; the rest are
// named in a warning. A pack of another kind, or a rod the player does not
// hold, fails before anything shows, and the presenter's recovery reports
// the flow finished.
#include <map>
#include <memory>
#include <string>
#include <vector>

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
#include "platform/ui/animator.h"

namespace Quellbay::Utils {
class AnimationEvents;
}

namespace game::features::reward_screens {

class MultipleCardsFlowView final : public ui::BaseViewController, public IRewardClaimFlowView {
 public:
  static constexpr const char* OpenTrigger = "Open";
  static constexpr const char* FlipTrigger = "Flip";

  struct CardSlot {
    std::shared_ptr<platform::engine::RectTransform> CardHolder;
    // Its object carries the AnimationEvents that end the flip.
    std::shared_ptr<platform::ui::Animator> CardVFX;
    std::string ExpectedCardName;
  };

  MultipleCardsFlowView() = default;
  // A copy shares the layout's references, not the services or the play.
  MultipleCardsFlowView(const MultipleCardsFlowView& other)
      : BaseViewController(other),
        _lurePanel(other._lurePanel),
        _rodPanel(other._rodPanel),
        _rewardClaimedIcon(other._rewardClaimedIcon),
        _flyToCenterGroup(other._flyToCenterGroup),
        _iconGroup(other._iconGroup),
        _cardsEvents(other._cardsEvents),
        _cardsInDeckContainers(other._cardsInDeckContainers),
        _cardsAnimator(other._cardsAnimator) {}

  // Editor-set.
  std::shared_ptr<ui::LureCardPanel> _lurePanel;
  std::shared_ptr<ui::RodCardPanel> _rodPanel;
  std::shared_ptr<RewardClaimedIcon> _rewardClaimedIcon;
  std::shared_ptr<ui::FlyIconGroup> _flyToCenterGroup;
  std::shared_ptr<ui::FlyIconGroup> _iconGroup;
  std::shared_ptr<Quellbay::Utils::AnimationEvents> _cardsEvents;
  std::vector<CardSlot> _cardsInDeckContainers;
  std::shared_ptr<platform::ui::Animator> _cardsAnimator;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<ps::IRewardsClaimViewSettingsProvider> rewardsClaimFlowSettingsProvider,
                 std::shared_ptr<ui::CardBackIconPool> backIconPool, std::shared_ptr<ui::FlyIconGroupPool> iconGroupPool,
                 std::shared_ptr<ui::MultipleLureCardIconPool> lureCardPool,
                 std::shared_ptr<ui::MultipleRodCardIconPool> rodCardPool, std::shared_ptr<ps::ICardsSystem> lureCardsSystem,
                 std::shared_ptr<ps::IRodCardsData> rodCardsData);

  // The lure panel shows `lure`, its glow the lure's rarity material.
  void UpdateLureCardPanel(const ps::LureCardPtr& lure);
  ui::PopupCallback& OnShow() override { return BaseViewController::OnShow(); }
  platform::async::Task<void> PlayFlowAsync(RewardList rewards, RewardOrigin from,
                                            platform::async::CancellationToken cancellationToken) override;

  ItemType RewardType() const { return _rewardType; }
  // The face-up cards of the current pack, in flight order once they fly.
  const std::vector<ui::UiObject>& CardsFlyIcons() const { return _cardsFlyIcons; }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  static platform::async::Task<void> Play(std::shared_ptr<MultipleCardsFlowView> self, RewardList rewards, RewardOrigin from,
                                          platform::async::CancellationToken token);
  platform::async::Task<void> FlyToCenterAsync(int count, const platform::engine::RectTransform& from, ui::CardsPanel& panel);
  void SpreadIcons(ui::FlyIconGroup& group, int count);
  platform::async::Task<void> FlyToGrid(const RewardList& rewards);
  void PrepareCardPack(const RewardList& rewards);
  platform::async::Task<void> FlyToPanelAsync(ui::CardsPanel& panel);
  void EnableSlotAnimators(bool enabled);
  ui::BaseCardView::BaseCardPtr GetBaseCardData(const ItemValue& reward) const;
  // Refuses a pack this popup cannot show, before anything shows.
  void CheckPack(const RewardList& rewards) const;

  std::shared_ptr<ui::FlyIconGroupPool> _iconGroupPool;
  std::shared_ptr<ui::CardBackIconPool> _backIconPool;
  std::shared_ptr<ui::MultipleLureCardIconPool> _lureCardPool;
  std::shared_ptr<ui::MultipleRodCardIconPool> _rodCardPool;
  std::shared_ptr<const ps::IMultipleCardFlowSettings> _settings;
  std::shared_ptr<ps::ICardsSystem> _lureCardsSystem;
  std::shared_ptr<ps::IRodCardsData> _rodCardsData;
  std::vector<ui::UiObject> _cardsFlyIcons;
  ItemType _rewardType = ItemType::None;
  std::map<ItemType, std::shared_ptr<ui::CardsPanel>> _panels;
};

// Reveals the slot's card: a flip clip's "RevealCard" event switches on the
// holder's child of the slot's card name.
class CardSlotReveal final : public platform::engine::Component, public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr const char* RevealEvent = "RevealCard";

  CardSlotReveal() = default;
  CardSlotReveal(const CardSlotReveal& other) : Component(other), _holder(other._holder), _cardName(other._cardName) {}

  // Editor-set.
  std::shared_ptr<platform::engine::RectTransform> _holder;
  std::string _cardName;

  void OnAnimationEvent(std::string_view functionName) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_holder); }
};

using MultipleCardsRewardsClaimPresenter =
    CardFlowPresenter<MultipleCardsFlowView, ps::MultipleCardsRewardsClaimFlowData, ps::MultipleCardsRewardsClaimFlow,
                      &MultipleCardsFlowView::UpdateLureCardPanel>;

// The group pool is the one the boosters popup's installer binds in the
// same container.
class MultipleCardsFlowViewInstaller final : public RewardsClaimPopupInstaller {
 public:
  std::shared_ptr<MultipleCardsFlowView> _view;
  std::shared_ptr<ui::BaseFlyIcon> _backIconTemplate;
  std::shared_ptr<ui::CardFlyIcon> _lureCardIconTemplate;
  std::shared_ptr<ui::CardFlyIcon> _rodCardIconTemplate;
  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_view);
    map.Remap(_backIconTemplate);
    map.Remap(_lureCardIconTemplate);
    map.Remap(_rodCardIconTemplate);
  }
};

}  // namespace game::features::reward_screens
