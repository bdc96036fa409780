/*
 * Lays out the lures tab in code: tab bar, card carousel, 3D model, statistics, action buttons,
 * hints, details popup and button blocker. LayOutLuresMenu creates the view and calls one helper
 * per part; some helpers return their part, and several also write fields of the view directly.
 * Later helpers read those fields, so the order of the calls matters, and it also decides what is
 * drawn on top. Designer values can replace certain numbers, curves and the locked material, and a
 * value of the wrong kind is refused through the shared reader. MakeLuresMenuTemplate wraps the
 * result in a hidden template that is registered under the popup's address.
 */
#include "game/features/cards_menu/lures/lures_menu_layout.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/features/cards_menu/card_stats_view.h"
#include "game/features/cards_menu/lures_menu_view.h"
#include "game/features/cards_menu/widgets/animation_trigger_translator.h"
#include "game/features/cards_menu/widgets/button_blocker.h"
#include "game/features/cards_menu/widgets/card_info_popups.h"
#include "game/features/cards_menu/widgets/info_popup_view.h"
#include "game/features/cards_menu/widgets/layout_parts.h"
#include "game/features/cards_menu/widgets/upgrade_button.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/ui/main_screen/level_progress_bar.h"
#include "game/ui/main_screen/main_screen_layouts.h"
#include "game/ui/popup_service.h"
#include "game/ui/widgets/button_effects.h"
#include "platform/assets/addressables.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using nlohmann::json;
using services::balancing::AssetReader;

// Created on first use and then shared, so the helpers report problems under the same asset name.
const AssetReader& Reader() {
  static const AssetReader reader("LuresMenu");
  return reader;
}
// The place named in the reader's messages; ReadMaterial extends it to "the
// template._lockedMaterial", for instance.
const std::string At = "the template";

using layout::ImageButton;
using layout::PartOn;
using layout::Rect;
using layout::UiObject;

// The image button and the popup view sit on the same object, and the view listens to that button.
std::shared_ptr<InfoPopupView> HintButton(const std::string& name, Transform* parent, engine::Vector2 at) {
  auto button = ImageButton(name, parent, {48, 48}, at);
  auto hint = button->gameObject().AddComponent<InfoPopupView>();
  hint->_infoButton = button;
  return hint;
}

// A statistics row whose delta badge is played by an animator of its own.
std::shared_ptr<FishAttributeController> StatsRow(const std::string& name, Transform* parent, engine::Vector2 at,
                                                  std::shared_ptr<widgets::Animator>& animator) {
  // Besides returning the row, this hands its badge animator back through `animator`, because the
  // statistics view keeps the animators in fields of their own.
  auto row = Rect(name, parent, {420, 60}, at);
  auto controller = row->gameObject().AddComponent<FishAttributeController>();
  controller->ValueText = PartOn<widgets::Text>("Value", &row->transform());
  // The badge is a child of the animated object and not the animated object itself. The controller
  // can switch the badge on and off while the animator's object stays active.
  auto badgeAnimation = UiObject("BadgeAnimation", &row->transform());
  animator = badgeAnimation->AddComponent<widgets::Animator>();
  badgeAnimation->AddComponent<AnimationTriggerTranslator>();
  auto badge = UiObject("Badge", &badgeAnimation->transform());
  controller->NexValueParent = badge;
  controller->NexValueText = badge->AddComponent<widgets::Text>();
  return controller;
}

