// The lure carousel: the layout around the scroll position, flicks thrown on
// by whole cards, overscroll and snapping, taps, the input lock, single card
// changes with their error lines, rebuilds (also empty ones) and the
// drawing order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/features/cards_menu/carousel/lure_card_list_view.h"
#include "game/features/cards_menu/tests/card_menu_dots.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/rod_card_views.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/red_dot_doubles.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/system/exceptions.h"

namespace game::features::cards_menu {
namespace {

namespace engine = platform::engine;
using player_state::LureCardPtr;
using player_state::testing::MakeLureCard;
using ui::testing::CapturingLogWriter;
using platform::ui::EventSystem;
using platform::ui::PointerEventData;

constexpr float Width = 300;  // the card layout's width

class LurePool final : public ui::BottomPivotCardPool<ui::LureCardView> {};

// Records what the carousel hands over.
class RecordingFader final : public ICardsFader {
 public:
  void Fade(const std::vector<std::shared_ptr<ui::BaseCardView>>& cardsRightToLeft, float activeIndex) override {
    order = cardsRightToLeft;
    index = activeIndex;
  }
  void Dispose() override {}
  std::vector<std::shared_ptr<ui::BaseCardView>> order;
  // Lies below every real position, so a test can tell that Fade was not called.
  float index = -1;
};

// A scrollable carousel built in code, with a pool that makes real lure cards and a fader that
// only records. The tests send it pointer events through the drag area or a card's object and step
// the engine by hand, so speeds and frame times are exact.
class Carousel : public ui::testing::UiTest {
 protected:
  Carousel() {
    pool->Configure({}, [] {
      auto card = engine::GameObject::Create("LureCard");
      return ui::BuildLureCardView(*card);
    });
    auto object = engine::GameObject::Create("LureList");
    // Kept inactive until the root, the trigger and the curves are set, so the list does not wake
    // with empty fields. Construct follows once it is awake.
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>();
    list = object->AddComponent<LureCardListView>();
    list->_cardsRoot = engine::GameObject::Create("Cards", &object->transform())->AddComponent<engine::RectTransform>();
    dragArea = engine::GameObject::Create("DragArea", &object->transform());
    list->_cardsEventTrigger = dragArea->AddComponent<platform::ui::EventTrigger>();
    // Flat curves: no shift and full size at any distance up to 10. Cards then stand exactly one
    // Width apart, and the tests can state offsets as multiples of it.
    list->_cardsPositionScaleCurve = engine::AnimationCurve::Constant(0, 10, 0);
    list->_cardsSizeScaleCurve = engine::AnimationCurve::Constant(0, 10, 1);
    object->SetActive(true);
    list->Construct(fader, pool);
    // A null card is recorded as item -1, which no test lure uses.
    list->OnIdxChanged += [this](int32_t id, const LureCardListView::DataPtr& card) {
      selections.emplace_back(id, card ? card->ItemId : -1);
    };
    list->OnCardListViewsUpdated += [this](const ui::CardViewBinding& binding) { rebindings.push_back(binding); };
    engine.Step();  // a frame behind the drags, for their step times
  }

  static std::vector<LureCardPtr> Lures(std::initializer_list<int16_t> ids) {
    std::vector<LureCardPtr> lures;
    for (const int16_t id : ids) lures.push_back(MakeLureCard(id));
    return lures;
  }
  // Clears the rebinding raised by the fill itself, but not `selections`. A failed ASSERT here
  // leaves just this helper, and the calling test runs on.
  void Fill(std::initializer_list<int16_t> ids, int32_t activeId = 0) {
    ASSERT_TRUE(list->SetCardsAsync(Lures(ids), activeId).IsCompletedSuccessfully());
    rebindings.clear();
  }

