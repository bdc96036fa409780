// The rules the server computes too, on a small store: each case pins a
// number the server reaches, odd ones included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "libs/foundation/custom_date.h"
#include "libs/foundation/custom_random.h"
#include "libs/foundation/numbers_extensions.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "shared_model/bot_custom_fish_item_helper.h"
#include "shared_model/custom_random_helper.h"
#include "shared_model/fish_item_helper.h"
#include "shared_model/shared_rules.h"
#include "shared_model/storage/duel_tables_2.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage_item_helper.h"
#include "shared_model/tests/balance_store_fixture.h"

namespace BalanceTablesTests {
namespace {

using namespace Common::Logic::Helpers;
using Orvendal::Common::CustomRandom;
using Draw = CustomRandom::Draw;
using Enums::BoosterTypeEnum;
using Enums::DevicePlatformType;
using Enums::ItemRarity;
using Enums::ItemType;
using Structs::ItemTypeItemId;
// Inputs that no table text supplies; they pin what the rounding and pricing rules do with values
// that are not finite.
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The nested braces form a JSON object, because each inner pair starts with a string: Row("1", v)
// is {"key": "1", "values": v}. It is the row shape that the tables below are built from.
nlohmann::json Row(const std::string& key, nlohmann::json values) { return {{"key", key}, {"values", std::move(values)}}; }
nlohmann::json Rows(std::vector<nlohmann::json> rows) { return {{"rows", rows}}; }

// The values are text, as in the other rows here. Fish differ only in location and probability, so
// their weight of 1 to 4, length of 10 to 20 and health of 100 to 200 can be relied on in every
// worked number below.
nlohmann::json Fish(int location, int probability) {
  return {{"MinWeight", "1"}, {"MaxWeight", "4"}, {"MinLength", "10"}, {"MaxLength", "20"}, {"MinHP", "100"},
          {"MaxHP", "200"}, {"Rarity", "Rare"}, {"LocationId", std::to_string(location)},
          {"Probability", std::to_string(probability)}, {"AggressivenessChance", "0.5"}};
}

// An enumeration-keyed table needs a row per member (less the excluded ones);
// the members the formulas do not read get `rest`.
template <class E>
nlohmann::json EnumRows(std::vector<nlohmann::json> rows, const nlohmann::json& rest, std::vector<E> excluded = {}) {
  for (const auto& member : Orvendal::EnumInfo<E>().Members) {
    // A row counts as given when its key is the member's name, so the caller's values win over
    // `rest`.
    const bool given = std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row["key"] == member.Name; });
    // An excluded member gets no row at all, which is how a lookup that misses can be tested.
    if (!given && std::find(excluded.begin(), excluded.end(), member.Value) == excluded.end())
      rows.push_back(Row(std::string(member.Name), rest));
  }
  return Rows(std::move(rows));
}

// The whole store that the fixture loads. The expected numbers in the tests are worked out from
// these rows, so changing a value here changes results in several tests. `currencies` sets how
// many currency rows exist, with keys from 1 up; a second load with 3 shows that a reload is seen.
nlohmann::json Tables(int currencies = 2) {
  std::vector<nlohmann::json> currencyRows;
  // The values are an explicit empty object, since a default JSON value would be null.
  for (int i = 1; i <= currencies; ++i) currencyRows.push_back(Row(std::to_string(i), nlohmann::json::object()));
  return {
      {"FishGSI", Rows({Row("1", Fish(1, 10)), Row("2", Fish(1, 50)), Row("3", Fish(1, 10)), Row("4", Fish(2, 5))})},
      {"FishStarsPercentageGSI", Rows({Row("1", {{"LurePercentage", "0"}}), Row("2", {{"LurePercentage", "0.5"}}),
                                       Row("3", {{"LurePercentage", "0.75"}}), Row("4", {{"LurePercentage", "0.8"}})})},
      // Every rarity but Rare has a gold divisor of 0; None has no row.
      {"RarityCoefsGSI", EnumRows<ItemRarity>({Row("Rare", {{"GoldCoef", "2"}, {"PointsCoef", "1.5"}})},
                                              {{"GoldCoef", "0"}}, {ItemRarity::None})},
      {"RodGSI", Rows({Row("1", {{"ComboConfigId", "1"}})})},
      {"ComboConfigGSI", Rows({Row("1", {{"Coefficient", "0.25"}, {"PointsCoeffLimit", "1.5"}})})},
      {"LurePercentGSI", Rows({Row("1", {{"PercentMin", "0.25"}, {"PercentMax", "0.75"}})})},
      {"BotBaitBonusGSI", Rows({Row("1", {{"Bonus", "1.25"}})})},
      {"FishingConfigGSI", EnumRows<Enums::FishingConfigs>({Row("BasePoints", {{"Value", "100"}})}, {{"Value", "0"}})},
      {"LocationGSI", Rows({Row("1", {{"LocationCoef", "2"}, {"AreaExploreBonusCoef", "0.5"}}),
                            Row("2", {{"LocationCoef", "1"}})})},
      {"DuelAccumulativeRewardConfigGSI", Rows({Row("1", {{"Step", "3"}})})},
      {"DuelAccumulativeRewardGSI", Rows({Row("1", {{"ChestId", "11"}}), Row("2", {{"ChestId", "12"}}),
                                          Row("3", {{"ChestId", "13"}}), Row("4", {{"ChestId", "14"}})})},
      {"RodSpeedUpgradeGSI", Rows({Row("1,2", {{"Damage", "100"}})})},
      {"CurrencyItemGSI", Rows(currencyRows)},
  };
}

