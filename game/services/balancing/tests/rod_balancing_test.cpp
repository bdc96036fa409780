// The rod family over stores of the rows each case needs: which rows a rod's
// configuration, a fight's tuning and the parts' steps read, how they convert
// them, and how a modifier row overrides a fight's tuning.
#include <gmock/gmock.h>

#include <limits>

#include "game/services/balancing/rod_balancing_storage_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "platform/system/exceptions.h"

namespace game::services::balancing::testing {
namespace {

using player_state::IRodUpgradeConfig;
using player_state::RodUpgradeConfigDecorator;
using ::testing::StartsWith;

// The float values a line row and a modifier row share, by column.
const std::vector<std::pair<std::string, float (IRodUpgradeConfig::*)() const>> kSharedFloats{
    {"PowerEnergyGain", &IRodUpgradeConfig::PowerEnergyGain},
    {"RodPowerDecreasing", &IRodUpgradeConfig::RodPowerDecreasing},
    {"MovePowerDuration", &IRodUpgradeConfig::MovePowerDuration},
    {"RodTapEnergyGain", &IRodUpgradeConfig::RodTapEnergyGain},
    {"RodRotateEnergyGain", &IRodUpgradeConfig::RodRotateEnergyGain},
    {"RodPowerLevelToGainEnergy", &IRodUpgradeConfig::RodPowerLevelToGainEnergy},
    {"TimeToBreakTheLine", &IRodUpgradeConfig::TimeToBreakTheLine},
    {"RodStartPowerMin", &IRodUpgradeConfig::RodStartPowerMin},
    {"RodStartPowerMax", &IRodUpgradeConfig::RodStartPowerMax},
    {"PowerValueToBrokeLineImmediately", &IRodUpgradeConfig::PowerValueToBrokeLineImmediately},
    {"DelayToGainPowerMoveEnergyByHold", &IRodUpgradeConfig::DelayToGainPowerMoveEnergyByHold},
    {"RodPowerLevelToGainEnergyTAP", &IRodUpgradeConfig::RodPowerLevelToGainEnergyTAP},
    {"RedZone", &IRodUpgradeConfig::RedZone},
    {"RedZoneEnd", &IRodUpgradeConfig::RedZoneEnd},
    {"LowerLimitDamageZone", &IRodUpgradeConfig::LowerLimitDamageZone},
    {"UpperLimitDamageZone", &IRodUpgradeConfig::UpperLimitDamageZone}};

// Each shared float a value of its own (0.5, 1.5, ...), so that a value read
// from the wrong column shows.
json WithSharedFloats(json row) {
  // The row is taken by value, so the caller's stays as it was; a column of the same name already
  // in it is overwritten. TimeToBreakTheLine, at index 6, gets 6.5 and RedZone, at index 12, gets
  // 12.5.
  for (size_t i = 0; i < kSharedFloats.size(); ++i) row[kSharedFloats[i].first] = 0.5 + static_cast<double>(i);
  return row;
}

// Halves up to 15.5 are exact in a float, so plain equality is enough here. The column name in the
// message tells which of the values went wrong.
void ExpectSharedFloats(const IRodUpgradeConfig& config) {
  for (size_t i = 0; i < kSharedFloats.size(); ++i)
    EXPECT_EQ((config.*kSharedFloats[i].second)(), 0.5f + static_cast<float>(i)) << kSharedFloats[i].first;
}

// Rods 1 to count (the rod table's ids run from 1), with the given rows.
json RodRows(int count, std::initializer_list<std::pair<int, json>> given) {
  json rows = json::array();
  // The rows come out by ascending id whatever the order of the given ones, and an id that isn't
  // given gets an empty row. A given id above count is dropped without a word, and of two entries
  // for one id the later wins.
  for (int id = 1; id <= count; ++id) {
    json values = json::object();
    for (const auto& [rod, row] : given)
      if (rod == id) values = row;
    rows.push_back({{"key", std::to_string(id)}, {"values", values}});
  }
  return {{"rows", rows}};
}

class RodBalancingTest : public BalancingTest {
 protected:
  // It is built before any test calls Load, so it has to look up the tables when asked and not in
  // its constructor.
  RodBalancingStorageProvider rods;
};

// The arguments are rod, reel level and line level, and the two levels differ so that a swap
// shows. For (7, 3, 5) the damage is row "7,3" of the speed table and the rest is row "7,5" of the
// combo table. The damage of 999 and the red zone of 0.01 sit in the rows a swapped lookup would
// read.
TEST_F(RodBalancingTest, AFightTakesTheReelLevelsDamageAndEverythingElseFromTheLineLevel) {
  Load({{"RodSpeedUpgradeGSI", Rows({{"7,3", {{"Damage", 120}}}, {"7,5", {{"Damage", 999}}}, {"8,1", {{"Damage", 20000000}}}})},
        {"RodComboUpgradeGSI",
         Rows({{"7,3", {{"LowerLimitDamagePercent", 1}, {"RedZone", 0.01}}},
               {"7,5", WithSharedFloats({{"LowerLimitDamagePercent", 35}, {"UpperLimitDamagePercent", 150},
                                         {"PowerMoveDamage", 20}, {"PowerMoveCombo", 5}, {"UpgradePrice", {"Currency,1,300"}}})},
               {"8,1", {{"LowerLimitDamagePercent", 150}, {"UpperLimitDamagePercent", 255}}}})}});
  const auto config = rods.GetRodUpgradeBalancing(7, 3, 5);
  EXPECT_EQ(config->Damage(), 120);
  // Whole-number percents, not divided by 100.
  EXPECT_EQ(config->LowerLimitDamage(), 4200.0f);
  // The limits are the reel's damage times the line's percents: 120 * 35 = 4200 and 120 * 150 =
  // 18000.
  EXPECT_EQ(config->UpperLimitDamage(), 18000.0f);
  EXPECT_EQ(config->PowerMoveDamage(), 20);
  EXPECT_EQ(config->PowerMoveCombo(), 5);
  ExpectSharedFloats(*config);
  // Price and rewards are the steps', never the fight's.
  EXPECT_FALSE(config->UpgradePrice());
  EXPECT_FALSE(config->Rewards());

  // The product wraps in 32 bits before it becomes a float.
  const auto large = rods.GetRodUpgradeBalancing(8, 1, 1);
  // 20000000 * 150 is 3000000000, which wraps to -1294967296. The expected value is worked out in
  // 64 bits so that the test itself doesn't overflow.
  EXPECT_EQ(large->LowerLimitDamage(), static_cast<float>(int64_t{20000000} * 150 - (int64_t{1} << 32)));
  // 20000000 * 255 is 5100000000, which wraps past the negative range to 805032704, so the upper
  // limit is positive while the lower one is negative.
  EXPECT_EQ(large->UpperLimitDamage(), static_cast<float>(int64_t{20000000} * 255 - (int64_t{1} << 32)));

  // A level the tables lack reads their default rows, each with its line.
  ClearStorageErrors();
  // Only the reel row "7,4" is absent; the line row "7,5" is there, hence a single error. The
  // default damage of 0 makes the limit 0 * 35 = 0, although the percent was read.
  const auto missing = rods.GetRodUpgradeBalancing(7, 4, 5);
  EXPECT_EQ(missing->Damage(), 0);
  EXPECT_EQ(missing->LowerLimitDamage(), 0.0f);
  ASSERT_EQ(StorageErrors().size(), 1u);
  EXPECT_THAT(StorageErrors()[0], StartsWith("Grid 'RodSpeedUpgradeGSI' not contains key '"));
}

// The first line level is the row with level 1, not the first row in the table: "7,2" stands
// before "7,1" and carries other values, 9.0 and 8, that must not turn up.
TEST_F(RodBalancingTest, ARodIsItsRowWithItsFirstLineLevel) {
  Load({{"RodGSI", RodRows(7, {{7, {{"LocationIds", {2, 3}}, {"SpriteId", "rod_7"}, {"Rarity", "Rare"}, {"ComboConfigId", 4}}},
                               {2, {{"SpriteId", "rod_2"}}}})},
        {"RodComboUpgradeGSI",
         Rows({{"7,2", {{"RodSpeedTap", 9.0}, {"ComboId", 8}}},
               {"7,1", {{"RodSpeedTap", 1.5}, {"RodTapSpeedingDuration", 0.25}, {"RodMaxTapAccumulation", 6},
                        {"RodSpeedHold", 0.8}, {"HoldActivateTime", 0.4}, {"TimeCycle", 1.1}, {"TapCoefficients", {1.0, 0.75}},
                        {"ZoneIdDecreasing", 3}, {"ZoneIdDecreasingDeltaMin", 0.01}, {"ZoneIdDecreasingDeltaMax", 0.03},
                        {"ComboId", 2}, {"LongHoldMechanicsConfigId", 6}, {"WellDoneTextId", 9}}},
               {"2,1", {{"RodSpeedTap", 2.0}}}})}});
  const auto rod = rods.GetRodBalancing(7);
  EXPECT_EQ(rod->LocationsId(), (std::vector<int16_t>{2, 3}));
  EXPECT_EQ(rod->SpriteId(), "rod_7");
  EXPECT_EQ(rod->Rarity(), ItemRarity::Rare);
  // ComboConfigId comes from the rod's own row and ComboId from its line row. They hold 4 and 2
  // here so that one can't pass for the other.
  EXPECT_EQ(rod->ComboConfigId(), 4);
  EXPECT_FLOAT_EQ(rod->RodSpeedTap(), 1.5f);
  EXPECT_FLOAT_EQ(rod->RodTapSpeedingDuration(), 0.25f);
  EXPECT_EQ(rod->RodMaxTapAccumulation(), 6);
  EXPECT_FLOAT_EQ(rod->RodSpeedHold(), 0.8f);
  EXPECT_FLOAT_EQ(rod->HoldActivateTime(), 0.4f);
  EXPECT_FLOAT_EQ(rod->TimeCycle(), 1.1f);
  EXPECT_EQ(rod->TapCoefficients(), (std::vector<float>{1.0f, 0.75f}));
  EXPECT_EQ(rod->ZoneIdDecreasing(), 3);
  EXPECT_FLOAT_EQ(rod->ZoneIdDecreasingDeltaMin(), 0.01f);
  EXPECT_FLOAT_EQ(rod->ZoneIdDecreasingDeltaMax(), 0.03f);
  EXPECT_EQ(rod->ComboId(), 2);
  EXPECT_EQ(rod->LongHoldMechanicsConfigId(), 6);
  EXPECT_EQ(rod->WellDoneTextId(), 9);
  EXPECT_FLOAT_EQ(player_state::IRodConfigExtensions::GetMaxTapAccumulationTime(*rod), 1.5f);

  // Every rod, keyed by its row, in table order, each with its own first line.
  const auto all = rods.GetAllRods();
  ASSERT_EQ(all.size(), 7u);
  EXPECT_EQ(rods.GetRodIds().size(), 7u);
  // The list is in table order, so index 6 is rod 7, even though the test gave rod 7 before rod 2.
  EXPECT_EQ(rods.GetRodIds()[6], ItemTypeItemId(Enums::ItemType::Rod, 7));
  EXPECT_EQ((*all.Find(ItemTypeItemId(Enums::ItemType::Rod, 2)))->SpriteId(), "rod_2");
  // Rod 2 has its own "2,1" row with 2.0; a line row shared by all rods would show rod 7's 1.5.
  EXPECT_FLOAT_EQ((*all.Find(ItemTypeItemId(Enums::ItemType::Rod, 2)))->RodSpeedTap(), 2.0f);
  EXPECT_EQ((*all.Find(ItemTypeItemId(Enums::ItemType::Rod, 7)))->ComboId(), 2);

  // A rod the table lacks: both default rows, both lines.
  ClearStorageErrors();
  EXPECT_EQ(rods.GetRodBalancing(9)->SpriteId(), "");
  // The order of the errors is the order of the reads: the rod's row first, then its line row.
  ASSERT_EQ(StorageErrors().size(), 2u);
  EXPECT_THAT(StorageErrors()[0], StartsWith("Grid 'RodGSI' not contains key '"));
  EXPECT_THAT(StorageErrors()[1], StartsWith("Grid 'RodComboUpgradeGSI' not contains key '"));
}

// Rod 7's rows stand as step 2, then step 1, with a row of rod 8 between them. The list must skip
// the foreign row and must not sort, so index 0 is step 2.
TEST_F(RodBalancingTest, StepsKeepTheTableOrderAndConvertTheirValues) {
  Load({{"RodComboUpgradeGSI", Rows({{"7,2", {{"NormalizedDisplayValue", 5000}, {"LowerLimitDamagePercent", 50},
                                              {"UpperLimitDamagePercent", 150}, {"DisplayValue", 10.0}}},
                                     {"8,1", {{"NormalizedDisplayValue", 1000}}},
                                     {"7,1", {{"NormalizedDisplayValue", 2500}, {"LowerLimitDamagePercent", 35},
                                              {"UpperLimitDamagePercent", 120}, {"DisplayValue", 5.0},
                                              {"UpgradePrice", {"Currency,1,300", "LineRodPart,7,6"}}}}})},
        {"RodPowerUpgradeGSI", Rows({{"7,1", {{"PowerValue", 1.25}, {"NormalizedDisplayValue", 10000}}}})},
        {"RodBoosterBonusUpgradeGSI", Rows({{"7,1", {{"BoosterEffects", {"Weight:0.05", "Speed:0.1"}}}}})},
        {"RodSpeedUpgradeGSI", Rows({{"7,1", {{"Damage", 10}, {"CastSpeedCoef", 1.1}, {"PullSpeedCoef", 1.2}}}})}});
  const auto lines = rods.GetRodLineUpgrades(7);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Step, 2);
  EXPECT_EQ(lines[1].Step, 1);
  // The step with number 1 is the second element. The reference points into lines, which has to
  // outlive it.
  const auto& first = lines[1];
  EXPECT_EQ(first.RodId, 7);
  // The table stores this value in ten-thousandths: 2500 / 10000 = 0.25.
  EXPECT_FLOAT_EQ(first.NormalizedDisplayValue, 0.25f);
  // A step divides the percents by 100, 35 becoming 0.35, while a fight's tuning multiplies the
  // same column as a whole number. Changing the conversion in one place must not touch the other.
  EXPECT_FLOAT_EQ(first.LowerLimitDamagePercent, 0.35f);
  EXPECT_FLOAT_EQ(first.UpperLimitDamagePercent, 1.2f);
  EXPECT_FLOAT_EQ(first.DisplayValue, 5.0f);
  // Each price string becomes one item, in the order of the row: 300 of the soft currency, then 6
  // line parts of rod 7.
  EXPECT_EQ(first.Price, (std::vector<ItemValue>{ItemValue(Enums::CurrencyItemType::Soft, 300),
                                                 ItemValue(Enums::ItemType::LineRodPart, int16_t{7}, 6)}));
  EXPECT_FLOAT_EQ(lines[0].NormalizedDisplayValue, 0.5f);
  // The lookup goes by step number: 1 finds the second element of the list, where a position would
  // find nothing different from step 1 only by chance of sorting.
  EXPECT_EQ(rods.GetRodLineUpgradeAtStep(7, 1), first);
  EXPECT_EQ(rods.GetRodLineUpgrades(7), lines);

