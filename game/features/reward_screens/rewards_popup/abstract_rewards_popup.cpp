/*
 * Runs the shared part of a rewards popup: it builds a pool of cards keyed by item, opens with the
 * claim button behind its loader, fills the cards once the rewards are known and sends the shown
 * ones flying on a claim. Init has to come first, since it stores the services and builds the pool
 * that filling, hiding and claiming all walk. Show then raises the loader and hooks the button,
 * and SetRewards lowers the loader again, so rewards set before Show would leave it up.
 */
#include "game/features/reward_screens/rewards_popup/abstract_rewards_popup.h"

#include "game/services/balancing/game_balancing_provider.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/ui/widgets/snapshot_capture_guard.h"
#include "platform/di/factory.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::reward_screens {

namespace engine = platform::engine;
using ItemType = ::Common::Base::Types::Enums::ItemType;

RewardsPopupStateMachine::RewardsPopupStateMachine() : StateMachine(RewardsPopupStates::Hidden, state_machine::FiringMode::Immediate) {
  // The states form one ring with a single trigger permitted in each. Hide during Presenting has
  // no transition here; PresentingCompleted has to come first.
  Configure(RewardsPopupStates::Hidden).Permit(RewardsPopupTriggers::Show, RewardsPopupStates::Presenting);
  Configure(RewardsPopupStates::Presenting).Permit(RewardsPopupTriggers::PresentingCompleted, RewardsPopupStates::Present);
  Configure(RewardsPopupStates::Present).Permit(RewardsPopupTriggers::Hide, RewardsPopupStates::Hiding);
  Configure(RewardsPopupStates::Hiding).Permit(RewardsPopupTriggers::HidingCompleted, RewardsPopupStates::Hidden);
}

RewardsPopupBase::RewardsPopupBase() = default;
// The model and the button may outlive the popup; their handlers go with it.
RewardsPopupBase::~RewardsPopupBase() {
  if (_rewardsSubscription) _rewardsSubscription->Dispose();
  if (_claimSubscription) _claimSubscription->Dispose();
}
// A copy keeps the editor-set parts only; the pool is built by Init.
RewardsPopupBase::RewardsPopupBase(const RewardsPopupBase& other)
    : BaseViewController(other),
      _rewardsList(other._rewardsList),
      _closeButton(other._closeButton),
      _blur(other._blur),
      _claimButtonLoader(other._claimButtonLoader) {}

void RewardsPopupBase::OnCloned(const engine::CloneMap& map) {
  // Until this runs, a copy's pointers are still those of the source popup. The card pool needs no
  // remapping because a copy starts with an empty one.
  map.Remap(_rewardsList);
  map.Remap(_closeButton);
  map.Remap(_blur);
  map.Remap(_claimButtonLoader);
}

RewardsPopupBase::CardPtr RewardsPopupBase::FindCard(const ItemTypeItemId& item) const {
  for (const auto& [key, card] : _rewardCardPool)
    if (key == item) return card;
  // An item without a card gives null, which SetRewards takes as nothing to show.
  return nullptr;
}

void RewardsPopupBase::Init(std::shared_ptr<CardFactory> factory,
                            std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
                            std::shared_ptr<ui::IUiItemsFlyMechanicsService> toUiElementFlyMechanics) {
  _levelUpRewardCardFactory = std::move(factory);
  _gameBalancingProvider = std::move(gameBalancingProvider);
  _toUiElementFlyMechanics = std::move(toUiElementFlyMechanics);
  // A virtual call that reads the providers stored above, so it must follow them.
  InitItemPool();
  Hide(false);
}

void RewardsPopupBase::AddCard(const ItemTypeItemId& item, CardPtr card) {
  // Keeping null out of the pool lets the loops over it use each card unchecked.
  if (!card) return;
  for (auto& [key, existing] : _rewardCardPool)
    if (key == item) {
      // A repeated item replaces the card in its old place, so keys stay unique and the order of
      // the claim is unchanged.
      existing = std::move(card);
      return;
    }
  _rewardCardPool.emplace_back(item, std::move(card));
}

