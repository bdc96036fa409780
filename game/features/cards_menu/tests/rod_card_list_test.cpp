// The rods tab's card row over the real rods model, view system and rod red
// dots: the fixed row, taps, the requested position, the selector, hidden
// mode with the staggered card animations, an empty area, and the cards
// menu's rod card dots on the row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/features/cards/rods/rod_cards_red_dot_system.h"
#include "game/features/cards_menu/rods/rod_card_list_view.h"
#include "game/features/cards_menu/rods/rod_section_layouts.h"
#include "game/features/cards_menu/tests/card_menu_dots.h"
#include "game/features/cards_menu/tests/rods_tab_fixture.h"
#include "game/networking/local_preferences.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {
namespace {

namespace engine = platform::engine;
namespace ps = game::player_state;
using rods_testing::Rod;
using CompactView = ui::RodCardCompactView;

constexpr float Width = 300;  // the compact card layout's width
constexpr float Spacing = 20;

// Puts the row on top of the shared rods tab fixture. The constructor builds the list without
// data, and Bind opens the tab and attaches the presenter, so a test has to call Bind before it
// touches a card.
class RodCardRow : public rods_testing::RodsTabTest {
 protected:
  RodCardRow() {
    pool->Configure({}, [] {
      auto card = engine::GameObject::Create("CompactRodCard");
      return ui::BuildRodCardCompactView(*card);
    });
    auto popup = engine::GameObject::Create("RodsPopup");
    popup->AddComponent<engine::RectTransform>();
    root = popup->AddComponent<ui::testing::TestView>();
    // These timings are what the tests lean on: the delay between cards makes their order visible,
    // and the selector's move lasts long enough to be caught halfway.
    list = BuildRodCardListView(&popup->transform(),
                                {{"_spacing", Spacing}, {"_appearDelay", 50}, {"_appearDuration", 100}, {"_selectorMoveTime", 0.2}});
    // Asked for a scrolling, fading carousel, as the base would be.
    list->Construct(nullptr, pool, true, true);
    list->gameObject().SetActive(true);
    // Records row positions, not rod ids. A repeated tap adds a second entry, which is how the
    // tests see that the event came again.
    taps = list->OnIdxChanged.Add([this](int32_t id, const RodCardListView::DataPtr&) { tapped.push_back(id); });
  }
  ~RodCardRow() override {
    // The presenter is bound to the list, so it goes first and does not outlive the view it
    // drives.
    presenter.reset();
    list.reset();
  }

  // The tab opened: the presenter binds the row, which settles a frame later.
  void Bind() {
    Open();
    presenter = std::make_shared<RodCardListPresenter>(data, vData, vSystem, redDots);
    // The root is tracked before the view is set, so the presenter already knows its popup when it
    // binds the row.
    static_cast<ui::IRootViewTracker&>(*presenter).Track(root->AsPopup());
    static_cast<ui::IPresenter&>(*presenter).SetView(list->AsPopup());
    Settle();
  }
  void Settle() {
    // Waits until the selector has stopped and no card is animating, with a limit of 120 frames so
    // that a stuck animation fails instead of hanging. The extra frame lets the row take its final
    // places.
    ASSERT_TRUE(engine.StepUntil([&] { return !list->IsSelectorGliding() && !list->IsAnimating(); }, 120));
    engine.Step();
  }
  void Tap(int32_t position) {
    // Takes a position in the row. With rods 1, 3 and 4 shown, Tap(2) presses rod 4.
    platform::ui::EventSystem::SendPointerClick(list->GetCardByLocalId(position)->gameObject());
  }
  // Rod `id` locked, then unlocked again: a newly unlocked rod with its badge.
  void Unlock(int16_t id) {
    rods->AddOrUpdateRod(Rod(id, {1}, false, true));
    rods->AddOrUpdateRod(Rod(id, {1}));
    Settle();
  }
  bool Selected(int32_t position) const {
    // Asks whether the trigger is set now, while LastTrigger below reads the newest entry of the
    // history and gives an empty string when nothing has fired yet.
    return list->GetCardByLocalId(position)->_selectedAnimator->IsTriggerSet(CompactView::SelectedTrigger);
  }
  std::string LastTrigger(int32_t position) const {
    const auto& history = list->GetCardByLocalId(position)->_selectedAnimator->TriggerHistory();
    return history.empty() ? "" : history.back();
  }
  std::vector<int16_t> Row() const {
    std::vector<int16_t> ids;
    for (const auto& record : list->Models()) ids.push_back(record->ItemId);
    return ids;
  }
  // World positions are used for the selector and the cards alike, so the two can be compared
  // although their parents may differ.
  engine::Vector3 SelectorAt() const { return list->_selector->position(); }
  engine::Vector3 CardAt(int32_t position) const { return list->GetCardByLocalId(position)->transform().position(); }