// Builds the statistics block, which Hints later uses as the parent for its buttons.
std::shared_ptr<FishParametersView> Statistics(Transform* parent, const json& values) {
  auto stats = PartOn<FishParametersView>("Statistics", parent);
  auto* at = &stats->transform();
  Reader().Float(values, "_changeParameterDuration", At, stats->_changeParameterDuration);
  stats->_fishNameText = PartOn<widgets::Text>("Name", at);
  // The four rows are 70 apart, at 120, 50, -20 and -90. With a row height of 60 that leaves a gap
  // of 10 between them.
  stats->_fishZone = StatsRow("Zone", at, {0, 120}, stats->_fishZoneAnimator);
  stats->_fishWeight = StatsRow("Weight", at, {0, 50}, stats->_fishWeightAnimator);
  stats->_fishPoints = StatsRow("Points", at, {0, -20}, stats->_fishPointsAnimator);
  stats->_rodSpeed = StatsRow("Speed", at, {0, -90}, stats->_fishSpeedAnimator);
  stats->_bestFish = UiObject("BestCatch", at);
  auto* best = &stats->_bestFish->transform();
  stats->_bestFishText = PartOn<widgets::Text>("Label", best);
  stats->_bestFishPoints = PartOn<SimpleAttributeController>("Points", best);
  // The text is placed on the controller's own object, so the points need no extra child.
  stats->_bestFishPoints->ValueText = stats->_bestFishPoints->gameObject().AddComponent<widgets::Text>();
  stats->_fishStarsText = PartOn<widgets::Text>("Stars", best);
  return stats;
}

// Needs the statistics rows, the upgrade button and the render mask to be on the view already;
// they are dereferenced without a check.
std::shared_ptr<LuresMenuHintsView> Hints(Transform* parent, const LuresMenuView& view) {
  auto hints = PartOn<LuresMenuHintsView>("Hints", parent);
  auto* at = &hints->transform();
  const auto* stats = view._fishParametersView.get();
  // The hint buttons are children of their rows and move with them. At 190 from the centre of a
  // row 420 wide, each sits at its right end.
  hints->_probabilityHint = HintButton("ZoneHint", &stats->_fishZone->transform(), {190, 0});
  hints->_weightHint = HintButton("WeightHint", &stats->_fishWeight->transform(), {190, 0});
  hints->_pointsHint = HintButton("PointsHint", &stats->_fishPoints->transform(), {190, 0});
  hints->_speedHint = HintButton("SpeedHint", &stats->_rodSpeed->transform(), {190, 0});
  // Over the upgrade button, taking its taps while the upgrade cannot be bought.
  auto upgrade = ImageButton("UpgradeHint", &view.UpgradeButton->transform(), {260, 110}, {0, 0});
  // The cover has the upgrade button's size of 260 by 110 and is its child, so it lies exactly
  // over it. ToggleUpgradeHintButton decides when it is in the way.
  hints->_upgradeButtonHint = upgrade->gameObject().AddComponent<InfoPopupView>();
  hints->_upgradeButtonHint->_infoButton = upgrade;
  hints->_infoHint = UiObject("InfoHint", at, false);
  hints->_infoHintText = PartOn<widgets::Text>("Text", &hints->_infoHint->transform());
  // The target lies under the model's mask and not under the hints object, so the locked-lure
  // bubble points at the model's area.
  hints->_infoHintRect = Rect("InfoHintTarget", &view.FishRenderMask->transform(), {210, 145}, {0, 160});
  return hints;
}

// Builds the details popup, whose window is made after the back button and so lies above it.
std::shared_ptr<LureInfoPopup> InfoPopup(Transform* parent) {
  auto popup = UiObject("LureInfoPopup", parent, false)->AddComponent<LureInfoPopup>();
  auto* at = &popup->transform();
  // Covers the whole 1920 by 1080 layout, so that a tap outside the window closes the popup.
  popup->_backButton = ImageButton("Back", at, {1920, 1080}, {0, 0});
  auto window = Rect("Window", at, {560, 360}, {0, 0});
  auto* in = &window->transform();
  // The window is 360 high, so its lower edge is at -180 and the arrow's centre at -190 lies just
  // below it. The two markers bound the arrow's travel: at 240 an arrow 40 wide ends at 260, still
  // within the window's half width of 280.
  popup->_arrow = Rect("Arrow", in, {40, 24}, {0, -190});
  popup->_arrowMinPosition = Rect("ArrowMin", in, {1, 1}, {-240, -190});
  popup->_arrowMaxPosition = Rect("ArrowMax", in, {1, 1}, {240, -190});
  popup->_nameText = PartOn<widgets::Text>("Name", in);
  popup->_descriptionText = PartOn<widgets::Text>("Description", in);
  popup->_rarityText = PartOn<widgets::Text>("Rarity", in);
  // Makes Tag0, Tag1 and Tag2 in that order, so the popup has room for three tags.
  for (int i = 0; i < 3; ++i) popup->_tags.push_back(PartOn<widgets::Text>("Tag" + std::to_string(i), in));
  return popup;
}

