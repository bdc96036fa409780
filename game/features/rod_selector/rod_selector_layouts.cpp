/*
 * Builds the rod selector's wheel and its floating button as object trees in code, and registers
 * both under their layout addresses. For the wheel, designer values are first read into
 * WheelValues, which the LayOut helpers then use to fill one view's fields. The outer functions
 * wrap each view in a template and attach its installer. Views find their parts through these
 * fields, so a new part has to be both created and assigned.
 */
#include "game/features/rod_selector/rod_selector_layouts.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "game/features/rod_selector/button/rod_selector_button_view.h"
#include "game/features/rod_selector/rod_selector_installers.h"
#include "game/features/rod_selector/views/carousel_view.h"
#include "game/features/rod_selector/views/follow_object_overlay.h"
#include "game/features/rod_selector/views/rod_details_views.h"
#include "game/features/rod_selector/views/rod_selector_item_view.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/ui/animations/async_animation_state.h"
#include "game/ui/results/result_tags.h"
#include "game/ui/widgets/multi_progress_bar.h"
#include "platform/assets/addressables.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::rod_selector {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using services::balancing::AssetReader;

// Distance from the wheel's centre to each sector's centre. The wheel's rectangle is 760 wide, and
// the 220-wide front sector reaches 110 beyond its edge.
constexpr float WheelRadius = 380;
// Used when the designer values give no other length for the rod change.
constexpr float ChangeRodClipSeconds = 0.3f;

// Makes an object with a RectTransform, the base of the parts below. The position is relative to
// the parent, so moving a parent moves everything built under it.
std::shared_ptr<GameObject> UiPart(const std::string& name, Transform* parent, Vector2 at = {}, Vector2 size = {100, 100}) {
  auto object = GameObject::Create(name, parent);
  auto rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return object;
}

// Returns the new component, not its object; use UiPart where several components go on one object.
template <class T>
std::shared_ptr<T> PartOn(const std::string& name, Transform* parent, Vector2 at = {}, Vector2 size = {100, 100}) {
  return UiPart(name, parent, at, size)->template AddComponent<T>();
}

// The object's name is also the caption, so renaming the object changes the text the player sees.
std::shared_ptr<widgets::Button> LabelledButton(const std::string& name, Transform* parent, Vector2 at) {
  auto object = UiPart(name, parent, at, {240, 90});
  auto image = object->AddComponent<widgets::Image>();
  auto button = object->AddComponent<widgets::Button>();
  // The image on the same object is the graphic the button tints for its states.
  button->targetGraphic = image;
  PartOn<widgets::Text>("Label", &object->transform())->SetText(name);
  return button;
}

// The initial values are the defaults for what the designer values leave out, so a null input
// yields an eight-sector wheel.
struct WheelValues {
  int32_t sectors = 8;
  // Index of the sector that sits at the top of the wheel.
  int32_t startsFrom = 0;
  float speed = 360;
  float openClip = DefaultOpenClipSeconds;
  float closeClip = DefaultCloseClipSeconds;
  float changeRodClip = ChangeRodClipSeconds;
  RodPartView::Palette palette;
  Vector2 offset{0, 0};
};

const nlohmann::json& ObjectOrEmpty(const AssetReader& reader, const nlohmann::json& values) {
  // Static because a reference to it is returned and must outlive the call.
  static const nlohmann::json empty = nlohmann::json::object();
  if (values.is_null()) return empty;
  // Null means no designer values and is accepted; another kind, such as an array or a number, is
  // refused.
  if (!values.is_object()) reader.Refuse("the layout", "an object");
  return values;
}

