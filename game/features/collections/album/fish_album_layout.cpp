/*
 * Builds the album's object tree in code and links its parts into the fields of the view, the list
 * row and the installer. LayOut does this for both entry points: BuildFishAlbumLayout hands back
 * the parts under a parent, while MakeFishAlbumLayout builds a template, puts designer values over
 * the defaults and returns the root. The Album helpers create a sized and placed rectangle, and
 * the LayOut functions add components and links to it. A new field of the view therefore needs its
 * part made here as well.
 */
#include "game/features/collections/album/fish_album_layout.h"

#include <nlohmann/json.hpp>

#include "game/features/collections/album/album_star_progress_view.h"
#include "game/features/collections/album/fish_album_location_item_view.h"
#include "game/features/collections/album/fish_album_view.h"
#include "game/features/collections/album/fish_album_view_installer.h"
#include "game/features/collections/album/rewards_button_view.h"
#include "game/features/collections/star_progress/rewards_milestone_indicator.h"
#include "game/features/collections/star_progress/star_progress_track_layout.h"
#include "game/ui/collections/fish_album_item_view.h"
#include "game/ui/ui_builder/ui_carcase.h"
#include "game/ui/ui_builder/ui_root_carcase_model_provider.h"
#include "game/ui/widgets/interactive_widgets.h"
#include "game/ui/widgets/small_widgets.h"
#include "platform/assets/addressables.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/layout.h"
#include "platform/ui/slider.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::album {

namespace engine = platform::engine;
namespace widgets = platform::ui;

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr Vector2 ScreenSize{1920, 1080};

// The active flag is applied before the object is returned, so for an inactive part the callers
// add their components to an object that is already switched off.
std::shared_ptr<GameObject> AlbumPart(const std::string& name, Transform* parent, Vector2 size = {100, 100},
                                      Vector2 position = {0, 0}, bool active = true) {
  auto object = GameObject::Create(name, parent);
  auto rect = object->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  object->SetActive(active);
  return object;
}

std::shared_ptr<widgets::Button> AlbumButton(const std::string& name, Transform* parent, Vector2 size, Vector2 position) {
  auto object = AlbumPart(name, parent, size, position);
  object->AddComponent<widgets::Image>();
  return object->AddComponent<widgets::Button>();
}

std::shared_ptr<widgets::Text> AlbumText(const std::string& name, Transform* parent, Vector2 size, Vector2 position) {
  return AlbumPart(name, parent, size, position)->AddComponent<widgets::Text>();
}

std::shared_ptr<RewardsButtonView> LayOutRewardsButton(Transform* parent) {
  auto object = AlbumPart("RewardsButton", parent, {240, 120}, {760, -420});
  object->AddComponent<widgets::Image>();
  auto view = object->AddComponent<RewardsButtonView>();
  view->_button = object->AddComponent<widgets::Button>();
  view->_text = AlbumText("Label", &object->transform(), {200, 40}, {0, -30});
  view->_starRewardView = star_progress::BuildStarRewardViewLayout(&object->transform());
  // An empty part of the button's own size, 240 by 120, so that a dot placed against it follows
  // the button's bounds and not those of the label.
  view->_redDotParent = AlbumPart("RedDotParent", &object->transform(), {240, 120})->GetComponent<engine::RectTransform>();
  return view;
}

