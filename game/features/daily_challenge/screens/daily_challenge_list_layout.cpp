/*
 * Builds the object tree of the leaderboard list in code and wires the components' references to
 * the objects it creates. Small helpers create rectangles and children; BuildPlace and BuildRow
 * use them for both the live objects and the templates, so copies made later match the parts built
 * here. The public function puts together the scroll view, the podium slots, the player's row, the
 * pool holder and the two templates. It fills no leaderboard data: that is left to the list view,
 * once it has been given its pools.
 */
#include "game/features/daily_challenge/screens/daily_challenge_list_layout.h"

#include <string>

#include "game/features/daily_challenge/screens/daily_challenge_list_items.h"
#include "game/features/daily_challenge/screens/daily_challenge_list_view.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/widgets/layout_sprite_controller.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace game::features::daily_challenge {

namespace engine = platform::engine;
namespace pui = platform::ui;

namespace {

constexpr engine::Vector2 kListSize{640, 900};
// Used for slots and rows alike, so a row has a slot's size even before it is stretched into one.
constexpr engine::Vector2 kPlaceSize{600, 120};
constexpr int kPlaceSortingOrder = 5;
// Above the slot's 5, so while both overrides are on the player's flying row is drawn over the
// slot it is heading for.
constexpr int kRowSortingOrder = 10;

// Returns the rectangle already there before adding one, so it can be called repeatedly on the
// same object.
std::shared_ptr<engine::RectTransform> Rect(engine::GameObject& object) {
  if (auto rect = object.GetComponent<engine::RectTransform>()) return rect;
  return object.AddComponent<engine::RectTransform>();
}

std::shared_ptr<engine::GameObject> Child(engine::GameObject& parent, std::string name) {
  auto child = engine::GameObject::Create(std::move(name), &parent.transform());
  // The new rectangle kept the object's place under the parent's centre;
  // the layout places it by its anchors instead.
  Rect(*child)->SetAnchoredPosition({0, 0});
  return child;
}

void Stretch(engine::RectTransform& rect) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
}

// TSlot is the plain slot or a type derived from it. Only the shared parts are wired here; the
// podium's shine is added by the caller.
template <class TSlot>
std::shared_ptr<TSlot> BuildPlace(engine::GameObject& root) {
  Rect(root)->SetSizeDelta(kPlaceSize);
  auto slot = root.AddComponent<TSlot>();
  slot->_animator = root.AddComponent<pui::Animator>();
  slot->_placeCanvas = root.AddComponent<pui::Canvas>();
  slot->_placeCanvasOverrideSortingValue = kPlaceSortingOrder;
  slot->_place = Child(root, "Place")->AddComponent<pui::Text>();
  auto container = Child(root, "PlayerItemContainer");
  slot->_containerForPlayerItem = Rect(*container);
  Stretch(*slot->_containerForPlayerItem);
  auto reward = Child(root, "Reward");
  auto sprite = reward->AddComponent<ui::LayoutSpriteController>();
  auto image = Child(*reward, "Image");
  sprite->_imageContainer = Rect(*image);
  sprite->_image = image->AddComponent<pui::Image>();
  slot->_rewarView._layoutSprite = sprite;
  slot->_rewarView._rewardsCountText = Child(root, "RewardAmount")->AddComponent<pui::Text>();
  return slot;
}

