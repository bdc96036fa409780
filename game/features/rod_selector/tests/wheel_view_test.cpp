// The wheel view over the platform widgets: drawing lists shorter and longer
// than the wheel, presses on sectors, when the details are redrawn and the
// rod-change animation plays, the refusals of the equip and favourite
// buttons, the duel layout, the lesson's sector lookup and the open and
// close waits with their time-outs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/rod_selector/tests/view_fixture.h"
#include "game/features/rod_selector/views/carousel_view.h"
#include "game/features/rod_selector/views/rod_details_views.h"
#include "game/features/rod_selector/views/rod_selector_item_view.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "platform/engine/asset_types.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::rod_selector::testing {
namespace {

using player_state::RodCardPtr;

// Ids run from 1 to count, so the rod at index i has id i + 1. An equipped id outside that range
// gives a list with no equipped rod.
std::vector<RodCardPtr> Rods(int count, int16_t equipped = 1) {
  std::vector<RodCardPtr> rods;
  for (int16_t id = 1; id <= count; ++id) rods.push_back(WheelRod(id, id == equipped));
  return rods;
}

// A graphic without a material reads as "none", so a mismatch fails the comparison instead of
// dereferencing null.
std::string MaterialOf(const platform::ui::Graphic& graphic) { return graphic.material ? graphic.material->name() : "none"; }

class WheelView : public WheelTest {
 protected:
  void Open() {
    Wake();
    view->Activate();
  }
  // Waits for the whole selection, details included, so the checks after it see the finished
  // state.
  void Select(const RodCardPtr& rod) { ASSERT_TRUE(Finish(view->SetSelectedRodAsync(rod))); }
  std::vector<std::string> Triggers() const { return view->_animator->TriggerHistory(); }
  // Call it before the presses to be counted: what was raised earlier is not recorded. The vectors
  // keep the records themselves, so tests can compare by pointer.
  void CountEvents() {
    selected = view->OnRodSelectedEvent.Add([this](RodCardPtr rod) { picked.push_back(rod); });
    equipped = view->OnRodEquippedEvent.Add([this](RodCardPtr rod) { equips.push_back(rod); });
    favourite = view->OnRodFavoriteToggledEvent.Add([this](RodCardPtr rod) { favourites.push_back(rod); });
  }
  // Raises the details' event directly instead of clicking the toggle, so the view's own refusals
  // are reached whatever state the toggle is in.
  void PressFavourite() { view->_rodDetailsView->_infoView->FavoriteToggleChangedEvent(true); }

  std::vector<RodCardPtr> picked, equips, favourites;
  platform::DisposablePtr selected, equipped, favourite;
};

TEST_F(WheelView, AShortListClearsTheSectorsLeftWithAWarningEach) {
  auto rods = Rods(5);
  // Rare as well as locked, to show which of the two decides the sector's look.
  rods[3] = WheelRod({.id = 4, .locked = true, .rarity = ::Common::Base::Types::Enums::ItemRarity::Rare});
  Draw(rods);
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Can not render view idx 5, have only 5 rods", "Can not render view idx 6, have only 5 rods",
                                                  "Can not render view idx 7, have only 5 rods"}));
  const auto& sectors = view->_selectorItems;
  // Five rods fill sectors 0 to 4 of eight; 5, 6 and 7 are left to be cleared, which turns the
  // lock on and the rod image off.
  for (size_t i = 5; i < 8; ++i) {
    EXPECT_TRUE(sectors[i]->_lockIcon->activeSelf()) << i;
    EXPECT_FALSE(sectors[i]->_rodImage->enabled()) << i;
  }
  EXPECT_EQ(sectors[0]->_rodImage->sprite()->name(), "rod_1");
  EXPECT_TRUE(sectors[0]->_equippedIcon->activeSelf());
  EXPECT_FALSE(sectors[0]->_lockIcon->activeSelf());
  EXPECT_EQ(MaterialOf(*sectors[0]->_sectorBackground), "Materials/RodsSelector/Sector/Common");
  EXPECT_EQ(sectors[0]->_rodImage->material, platform::ui::Graphic::defaultGraphicMaterial());
  EXPECT_TRUE(sectors[3]->_lockIcon->activeSelf());
  EXPECT_FALSE(sectors[3]->_favoriteToggle->gameObject().activeSelf());
  // Locked wins over the rarity: the rod is Rare, yet the sector takes the locked background.
  EXPECT_EQ(MaterialOf(*sectors[3]->_sectorBackground), "Materials/RodsSelector/Sector/Locked");
  EXPECT_EQ(MaterialOf(*sectors[3]->_rodImage), "Materials/RodsSelector/Sector/LockedRodIcon");
  EXPECT_EQ(view->_rodDetailsView->_partsView->BaselineRod(), rods[0]) << "the equipped rod is what the bars compare with";
}

