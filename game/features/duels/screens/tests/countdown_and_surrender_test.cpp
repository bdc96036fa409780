// The duel countdown, set from outside or counting by itself, and the
// give-up button with its frozen state.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/features/duels/screens/countdown_controller.h"
#include "game/features/duels/screens/surrender_button_controller.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {
namespace {

namespace engine = platform::engine;
using platform::ui::Animator;
using platform::ui::Text;

// The fixed step of simulated time, in seconds; it also sets the tolerance of the timing checks.
constexpr float Frame = 0.05f;

class Countdown : public ui::testing::UiTest {
 protected:
  Countdown() {
    countdown = MakeView<CountdownController>("Countdown");
    countdown->_timeText = countdown->gameObject().AddComponent<Text>();
    countdown->TimeChanged.Add([this](int32_t value) { announced.emplace_back(elapsed, value); });
  }
  // The half frame absorbs the rounding error of the repeated additions: Run(1) takes 20 steps of
  // 0.05, not 19 or 21.
  void Run(float seconds) {
    for (float until = elapsed + seconds; elapsed + Frame / 2 < until;) {
      engine.Step(1, Frame);
      elapsed += Frame;
    }
  }
  // Frames until the countdown stopped, in seconds.
  float RunToEnd() {
    // The wait is capped at 30 simulated seconds, so a countdown that never stops fails an
    // expectation instead of hanging the test.
    const float started = elapsed;
    while (countdown->IsCounting() && elapsed - started < 30) Run(Frame);
    return elapsed - started;
  }
  std::vector<int32_t> Values() const {
    std::vector<int32_t> values;
    for (const auto& [at, value] : announced) values.push_back(value);
    return values;
  }
  std::string Shown() const { return countdown->_timeText->text(); }