WheelValues ReadWheel(const nlohmann::json& designerValues) {
  const AssetReader reader("RodSelectionView");
  const auto& values = ObjectOrEmpty(reader, designerValues);
  WheelValues read;
  const std::string at = "RodSelectionView";
  reader.Integer(values, "sectors", at, read.sectors);
  // LayOutWheel divides 360 by this count, and with 0 or less there would be no wheel to lay out.
  if (read.sectors < 1) reader.Refuse(at + ".sectors", "at least one sector");
  reader.Integer(values, "StartsFrom", at, read.startsFrom);
  reader.Float(values, "_speed", at, read.speed);
  reader.Float(values, "openClip", at, read.openClip);
  reader.Float(values, "closeClip", at, read.closeClip);
  reader.Float(values, "changeRodClip", at, read.changeRodClip);
  const auto& palette = reader.Object(values, "_palette", at);
  // Each colour is passed in as its own fallback, so a palette may name just the colours it
  // changes.
  read.palette.SameColor = reader.Color(palette, "SameColor", at + "._palette", read.palette.SameColor);
  read.palette.BetterColor = reader.Color(palette, "BetterColor", at + "._palette", read.palette.BetterColor);
  read.palette.WorseColor = reader.Color(palette, "WorseColor", at + "._palette", read.palette.WorseColor);
  read.offset = reader.Vector2(values, "Offset", at, read.offset);
  return read;
}

// The open clip ends in "OpenedPopup", the close clip leaves
// "ClosePopupAnimation" for the closed state; the rod change plays from the
// open state and comes back to it.
void LayOutAnimator(RodSelectorView& view, GameObject& object, const WheelValues& values) {
  auto animator = object.AddComponent<widgets::Animator>();
  animator->AddState("Closed");
  animator->SetClip("OpenPopupAnimation", {values.openClip, {}, "", RodSelectorView::AnimStateOpened});
  animator->AddState(RodSelectorView::AnimStateOpened);
  animator->SetClip(RodSelectorView::AnimStateClosed, {values.closeClip, {}, "", "Closed"});
  animator->SetClip("ChangeRodAnimation", {values.changeRodClip, {}, "", RodSelectorView::AnimStateOpened});
  // Transitions leave the resting states only. Hide and the rod change both start from the opened
  // state, so neither has a way out of the opening clip while it plays.
  animator->AddTransition("Closed", "OpenPopupAnimation", RodSelectorView::AnimShow);
  animator->AddTransition(RodSelectorView::AnimStateOpened, RodSelectorView::AnimStateClosed, RodSelectorView::AnimHide);
  animator->AddTransition(RodSelectorView::AnimStateOpened, "ChangeRodAnimation", RodSelectorView::AnimChangeRod);
  // One signal is attached to the resting opened state and one to the closing clip. The two name
  // fields must match the animator's state names, hence the shared constants.
  for (const char* state : {RodSelectorView::AnimStateOpened, RodSelectorView::AnimStateClosed}) {
    auto signal = object.AddComponent<ui::AsyncAnimationStateSignal>();
    signal->AttachedState = state;
    signal->_stateName = state;
  }
  view._animator = animator;
  view._asyncAnimationStateAggregator = object.AddComponent<ui::AsyncAnimationStateAggregator>();
}