// Loads the tables afresh for every TEST_F, so a test may load other tables without affecting the
// next one. Cases written with plain TEST use rules that need no rows.
class RuleFormulasTest : public BalanceStoreTest {
 protected:
  void SetUp() override {
    BalanceStoreTest::SetUp();
    Load(Tables());
  }
  // Builds the composite key that the fish table is read by, so tests can name a fish by its
  // number alone.
  std::shared_ptr<Grids::FishGRSI> FishRow(int16_t id) {
    return Grids::FishGSI::Instance()->Get(ItemTypeItemId(ItemType::Fish, id));
  }
};

// CalculateWeight takes any IWeightRange, so this passes it bounds at the limits of int32_t
// without a table row.
struct Range : Grids::IWeightRange {
  int32_t min, max;
  Range(int32_t lo, int32_t hi) : min(lo), max(hi) {}
  int32_t MinWeight() const override { return min; }
  int32_t MaxWeight() const override { return max; }
};

// Gives the probability sum a bare weight. The byte type is that of the interface, so a weight
// cannot exceed 255.
struct Weight : Grids::IProbability {
  uint8_t value;
  explicit Weight(uint8_t v) : value(v) {}
  uint8_t Probability() const override { return value; }
};

// A bot's row with plain fields for what the edge cases change. The defaults are chosen to be
// traceable: a lure percent drawn from 20 to 60, a fishing time drawn from 3 to 8, a minigame time
// of 5 and a fail share of a quarter.
struct BotFish : Grids::IDuelCustomFishGRSI {
  int16_t baitBonusId = 1;
  uint8_t fishingMin = 3, fishingMax = 8;
  float fail = 0.25f;
  uint8_t LurePercentProgressMin() const override { return 20; }
  uint8_t LurePercentProgressMax() const override { return 60; }
  uint8_t MinigameTime() const override { return 5; }
  int16_t BotBaitBonusId() const override { return baitBonusId; }
  uint8_t FishingTimeMin() const override { return fishingMin; }
  uint8_t FishingTimeMax() const override { return fishingMax; }
  // Large enough to stand out if it were added to a throw's end time, which is expected to hold
  // only the fishing and minigame times.
  uint8_t AfterFishingPause() const override { return 99; }
  float BotCombo() const override { return 0; }
  std::vector<BoosterTypeEnum> ActiveBoosters() const override { return {BoosterTypeEnum::Chance}; }
  float LureFishCatchFailChance() const override { return fail; }
};

TEST(NumberExt, RoundsHalvesToEvenAndPositiveInfinityToTheMinimum) {
  // Finite values beyond the range saturate, so 1e10 gives INT32_MAX, yet positive infinity gives
  // INT32_MIN. NaN gives 0. The gold rule below depends on these last two when its divisor is 0.
  const struct {
    double value;
    int32_t expected;
  } cases[] = {{2.5, 2},          {3.5, 4},          {-2.5, -2},        {-3.5, -4},      {2.4, 2},
               {-2.6, -3},        {0.5, 0},          {1.5, 2},          {1e10, INT32_MAX}, {-1e10, INT32_MIN},
               {Inf, INT32_MIN},  {-Inf, INT32_MIN}, {NaN, 0},          {-0.0, 0}};
  for (const auto& c : cases) EXPECT_EQ(NumberExt::RoundToInt(c.value), c.expected) << c.value;
  // The foundation's rounding saturates instead; the two must not be merged.
  EXPECT_EQ(Quellbay::Utils::NumbersExtensions::RoundToInt(Inf), INT32_MAX);
}

// All three rules interpolate as min + (max - min) * percent and then round halves to even. For
// weight at 0.5 that is 1 + 3 * 0.5 = 2.5, which becomes 2.
TEST_F(RuleFormulasTest, WeightLengthAndHealthFromTheLurePercent) {
  const auto fish = FishRow(1);
  EXPECT_EQ(FishItemHelper::CalculateWeight(*fish, 0.5), 2);  // 2.5
  EXPECT_EQ(FishItemHelper::CalculateWeight(*fish, 0), 1);
  EXPECT_EQ(FishItemHelper::CalculateWeight(*fish, 1), 4);
  // The percent is not clamped to 1: 1 + 3 * 2 = 7, above the fish's maximum of 4.
  EXPECT_EQ(FishItemHelper::CalculateWeight(*fish, 2), 7);  // extrapolates
  EXPECT_EQ(FishItemHelper::CalculateLenght(*fish, 0.25), 12);  // 12.5
  // 100 + 100 * 0.755 is 175.5, and the even neighbour is 176.
  EXPECT_EQ(FishItemHelper::CalculateHP(*fish, 0.755), 176);
  // Max - Min wraps as 32-bit values: the span reads as -1.
  EXPECT_EQ(FishItemHelper::CalculateWeight(Range(INT32_MIN, INT32_MAX), 1), INT32_MIN);
  // With the span read as -1, a percent of -1 adds 1 to the minimum. A span computed in a wider
  // type would give a large negative result that saturates at INT32_MIN, so this line tells the
  // two apart.
  EXPECT_EQ(FishItemHelper::CalculateWeight(Range(INT32_MIN, INT32_MAX), -1), INT32_MIN + 1);
}

TEST_F(RuleFormulasTest, StarsAreTheHighestThresholdReachedWidenedFromFloat) {
  // Below even the first threshold of 0 the answer is still one star, not zero.
  EXPECT_EQ(FishItemHelper::CalculateStars(-0.1), 1);
  EXPECT_EQ(FishItemHelper::CalculateStars(0.49), 1);
  // Reaching a threshold exactly is enough.
  EXPECT_EQ(FishItemHelper::CalculateStars(0.5), 2);
  EXPECT_EQ(FishItemHelper::CalculateStars(0.75), 3);
  // 0.8f widened is a little above 0.8.
  EXPECT_EQ(FishItemHelper::CalculateStars(0.8), 3);
  // The table holds 0.8 as a float, so only the widened float reaches the fourth star; the double
  // 0.8 falls just short of it.
  EXPECT_EQ(FishItemHelper::CalculateStars(static_cast<double>(0.8f)), 4);
  // NaN compares false with every threshold, which leaves the lowest star.
  EXPECT_EQ(FishItemHelper::CalculateStars(NaN), 1);
}

