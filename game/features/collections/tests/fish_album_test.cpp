// The fish album's fill: cells from the collection records, pooled from the
// end; the area list with its red dots; the star progress; the close button
// going back to the player's own area; and the faults of bad input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/collections/album/album_star_progress_view.h"
#include "game/features/collections/album/fish_album_layout.h"
#include "game/features/collections/album/fish_album_view.h"
#include "game/features/collections/album/rewards_button_view.h"
#include "game/features/collections/fish_collections_data.h"
#include "game/features/collections/star_progress/rewards_milestone_indicator.h"
#include "game/features/collections/star_progress/star_reward_view.h"
#include "game/features/collections/tests/album_rig.h"
#include "game/ui/collections/fish_album_item_view.h"
#include "game/ui/testing/red_dot_doubles.h"
#include "game/ui/widgets/interactive_widgets.h"
#include "game/ui/widgets/small_widgets.h"
#include "platform/engine/transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::testing {
namespace {

using R = ItemRarity;
using Strings = std::vector<std::string>;
using Ids = std::vector<int16_t>;

class FishAlbum : public AlbumTest {
 protected:
  void ThreeAreas(int32_t current = 1) {
    Collection({Area(1, "Misty Lake", {Fish(11, R::Common, 1, 1), Fish(12, R::Rare, 0, 0), Fish(13, R::Legendary, 0, 0)}),
                Area(2, "Stone River", {Fish(21, R::Common, 0, 0, true), Fish(22, R::Rare, 2, 3), Fish(23, R::Common, 0, 0),
                                        Fish(24, R::Uncommon, 0, 0)}),
                Area(3, "Open Sea", {Fish(31, R::Exceptional, 1, 2, true)})},
               current);
  }
  const std::vector<std::string>& Options() const { return View()._locationsDropdown->options(); }
  int32_t Selected() const { return View()._locationsDropdown->value(); }
};

TEST_F(FishAlbum, EachCellShowsItsFishAsCaughtOnceItWasCaughtOrHasStars) {
  struct Case {
    int32_t caught;
    int32_t stars;
    bool reward;
    bool grey;
    R frame;
  };
  const std::vector<Case> cases{
      {0, 0, false, true, R::None},  // never caught: grey, neutral frame
      {0, 2, false, false, R::Rare},  // stars alone count as caught
      {3, 0, false, false, R::Rare},
      {0, 0, true, true, R::None},  // a waiting reward over the grey picture
  };
  Collection({Area(1, "Misty Lake", {Fish(11, R::Rare, 0, 0)})}, 1);
  Build();
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    data->UpdateFishInLocation(1, Fish(11, R::Rare, c.caught, c.stars, c.reward));
    Open();
    const auto cell = Cell(11);
    ASSERT_TRUE(cell);
    EXPECT_EQ(Grey(*cell), c.grey);
    EXPECT_EQ(cell->_rarity->material, Frame(c.frame));
    EXPECT_EQ(StarsOn(*cell), c.stars);
    EXPECT_EQ(Dotted(*cell), c.reward);
    ASSERT_TRUE(cell->_icon->sprite());
    EXPECT_EQ(cell->_icon->sprite()->name(), "lure_11");
    PressClose();
  }
}

TEST_F(FishAlbum, AnotherAreaTakesCellsFromThePoolAndGivesTheSurplusBackFromTheEnd) {
  ThreeAreas();
  Build();
  Open();
  const auto first = Cells();
  ASSERT_EQ(CellIds(), (Ids{11, 12, 13}));
  ChooseOption(1);
  EXPECT_EQ(CellIds(), (Ids{21, 22, 23, 24}));
  const auto wider = Cells();
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(wider[i], first[i]) << "cell " << i << " is kept in its place";
  EXPECT_TRUE(Dotted(*Cell(21)));
  EXPECT_FALSE(Dotted(*Cell(22)));
  ChooseOption(2);
  EXPECT_EQ(CellIds(), (Ids{31}));
  EXPECT_EQ(Cells()[0], first[0]);
  // The cells given back wait inactive under the pool's parent.
  for (size_t i = 1; i < wider.size(); ++i) {
    EXPECT_FALSE(wider[i]->gameObject().activeSelf());
    EXPECT_NE(wider[i]->transform().parent(), View()._fishHolder.get());
  }
  const auto dotsMade = dots->dots.size();
  ChooseOption(1);
  EXPECT_EQ(CellIds(), (Ids{21, 22, 23, 24}));
  EXPECT_EQ(dots->dots.size(), dotsMade) << "a cell makes its red dot once";
  for (const auto& cell : Cells()) EXPECT_EQ(cell->transform().parent(), View()._fishHolder.get());
  EXPECT_EQ(Calls(*model), (Strings{"select area 2", "select area 3", "select area 2"}));
}

