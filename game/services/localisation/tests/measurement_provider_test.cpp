// Weights and lengths in the player's unit system: each system writes its
// own numbers whatever the device, and the choice is kept.
#include <gmock/gmock.h>

#include "game/services/localisation/tests/localisation_fixture.h"

namespace game::services::localisation::testing {
namespace {

class MeasurementUnits : public LocalisationTest {
 protected:
  // Setting the unit system also writes the shared preference, so of two providers made in a row
  // the later leaves its choice stored. Each still formats in the system it was given, which lets
  // a test hold a metric and an imperial one side by side.
  MeasurementProvider System(bool metric) {
    MeasurementProvider provider;
    provider.SetUseMetric(metric);
    return provider;
  }
};

TEST_F(MeasurementUnits, RankedLengthsSnapToWholeUnits) {
  const MeasurementProvider metric = System(true), imperial = System(false);
  struct Case {
    const MeasurementProvider& system;
    float centimetres;
    MeasurementRank rank;
    int digits;
    const char* expected;
  };
  // Imperial rows follow from 2.54 cm to the inch: 100 cm is 39.37 inches, so 3 feet and 3.37
  // inches, written as 3 with no digits and 3.4 with one. The rank cast from 9 is expected to
  // format as Auto does, leaving out a zero metre part.
  const Case cases[] = {
      {metric, 150, MeasurementRank::Auto, 0, "1m 50cm"},
      {metric, 80, MeasurementRank::Auto, 0, "80cm"},
      {metric, 199.95f, MeasurementRank::Auto, 0, "2m"},  // snapped up, the remainder dropped
      {metric, 100.05f, MeasurementRank::Auto, 0, "1m"},  // snapped down
      {metric, 150, MeasurementRank::LowerOnly, 1, "150,0cm"},
      {metric, 150, MeasurementRank::HigherOnly, 0, "1m"},
      {metric, 80, MeasurementRank::Both, 0, "0m 80cm"},
      {metric, 250, static_cast<MeasurementRank>(9), 0, "2m 50cm"},
      {metric, 80, static_cast<MeasurementRank>(9), 0, "80cm"},
      {imperial, 100, MeasurementRank::Auto, 0, "3' 3\""},
      {imperial, 30.48f, MeasurementRank::Auto, 0, "1'"},
      {imperial, 100, MeasurementRank::Both, 1, "3' 3.4\""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.system.GetRankedLength(c.centimetres, c.digits, c.rank), c.expected) << c.centimetres;
}

TEST_F(MeasurementUnits, WeightsAndLengthsInTheSystemsCultureOnAnyDevice) {
  Device("en_US.UTF-8");
  const MeasurementProvider metric = System(true), imperial = System(false);
  // The decimal comma must appear although the device is American. An empty or blank format puts
  // the unit straight after the number.
  EXPECT_EQ(metric.GetWeight(1500, 2250.0f, std::nullopt, ""), "1,50-2,25Kg");
  EXPECT_EQ(metric.GetWeight(1500, std::nullopt, " "), "1,50Kg");
  EXPECT_EQ(imperial.GetWeight(1000, std::nullopt, ""), "2.20Lbs");
  EXPECT_EQ(metric.GetLength(42.5f, std::nullopt, "{0} {1}"), "42,50 cm");
  EXPECT_EQ(imperial.GetLength(2.54f, 2, "{1}{0}"), "\"1.0");
  // A format can name the number as {0} and the unit as {1}; a higher index throws.
  EXPECT_THROW(metric.GetWeight(1500, std::nullopt, "{2}"), platform::FormatException);
}

// Characters are cut, never rounded again; below two digits the number has
// no decimals and the cut stops at the text's end.
TEST_F(MeasurementUnits, TotalDigitsAreCut) {
  const MeasurementProvider metric = System(true);
  // Three digits leave room for four characters, separator included: 1.2345 gives 1,23. With
  // 123.456 the cut falls just after the comma, which is dropped too.
  const std::pair<float, const char*> kilograms[] = {{1234.5f, "1,23"}, {12345, "12,3"}, {123456, "123"}, {1234567, "1234"}};
  for (const auto& [grams, expected] : kilograms) EXPECT_EQ(metric.GetWeight(grams, 3, ""), expected + std::string("Kg")) << grams;
  const platform::Culture& culture = platform::Culture::ForName("de-DE");
  const std::tuple<float, int, const char*> cases[] = {
      {1.5f, 1, "2"}, {1.5f, 0, "2"}, {1.5f, -4, "2"}, {123.5f, 1, "12"}, {0.01234f, 2, "0,0"}, {-12.345f, 3, "-12"},
  };
  for (const auto& [value, digits, expected] : cases)
    EXPECT_EQ(MeasurementProvider::ClampTotalDigits(value, digits, culture), expected) << value << " " << digits;
}

TEST_F(MeasurementUnits, TheChoiceDefaultsToTheRegionAndIsKept) {
  Device("de_DE.UTF-8");
  EXPECT_TRUE(MeasurementProvider().UseMetric());
  Device("en_US.UTF-8");
  EXPECT_FALSE(MeasurementProvider().UseMetric());
  // Reading the regional default must not store it, or a later change of region would go
  // unnoticed.
  EXPECT_FALSE(preferences_->HasKey("pp_use_metric"));

  Device("de_DE.UTF-8");
  MeasurementProvider provider;
  provider.SetUseMetric(false);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(preferences_->GetInt("pp_use_metric", -1), 0);
  EXPECT_EQ(provider.GetCurrentSystem()->WeightKey(), "Lbs");
  EXPECT_FALSE(MeasurementProvider().UseMetric());
  provider.SetUseMetric(true);
  EXPECT_EQ(preferences_->GetInt("pp_use_metric", -1), 1);
  Device("en_US.UTF-8");
  EXPECT_TRUE(MeasurementProvider().UseMetric());
}

}  // namespace
}  // namespace game::services::localisation::testing