TEST_F(RuleFormulasTest, GoldAndAMissingRarityRow) {
  // Gold is the points divided by the rarity's GoldCoef of 2. The halves 2.5 and 3.5 go to the
  // even numbers 2 and 4.
  EXPECT_EQ(FishItemHelper::CalculateGold(ItemRarity::Rare, 5), 2);  // 2.5
  EXPECT_EQ(FishItemHelper::CalculateGold(ItemRarity::Rare, 7), 4);  // 3.5
  // Divisor 0: +inf, NaN and -inf.
  EXPECT_EQ(FishItemHelper::CalculateGold(ItemRarity::Common, 10), INT32_MIN);
  // 0 / 0 is NaN, which rounds to 0, while any other amount over 0 is infinite and ends at
  // INT32_MIN.
  EXPECT_EQ(FishItemHelper::CalculateGold(ItemRarity::Common, 0), 0);
  EXPECT_EQ(FishItemHelper::CalculateGold(ItemRarity::Common, -10), INT32_MIN);
  // No row: an Error line and a default row, whose divisor is 0 too.
  EXPECT_EQ(FishItemHelper::CalculateGold(ItemRarity::None, 10), INT32_MIN);
}

// The percent is points / (base * location * coefficient): 300 / (100 * 2 * 1.5) is 1. The product
// is formed in float and widened only for the division.
TEST(FishItemHelper, LurePercentMultipliesInFloat) {
  EXPECT_EQ(FishItemHelper::CalculateLurePercent(300, 100, 2, 1.5f), 1.0);
  // Factors with no exact binary form, picked so that the float and double products differ.
  const float base = 0.1f, location = 3.0f, points = 0.7f;
  const float inFloat = (base * location) * points;
  const double inDouble = static_cast<double>(base) * location * points;
  // Guards the test itself: if both products were equal, the next check could not tell which type
  // was used.
  ASSERT_NE(static_cast<double>(inFloat), inDouble);
  EXPECT_EQ(FishItemHelper::CalculateLurePercent(1, base, location, points), 1.0 / static_cast<double>(inFloat));
}

// The coefficient is 1 + combo * 0.25, limited to 1.5 by the combo config that rod 1 points to. A
// combo of 2 just reaches the limit, and 10 would give 3.5 without it.
TEST_F(RuleFormulasTest, ComboCoefficientIsCappedByTheRodsConfig) {
  EXPECT_EQ(FishItemHelper::CalculateComboPointsCoefficient(0, 1), 1.0);
  EXPECT_EQ(FishItemHelper::CalculateComboPointsCoefficient(1, 1), 1.25);
  EXPECT_EQ(FishItemHelper::CalculateComboPointsCoefficient(2, 1), 1.5);
  EXPECT_EQ(FishItemHelper::CalculateComboPointsCoefficient(10, 1), 1.5);
  // NaN must come through the limit. With std::min the order of the operands decides that, so take
  // care when rewriting the cap.
  EXPECT_TRUE(std::isnan(FishItemHelper::CalculateComboPointsCoefficient(NaN, 1)));
}

// The chance is (maximum - current percent) * source / (maximum - minimum). The calls below keep
// the span at 0.5 and vary where the source comes from: a booster, the lure, or the fishes'
// probabilities.
TEST_F(RuleFormulasTest, CatchChanceSources) {
  const Weight a(30), b(10);
  const std::vector<const Grids::IProbability*> fishes{&a, &b};
  const FishItemHelper::BoosterStats none;
  // 0.5 is exact in float, so the booster cases can be compared without widening a rounded value.
  const FishItemHelper::BoosterStats chance{{BoosterTypeEnum::Chance, 0.5f}};
  EXPECT_EQ(FishItemHelper::CalculateProbSum(fishes), 40);
  // The lure's own probability, (0.75 - 0.25) * 0.2 / 0.5.
  EXPECT_EQ(FishItemHelper::CalculateFishChance(0, 1, 20, 0.25, 0.75f, 0.25f, fishes, none, 0.2f),
            0.5 * static_cast<double>(0.2f) / 0.5);
  // A booster entry wins over both other sources.
  EXPECT_EQ(FishItemHelper::CalculateFishChance(0, 0, 20, 0.25, 0.75f, 0.25f, fishes, chance, 0.2f), 0.5);
  // No lure value: (40 / 20) / 100 in float, the sum taken from the sequence.
  EXPECT_EQ(FishItemHelper::CalculateFishChance(0, 0, 20, 0.25, 0.75f, 0.25f, fishes, none, 0.2f),
            0.5 * static_cast<double>(0.02f) / 0.5);
  // A given sum is used as it is.
  EXPECT_EQ(FishItemHelper::CalculateFishChance(80, 0, 20, 0.25, 0.75f, 0.25f, std::vector<const Grids::IProbability*>{}, none, 0.2f),
            0.5 * static_cast<double>(0.04f) / 0.5);
  // At or past the maximum the remaining range is 0.005.
  EXPECT_EQ(FishItemHelper::CalculateFishChance(0, 0, 20, 0.75, 0.75f, 0.25f, fishes, chance, 0.2f), 0.005 * 0.5 / 0.5);
  // Without the floor of 0.005 the remaining range would be 0.75 - 2.0 = -1.25, a negative chance.
  EXPECT_EQ(FishItemHelper::CalculateFishChance(0, 0, 20, 2.0, 0.75f, 0.25f, fishes, chance, 0.2f), 0.005 * 0.5 / 0.5);
  // The rows' form: fish 1 and 2 weigh 10 and 50.
  const FishItemHelper::FishRows rows{{ItemTypeItemId(ItemType::Fish, 1), FishRow(1)},
                                      {ItemTypeItemId(ItemType::Fish, 2), FishRow(2)}};
  // The sum 10 + 50 = 60 over 30 is 2, and a hundredth of that is the same 0.02 as above.
  EXPECT_EQ(FishItemHelper::CalculateFishChance(0, 0, 30, 0.25, 0.75f, 0.25f, rows, none, 0.2f),
            0.5 * static_cast<double>(0.02f) / 0.5);
}