std::shared_ptr<StarProgressView> LayOutStarProgress(Transform* parent) {
  auto object = AlbumPart("StarProgress", parent, {900, 60}, {0, -420});
  auto view = object->AddComponent<StarProgressView>();
  view->_starSlider = AlbumPart("Slider", &object->transform(), {800, 30})->AddComponent<widgets::Slider>();
  view->_starsText = AlbumText("Stars", &object->transform(), {200, 40}, {0, 40});
  // With centred anchors and pivots, the slider of width 800 ends at x 400, and the milestone of
  // width 40 at x 420 begins right there. Change one and the other has to move too.
  auto milestone = AlbumPart("Milestone", &object->transform(), {40, 40}, {420, 0});
  auto indicator = milestone->AddComponent<star_progress::RewardsMilestoneIndicator>();
  auto animator = milestone->AddComponent<widgets::Animator>();
  // The state names come from the indicator's own constants, so the animator and the component
  // that drives it cannot drift apart.
  animator->AddState(star_progress::RewardsMilestoneIndicator::MilestoneEmptyStateName);
  animator->AddState(star_progress::RewardsMilestoneIndicator::MilestoneReachAnimState);
  animator->AddState(star_progress::RewardsMilestoneIndicator::MilestoneReachedStateName);
  indicator->_animator = animator;
  view->_milestoneIndicator = indicator;
  return view;
}

std::shared_ptr<ui::DropdownWithOpenCloseEvents> LayOutLocations(Transform* parent) {
  auto object = AlbumPart("LocationsDropdown", parent, {500, 80}, {-600, 440});
  object->AddComponent<widgets::Image>();
  auto dropdown = object->AddComponent<ui::DropdownWithOpenCloseEvents>();
  AlbumText("Label", &object->transform(), {460, 60}, {0, 0});
  // The open list, and one row of it: its label, button and red dot's place.
  auto list = AlbumPart("Template", &object->transform(), {500, 400}, {0, -240}, false);
  // The generator sits on the list but refers back to the dropdown's own object, not to the list.
  list->AddComponent<ui::TemplateDropdownEventsGenerator>()->_dropdownRoot = object;
  dropdown->_template = list;
  // The row is a child of the dropdown, beside the list rather than inside it, and is linked
  // through _itemTemplate.
  auto row = AlbumPart("Item", &object->transform(), {500, 80}, {0, 0}, false);
  row->AddComponent<widgets::Image>();
  row->AddComponent<widgets::Button>();
  AlbumText("Label", &row->transform(), {460, 60}, {0, 0});
  row->AddComponent<FishAlbumLocationItemView>()->_redDotParent =
      AlbumPart("RedDotParent", &row->transform(), {500, 80})->GetComponent<engine::RectTransform>();
  dropdown->_itemTemplate = row;
  return dropdown;
}

void LayOutView(FishAlbumView& view, Transform* root) {
  view._locationHeader = AlbumText("Header", root, {800, 80}, {0, 470});
  view._closeButton = AlbumButton("CloseButton", root, {100, 100}, {880, 460});
  view._locationsDropdown = LayOutLocations(root);
  // Has to follow LayOutLocations, since this part hangs on the dropdown made there. It is the dot
  // of the closed dropdown; the rows carry a place of their own.
  view._locationsDropdownRedDotParent =
      AlbumPart("RedDotParent", &view._locationsDropdown->transform(), {500, 80})->GetComponent<engine::RectTransform>();
  auto holder = AlbumPart("FishHolder", root, {1600, 700}, {0, 20});
  // The cell size equals that of the prototype in LayOut. Before any spacing, 1600 / 160 gives ten
  // columns, and 700 / 160 gives four full rows with 60 left over.
  holder->AddComponent<widgets::GridLayoutGroup>()->cellSize = {160, 160};
  view._fishHolder = engine::SharedOf(holder->transform());
  view._starsProgessView = LayOutStarProgress(root);
  view._rewardsButtonView = LayOutRewardsButton(root);
  // Defaults for all four offsets. BuildFishAlbumLayout keeps them, while a template may have them
  // replaced by ApplyDesignerValues.
  view._locationsRedDotDelta = {-10, -10};
  view._locationItemsRedDotDelta = {-10, -10};
  view._fishItemRedDotDelta = {-10, -10};
  view._rewardButtonRedDotDelta = {-10, -10};
}

