/*
 * Plays a card pack's claim: a stack of card backs flies to the centre, the deck opens and flips
 * its cards, and the cards fly into the lure or rod panel. Play runs these steps in order and
 * checks the whole pack before showing anything. The reward type and the list of card icons are
 * kept in members, set early in a run and read by the later steps, so one view can play only one
 * pack at a time. CardSlotReveal switches a hidden card on when its animation event arrives, and
 * the installer binds the view, the presenter and the three icon pools.
 */
#include "game/features/reward_screens/claim_flows/multiple_cards_flow_view.h"

#include <algorithm>

#include "game/features/reward_screens/claim_flows/flow_steps.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/scene_components.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::features::reward_screens {

using platform::async::Task;
using platform::async::TaskCompletionSource;

namespace {

std::string Describe(const ItemValue& reward) { return Orvendal::EnumToString(reward.Type) + " " + std::to_string(reward.Id); }

// The flip's events are looked up on the object that carries the slot's CardVFX; a slot without
// CardVFX gives null.
std::shared_ptr<Quellbay::Utils::AnimationEvents> FlipEvents(const MultipleCardsFlowView::CardSlot& slot) {
  return slot.CardVFX ? slot.CardVFX->gameObject().GetComponent<Quellbay::Utils::AnimationEvents>() : nullptr;
}

}  // namespace

void MultipleCardsFlowView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &MultipleCardsFlowView::Construct, container, arguments);
}

void MultipleCardsFlowView::Construct(std::shared_ptr<ps::IRewardsClaimViewSettingsProvider> rewardsClaimFlowSettingsProvider,
                                      std::shared_ptr<ui::CardBackIconPool> backIconPool,
                                      std::shared_ptr<ui::FlyIconGroupPool> iconGroupPool,
                                      std::shared_ptr<ui::MultipleLureCardIconPool> lureCardPool,
                                      std::shared_ptr<ui::MultipleRodCardIconPool> rodCardPool,
                                      std::shared_ptr<ps::ICardsSystem> lureCardsSystem,
                                      std::shared_ptr<ps::IRodCardsData> rodCardsData) {
  _settings = rewardsClaimFlowSettingsProvider->GetMultipleCardFlowSettings();
  _backIconPool = std::move(backIconPool);
  _iconGroupPool = std::move(iconGroupPool);
  _lureCardPool = std::move(lureCardPool);
  _rodCardPool = std::move(rodCardPool);
  _lureCardsSystem = std::move(lureCardsSystem);
  _rodCardsData = std::move(rodCardsData);
  // Filled here from the layout's references, so an unset panel is still an entry, with a null
  // value. Play therefore checks the pointer after at() has found the key.
  _panels = {{ItemType::Lure, _lurePanel}, {ItemType::Rod, _rodPanel}};
  // This popup's current-lure card stays off until a lure pack shows it.
  if (_lurePanel) _lurePanel->HideObject();
}

void MultipleCardsFlowView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_lurePanel);
  map.Remap(_rodPanel);
  map.Remap(_rewardClaimedIcon);
  map.Remap(_flyToCenterGroup);
  map.Remap(_iconGroup);
  map.Remap(_cardsEvents);
  map.Remap(_cardsAnimator);
  // The slots are plain structs holding references, so each pointer is remapped on its own. Left
  // alone, a cloned popup would go on using the source's holders and animators.
  for (auto& slot : _cardsInDeckContainers) {
    map.Remap(slot.CardHolder);
    map.Remap(slot.CardVFX);
  }
}

void MultipleCardsFlowView::UpdateLureCardPanel(const ps::LureCardPtr& lure) {
  if (!_lurePanel) return;
  _lurePanel->UpdateData(lure);
  // The highlight is chosen by the card's rarity, so a null lure only updates the panel's data.
  if (lure) _lurePanel->ToggleImageHighlight(lure->RarityEnum);
}

Task<void> MultipleCardsFlowView::PlayFlowAsync(RewardList rewards, RewardOrigin from,
                                                platform::async::CancellationToken cancellationToken) {
  return Play(platform::engine::SharedOf(*this), std::move(rewards), std::move(from), std::move(cancellationToken));
}