// The script supplies the draws and records each one as {is integer, low, high}. The comparison is
// strict: 0.49 is below the fish's 0.5 and counts as aggressive, 0.5 itself does not. The overload
// by id and the one by row must draw alike.
TEST_F(RuleFormulasTest, AggressivenessTakesOneDrawAgainstTheFishsChance) {
  CustomRandom::Script script({0.49, 0.5}, {});
  EXPECT_TRUE(FishItemHelper::IsFishAggressive(1));
  EXPECT_FALSE(FishItemHelper::IsFishAggressive(*FishRow(1)));
  EXPECT_EQ(script.Draws(), (std::vector<Draw>{{false, 0, 1}, {false, 0, 1}}));
}

TEST(CustomRandomHelper, WeightedChoiceDrawsOncePerCandidate) {
  using Common::Base::Types::Classes::RandomItem;
  // The first number of each item is its weight, the second its value.
  const std::vector<RandomItem<int>> oneAndThree{{1, 10}, {3, 20}};
  {
    CustomRandom::Script script({0.9, 0.25, 0.9, 0.2499}, {});
    // Scripted numbers are fractions of the range asked for. The second draw is over the running
    // total 1 + 3 = 4, so 0.25 means 1, which reaches the weight already passed and moves the
    // choice to 20. In the next call 0.2499 means 0.9996 and the choice stays at 10.
    EXPECT_EQ(CustomRandomHelper::SelectRandomItemBasedOnProbability(oneAndThree), 20);  // 1 <= 4 * 0.25
    EXPECT_EQ(CustomRandomHelper::SelectRandomItemBasedOnProbability(oneAndThree), 10);
    EXPECT_EQ(script.Draws(), (std::vector<Draw>{{false, 0, 1}, {false, 0, 4}, {false, 0, 1}, {false, 0, 4}}));
  }
  {
    // With all weights 0 every draw is over an empty range and gives 0, which reaches the total of
    // 0 each time. Each candidate therefore replaces the one before, and the last remains.
    CustomRandom::Script script({0.7, 0.7, 0.7}, {});
    EXPECT_EQ(CustomRandomHelper::SelectRandomItemBasedOnProbability(
                  std::vector<RandomItem<int>>{{0, 1}, {0, 2}, {0, 3}}),
              3);
  }
  {
    // The running total starts from the caller's and is left in it.
    CustomRandom::Script script({0.5}, {});
    double sum = 2;
    // The total becomes 2 + 1 = 3 and the draw 1.5. That lies below the starting total of 2, yet
    // the only candidate is still chosen.
    EXPECT_EQ(CustomRandomHelper::SelectRandomItemBasedOnProbability(std::vector<RandomItem<int>>{{1, 7}}, sum), 7);
    EXPECT_EQ(sum, 3);
    EXPECT_EQ(script.Draws(), (std::vector<Draw>{{false, 0, 3}}));
  }
  {
    CustomRandom::Script script({0.1, 0.1}, {});
    using Common::Base::Types::Structs::ValueRandomItem;
    // A trailing candidate of weight 0 would need a draw equal to the full total of 5; 0.1 gives
    // 0.5, so 'a' stays.
    EXPECT_EQ(CustomRandomHelper::SelectRandomItemBasedOnProbability(
                  std::vector<ValueRandomItem<char>>{{5, 'a'}, {0, 'b'}}),
              'a');
  }
  // An empty sequence leaves nothing selected and is reported as an ArgumentNullException that
  // names "selection".
  try {
    CustomRandomHelper::SelectRandomItemBasedOnProbability(std::vector<RandomItem<int>>{});
    FAIL();
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_NE(std::string(e.what()).find("selection"), std::string::npos) << e.what();
  }
  // No script is active here, so the draws are real ones. The repetition checks that weights of 0
  // and 1 leave nothing to chance, whatever is drawn.
  for (int i = 0; i < 50; ++i) {
    EXPECT_TRUE(CustomRandomHelper::SelectBooleanItemBasedOnProbability(1, 0));
    EXPECT_FALSE(CustomRandomHelper::SelectBooleanItemBasedOnProbability(0, 1));
    EXPECT_EQ(BotCustomFishItemHelper::GetFishId(12, 7, 0), 12);
    EXPECT_EQ(BotCustomFishItemHelper::GetFishId(12, 7, 1), 7);
  }
}