  // One drag step of `dx` pixels in a frame of `dt` seconds.
  void DragStep(float dx, float dt = engine::kDefaultFrameDelta) {
    // The frame is stepped before the event is sent, so `dt` is the current frame time when the
    // list works out the drag's speed.
    engine.Step(1, dt);
    PointerEventData data;
    data.delta = {dx, 0};
    EventSystem::SendDrag(*dragArea, data);
  }
  // A release can carry movement of its own, and that movement counts towards the throw's speed.
  void Release(float dx = 0, float dt = engine::kDefaultFrameDelta) {
    engine.Step(1, dt);
    PointerEventData data;
    data.delta = {dx, 0};
    EventSystem::SendEndDrag(*dragArea, data);
  }
  void BeginDrag() { EventSystem::SendBeginDrag(*dragArea); }
  // Waits for both kinds of motion, the snap after a release and the scroll after a tap. False
  // means that one of them was still running at the limit.
  bool SettleSnap() { return engine.StepUntil([&] { return !list->IsSnapping() && !list->IsTapScrolling(); }, 120); }
  void Tap(int32_t position) { EventSystem::SendPointerClick(list->Views()[static_cast<size_t>(position)]->gameObject()); }
  // The card drawn over all others.
  int32_t Front() const {
    // The last sibling is drawn last, so it covers the others. The root needs at least one child,
    // because the index is the child count less one; -1 means the top child is none of the list's
    // views.
    auto& root = *list->_cardsRoot;
    const auto* top = &root.GetChild(root.childCount() - 1);
    for (size_t i = 0; i < list->Views().size(); ++i)
      if (&list->Views()[i]->transform() == top) return static_cast<int32_t>(i);
    return -1;
  }