  const auto pole = rods.GetRodPoleUpgradeAtStep(7, 1);
  EXPECT_FLOAT_EQ(pole.PowerValue, 1.25f);
  EXPECT_FLOAT_EQ(pole.NormalizedDisplayValue, 1.0f);
  const auto handle = rods.GetRodHandleUpgradeAtStep(7, 1);
  ASSERT_EQ(handle.BoosterEffects.size(), 2u);
  // Each "name:value" string becomes an entry keyed by the booster type of that name.
  EXPECT_FLOAT_EQ(*handle.BoosterEffects.Find(Enums::BoosterTypeEnum::Weight), 0.05f);
  EXPECT_FLOAT_EQ(*handle.BoosterEffects.Find(Enums::BoosterTypeEnum::Speed), 0.1f);
  const auto reel = rods.GetRodReelUpgradeAtStep(7, 1);
  EXPECT_EQ(reel.Damage, 10);
  EXPECT_FLOAT_EQ(reel.CastSpeedCoefficient, 1.1f);
  EXPECT_FLOAT_EQ(reel.PullSpeedCoefficient, 1.2f);

  // A rod without rows has no steps; a step without a row is no step.
  EXPECT_TRUE(rods.GetRodPoleUpgrades(9).empty());
  EXPECT_EQ(rods.GetRodHandleUpgrades(7).size(), 1u);
  EXPECT_EQ(rods.GetRodReelUpgrades(7).size(), 1u);
  // Each call asks for a step without a row. Rod 8 has a line row but no handle row, so the parts
  // must be looked up in their own tables. Step 257 is 256 + 1: cut to one byte it would become 1
  // and wrongly match rod 7's only reel step.
  const std::function<void()> missingSteps[] = {[&] { rods.GetRodLineUpgradeAtStep(7, 3); },
                                                [&] { rods.GetRodPoleUpgradeAtStep(7, 2); },
                                                [&] { rods.GetRodHandleUpgradeAtStep(8, 1); },
                                                [&] { rods.GetRodReelUpgradeAtStep(7, 257); }};
  for (const auto& missing : missingSteps) {
    // The catch is written out because the message is checked too. A call that returns is recorded
    // as a failure, and an exception of another type leaves the test body and fails it as well.
    try {
      missing();
      ADD_FAILURE() << "no error";
    } catch (const platform::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "Sequence contains no matching element");
    }
  }
}