TEST_F(RuleFormulasTest, BotLurePercentPointsAndBoosters) {
  {
    CustomRandom::Script script({0.999, 0.5}, {});
    // A range of 0 to 0 still takes a draw, as the recorded list shows. Skipping it would shift
    // every scripted number after it.
    EXPECT_EQ(BotCustomFishItemHelper::CalculateLurePercent(1, 0, 0), static_cast<double>(0.25f));
    // Half of 20 to 60 is 40 percent, laid over the lure span of 0.25 to 0.75: 0.25 + 0.4 * 0.5 =
    // 0.45.
    EXPECT_EQ(BotCustomFishItemHelper::CalculateLurePercent(1, 20, 60), 0.25 + 0.4 * 0.5);
    EXPECT_EQ(script.Draws(), (std::vector<Draw>{{false, 0, 0}, {false, 20, 60}}));
  }
  // (100 * 2) * 1.5 = 300 points at lure percent 1; combo moves k from 1 to 1.5.
  EXPECT_EQ(BotCustomFishItemHelper::CalculatePoints(ItemRarity::Rare, 1, 0.5, 0, 1), 150);
  EXPECT_EQ(BotCustomFishItemHelper::CalculatePoints(ItemRarity::Rare, 1, 0.5, 1, 1), 225);
  // Half a combo gives a coefficient of 1.25, so 150 * 1.25 = 187.5, and the even neighbour is
  // 188.
  EXPECT_EQ(BotCustomFishItemHelper::CalculatePoints(ItemRarity::Rare, 1, 0.5, 0.5f, 1), 188);  // 187.5
  EXPECT_EQ(BotCustomFishItemHelper::BotChooseBoosts({}), BoosterTypeEnum::None);
  // Several boosters are combined into one enumeration value, here 5; an empty list gives None.
  EXPECT_EQ(BotCustomFishItemHelper::BotChooseBoosts({BoosterTypeEnum::Weight, BoosterTypeEnum::Speed}),
            static_cast<BoosterTypeEnum>(5));
}

TEST_F(RuleFormulasTest, BotThrowDrawsTwoOneOneAndFillsTheRecord) {
  const BotFish row;
  // The three fractions feed the two draws of the fish choice and the lure percent, in that order.
  // The integer 6 is the fishing time.
  CustomRandom::Script script({0.3, 0.5, 0.5}, {6});
  const auto dto = BotCustomFishItemHelper::CreateDuelRodThrowDTO(42, 77, {1, 1}, 2, row, 1000, 1);
  // The order and the ranges of the draws are part of the rule: the fish's share of 0.75, that
  // share plus the fail share of 0.25, the lure percent, then the time as an integer. Any extra or
  // reordered draw changes the whole record.
  EXPECT_EQ(script.Draws(), (std::vector<Draw>{{false, 0, 0.75}, {false, 0, 1}, {false, 20, 60}, {true, 3, 8}}));
  EXPECT_EQ(dto.Id, 0);
  EXPECT_EQ(dto.DuelId, 77);
  EXPECT_EQ(dto.UserId, 42);
  EXPECT_EQ(dto.FishId, 1);
  EXPECT_EQ(dto.LureId, 1);
  EXPECT_TRUE(dto.IsCompleted);
  // Lure percent 0.45: weight 2.35, length 14.5, stars 1, points 135, gold 67.5.
  EXPECT_EQ(dto.Weight, 2);
  // 14.5 goes to the even 14.
  EXPECT_EQ(dto.Length, 14);
  // The row's minimum health, not the 145 that a lure percent of 0.45 would give.
  EXPECT_EQ(dto.HP, 100);
  EXPECT_EQ(dto.Stars, 1);
  EXPECT_EQ(dto.Points, 135);
  // 135 / 2 = 67.5, and 68 is the even neighbour.
  EXPECT_EQ(dto.Gold, 68);
  // The bonus of 1.25 is stored as the percentage above 1: (1.25 - 1) * 100 = 25.
  EXPECT_EQ(dto.ThrowTheBaitBonus, 25);
  EXPECT_EQ(dto.StartTime, 1000);
  // 1000 + 6 of fishing + 5 of minigame; the pause of 99 is left out.
  EXPECT_EQ(dto.EndTime, 1011);
  EXPECT_EQ(dto.Boosters, BoosterTypeEnum::Chance);
  EXPECT_EQ(dto.BotBaitBonusId, 1);
  EXPECT_EQ(dto.RodId, 1);
}

TEST_F(RuleFormulasTest, BotThrowEdges) {
  BotFish row;
  row.baitBonusId = 9;  // no such row: (0 - 1) * 100 kept as a byte
  // Equal bounds are valid and always give 4, so the script below needs no integer.
  row.fishingMin = row.fishingMax = 4;
  {
    CustomRandom::Script script({0.3, 0.8, 0.5}, {});
    const auto dto = BotCustomFishItemHelper::CreateDuelRodThrowDTO(1, 2, {1, 1}, 3, row, 0, 1);
    // The second draw of 0.8 over a total of 1 passes the first share of 0.75, so the fourth
    // argument becomes the fish.
    EXPECT_EQ(dto.FishId, 3);  // the draw landed on the fail share
    // -100 wraps in an unsigned byte: 256 - 100 = 156.
    EXPECT_EQ(dto.ThrowTheBaitBonus, 156);
    // Start 0 + 4 of fishing + 5 of minigame.
    EXPECT_EQ(dto.EndTime, 9);
    EXPECT_EQ(dto.Boosters, BoosterTypeEnum::Chance);
  }
  // Now the minimum of 5 is above the maximum of 4, which throws instead of swapping the bounds.
  row.fishingMin = 5;
  EXPECT_THROW(BotCustomFishItemHelper::CreateDuelRodThrowDTO(1, 2, {1, 1}, 3, row, 0, 1),
               platform::ArgumentOutOfRangeException);
}