TEST_F(FishAlbum, TheAreaListNamesEachAreaWithItsIdAndSelectsTheCurrentOne) {
  ThreeAreas(2);
  Build();
  Open();
  EXPECT_EQ(Options(), (Strings{"1. Misty Lake", "2. Stone River", "3. Open Sea"}));
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(View()._locationHeader->text(), "Fish album");
  EXPECT_EQ(View().RewardsButtonView()->_text->text(), "Rewards");
  EXPECT_EQ(CellIds(), (Ids{21, 22, 23, 24}));
  EXPECT_TRUE(Calls(*model).empty()) << "opening selects nothing";
}

TEST_F(FishAlbum, AnOptionStandsForTheAreaAtItsPlaceInTheCollection) {
  Collection({Area(2, "Stone River", {Fish(21, R::Common, 1, 0)}), Area(1, "Misty Lake", {Fish(11, R::Common, 1, 0)})}, 1);
  Build();
  Open();
  EXPECT_EQ(Options(), (Strings{"2. Stone River", "1. Misty Lake"}));
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(CellIds(), (Ids{11}));
  ChooseOption(0);
  EXPECT_EQ(Calls(*model), (Strings{"select area 2"}));
  EXPECT_EQ(CellIds(), (Ids{21}));
}

TEST_F(FishAlbum, TheListsDotShowsWhileAnAreaOtherThanTheSelectedOneHasRewards) {
  Collection({Area(1, "Misty Lake", {Fish(11, R::Common, 1, 1)}), Area(2, "Stone River", {Fish(21, R::Common, 0, 0, true)}),
              Area(3, "Open Sea", {Fish(31, R::Common, 0, 0)})},
             1);
  Build();
  Open();
  EXPECT_TRUE(DropdownDotted());
  ChooseOption(1);
  EXPECT_FALSE(DropdownDotted()) << "no third area has rewards";
  ChooseOption(2);
  EXPECT_TRUE(DropdownDotted());
  // The open list marks every area with rewards, the selected one included.
  ChooseOption(1);
  OpenList();
  EXPECT_EQ(DottedRows(), (std::vector<int32_t>{1}));
  const auto listDots = View().DropdownItemsRedDots();
  CloseList();
  EXPECT_TRUE(View().DropdownItemsRedDots().empty());
  EXPECT_EQ(dots->despawned.size(), listDots.size());
}

TEST_F(FishAlbum, TheOpenListMarksTheRowsOfEveryAreaWithRewards) {
  ThreeAreas(3);
  Build();
  Open();
  EXPECT_TRUE(DropdownDotted());
  OpenList();
  EXPECT_EQ(DottedRows(), (std::vector<int32_t>{1, 2}));
  // A row picked in the list chooses its area.
  const auto* list = View()._locationsDropdown->transform().Find("Template(Clone)");
  ASSERT_TRUE(list);
  ASSERT_TRUE(list->GetChild(0).gameObject().GetComponent<platform::ui::Button>()->Click());
  EXPECT_EQ(CellIds(), (Ids{11, 12, 13}));
  EXPECT_TRUE(DropdownDotted());
}

TEST_F(FishAlbum, HidingTheAlbumHidesItsDotsAndEmptiesTheList) {
  ThreeAreas();
  SetStars(*stars, 12, true);
  Build();
  Open();
  ASSERT_TRUE(DropdownDotted());
  ASSERT_TRUE(RewardsButtonDotted());
  PressClose();
  EXPECT_FALSE(AlbumShown());
  EXPECT_FALSE(DropdownDotted());
  EXPECT_FALSE(RewardsButtonDotted());
  EXPECT_TRUE(Options().empty());
  EXPECT_EQ(CellIds(), (Ids{11, 12, 13})) << "the cells stay until the next fill";
}