void RewardsPopupBase::InitItemPool() {
  const auto items = _gameBalancingProvider->GetItems(std::vector<ItemType>{ItemType::Currency, ItemType::Boosters});
  _rewardCardPool = {};
  _rewardCardPool.reserve(items.size());
  for (const auto& item : items) {
    auto card = _levelUpRewardCardFactory->Create(item);
    if (_rewardsList && card && card->HasOwner()) card->transform().SetParent(&_rewardsList->transform(), false);
    AddCard(item, std::move(card));
  }
}

void RewardsPopupBase::HideRewards() {
  for (const auto& [item, card] : _rewardCardPool) card->Hide(false);
  ToggleRewardList(false);
}

void RewardsPopupBase::Show() {
  BaseViewController::Show();
  SetAnimating(true);
  // The loader stays up until SetRewards has filled the cards.
  ToggleCloseButtonInteractable(false);
  if (_closeButton) {
    // Clearing first keeps a second Show from leaving two claim handlers on the button.
    _closeButton->onClick.Clear();
    _claimSubscription = _closeButton->onClick.Add([this] { ClaimHandler(); });
  }
}

void RewardsPopupBase::SetRewards(const RewardItems& rewards) {
  bool special = false;
  for (const auto& reward : rewards) special = special || reward.Type == ItemType::Chests;
  // One chest is enough to hand over the whole list: a currency, a booster and a chest all go to
  // SetSpecialRewards, and no card is filled here.
  if (special) {
    SetSpecialRewards(rewards);
  } else {
    // Cards are only shown here, never hidden; those of earlier rewards disappear through
    // HideRewards.
    for (const auto& reward : rewards)
      if (auto card = FindCard(ItemTypeItemId(reward.Type, reward.Id))) ui::ModelUpdaterUtils::ShowAndUpdate(*card, reward.Value);
  }
  ToggleCloseButtonInteractable(true);
  SetAnimating(false);
  ToggleRewardList(true);
}

void RewardsPopupBase::SetRewards(std::shared_ptr<RewardPopupModel> model,
                                  std::function<void(std::shared_ptr<RewardPopupModel>)> receiveRewardsOperation,
                                  std::function<void()> onComplete) {
  if (model->IsSetRewardsImmediately) {
    SetRewards(model->Rewards());
    if (onComplete) onComplete();
    return;
  }
  // A later call replaces the wait of an earlier one, whose onComplete then does not run.
  if (_rewardsSubscription) _rewardsSubscription->Dispose();
  _rewardsSubscription = model->OnRewardsChanged.Add([this, onComplete = std::move(onComplete)](const RewardItems& rewards) {
    // Emptying the member first makes this a one-time handler, and a new wait started from
    // onComplete is stored without being disposed of here.
    auto subscription = std::move(_rewardsSubscription);
    if (subscription) subscription->Dispose();
    auto done = onComplete;
    SetRewards(rewards);
    if (done) done();
  });
  // Called after subscribing, because the operation may set the rewards at once and the event
  // would otherwise be missed.
  if (receiveRewardsOperation) receiveRewardsOperation(model);
}

void RewardsPopupBase::ToggleCloseButtonInteractable(bool value) {
  if (_claimButtonLoader) _claimButtonLoader->SetLoaderActive(!value);
}

void RewardsPopupBase::ToggleRewardList(bool value) {
  if (_rewardsList) _rewardsList->SetActive(value);
}

void RewardsPopupBase::UpdateBlur() {
  if (_blur) _blur->Capture(nullptr);
}

void RewardsPopupBase::ClaimHandler() {
  // The flights start before hiding, since cards that are no longer active are skipped.
  FlyItemsToDestinations();
  if (_closeButton) _closeButton->SetInteractable(false);
  Hide(false);
}

void RewardsPopupBase::FlyItemsToDestinations() {
  if (!_toUiElementFlyMechanics) return;
  for (const auto& [item, card] : _rewardCardPool) {
    if (!card->HasOwner() || !card->isActiveAndEnabled()) continue;
    std::shared_ptr<engine::RectTransform> prototype = card->IconTransform();
    // A card without an icon flies as a whole.
    if (!prototype) prototype = card->RectTransform();
    _toUiElementFlyMechanics->Fly(ui::TailedItemToUiElementFlyMechanicsParams(
        item, prototype.get(), services::balancing::FlyToResourceGroupEffectVariant::ProgressionPopup, true));
  }
}

}  // namespace game::features::reward_screens