TEST(LeaderboardHelper, PlacesAndChampionshipOrder) {
  // Deliberately unsorted, with 50 twice. A place counts the scores at or above the given one, so
  // tied players share the lower place: 70, 50 and 50 put 50 third. A score that is not in the
  // list, such as 60, gives 0.
  const std::vector<int32_t> points{50, 20, 70, 50};
  EXPECT_EQ(LeaderboardHelper::GetUserPlaceInLeaderboard(points, 50), 3);
  EXPECT_EQ(LeaderboardHelper::GetUserPlaceInLeaderboard(points, 20), 4);
  EXPECT_EQ(LeaderboardHelper::GetUserPlaceInLeaderboard(points, 60), 0);
  EXPECT_EQ(LeaderboardHelper::GetUserPlaceInLeaderboard(points, 70), 1);
  // Higher second values come first, and ties go to the smaller first value, so {3, 100} precedes
  // {5, 100}.
  std::vector<LeaderboardHelper::ChampionshipScoreComparer::Score> scores{{5, 100}, {3, 100}, {9, 200}};
  std::sort(scores.begin(), scores.end(), LeaderboardHelper::ChampionshipScoreComparer());
  EXPECT_EQ(scores, (std::vector<LeaderboardHelper::ChampionshipScoreComparer::Score>{{9, 200}, {3, 100}, {5, 100}}));
  // Equal entries must compare as 0; std::sort needs an order in which neither of two equal
  // entries precedes the other.
  EXPECT_EQ(LeaderboardHelper::ChampionshipScoreComparer().Compare({1, 5}, {1, 5}), 0);
}

TEST_F(RuleFormulasTest, AccumulativeChestSteps) {
  // With a step of 3 the next reward is due at received + 3 wins. At 5 wins with 3 received that
  // is 6, so there is no chest and the counter stays. At 9 wins with 3 received only the chest for
  // 6 is given: one step per call, however many are due. After four chests the list starts again,
  // so 15 gives chest 11.
  const struct {
    int32_t wins, received;
    int16_t chest;
    int32_t counter;
  } cases[] = {{5, 0, 11, 3}, {5, 3, 0, 3}, {13, 12, 0, 12}, {15, 12, 11, 15}, {9, 3, 12, 6}, {100, 0, 11, 3}};
  for (const auto& c : cases) {
    // Starts at a value no case expects, which proves the counter is written even when no chest is
    // given.
    int32_t counter = -1;
    EXPECT_EQ(ChestsHelper::GetDuelAccumulativeReward(c.wins, c.received, counter), c.chest) << c.wins << "/" << c.received;
    EXPECT_EQ(counter, c.counter) << c.wins << "/" << c.received;
  }
  EXPECT_EQ(ChestsHelper::GetNextDuelAccumulativeReward(0)->ChestId(), 11);
  EXPECT_EQ(ChestsHelper::GetNextDuelAccumulativeReward(3)->ChestId(), 12);
  // 12 / 3 = 4 steps taken, and with four chests that wraps to the first.
  EXPECT_EQ(ChestsHelper::GetNextDuelAccumulativeReward(12)->ChestId(), 11);
  // A zero step throws, as the server's integer division does.
  auto tables = Tables();
  // Replaces only the step row; the store is then loaded again with the changed tables.
  tables["DuelAccumulativeRewardConfigGSI"] = Rows({Row("1", {{"Step", "0"}})});
  Load(tables);
  int32_t counter = 0;
  EXPECT_THROW(ChestsHelper::GetDuelAccumulativeReward(5, 0, counter), platform::DivideByZeroException);
  EXPECT_THROW(ChestsHelper::GetNextDuelAccumulativeReward(0), platform::DivideByZeroException);
}

TEST(ChestsHelper, PricesAndAdSpeedUps) {
  // Now: float product, halves to even.
  EXPECT_EQ(ChestsHelper::GetAccelerationPrice(0.25f, 10), 2);
  // 3.5 goes up to 4 where 2.5 above goes down to 2, which separates this rule from one that cuts
  // or always rounds up.
  EXPECT_EQ(ChestsHelper::GetAccelerationPrice(0.25f, 14), 4);
  EXPECT_EQ(ChestsHelper::GetAccelerationPrice(0.25f, 0), 0);
  EXPECT_EQ(ChestsHelper::GetAccelerationPrice(0.1f, 86400), 8640);
  // A price too large for an int throws here, unlike GetNonListedPrice below, which returns
  // INT32_MIN for the same factor.
  EXPECT_THROW(ChestsHelper::GetAccelerationPrice(1e30f, 10), platform::OverflowException);
  EXPECT_THROW(ChestsHelper::GetAccelerationPrice(std::numeric_limits<float>::infinity(), 1), platform::OverflowException);
  // Outside the slots: cut toward zero, anything that is no int the smallest.
  EXPECT_EQ(ChestsHelper::GetNonListedPrice(0.25f, 7), 1);
  // -1.75 is cut to -1, not floored to -2.
  EXPECT_EQ(ChestsHelper::GetNonListedPrice(-0.25f, 7), -1);
  EXPECT_EQ(ChestsHelper::GetNonListedPrice(std::numeric_limits<float>::infinity(), 7), INT32_MIN);
  EXPECT_EQ(ChestsHelper::GetNonListedPrice(std::numeric_limits<float>::quiet_NaN(), 7), INT32_MIN);
  EXPECT_EQ(ChestsHelper::GetNonListedPrice(1e30f, 7), INT32_MIN);
  // The minimum needs an unlock time.
  EXPECT_EQ(ChestsHelper::ApplyMinimumPrice(2, 10, 5), 5);
  // Without an unlock time the price stays 0 and is not raised to 5.
  EXPECT_EQ(ChestsHelper::ApplyMinimumPrice(0, 0, 5), 0);
  EXPECT_EQ(ChestsHelper::ApplyMinimumPrice(9, 10, 5), 9);
  // Whole hours, rounded up: 0.1f is a little above a tenth.
  const struct {
    int32_t seconds;
    float factor;
    int64_t hours;
  } speedUps[] = {{4 * 3600, 0.3f, 2}, {10 * 3600, 0.1f, 2}, {4 * 3600, 0.25f, 1}, {4 * 3600, 0.0f, 0}, {0, 0.5f, 0}};
  // Four hours at 0.3 are 1.2 hours and count as 2. Ten hours at 0.1f also give 2, because the
  // excess survives; a product rounded to float would be exactly 1 and give one hour less.
  for (const auto& c : speedUps)
    EXPECT_EQ(ChestsHelper::GetAdSpeedUpSeconds(c.seconds, c.factor), c.hours * 3600) << c.seconds << " x " << c.factor;
}