// Places the sectors evenly on a circle and gives each two components: one for its place in the
// carousel and one for drawing the rod. Both share the sector's button.
void LayOutWheel(RodSelectorView& view, Transform* root, const WheelValues& values) {
  auto wheel = UiPart("Wheel", root, {0, -350}, {2 * WheelRadius, 2 * WheelRadius});
  auto carousel = wheel->AddComponent<CarouselView>();
  carousel->StartsFrom = values.startsFrom;
  carousel->_speed = values.speed;
  // Eight sectors give steps of 45 degrees.
  const float delta = 360.0f / static_cast<float>(values.sectors);
  constexpr float kDegToRad = 3.14159265358979f / 180.0f;
  for (int32_t i = 0; i < values.sectors; ++i) {
    // Item i sits (i - StartsFrom) sectors clockwise of the front, at the top.
    const float angle = static_cast<float>(i - values.startsFrom) * delta;
    // Sine gives x and cosine y, so angle 0 is at the top and angles grow clockwise. With eight
    // sectors starting from 0, sector 2 has angle 90 and sits at (380, 0), on the right.
    auto sector = UiPart("Sector" + std::to_string(i), &wheel->transform(),
                         {WheelRadius * std::sin(angle * kDegToRad), WheelRadius * std::cos(angle * kDegToRad)}, {220, 220});
    // Positive z turns counterclockwise, so the minus sign makes the sector's upper side point
    // away from the wheel's centre.
    sector->transform().SetLocalEulerAngles({0, 0, -angle});
    auto background = sector->AddComponent<widgets::Image>();
    auto button = sector->AddComponent<widgets::Button>();
    button->targetGraphic = background;
    auto item = sector->AddComponent<CarouselViewItem>();
    // Items and _selectorItems are filled in the same loop, so this index finds the matching entry
    // in both lists. Keep the two pushes together.
    item->Index = i;
    item->_button = button;
    auto drawing = sector->AddComponent<RodSelectorItemView>();
    drawing->_sectorBackground = background;
    drawing->_selectButton = button;
    auto icon = UiPart("RodIcon", &sector->transform(), {0, 10}, {160, 160});
    // Undoes the sector's turn to keep the picture upright: for sector 2, -90 + 90 = 0.
    icon->transform().SetLocalEulerAngles({0, 0, angle});
    drawing->_rodImage = icon->AddComponent<widgets::Image>();
    item->RodIcon = engine::SharedOf(icon->transform());
    // The offset turns with the sector even though the toggle itself is set upright. On sector 2,
    // (70, 70) ends up at (70, -70) as seen on the screen.
    auto favorite = UiPart("FavoriteButton", &sector->transform(), {70, 70}, {48, 48});
    favorite->transform().SetLocalEulerAngles({0, 0, angle});
    favorite->AddComponent<widgets::Image>();
    drawing->_favoriteToggle = favorite->AddComponent<widgets::Toggle>();
    item->FavoriteButton = engine::SharedOf(favorite->transform());
    // Equipped and lock marks are children of the icon, so they stay upright without a turn of
    // their own.
    drawing->_equippedIcon = UiPart("Equipped", &icon->transform(), {-60, -60}, {40, 40});
    drawing->_lockIcon = UiPart("Lock", &icon->transform(), {0, 0}, {64, 64});
    carousel->Items.push_back(item);
    view._selectorItems.push_back(drawing);
  }
  view._carouselView = carousel;
}

// Builds one row of the rod's statistics: a bar with its values above it. The palette is the one
// read from the designer values, the same for all four rows.
std::shared_ptr<RodPartView> PartBar(const std::string& name, Transform* parent, Vector2 at, const RodPartView::Palette& palette) {
  auto row = UiPart(name, parent, at, {460, 60});
  auto part = row->AddComponent<RodPartView>();
  part->_palette = palette;
  auto bar = UiPart("Bar", &row->transform(), {0, -10}, {400, 20});
  part->_progressBar = bar->AddComponent<ui::MultiProgressBar>();
  auto segment = UiPart("Segment", &bar->transform());
  part->_progressBar->_progressVisualPrototype = segment->AddComponent<widgets::Image>();
  // The segment is only a pattern for the bar, so it is switched off and does not appear as a
  // segment itself.
  segment->SetActive(false);
  auto texts = UiPart("Values", &row->transform(), {0, 20}, {400, 30});
  part->_deltaText = texts->AddComponent<ui::MultiTextView>();
  // The order counts, as the texts are told apart by position: the current value is entry 0 and
  // the difference entry 1.
  for (const char* field : {"Current", "Delta"}) part->_deltaText->_texts.push_back(PartOn<widgets::Text>(field, &texts->transform()));
  return part;
}