// Returns the list, but also sets the view's CardList and the two swipe hint positions.
std::shared_ptr<cards_menu::LureCardListView> Carousel(LuresMenuView& view, Transform* parent, const json& values) {
  view.CardList = Rect("CardList", parent, {1400, 440}, {0, -230});
  auto* at = &view.CardList->transform();
  auto list = view.CardList->gameObject().AddComponent<cards_menu::LureCardListView>();
  list->_cardsRoot = Rect("Cards", at, {1400, 440}, {0, 0});
  // The drag area has the size of the whole list and is made after the cards' root, so it lies
  // over the cards and receives the drags.
  list->_cardsEventTrigger = Rect("DragArea", at, {1400, 440}, {0, 0})->gameObject().AddComponent<widgets::EventTrigger>();
  list->_cardsPositionScaleCurve =
      Reader().Curve(values, "_cardsPositionScaleCurve", At, engine::AnimationCurve::Linear(0, 0, 3, 0.35f));
  // Without a designer curve the size falls evenly from 1 at 0 to 0.7 at 3, which is 0.85 at 1.5.
  // The default position curve above rises from 0 to 0.35 over the same range.
  list->_cardsSizeScaleCurve = Reader().Curve(values, "_cardsSizeScaleCurve", At, engine::AnimationCurve::Linear(0, 1, 3, 0.7f));
  Reader().Float(values, "_minPostScrollDuration", At, list->_minPostScrollDuration);
  Reader().Float(values, "_immediateScrollDuration", At, list->_immediateScrollDuration);
  // Where the lesson's swipe hint points: just inside either edge.
  view.LeftArrowHintPosition = Rect("LeftArrowHint", at, {80, 80}, {-660, 0});
  // The arrows are 80 wide, so a centre at 660 puts the outer edge at 700, half of the list's
  // width of 1400.
  view.RightArrowHintPosition = Rect("RightArrowHint", at, {80, 80}, {660, 0});
  return list;
}

// An empty address means no material and gives null. An address that is given must load, or the
// layout is refused.
std::shared_ptr<engine::Material> ReadMaterial(const json& values, const char* name) {
  std::string address;
  Reader().String(values, name, At, address);
  if (address.empty()) return nullptr;
  // Waits for the load, so the template is complete when it is returned and a wrong address shows
  // up while laying out.
  auto material = platform::assets::Addressables::LoadAssetAsync<engine::Material>(address).WaitForCompletion();
  if (!material) Reader().Refuse(At + "." + name, "the address of a catalogued material");
  return material;
}

