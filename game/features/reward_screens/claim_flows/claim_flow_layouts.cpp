/*
 * Builds the object trees of the six claim popups in code and registers one maker per popup
 * address. Each maker checks that the designer values are an object, creates a stretched root,
 * adds the view, fills the view's public fields with panels, icons and groups, and hands the view
 * to an installer on the same root. The helpers in the unnamed namespace build the pieces that
 * several popups share. Flying icons are built once as inactive templates for the installers, and
 * each root is switched off as the last step.
 */
#include "game/features/reward_screens/claim_flows/claim_flow_layouts.h"

#include <nlohmann/json.hpp>

#include "game/features/reward_screens/claim_flows/boosters_flow_view.h"
#include "game/features/reward_screens/claim_flows/chest_flow_view.h"
#include "game/features/reward_screens/claim_flows/currencies_flow_view.h"
#include "game/features/reward_screens/claim_flows/multiple_cards_flow_view.h"
#include "game/features/reward_screens/claim_flows/rewards_claim_view.h"
#include "game/features/reward_screens/claim_flows/single_card_flow_view.h"
#include "game/fishing/hud/current_lure_card.h"
#include "game/fishing/hud/hud_layouts.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/rod_card_views.h"
#include "game/ui/rewards_claim/claim_panel_layouts.h"
#include "game/services/balancing/designer_values_reader.h"
#include "libs/game_utils/scene_components.h"
#include "platform/assets/addressables.h"
#include "platform/engine/transform.h"