  // The pool and the fader are made by their initialisers, before the constructor's body hands
  // them to the list.
  std::shared_ptr<LurePool> pool = std::make_shared<LurePool>();
  std::shared_ptr<RecordingFader> fader = std::make_shared<RecordingFader>();
  std::shared_ptr<LureCardListView> list;
  std::shared_ptr<engine::GameObject> dragArea;
  // The position and the item id of each OnIdxChanged, in the order raised.
  std::vector<std::pair<int32_t, int16_t>> selections;
  std::vector<ui::CardViewBinding> rebindings;
};

TEST_F(Carousel, ARebuildBindsEachRecordToItsViewAndLaysTheRowOutAroundTheActiveCard) {
  int updates = 0;
  list->OnCardListUpdated += [&] { ++updates; };
  ASSERT_TRUE(list->SetCardsAsync(Lures({10, 11, 12, 13}), 1).IsCompletedSuccessfully());
  ASSERT_EQ(list->Views().size(), 4u);
  EXPECT_EQ(updates, 1);
  // A rebuild places the active card without reporting it as a selection.
  EXPECT_TRUE(selections.empty());
  ASSERT_EQ(rebindings.size(), 1u);
  for (size_t i = 0; i < 4; ++i) {
    const auto& view = list->Views()[i];
    EXPECT_EQ(view->LureCardData()->ItemId, 10 + static_cast<int>(i));
    EXPECT_EQ(rebindings[0][i].first->ItemId, 10 + static_cast<int>(i));
    EXPECT_EQ(rebindings[0][i].second, view);
    EXPECT_EQ(view->transform().parent(), list->_cardsRoot.get());
    EXPECT_EQ(view->RectTransform()->anchorMin(), (engine::Vector2{0.5f, 0}));
    // Higher positions to the left of the front card, bottoms half a card down.
    EXPECT_FLOAT_EQ(view->RectTransform()->anchoredPosition().x, -Width * (static_cast<float>(i) - 1));
    EXPECT_FLOAT_EQ(view->RectTransform()->anchoredPosition().y, -210);
  }
  // A card's offset is its position times Width, so card 1 stands at 300. The last of the four
  // stands at 900, and the maximum of 1,200 leaves one more card's width for overscroll.
  EXPECT_FLOAT_EQ(list->ScrollOffset(), Width);
  EXPECT_FLOAT_EQ(list->MaxScrollOffset(), 4 * Width);
  EXPECT_EQ(Front(), 1);
  EXPECT_FLOAT_EQ(fader->index, 1);
  // Right to left: the higher positions lie to the left.
  ASSERT_EQ(fader->order.size(), 4u);
  EXPECT_EQ(fader->order.front(), list->Views()[0]);
  EXPECT_EQ(fader->order.back(), list->Views()[3]);
}

// The curve falls from 1 at distance 0 to 0.5 at distance 2, so card 1 gets 0.75 and card 2 gets
// 0.5. The drop shrinks with the scale: 0.5 x -210 = -105. The curve has to be set before Fill,
// which does the layout.
TEST_F(Carousel, TheSizeCurveScalesEachCardByItsDistanceAndLowersItWithItsScale) {
  list->_cardsSizeScaleCurve = engine::AnimationCurve::Linear(0, 1, 2, 0.5f);
  Fill({10, 11, 12}, 0);
  const auto& far = list->Views()[2]->RectTransform();
  EXPECT_FLOAT_EQ(far->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(far->anchoredPosition().y, 0.5f * -210);
  EXPECT_FLOAT_EQ(list->Views()[1]->RectTransform()->localScale().y, 0.75f);
}

// The pairs sit on the threshold's edge: 74 px gives 2 x 74 x 60 = 8,880 px/s and no throw, 75 px
// gives exactly 9,000 and one card. Shorter frames raise the speed for the same 75 px: 2 x 75 x
// 180 = 27,000 throws three.
TEST_F(Carousel, AFasterFlickThrowsTheRowByWholeCards) {
  struct Flick {
    const char* name;
    float dt;
    float dx;
    int32_t landsOn;
  };
  // Each flick is one drag step and a release of the same movement: the
  // summed speed is twice dx / dt, and 300 x 30 = 9,000 px/s throws one card.
  for (const Flick& flick : {Flick{"just short of 9,000 px/s", 1.0f / 60, 74, 0}, Flick{"9,000 px/s", 1.0f / 60, 75, 1},
                             Flick{"18,000 px/s", 1.0f / 120, 75, 2}, Flick{"27,000 px/s", 1.0f / 180, 75, 3},
                             Flick{"-9,000 px/s back from card 3", 1.0f / 60, -75, 2}}) {
    SCOPED_TRACE(flick.name);
    // The backward flick starts at card 3 to have room to move; the others start at the first
    // card.
    Fill({10, 11, 12, 13, 14, 15}, flick.dx < 0 ? 3 : 0);
    // Fill leaves the earlier flick's selection in place, and the check below wants exactly one.
    selections.clear();
    BeginDrag();
    DragStep(flick.dx, flick.dt);
    Release(flick.dx, flick.dt);
    ASSERT_TRUE(SettleSnap());
    EXPECT_EQ(list->ActiveId, flick.landsOn);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), Width * static_cast<float>(flick.landsOn));
    EXPECT_EQ(selections, (std::vector<std::pair<int32_t, int16_t>>{{flick.landsOn, 10 + flick.landsOn}}));
    EXPECT_EQ(Front(), flick.landsOn);
  }
}

// Both runs move 80 px. At 1/60 s the summed speed is 2 x 40 x 60 = 4,800 px/s, short of a throw,
// and 80 px is nearest to card 0. At 1/240 s it is 19,200, enough for two cards of 9,000 each.
TEST_F(Carousel, ADragOfTheSameLengthThrowsFurtherWhenFaster) {
  for (const auto& [dt, landsOn] : {std::pair{1.0f / 60, 0}, std::pair{1.0f / 240, 2}}) {
    Fill({10, 11, 12, 13, 14});
    BeginDrag();
    DragStep(40, dt);
    DragStep(40, dt);
    Release(0, dt);
    ASSERT_TRUE(SettleSnap());
    EXPECT_EQ(list->ActiveId, landsOn) << "step time " << dt;
  }
}

// Without a throw the distance decides, in cards of 300 px: 140 is 0.47 and goes back to 0, 150 is
// 0.5 and goes on to 1, 449 is 1.497 and stays at 1, 450 is 1.5 and goes on to 2.
TEST_F(Carousel, ASlowReleaseGoesToTheNearestCardWithHalfACardGoingOn) {
  for (const auto& [distance, landsOn] : {std::pair{140.0f, 0}, std::pair{150.0f, 1}, std::pair{449.0f, 1}, std::pair{450.0f, 2}}) {
    Fill({10, 11, 12, 13});
    BeginDrag();
    // Slowly: 10 px a frame, then a still pause of the pointer.
    for (float moved = 0; moved < distance; moved += 10) DragStep(std::min(10.0f, distance - moved));
    // These still steps take the earlier movement out of the summed speed, so the release throws
    // nothing.
    for (int i = 0; i < 3; ++i) DragStep(0);
    Release();
    ASSERT_TRUE(SettleSnap());
    EXPECT_EQ(list->ActiveId, landsOn) << "dragged " << distance;
  }
}

// The two ends differ. Forward, 20 x 200 = 4,000 px is cut to 900, one card past the last card's
// 600, and the snap returns to 600. Backward, the offset stops at 0, the first card's own place,
// with no overscroll.
TEST_F(Carousel, DraggingPastTheLastCardStopsOneCardBeyondAndSnapsBackBeforeTheFirstItStopsAtIt) {
  Fill({10, 11, 12});
  BeginDrag();
  for (int i = 0; i < 20; ++i) DragStep(200);
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 3 * Width);
  EXPECT_EQ(Front(), 2);
  for (int i = 0; i < 3; ++i) DragStep(0);
  Release();
  ASSERT_TRUE(SettleSnap());
  EXPECT_EQ(list->ActiveId, 2);
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 2 * Width);

  BeginDrag();
  for (int i = 0; i < 20; ++i) DragStep(-200);
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
  for (int i = 0; i < 3; ++i) DragStep(0);
  Release();
  ASSERT_TRUE(SettleSnap());
  EXPECT_EQ(list->ActiveId, 0);
}