// Sets the view's FishRenderMask, which Hints needs later, along with the rotator.
std::shared_ptr<cards_menu::Lure3dItemRender> Lure3d(LuresMenuView& view, Transform* parent, const json& values) {
  view.FishRenderMask = Rect("FishRenderMask", parent, {640, 520}, {360, 180});
  auto* at = &view.FishRenderMask->transform();
  auto render = PartOn<cards_menu::Lure3dItemRender>("Lure3d", at);
  // The holder is an empty object between the renderer and the model. The rotator below turns this
  // same object, so the renderer's own transform stays still.
  render->_fishPosition = engine::SharedOf(GameObject::Create("FishPosition", &render->transform())->transform());
  render->_lockedMaterial = ReadMaterial(values, "_lockedMaterial");
  render->_loadingIndicator = PartOn<DelayedLoadingIndicator>("Loading", at);
  render->_loadingIndicator->_indicator = UiObject("Spinner", &render->_loadingIndicator->transform(), false);
  Reader().Float(values, "_loadingIndicatorDelay", At, render->_loadingIndicator->appearDelay);
  // Laid over the model: a drag across it turns the model's parent.
  auto rotator = PartOn<cards_menu::Item3dRotator>("Rotator", at);
  // PartOn gives the rotator its rectangle; it is enlarged to the mask's 640 by 520 so that a drag
  // anywhere on the model is caught.
  rotator->gameObject().GetComponent<RectTransform>()->SetSizeDelta({640, 520});
  rotator->_eventTrigger = rotator->gameObject().AddComponent<widgets::EventTrigger>();
  rotator->_itemHolder = render->_fishPosition;
  view.Item3dRotator = rotator;
  return render;
}

// Sets the view's UpgradeButton as well as returning its controller. Both Hints and the button
// blocker read that field afterwards.
std::shared_ptr<UpgradeButtonController> Upgrade(LuresMenuView& view, Transform* parent) {
  view.UpgradeButton = ImageButton("UpgradeButton", parent, {260, 110}, {160, 0});
  auto* at = &view.UpgradeButton->transform();
  auto controller = view.UpgradeButton->gameObject().AddComponent<UpgradeButtonController>();
  controller->_button = view.UpgradeButton;
  controller->_upgradeLabel = PartOn<widgets::Text>("Header", at);
  controller->_priceLabel = PartOn<widgets::Text>("Price", at);
  controller->_upgradeEffect = UiObject("Glow", at, false);
  controller->_buttonEffects = view.UpgradeButton->gameObject().AddComponent<ui::ButtonEffects>();
  // The glow's image is added to the button's effects, so the object that the controller switches
  // and the effect that plays are the same one.
  controller->_buttonEffects->_effects.push_back(controller->_upgradeEffect->AddComponent<widgets::Image>());
  return controller;
}

}  // namespace

