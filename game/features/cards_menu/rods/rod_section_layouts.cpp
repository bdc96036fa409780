/*
 * Builds the rods tab's four sections in code: one object per section, a view component on it, and
 * named parts that fill the view's fields. The builders share one path. SectionObject gives a
 * sleeping object, Values makes the designer JSON fit for lookups, and the AssetReader then writes
 * over the defaults already in the members. No builder keeps state between calls, and each returns
 * its view while the object is still inactive, so the caller decides when it wakes.
 */
#include "game/features/cards_menu/rods/rod_section_layouts.h"

#include <string>

#include "game/features/cards_menu/rods/rod_card_list_view.h"
#include "game/features/cards_menu/rods/rod_info_section.h"
#include "game/features/cards_menu/rods/rod_score_sections.h"
#include "game/fishing/hud/layout_parts.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/ui/fish_album_faces.h"
#include "game/ui/result_widget_faces.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {

namespace engine = platform::engine;
using engine::GameObject;
using fishing::layouts::Child;
using fishing::layouts::Part;
using platform::ui::Text;
using services::balancing::AssetReader;

namespace {

// Asleep until the popup that holds it is assembled and injected.
std::shared_ptr<GameObject> SectionObject(const std::string& name, engine::Transform* parent) {
  auto object = GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  // Put to sleep before the builder adds its view, so the view's Awake waits for activation and
  // finds the parts already set.
  object->SetActive(false);
  return object;
}

// With an empty maker the whole right side is skipped: the child is not asked for either, and the
// view's field stays null.
template <class TFace>
std::shared_ptr<TFace> Widget(GameObject& parent, const char* name, const WidgetMaker<TFace>& make) {
  return make ? make(*Child(parent, name)) : nullptr;
}

// Anything but a JSON object (null, an array, a number) counts as no values. The empty object is
// static because the builders hold the result by reference for their whole run.
const nlohmann::json& Values(const nlohmann::json& designerValues) {
  static const nlohmann::json none = nlohmann::json::object();
  return designerValues.is_object() ? designerValues : none;
}

}  // namespace

std::shared_ptr<RodCardListView> BuildRodCardListView(engine::Transform* parent, const nlohmann::json& designerValues) {
  const AssetReader reader("RodCardList");
  const auto& values = Values(designerValues);
  auto object = SectionObject("RodCardList", parent);
  auto list = object->AddComponent<RodCardListView>();
  list->_cardsRoot = fishing::layouts::RectOf(*Child(*object, "Cards"));
  // A fixed row: every card at full size; the row places them itself.
  list->_cardsSizeScaleCurve = engine::AnimationCurve::Constant(0, 1, 1);
  // The arguments are start, end and value: this curve is 0 from 0 to 1, where the size curve is
  // 1.
  list->_cardsPositionScaleCurve = engine::AnimationCurve::Constant(0, 1, 0);
  list->_selector = engine::SharedOf(Child(*object, "Selector")->transform());
  reader.Float(values, "_selectorMoveTime", "the layout", list->_selectorMoveTime);
  reader.Float(values, "_spacing", "the layout", list->_spacing);
  reader.Integer(values, "_appearDelay", "the layout", list->_appearDelay);
  reader.Integer(values, "_appearDuration", "the layout", list->_appearDuration);
  return list;
}

std::shared_ptr<RodInfoSectionView> BuildRodInfoSectionView(engine::Transform* parent, const nlohmann::json& designerValues,
                                                            const WidgetMaker<ui::IRarityTag>& rarityTag) {
  const AssetReader reader("RodInfoSection");
  const auto& values = Values(designerValues);
  auto object = SectionObject("RodInfoSection", parent);
  auto view = object->AddComponent<RodInfoSectionView>();
  view->_favoriteToggle = Part<platform::ui::Toggle>(*object, "Favorite");
  view->_lockedImage = Child(*object, "Locked");
  // Switched off by itself, so that waking the section does not show the lock as well.
  view->_lockedImage->SetActive(false);
  view->_rodName = Part<Text>(*object, "Name");
  view->_rarityTag = Widget(*object, "RarityTag", rarityTag);

  // Used when "hiddenPositionY" is missing. A value of -450 would put the marker at (0, -450, 0).
  float hiddenY = -300;
  reader.Float(values, "hiddenPositionY", "the layout", hiddenY);
  // Not a child of the section: a child would move along with it and could not mark a fixed place.
  // Unlike the section, the marker stays active.
  auto marker = GameObject::Create("RodInfoSectionHiddenPosition", parent);
  marker->AddComponent<engine::RectTransform>()->SetLocalPosition({0, hiddenY, 0});
  auto animations = object->AddComponent<RodInfoSectionAnimationManager>();
  animations->_hiddenPosition = engine::SharedOf(marker->transform());
  view->_animationManager = animations;
  return view;
}

std::shared_ptr<RodTotalScoreSectionView> BuildRodTotalScoreSectionView(engine::Transform* parent) {
  auto object = SectionObject("RodTotalScoreSection", parent);
  auto view = object->AddComponent<RodTotalScoreSectionView>();
  view->_scoreText = Part<Text>(*object, "Score");
  return view;
}

std::shared_ptr<RodBestScoreSectionView> BuildRodBestScoreSectionView(engine::Transform* parent, const nlohmann::json& designerValues,
                                                                      const WidgetMaker<ui::IFishAlbumItemView>& albumCell) {
  const AssetReader reader("RodBestScoreSection");
  const auto& values = Values(designerValues);
  auto object = SectionObject("RodBestScoreSection", parent);
  auto view = object->AddComponent<RodBestScoreSectionView>();
  view->_bestFishName = Part<Text>(*object, "Name");
  view->_bestScore = Part<Text>(*object, "Score");
  view->_bestWeight = Part<Text>(*object, "Weight");
  view->_fishAlbumItem = Widget(*object, "FishAlbumItem", albumCell);
  // Vector2 returns its result instead of writing through a reference, so the member's present
  // value, (0, 0), goes in as the fallback.
  view->_redDotOffset = reader.Vector2(values, "_redDotOffset", "the layout", view->_redDotOffset);
  return view;
}

}  // namespace game::features::cards_menu