// A modifier row carries its damage limits as plain values: 0.25 is returned as it is stored, not
// multiplied by the row's damage of 30 as in a fight's tuning.
TEST_F(RodBalancingTest, AModifierRowIsReadWholeAndAMissingOneIsAnError) {
  Load({{"RodModifierGSI", Rows({{"1,1", WithSharedFloats({{"Type", "Add"}, {"Damage", 30}, {"PowerMoveDamage", 40},
                                                          {"PowerMoveCombo", 7}, {"LowerLimitDamage", 0.25},
                                                          {"UpperLimitDamage", 0.75}, {"BreakingPoint", 100},
                                                          {"CollectionItemChance", 0.05}, {"Luck", 2},
                                                          {"AutoCatchChance", 3}, {"RodRotatePowerIncrease", 0.1},
                                                          {"RodTapPowerIncrease", 0.2}})}})}});
  const auto config = rods.GetRodUpgradeModificationBalancing(1, 1);
  EXPECT_EQ(config->Damage(), 30);
  EXPECT_EQ(config->PowerMoveDamage(), 40);
  EXPECT_EQ(config->PowerMoveCombo(), 7);
  EXPECT_FLOAT_EQ(config->LowerLimitDamage(), 0.25f);
  EXPECT_FLOAT_EQ(config->UpperLimitDamage(), 0.75f);
  EXPECT_FALSE(config->UpgradePrice());
  EXPECT_FALSE(config->Rewards());
  ExpectSharedFloats(*config);
  // The values checked below are read through the concrete type. A cast to a reference throws if
  // the provider returned another type, and the reference is valid only while config holds the
  // object.
  const auto& modifier = dynamic_cast<const RodUpgradeModifierStorageProvider&>(*config);
  EXPECT_EQ(modifier.BreakingPoint(), 100);
  EXPECT_FLOAT_EQ(modifier.CollectionItemChance(), 0.05f);
  EXPECT_EQ(modifier.Luck(), 2);
  EXPECT_EQ(modifier.AutoCatchChance(), 3);
  EXPECT_FLOAT_EQ(modifier.RodRotatePowerIncrease(), 0.1f);
  EXPECT_FLOAT_EQ(modifier.RodTapPowerIncrease(), 0.2f);

  // The list of errors is emptied first, so that the check at the end sees only what the failing
  // call reported.
  ClearStorageErrors();
  try {
    rods.GetRodUpgradeModificationBalancing(1, 2);
    ADD_FAILURE() << "no error";
  } catch (const platform::KeyNotFoundException& e) {
    EXPECT_STREQ(e.what(), "Rod id 1 at level 2 has no modifiers");
  }
  EXPECT_TRUE(StorageErrors().empty()) << "the key is checked, no default row read";
}