TEST_F(RuleFormulasTest, AreaProgressAndRodDamage) {
  // Location 1 holds probabilities 10, 50 and 10.
  EXPECT_EQ(AreaExploringBarHelper::CalculateAreaExploreBarProgress(1, {{10, 2}, {50, 1}}), 1.0f);
  // The sum for the location is 1/10 + 1/50 + 1/10 = 0.22, so one catch of weight 10 is 0.4545,
  // kept to two decimals.
  EXPECT_EQ(AreaExploringBarHelper::CalculateAreaExploreBarProgress(1, {{10, 1}}), 0.45f);  // 0.1 / 0.22
  EXPECT_EQ(AreaExploringBarHelper::CalculateAreaExploreBarProgress(1, {}), 0.0f);
  // No fish lives at location 3, so this is 0 / 0. Callers have to expect NaN for such a location.
  EXPECT_TRUE(std::isnan(AreaExploringBarHelper::CalculateAreaExploreBarProgress(3, {})));
  // Each pair is a probability and a count and adds count / probability, so rarer fish weigh more.
  EXPECT_EQ(AreaExploringBarHelper::CalculateProgress({{10, 2}, {50, 1}}), 0.1f * 2 + 0.02f);
  // A probability of 0 is not filtered out and makes the sum infinite.
  EXPECT_EQ(AreaExploringBarHelper::CalculateProgress({{0, 1}}), std::numeric_limits<float>::infinity());
  // {1, 2} finds the speed row with key "1,2", whose Damage is 100; the area bonus raises it to
  // 125.
  EXPECT_EQ(AreaExploringBarHelper::CalculateRodDamage(1, {1, 2}, 0.5f), 125.0f);
}

TEST(ClientVersionHelper, SplitsVersionAndPlatform) {
  // The number after the last dot selects the platform, and the text before that dot is the
  // version. A suffix after an underscore is ignored. With no dot, or nothing after the last one,
  // the version is absent and the platform None.
  const struct {
    std::optional<std::string> text;
    std::optional<std::string> version;
    DevicePlatformType platform;
  } cases[] = {{"1.4.2.2_beta", "1.4.2", DevicePlatformType::Android},
               {"1.4.2.1", "1.4.2", DevicePlatformType::Ios},
               {"1.4.2.", std::nullopt, DevicePlatformType::None},
               {"142", std::nullopt, DevicePlatformType::None},
               {std::nullopt, std::nullopt, DevicePlatformType::None},
               {"1.4.258", "1.4", DevicePlatformType::Android}};  // 258 keeps its low byte
  for (const auto& c : cases) {
    // Both outputs start with values no case expects, so a failed parse that left them untouched
    // would be caught.
    std::optional<std::string> version = "stale";
    auto platform = DevicePlatformType::Engine;
    ClientVersionHelper::Parse(c.text, version, platform);
    EXPECT_EQ(version, c.version) << c.text.value_or("null");
    EXPECT_EQ(platform, c.platform) << c.text.value_or("null");
  }
  std::optional<std::string> version;
  // The variable does not hide the namespace in the next line: a name before :: is looked up among
  // namespaces and types only.
  DevicePlatformType platform{};
  // Text that is not a number after the last dot throws, whereas an empty part merely yields no
  // platform.
  EXPECT_THROW(ClientVersionHelper::Parse("1.4.beta", version, platform), platform::FormatException);
}

TEST(TimeHelper, AgeInYearsOf365AndBackInYearsOf356) {
  // Freezes the device clock so that the ages below are exact. ScopedDeviceClock keeps it
  // installed for this test's scope.
  auto clock = std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2024, 1, 1));
  platform::ScopedDeviceClock installed(clock);
  // CustomDate::Now depends on this shared shift, so it is set to 0 and the former value put back
  // in the last line.
  const int64_t shift = Orvendal::Common::CustomDate::timeShift.exchange(0);
  const int32_t now = Orvendal::Common::CustomDate::Now();
  ASSERT_EQ(now, 757382400);
  EXPECT_EQ(TimeHelper::GetAge(now), 0);
  EXPECT_EQ(TimeHelper::GetAge(now - 365 * 86400), 1);
  // One second short of 365 days is still age 0, so years are cut, not rounded.
  EXPECT_EQ(TimeHelper::GetAge(now - 365 * 86400 + 1), 0);
  // 100 seconds ahead is less than an hour, and the division cuts it to 0.
  EXPECT_EQ(TimeHelper::GetAge(now + 100), 0);
  // The age of -1 is kept in an unsigned byte and becomes 255.
  EXPECT_EQ(TimeHelper::GetAge(now + 365 * 86400), 255);  // a year ahead wraps
  EXPECT_EQ(TimeHelper::FromAge(30), now - 30 * 356 * 86400);
  // The two functions are not inverses: 30 * 356 = 10680 days, and 10680 / 365 is 29 whole years.
  EXPECT_EQ(TimeHelper::GetAge(TimeHelper::FromAge(30)), 29);
  // From 70 the product passes 2^31 and wraps as 32-bit values.
  EXPECT_EQ(TimeHelper::FromAge(70), -1395705600);
  // 255 * 356 * 86400 = 7843392000 wraps to -746542592, and subtracting that from now gives a
  // moment in the future.
  EXPECT_EQ(TimeHelper::FromAge(255), 1503924992);
  // The difference of 2904866048 exceeds the int range and wraps to -1390101248. In years of 8760
  // hours that is -44, which the byte holds as 212.
  EXPECT_EQ(TimeHelper::GetAge(INT32_MIN), static_cast<uint8_t>((757382400LL - INT32_MIN - (1LL << 32)) / 3600 / 8760));
  Orvendal::Common::CustomDate::timeShift = shift;
}

