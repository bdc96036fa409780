// What a catch is worth, from which star the result screen locks, and the
// rarity rows: over stores of the rows each case needs.
#include <gmock/gmock.h>

#include <limits>

#include "game/services/balancing/fishing_result/fishing_result_balancing_storage_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "platform/system/exceptions.h"

namespace game::services::balancing::testing {
namespace {

class FishingResultBalancingTest : public BalancingTest {
 protected:
  // A common fish of 100 to 200 g in area 1, whose percent is points / 50.
  void LoadFish(double basePoints = 50) {
    Load({{"FishGSI", Rows({{"1", {{"Rarity", "Common"}, {"MinWeight", 100}, {"MaxWeight", 200}}}})},
          {"RarityCoefsGSI", ShippedRows("RarityCoefsGSI", {{"Common", {{"GoldCoef", 2.0}, {"PointsCoef", 1.0}}}})},
          {"LocationGSI", Rows({{"1", {{"LocationCoef", 1.0}}}})},
          {"FishingConfigGSI", ShippedRows("FishingConfigGSI", {{"BasePoints", {{"Value", basePoints}}}})},
          {"FishStarsPercentageGSI", Rows({{"1", {{"LurePercentage", 0.0}}},
                                           {"2", {{"LurePercentage", 0.4}}},
                                           {"3", {{"LurePercentage", 0.9}}}})}});
  }
  FishingResultBalancingStorageProvider results;
};

TEST_F(FishingResultBalancingTest, PointsAreDividedAndRoundedToEvenWhileThePercentComesFromTheFullPoints) {
  LoadFish();
  const struct {
    double points;
    double comboCoef;
    std::optional<double> lurePercent;
    FishingResultStats expected;
  } cases[] = {
      // 12.5 and 13.5 round to even; percent 0.5 and 0.54 of the undivided points.
      {25, 2, std::nullopt, {12, 6, 2, 150}},
      {27, 2, std::nullopt, {14, 7, 2, 154}},
      // A given percent is kept: stars and weight follow it alone.
      {25, 2, 0.95, {12, 6, 3, 195}},
      // The divisor is not checked: the conversion rule decides.
      {25, 0, 0.5, {std::numeric_limits<int32_t>::min(), -1073741824, 2, 150}},
      {0, 0, 0.5, {0, 0, 2, 150}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.points) + " over " + ::testing::PrintToString(c.comboCoef));
    EXPECT_EQ(results.CalculateFishingResultStats(1, c.points, c.comboCoef, c.lurePercent, 1), c.expected);
  }
  // The weight alone divides nothing.
  EXPECT_EQ(results.CalculateFishWeight(25, 1, 1, std::nullopt), 150);
  EXPECT_EQ(results.CalculateFishWeight(25, 1, 1, 0.0), 100);
}

TEST_F(FishingResultBalancingTest, AGivenPercentIgnoresTheBasePoints) {
  LoadFish(5000);
  EXPECT_EQ(results.CalculateFishingResultStats(1, 25, 2, 0.95, 1), (FishingResultStats{12, 6, 3, 195}));
  // Without one, the new base points give percent 0.005: one star, the lightest fish.
  EXPECT_EQ(results.CalculateFishingResultStats(1, 25, 2, std::nullopt, 1), (FishingResultStats{12, 6, 1, 100}));
}

class StarBalancingTest : public BalancingTest {
 protected:
  // Lure level 1 reaches 1.0 x (1 + 50 %) x 2 = 3.0 with the Weight booster (the second).
  json Tables(json stars, bool weightBooster = true) {
    return {{"LurePercentGSI", Rows({{"1", {{"PercentMax", 1.0}}}})},
            {"BaitRadarGSI", Rows({{"1", {{"Bonus", 50}}}})},
            {"BoosterGSI", Rows({{"1", {{"Type", "Chance"}, {"EffectValue", 9.0}}},
                                 {"2", {{"Type", weightBooster ? "Weight" : "Speed"}, {"EffectValue", 2.0}}},
                                 {"3", {{"Type", weightBooster ? "Weight" : "Luck"}, {"EffectValue", 7.0}}}})},
            {"FishStarsPercentageGSI", std::move(stars)}};
  }
  StarBalancingStorageProvider stars;
};

TEST_F(StarBalancingTest, TheFirstStarAboveTheReachIsTheFirstLockedOne) {
  const struct {
    const char* name;
    json rows;
    int32_t expected;
  } cases[] = {
      {"reach equal to a row does not block", Rows({{"1", {{"LurePercentage", 1.0}}}, {"2", {{"LurePercentage", 3.0}}},
                                                    {"3", {{"LurePercentage", 4.0}}}}), 2},
      {"the first row above", Rows({{"1", {{"LurePercentage", 3.5}}}, {"2", {{"LurePercentage", 5.0}}}}), 0},
      {"none above", Rows({{"1", {{"LurePercentage", 1.0}}}, {"2", {{"LurePercentage", 2.9}}}}), 2147483647},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(Tables(c.rows));
    EXPECT_EQ(stars.GeBlockedStarsStartIndex(1), c.expected);
  }
}

TEST_F(StarBalancingTest, BelowLevelOneNothingIsReadAndWithoutAWeightBoosterItFails) {
  // No Weight booster: a read would fail.
  Load(Tables(Rows({{"1", {{"LurePercentage", 1.0}}}}), false));
  EXPECT_EQ(stars.GeBlockedStarsStartIndex(0), 0);
  EXPECT_EQ(stars.GeBlockedStarsStartIndex(-3), 0);
  EXPECT_TRUE(StorageErrors().empty());
  EXPECT_THROW(stars.GeBlockedStarsStartIndex(1), platform::InvalidOperationException);
}

TEST_F(StarBalancingTest, TheShippedWeightBoosterMultipliesSoTheTopLureReachesEveryStar) {
  // A fraction in its place would cut every reach and lock stars a level-3
  // lure reaches.
  Load({{"LurePercentGSI", ShippedRows("LurePercentGSI", {})},
        {"BaitRadarGSI", ShippedRows("BaitRadarGSI", {})},
        {"BoosterGSI", ShippedRows("BoosterGSI", {})},
        {"FishStarsPercentageGSI", ShippedRows("FishStarsPercentageGSI", {})}});
  EXPECT_EQ(stars.GeBlockedStarsStartIndex(1), 1);
  EXPECT_EQ(stars.GeBlockedStarsStartIndex(3), 2147483647);
}

TEST_F(FishingResultBalancingTest, RaritiesByTheIdsLowByteAndTheirCoefficientsFromTheRow) {
  Load({{"RarityGSI", Rows({{"1", {{"Rarity", "Common"}}}, {"2", {{"Rarity", "Rare"}}}})},
        {"RarityCoefsGSI", ShippedRows("RarityCoefsGSI", {{"Rare", {{"GoldCoef", 6.5}, {"PointsCoef", 1.75}}}})}});
  RarityBalancingStorageProvider rarities;
  EXPECT_EQ(rarities.GetRarityById(258), ItemRarity::Rare);
  const auto coefficients = rarities.GetRarityCoefficients(ItemRarity::Rare);
  EXPECT_FLOAT_EQ(coefficients->GoldCoeff(), 6.5f);
  EXPECT_FLOAT_EQ(coefficients->PointsCoeff(), 1.75f);
}

}  // namespace
}  // namespace game::services::balancing::testing
