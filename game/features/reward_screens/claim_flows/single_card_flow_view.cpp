/*
 * Plays the claim of one card as a coroutine: an icon lights up over the reward's spot, one copy
 * flies to the panel's centre target and on to the panel itself, and the panel flashes and hides.
 * Construct has to run first, because it supplies the settings, pools and card sources and fills
 * the panel map that Play searches by reward type. PlayFlowAsync hands Play a shared pointer to
 * the view, and Play then chooses the lure or rod icon and pool from the first reward. The
 * installer binds the view, its presenter and an icon pool for each of the two card kinds.
 */
#include "game/features/reward_screens/claim_flows/single_card_flow_view.h"

#include "game/features/reward_screens/claim_flows/flow_steps.h"
#include "platform/system/exceptions.h"

namespace game::features::reward_screens {

using platform::async::Task;

void SingleCardFlowView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &SingleCardFlowView::Construct, container, arguments);
}

void SingleCardFlowView::Construct(std::shared_ptr<ps::IRewardsClaimViewSettingsProvider> rewardsClaimFlowSettingsProvider,
                                   std::shared_ptr<ui::LureCardIconPool> lureCardFlyIconPool,
                                   std::shared_ptr<ui::RodCardIconPool> rodCardFlyIconPool,
                                   std::shared_ptr<ps::ICardsSystem> lureCardsSystem,
                                   std::shared_ptr<ps::IRodCardsData> rodCardsData) {
  // Only this one settings object is kept, not its provider; rod cards play with the same timings,
  // since Play reads no others.
  _settings = rewardsClaimFlowSettingsProvider->GetLureCardFlowSettings();
  _lureCardFlyIconPool = std::move(lureCardFlyIconPool);
  _rodCardFlyIconPool = std::move(rodCardFlyIconPool);
  _lureCardsSystem = std::move(lureCardsSystem);
  _rodCardsData = std::move(rodCardsData);
  // This popup's current-lure card stays off until a lure flow shows it.
  if (_luresPanel) _luresPanel->HideObject();
  // Filled here because the panels are still null when the default constructor runs. The copy
  // constructor leaves the map out, so a cloned view gets one that points at its own panels. An
  // unset panel is stored as null, which Play treats like a missing entry.
  _panels = {{ItemType::Lure, _luresPanel}, {ItemType::Rod, _rodPanel}};
}

// A null lure is still passed to the panel, but the highlight stays as it was, because there is no
// rarity to take it from.
void SingleCardFlowView::UpdateData(const ps::LureCardPtr& activeLure) {
  if (!_luresPanel) return;
  _luresPanel->UpdateData(activeLure);
  if (activeLure) _luresPanel->ToggleImageHighlight(activeLure->RarityEnum);
}

Task<void> SingleCardFlowView::PlayFlowAsync(RewardList rewards, RewardOrigin from,
                                             platform::async::CancellationToken cancellationToken) {
  // The view goes in as a shared pointer by value, so the coroutine's frame keeps it alive across
  // the waits. The list, spot and token are moved in for the same reason: nothing may refer to the
  // caller's locals after the first suspension.
  return Play(platform::engine::SharedOf(*this), std::move(rewards), std::move(from), std::move(cancellationToken));
}

// Anything that is not a rod takes the lure path, so the caller must have checked the type
// already; Play does that through the panel map.
ui::BaseCardView::BaseCardPtr SingleCardFlowView::FindCard(const ItemValue& reward) const {
  if (reward.Type == ItemType::Rod) {
    ps::RodCardPtr rod;
    // An entry that exists but holds a null record counts as not held and gives the same
    // exception.
    if (!_rodCardsData->Rods().TryGetValue(reward.Id, rod) || !rod)
      throw platform::KeyNotFoundException("The player holds no rod " + std::to_string(reward.Id) + " to show.");
    return rod;
  }
  return _lureCardsSystem->GetLureCardById(reward.Id);
}

