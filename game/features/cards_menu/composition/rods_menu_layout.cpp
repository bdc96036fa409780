/*
 * Builds the rods popup as a tree of objects: small helpers each make one part under a given
 * parent and return its view, and LayOutRodsMenu joins them with the section builders' parts on
 * the given root. The views go into the fields of the RodsMenuViewsInstaller on that same root,
 * which is how they reach the popup's bindings. MakeRodsMenuTemplate puts the result on a
 * switched-off template, and RegisterRodsMenuTemplate hands that over as a callback. Sizes and
 * positions written here are fixed; designer values reach only the canvas order and three of the
 * sections.
 */
#include "game/features/cards_menu/composition/rods_menu_layout.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/features/cards_menu/cards_menu_tabs.h"
#include "game/features/cards_menu/composition/rods_menu_views_installer.h"
#include "game/features/cards_menu/item3d/arrows_navigation.h"
#include "game/features/cards_menu/item3d/item_3d_render.h"
#include "game/features/cards_menu/new_area_section.h"
#include "game/features/cards_menu/rods/rod_card_list_view.h"
#include "game/features/cards_menu/rods/rod_info_section.h"
#include "game/features/cards_menu/rods/rod_parameters_view.h"
#include "game/features/cards_menu/rods/rod_score_sections.h"
#include "game/features/cards_menu/rods/rods_root_view.h"
#include "game/features/cards_menu/widgets/layout_parts.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/ui/popup_service.h"
#include "platform/assets/addressables.h"
#include "platform/engine/container_contexts.h"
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

const AssetReader& Reader() {
  static const AssetReader reader("RodsMenu");
  return reader;
}
const std::string At = "the template";

using layout::ImageButton;
using layout::Rect;
using layout::UiObject;

// Returns a reference, so the fallback is a static that outlives the call. Only a missing key
// gives the empty object; a key that is present, even with null, goes to the reader's own check.
const json& Section(const json& values, const char* name) {
  static const json empty = json::object();
  return values.contains(name) ? Reader().Object(values, name, At) : empty;
}

std::shared_ptr<CardsMenuTabsView> Tabs(Transform* parent) {
  auto rect = Rect("CardsMenuTabs", parent, {600, 100}, {0, 470});
  auto tabs = rect->gameObject().AddComponent<CardsMenuTabsView>();
  tabs->_animator = rect->gameObject().AddComponent<widgets::Animator>();
  auto lures = Rect("LuresToggle", &rect->transform(), {280, 90}, {-150, 0});
  lures->gameObject().AddComponent<widgets::Image>();
  tabs->_luresToggle = lures->gameObject().AddComponent<widgets::Toggle>();
  // The red dot's target is the toggle's own rect, so moving or resizing the toggle changes the
  // target too.
  tabs->LuresRedDotTarget = lures;
  return tabs;
}

// The locked message and the rod's position hang under Rod3d, while the loading indicator is its
// sibling under the mask. Switching off the Rod3d object therefore leaves the indicator's object
// as it is.
std::shared_ptr<Rod3dItemRender> Rod3d(Transform* parent) {
  auto mask = Rect("RodRenderMask", parent, {640, 560}, {0, 160});
  auto render = UiObject("Rod3d", &mask->transform())->AddComponent<Rod3dItemRender>();
  render->_rodPosition = engine::SharedOf(GameObject::Create("RodPosition", &render->transform())->transform());
  render->_lockedMessage = Rect("LockedMessage", &render->transform(), {400, 80}, {0, -220});
  render->_lockedMessage->gameObject().SetActive(false);
  render->_loadingIndicator = UiObject("Loading", &mask->transform())->AddComponent<DelayedLoadingIndicator>();
  render->_loadingIndicator->_indicator = UiObject("Spinner", &render->_loadingIndicator->transform(), false);
  return render;
}

std::shared_ptr<NewAreaSectionView> NewArea(Transform* parent) {
  auto rect = Rect("NewAreaSection", parent, {420, 200}, {-700, -100});
  auto section = rect->gameObject().AddComponent<NewAreaSectionView>();
  section->_headerText = UiObject("Header", &rect->transform())->AddComponent<widgets::Text>();
  section->_selectAreaButton = ImageButton("SelectArea", &rect->transform(), {260, 90}, {0, -50});
  return section;
}

std::shared_ptr<ArrowsNavigationView> Arrows(Transform* parent) {
  auto rect = Rect("ArrowsNavigation", parent, {1400, 120}, {0, 160});
  auto arrows = rect->gameObject().AddComponent<ArrowsNavigationView>();
  // The two offsets mirror each other and follow from the row's width: 650 plus half of the
  // button's 100 is 700, half of 1400. A new row width needs new offsets here.
  arrows->_buttonLeft = ImageButton("Left", &rect->transform(), {100, 120}, {-650, 0});
  arrows->_buttonRight = ImageButton("Right", &rect->transform(), {100, 120}, {650, 0});
  // Shown in hidden mode only.
  rect->gameObject().SetActive(false);
  return arrows;
}