TEST_F(WheelView, ALongListDrawsWhatFitsAndLogsAnErrorPerExtraRod) {
  const auto rods = Rods(10);
  Draw(rods);
  // Indexes 0 to 7 fit the eight sectors, so only 8 and 9 are logged. The view still keeps all ten
  // rods in its list.
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Can not render rod idx 8, view supports only 8 items",
                                                "Can not render rod idx 9, view supports only 8 items"}));
  EXPECT_EQ(view->_selectorItems[7]->_rodImage->sprite()->name(), "rod_8");
  EXPECT_EQ(view->Rods().size(), 10u);
}

TEST_F(WheelView, APressOnASectorRaisesItsRodAndOnAnEmptySectorOnlyLogs) {
  Open();
  CountEvents();
  view->_carouselView->Items[6]->PressButton()->Click();
  EXPECT_TRUE(picked.empty()) << "no list yet";
  Draw(Rods(5));
  view->_carouselView->Items[6]->PressButton()->Click();
  EXPECT_TRUE(picked.empty());
  // One error for the press before any list and one for the press on sector 6, which is past the
  // five rods. The undrawn sectors log warnings, which are not counted here.
  EXPECT_EQ(Errors().size(), 2u);
  // Sector indexes start at 0, so index 2 holds the third rod, id 3.
  view->_carouselView->Items[2]->PressButton()->Click();
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0]->ItemId, 3);
}

TEST_F(WheelView, TheDetailsRedrawForAChangedRecordAndTheRodChangePlaysOnlyForAnotherRodAfterTheFirst) {
  Open();
  const auto first = WheelRod(1, true);
  Select(first);
  const auto& info = *view->_rodDetailsView->_infoView;
  EXPECT_EQ(info._rodName->text(), "Rod 1");
  EXPECT_TRUE(Triggers().empty() || Triggers().back() != RodSelectorView::AnimChangeRod) << "the first rod after opening";
  // A marker written over the label: it survives as long as nothing is redrawn, and a redraw
  // replaces it with the rod's name.
  info._rodName->SetText("drawn before");
  // With makes a separate record with the same values, so skipping the redraw has to rest on
  // equality and not on the pointer.
  Select(first->With([](player_state::RodCardData&) {}));
  EXPECT_EQ(info._rodName->text(), "drawn before") << "an equal record draws nothing";
  // Same id but a changed flag: the details are redrawn, as the rod's name replacing the marker
  // shows.
  Select(first->With([](player_state::RodCardData& rod) { rod.Favorite = true; }));
  EXPECT_EQ(info._rodName->text(), "Rod 1");
  EXPECT_TRUE(info._favoriteToggle->isOn());
  // Counted from here because opening may have set triggers of its own.
  const auto before = Triggers().size();
  Select(WheelRod(2));
  EXPECT_EQ(Triggers().size(), before + 1);
  EXPECT_EQ(Triggers().back(), RodSelectorView::AnimChangeRod);
  // Clearing the selection empties the details but does not forget which rod was shown last, so
  // rod 2 coming back plays nothing.
  Select(nullptr);
  EXPECT_EQ(info._rodName->text(), "");
  Select(WheelRod(2));
  EXPECT_EQ(Triggers().size(), before + 1) << "the same rod shown again";
  // Closing does forget the last rod: rod 3 differs from rod 2, yet as the first of a new opening
  // it plays no change.
  view->Deactivate();
  Open();
  Select(WheelRod(3));
  EXPECT_EQ(Triggers().size(), before + 1) << "the first rod of the next opening";
}

TEST_F(WheelView, EquipAndFavouriteRefuseNoRodAndALockedRodWithTheirWarningsOnly) {
  Open();
  CountEvents();
  view->_equipButton->Click();
  PressFavourite();
  const auto locked = WheelRod({.id = 2, .locked = true});
  Select(locked);
  view->_equipButton->Click();
  PressFavourite();
  // Four refused presses and four warnings, in press order: first with no rod selected, then with
  // the locked one.
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"There is no selected rod, can not equip",
                                                  "There is no selected rod, can not toggle favorite",
                                                  "Attempted to equip locked rod, can not equip",
                                                  "Attempted to toggle favorite on locked rod, can not toggle favorite"}));
  EXPECT_TRUE(equips.empty());
  EXPECT_TRUE(favourites.empty());
  const auto open = WheelRod(3);
  Select(open);
  view->_equipButton->Click();
  // Through the real toggle this time, which shows that it is wired to the same event
  // PressFavourite raises.
  view->_rodDetailsView->_infoView->_favoriteToggle->Click();
  EXPECT_EQ(equips, std::vector<RodCardPtr>{open});
  EXPECT_EQ(favourites, std::vector<RodCardPtr>{open}) << "the details window's toggle";
}