// The whole pack must share the first reward's type, because Play picks one panel and
// PrepareCardPack one pool from it. A rod followed by a lure fails on the second reward, and a
// pack of any type but lure or rod fails on the first. Rods must also be among the player's cards.
void MultipleCardsFlowView::CheckPack(const RewardList& rewards) const {
  if (rewards.empty()) throw platform::ArgumentException("The card-pack claim popup was given no card.");
  const ItemType type = rewards.front().Type;
  for (const auto& reward : rewards) {
    if (reward.Type != type || (type != ItemType::Lure && type != ItemType::Rod))
      throw platform::ArgumentException("The card-pack claim popup cannot show " + Describe(reward) + " in a pack of " +
                                        Orvendal::EnumToString(type) + ".");
    ps::RodCardPtr rod;
    if (type == ItemType::Rod && (!_rodCardsData->Rods().TryGetValue(reward.Id, rod) || !rod))
      throw platform::KeyNotFoundException("The player holds no rod " + std::to_string(reward.Id) + " to show.");
  }
}

ui::BaseCardView::BaseCardPtr MultipleCardsFlowView::GetBaseCardData(const ItemValue& reward) const {
  if (reward.Type == ItemType::Rod) {
    ps::RodCardPtr rod;
    // The lookup's result is not tested, as CheckPack has already required every rod of the pack
    // to be present.
    _rodCardsData->Rods().TryGetValue(reward.Id, rod);
    return rod;
  }
  if (reward.Type == ItemType::Lure) return _lureCardsSystem->GetLureCardById(reward.Id);
  return nullptr;
}

void MultipleCardsFlowView::EnableSlotAnimators(bool enabled) {
  for (const auto& slot : _cardsInDeckContainers)
    if (slot.CardVFX) slot.CardVFX->SetEnabled(enabled);
}

Task<void> MultipleCardsFlowView::Play(std::shared_ptr<MultipleCardsFlowView> self, RewardList rewards, RewardOrigin from,
                                       platform::async::CancellationToken token) {
  if (!self->_settings) throw platform::InvalidOperationException("The card-pack claim popup was never constructed.");
  if (!from) throw platform::ArgumentNullException("from", "The pack's spot is missing.");
  if (!self->_rewardClaimedIcon || !self->_flyToCenterGroup || !self->_iconGroup || !self->_cardsEvents ||
      !self->_cardsAnimator)
    throw platform::InvalidOperationException("The card-pack claim popup's layout is incomplete.");
  self->CheckPack(rewards);
  // Clears what an earlier run left: its card icons, and the slot animators that FlyToPanelAsync
  // switched off.
  self->_cardsFlyIcons = {};
  self->EnableSlotAnimators(true);
  self->_rewardType = rewards.front().Type;
  // A copy of the pointer, so the panel outlives the awaits below, which receive it by reference.
  const auto panel = self->_panels.at(self->_rewardType);
  if (!panel)
    throw platform::InvalidOperationException("The card-pack claim popup has no panel for " +
                                              Orvendal::EnumToString(self->_rewardType) + ".");
  const auto& settings = *self->_settings;

  self->_rewardClaimedIcon->Show(*from);
  co_await WaitSeconds(settings.FlyIconsDelay(), token);
  co_await self->FlyToCenterAsync(static_cast<int>(rewards.size()), *from, *panel);
  co_await WaitSeconds(settings.FlyToGridDelay(), token);
  // The stack of backs has done its part once the centre pause is over, and it goes back before
  // the deck deals the real cards.
  self->_flyToCenterGroup->DespawnAllIcons();
  co_await self->FlyToGrid(rewards);
  panel->ShowPanel();
  // The panel is already up during this pause, whose length depends on the reward type. Its
  // highlight and the cards' flight follow only afterwards.
  co_await WaitSeconds(settings.GetDelay(self->_rewardType), token);
  panel->ToggleHighlight();
  co_await self->FlyToPanelAsync(*panel);
  panel->HidePanel();
  co_await WaitSeconds(settings.HideDelay(), token);
}

// Two levels of icons are used: the centre group gets a single icon, which is itself a group
// holding one back per card. For a pack of five, five backs are spread inside one stack, and only
// that stack is flown.
Task<void> MultipleCardsFlowView::FlyToCenterAsync(int count, const platform::engine::RectTransform& from,
                                                   ui::CardsPanel& panel) {
  auto& stacks = _flyToCenterGroup->CreateIcons(1, _iconGroupPool);
  const auto stack = stacks.front()->GetComponent<ui::FlyIconGroup>();
  if (!stack) throw platform::InvalidOperationException("The icon group pool gave an object without a FlyIconGroup.");
  SpreadIcons(*stack, count);
  // Moves the whole centre group to the tapped icon, taking the stack along, so the flight starts
  // there.
  _flyToCenterGroup->transform().SetPosition(from.position());
  ui::FlyData toCenter;
  toCenter.Target = TargetPosition(panel.GetTarget(ui::PanelTargetType::Center), "Center");
  toCenter.FlySettings = _settings->FlyToCenter();
  co_await FlyToPoint(toCenter, stacks);
}