// Three nested levels keep the animations apart: MoveTo moves and scales the root, the player's
// arrival plays on Container, and the shake of the other rows plays on Content.
std::shared_ptr<DailyChallengeListViewPlayerItem> BuildRow(engine::GameObject& root) {
  auto row = root.AddComponent<DailyChallengeListViewPlayerItem>();
  row->_baseRect = Rect(root);
  row->_baseRect->SetSizeDelta(kPlaceSize);
  row->_canvas = root.AddComponent<pui::Canvas>();
  row->_canvasOverrideSortingValue = kRowSortingOrder;
  auto container = Child(root, "Container");
  Stretch(*Rect(*container));
  row->_containerAnimator = container->AddComponent<pui::Animator>();
  auto content = Child(*container, "Content");
  Stretch(*Rect(*content));
  row->_contentAnimator = content->AddComponent<pui::Animator>();
  row->_playerName = Child(*content, "Name")->AddComponent<pui::Text>();
  row->_score = Child(*content, "Score")->AddComponent<pui::Text>();
  row->_avatar = Child(*content, "Avatar")->AddComponent<pui::Image>();
  row->_country = Child(*content, "Country")->AddComponent<pui::Image>();
  auto card = Child(*content, "RodCard");
  row->_rodCardView = ui::BuildSimpleRodCardView(*card);
  // A passing row swells a little on its way.
  row->_riseAnimationParams.MaxScale = {1.1f, 1.1f, 1};
  row->_fallAnimationParams.MaxScale = {1.1f, 1.1f, 1};
  return row;
}

}  // namespace

DailyChallengeListLayout BuildDailyChallengeListLayout(engine::GameObject& parent) {
  auto root = Child(parent, "LeaderboardList");
  Rect(*root)->SetSizeDelta(kListSize);
  auto list = root->AddComponent<DailyChallengeListView>();

  // The view's origin is its centre: a snapped slot comes to the middle.
  auto scrollObject = Child(*root, "ScrollView");
  Stretch(*Rect(*scrollObject));
  auto scroll = scrollObject->AddComponent<pui::ScrollRect>();
  scroll->horizontal = false;
  auto viewport = Child(*scrollObject, "Viewport");
  scroll->viewport = Rect(*viewport);
  Stretch(*scroll->viewport);
  auto content = Child(*viewport, "Content");
  scroll->content = Rect(*content);
  // Anchored at the view's origin, which is where the scroll to a slot puts
  // it; the content's top starts at the view's top.
  scroll->content->SetAnchorMin({0, 0.5f});
  scroll->content->SetAnchorMax({1, 0.5f});
  scroll->content->SetPivot({0.5f, 1});
  // Both vertical anchors share one height, so the second number is the content's full height; it
  // stays 0 until ArrangePlaces has stacked the slots.
  scroll->content->SetSizeDelta({0, 0});
  // The pivot is the content's top edge and the anchor the view's middle, so 900 / 2 = 450 units
  // up is the view's top.
  scroll->content->SetAnchoredPosition({0, kListSize.y / 2});
  // ArrangePlaces reads the spacing from this group and does nothing when it is missing.
  content->AddComponent<pui::VerticalLayoutGroup>();
  list->_scrollView = scroll;

  // The slots must be added in place order, since the list finds place n at index n - 1. They are
  // numbered here because the list numbers only the slots it takes from the pool.
  for (int place = 1; place <= DailyChallengeListPodiumPlaces; ++place) {
    auto slotObject = Child(*content, "PodiumPlace" + std::to_string(place));
    auto slot = BuildPlace<DailyChallengeListViewPodiumPlaceItem>(*slotObject);
    slot->SetPlace(std::to_string(place));
    slot->_effect = Child(*slotObject, "Shine");
    slot->_effect->SetActive(false);
    list->_presetPlaces.push_back(slot);
  }

  // This row is not pooled. It waits under the root until the first update puts it into a slot.
  list->_userItem = BuildRow(*Child(*root, "UserPlayerItem"));

  auto pool = engine::GameObject::Create("ItemsPool", &root->transform());
  pool->SetActive(false);

  auto rowTemplate = engine::GameObject::CreateTemplate("LeaderboardPlayerItem");
  // The returned component can be dropped, as it belongs to the template object.
  BuildRow(*rowTemplate);
  auto placeTemplate = engine::GameObject::CreateTemplate("LeaderboardPlaceItem");
  BuildPlace<DailyChallengeListViewPlaceItem>(*placeTemplate);

  // The order must follow the struct's fields: both templates have the same type, so swapping them
  // would still compile.
  return {list, rowTemplate, placeTemplate, engine::SharedOf(pool->transform())};
}

}  // namespace game::features::daily_challenge