std::shared_ptr<ui::BaseViewController> Container(const std::string& name, Transform* parent, engine::Vector2 size,
                                                  engine::Vector2 at) {
  return Rect(name, parent, size, at)->gameObject().AddComponent<ui::BaseViewController>();
}

}  // namespace

// Fills root in place and returns its root view. Null designer values count as an empty object, so
// the defaults apply; another kind that is not an object is refused before root gets its first
// component.
std::shared_ptr<RodsRootView> LayOutRodsMenu(GameObject& root, const json& designerValues, const RodsMenuWidgetMakers& makers) {
  static const json empty = json::object();
  const json& values = designerValues.is_null() ? empty : designerValues;
  if (!values.is_object()) Reader().Refuse(At, "an object");
  // Adds a RectTransform only if root lacks one, and does so before the transform's address is
  // taken as the parent for the parts below.
  if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>();
  auto* at = &root.transform();
  auto view = root.AddComponent<RodsRootView>();
  view->_canvas = root.AddComponent<widgets::Canvas>();
  // Stays 10 when the designer values have no canvasSortingOrder.
  int sortingOrder = 10;
  Reader().Integer(values, "canvasSortingOrder", At, sortingOrder);
  view->_canvas->SetSortingOrder(sortingOrder);
  UiObject("Background", at)->AddComponent<widgets::Image>();

  view->_closeButton = ImageButton("CloseButton", at, {100, 100}, {880, 470});
  view->_locationsButton = ImageButton("LocationsButton", at, {200, 100}, {-820, 470});
  view->_hiddenModeButtonContainer = Container("HiddenModeButton", at, {120, 120}, {820, 300});
  // A child of the container, as the equip button is of its own below, so its position is relative
  // to the container and it moves and hides with it.
  auto toggle = Rect("HiddenStateToggle", &view->_hiddenModeButtonContainer->transform(), {100, 100}, {0, 0});
  toggle->gameObject().AddComponent<widgets::Image>();
  view->_hiddenStateToggle = toggle->gameObject().AddComponent<widgets::Toggle>();
  view->_rightBottomButtonsContainer = Container("RightBottomButtons", at, {560, 140}, {640, -460});
  view->_equipButton = ImageButton("EquipButton", &view->_rightBottomButtonsContainer->transform(), {260, 110}, {120, 0});

  // Every view field of the installer has to be set here, because its InstallBindings throws on
  // the first empty one. A new section needs a field there and an assignment in this block.
  auto installer = root.AddComponent<RodsMenuViewsInstaller>();
  installer->_rodsRootView = view;
  installer->_cardsMenuTabsView = Tabs(at);
  installer->_rod3dItemRender = Rod3d(at);
  installer->_rodCardListView = BuildRodCardListView(at, Section(values, "RodCardList"));
  installer->_rodInfoSectionView = BuildRodInfoSectionView(at, Section(values, "RodInfoSection"), makers.RarityTag);
  auto parameters = UiObject("RodParameters", at);
  installer->_rodParametersView = BuildRodParametersView(*parameters);
  installer->_newAreaSectionView = NewArea(at);
  installer->_rodBestScoreSectionView =
      BuildRodBestScoreSectionView(at, Section(values, "RodBestScoreSection"), makers.AlbumCell);
  installer->_rodTotalScoreSectionView = BuildRodTotalScoreSectionView(at);
  installer->_arrowsNavigationView = Arrows(at);
  // Comes last, when the installer on the same root already holds its views.
  root.AddComponent<engine::GameObjectContextComponent>();
  return view;
}

// The returned view is dropped, since it is a component of root. Root is switched off only after
// the whole layout is in place.
std::shared_ptr<GameObject> MakeRodsMenuTemplate(const json& designerValues, const RodsMenuWidgetMakers& makers) {
  auto root = GameObject::CreateTemplate("RodsMenu");
  LayOutRodsMenu(*root, designerValues, makers);
  root->SetActive(false);
  return root;
}

// The makers are moved into the callback because it outlives this call. Each run of it lays out a
// fresh template from the values it is given.
void RegisterRodsMenuTemplate(RodsMenuWidgetMakers makers) {
  platform::assets::Addressables::RegisterTemplate(
      ui::PopupTemplateAddress("RodsMenu"), [makers = std::move(makers)](const json& values) { return MakeRodsMenuTemplate(values, makers); });
}

}  // namespace game::features::cards_menu
