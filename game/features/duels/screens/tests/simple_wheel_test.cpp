// The Simple wheel: where the wheel comes to rest for a lure, the swipe that
// starts it, and how the won card is presented between its neighbours.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/features/duels/screens/card_scroller.h"
#include "game/features/duels/screens/lure_selection_cards_select.h"
#include "game/features/duels/screens/swipe_tracker.h"
#include "game/player_state/testing/lure_cards.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {
namespace {

namespace engine = platform::engine;
using engine::GameObject;

// Routines started by the test itself.
class Host final : public engine::Component {};

// Each test has to call Build before it touches `root`, `scroller` or `host`, which are null until
// then. Build may run again within one test, as the loops below do, and then replaces all three
// while `frames` goes on.
class Wheel : public ::testing::Test {
 protected:
  // Seven card places, `active` of them in use: neighbours half a radian apart.
  void Build(int32_t active = 5) {
    root = GameObject::Create("Wheel");
    scroller = root->AddComponent<CardScroller>();
    scroller->_trajectoryRadius = 1;
    scroller->_cardsInterval = 0.5f;
    scroller->_spinSpeed = 720;
    scroller->_spinStopSpeed = 180;
    scroller->_spinSpeedSmoothness = 4;
    scroller->_cardsBeforeStop = 2;
    scroller->_visibleCardsCount = 3;
    for (int i = 0; i < 7; ++i) {
      auto slot = GameObject::Create("Slot" + std::to_string(i), &root->transform())->AddComponent<PolarPositionController>();
      // The curve gives 1 over its whole range, so a slot's scale doesn't vary with its place on
      // the wheel.
      slot->_scaleCurve = engine::AnimationCurve::Constant(-1, 1, 1);
      scroller->_cardSlots.push_back(slot);
    }
    // The slots are all in the list before the count is set and the wheel arranged.
    scroller->SetCardsCount(active);
    scroller->ArrangeInStartingPositions();
    host = GameObject::Create("Host")->AddComponent<Host>();
  }

  // The active slot at the scroller's origin, -1 when none is.
  int FrontSlot() const {
    for (size_t i = 0; i < scroller->_cardSlots.size(); ++i) {
      const auto& slot = scroller->_cardSlots[i];
      if (!slot->gameObject().activeSelf()) continue;
      const auto p = slot->transform().localPosition();
      // Height is left out. On a circle of radius 1, a neighbour half a radian away is about 0.48
      // off to the side (sin 0.5), far outside the 0.001 tolerance, so two slots can't both match.
      if (std::abs(p.x) < 1e-3f && std::abs(p.z) < 1e-3f) return static_cast<int>(i);
    }
    return -1;
  }

  // Runs the stop to its end; false when it never ended.
  bool StopAt(int32_t index) {
    const auto stop = host->StartRoutine(scroller->StopAtIndex(index));
    // The bound of 3600 steps turns a stop that never ends into a failed assertion instead of a
    // hanging test.
    return frames.StepUntil([&] { return !stop.IsRunning(); }, 60 * 60);
  }