  std::shared_ptr<CountdownController> countdown;
  std::vector<std::pair<float, int32_t>> announced;
  float elapsed = 0;
};

TEST_F(Countdown, TenSecondsShowTenAndNineAtOnceHoldZeroForASecondAndEndAtTen) {
  countdown->StartCounting(10, nullptr);
  EXPECT_EQ(Values(), (std::vector<int32_t>{10, 9}));
  Run(8.5f);
  EXPECT_EQ(announced.back().second, 1);
  Run(1);
  EXPECT_EQ(Shown(), "0");
  EXPECT_TRUE(countdown->IsCounting());
  EXPECT_NEAR(elapsed + RunToEnd(), 10, 2 * Frame);
  EXPECT_EQ(Values(), (std::vector<int32_t>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(Shown(), "0");
}

// With 10.4 seconds the 10 fills the first 0.4 s, so it is still there at 0.3 s and has given way
// to 9 at 0.45 s.
TEST_F(Countdown, AFractionShowsTheWholePartForTheFractionFirst) {
  countdown->StartCounting(10.4, nullptr);
  EXPECT_EQ(Values(), std::vector<int32_t>{10});
  Run(0.3f);
  EXPECT_EQ(Shown(), "10");
  Run(0.15f);
  EXPECT_EQ(Shown(), "9");
  EXPECT_NEAR(elapsed + RunToEnd(), 10.4, 2 * Frame);
}

TEST_F(Countdown, SetTimeTruncatesTowardZeroThroughTheFormatAndTheNullFormatRestoresWholeSeconds) {
  struct Case {
    double seconds;
    const char* shown;
    int32_t announced;
  };
  countdown->SetFormatFunction([](int32_t seconds) { return "<" + std::to_string(seconds) + ">"; });
  // The values tell truncation from its neighbours: 12.7 would round to 13, and flooring would
  // turn -0.4 and -0.5 into -1.
  for (const Case c : {Case{12.7, "<12>", 12}, Case{-0.4, "<0>", 0}, Case{-0.5, "<0>", 0}, Case{3, "<3>", 3}}) {
    countdown->SetTime(c.seconds);
    EXPECT_EQ(Shown(), c.shown) << c.seconds;
    EXPECT_EQ(announced.back().second, c.announced) << c.seconds;
  }
  countdown->SetFormatFunction(nullptr);
  countdown->SetTime(12.7);
  EXPECT_EQ(Shown(), "12");
}

TEST_F(Countdown, TheAnimatorGetsTheValueAndWithoutOneTextAndEventStillCome) {
  // No animator is set yet, so this call covers the text and the event alone.
  countdown->SetTime(4.5);
  EXPECT_EQ(Shown(), "4");
  EXPECT_EQ(announced.back().second, 4);
  countdown->_animator = countdown->gameObject().AddComponent<Animator>();
  countdown->SetTime(7.25);
  // The animator receives the fraction too, not the truncated 7 that the text would show.
  EXPECT_FLOAT_EQ(countdown->_animator->GetFloat(CountdownController::CurrentTimeParameter), 7.25f);
}

TEST_F(Countdown, TheLayoutsDefaultFormatShowsWholeSecondsUntilACallerSetsOne) {
  auto object = engine::GameObject::Create("Formatted");
  // The object stays inactive until its fields are set, so the default format is in place when the
  // component wakes.
  object->SetActive(false);
  auto formatted = object->AddComponent<CountdownController>();
  formatted->_timeText = object->AddComponent<Text>();
  formatted->_defaultFormat = "{0} s";
  object->SetActive(true);
  formatted->SetTime(5.9);
  EXPECT_EQ(formatted->_timeText->text(), "5 s");
}

TEST_F(Countdown, PausedTheSameValueComesEverySecondAndPausedAtZeroItStillEnds) {
  countdown->StartCounting(3, nullptr);
  countdown->SetPaused(true);
  Run(3);
  // The start announces 3 and 2 at once; the three paused seconds then repeat the 2 three times.
  EXPECT_EQ(Values(), (std::vector<int32_t>{3, 2, 2, 2, 2}));
  countdown->SetPaused(false);
  // Two seconds after resuming, the value has gone from 2 through 1 to 0, and the pause that
  // follows cannot hold the final second open.
  Run(2);
  EXPECT_EQ(Shown(), "0");
  countdown->SetPaused(true);
  EXPECT_LE(RunToEnd(), 1 + 2 * Frame);
  EXPECT_FALSE(countdown->IsCounting());
}

TEST_F(Countdown, StopCountingKeepsTheTextAndASetTimeStillShows) {
  countdown->StartCounting(5, nullptr);
  countdown->StopCounting();
  Run(2);
  // The start had already moved the text from 5 to 4, and the two seconds after the stop leave it
  // there.
  EXPECT_EQ(Shown(), "4");
  countdown->SetTime(2);
  EXPECT_EQ(Shown(), "2");
}

class SurrenderButton : public ui::testing::UiTest {
 protected:
  SurrenderButton() {
    auto object = engine::GameObject::Create("Surrender");
    object->AddComponent<engine::RectTransform>();
    // Awake subscribes to _button, so the object must be inactive until that field is set. The
    // first unlocked Show then wakes it.
    object->SetActive(false);
    button = object->AddComponent<SurrenderButtonController>();
    button->_button = object->AddComponent<platform::ui::Button>();
    button->OnClick.Add([this] { ++presses; });
  }
  bool Shown() const { return button->gameObject().activeSelf(); }

  std::shared_ptr<SurrenderButtonController> button;
  int presses = 0;
};

// Both directions are tried: locked while hidden, Show is ignored; locked while shown, Hide is
// ignored. The lock covers visibility only, so two clicks under it still count as 2 presses.
TEST_F(SurrenderButton, LockedItKeepsItsStateAgainstShowAndHideAndItsPressesStillRaise) {
  button->Hide();
  button->LockActivenessInCurrentState();
  button->Show();
  EXPECT_FALSE(Shown());
  button->UnlockActiveness();
  button->Show();
  EXPECT_TRUE(Shown());
  button->LockActivenessInCurrentState();
  button->Hide();
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(button->_button->Click());
  EXPECT_TRUE(button->_button->Click());
  EXPECT_EQ(presses, 2);
}

}  // namespace
}  // namespace game::features::duels
