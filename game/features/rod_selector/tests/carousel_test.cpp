// The wheel's turns on the shipped layout's eight sectors, starting from
// item 0: where each turn ends and how long it takes at the wheel's speed,
// the items upright again, a turn to where the wheel stands, an index outside
// the wheel, a cancelled turn and a still wheel.
#include <gtest/gtest.h>

#include <cmath>

#include "game/features/rod_selector/tests/view_fixture.h"
#include "game/features/rod_selector/views/carousel_view.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::features::rod_selector::testing {
namespace {

namespace async = platform::async;
constexpr float kFrame = 0.1f;

// 0 to 360, so 360 and 0 read alike.
float Wrapped(float degrees) {
  const float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360 : d;
}

class Carousel : public WheelTest {
 protected:
  Carousel() {
    Wake();
    wheel = view->_carouselView;
    wheel->_speed = 90;
  }
  float Angle() const { return Wrapped(wheel->transform().eulerAngles().z); }
  // Frames of a tenth of a second until the turn completes; -1 past the bound.
  int FramesOf(const async::Task<>& turn) {
    for (int frame = 1; frame <= 200; ++frame) {
      engine.Step(1, kFrame);
      if (turn.IsCompleted()) return frame;
    }
    return -1;
  }
  std::shared_ptr<CarouselView> wheel;
};

TEST_F(Carousel, EachTurnTakesTheShorterArcAtTheWheelsSpeed) {
  ASSERT_EQ(wheel->Items.size(), 8u);
  const struct {
    int32_t item;
    float angle;
    int frames;  // of the arc over 90 degrees per second
  } turns[] = {{3, 135, 15}, {7, 315, 20}, {0, 0, 5}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.item);
    auto moving = wheel->MoveToItemAsync(turn.item);
    EXPECT_EQ(FramesOf(moving), turn.frames);
    EXPECT_TRUE(moving.IsCompletedSuccessfully());
    EXPECT_NEAR(Wrapped(Angle() + 0.5f), Wrapped(turn.angle + 0.5f), 0.01f);
    for (const auto& item : wheel->Items) {
      EXPECT_NEAR(Wrapped(item->RodIcon->eulerAngles().z + 0.5f), 0.5f, 0.01f) << "icons end upright";
      EXPECT_NEAR(Wrapped(item->FavoriteButton->eulerAngles().z + 0.5f), 0.5f, 0.01f);
    }
  }
}

TEST_F(Carousel, ATurnToWhereTheWheelStandsCompletesAfterAZeroLengthTurn) {
  auto moving = wheel->MoveToItemAsync(0);
  EXPECT_FALSE(moving.IsCompleted()) << "the tweens move from the next frame";
  engine.Step(1, kFrame);
  EXPECT_TRUE(moving.IsCompletedSuccessfully());
  EXPECT_NEAR(Wrapped(Angle() + 0.5f), 0.5f, 0.01f);
}

TEST_F(Carousel, AnIndexOutsideTheWheelFailsTheTurnWithItsText) {
  for (const int32_t index : {8, -1}) {
    auto moving = wheel->MoveToItemAsync(index);
    ASSERT_TRUE(moving.IsFaulted());
    try {
      std::rethrow_exception(moving.Exception());
    } catch (const platform::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.Message(), "Carousel has 8 items, can not move to itemIdx " + std::to_string(index));
    }
  }
}

TEST_F(Carousel, ACancelledTurnEndsCancelledWithTheWheelAndIconsWhereTheyStand) {
  async::CancellationTokenSource before;
  before.Cancel();
  EXPECT_TRUE(wheel->MoveToItemAsync(4, before.Token()).IsCanceled());
  engine.Step(3, kFrame);
  EXPECT_NEAR(Wrapped(Angle() + 0.5f), 0.5f, 0.01f) << "nothing moved";

  async::CancellationTokenSource during;
  auto moving = wheel->MoveToItemAsync(4, during.Token());
  engine.Step(5, kFrame);
  during.Cancel();
  EXPECT_TRUE(moving.IsCanceled());
  const float stopped = Angle();
  const float icon = Wrapped(wheel->Items[2]->RodIcon->eulerAngles().z);
  EXPECT_GT(stopped, 10.0f);
  EXPECT_LT(stopped, 170.0f);
  engine.Step(30, kFrame);
  EXPECT_FLOAT_EQ(Angle(), stopped);
  EXPECT_FLOAT_EQ(Wrapped(wheel->Items[2]->RodIcon->eulerAngles().z), icon);
}

TEST_F(Carousel, AStillWheelTurnsAtOnceWithOneWarningPerTurn) {
  wheel->_speed = 0;
  auto moving = wheel->MoveToItemAsync(2);
  engine.Step(1, kFrame);
  EXPECT_TRUE(moving.IsCompletedSuccessfully());
  EXPECT_NEAR(Angle(), 90, 0.01f);
  EXPECT_EQ(Warnings().size(), 1u);
}

}  // namespace
}  // namespace game::features::rod_selector::testing
