// The layouts of the rods tab's card row and sections: a copy of the popup
// that holds them (as the template is instantiated) points inside itself and
// keeps the designer values; a designer value of the wrong kind is refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "game/features/cards_menu/rods/rod_card_list_view.h"
#include "game/features/cards_menu/rods/rod_info_section.h"
#include "game/features/cards_menu/rods/rod_score_sections.h"
#include "game/features/cards_menu/rods/rod_section_layouts.h"
#include "game/ui/fish_album_faces.h"
#include "game/ui/result_widget_faces.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::features::cards_menu {
namespace {

namespace engine = platform::engine;

// Fills the rarity tag's place in the info section, whose builder gets its tag from a callback. It
// has to be a Component as well as an IRarityTag: AddComponent puts it on an object of the popup,
// and Inside can only find its place in the tree by casting it back to a Component.
class StandInRarityTag final : public engine::Component, public ui::IRarityTag {
 public:
  void UpdateModel(player_state::ItemRarity) override {}
};

// The same kind of substitute for the album cell that the best score section asks its callback
// for; both methods do nothing because only the cell's place in the copy is checked.
class StandInAlbumCell final : public engine::Component, public ui::IFishAlbumItemView {
 public:
  void Initialize(ui::FishAlbumItemViewData) override {}
  void TrySetRedDotController(const std::shared_ptr<ui::IRedDotService>&, engine::Vector2) override {}
};

// Whether `part` sits on `root` or below it.
bool Inside(const engine::Component* part, const engine::GameObject& root) {
  // A reference that is null counts as outside, so one lost in copying fails its expectation.
  if (!part) return false;
  // The walk starts at the part's own object and compares addresses, so a part that still points
  // into the original popup climbs to the original's root and yields false, even though both trees
  // look alike.
  for (const auto* at = &part->transform(); at; at = at->parent())
    if (&at->gameObject() == &root) return true;
  return false;
}
template <class T>
bool Inside(const std::shared_ptr<T>& part, const engine::GameObject& root) {
  // A GameObject is no Component and is placed through its transform. Anything else goes through
  // dynamic_cast, since an interface pointer such as the rarity tag's does not show the Component
  // behind it; a failed cast gives null and so false.
  if constexpr (std::is_same_v<T, engine::GameObject>)
    return part && Inside(&part->transform(), root);
  else
    return Inside(dynamic_cast<const engine::Component*>(part.get()), root);
}

TEST(RodSectionLayouts, ACopyOfThePopupPointsInsideItselfAndKeepsTheDesignerValues) {
  engine::FrameDriver frames;
  auto popup = engine::GameObject::Create("RodsPopup");
  popup->AddComponent<engine::RectTransform>();
  BuildRodCardListView(&popup->transform(), {{"_spacing", 35}, {"_appearDelay", 70}, {"_selectorMoveTime", 0.5}});
  BuildRodInfoSectionView(&popup->transform(), {{"hiddenPositionY", -120}},
                          [](engine::GameObject& object) { return object.AddComponent<StandInRarityTag>(); });
  BuildRodTotalScoreSectionView(&popup->transform());
  BuildRodBestScoreSectionView(&popup->transform(), {{"_redDotOffset", {4, -6}}},
                               [](engine::GameObject& object) { return object.AddComponent<StandInAlbumCell>(); });

  // The original stays alive through the checks, so a reference left pointing at it would still be
  // usable and only the address walk can tell it from a proper one.
  const auto copy = engine::Instantiate(*popup);
  const auto list = copy->GetComponentInChildren<RodCardListView>(true);
  const auto info = copy->GetComponentInChildren<RodInfoSectionView>(true);
  const auto total = copy->GetComponentInChildren<RodTotalScoreSectionView>(true);
  const auto best = copy->GetComponentInChildren<RodBestScoreSectionView>(true);
  ASSERT_TRUE(list && info && total && best);

  EXPECT_TRUE(Inside(list->_selector, *copy));
  EXPECT_TRUE(Inside(list->_cardsRoot, *copy));
  EXPECT_FLOAT_EQ(list->_spacing, 35);
  EXPECT_EQ(list->_appearDelay, 70);
  EXPECT_FLOAT_EQ(list->_selectorMoveTime, 0.5f);

  // The hidden position is reached through the animation manager: a manager inside the copy does
  // not prove that its own reference was moved along with it.
  for (const bool inside : {Inside(info->_rodName, *copy), Inside(info->_favoriteToggle, *copy), Inside(info->_lockedImage, *copy),
                            Inside(info->_rarityTag, *copy), Inside(info->_animationManager, *copy),
                            Inside(info->_animationManager->_hiddenPosition, *copy)})
    EXPECT_TRUE(inside);
  // The designer value hiddenPositionY is read back as the y of an object's local position, not
  // from a field of the section.
  EXPECT_FLOAT_EQ(info->_animationManager->_hiddenPosition->localPosition().y, -120);

  EXPECT_TRUE(Inside(total->_scoreText, *copy));
  for (const bool inside : {Inside(best->_bestFishName, *copy), Inside(best->_bestScore, *copy), Inside(best->_bestWeight, *copy),
                            Inside(best->_fishAlbumItem, *copy)})
    EXPECT_TRUE(inside);
  EXPECT_EQ(best->_redDotOffset, (engine::Vector2{4, -6}));
}

TEST(RodSectionLayouts, ADesignerValueOfTheWrongKindIsRefusedByName) {
  engine::FrameDriver frames;
  try {
    BuildRodCardListView(nullptr, {{"_spacing", "wide"}});
    // Reached only when the builder accepts the text; an exception of another type is not caught
    // here and fails the test too.
    ADD_FAILURE() << "the layout takes a text for a number";
  } catch (const platform::FormatException& e) {
    // The message has to contain the key, so that whoever edits the values can tell which one was
    // refused.
    EXPECT_NE(std::string(e.what()).find("_spacing"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace game::features::cards_menu