  engine::FrameDriver frames;
  std::shared_ptr<GameObject> root;
  std::shared_ptr<CardScroller> scroller;
  std::shared_ptr<Host> host;
};

TEST_F(Wheel, StopsWithTheChosenCardAtTheFrontSpinningEitherWay) {
  for (const int16_t direction : {int16_t{1}, int16_t{-1}}) {
    // First, middle and last of the five cards. Each round builds a fresh wheel, so no angle is
    // carried over from the round before.
    for (const int32_t index : {0, 2, 4}) {
      SCOPED_TRACE("direction " + std::to_string(direction) + ", index " + std::to_string(index));
      Build();
      scroller->Spin(direction);
      frames.Step(20);
      ASSERT_TRUE(StopAt(index));
      EXPECT_EQ(FrontSlot(), index);
      // At rest: the wheel no longer turns.
      const float angle = scroller->CurrentAngle();
      frames.Step(10);
      // Compared exactly, not within a tolerance: even a very slow remaining turn has to fail.
      EXPECT_EQ(scroller->CurrentAngle(), angle);
    }
  }
}

TEST_F(Wheel, AlreadyWithinTheSlowingStepsOfTheTargetMakesOneMoreTurn) {
  Build();
  const float arc = scroller->Arc();
  const float spread = scroller->SpinAngleSpread();
  // Direction -1 makes the angle fall, and it isn't wrapped after a full turn, so the turns made
  // can be read from it.
  scroller->Spin(-1);
  // Past the point two cards before card 0's first rest (-arc), short of it.
  ASSERT_TRUE(frames.StepUntil([&] { return scroller->CurrentAngle() < -(arc - 2 * spread) - 0.05f; }, 600));
  // Had one step carried the wheel beyond -arc, the stop below would start from another situation
  // than the one tested.
  ASSERT_GT(scroller->CurrentAngle(), -arc);
  ASSERT_TRUE(StopAt(0));
  // With an arc of 2.5 and a spread of 0.5, say, slowing for the rest at -2.5 would begin at -1.5.
  // A stop asked for at -1.6 is too late for that, so the wheel rests at -5.
  EXPECT_NEAR(scroller->CurrentAngle(), -2 * arc, 1e-4f);
  EXPECT_EQ(FrontSlot(), 0);
}

TEST_F(Wheel, NotSpinningPutsTheTargetAtTheFrontAtOnce) {
  Build();
  // Spin was never called, so the routine has no turn to slow down and one frame is enough to end
  // it.
  const auto stop = host->StartRoutine(scroller->StopAtIndex(3));
  frames.Step(1);
  EXPECT_FALSE(stop.IsRunning());
  EXPECT_EQ(FrontSlot(), 3);
}

// The selector over five cards on the wheel above.
class CardsSelect : public Wheel {
 protected:
  // Starts with no card in use, which leaves it to SetCards to bring slots into play. Each element
  // sits on the same object as the slot of its index, so a FrontSlot result and an index into
  // `_cards` mean the same card. `elements` can be at most 7, the number of slots.
  void BuildSelect(int32_t elements = 5) {
    Build(0);
    select = GameObject::Create("Select")->AddComponent<LureSelectionCardsSelectController>();
    select->_cardScroller = scroller;
    for (int32_t i = 0; i < elements; ++i) {
      auto element = scroller->_cardSlots[static_cast<size_t>(i)]->gameObject().AddComponent<CardsSelectElement>();
      element->_animator = element->gameObject().AddComponent<platform::ui::Animator>();
      select->_cards.push_back(element);
    }
  }
  static std::vector<player_state::LureCardPtr> Lures(int count) {
    std::vector<player_state::LureCardPtr> lures;
    // Card i gets lure 100 + i, so lure 103 belongs to card 3.
    for (int i = 0; i < count; ++i) lures.push_back(player_state::testing::MakeLureCard(static_cast<int16_t>(100 + i)));
    return lures;
  }
  // Gives only the newest trigger: once a card is presented, its position hides the earlier
  // "Show". A card that was never triggered gives an empty string.
  std::string LastTrigger(size_t element) const {
    const auto& history = select->_cards[element]->_animator->TriggerHistory();
    return history.empty() ? "" : history.back();
  }