Task<void> SingleCardFlowView::Play(std::shared_ptr<SingleCardFlowView> self, RewardList rewards, RewardOrigin from,
                                    platform::async::CancellationToken token) {
  // The checks from here to the claimed icon come before anything is shown, so a play they refuse
  // leaves nothing on screen.
  if (!self->_settings) throw platform::InvalidOperationException("The single-card claim popup was never constructed.");
  if (rewards.empty()) throw platform::ArgumentException("The single-card claim popup was given no card.");
  if (!from) throw platform::ArgumentNullException("from", "The card's spot is missing.");
  const ItemValue reward = rewards.front();
  // Stored before the panel lookup, so RewardType() names the new kind even if that lookup throws.
  self->_rewardType = reward.Type;
  const auto panelEntry = self->_panels.find(reward.Type);
  if (panelEntry == self->_panels.end() || !panelEntry->second)
    throw platform::ArgumentException("The single-card claim popup has no panel for a reward of kind " +
                                      Orvendal::EnumToString(reward.Type) + ".");
  const auto panel = panelEntry->second;
  const bool lure = reward.Type == ItemType::Lure;
  const auto& settings = *self->_settings;

  // The rewarded card lights up over its spot.
  const auto card = self->FindCard(reward);
  // One material serves both the claimed icon and the flying copy, so the two glow alike.
  const auto material = settings.GetHighlightMaterial(card->RarityEnum);
  const auto& claimed = lure ? self->_lureRewardClaimedIcon : self->_rodRewardClaimedIcon;
  if (!claimed) throw platform::InvalidOperationException("The single-card claim popup has no claimed icon for its card.");
  claimed->UpdateMaterial(material);
  claimed->Show(*from, card);
  // The token goes to the waits only, so a cancel that comes during a flight takes effect no
  // earlier than the next wait.
  co_await WaitSeconds(settings.FlyIconsDelay(), token);

  // A copy of the card on the spot takes off from there.
  const auto cardView = from->gameObject().GetComponent<ui::BaseCardView>();
  if (!cardView || !cardView->BaseCardData())
    throw platform::InvalidOperationException("The reward's spot '" + from->gameObject().name() + "' shows no card to fly.");
  auto& group = *self->_iconGroup;
  group.transform().SetPosition(from->position());
  // The two pool types are cast to their shared base so that both branches of the conditional have
  // one type.
  std::shared_ptr<ui::FlyingIconPool> pool = lure ? std::static_pointer_cast<ui::FlyingIconPool>(self->_lureCardFlyIconPool)
                                                  : std::static_pointer_cast<ui::FlyingIconPool>(self->_rodCardFlyIconPool);
  // A count of 1 gives a single copy. The same list is flown twice, first to the centre and then
  // to the panel.
  auto& icons = group.CreateIcons(1, pool);
  for (const auto& icon : icons)
    if (const auto flying = icon->GetComponent<ui::CardFlyIcon>()) flying->UpdateData(*from, cardView->BaseCardData(), material);

  ui::FlyData toCenter;
  toCenter.Target = TargetPosition(panel->GetTarget(ui::PanelTargetType::Center), "Center");
  toCenter.FlySettings = settings.FlyToCenter();
  co_await FlyToPoint(toCenter, icons);
  for (const auto& icon : icons)
    if (const auto flying = icon->GetComponent<ui::CardFlyIcon>()) flying->Unhighlight();
  panel->ShowPanel();
  co_await WaitSeconds(settings.FlyToPanelDelay(), token);

  // Into the panel; each copy goes back to its pool as it lands.
  ui::FlyData toPanel;
  toPanel.Target = TargetPosition(panel->GetTarget(ui::PanelTargetType::Panel), "Panel");
  toPanel.FlySettings = settings.FlyToPanel();
  // The callback holds the group weakly: if the group is gone when a copy lands, the despawn is
  // skipped and the callback does not prolong the group's life.
  std::weak_ptr<ui::FlyIconGroup> owner = self->_iconGroup;
  toPanel.OnEachFinished = [owner](const ui::UiObject& icon) {
    if (const auto held = owner.lock()) held->DespawnIcon(icon);
  };
  co_await FlyToPoint(toPanel, icons);
  panel->ToggleHighlight();
  co_await WaitSeconds(settings.HighlightDuration(), token);
  panel->HidePanel();
  // Keeps the task pending after HidePanel, so the flow does not count as finished the moment the
  // panel starts to go.
  co_await WaitSeconds(settings.HideDelay(), token);
}

// All three fields are checked before the first Bind, so a partly filled installer throws without
// leaving half of its bindings behind.
void SingleCardFlowViewInstaller::InstallBindings() {
  if (!_view) throw platform::InvalidOperationException("SingleCardFlowViewInstaller: '_view' is not set.");
  if (!_lureCardIconTemplate || !_rodCardIconTemplate)
    throw platform::InvalidOperationException("SingleCardFlowViewInstaller: the card icon templates are not set.");
  auto& container = Container();
  container.Bind<SingleCardFlowView>().FromInstance(_view);
  container.Bind<SingleCardRewardsClaimPresenter>().AsSingle().NonLazy();
  BindPopup(_view, ui::QuellbayPopups::SingleCardRewardsClaim);
  // Generic in its second parameter, so one helper configures both pools and returns each as its
  // own type. Each pool gets the template's game object and that template's own parent.
  auto pool = [](const std::shared_ptr<ui::CardFlyIcon>& icon, auto made) {
    made->ConfigureFromTemplate(platform::engine::SharedOf(icon->gameObject()), icon->transform().parent());
    return made;
  };
  container.Bind<ui::LureCardIconPool>().FromInstance(pool(_lureCardIconTemplate, std::make_shared<ui::LureCardIconPool>()));
  container.Bind<ui::RodCardIconPool>().FromInstance(pool(_rodCardIconTemplate, std::make_shared<ui::RodCardIconPool>()));
}

}  // namespace game::features::reward_screens
