// The combo of a rod at a line level, its points coefficient, and the rod's
// pulling-assist zones.
#include <gmock/gmock.h>

#include <limits>

#include "game/services/balancing/ai_puller/ai_puller_balancing_storage_provider.h"
#include "game/services/balancing/combo/combo_balancing_storage_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "platform/system/exceptions.h"

namespace game::services::balancing::testing {
namespace {

// LoadCombo links the tables by key. A rod's ComboConfigId picks the ComboConfigGSI row and the
// first half of the ComboGSI keys, while the "rod,level" row gives the WellDoneTextId, which is
// the first half of the WellDoneTextGSI keys.
class ComboBalancingTest : public BalancingTest {
 protected:
  // Rods 1 and 2 share combo configuration 1; their first line levels name
  // well-done groups 7 and 8 (and another combo, which is not read).
  void LoadCombo(json comboConfig, json steps, double activation = 3.9) {
    // Combo 2 is there to be noticed if it is read by mistake: with its coefficient of 9.0, a
    // limit of 3.0 would give a cap of 0 and not 12.
    Load({{"RodGSI", Rows({{"1", {{"ComboConfigId", 1}}}, {"2", {{"ComboConfigId", 1}}}})},
          {"RodComboUpgradeGSI", Rows({{"1,1", {{"WellDoneTextId", 7}, {"ComboId", 2}}}, {"2,1", {{"WellDoneTextId", 8}}}})},
          {"ComboConfigGSI", Rows({{"1", std::move(comboConfig)}, {"2", {{"Coefficient", 9.0}}}})},
          {"ComboGSI", std::move(steps)},
          {"WellDoneTextGSI", Rows({{"7,0", {{"Bonus", 2}}}, {"7,1", {{"Bonus", 5}}}, {"8,0", {{"Bonus", 11}}}})},
          {"FishingConfigGSI", ShippedRows("FishingConfigGSI", {{"FishingCountForComboActivation", {{"Value", activation}}}})}});
  }
  ComboBalancingStorageProvider combo;
};

// With steps at 0, 50 and 100, a bonus of 49 still takes 1, 50 takes 3, and 250 stays on the last
// step with 6. Below the first step, as with 5 against 10, or with no steps at all, the decrease
// is 0. The row "2,1" belongs to another configuration, and its 99 must not appear.
TEST_F(ComboBalancingTest, TheDecreaseIsThatOfTheLastStepTheBonusReaches) {
  const struct {
    const char* name;
    json steps;
    std::vector<std::pair<int32_t, int32_t>> bonusToDecrease;
  } cases[] = {
      {"steps from 0", Rows({{"1,1", {{"ComboBonus", 0}, {"DecreaseValue", 1}}}, {"1,2", {{"ComboBonus", 50}, {"DecreaseValue", 3}}},
                             {"1,3", {{"ComboBonus", 100}, {"DecreaseValue", 6}}}, {"2,1", {{"ComboBonus", 0}, {"DecreaseValue", 99}}}}),
       {{0, 1}, {49, 1}, {50, 3}, {250, 6}}},
      {"steps from 10", Rows({{"1,1", {{"ComboBonus", 10}, {"DecreaseValue", 1}}}}), {{5, 0}, {10, 1}}},
      {"no steps", Rows({}), {{0, 0}, {500, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadCombo({{"Coefficient", 0.25}, {"PointsCoeffLimit", 3.0}}, c.steps);
    const auto config = combo.GetComboConfig(1, 1);
    for (const auto& [bonus, decrease] : c.bonusToDecrease) EXPECT_EQ(config->GetComboDecreaseValue(bonus), decrease) << bonus;
  }
}

TEST_F(ComboBalancingTest, TheRodsConfigurationGivesTheStepsAndTheLineLevelOnlyTheWellDoneGroup) {
  LoadCombo({{"Coefficient", 0.25}, {"PointsCoeffLimit", 3.0}, {"BonusMin", -4}},
            Rows({{"1,1", {{"ComboBonus", 0}, {"DecreaseValue", 1}}}, {"2,1", {{"ComboBonus", 0}, {"DecreaseValue", 99}}}}));
  const auto first = combo.GetComboConfig(1, 1);
  const auto second = combo.GetComboConfig(2, 1);
  ASSERT_EQ(first->ComboValues().size(), 1u);
  ASSERT_EQ(second->ComboValues().size(), 1u);
  // Both rods give 1 because they share configuration 1. A lookup by rod id would give the second
  // rod the 99 of row "2,1".
  EXPECT_EQ(first->ComboValues()[0]->DecreaseValue(), 1);
  EXPECT_EQ(second->ComboValues()[0]->DecreaseValue(), 1);
  // The map goes from the second half of the key to the bonus, so rows "7,0" and "7,1" become 0 to
  // 2 and 1 to 5.
  EXPECT_EQ(first->ComboIncreaseValues(), (ComboIncreaseValues{{0, 2}, {1, 5}}));
  EXPECT_EQ(second->ComboIncreaseValues(), (ComboIncreaseValues{{0, 11}}));
  EXPECT_EQ(first->WellDoneTextId(), 7);
  EXPECT_EQ(first->GetComboIncreaseValue(1), 5);
  // Group 8 has only entry 0, and a missing entry throws instead of falling back to the last one.
  EXPECT_THROW(second->GetComboIncreaseValue(1), platform::KeyNotFoundException);
  EXPECT_EQ(first->BonusMin(), -4);
  // The default activation value of 3.9 is truncated, not rounded to 4.
  EXPECT_EQ(first->FishingCountForActivation(), 3);
  // The limit divided by the coefficient: 3.0 / 0.25 = 12.
  EXPECT_EQ(first->MaxPossibleCombo(), 12);
}

// A zero coefficient makes the division infinite for a limit of 3.0 and not-a-number for 0.0. A
// plain C++ cast of either to an integer is undefined, so the results are pinned here: the
// smallest int32 for infinity and 0 for not-a-number.
TEST_F(ComboBalancingTest, TheCapOverTheCoefficientFollowsTheConversionRule) {
  const struct {
    double coefficient;
    double limit;
    int32_t expected;
  } cases[] = {{0.25, 3.0, 12}, {0.0, 3.0, std::numeric_limits<int32_t>::min()}, {0.0, 0.0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    LoadCombo({{"Coefficient", c.coefficient}, {"PointsCoeffLimit", c.limit}}, Rows({}));
    EXPECT_EQ(combo.GetComboConfig(1, 1)->MaxPossibleCombo(), c.expected);
  }
}

TEST_F(ComboBalancingTest, ThePointsCoefficientGrowsWithTheBonusUpToItsLimit) {
  LoadCombo({{"Coefficient", 0.0625}, {"PointsCoeffLimit", 2.0}}, Rows({}));
  // The factor is 1 plus bonus times coefficient: 8 * 0.0625 = 0.5 gives 1.5. For 20 the sum would
  // be 2.25, and the limit of 2.0 caps the whole factor, not just the added part.
  EXPECT_DOUBLE_EQ(combo.CalculateComboCoefficient(0, 1), 1.0);
  EXPECT_DOUBLE_EQ(combo.CalculateComboCoefficient(8, 1), 1.5);
  EXPECT_DOUBLE_EQ(combo.CalculateComboCoefficient(20, 1), 2.0);
}

class AiPullerBalancingTest : public BalancingTest {};

TEST_F(AiPullerBalancingTest, ARodsZonesComeByPriorityEqualOnesInTableOrderAndAreReadAtEachEnumeration) {
  // The keys are "rod,zone". Zones 1 and 5 of rod 3 tie at priority 2 and must keep their table
  // order after zone 2 with priority 0; the row of rod 1 must be left out.
  const auto store = [this](double influence, int32_t version) {
    Load({{"RodTensionGSI", Rows({{"3,1", {{"Priority", 2}, {"TensionZoneMin", 0.1}}},
                                  {"3,2", {{"Priority", 0}, {"TensionInfluence", influence}}},
                                  {"1,1", {{"Priority", 1}}},
                                  {"3,5", {{"Priority", 2}, {"FishSpeedInfluence", 0.5}}}})}},
         version);
  };
  store(1.5, 1);
  const std::shared_ptr<IAiPullerBalancingProvider> provider = Facade();
  const auto config = provider->GetAiPullerConfigForRod(3);
  const auto entries = config->Entries();
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry->ZoneName());
  EXPECT_EQ(names, (std::vector<std::string>{"rod:3, zone: 2", "rod:3, zone: 1", "rod:3, zone: 5"}));
  EXPECT_EQ(entries[0]->ZoneId(), 2);
  EXPECT_FLOAT_EQ(entries[0]->TensionInfluence(), 1.5f);
  EXPECT_FLOAT_EQ(entries[1]->TensionZoneMin(), 0.1f);
  EXPECT_FLOAT_EQ(entries[2]->FishSpeedInfluence(), 0.5f);
  // A second enumeration reads the table again.
  store(2.5, 2);
  // Uses the config obtained before the second store was loaded. It gives new entry objects with
  // 2.5, so the config must not keep the entries of its first enumeration.
  const auto again = config->Entries();
  EXPECT_NE(again[0], entries[0]);
  EXPECT_FLOAT_EQ(again[0]->TensionInfluence(), 2.5f);
  // A rod without zones still gets a config object, with no entries in it, and not null.
  EXPECT_TRUE(provider->GetAiPullerConfigForRod(9)->Entries().empty());
}

TEST_F(AiPullerBalancingTest, TheDecoratorAnswersWithTheAssetForEveryRodWhileItsSwitchIsOn) {
  Load({{"RodTensionGSI", Rows({{"3,1", {{"Priority", 2}}}})}});
  auto asset = std::make_shared<IAiPullerRodConfigSriptableObjProvider>();
  AiPullerBalancingScriptableObjDecoratorProvider decorator(std::make_shared<AiPullerBalancingStorageProvider>(), asset);
  EXPECT_EQ(decorator.GetAiPullerConfigForRod(3)->Entries().size(), 1u);
  // The switch is turned on after the decorator was built and after it had answered once, so it
  // must be read at each call. While it is on, the table is not consulted: rod 9, which has no
  // row, gets the asset too.
  asset->OverrideSettings = true;
  EXPECT_EQ(decorator.GetAiPullerConfigForRod(3), asset);
  EXPECT_EQ(decorator.GetAiPullerConfigForRod(9), asset);
}

}  // namespace
}  // namespace game::services::balancing::testing
