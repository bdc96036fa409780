// The rod provider answered from the editor-set settings while their switch
// is on, and from the tables otherwise.
#include <gmock/gmock.h>

#include "game/services/balancing/rod_balancing_scriptable_obj_provider_decorator.h"
#include "game/services/balancing/rod_balancing_storage_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "platform/system/exceptions.h"

namespace game::services::balancing::testing {
namespace {

using player_state::RodPartData;

// Each accessor reads a public field at the time of the call, so a test can change the settings
// after the decorator has been built around them. The four lists are handed out by reference and
// live as long as this object.
class LocalSettings final : public IRodUpgradeLocalSettings {
 public:
  RodConfigPtr RodConfig() const override { return rod; }
  RodUpgradeConfigPtr RodUpgradeConfig() const override { return tuning; }
  bool OverrideRodConfig() const override { return overrideRodConfig; }
  const std::vector<RodPoleUpgrade>& PoleUpgrades() const override { return poles; }
  const std::vector<RodReelUpgrade>& ReelUpgrades() const override { return reels; }
  const std::vector<RodHandleUpgrade>& HandleUpgrades() const override { return handles; }
  const std::vector<RodLineUpgrade>& LineUpgrades() const override { return lines; }

  bool overrideRodConfig = true;
  RodConfigPtr rod;
  // The tests compare this by pointer, so its default values don't matter; only its identity does.
  RodUpgradeConfigPtr tuning = std::make_shared<player_state::RodUpgradeConfigData>();
  std::vector<RodPoleUpgrade> poles;
  std::vector<RodReelUpgrade> reels;
  std::vector<RodHandleUpgrade> handles;
  std::vector<RodLineUpgrade> lines;
};

// The rod id is 0, so a step that comes back with another id shows that the decorator filled it
// in. Part(1, 5) is step 1 with 5 and 0.5 as its last two values.
RodPartData Part(int16_t step, float display) { return RodPartData{0, step, {}, display, display / 10}; }

class RodBalancingScriptableObjProviderDecoratorTest : public BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    Load({{"RodGSI", Rows({{"1", {{"SpriteId", "rod_1"}, {"Name", {{"EN", "Willow"}}}}},
                           {"2", {{"SpriteId", "asset_rod"}}}})},
          {"RodComboUpgradeGSI", Rows({{"1,1", {{"RodSpeedTap", 1.0}}}})},
          {"RodSpeedUpgradeGSI", Rows({{"1,1", {{"Damage", 10}}}})},
          {"RodPowerUpgradeGSI", Rows({{"1,1", {{"PowerValue", 1.25}}}})}});
    // This has to follow Load, because the asset's rod is taken from the table's row 2. Its sprite
    // differs from rod 1's, which lets the tests tell the two sources apart.
    settings->rod = original->GetRodBalancing(2);
    // The step numbers 1 and 3 leave a gap on purpose: position 1 holds step 3, so a lookup by
    // position and one by step number give different answers.
    settings->poles = {{Part(1, 5), 1.5f}, {Part(3, 7), 2.5f}};
    settings->reels = {{Part(1, 4), 10, 1.1f, 1.2f}};
    settings->handles = {{Part(2, 6), {}}};
    settings->lines = {{Part(1, 3), 0.35f, 1.5f}, {Part(2, 8), 0.4f, 1.6f}};
  }

  std::shared_ptr<RodBalancingStorageProvider> original = std::make_shared<RodBalancingStorageProvider>();
  std::shared_ptr<LocalSettings> settings = std::make_shared<LocalSettings>();
  // Members are initialized in the order of their declaration, so this one must stay below the two
  // it is built from.
  RodBalancingScriptableObjProviderDecorator decorator{original, settings};
};