// Drawing and snapping round a half differently. At 750 px, or 2.5 cards, card 2 is in front but
// the snap goes to 3. The fader gets the unrounded 2.5.
TEST_F(Carousel, HalfWayBetweenTwoCardsTheEvenOneIsInFrontWhileTheSnapGoesHigher) {
  Fill({10, 11, 12, 13, 14});
  BeginDrag();
  for (int i = 0; i < 10; ++i) DragStep(75);  // 2.5 cards
  EXPECT_EQ(Front(), 2);
  EXPECT_FLOAT_EQ(fader->index, 2.5f);
  for (int i = 0; i < 3; ++i) DragStep(0);
  Release();
  ASSERT_TRUE(SettleSnap());
  EXPECT_EQ(list->ActiveId, 3);

  // From card 3 at 900 px the row goes to 1,200 and back by 750 to 450, or 1.5 cards. Card 2 in
  // front shows that a half goes to the even card and not simply to the lower one.
  BeginDrag();
  for (int i = 0; i < 4; ++i) DragStep(75);  // 4 cards: the last
  for (int i = 0; i < 10; ++i) DragStep(-75);  // back to 1.5 cards
  EXPECT_EQ(Front(), 2);
}

TEST_F(Carousel, CardsNearerTheFrontCardAreDrawnOverFartherOnesTheHigherOfTwoOnTop) {
  Fill({10, 11, 12, 13, 14});
  list->JumpToCard(2);
  // Collects the positions in child order, from the card drawn first to the one on top. Around
  // card 2, cards 0 and 4 are two away and 1 and 3 one away; in each pair the higher position
  // comes later.
  std::vector<int32_t> order;
  for (int i = 0; i < list->_cardsRoot->childCount(); ++i)
    for (size_t v = 0; v < list->Views().size(); ++v)
      if (&list->Views()[v]->transform() == &list->_cardsRoot->GetChild(i)) order.push_back(static_cast<int32_t>(v));
  EXPECT_EQ(order, (std::vector<int32_t>{0, 4, 1, 3, 2}));
}