void LayOutDetails(RodSelectorView& view, Transform* root, const WheelValues& values) {
  // Made before the window of the same place and size, because later siblings are drawn over
  // earlier ones.
  auto backgroundObject = UiPart("DetailsBackground", root, {0, 520}, {900, 600});
  auto background = backgroundObject->AddComponent<RodDetailsBackgroundView>();
  background->_rarityBackground = PartOn<widgets::Image>("RarityBackground", &backgroundObject->transform(), {}, {900, 600});
  background->_rarityBackgroundAux = PartOn<widgets::Image>("RarityBackgroundAux", &backgroundObject->transform(), {}, {900, 600});
  view._rodDetailsBackgroundView = background;

  auto windowObject = UiPart("Details", root, {0, 520}, {900, 600});
  auto details = windowObject->AddComponent<RodDetailsView>();
  details->_statsView = PartOn<RodStatsView>("Statistics", &windowObject->transform(), {300, 200});
  auto partsObject = UiPart("Parts", &windowObject->transform(), {150, -150}, {460, 280});
  auto parts = partsObject->AddComponent<RodPartsView>();
  // The rows are 60 high and set 70 apart, from 105 down to -105. Together they take 270 of the
  // 280 available, so a fifth row would need a taller area.
  parts->_polePartView = PartBar("Pole", &partsObject->transform(), {0, 105}, values.palette);
  parts->_handlePartView = PartBar("Handle", &partsObject->transform(), {0, 35}, values.palette);
  parts->_reelPartView = PartBar("Reel", &partsObject->transform(), {0, -35}, values.palette);
  parts->_linePartView = PartBar("Line", &partsObject->transform(), {0, -105}, values.palette);
  details->_partsView = parts;

  auto infoObject = UiPart("Information", &windowObject->transform(), {-200, 100}, {420, 420});
  auto info = infoObject->AddComponent<RodInformationView>();
  // Here this is the parent for the parts below, not a position.
  auto* at = &infoObject->transform();
  info->_rodName = PartOn<widgets::Text>("Name", at, {0, 180}, {400, 50});
  info->_rodRarityName = PartOn<widgets::Text>("RarityName", at, {0, 130}, {300, 40});
  info->_rarityTag = ui::BuildRarityTag(*UiPart("RarityTag", at, {-140, 130}, {120, 40}));
  info->_equippedIcon = UiPart("Equipped", at, {160, 180}, {48, 48});
  info->_lockedIcon = UiPart("Locked", at, {160, 130}, {48, 48});
  auto favorite = UiPart("Favorite", at, {-160, 180}, {56, 56});
  favorite->AddComponent<widgets::Image>();
  info->_favoriteToggle = favorite->AddComponent<widgets::Toggle>();
  // The two backgrounds come before the picture, which is therefore drawn on top of them.
  info->_rarityBackground = PartOn<widgets::Image>("RarityBackground", at, {0, -40}, {400, 300});
  info->_rarityBackgroundAux = PartOn<widgets::Image>("RarityBackgroundAux", at, {0, -40}, {400, 300});
  info->_rodPicture = PartOn<widgets::Image>("Picture", at, {0, -40}, {360, 260});
  details->_infoView = info;
  view._rodDetailsView = details;
}

void LayOutButtons(RodSelectorView& view, Transform* root) {
  // Clear of the wheel and the details window, so presses reach them.
  view._closeButton = LabelledButton("CloseButton", root, {420, 880});
  view._closeButtonAlt = LabelledButton("CloseButtonAlt", root, {0, -900});
  view._rodsButton = LabelledButton("RodsButton", root, {-330, -900});
  view._equipButton = LabelledButton("EquipButton", root, {330, -900});
  // Has the same place as the ordinary equip button and starts switched off. Code that shows one
  // has to hide the other, or they overlap.
  view._equipFishingButton = LabelledButton("EquipFishingButton", root, {330, -900});
  view._equipFishingButton->gameObject().SetActive(false);
}

}  // namespace

