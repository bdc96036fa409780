/*
 * Checks the rod upgrade settings asset in three ways: its built-in tables, its values read from
 * JSON, and its use as the source behind a balancing decorator. The expected numbers are written
 * out by hand, so a change to a default table has to be repeated here.
 */
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/services/balancing/testing/no_rods.h"
#include "platform/system/exceptions.h"

namespace game::fishing::pulling {
namespace {

TEST(RodUpgradeLocalSettings, TheDefaultTablesHoldTenPricedSteps) {
  const auto settings = std::make_shared<RodUpgradeLocalSettings>();
  // An assertion that stops the test, because the lines below index up to row 9.
  ASSERT_EQ(settings->ReelUpgrades().size(), 10u);
  const auto& reel = settings->ReelUpgrades();
  EXPECT_FLOAT_EQ(reel[0].CastSpeedCoefficient, 1);
  EXPECT_FLOAT_EQ(reel[0].PullSpeedCoefficient, 1);
  EXPECT_FLOAT_EQ(reel[9].CastSpeedCoefficient, 0.1f);
  EXPECT_EQ(reel[9].Damage, 100);
  EXPECT_EQ(settings->PoleUpgrades()[0].Price.at(0).Value, 100);
  EXPECT_EQ(settings->LineUpgrades()[9].Price.at(0).Value, 1000);
  EXPECT_FLOAT_EQ(settings->HandleUpgrades()[3].DisplayValue, 25);
  EXPECT_FLOAT_EQ(settings->PoleUpgrades()[0].NormalizedDisplayValue, 1.0f / 25);
  EXPECT_FLOAT_EQ(settings->LineUpgrades()[9].NormalizedDisplayValue, 1.0f / 16);
  EXPECT_FLOAT_EQ(settings->LineUpgrades()[0].LowerLimitDamagePercent, 1.0f / 15);
  EXPECT_EQ(settings->HandleUpgrades()[0].BoosterEffects.size(), 5u);
  // The first list gets an element and the second read is still empty, so callers cannot change
  // each other's list.
  auto first = settings->UpgradePrice();
  first->emplace_back();
  EXPECT_TRUE(settings->UpgradePrice()->empty()) << "each read is a new empty list";
}

TEST(RodUpgradeLocalSettings, DesignerValuesFillTheAssetAndAWrongKindRefusesIt) {
  const auto settings = RodUpgradeLocalSettings::FromJson(nlohmann::json::parse(
      R"({"OverrideRodConfig": true, "Damage": 7, "RodSpeedTap": 0.75, "TapCoefficients": [1, 0.5], "SpriteId": "rod_x"})"));
  EXPECT_TRUE(settings->OverrideRodConfig());
  EXPECT_EQ(settings->RodUpgradeConfig()->Damage(), 7);
  EXPECT_FLOAT_EQ(settings->RodConfig()->RodSpeedTap(), 0.75f);
  // The vectors are compared exactly, which works because 1 and 0.5 have exact float values.
  EXPECT_EQ(settings->TapCoefficients(), (std::vector<float>{1, 0.5f}));
  EXPECT_EQ(settings->SpriteId(), "rod_x");
  // A string where a number belongs throws instead of leaving the default in place.
  EXPECT_THROW(RodUpgradeLocalSettings::FromJson(nlohmann::json::parse(R"({"Damage": "ten"})")), platform::FormatException);
  EXPECT_FLOAT_EQ(TutorialDuel3Settings::FromJson(nlohmann::json::parse(R"({"DelayBeforeStart": 2.5})"))->DelayBeforeStart, 2.5f);
}

TEST(RodUpgradeLocalSettings, TheDecoratorAnswersFromTheAssetAndRefusesAStepPastItsTable) {
  auto settings = std::make_shared<RodUpgradeLocalSettings>();
  // The override is switched on directly in the asset; the wrapped provider is the NoRods test
  // double.
  settings->_overrideRodConfig = true;
  services::balancing::RodBalancingScriptableObjProviderDecorator decorator(std::make_shared<services::balancing::testing::NoRods>(), settings);
  // This compares pointers: the decorator hands out the asset itself, not a copy.
  EXPECT_EQ(decorator.GetRodBalancing(5), settings);
  // Steps count from 0, so 9 is the last of ten rows and 10 the first one refused.
  EXPECT_EQ(decorator.GetRodReelUpgradeAtStep(5, 9).RodId, 5);
  EXPECT_THROW(decorator.GetRodReelUpgradeAtStep(5, 10), platform::IndexOutOfRangeException);
}

}  // namespace
}  // namespace game::fishing::pulling
