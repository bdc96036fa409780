// The fish card's size ruler: the step chosen for a length, the marks and
// their labels in either unit system, their places across the ruler, the
// lengths that give only two marks, and the widget's warnings.
#include <gtest/gtest.h>

#include "game/features/collections/tests/fish_card_rig.h"

namespace game::features::collections::testing {
namespace {

using Strings = std::vector<std::string>;

struct RulerCase {
  const char* name;
  bool metric;
  int32_t length;
  Strings labels;
  // Of the ruler's width.
  std::vector<float> places;
};

class FishRuler : public FishCardTest, public ::testing::WithParamInterface<RulerCase> {
 protected:
  void OpenWithLength(int32_t length) {
    CaughtFish(11, "Perch", 1, length, 1000, 10, 1);
    MakeCard();
    OpenCard(11);
  }
};

TEST_P(FishRuler, MarksEvenStepsUpToTheFishsLengthAtTheRightEnd) {
  const RulerCase& c = GetParam();
  metric = c.metric;
  OpenWithLength(c.length);
  EXPECT_EQ(RulerLabels(), c.labels);
  EXPECT_EQ(Text("BestLength"), c.labels.back());
  const auto positions = RulerPositions();
  ASSERT_EQ(positions.size(), c.places.size());
  for (size_t i = 0; i < positions.size(); ++i) EXPECT_NEAR(positions[i], c.places[i] * 800, 0.5f) << i;
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    FishCard, FishRuler,
    ::testing::Values(
        // Step 50, the first above 130 / 5; the leftover 30 is a fair share, so 100 is labelled.
        RulerCase{"Metric130", true, 130, {"0cm", "50cm", "1m", "1m 30cm"}, {0, 0.3846f, 0.7692f, 1}},
        // Step 50, the first above 20.2; the leftover 1 is too short a share for 100's label.
        RulerCase{"Metric101", true, 101, {"0cm", "50cm", "", "1m 1cm"}, {0, 0.495f, 0.990f, 1}},
        // 20 is not above 20: step 50; no leftover, no extra mark.
        RulerCase{"Metric100", true, 100, {"0cm", "50cm", "1m"}, {0, 0.5f, 1}},
        RulerCase{"Metric12", true, 12, {"0cm", "5cm", "10cm", "12cm"}, {0, 0.4167f, 0.8333f, 1}},
        // 6 inches are 15.24 cm; 30.48 is too close to 31 for a label, and
        // the end shows its leftover below an inch with two decimals.
        RulerCase{"Imperial31", false, 31, {"0\"", "6\"", "", "1' 0.20\""}, {0, 0.4916f, 0.9832f, 1}}),
    [](const ::testing::TestParamInfo<RulerCase>& info) { return std::string(info.param.name); });

TEST_F(FishCardTest, ALengthPastTheLastStepsCountGrowsTheRulerWithAWarning) {
  CaughtFish(11, "Perch", 1, 1000, 1000, 10, 1);
  MakeCard();
  ASSERT_EQ(RulerMarks(), 6u);
  OpenCard(11);
  // No step is above 200: the last one, 100, makes eleven marks.
  EXPECT_EQ(RulerLabels(),
            (Strings{"0cm", "1m", "2m", "3m", "4m", "5m", "6m", "7m", "8m", "9m", "10m"}));
  EXPECT_EQ(RulerMarks(), 11u);
  EXPECT_EQ(EngineWarnings(), (Strings{"There's not enough ruler points. Points needed 11. Spawning additional 5 points"}));
  const auto positions = RulerPositions();
  ASSERT_EQ(positions.size(), 11u);
  EXPECT_FLOAT_EQ(positions[5], 400);
  EXPECT_FLOAT_EQ(positions[10], 800);
  // The marks added stay: a shorter fish shows fewer without a second warning.
  ASSERT_TRUE(Press("Close"));
  CaughtFish(12, "Pike", 1, 130, 1000, 10, 1);
  OpenCard(12);
  EXPECT_EQ(RulerLabels(), (Strings{"0cm", "50cm", "1m", "1m 30cm"}));
  EXPECT_EQ(RulerMarks(), 11u);
  EXPECT_EQ(EngineWarnings().size(), 1u);
}

TEST_F(FishCardTest, ALengthOfZeroGivesTwoZeroMarksAtTheLeftEdge) {
  CaughtFish(11, "Perch", 1, 0, 1000, 10, 1);
  MakeCard();
  OpenCard(11);
  EXPECT_EQ(RulerLabels(), (Strings{"0cm", "0cm"}));
  EXPECT_EQ(RulerPositions(), (std::vector<float>{0, 0}));
  EXPECT_EQ(Text("BestLength"), "0cm");
  EXPECT_EQ(Errors(), (Strings{"Total length cannot be 0! returning two zero-points for compatibility"}));
}

struct NoStepCase {
  const char* name;
  bool metric;
  std::vector<float> steps;
  const char* units;
};

class WithoutAStep : public FishCardTest, public ::testing::WithParamInterface<NoStepCase> {};

// Without a usable step the ruler cannot divide the length: it shows only its ends.
TEST_P(WithoutAStep, TheRulerShowsZeroAndTheLengthWithAnErrorNamingTheUnits) {
  const NoStepCase& c = GetParam();
  metric = c.metric;
  if (c.metric)
    RulerSteps(c.steps, {6});
  else
    RulerSteps({5, 10}, c.steps);
  CaughtFish(11, "Perch", 1, 130, 1000, 10, 1);
  MakeCard();
  OpenCard(11);
  EXPECT_EQ(RulerPositions(), (std::vector<float>{0, 800}));
  EXPECT_EQ(RulerLabels().front(), c.metric ? "0cm" : "0\"");
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(c.units), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(FishCard, WithoutAStep,
                         ::testing::Values(NoStepCase{"NoMetricStep", true, {}, "metric"},
                                           NoStepCase{"MetricStepsOfZeroAndBelow", true, {0, -5}, "metric"},
                                           NoStepCase{"ImperialStepOfZero", false, {0}, "imperial"}),
                         [](const ::testing::TestParamInfo<NoStepCase>& info) { return std::string(info.param.name); });

TEST_F(FishCardTest, TheRulerWidgetKeepsItsMarksForFewerThanTwoPointsAndSortsTheRest) {
  CaughtFish(11, "Perch", 1, 130, 1000, 10, 1);
  MakeCard();
  OpenCard(11);
  const auto before = RulerPositions();
  SetRulerPoints({{40, "a"}});
  EXPECT_EQ(EngineWarnings(), (Strings{"There must be at least two ruler points"}));
  EXPECT_EQ(RulerPositions(), before);
  EXPECT_EQ(RulerLabels(), (Strings{"0cm", "50cm", "1m", "1m 30cm"}));
  // Ordered by length, equal lengths in their given order.
  SetRulerPoints({{20, "end"}, {10, "b"}, {0, "start"}, {10, "c"}});
  EXPECT_EQ(RulerLabels(), (Strings{"start", "b", "c", "end"}));
  EXPECT_EQ(RulerPositions(), (std::vector<float>{0, 400, 400, 800}));
  // One length for all: every mark at the left edge.
  SetRulerPoints({{5, "x"}, {5, "y"}});
  EXPECT_EQ(RulerPositions(), (std::vector<float>{0, 0}));
}

}  // namespace
}  // namespace game::features::collections::testing