namespace game::features::reward_screens {

namespace engine = platform::engine;
using engine::GameObject;
using nlohmann::json;
using services::balancing::AssetReader;

namespace {

// Anchors at opposite corners with a zero size delta make the rect exactly as large as its parent:
// under a 1000 by 500 parent it is 1000 by 500. The component is added only when missing, so this
// serves a fresh root as well as a UiChild, which already has one.
std::shared_ptr<engine::RectTransform> Stretched(GameObject& object) {
  auto rect = object.GetComponent<engine::RectTransform>();
  if (!rect) rect = object.AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  return rect;
}

// The rect transform is added here because Placed and the size settings below use GetComponent's
// result without a null check.
std::shared_ptr<GameObject> UiChild(GameObject& parent, const char* name) {
  auto child = GameObject::Create(name, &parent.transform());
  child->AddComponent<engine::RectTransform>();
  return child;
}

// A popup's root: off until its popup shows it.
std::shared_ptr<GameObject> PopupRoot(const char* name) {
  auto root = GameObject::CreateTemplate(name);
  Stretched(*root);
  return root;
}

// The claimed icon with its "Highlight" clip, which ends back at rest.
std::shared_ptr<RewardClaimedIcon> ClaimedIcon(GameObject& parent, const AssetReader& reader, const json& values) {
  const std::string at = "the layout";
  auto object = UiChild(parent, "ClaimedIcon");
  auto icon = object->AddComponent<RewardClaimedIcon>();
  auto animator = object->AddComponent<platform::ui::Animator>();
  animator->AddState("Idle");
  animator->AddState(BaseRewardClaimedIcon::HighlightTrigger);
  // The one constant names the state, the trigger and the clip, so all three calls have to keep
  // using it together.
  animator->AddTransition("Idle", BaseRewardClaimedIcon::HighlightTrigger, BaseRewardClaimedIcon::HighlightTrigger);
  float length = 0.6f;
  reader.Float(values, "HighlightClipLength", at, length);
  // The last entry is the state that follows the clip. The only transition into the highlight
  // leaves from Idle, so without this return a second trigger would find no way in.
  animator->SetClip(BaseRewardClaimedIcon::HighlightTrigger, {length, {}, {}, "Idle"});
  icon->_highlight = animator;
  auto picture = UiChild(*object, "Icon");
  picture->GetComponent<engine::RectTransform>()->SetSizeDelta(reader.Vector2(values, "IconSize", at, {160, 160}));
  icon->_icon = picture->AddComponent<platform::ui::Image>();
  return icon;
}

// Expects an object that already has its rect transform, as UiChild's have; it moves the rect and
// leaves size and anchors alone.
std::shared_ptr<engine::RectTransform> Placed(GameObject& object, engine::Vector2 at) {
  auto rect = object.GetComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(at);
  return rect;
}

// A card's copy laid out as the card views are.
std::shared_ptr<ui::BaseCardView> CardCopy(GameObject& parent, bool lure) {
  // The flag picks the builder, and both results come back as the base card view, so the claimed
  // icons and the flying templates share one path for lures and rods.
  auto object = UiChild(parent, "Card");
  if (lure) return ui::BuildLureCardView(*object);
  return ui::BuildRodCardView(*object);
}

std::shared_ptr<CardRewardClaimedIcon> CardClaimedIcon(GameObject& parent, const char* name, bool lure, float length) {
  auto object = UiChild(parent, name);
  auto icon = object->AddComponent<CardRewardClaimedIcon>();
  // The animator sits on the icon's own object, while the highlight picture and the card are
  // children of it.
  icon->_highlight = ui::TriggeredAnimator(*object, {BaseRewardClaimedIcon::HighlightTrigger}, length);
  icon->_highlightImage = UiChild(*object, "Highlight")->AddComponent<platform::ui::Image>();
  icon->_cardView = CardCopy(*object, lure);
  return icon;
}

// A flying card's template, off; its pool makes the copies.
std::shared_ptr<ui::CardFlyIcon> CardIconTemplate(GameObject& parent, const char* name, bool lure, float length) {
  auto object = UiChild(parent, name);
  auto icon = object->AddComponent<ui::CardFlyIcon>();
  icon->highlight = UiChild(*object, "Highlight")->AddComponent<platform::ui::Image>();
  icon->_highlightAnimator = ui::TriggeredAnimator(*object, {ui::CardFlyIcon::HideHighlightTrigger}, length);
  icon->_cardView = CardCopy(*object, lure);
  // The template lives inside the popup's tree, so left active it would appear with the popup as
  // soon as the root is switched on.
  object->SetActive(false);
  return icon;
}

std::shared_ptr<ui::CardPanelTargetHolder> Targets(GameObject& panel, const AssetReader& reader, const json& values,
                                                   const char* panelTarget) {
  const std::string at = "the layout";
  // The key for the panel's spot is a parameter, so the lure and rod panels can be placed apart.
  // CenterTarget is one fixed key: in a popup with both panels, both read the same centre. Without
  // designer values the targets fall back to (0, -600) and (0, 0).
  auto holder = panel.AddComponent<ui::CardPanelTargetHolder>();
  holder->_panelTarget = UiChild(panel, "PanelTarget");
  Placed(*holder->_panelTarget, reader.Vector2(values, panelTarget, at, {0, -600}));
  holder->_centerTarget = UiChild(panel, "CenterTarget");
  Placed(*holder->_centerTarget, reader.Vector2(values, "CenterTarget", at, {0, 0}));
  return holder;
}

// The lure panel: the popup's own current-lure card with its glow.
std::shared_ptr<ui::LureCardPanel> LurePanel(GameObject& root, const AssetReader& reader, const json& designerValues, float clip) {
  auto lurePanel = UiChild(root, "LurePanel");
  auto lures = lurePanel->AddComponent<ui::LureCardPanel>();
  // One current-lure card is built, and the shower, the object shower and the updater below all
  // point to it. Giving one of them another card would let showing and updating act on different
  // objects.
  auto currentCard = fishing::BuildCurrentLureCard(&lurePanel->transform());
  currentCard->_lureCardView = ui::BuildLureCardView(*UiChild(currentCard->gameObject(), "LureCardView"));
  auto shower = lurePanel->AddComponent<ui::LureCardPanelShower>();
  shower->_currentLureCardView = currentCard;
  auto objectShower = lurePanel->AddComponent<ui::LureCardPanelObjectShower>();
  objectShower->_currentLureCardView = currentCard;
  auto updater = lurePanel->AddComponent<ui::LureCardPanelUpdater>();
  updater->_currentLureCardView = currentCard;
  // The card's glow: its picture takes the rarity's material, its animator flashes.
  auto glow = UiChild(currentCard->gameObject(), "Glow");
  auto highlighter = lurePanel->AddComponent<ui::LureCardPanelHighlighter>();
  highlighter->_highlightAnimator = ui::TriggeredAnimator(*glow, {ui::LureCardPanelHighlighter::HighlightTrigger}, clip);
  auto imageHighlighter = lurePanel->AddComponent<ui::LureCardImageHighlighter>();
  imageHighlighter->_highlightImage = glow->AddComponent<platform::ui::Image>();
  // The panel holds its parts by reference, so each new part needs both the component on the
  // object and its field set here.
  lures->_shower = shower;
  lures->_objectShower = objectShower;
  lures->_updater = updater;
  lures->_highlighter = highlighter;
  lures->_imageHighlighter = imageHighlighter;
  lures->_targetHolder = Targets(*lurePanel, reader, designerValues, "LurePanelTarget");
  return lures;
}

// The rod panel: the rod button's animations.
std::shared_ptr<ui::RodCardPanel> RodPanel(GameObject& root, const AssetReader& reader, const json& designerValues, float clip) {
  auto rodPanel = UiChild(root, "RodPanel");
  auto rods = rodPanel->AddComponent<ui::RodCardPanel>();
  auto button = UiChild(*rodPanel, "RodButton");
  // The states form a loop: Hidden to Shown by the show trigger, Shown to the highlight and back
  // when its clip ends, and Shown to Hidden by the hide trigger. Highlight and hide both leave
  // from Shown only, so a highlight has no transition while the button is hidden, and hiding has
  // none until the highlight clip has returned to Shown.
  auto buttonAnimator = button->AddComponent<platform::ui::Animator>();
  buttonAnimator->AddState("Hidden");
  buttonAnimator->AddState("Shown");
  buttonAnimator->AddState(ui::RodCardPanelHighlighter::HighlightTrigger);
  buttonAnimator->AddTransition("Hidden", "Shown", ui::RodCardPanelShower::ShowTrigger);
  buttonAnimator->AddTransition("Shown", ui::RodCardPanelHighlighter::HighlightTrigger, ui::RodCardPanelHighlighter::HighlightTrigger);
  buttonAnimator->SetClip(ui::RodCardPanelHighlighter::HighlightTrigger, {clip, {}, {}, "Shown"});
  buttonAnimator->AddTransition("Shown", "Hidden", ui::RodCardPanelShower::HideTrigger);
  auto rodShower = rodPanel->AddComponent<ui::RodCardPanelShower>();
  rodShower->_rodButton = buttonAnimator;
  auto rodHighlighter = rodPanel->AddComponent<ui::RodCardPanelHighlighter>();
  // The shower and the highlighter drive the same animator; the transitions above join their
  // triggers, so they cannot be given separate ones.
  rodHighlighter->_rodButton = buttonAnimator;
  rods->_shower = rodShower;
  rods->_highlighter = rodHighlighter;
  rods->_targetHolder = Targets(*rodPanel, reader, designerValues, "RodPanelTarget");
  return rods;
}

// A small flying icon's template, off; its pool makes the copies.
std::shared_ptr<ui::FlyIcon> FlyIconTemplate(GameObject& parent, const char* name, engine::Vector2 size) {
  auto object = UiChild(parent, name);
  // The size goes to the outer rect, not to the two picture children, which are created without a
  // size of their own.
  object->GetComponent<engine::RectTransform>()->SetSizeDelta(size);
  auto icon = object->AddComponent<ui::FlyIcon>();
  icon->highlight = UiChild(*object, "Highlight")->AddComponent<platform::ui::Image>();
  icon->icon = UiChild(*object, "Icon")->AddComponent<platform::ui::Image>();
  object->SetActive(false);
  return icon;
}

}  // namespace

std::shared_ptr<GameObject> MakeRewardsClaimPopupLayout(const json& designerValues) {
  const AssetReader reader("RewardsClaimPopup");
  // This layout reads no designer value, yet still insists on an object, as the other makers do.
  if (!designerValues.is_object()) reader.Refuse("the layout", "an object");
  auto root = PopupRoot("RewardsClaimPopup");
  auto view = root->AddComponent<RewardsClaimView>();
  auto background = UiChild(*root, "Background");
  // Without the stretch the background would keep a new rect's own size instead of covering the
  // popup.
  Stretched(*background);
  view->_background = background->AddComponent<platform::ui::Image>();
  root->AddComponent<RewardsClaimViewInstaller>()->_rewardsClaimView = view;
  root->SetActive(false);
  return root;
}

std::shared_ptr<GameObject> MakeSingleCardRewardsClaimPopupLayout(const json& designerValues) {
  const AssetReader reader("SingleCardRewardsClaimPopup");
  const std::string at = "the layout";
  if (!designerValues.is_object()) reader.Refuse(at, "an object");
  // One length times every highlight in this popup: the lure card's glow, the rod button, both
  // claimed icons and the hide-highlight clip of both flying templates. Changing it shifts them
  // all together.
  float clip = 0.5f;
  reader.Float(designerValues, "HighlightClipLength", at, clip);
  auto root = PopupRoot("SingleCardRewardsClaimPopup");
  auto view = root->AddComponent<SingleCardFlowView>();

  // Both panels are always built, whatever the reward will be, since the layout is made before any
  // reward is known; the same holds for the claimed icons and templates of both kinds.
  view->_luresPanel = LurePanel(*root, reader, designerValues, clip);
  view->_rodPanel = RodPanel(*root, reader, designerValues, clip);

  view->_lureRewardClaimedIcon = CardClaimedIcon(*root, "LureClaimedIcon", true, clip);
  view->_rodRewardClaimedIcon = CardClaimedIcon(*root, "RodClaimedIcon", false, clip);
  view->_iconGroup = UiChild(*root, "IconGroup")->AddComponent<ui::FlyIconGroup>();

  auto installer = root->AddComponent<SingleCardFlowViewInstaller>();
  installer->_view = view;
  installer->_lureCardIconTemplate = CardIconTemplate(*root, "LureCardIcon", true, clip);
  installer->_rodCardIconTemplate = CardIconTemplate(*root, "RodCardIcon", false, clip);
  root->SetActive(false);
  return root;
}

std::shared_ptr<GameObject> MakeMultipleCardsRewardsClaimPopupLayout(const json& designerValues) {
  const AssetReader reader("MultipleCardsRewardsClaimPopup");
  const std::string at = "the layout";
  if (!designerValues.is_object()) reader.Refuse(at, "an object");
  float clip = 0.5f;
  reader.Float(designerValues, "HighlightClipLength", at, clip);
  float openLength = 0.5f;
  reader.Float(designerValues, "OpenClipLength", at, openLength);
  float flipLength = 0.5f;
  reader.Float(designerValues, "FlipClipLength", at, flipLength);
  // Five slots is the starting value. Zero is accepted and leaves the pack without slots, as the
  // loop below then never runs; a negative count is refused by name as "the layout.SlotCount".
  int32_t slotCount = 5;
  reader.Integer(designerValues, "SlotCount", at, slotCount);
  if (slotCount < 0) reader.Refuse(at + ".SlotCount", "a count of 0 or more");
  float spacing = 220;
  reader.Float(designerValues, "SlotSpacing", at, spacing);

  auto root = PopupRoot("MultipleCardsRewardsClaimPopup");
  auto view = root->AddComponent<MultipleCardsFlowView>();
  view->_lurePanel = LurePanel(*root, reader, designerValues, clip);
  view->_rodPanel = RodPanel(*root, reader, designerValues, clip);
  view->_rewardClaimedIcon = ClaimedIcon(*root, reader, designerValues);
  view->_flyToCenterGroup = UiChild(*root, "FlyToCenterGroup")->AddComponent<ui::FlyIconGroup>();

  // The pack: its opening clip ends with the event that starts the flips.
  auto cards = UiChild(*root, "Cards");
  view->_cardsAnimator = ui::TriggeredAnimator(*cards, {MultipleCardsFlowView::OpenTrigger}, openLength);
  // The clip is set again for the same trigger so that it carries an event at its very end: with a
  // length of 0.5 the event is at 0.5. The event's time follows openLength, so a new length needs
  // no second edit.
  view->_cardsAnimator->SetClip(MultipleCardsFlowView::OpenTrigger, {openLength, {{openLength, "OnComplete"}}, {}, "Idle"});
  // The event receiver is added to the object that carries the animator, and the view gets a
  // reference to it for the pack's opening.
  view->_cardsEvents = cards->AddComponent<Quellbay::Utils::AnimationEvents>();
  // Each slot's flip shows its card half way and ends with its own event.
  for (int32_t i = 0; i < slotCount; ++i) {
    auto slot = UiChild(*cards, ("Slot" + std::to_string(i)).c_str());
    // Centres the row on the parent. Five slots 220 apart stand at -440, -220, 0, 220 and 440;
    // four stand at -330, -110, 110 and 330. The cast to float before the division keeps the half
    // step: for four slots the middle is 1.5, where integer division would give 1 and push the row
    // to the right.
    Placed(*slot, {(static_cast<float>(i) - static_cast<float>(slotCount - 1) / 2) * spacing, 0});
    auto flip = ui::TriggeredAnimator(*slot, {MultipleCardsFlowView::FlipTrigger}, flipLength);
    // With a flip of 0.5 the reveal event comes at 0.25 and the completion at 0.5. Both scale with
    // flipLength, so the order of the two holds for any positive length.
    flip->SetClip(MultipleCardsFlowView::FlipTrigger,
                  {flipLength, {{flipLength / 2, CardSlotReveal::RevealEvent}, {flipLength, "OnComplete"}}, {}, "Idle"});
    slot->AddComponent<Quellbay::Utils::AnimationEvents>();
    auto holder = UiChild(*slot, "CardHolder")->GetComponent<engine::RectTransform>();
    auto reveal = slot->AddComponent<CardSlotReveal>();
    // The reveal and the view's entry below get the same holder and the same card name. Change
    // them together, or the two would refer to different children.
    reveal->_holder = holder;
    reveal->_cardName = "Card";
    // Entries are added in slot order, so with a positive spacing entry 0 is the leftmost slot.
    view->_cardsInDeckContainers.push_back({holder, flip, "Card"});
  }
  view->_iconGroup = UiChild(*root, "IconGroup")->AddComponent<ui::FlyIconGroup>();

  auto installer = root->AddComponent<MultipleCardsFlowViewInstaller>();
  installer->_view = view;
  auto back = UiChild(*root, "CardBackIcon");
  auto backIcon = back->AddComponent<ui::FlyIcon>();
  // The picture sits on the icon's own object, and the highlight field is not set here, unlike in
  // FlyIconTemplate. Code that handles copies of this template cannot count on a highlight.
  backIcon->icon = back->AddComponent<platform::ui::Image>();
  back->SetActive(false);
  installer->_backIconTemplate = backIcon;
  installer->_lureCardIconTemplate = CardIconTemplate(*root, "LureCardIcon", true, clip);
  installer->_rodCardIconTemplate = CardIconTemplate(*root, "RodCardIcon", false, clip);
  root->SetActive(false);
  return root;
}

std::shared_ptr<GameObject> MakeChestRewardsClaimPopupLayout(const json& designerValues) {
  const AssetReader reader("ChestRewardsClaimPopup");
  if (!designerValues.is_object()) reader.Refuse("the layout", "an object");
  auto root = PopupRoot("ChestRewardsClaimPopup");
  auto view = root->AddComponent<ChestFlowView>();
  // The claimed icon is the only visible piece. The view hands the chest on instead of flying
  // anything, so there is no panel, group or template to build.
  view->_rewardClaimedIcon = ClaimedIcon(*root, reader, designerValues);
  root->AddComponent<ChestFlowViewInstaller>()->_view = view;
  root->SetActive(false);
  return root;
}

std::shared_ptr<GameObject> MakeCurrenciesRewardsClaimPopupLayout(const json& designerValues) {
  const AssetReader reader("CurrenciesRewardsClaimPopup");
  const std::string at = "the layout";
  if (!designerValues.is_object()) reader.Refuse(at, "an object");
  auto root = PopupRoot("CurrenciesRewardsClaimPopup");
  auto view = root->AddComponent<CurrenciesFlowView>();

  // The panel layout's own initial values serve as the defaults. Float writes into the field it is
  // given, while Vector2 takes the fallback as an argument and returns the result, hence the two
  // forms.
  ui::CurrenciesPanelLayout panelLayout;
  reader.Float(designerValues, "PulseClipLength", at, panelLayout.PulseClipLength);
  panelLayout.SoftCurrencyLayout = reader.Vector2(designerValues, "SoftCurrencyLayout", at, panelLayout.SoftCurrencyLayout);
  panelLayout.HardCurrencyLayout = reader.Vector2(designerValues, "HardCurrencyLayout", at, panelLayout.HardCurrencyLayout);
  auto panel = ui::BuildCurrenciesPanel(*root, panelLayout);
  view->_panel = panel;
  view->_rewardClaimedIcon = ClaimedIcon(*root, reader, designerValues);

  auto installer = root->AddComponent<CurrenciesFlowViewInstaller>();
  installer->_view = view;
  // The template is a child of the popup root, not of the panel, so the panel's position has no
  // part in its placement. FlyIconSize falls back to 64 by 64 here and to 72 by 72 in the boosters
  // popup.
  installer->_flyIconTemplate = FlyIconTemplate(*root, "CurrencyFlyIcon", reader.Vector2(designerValues, "FlyIconSize", at, {64, 64}));
  root->SetActive(false);
  return root;
}

std::shared_ptr<GameObject> MakeBoostersRewardsClaimPopupLayout(const json& designerValues) {
  const AssetReader reader("BoostersRewardsClaimPopup");
  const std::string at = "the layout";
  if (!designerValues.is_object()) reader.Refuse(at, "an object");
  auto root = PopupRoot("BoostersRewardsClaimPopup");
  auto view = root->AddComponent<BoostersFlowView>();

  ui::BoostersPanelLayout panelLayout;
  panelLayout.Position = reader.Vector2(designerValues, "PanelPosition", at, panelLayout.Position);
  reader.Float(designerValues, "SlotSpacing", at, panelLayout.SlotSpacing);
  auto panel = ui::BuildBoostersPanel(*root, panelLayout);
  view->_panel = panel;
  view->_rewardClaimedIcon = ClaimedIcon(*root, reader, designerValues);
  // This group belongs to the view and stays active. The IconGroupTemplate below is a separate,
  // inactive object that goes to the installer as the model for the pooled groups.
  view->mainIconGroup = UiChild(*root, "IconGroup")->AddComponent<ui::FlyIconGroup>();

  auto installer = root->AddComponent<BoostersFlowViewInstaller>();
  installer->_view = view;
  installer->_flyIconTemplate = FlyIconTemplate(*root, "BoosterFlyIcon", reader.Vector2(designerValues, "FlyIconSize", at, {72, 72}));
  auto group = UiChild(*root, "IconGroupTemplate");
  installer->_iconGroupTemplate = group->AddComponent<ui::FlyIconGroup>();
  // Only the group template is switched off here; FlyIconTemplate has already done so for the
  // icon.
  group->SetActive(false);
  root->SetActive(false);
  return root;
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. It has to name the same six addresses that RegisterClaimFlowLayouts registers; a new
// popup needs an entry in both, though their order differs.
const std::vector<const char*>& ClaimPopupLayoutAddresses() {
  static const std::vector<const char*> addresses = {
      RewardsClaimPopupLayoutAddress,           BoostersRewardsClaimPopupLayoutAddress,
      CurrenciesRewardsClaimPopupLayoutAddress, SingleCardRewardsClaimPopupLayoutAddress,
      MultipleCardsRewardsClaimPopupLayoutAddress, ChestRewardsClaimPopupLayoutAddress};
  return addresses;
}

void RegisterClaimFlowLayouts() {
  using platform::assets::Addressables;
  // The makers are passed as functions, not called, so no designer values are needed at
  // registration. Each must keep the same signature: the values in, the finished root out.
  Addressables::RegisterTemplate(RewardsClaimPopupLayoutAddress, MakeRewardsClaimPopupLayout);
  Addressables::RegisterTemplate(SingleCardRewardsClaimPopupLayoutAddress, MakeSingleCardRewardsClaimPopupLayout);
  Addressables::RegisterTemplate(ChestRewardsClaimPopupLayoutAddress, MakeChestRewardsClaimPopupLayout);
  Addressables::RegisterTemplate(MultipleCardsRewardsClaimPopupLayoutAddress, MakeMultipleCardsRewardsClaimPopupLayout);
  Addressables::RegisterTemplate(CurrenciesRewardsClaimPopupLayoutAddress, MakeCurrenciesRewardsClaimPopupLayout);
  Addressables::RegisterTemplate(BoostersRewardsClaimPopupLayoutAddress, MakeBoostersRewardsClaimPopupLayout);
}

}  // namespace game::features::reward_screens