// Rod 42 has no row in the tables and still gets the asset's rod. The configurations are compared
// as pointers, so the very objects of the settings must come back, not equal copies.
TEST_F(RodBalancingScriptableObjProviderDecoratorTest, WithTheSwitchOnEveryRodAndLevelIsTheAssets) {
  EXPECT_EQ(decorator.GetRodBalancing(1), settings->rod);
  EXPECT_EQ(decorator.GetRodBalancing(42), settings->rod);
  EXPECT_EQ(decorator.GetRodUpgradeBalancing(1, 1, 1), settings->tuning);
  // No modifier row is asked for, so none is missing.
  EXPECT_EQ(decorator.GetRodUpgradeModificationBalancing(1, 2), settings->tuning);

  // Steps: copies of the asset's, in its order, under the rod asked for;
  // a step is a position in the asset's list.
  const auto poles = decorator.GetRodPoleUpgrades(7);
  ASSERT_EQ(poles.size(), 2u);
  EXPECT_EQ(poles[0], player_state::WithRodId(settings->poles[0], 7));
  EXPECT_EQ(poles[1], player_state::WithRodId(settings->poles[1], 7));
  EXPECT_EQ(settings->poles[0].RodId, 0) << "the asset's own steps are left alone";
  // Position 1 is the second pole, whose own number is 3.
  EXPECT_EQ(decorator.GetRodPoleUpgradeAtStep(7, 1).Step, 3);
  EXPECT_EQ(decorator.GetRodLineUpgradeAtStep(9, 0), player_state::WithRodId(settings->lines[0], 9));
  EXPECT_EQ(decorator.GetRodLineUpgrades(9).size(), 2u);
  EXPECT_EQ(decorator.GetRodReelUpgradeAtStep(4, 0).RodId, 4);
  EXPECT_EQ(decorator.GetRodReelUpgrades(4).size(), 1u);
  EXPECT_EQ(decorator.GetRodHandleUpgradeAtStep(5, 0).Step, 2);
  EXPECT_EQ(decorator.GetRodHandleUpgrades(5)[0].RodId, 5);
  // Two poles make 0 and 1 the valid positions, so 2 is the first one past the end. A negative
  // position is refused with the same exception.
  EXPECT_THROW(decorator.GetRodPoleUpgradeAtStep(7, 2), platform::IndexOutOfRangeException);
  EXPECT_THROW(decorator.GetRodLineUpgradeAtStep(7, -1), platform::IndexOutOfRangeException);

  // The rod list, descriptions and the tension rule stay the tables'.
  EXPECT_EQ(decorator.GetRodIds().size(), 2u);
  // The same rod 1 for which GetRodBalancing gave the asset's configuration keeps its table sprite
  // in the full list.
  EXPECT_EQ((*decorator.GetAllRods().Find(ItemTypeItemId(Enums::ItemType::Rod, 1)))->SpriteId(), "rod_1");
  EXPECT_EQ(decorator.GetRodInformation(1).Name, "Willow");
}

TEST_F(RodBalancingScriptableObjProviderDecoratorTest, WithTheSwitchOffEverythingIsTheWrappedProviders) {
  // The decorator already exists here, so the switch has to be read at each call and not once at
  // construction.
  settings->overrideRodConfig = false;
  EXPECT_EQ(decorator.GetRodBalancing(1)->SpriteId(), "rod_1");
  EXPECT_EQ(decorator.GetRodUpgradeBalancing(1, 1, 1)->Damage(), 10);
  // No modifier table row was loaded, so the wrapped provider's exception must come through; with
  // the switch on, the same call returned the asset's tuning.
  EXPECT_THROW(decorator.GetRodUpgradeModificationBalancing(1, 2), platform::KeyNotFoundException);
  const auto poles = decorator.GetRodPoleUpgrades(1);
  ASSERT_EQ(poles.size(), 1u);
  EXPECT_FLOAT_EQ(poles[0].PowerValue, 1.25f);
  // The argument is a step number again, not a position. The table has only step 1 for rod 1, and
  // the asset's step 3 must not be found in its place; the exception type differs from the asset
  // path's as well.
  EXPECT_THROW(decorator.GetRodPoleUpgradeAtStep(1, 3), platform::InvalidOperationException);
  EXPECT_TRUE(decorator.GetRodLineUpgrades(7).empty());
}

}  // namespace
}  // namespace game::services::balancing::testing