void MultipleCardsFlowView::SpreadIcons(ui::FlyIconGroup& group, int count) {
  auto& backs = group.CreateIcons(count, _backIconPool);
  // Pooled backs may still have the scale of an earlier use, so each is set to the start scale
  // before the spread.
  const float scale = _settings->StartScale();
  for (const auto& back : backs) back->transform().SetLocalScale({scale, scale, scale});
  ui::ToDiagonalMover().Move(_settings->DiagonalSpread(), backs);
}

void MultipleCardsFlowView::PrepareCardPack(const RewardList& rewards) {
  const std::size_t slots = _cardsInDeckContainers.size();
  // Cards beyond the slots are logged and dropped from the display, not treated as an error. Five
  // rewards with three slots show the first three and name the other two; two rewards with three
  // slots leave the third holder switched off.
  const std::size_t shown = std::min(slots, rewards.size());
  if (shown < rewards.size()) {
    std::string rest;
    for (std::size_t i = shown; i < rewards.size(); ++i) rest += (rest.empty() ? "" : ", ") + Describe(rewards[i]);
    Orvendal::Logger::Log::Warn("The card pack has {0} cards for {1} slots; not shown: {2}", rewards.size(), slots, rest);
  }
  // The two pools have different types, so both branches are cast to their common base to make one
  // expression.
  std::shared_ptr<ui::FlyingIconPool> pool = _rewardType == ItemType::Lure
                                                 ? std::static_pointer_cast<ui::FlyingIconPool>(_lureCardPool)
                                                 : std::static_pointer_cast<ui::FlyingIconPool>(_rodCardPool);
  _cardsFlyIcons = _iconGroup->CreateIcons(static_cast<int>(shown), pool);
  for (std::size_t i = 0; i < slots; ++i) {
    const auto& slot = _cardsInDeckContainers[i];
    if (!slot.CardHolder) throw platform::InvalidOperationException("A card slot has no holder.");
    auto& holder = slot.CardHolder->gameObject();
    if (i >= shown) {
      holder.SetActive(false);
      continue;
    }
    // A smaller pack may have switched this holder off in an earlier run.
    holder.SetActive(true);
    const auto& card = _cardsFlyIcons[i];
    if (const auto icon = card->GetComponent<ui::CardFlyIcon>())
      icon->UpdateData(*slot.CardHolder, GetBaseCardData(rewards[i]), nullptr);
    // CardSlotReveal finds a card by its object's name, so the name given here has to equal that
    // slot's _cardName. The card then stays inactive until the reveal event.
    card->SetName(slot.ExpectedCardName);
    card->transform().SetParent(slot.CardHolder.get(), false);
    card->transform().SetAsFirstSibling();
    card->SetActive(false);
    // With no extra size and no offset, the card's rect follows its anchors in the holder,
    // whatever values the pooled icon had before.
    if (const auto rect = card->GetComponent<platform::engine::RectTransform>()) {
      rect->SetSizeDelta({0, 0});
      rect->SetAnchoredPosition({0, 0});
    }
  }
}

Task<void> MultipleCardsFlowView::FlyToGrid(const RewardList& rewards) {
  PrepareCardPack(rewards);
  TaskCompletionSource<void> opened;
  // Subscribed before the trigger is set, so the opening's end cannot be missed. The handler is
  // disposed after the await, or each further pack would add another one to the same event.
  auto opening = _cardsEvents->Complete.Add(platform::Action([opened] { opened.TrySetResult(); }));
  _cardsAnimator->SetTrigger(OpenTrigger);
  co_await opened.Task();
  opening->Dispose();

  // Only the slots that hold a card flip, so only their flips are awaited.
  const std::size_t shown = _cardsFlyIcons.size();
  // CheckPack refuses an empty pack, so this means the layout has no slots. No flip would then
  // ever complete the count below.
  if (shown == 0) co_return;
  struct Count {
    std::size_t finished = 0;
    TaskCompletionSource<void> done;
  };
  // Shared by all the flip handlers, which own it together with this coroutine. With three cards,
  // the first two endings only raise the number and the third completes the task.
  auto count = std::make_shared<Count>();
  for (std::size_t i = 0; i < shown; ++i) _cardsInDeckContainers[i].CardVFX->SetTrigger(FlipTrigger);
  std::vector<platform::DisposablePtr> flips;
  for (const auto& slot : _cardsInDeckContainers)
    if (const auto events = FlipEvents(slot))
      flips.push_back(events->Complete.Add(platform::Action([count, shown] {
        if (++count->finished == shown) count->done.TrySetResult();
      })));
  co_await count->done.Task();
  for (const auto& flip : flips) flip->Dispose();
}