TEST_F(WheelView, InADuelOnlyTheSecondEquipButtonShowsAndItEquipsAlike) {
  Open();
  CountEvents();
  const auto rod = WheelRod(2);
  Select(rod);
  view->SetDuelUIActive(true);
  EXPECT_TRUE(view->_equipFishingButton->gameObject().activeSelf());
  EXPECT_FALSE(view->_equipButton->gameObject().activeSelf());
  EXPECT_FALSE(view->_rodsButton->gameObject().activeSelf());
  view->_equipFishingButton->Click();
  EXPECT_EQ(equips, std::vector<RodCardPtr>{rod});
  // Equip enabling reaches the duel button too: Click returns false when the press is not taken.
  view->SetEquipEnabled(false);
  EXPECT_FALSE(view->_equipFishingButton->Click());
  view->SetDuelUIActive(false);
  EXPECT_FALSE(view->_equipFishingButton->gameObject().activeSelf());
  EXPECT_TRUE(view->_equipButton->gameObject().activeSelf());
  EXPECT_TRUE(view->_rodsButton->gameObject().activeSelf());
}

TEST_F(WheelView, TheLessonFindsAListedRodsSectorOnly) {
  std::shared_ptr<CarouselViewItem> item;
  EXPECT_FALSE(view->TryGetSelectorItemByRodId(2, item)) << "no list yet";
  Draw(Rods(3));
  EXPECT_FALSE(view->TryGetSelectorItemByRodId(9, item));
  // A failed lookup leaves the out parameter null, so the caller has no sector of another rod to
  // point at.
  EXPECT_EQ(item, nullptr);
  // The sector is found by the rod's place in the list: id 2 is at index 1, hence Items[1].
  ASSERT_TRUE(view->TryGetSelectorItemByRodId(2, item));
  EXPECT_EQ(item, view->_carouselView->Items[1]);
}

TEST_F(WheelView, TheOpenAndCloseWaitOnTheirStatesAndATimeOutOnlyTheOpenLeavesUnreported) {
  int shown = 0, closed = 0;
  view->OnShow() += [&] { ++shown; };
  view->OnClose() += [&] { ++closed; };
  view->SetState(true, true);
  EXPECT_TRUE(view->gameObject().activeSelf());
  // Twenty frames of 0.05 s make one second, enough for the clip to reach its state and far below
  // the time-out.
  engine.Step(20, 0.05f);
  EXPECT_EQ(shown, 1) << "the open clip reached its state";
  view->SetState(false, true);
  // An animated close must keep the object active until the clip ends, or the animator would stop
  // with it.
  EXPECT_TRUE(view->gameObject().activeSelf()) << "the close clip plays";
  engine.Step(20, 0.05f);
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Warnings().empty());

  // A stalled animator: each wait gives up after ten seconds.
  view->_animator->speed = 0;
  view->SetState(true, true);
  // 110 frames of 0.1 s make 11 seconds, just past the ten-second limit.
  engine.Step(110, 0.1f);
  EXPECT_EQ(Warnings(), std::vector<std::string>{"RodSelectorView StartShowAnimation was cancelled"});
  EXPECT_EQ(shown, 1) << "never reported shown";
  EXPECT_TRUE(view->gameObject().activeSelf());
  // Lets the animator run on for a second before it is stalled again, so that the next time-out
  // belongs to the close alone.
  view->_animator->speed = 1;
  engine.Step(20, 0.05f);
  view->_animator->speed = 0;
  view->SetState(false, true);
  engine.Step(110, 0.1f);
  EXPECT_EQ(Warnings().back(), "RodSelectorView StartHideAnimation was cancelled");
  EXPECT_FALSE(view->gameObject().activeSelf()) << "hidden all the same";
  // OnClose is raised after a time-out too, whereas OnShow above was not.
  EXPECT_EQ(closed, 2);
  view->SetState(true, true);
  // The animator is still stalled here, so the forced close cannot be waiting for a clip.
  view->SetState(false, false);
  EXPECT_FALSE(view->gameObject().activeSelf()) << "a forced close hides at once";
  EXPECT_EQ(closed, 3);
}

}  // namespace
}  // namespace game::features::rod_selector::testing