  std::shared_ptr<LureSelectionCardsSelectController> select;
};

TEST_F(CardsSelect, MoreLuresThanCardsDropsTheRestWithOneLine) {
  BuildSelect(5);
  engine::ScopedLogCapture console;
  select->SetCards(Lures(6));
  EXPECT_EQ(console->Texts(engine::LogType::Error),
            std::vector<std::string>{"There's not enough cards for models. Cards count 5, models count 6"});
  select->ShowCards();
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(LastTrigger(i), "Show");
}

TEST_F(CardsSelect, AnUnknownLureStopsAtAndPresentsTheFirstCard) {
  BuildSelect();
  select->SetCards(Lures(5));
  select->ShowCards();
  select->Spin(SpinDirection::Left);
  frames.Step(10);
  // Capturing starts after the set-up and the spin, so the counts below hold only what the unknown
  // lure causes.
  engine::ScopedLogCapture console;
  const auto stop = host->StartRoutine(select->StopAtLure(999));
  ASSERT_TRUE(frames.StepUntil([&] { return !stop.IsRunning(); }, 3600));
  EXPECT_EQ(FrontSlot(), 0);
  EXPECT_EQ(console->Texts(engine::LogType::Error).size(), 1u);
  select->PresentSelected(999);
  EXPECT_EQ(LastTrigger(0), "Center");
  // The count is cumulative: one line from StopAtLure and one more from PresentSelected.
  EXPECT_EQ(console->Texts(engine::LogType::Error).size(), 2u);
}

TEST_F(CardsSelect, StopsAtTheLuresCard) {
  BuildSelect();
  select->SetCards(Lures(5));
  select->ShowCards();
  select->Spin(SpinDirection::Right);
  frames.Step(10);
  const auto stop = host->StartRoutine(select->StopAtLure(103));
  ASSERT_TRUE(frames.StepUntil([&] { return !stop.IsRunning(); }, 3600));
  EXPECT_EQ(FrontSlot(), 3);
}

TEST_F(CardsSelect, PresentsTheWonCardBetweenItsNeighbours) {
  struct Row {
    int32_t count;
    int16_t won;
    std::vector<std::string> triggers;
  };
  // The order is cyclic. Counting forward from the won card, the first count / 2 cards get
  // "Before" and the rest "After". With 5 cards and card 0 won, cards 1 and 2 are "Before", 3 and
  // 4 "After". With 4 cards and card 1 won, card 3 is two steps away either way and counts as
  // "Before".
  const std::vector<Row> rows = {
      {5, 102, {"After", "After", "Center", "Before", "Before"}},
      {5, 100, {"Center", "Before", "Before", "After", "After"}},
      {4, 101, {"After", "Center", "Before", "Before"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("count " + std::to_string(row.count) + ", won " + std::to_string(row.won));
    // New animators for each row, so a trigger left from the previous row can't be taken for this
    // one's.
    BuildSelect();
    select->SetCards(Lures(row.count));
    select->ShowCards();
    select->PresentSelected(row.won);
    std::vector<std::string> triggers;
    for (int32_t i = 0; i < row.count; ++i) triggers.push_back(LastTrigger(static_cast<size_t>(i)));
    EXPECT_EQ(triggers, row.triggers);
  }
}

TEST(CardsSelectElementTest, AnUnknownPositionIsAnInvalidArgumentAndLeavesTheCard) {
  auto element = GameObject::Create("Element")->AddComponent<CardsSelectElement>();
  element->_animator = element->gameObject().AddComponent<platform::ui::Animator>();
  element->Present(CardsSelectPosition::Before);
  EXPECT_THROW(element->Present(static_cast<CardsSelectPosition>(3)), platform::ArgumentException);
  // The history still ends with the first call's trigger, so the throw came before anything
  // reached the animator.
  EXPECT_EQ(element->_animator->TriggerHistory(), std::vector<std::string>{"Before"});
}

class Swipes : public ::testing::Test {
 protected:
  std::shared_ptr<SwipeTracker> Tracker(engine::Vector2 direction, float threshold, float minTime) {
    auto tracker = GameObject::Create("Swipe")->AddComponent<SwipeTracker>();
    tracker->_swipeDirection = direction;
    tracker->_threshold = threshold;
    tracker->_minTime = minTime;
    // The callback writes into the fixture, so `swipes` gathers the reports of whichever tracker
    // the test made.
    subscription = tracker->SwipeDetected.Add([this](engine::Vector2 swipe) { swipes.push_back(swipe); });
    return tracker;
  }
  // One drag event in its own frame.
  void Drag(SwipeTracker& tracker, engine::Vector2 delta) {
    // The frame runs before the event, so each drag adds 0.1 seconds to the time held. Press steps
    // no frame and adds none.
    frames.Step(1, 0.1f);
    platform::ui::PointerEventData data;
    data.delta = delta;
    tracker.OnDrag(data);
  }
  void Press(SwipeTracker& tracker) {
    platform::ui::PointerEventData data;
    tracker.OnPointerDown(data);
  }

  engine::FrameDriver frames;
  std::vector<engine::Vector2> swipes;
  // Declared after `swipes` and so destroyed before it, as the callback refers to that vector.
  platform::DisposablePtr subscription;
};

TEST_F(Swipes, CountsOnlyAfterDraggingTheWayLongerThanTheMinimumTime) {
  auto tracker = Tracker({-1, 0}, 30, 0.25f);
  Press(*tracker);
  // Two drags make 0.2 seconds, short of the 0.25 needed. After the reset, two more again make
  // 0.2, and only the third reaches 0.3 and reports.
  Drag(*tracker, {-20, 0});
  Drag(*tracker, {-20, 0});
  EXPECT_TRUE(swipes.empty());
  // Against the way: the time held so far is lost.
  Drag(*tracker, {20, 0});
  Drag(*tracker, {-20, 0});
  Drag(*tracker, {-20, 0});
  EXPECT_TRUE(swipes.empty());
  Drag(*tracker, {-20, 0});
  ASSERT_EQ(swipes.size(), 1u);
  EXPECT_EQ(swipes[0], (engine::Vector2{-1, 0}));
}

TEST_F(Swipes, OneSwipePerPress) {
  auto tracker = Tracker({}, 0, 0);
  Press(*tracker);
  Drag(*tracker, {0, 5});
  Drag(*tracker, {0, 5});
  EXPECT_EQ(swipes.size(), 1u);
  // A new press arms the tracker again. The drag (3, 4) has length 5 and is reported at unit
  // length, so x is 3 / 5 = 0.6.
  Press(*tracker);
  Drag(*tracker, {3, 4});
  ASSERT_EQ(swipes.size(), 2u);
  EXPECT_NEAR(swipes[1].x, 0.6f, 1e-5f);
}

TEST_F(Swipes, ThresholdZeroTakesAnyDirection) {
  auto tracker = Tracker({-1, 0}, 0, 0);
  Press(*tracker);
  // The drag runs exactly opposite to the configured way and still counts.
  Drag(*tracker, {30, 0});
  EXPECT_EQ(swipes.size(), 1u);
}

TEST_F(Swipes, TheRawMovementIsComparedWithTheCosine) {
  // 80 degrees off the way: a long drag still passes (unnormalised), a
  // short one does not.
  auto tracker = Tracker({1, 0}, 45, 0);
  Press(*tracker);
  // The cosine of 45 degrees is about 0.707. This drag's product with the way is 0.1, below it;
  // the next one's is 2, above it. The drag that fails doesn't use up the press's one swipe.
  Drag(*tracker, {0.1f, 0.6f});
  EXPECT_TRUE(swipes.empty());
  Drag(*tracker, {2, 11});
  EXPECT_EQ(swipes.size(), 1u);
}

}  // namespace
}  // namespace game::features::duels