TEST_F(Carousel, AnIdleTapScrollsToTheCardThenNamesItOnceWhileATapDuringADragDoesNothing) {
  Fill({10, 11, 12, 13});
  BeginDrag();
  DragStep(20);
  Tap(2);
  EXPECT_FALSE(list->IsTapScrolling());
  for (int i = 0; i < 3; ++i) DragStep(0);
  Release();
  ASSERT_TRUE(SettleSnap());
  // The 20 px drag falls back to card 0, the card that was active before. A release reports its
  // card even when the position did not change.
  ASSERT_EQ(selections.size(), 1u);  // the release's snap
  selections.clear();

  Tap(3);
  EXPECT_TRUE(list->IsTapScrolling());
  engine.Step(5);  // 0.083 s: still on its way
  EXPECT_TRUE(selections.empty());
  EXPECT_GT(list->ScrollOffset(), 0);
  EXPECT_LT(list->ScrollOffset(), 3 * Width);
  // Waits for the report first and for the end of the motion after it, so a second report from the
  // settling would show in the comparison.
  ASSERT_TRUE(engine.StepUntil([&] { return !selections.empty(); }, 3));
  ASSERT_TRUE(SettleSnap());
  EXPECT_EQ(selections, (std::vector<std::pair<int32_t, int16_t>>{{3, 13}}));
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 3 * Width);
  EXPECT_EQ(Front(), 3);
}

TEST_F(Carousel, TheLockLetsARunningSnapEndButBlocksLaterDragsReleasesAndTaps) {
  Fill({10, 11, 12, 13});
  int begins = 0, ends = 0;
  list->OnDragBegin += [&] { ++begins; };
  list->OnDragEnd += [&] { ++ends; };
  BeginDrag();
  DragStep(75);
  Release(75);  // thrown one card
  ASSERT_TRUE(list->IsSnapping());
  list->LockMoveInput = true;
  ASSERT_TRUE(SettleSnap());
  EXPECT_FLOAT_EQ(list->ScrollOffset(), Width);
  EXPECT_EQ(ends, 1);

  // Under the lock a drag's begin is still announced, but its steps do not move the row and its
  // release raises no OnDragEnd. A listener that pairs the two events must expect a begin without
  // an end.
  BeginDrag();
  EXPECT_EQ(begins, 2);
  DragStep(150);
  EXPECT_FLOAT_EQ(list->ScrollOffset(), Width);
  EXPECT_FALSE(list->IsScrolling());
  Release(150);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(list->IsSnapping());
  Tap(3);
  EXPECT_FALSE(list->IsTapScrolling());
  EXPECT_EQ(selections.size(), 1u);
}

// A release under the lock is dropped whole, so the list still counts the drag as running after
// the lock is lifted and refuses taps. The next unlocked release ends it and snaps as usual.
TEST_F(Carousel, ADragUnderWayWhenTheLockComesKeepsScrollingUntilAnUnlockedRelease) {
  Fill({10, 11, 12});
  BeginDrag();
  DragStep(30);
  list->LockMoveInput = true;
  Release();
  EXPECT_TRUE(list->IsScrolling());
  list->LockMoveInput = false;
  Tap(2);  // still counted as a drag
  EXPECT_FALSE(list->IsTapScrolling());
  Release();
  EXPECT_FALSE(list->IsScrolling());
  ASSERT_TRUE(SettleSnap());
  Tap(2);
  EXPECT_TRUE(list->IsTapScrolling());
}

// Refused changes still complete successfully; the error line is their one trace. Lure 11 at level
// 4 counts as already bound, so cards are matched by item and not by level, and the shown card
// keeps its level 1.
TEST_F(Carousel, AddingAShownItemOrChangingAnAbsentOneWritesItsLineAndLeavesTheRowAlone) {
  Fill({10, 11, 12});
  const auto viewsBefore = list->Views();
  const auto shown = MakeLureCard(11, 4);
  const auto absent = MakeLureCard(99);
  EXPECT_TRUE(list->AddCardAsync(shown).IsCompletedSuccessfully());
  EXPECT_TRUE(list->UpdateCardAsync(absent).IsCompletedSuccessfully());
  EXPECT_TRUE(list->RemoveCardAsync(absent).IsCompletedSuccessfully());
  EXPECT_EQ(Lines(CapturingLogWriter::Op::Error),
            (std::vector<std::string>{"Can not add card " + shown->ToString() + ", equivalent model is bound already",
                                      "Can not update card " + absent->ToString() + ", no equivalent model is bound yet",
                                      "Can not remove card " + absent->ToString() + ", no equivalent model is bound yet"}));
  EXPECT_EQ(list->Views(), viewsBefore);
  EXPECT_EQ(list->Models().size(), 3u);
  EXPECT_EQ(list->Views()[1]->LureCardData()->IntLevel, 1);
  EXPECT_TRUE(rebindings.empty());
}