// Very large numbers in a modifier row mean that the base value stays: 100000000 for the whole
// number, 1e9 and 3.4028235e38 for the floats. Zero and negative numbers are real values and do
// override, so a test for "not zero" or "positive" would not do.
TEST_F(RodBalancingTest, AModifierRowOverridesExactlyTheValuesBelowTheMask) {
  Load({{"RodSpeedUpgradeGSI", Rows({{"1,1", {{"Damage", 120}}}})},
        {"RodComboUpgradeGSI", Rows({{"1,1", WithSharedFloats({{"LowerLimitDamagePercent", 50}, {"PowerMoveDamage", 20}})}})},
        {"RodModifierGSI", Rows({{"1,2", {{"Damage", 100000000}, {"PowerMoveDamage", 0}, {"RedZone", 0.7},
                                          {"TimeToBreakTheLine", 1e9}, {"RodStartPowerMin", -1.0},
                                          {"LowerLimitDamage", 3.4028235e38}}}})}});
  // The base tuning goes first and the modifier second; swapped, the large numbers would be the
  // values to fall back on.
  const RodUpgradeConfigDecorator tuned(rods.GetRodUpgradeBalancing(1, 1, 1), rods.GetRodUpgradeModificationBalancing(1, 2));
  EXPECT_EQ(tuned.Damage(), 120);
  EXPECT_EQ(tuned.PowerMoveDamage(), 0);
  EXPECT_FLOAT_EQ(tuned.RedZone(), 0.7f);
  // 1e9 leaves the base value, which WithSharedFloats set to 0.5 + 6 for this column.
  EXPECT_FLOAT_EQ(tuned.TimeToBreakTheLine(), 6.5f);
  EXPECT_FLOAT_EQ(tuned.RodStartPowerMin(), -1.0f);
  // The kept limit is the base's product, 120 * 50 = 6000.
  EXPECT_FLOAT_EQ(tuned.LowerLimitDamage(), 6000.0f);
  // A column the row leaves out reads 0, which overrides.
  EXPECT_FLOAT_EQ(tuned.RedZoneEnd(), 0.0f);
}