// Adds the view and its parts to the given root, which may already carry a RectTransform. Errors
// in the designer values come out as a refusal, at which point the root may be partly filled.
std::shared_ptr<LuresMenuView> LayOutLuresMenu(GameObject& root, const json& designerValues) {
  static const json empty = json::object();
  // Null means that there are no designer values and is read as an empty object. Anything else
  // that is not an object, such as a list, is refused.
  const json& values = designerValues.is_null() ? empty : designerValues;
  if (!values.is_object()) Reader().Refuse(At, "an object");
  if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>();
  auto* at = &root.transform();
  auto view = root.AddComponent<LuresMenuView>();
  view->_canvas = root.AddComponent<widgets::Canvas>();
  // The canvas order is 10 unless the designer values name another.
  int sortingOrder = 10;
  Reader().Integer(values, "canvasSortingOrder", At, sortingOrder);
  view->_canvas->SetSortingOrder(sortingOrder);
  UiObject("Background", at)->AddComponent<widgets::Image>();

  // The tab bar: the lures tab is this one; the toggle switches to rods.
  auto tabs = Rect("TabToggleGroup", at, {600, 100}, {0, 470});
  view->_tabToggleGroupAnimator = tabs->gameObject().AddComponent<widgets::Animator>();
  // The state and its trigger share one name, so firing LuresPressedTrigger in Idle leads to the
  // state of that name.
  view->_tabToggleGroupAnimator->AddState("Idle");
  view->_tabToggleGroupAnimator->AddState(LuresMenuView::LuresPressedTrigger);
  view->_tabToggleGroupAnimator->AddTransition("Idle", LuresMenuView::LuresPressedTrigger, LuresMenuView::LuresPressedTrigger);
  auto rodsToggle = Rect("RodsToggle", &tabs->transform(), {280, 90}, {150, 0});
  rodsToggle->gameObject().AddComponent<widgets::Image>();
  view->_rodsToggle = rodsToggle->gameObject().AddComponent<widgets::Toggle>();
  view->RodsRedDotTarget = rodsToggle;
  view->_closeButton = ImageButton("CloseButton", at, {100, 100}, {880, 470});
  view->_locationsButton = ImageButton("LocationsButton", at, {200, 100}, {-820, 470});
  view->LevelProgressBar = ui::BuildLevelProgressBar(*at);
  // The shared level bar comes with its own size and place, which are replaced here to fit the tab
  // bar's row at height 470.
  if (auto rect = view->LevelProgressBar->gameObject().GetComponent<RectTransform>()) {
    rect->SetSizeDelta({400, 40});
    rect->SetAnchoredPosition({-300, 470});
  }

  view->LureCardListView = Carousel(*view, at, values);
  view->Lure3dItemRender = Lure3d(*view, at, values);

  // The mask surrounds the statistics and the info button, so the lesson can address that area as
  // one rectangle.
  view->InfoUiMask = Rect("InfoUiMask", at, {520, 520}, {-420, 180});
  auto* info = &view->InfoUiMask->transform();
  view->_fishParametersView = Statistics(info, values);
  view->InfoTutorialButton = ImageButton("InfoButton", info, {80, 80}, {220, 220});
  view->InfoButtonMask = Rect("InfoButtonMask", &view->InfoTutorialButton->transform(), {100, 100}, {0, 0});
  // The info button also opens the lure's details.
  view->_showLureInfoButton = view->InfoTutorialButton;

  view->_buttonsGroup = UiObject("ButtonsGroup", at);
  auto* buttons = &view->_buttonsGroup->transform();
  view->EquipButton = ImageButton("EquipButton", buttons, {260, 110}, {-160, 0});
  view->_equipButtonEffects = view->EquipButton->gameObject().AddComponent<ui::ButtonEffects>();
  view->_equipButtonEffects->_effects.push_back(PartOn<widgets::Image>("Shine", &view->EquipButton->transform()));
  // Must come before Hints, which attaches its cover to the upgrade button.
  view->_upgradeButtonController = Upgrade(*view, buttons);
  // Comes after the model, the statistics and the upgrade button, since it attaches hints to each
  // of them.
  view->_hintsView = Hints(at, *view);

  view->_lureInfoPopup = InfoPopup(at);
  // Last, so that its covers lie over the action buttons.
  auto blocker = UiObject("ButtonBlocker", at, false);
  view->_buttonBlocker = blocker->AddComponent<ButtonBlocker>();
  view->_buttonBlocker->_busyIndicator = UiObject("Busy", &blocker->transform(), false);
  // Makes one hidden cover per action button, first for equip and then for upgrade, so the
  // positions in _blockers follow this list. Each cover takes its button's size, 260 by 110.
  for (const auto& covered : {view->EquipButton, view->UpgradeButton}) {
    auto cover = ImageButton("Cover" + covered->gameObject().name(), &blocker->transform(), {260, 110}, {0, 0});
    cover->gameObject().SetActive(false);
    view->_buttonBlocker->_blockers.push_back(cover);
  }
  return view;
}

// Used for the registered template. The root is hidden only after the layout is finished, so
// copies start hidden until the popup is shown.
std::shared_ptr<GameObject> MakeLuresMenuTemplate(const json& designerValues) {
  auto root = GameObject::CreateTemplate("LuresMenu");
  LayOutLuresMenu(*root, designerValues);
  root->SetActive(false);
  return root;
}

// Must run before the popup is opened by its name "LuresMenu", which gives the address.
void RegisterLuresMenuTemplate() {
  platform::assets::Addressables::RegisterTemplate(ui::PopupTemplateAddress("LuresMenu"),
                                                   [](const json& values) { return MakeLuresMenuTemplate(values); });
}

}  // namespace game::features::cards_menu