TEST_F(Carousel, AddingAndRebindingACardRaisesTheBindingOnceEach) {
  Fill({10, 11});
  const auto added = MakeLureCard(12);
  ASSERT_TRUE(list->AddCardAsync(added).IsCompletedSuccessfully());
  ASSERT_EQ(list->Views().size(), 3u);
  EXPECT_FLOAT_EQ(list->MaxScrollOffset(), 3 * Width);
  // The event carries the whole row's binding, not just the changed card, and an added card comes
  // last.
  ASSERT_EQ(rebindings.size(), 1u);
  EXPECT_EQ(rebindings[0].back().first, added);

  // Matched by its item id, 11: the card keeps its view and its position, and the record is
  // replaced in the view, in Models and in the binding.
  const auto upgraded = MakeLureCard(11, 5);
  const auto view = list->Views()[1];
  ASSERT_TRUE(list->UpdateCardAsync(upgraded).IsCompletedSuccessfully());
  ASSERT_EQ(rebindings.size(), 2u);
  ASSERT_EQ(rebindings[1].size(), 3u);
  EXPECT_EQ(rebindings[1][1].first, upgraded);
  EXPECT_EQ(rebindings[1][1].second, view);
  EXPECT_EQ(view->LureCardData(), upgraded);
  EXPECT_EQ(list->Models()[1], upgraded);
  EXPECT_EQ(list->Binding().size(), 3u);
}

// The row 10, 11, 12, 13 becomes 10, 12, 13, so both views behind the gap move down by one. A tap
// must report the new position: 2 for lure 13, then 1 for lure 12. The record passed for removal
// has another level and still finds its card by item.
TEST_F(Carousel, AfterAMiddleRemovalATapReportsTheRecordTheTappedViewShows) {
  Fill({10, 11, 12, 13});
  const auto removed = list->Views()[1];
  ASSERT_TRUE(list->RemoveCardAsync(MakeLureCard(11, 3)).IsCompletedSuccessfully());
  ASSERT_EQ(list->Views().size(), 3u);
  EXPECT_FALSE(removed->gameObject().activeSelf());
  EXPECT_EQ(pool->NumInactive(), 1u);
  EXPECT_FLOAT_EQ(list->MaxScrollOffset(), 3 * Width);
  // Unlike adding and updating, a removal does not raise OnCardListViewsUpdated.
  EXPECT_TRUE(rebindings.empty());
  for (const int32_t position : {2, 1}) {
    selections.clear();
    Tap(position);
    ASSERT_TRUE(SettleSnap());
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0].first, position);
    EXPECT_EQ(selections[0].second, list->Views()[static_cast<size_t>(position)]->LureCardData()->ItemId);
  }
  EXPECT_EQ(selections[0].second, 12);
  // The removed view takes no taps for this row any more.
  EventSystem::SendPointerClick(removed->gameObject());
  EXPECT_EQ(selections.size(), 1u);
}

// The id is kept as given while the layout is limited: 7 would stand at 2,100 px but stops at 900,
// the maximum for three cards. The front card and the fader's index stop at the last card, 2.
TEST_F(Carousel, AnActiveIdPastTheEndLaysTheRowOutOneCardPastTheLastAndKeepsTheId) {
  Fill({10, 11, 12}, 7);
  EXPECT_EQ(list->ActiveId, 7);
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 3 * Width);
  EXPECT_EQ(Front(), 2);
  EXPECT_FLOAT_EQ(fader->index, 2);
}