TEST(TutorialAndScriptedCatches, FlagsAndFishChoice) {
  using Enums::TutorialPassingType;
  // The counter value 6 has the bits 4 and 2 set.
  const Structs::ItemValue item(ItemType::Counter, 1, 6);
  EXPECT_TRUE(TutorialHelper::CheckTutorialPassed(item, TutorialPassingType::UpgradeRodParts));
  EXPECT_FALSE(TutorialHelper::CheckTutorialPassed(item, TutorialPassingType::FirstRewardClaim));
  EXPECT_TRUE(TutorialHelper::CheckTutorialPassed(item, TutorialPassingType::None));
  // Every bit asked for must be set: 5 needs 4 and 1, and 6 has no 1. None asks for no bits and so
  // passes.
  EXPECT_FALSE(TutorialHelper::CheckTutorialPassed(item, static_cast<TutorialPassingType>(5)));
  EXPECT_EQ(HardcodedFishHelper::DetermineCorrectFishId(0, 7, 12), 12);
  EXPECT_EQ(HardcodedFishHelper::DetermineCorrectStarsId(0, 7, 12), 12);
  // A first argument of 3 is itself the fish id, but the stars then come from the second argument.
  // With 0 above, both functions take the third; with -1 and a third of 0 below, both take the
  // second.
  EXPECT_EQ(HardcodedFishHelper::DetermineCorrectFishId(3, 7, 12), 3);
  EXPECT_EQ(HardcodedFishHelper::DetermineCorrectStarsId(3, 7, 12), 7);
  EXPECT_EQ(HardcodedFishHelper::DetermineCorrectFishId(-1, 7, 0), 7);
  EXPECT_EQ(HardcodedFishHelper::DetermineCorrectStarsId(-1, 7, 0), 7);
}

TEST_F(RuleFormulasTest, ItemServicesAnswerAsTheServerDoes) {
  const auto currency = [](int16_t id) { return ItemTypeItemId(ItemType::Currency, id); };
  EXPECT_EQ(StorageItemHelper::GetItem(ItemType::None), nullptr);
  // Rods have rows in the store but no item service, and the answer is null rather than an error.
  EXPECT_EQ(StorageItemHelper::GetItem(ItemType::Rod), nullptr);
  ASSERT_NE(StorageItemHelper::GetItem(ItemType::Currency), nullptr);
  EXPECT_EQ(StorageItemHelper::GetItem(ItemType::Currency)->Type(), ItemType::Currency);

  const IItem* item = nullptr;
  EXPECT_TRUE(StorageItemHelper::TryGetItem(currency(2), item));
  // The item returned is the service for the whole type, the same object for each currency id.
  EXPECT_EQ(item, StorageItemHelper::GetItem(ItemType::Currency));
  // No service for rods: true, with no item.
  EXPECT_TRUE(StorageItemHelper::TryGetItem(ItemTypeItemId(ItemType::Rod, 1), item));
  EXPECT_EQ(item, nullptr);
  EXPECT_TRUE(AppErrors().empty());
  // Currency 9 has no row, since the store holds 1 and 2. This is the first call here to log an
  // error, and the log is cumulative, so the counts below depend on the order of the calls.
  EXPECT_FALSE(StorageItemHelper::TryGetItem(currency(9), item));
  EXPECT_EQ(item, nullptr);
  ASSERT_EQ(AppErrors().size(), 1u);
  EXPECT_EQ(AppErrors()[0], "Failed to get item Currency,9");

  // Currencies are not tradeable: this always fails.
  int32_t fee = 5;
  EXPECT_FALSE(StorageItemHelper::TryGetTradeFee(currency(1), fee));
  // The fee is reset to 0 on failure and does not keep the caller's 5.
  EXPECT_EQ(fee, 0);
  ASSERT_EQ(AppErrors().size(), 2u);
  EXPECT_EQ(AppErrors()[1], "Failed to get trade fee for item Currency,1");

  EXPECT_EQ(StorageItemHelper::GetItems(ItemType::Currency), (ItemKeys{currency(1), currency(2)}));
  // A type without a service gives no list at all, which differs from an empty list.
  EXPECT_EQ(StorageItemHelper::GetItems(ItemType::Rod), std::nullopt);
  EXPECT_EQ(StorageItemHelper::GetItems(ItemType::None), std::nullopt);
  // Lookup by rarity gives an empty list even though all four fish rows are Rare.
  EXPECT_TRUE(StorageItemHelper::GetItems(ItemRarity::Rare).empty());
  EXPECT_TRUE(StorageItemHelper::GetItems(ItemRarity::None).empty());

  // A later store load is read, not the table of the first one.
  Load(Tables(3));
  EXPECT_EQ(StorageItemHelper::GetItems(ItemType::Currency), (ItemKeys{currency(1), currency(2), currency(3)}));
  // The service's own storage must follow the reload as well, so neither it nor GetItems may hold
  // on to the earlier table.
  EXPECT_TRUE(StorageItemHelper::GetItem(ItemType::Currency)->Storage()->Contains(currency(3)));
}

}  // namespace
}  // namespace BalanceTablesTests