  std::shared_ptr<RodCardListView::CompactRodCardPool> pool = std::make_shared<RodCardListView::CompactRodCardPool>();
  std::shared_ptr<platform::storage::MemoryPreferences> stored = std::make_shared<platform::storage::MemoryPreferences>();
  std::shared_ptr<cards::UpgradeableRodsData> upgradeable = std::make_shared<cards::UpgradeableRodsData>(areaRods, inventory);
  std::shared_ptr<cards::RodCardsRedDotSystem> redDots = std::make_shared<cards::RodCardsRedDotSystem>(
      areaRods, upgradeable,
      std::make_shared<networking::LocalPreferences>(stored, std::make_shared<platform::storage::MemoryProtectedStore>()));
  std::shared_ptr<ui::testing::TestView> root;
  std::shared_ptr<RodCardListView> list;
  std::shared_ptr<RodCardListPresenter> presenter;
  platform::DisposablePtr taps;
  std::vector<int32_t> tapped;
};

TEST_F(RodCardRow, TheRowStandsLeftToRightWithTheSelectionFramedAndNeverScrolls) {
  Bind();
  ASSERT_EQ(Row(), (std::vector<int16_t>{1, 3, 4}));
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto local = list->GetCardByLocalId(i)->transform().localPosition();
    // Cards are placed by their centres: half a width in, then one width and one gap further each
    // time, which gives 150, 470 and 790.
    EXPECT_FLOAT_EQ(local.x, (Width + Spacing) * static_cast<float>(i) + Width / 2);
    EXPECT_FLOAT_EQ(local.y, 0);
  }
  EXPECT_TRUE(Selected(0));
  EXPECT_EQ(list->LastSelectedCard(), list->GetCardByLocalId(0));
  EXPECT_EQ(SelectorAt(), CardAt(0));
  // Either there is no trigger at all or it has no entries. Both mean the row cannot be dragged,
  // even though the constructor asked for scrolling.
  EXPECT_TRUE(list->_cardsEventTrigger == nullptr || list->_cardsEventTrigger->triggers.empty()) << "no drag is heard";
}

TEST_F(RodCardRow, ATapSelectsTheRodAndClearsItsBadgeAndATapOnTheSelectedCardOnlyRaisesBothAgain) {
  Bind();
  Unlock(4);
  ASSERT_EQ(redDots->NewUnlockedRods().Value(), (std::set<int16_t>{4}));
  // Rod 4 stands at position 2. The index, the selected record and the cleared badge are checked
  // before any frame passes, so they must follow from the tap itself; the frame and the selector
  // may take until Settle.
  Tap(2);
  EXPECT_EQ(tapped, (std::vector<int32_t>{2}));
  EXPECT_EQ(vData->SelectedItemIndex().Value(), 2);
  EXPECT_EQ(vData->SelectedItemData().Value()->ItemId, 4);
  EXPECT_TRUE(redDots->NewUnlockedRods().Value().empty());
  Settle();
  EXPECT_TRUE(Selected(2));
  EXPECT_FALSE(Selected(0)) << "the previous card gives up the frame";
  EXPECT_EQ(SelectorAt(), CardAt(2));

  Unlock(4);
  ASSERT_EQ(redDots->NewUnlockedRods().Value(), (std::set<int16_t>{4}));
  // Taken after the second unlock, because that rebuilds the row. Comparing with it later shows
  // that tapping the selected card leaves the framed card and the selector where they were.
  const auto framed = list->LastSelectedCard();
  ASSERT_EQ(framed, list->GetCardByLocalId(2)) << "the rebuilt row frames the selection again";
  Tap(2);
  EXPECT_EQ(tapped, (std::vector<int32_t>{2, 2})) << "the index event comes again";
  EXPECT_TRUE(redDots->NewUnlockedRods().Value().empty()) << "and the badge is cleared again";
  EXPECT_FALSE(list->IsSelectorGliding());
  Settle();
  EXPECT_EQ(list->LastSelectedCard(), framed);
  EXPECT_EQ(SelectorAt(), CardAt(2));
}

TEST_F(RodCardRow, ARequestedPositionOutsideTheRowMakesTheNearestEndActiveWhileTheSelectorFollowsTheSelection) {
  struct Case {
    int32_t requested;
    int32_t active;
  };
  Bind();
  // The row has positions 0 to 2, so 7 is brought down to 2 and -3 up to 0, while 1 passes
  // unchanged.
  for (const auto& c : {Case{7, 2}, Case{-3, 0}, Case{1, 1}}) {
    SCOPED_TRACE(c.requested);
    vData->SelectedItemIndex().SetValue(1);
    // The forced notification makes the request reach the row even if the value equals the one
    // already held. The selection stays at 1, so the active card and the selector part ways in the
    // first two cases.
    data->MutableSelectedRodLocalId().SetValueAndForceNotify(c.requested);
    Settle();
    EXPECT_EQ(list->ActiveId, c.active);
    EXPECT_EQ(list->LastSelectedCard(), list->GetCardByLocalId(1));
    EXPECT_EQ(SelectorAt(), CardAt(1));
  }
}