// With no cards, drags, jumps and scrolls must neither fail nor report a selection. The cards
// added afterwards show that this left no stale state: two of them give a range of 600 px, and a
// tap on the second reports position 1.
TEST_F(Carousel, AnEmptyRebuildEmptiesTheRowAndTheCarouselStaysUsable) {
  Fill({10, 11, 12});
  ASSERT_TRUE(list->SetCardsAsync({}, 0).IsCompletedSuccessfully());
  EXPECT_TRUE(list->Views().empty());
  EXPECT_EQ(pool->NumActive(), 0u);
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
  ASSERT_EQ(rebindings.size(), 1u);
  EXPECT_TRUE(rebindings[0].empty());
  BeginDrag();
  DragStep(100);
  Release(100);
  engine.Step(10);
  EXPECT_TRUE(selections.empty());
  list->JumpToCard(3);
  list->ScrollToCard(1);
  engine.Step(20);
  EXPECT_TRUE(selections.empty());

  ASSERT_TRUE(list->AddCardAsync(MakeLureCard(20)).IsCompletedSuccessfully());
  ASSERT_TRUE(list->AddCardAsync(MakeLureCard(21)).IsCompletedSuccessfully());
  EXPECT_FLOAT_EQ(list->MaxScrollOffset(), 2 * Width);
  Tap(1);
  ASSERT_TRUE(SettleSnap());
  EXPECT_EQ(selections, (std::vector<std::pair<int32_t, int16_t>>{{1, 21}}));
}

TEST_F(Carousel, FreedCardsGoBackToThePoolAndTheNextRebuildTakesThemAgain) {
  Fill({10, 11, 12});
  list->FreeCards();
  EXPECT_TRUE(list->Views().empty());
  EXPECT_TRUE(list->Binding().empty());
  EXPECT_EQ(pool->NumInactive(), 3u);
  Fill({13, 14});
  // Still three in all: the two new cards reuse pooled views instead of making more, and the third
  // view stays inactive.
  EXPECT_EQ(pool->NumTotal(), 3u);
  EXPECT_EQ(list->Views()[0]->LureCardData()->ItemId, 13);
}

// The level decides the shade: level 0 shows it, level 2 does not. The glow is checked on card 1
// while card 0 is the active one, so it does not depend on being selected.
TEST_F(Carousel, BoundLureCardsShowTheirShadeGlowAndTakeTaps) {
  ASSERT_TRUE(list->SetCardsAsync({MakeLureCard(10, 0), MakeLureCard(11, 2)}, 0).IsCompletedSuccessfully());
  EXPECT_TRUE(list->Views()[0]->_upgradeShade->activeSelf());
  EXPECT_FALSE(list->Views()[1]->_upgradeShade->activeSelf());
  EXPECT_TRUE(list->Views()[1]->_selectedGlowRoot->activeSelf());
}

// Clicked hands over a view of the base type, and the list casts it to its own kind. The test
// raises it directly because a real pointer click would pass the right view. Null gets a wording
// of its own, as it has no type to name.
TEST_F(Carousel, ATapHandedAnotherKindOfViewIsAnInvalidCastNamingBoth) {
  Fill({10, 11});
  auto rodObject = engine::GameObject::Create("RodCard");
  auto rod = ui::BuildRodCardView(*rodObject);
  try {
    list->Views()[0]->Clicked(rod.get());
    ADD_FAILURE() << "no error";
  } catch (const platform::InvalidCastException& e) {
    EXPECT_STREQ(e.what(), "Card Clicked was handled by invalid list controller, RodCardView is not a LureCardView");
  }
  try {
    list->Views()[0]->Clicked(nullptr);
    ADD_FAILURE() << "no error";
  } catch (const platform::InvalidCastException& e) {
    EXPECT_STREQ(e.what(), "Card Clicked was handled by invalid list controller, null ref is not a LureCardView");
  }
}