void LayOut(GameObject& holder, FishAlbumLayout& layout) {
  // A holder that already has a rectangle keeps it and is merely resized, so it never ends up with
  // two.
  if (!holder.GetComponent<engine::RectTransform>()) holder.AddComponent<engine::RectTransform>();
  holder.GetComponent<engine::RectTransform>()->SetSizeDelta(ScreenSize);
  auto* at = &holder.transform();
  auto viewRoot = AlbumPart("FishAlbumView", at, ScreenSize, {0, 0}, false);
  layout.View = viewRoot->AddComponent<FishAlbumView>();
  LayOutView(*layout.View, &viewRoot->transform());
  auto prototype = AlbumPart("FishAlbumItem", at, {160, 160}, {0, 0}, false);
  layout.ItemPrototype = ui::BuildFishAlbumItemView(*prototype);
  layout.Pool = engine::SharedOf(AlbumPart("Pool", at, {0, 0}, {0, 0}, false)->transform());
  // The installer goes on the holder itself, outside the inactive view, and comes last because its
  // fields point to the parts made above.
  layout.Installer = holder.AddComponent<FishAlbumViewInstaller>();
  layout.Installer->_fishAlbumView = layout.View;
  layout.Installer->_fishAlbumItemViewPrototype = layout.ItemPrototype;
  layout.Installer->_pool = layout.Pool;
}

void ApplyDesignerValues(FishAlbumLayout& layout, const nlohmann::json& values) {
  // Null or any other value that is not an object leaves the whole layout at its defaults.
  if (!values.is_object()) return;
  // A pair is taken whole or not at all: [-5, 8] replaces the offset, while [-5] or [-5, "8"]
  // leaves both coordinates as they were.
  const auto readVector = [&values](const char* key, Vector2& field) {
    const auto found = values.find(key);
    if (found == values.end() || !found->is_array() || found->size() != 2 || !(*found)[0].is_number() || !(*found)[1].is_number())
      return;
    field = {(*found)[0].get<float>(), (*found)[1].get<float>()};
  };
  readVector("_locationsRedDotDelta", layout.View->_locationsRedDotDelta);
  readVector("_locationItemsRedDotDelta", layout.View->_locationItemsRedDotDelta);
  readVector("_fishItemRedDotDelta", layout.View->_fishItemRedDotDelta);
  readVector("_rewardButtonRedDotDelta", layout.View->_rewardButtonRedDotDelta);
  // The threshold goes to the prototype's button, since the pool makes its cells as copies of that
  // prototype. A prototype without a button ignores the value.
  if (const auto found = values.find("_holdThreshold"); found != values.end() && found->is_number() && layout.ItemPrototype->_button)
    layout.ItemPrototype->_button->_holdThreshold = found->get<float>();
}

}  // namespace

// Registration takes its address from here, so anyone asking for the template should do the same
// instead of joining the pieces again.
std::string FishAlbumLayoutAddress() {
  return std::string(ui::kUiTemplatesPrefix) + FishAlbumLayoutPart + ui::UiCarcaseModelProvider::kTemplateExtension;
}

FishAlbumLayout BuildFishAlbumLayout(Transform* parent) {
  FishAlbumLayout layout;
  layout.Root = GameObject::Create("FishAlbum", parent);
  LayOut(*layout.Root, layout);
  return layout;
}

std::shared_ptr<GameObject> MakeFishAlbumLayout(const nlohmann::json& designerValues) {
  FishAlbumLayout layout;
  layout.Root = GameObject::CreateTemplate("FishAlbum");
  // The designer values must come after this call, as they write into the view and prototype that
  // it creates.
  LayOut(*layout.Root, layout);
  ApplyDesignerValues(layout, designerValues);
  // The local struct ends here, but the view, prototype, pool parent and installer live on in the
  // root's tree, where the installer's fields lead to them.
  return layout.Root;
}

void RegisterFishAlbumLayouts() {
  platform::assets::Addressables::RegisterTemplate(FishAlbumLayoutAddress(), &MakeFishAlbumLayout);
}

}  // namespace game::features::collections::album