Task<void> MultipleCardsFlowView::FlyToPanelAsync(ui::CardsPanel& panel) {
  // The slot animators stop before the cards leave their holders, so they no longer drive what is
  // about to fly. The next run's Play enables them again.
  EnableSlotAnimators(false);
  for (const auto& card : _cardsFlyIcons) card->transform().SetParent(&_iconGroup->transform(), true);
  ui::FlyData toPanel;
  toPanel.Target = TargetPosition(panel.GetTarget(ui::PanelTargetType::Panel), "Panel");
  const auto flight = _settings->FlyToPanel();
  // Duration, ease and delay come from the common flight settings, but the scale is taken per
  // reward type, so lures and rods can land at different sizes.
  toPanel.FlySettings = {flight.Duration, flight.Ease, flight.DelayBetweenIcons, _settings->GetScale(_rewardType)};
  toPanel.Reversed = true;
  // Held weakly so that the callback does not keep the icon group alive. A card landing after the
  // group is gone is simply not despawned.
  std::weak_ptr<ui::FlyIconGroup> owner = _iconGroup;
  toPanel.OnEachFinished = [owner](const ui::UiObject& icon) {
    if (const auto held = owner.lock()) held->DespawnIcon(icon);
  };
  co_await FlyToPoint(toPanel, _cardsFlyIcons);
}

// Other events, and a reveal without a holder, are ignored. Only the first child with the expected
// name is switched on; PrepareCardPack makes the card the first sibling, so the search normally
// ends at once. Without a match nothing changes.
void CardSlotReveal::OnAnimationEvent(std::string_view functionName) {
  if (functionName != RevealEvent || !_holder) return;
  for (int i = 0; i < _holder->childCount(); ++i) {
    auto& child = _holder->GetChild(i).gameObject();
    if (child.name() == _cardName) {
      child.SetActive(true);
      return;
    }
  }
}

void MultipleCardsFlowViewInstaller::InstallBindings() {
  if (!_view) throw platform::InvalidOperationException("MultipleCardsFlowViewInstaller: '_view' is not set.");
  // Checked before anything is bound, since the helper below dereferences each template.
  if (!_backIconTemplate || !_lureCardIconTemplate || !_rodCardIconTemplate)
    throw platform::InvalidOperationException("MultipleCardsFlowViewInstaller: the icon templates are not set.");
  auto& container = Container();
  container.Bind<MultipleCardsFlowView>().FromInstance(_view);
  container.Bind<MultipleCardsRewardsClaimPresenter>().AsSingle().NonLazy();
  BindPopup(_view, ui::QuellbayPopups::MultipleCardsRewardsClaim);
  // The pool's type is deduced, so each call returns the concrete pool and can be bound under its
  // own type. Construct asks for the three pools separately, which is why they are not bound as
  // one base type.
  auto pool = [](const std::shared_ptr<ui::BaseFlyIcon>& icon, auto made) {
    made->ConfigureFromTemplate(platform::engine::SharedOf(icon->gameObject()), icon->transform().parent());
    return made;
  };
  container.Bind<ui::CardBackIconPool>().FromInstance(pool(_backIconTemplate, std::make_shared<ui::CardBackIconPool>()));
  container.Bind<ui::MultipleLureCardIconPool>().FromInstance(
      pool(_lureCardIconTemplate, std::make_shared<ui::MultipleLureCardIconPool>()));
  container.Bind<ui::MultipleRodCardIconPool>().FromInstance(
      pool(_rodCardIconTemplate, std::make_shared<ui::MultipleRodCardIconPool>()));
}

}  // namespace game::features::reward_screens