// Rod 1 is filled in with an empty row, so the description has to come from the row of the rod
// asked for and not from the first one.
TEST_F(RodBalancingTest, TheDescriptionNamesTheRodInTheCurrentLanguage) {
  Load({{"RodGSI", RodRows(2, {{2, {{"Name", {{"EN", "Carbon Spinner"}}}, {"SpriteId", "rod_2"}, {"Rarity", "Uncommon"}}}})}});
  EXPECT_EQ(rods.GetRodInformation(2), (RodInformation{2, "Carbon Spinner", "rod_2", ItemRarity::Uncommon}));
}

// 0.5 is the case to watch: turned into a whole number before the comparison it would be 0 and
// read as false. The negative value rules out a test for "greater than zero".
TEST_F(RodBalancingTest, ZeroTensionBreaksTheLineForAnyValueButZero) {
  for (const auto& [stored, breaks] : {std::pair{0.0, false}, {0.5, true}, {-1.0, true}, {3.0, true}}) {
    // The store is replaced on each pass while the provider stays the same, so an answer kept from
    // the pass before would fail. Printing the stored value tells which case it was.
    Load({{"FishingConfigGSI", ShippedRows("FishingConfigGSI", {{"ZeroZoneTensionFail", {{"Value", stored}}}})}});
    EXPECT_EQ(rods.ZeroTensionBreaksLine(), breaks) << stored;
  }
}

}  // namespace
}  // namespace game::services::balancing::testing
