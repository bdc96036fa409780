// The hints the fight lessons show (the tension's ends, the full energy bar),
// in the same scene as the fight lessons.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "game/tutorial/tests/pulling_hint_lessons_fixture.h"

namespace game::tutorial::testing {
namespace {

using Calls = std::vector<std::string>;

// Catch counts 0, 2 and 4 sit at the first catch, the red-zone catch and the duel unlock. Each
// case reports its count before entering the fight, since that count decides whether the lesson is
// in force.
TEST_F(PullingHintLessons, TheHintsSkipTheFirstCatchAndTheRedZoneCatchAndEndWithDuels) {
  const struct {
    int32_t catches;
    bool shown;
  } cases[] = {{0, false}, {1, true}, {2, false}, {3, true}, {4, false}};
  for (const auto& c : cases) {
    SetCatches(c.catches);
    scene->Advance(S::Pulling);
    Frame(0.1f, 1.0f);
    const auto calls = Taken();
    // Low tension and full energy are set together, but just the swipe line is counted, so tension
    // lines in the same frame do not disturb the result.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "show Swipe up on power up icon") == 1, c.shown) << c.catches;
    // Leaving the fight can add hide and unlock lines; the second Taken throws them away so the
    // next case starts with an empty record.
    scene->Advance(S::SuccessfulFishing);
    Taken();
  }
}

// Energy stays at 0 throughout, so the power-move hint adds no lines. The limits are 0.2 and 0.8:
// 0.1 is low, 0.9 high and 0.5 the middle.
TEST_F(PullingHintLessons, TheTensionHintsFollowTheEndsAndWaitTheirTimeInTheMiddle) {
  SetCatches(1);
  scene->Advance(S::Pulling);
  Frame(0.1f);
  EXPECT_EQ(Taken(), (Calls{"hide all up to 0", "show Too low on bars"}));
  Frame(0.1f);
  EXPECT_EQ(Taken(), Calls{}) << "shown once while low";
  Frame(0.9f);
  EXPECT_EQ(Taken(), (Calls{"hide all up to 0", "show Too high on bars"})) << "straight from low to high";
  Frame(0.1f);
  EXPECT_EQ(Taken(), Calls{}) << "the low hint waits until the hint was hidden";

  // In the middle band the hint stays its second, then goes.
  for (int frame = 0; frame < 30; ++frame) Frame(0.5f);
  EXPECT_EQ(Taken(), Calls{});
  for (int frame = 0; frame < 40; ++frame) Frame(0.5f);
  EXPECT_EQ(Taken(), Calls{"hide on bars"});
  Frame(0.1f);
  EXPECT_EQ(Taken(), (Calls{"hide all up to 0", "show Too low on bars"}));

  // Leaving the fight hides the hint at once, without the wait that applies in the middle band.
  scene->Advance(S::SuccessfulFishing);
  EXPECT_EQ(Taken(), Calls{"hide on bars"});
  Frame(0.9f);
  EXPECT_EQ(Taken(), Calls{}) << "no checks outside the fight";
}

TEST_F(PullingHintLessons, AFullEnergyBarTakesEveryHintAndLocksTheLayerUntilItDrops) {
  SetCatches(1);
  // Set before the fight is entered, so no frame of it starts at a tension end and adds a line.
  fishingState->SetTensionBar(0.5f);
  scene->Advance(S::Pulling);
  Frame(0.5f, 1.0f);
  // The largest int as limit excludes no priority. The order matters: the lock comes after the
  // show, or the lesson's own hint would be dropped too.
  EXPECT_EQ(Taken(), (Calls{"hide all up to " + std::to_string(std::numeric_limits<int>::max()),
                            "show Swipe up on power up icon", "lock"}));
  const auto icon = icons->GetRectTransform(ui::SpecialTutorialIcons::PowerUpHint);
  EXPECT_TRUE(icon->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(icon->position().x, 300);
  EXPECT_FLOAT_EQ(icon->position().y, 500 - 30) << "half the icon's height under the bars";

  // The tension lesson goes on asking while the layer is locked; its request is recorded as
  // dropped and does not replace the swipe hint.
  Frame(0.1f, 1.0f);
  EXPECT_EQ(Taken(), (Calls{"hide all up to 0", "dropped Too low on bars"}));
  // At 0.4 the bar is no longer full, so the hint goes, the layer opens and the icon object is
  // switched off.
  Frame(0.5f, 0.4f);
  EXPECT_EQ(Taken(), (Calls{"hide on power up icon", "unlock"}));
  EXPECT_FALSE(icon->gameObject().activeSelf());
}

// A catch count arriving mid-fight removes both hint lessons: neither hint
// nor the layer's lock stays for the rest of the session.
TEST_F(PullingHintLessons, RemovalMidFightEndsBothHintsAndTheLock) {
  // One earlier catch puts both lessons in force, and the frame below starts both: 0.1 is low
  // tension and 1.0 a full bar.
  SetCatches(1);
  scene->Advance(S::Pulling);
  Frame(0.1f, 1.0f);
  Taken();
  // Two is the red-zone catch, so the lessons are withdrawn while the machine is still in the
  // fight.
  SetCatches(2);
  const auto calls = Taken();
  // Searches for the lines instead of comparing the whole list, which leaves the order in which
  // the two lessons clean up open.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "unlock"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "hide on power up icon"), calls.end());
  EXPECT_FALSE(hints->locked);
  // High tension and a full bar would bring both hints if either lesson were still listening.
  for (int frame = 0; frame < 3; ++frame) Frame(0.9f, 1.0f);
  EXPECT_EQ(Taken(), Calls{});
}

}  // namespace
}  // namespace game::tutorial::testing