std::shared_ptr<RodSelectorView> BuildRodSelectorLayout(Transform* parent, const nlohmann::json& designerValues) {
  // Read before anything is built, so a refused value is found while there are no objects yet.
  const auto values = ReadWheel(designerValues);
  auto root = UiPart("RodSelector", parent, {}, {1080, 1920});
  // Switched off before the view is added, so no component becomes active while its fields are
  // still being filled.
  root->SetActive(false);
  auto view = root->AddComponent<RodSelectorView>();
  LayOutAnimator(*view, *root, values);
  // The order of these calls is also the drawing order: wheel, details, highlight, then the
  // buttons on top.
  LayOutWheel(*view, &root->transform(), values);
  LayOutDetails(*view, &root->transform(), values);
  // The wheel's centre over the rod in the scene.
  auto highlight = PartOn<FollowObjectOverlay>("RodHighlight", &root->transform(), {}, {300, 300});
  highlight->Offset = values.offset;
  view->_followObjectOverlays.push_back(highlight);
  LayOutButtons(*view, &root->transform());
  return view;
}

// Builds the button inside a root that stays on. Only the floating part is switched off and on, by
// the view's SetPointOfInterest.
std::shared_ptr<RodSelectorButtonView> BuildRodSelectorButtonLayout(Transform* parent, const nlohmann::json& designerValues) {
  const AssetReader reader("RodSelectorButton");
  const auto& values = ObjectOrEmpty(reader, designerValues);
  auto root = UiPart("RodSelectorButton", parent, {}, {1080, 1920});
  auto view = root->AddComponent<RodSelectorButtonView>();
  // The first child: the part the change-rod lesson points at.
  auto floating = UiPart("FloatingPart", &root->transform(), {}, {180, 180});
  view->_followObjectOverlay = floating->AddComponent<FollowObjectOverlay>();
  // Without a designer value the button floats 160 above the followed point, while the wheel's
  // highlight defaults to no offset.
  view->_followObjectOverlay->Offset = reader.Vector2(values, "Offset", "RodSelectorButton", {0, 160});
  auto open = UiPart("OpenButton", &floating->transform(), {}, {160, 160});
  auto image = open->AddComponent<widgets::Image>();
  view->_openButton = open->AddComponent<widgets::Button>();
  view->_openButton->targetGraphic = image;
  // A child of the floating part, so the red dot moves with the button and disappears with it.
  view->_redDot = UiPart("RedDot", &floating->transform(), {60, 60}, {40, 40})->GetComponent<engine::RectTransform>();
  // No rod object yet: the floating part waits for one.
  floating->SetActive(false);
  return view;
}

// Makes the wheel's template: an outer object that carries the installer, with the view's tree
// below it.
std::shared_ptr<GameObject> MakeRodSelectionViewLayout(const nlohmann::json& designerValues) {
  auto layout = GameObject::CreateTemplate("RodSelectionView");
  layout->AddComponent<engine::RectTransform>();
  auto view = BuildRodSelectorLayout(&layout->transform(), designerValues);
  // The installer goes on the outer object, not on the view's own, which the builder has switched
  // off.
  layout->AddComponent<RodSelectorInstaller>()->_rodSelectorView = view;
  return layout;
}

std::shared_ptr<GameObject> MakeRodSelectorButtonLayout(const nlohmann::json& designerValues) {
  auto layout = GameObject::CreateTemplate("RodSelectorButtonLayout");
  layout->AddComponent<engine::RectTransform>();
  auto view = BuildRodSelectorButtonLayout(&layout->transform(), designerValues);
  // Unlike the wheel's, this installer sits on the view's own object, which the builder leaves on.
  view->gameObject().AddComponent<RodSelectorButtonInstaller>()->_rodSelectorButtonView = view;
  return layout;
}

// Registers the functions and not finished layouts, so the designer values are supplied when a
// template is built. It has to run before either address is asked for.
void RegisterRodSelectorLayouts() {
  platform::assets::Addressables::RegisterTemplate(RodSelectionViewLayoutAddress, &MakeRodSelectionViewLayout);
  platform::assets::Addressables::RegisterTemplate(RodSelectorButtonLayoutAddress, &MakeRodSelectorButtonLayout);
}

}  // namespace game::features::rod_selector