TEST_F(FishAlbum, ClosingGoesBackToThePlayersOwnAreaButAnotherScreenOfThePageDoesNot) {
  ThreeAreas();
  Build();
  Open();
  ChooseOption(1);
  TapCell(22);
  ASSERT_TRUE(CardEnabled());
  ShowAlbumAgain();
  EXPECT_EQ(Selected(), 1) << "back from the card on the area chosen before";
  EXPECT_EQ(CellIds(), (Ids{21, 22, 23, 24}));
  PressClose();
  EXPECT_EQ(Calls(*model), (Strings{"select area 2", "select fish 22", "reset"}));
  Open();
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(CellIds(), (Ids{11, 12, 13}));
}

TEST_F(FishAlbum, TheStarBarIsTheStarsOverTheMilestoneAndEmptyWithoutOne) {
  struct Case {
    int32_t stars;
    int32_t milestone;
    bool waits;
    std::string text;
    float bar;
  };
  const std::vector<Case> cases{{5, 10, false, "5/10", 0.5f}, {12, 10, true, "12/10", 1.0f}, {25, 0, false, "25/0", 0.0f}};
  ThreeAreas();
  Build();
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    SetStars(*stars, c.stars, c.waits);
    SetMilestone(*rewards, c.milestone, ItemValue(::Common::Base::Types::Enums::ItemType::Chests, 4, 1));
    Open();
    const auto& progress = *View()._starsProgessView;
    EXPECT_EQ(progress._starsText->text(), c.text);
    EXPECT_FLOAT_EQ(progress._starSlider->value(), c.bar);
    EXPECT_EQ(progress._milestoneIndicator->IsReached, c.waits);
    EXPECT_EQ(RewardsButtonDotted(), c.waits);
    const auto& reward = View().RewardsButtonView()->_starRewardView->Reward();
    EXPECT_EQ(reward.Type, ::Common::Base::Types::Enums::ItemType::Chests);
    EXPECT_EQ(reward.Id, 4);
    PressClose();
  }
}

TEST_F(FishAlbum, TheAlbumDoesNotFollowTheCollectionWhileShown) {
  ThreeAreas();
  Build();
  Open();
  data->UpdateFishInLocation(1, Fish(12, R::Rare, 1, 3));
  EXPECT_TRUE(Grey(*Cell(12)));
  PressClose();
  Open();
  EXPECT_FALSE(Grey(*Cell(12)));
  EXPECT_EQ(StarsOn(*Cell(12)), 3);
}

TEST_F(FishAlbum, ACurrentAreaOutsideTheCollectionSelectsTheFirstOptionWithAWarning) {
  ThreeAreas(7);
  Build();
  Open();
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(Options().size(), 3u);
  bool warned = false;
  for (const auto& line : Warnings()) warned = warned || line.find("not in the collection") != std::string::npos;
  EXPECT_TRUE(warned);
}

TEST_F(FishAlbum, AFailingFillStopsWhereItFailedAndIsReported) {
  ThreeAreas();
  SetStars(*stars, 7, true);
  FailMilestone(*rewards);
  Build();
  Open();
  ASSERT_EQ(unhandled.size(), 1u);
  unhandled.clear();
  EXPECT_TRUE(AlbumShown());
  EXPECT_EQ(View()._locationHeader->text(), "Fish album");
  EXPECT_EQ(Options().size(), 3u);
  EXPECT_EQ(CellIds(), (Ids{11, 12, 13}));
  EXPECT_EQ(View()._starsProgessView->_starsText->text(), "") << "the star progress was not reached";
  EXPECT_FALSE(RewardsButtonDotted());
}

TEST_F(FishAlbum, TheLayoutIsRegisteredUnderItsInterfacePartAndCarriesTheDesignersValues) {
  EXPECT_EQ(album::FishAlbumLayoutAddress(), "Assets/UI/Prefabs/FishAlbum/FishAlbum.prefab");
  ThreeAreas();
  Build();
  Open();
  EXPECT_EQ(View()._fishItemRedDotDelta.x, -5);
  EXPECT_EQ(View()._fishItemRedDotDelta.y, -6);
  EXPECT_FLOAT_EQ(Cell(11)->_button->_holdThreshold, 0.5f);
  // The copy's view and cells are its own, not the template's.
  EXPECT_TRUE(View().gameObject().activeInHierarchy());
  EXPECT_EQ(Cell(11)->transform().parent(), View()._fishHolder.get());
}

}  // namespace
}  // namespace game::features::collections::testing