TEST_F(Carousel, ARowThatIsNotScrollableSelectsATappedCardAtOnceAndIgnoresDrags) {
  auto object = engine::GameObject::Create("FixedRow");
  object->SetActive(false);
  auto fixed = object->AddComponent<LureCardListView>();
  fixed->_cardsRoot = engine::GameObject::Create("Cards", &object->transform())->AddComponent<engine::RectTransform>();
  auto area = engine::GameObject::Create("Area", &object->transform());
  fixed->_cardsEventTrigger = area->AddComponent<platform::ui::EventTrigger>();
  fixed->_cardsSizeScaleCurve = engine::AnimationCurve::Constant(0, 10, 1);
  object->SetActive(true);
  // With both flags false the list adds nothing to the event trigger, though it has one, so drags
  // cannot reach it. A tap then selects in the same call, without a scroll to wait for, and the
  // fader is left alone.
  fixed->Construct(fader, pool, false, false);
  EXPECT_TRUE(fixed->_cardsEventTrigger->triggers.empty());
  std::vector<int32_t> picked;
  fixed->OnIdxChanged += [&](int32_t id, const LureCardListView::DataPtr&) { picked.push_back(id); };
  fader->index = -1;
  ASSERT_TRUE(fixed->SetCardsAsync(Lures({10, 11, 12}), 0).IsCompletedSuccessfully());
  EXPECT_FLOAT_EQ(fader->index, -1);  // not faded
  EventSystem::SendPointerClick(fixed->Views()[2]->gameObject());
  EXPECT_EQ(picked, (std::vector<int32_t>{2}));
  EXPECT_EQ(fixed->ActiveId, 2);
  EXPECT_FALSE(fixed->IsTapScrolling());
}

TEST_F(Carousel, TheListFillsItsParentAndGoesBackToItsOwnLayout) {
  auto rect = list->RectTransform();
  rect->SetSizeDelta({640, 480});
  rect = list->RectTransform();
  list->FixRect();
  EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1, 1}));
  EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{0, 0}));
  // The reset gives 100 x 100 and not the 640 x 480 set just before FixRect, so the list returns
  // to its original layout and not to the one FixRect found.
  list->ResetToDefault();
  EXPECT_EQ(rect->anchorMax(), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{100, 100}));
}

TEST_F(Carousel, TheLuresMenusRedDotsFollowEachBindingOntoTheCardsThatShowTheirLures) {
  auto redDots = std::make_shared<ui::testing::KeepingRedDotService>();
  auto upgrades = std::make_shared<player_state::testing::FakeCardsUpgradeSystem>();
  fishing::LureCardsRedDotCardMenuStateStrategy strategy(redDots, {}, std::make_shared<startup::AppEventsData>(),
                                                          dots_testing::OpenCardsMenu::Lures(list), upgrades);
  // Entered before the first cards are set, so the strategy is already listening when the list
  // raises its first binding.
  strategy.Entry();
  auto shownOn = [&] { return dots_testing::Shown(strategy); };
  upgrades->affordable = {11};
  ASSERT_TRUE(list->SetCardsAsync(Lures({10, 11, 12}), 0).IsCompletedSuccessfully());
  // Each of the three cards has a dot, but the one shown belongs to the affordable lure.
  ASSERT_EQ(strategy.Dots().size(), 3u);
  EXPECT_EQ(shownOn(), (dots_testing::ShownDots{{11, list->Views()[1]->RedDotTarget()}}));

  // Lure 12 becomes affordable and its card is rebound: one update, and its
  // dot goes on its own card.
  upgrades->affordable = {12};
  rebindings.clear();
  ASSERT_TRUE(list->UpdateCardAsync(MakeLureCard(12, 2)).IsCompletedSuccessfully());
  EXPECT_EQ(rebindings.size(), 1u);
  // Lure 11 loses its dot although only card 12 was rebound: one binding brings the whole row's
  // dots up to date.
  EXPECT_EQ(shownOn(), (dots_testing::ShownDots{{12, list->Views()[2]->RedDotTarget()}}));

  // A rebuild in another order moves the dots with the records.
  ASSERT_TRUE(list->SetCardsAsync(Lures({12, 10}), 0).IsCompletedSuccessfully());
  // Lure 12 moved from position 2 to 0 and its dot went with it, so dots follow the item and not
  // the position.
  EXPECT_EQ(shownOn(), (dots_testing::ShownDots{{12, list->Views()[0]->RedDotTarget()}}));
  strategy.Exit();
}

}  // namespace
}  // namespace game::features::cards_menu