TEST_F(RodCardRow, HiddenModeHidesTheCardsFromTheLastAndShowsThemAgainFromTheFirst) {
  Bind();
  vSystem->ToggleHiddenMode(true);
  // Stops at the first frame in which the last card has been told to hide. The first card must not
  // have been told yet, which proves the order as well as the delay.
  ASSERT_TRUE(engine.StepUntil([&] { return LastTrigger(2) == CompactView::HiddenTrigger; }, 60));
  EXPECT_NE(LastTrigger(0), CompactView::HiddenTrigger) << "the last card goes first";
  // The row's object is switched off once the cards have had their turn, so its going inactive
  // marks the end of hiding.
  ASSERT_TRUE(engine.StepUntil([&] { return !list->gameObject().activeSelf(); }, 60));
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(LastTrigger(i), CompactView::HiddenTrigger) << i;

  vSystem->ToggleHiddenMode(false);
  // The row is active again within the call, before any frame, because the cards need an active
  // parent to play their show animation.
  EXPECT_TRUE(list->gameObject().activeSelf());
  ASSERT_TRUE(engine.StepUntil([&] { return LastTrigger(0) == CompactView::ShowTrigger; }, 60));
  EXPECT_EQ(LastTrigger(2), CompactView::HiddenTrigger) << "the first card comes first";
  ASSERT_TRUE(engine.StepUntil([&] { return !list->IsAnimating(); }, 120));
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(LastTrigger(i), CompactView::ShowTrigger) << i;
}

TEST_F(RodCardRow, HidingTheRowDuringAGlideLeavesTheSelectorAtItsTarget) {
  Bind();
  Tap(2);
  ASSERT_TRUE(list->IsSelectorGliding());
  // Two frames are enough to leave the start but not to arrive. The check that follows confirms
  // the glide is really halfway, otherwise the rest of the test would prove nothing.
  engine.Step(2);
  ASSERT_NE(SelectorAt(), CardAt(2));
  vSystem->ToggleHiddenMode(true);
  EXPECT_FALSE(list->IsSelectorGliding());
  EXPECT_EQ(SelectorAt(), CardAt(2));
}

TEST_F(RodCardRow, AnAreaWithoutRodsEmptiesTheRow) {
  Bind();
  // An empty list must also drop the framed card, so that no pointer to a removed view remains.
  // Filling the row again then shows that it recovers from being empty.
  data->MutableCards().SetValue({});
  Settle();
  EXPECT_TRUE(list->Views().empty());
  EXPECT_EQ(list->LastSelectedCard(), nullptr);
  data->MutableCards().SetValue({Rod(3, {1})});
  Settle();
  EXPECT_EQ(Row(), (std::vector<int16_t>{3}));
}

TEST_F(RodCardRow, TheCardsMenusRodDotsGoOnTheCardsThatShowTheirRodsAndFollowARebuild) {
  Bind();
  auto dots = std::make_shared<ui::testing::KeepingRedDotService>();
  auto badges = std::make_shared<ps::testing::FakeRodCardsRedDotSystem>();
  // Rod 4 alone is marked as upgradeable. The strategy still makes three dots for the three cards,
  // but shows just the one at position 2.
  ps::testing::FakeRodCardsRedDotSystem::Add(badges->Upgradeable, 4);
  fishing::RodCardsRedDotCardMenuStateStrategy strategy(dots, {}, std::make_shared<startup::AppEventsData>(),
                                                         dots_testing::OpenCardsMenu::Rods(list), badges);
  strategy.Entry();
  auto shownOn = [&] { return dots_testing::Shown(strategy); };
  ASSERT_EQ(strategy.Dots().size(), 3u);
  EXPECT_EQ(shownOn(), (dots_testing::ShownDots{{4, list->GetCardByLocalId(2)->RedDotTarget()}}));

  // Rods 4 and 1 are kept in swapped order, so rod 4 moves from position 2 to 0. The dot has to
  // follow the rod's id to its new card, not stay with the old position.
  data->MutableCards().SetValue({data->Cards().Value()[2], data->Cards().Value()[0]});
  Settle();
  ASSERT_EQ(Row(), (std::vector<int16_t>{4, 1}));
  EXPECT_EQ(shownOn(), (dots_testing::ShownDots{{4, list->GetCardByLocalId(0)->RedDotTarget()}}));
  strategy.Exit();
}

}  // namespace
}  // namespace game::features::cards_menu
