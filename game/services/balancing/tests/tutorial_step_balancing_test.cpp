// The pulling tutorials' timing from their single-row tables, and the
// decorators over the tutorial's editor assets.
#include <gmock/gmock.h>

#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/balancing/tutorial_steps/tutorial_step_configs.h"

namespace game::services::balancing::testing {
namespace {

// Adds nothing to its base; the loading helpers and the facade come from BalancingTest, and the
// separate name gives these tests their own suite.
class TutorialStepBalancingTest : public BalancingTest {};

// Covers two promises together: a getter builds a new configuration per call, and a configuration
// already handed out does not follow a later table load.
TEST_F(TutorialStepBalancingTest, EachCallReadsTheRowIntoANewConfigurationThatKeepsItsValues) {
  // Fills all three tutorial tables with one row each. Only the holding time and the version vary
  // between calls, so the second load differs from the first in a single value. Columns left out
  // here are expected further down to read as zero or false.
  const auto store = [this](double holding, int32_t version) {
    Load({{"TutorialState2SettingsGSI", Rows({{"1", {{"MinHoldingTime", holding}, {"Step4TimeScalingOutroTimeScale", 0.25},
                                                     {"Step4TimeScalingOutroDuration", 1.5}, {"UseOkButtonFor4d", true}}}})},
          {"TutorialStep3SettingsGSI", Rows({{"1", {{"NumTapsToEnd2a", 3.5}, {"Step2cPlusTimeScalingIntroTimeScale", 0.3},
                                                    {"Step2cPlusTimeScalingIntroDuration", 2.0}, {"Step2cTimeScalingIntroTimeScale", 0.7}}}})},
          {"TutorialTensionLimitPullingStateSettingsGSI", Rows({{"1", {{"MaxTension", 0.8}, {"ShowHintTime", 2.5}}}})}},
         version);
  };
  store(1.25, 1);
  // Taken once, after the first load, and kept across the second, so the last checks show that the
  // same facade reads the newer rows.
  const auto facade = Facade();
  const auto first = facade->GetTutorialState2Config();
  const auto second = facade->GetTutorialState2Config();
  // Compares the pointers, not the values. Both configurations are still held here, so two
  // distinct objects cannot share an address.
  EXPECT_NE(first, second);
  EXPECT_FLOAT_EQ(second->MinHoldingTime(), 1.25f);
  EXPECT_EQ(first->Step4TimeScalingOutro(), (TimeScalingData{0.25f, 1.5f}));
  EXPECT_TRUE(first->UseOkButtonFor4d());
  EXPECT_FALSE(first->UseOkButtonFor4f());
  const auto step3 = facade->GetTutorialStep3Config();
  EXPECT_FLOAT_EQ(step3->NumTapsToEnd2a(), 3.5f);
  // The pair is compared with exact equality, unlike the tolerant float checks around it, so 0.3
  // from the table must arrive as the very same float as 0.3f.
  EXPECT_EQ(step3->Step2cPlusTimeScalingIntro(), (TimeScalingData{0.3f, 2.0f}));
  // The row gives this scaling a time scale but no duration, and the missing column comes out as
  // 0.
  EXPECT_EQ(step3->Step2cTimeScalingIntro(), (TimeScalingData{0.7f, 0}));
  const auto tension = facade->GetTutorialTensionLimitPullingStateConfig();
  EXPECT_FLOAT_EQ(tension->MaxTension(), 0.8f);
  EXPECT_FLOAT_EQ(tension->ShowHintTime(), 2.5f);

  // Reloads with version 2 and a holding time of 4.0. A new call sees 4.0 while the first
  // configuration still answers 1.25, because it copied its values when it was built.
  store(4.0, 2);
  EXPECT_FLOAT_EQ(facade->GetTutorialState2Config()->MinHoldingTime(), 4.0f);
  EXPECT_FLOAT_EQ(first->MinHoldingTime(), 1.25f);
}

// An editor asset of the tutorial: its own values and the switch.
class Step3Asset final : public ITutorialStep3Config, public IUseStorageValuesInstead {
 public:
  // Public and mutable, so the test can flip the switch on the asset that the decorator already
  // holds.
  bool useStorage = false;
  bool UseStorageValuesInstead() const override { return useStorage; }
  // The one value the test reads. 42 differs from the 1.0 put in the table, so the answer tells
  // which source was used; the zeros below only satisfy the interface.
  float DelayBefore2aStep() const override { return 42; }
  float TensionLevelToEnterStep2a() const override { return 0; }
  float NumTapsToEnd2a() const override { return 0; }
  float MinTimeAmountToEnd2a() const override { return 0; }
  float EnergyLevelToStart2c() const override { return 0; }
  float TimeToSwitchTo2cPlus() const override { return 0; }
  float TimeToApplyFullHealthDepletion() const override { return 0; }
  float LowTensionValue() const override { return 0; }
  float LowTensionHintMinimalDuration() const override { return 0; }
  TimeScalingData Step2aTimeScalingIntro() const override { return {}; }
  TimeScalingData Step2aTimeScalingOutro() const override { return {}; }
  TimeScalingData Step2cTimeScalingIntro() const override { return {}; }
  TimeScalingData Step2cPlusTimeScalingIntro() const override { return {}; }
  TimeScalingData Step2cTimeScalingOutro() const override { return {}; }
};

// Every value is 0.5, which a float holds exactly and which differs from the 0.1 in the table. The
// class also serves below as a bare switch for state 2.
class TensionAsset final : public ITutorialTensionLimitPullingStateConfig, public IUseStorageValuesInstead {
 public:
  bool useStorage = false;
  bool UseStorageValuesInstead() const override { return useStorage; }
  float MinTension() const override { return 0.5f; }
  float MaxTension() const override { return 0.5f; }
  float ShowHintTime() const override { return 0.5f; }
};

TEST_F(TutorialStepBalancingTest, TheDecoratorsGiveTheAssetUnlessItAsksForTheTable) {
  Load({{"TutorialStep3SettingsGSI", Rows({{"1", {{"DelayBefore2aStep", 1.0}}}})},
        {"TutorialTensionLimitPullingStateSettingsGSI", Rows({{"1", {{"MinTension", 0.1}}}})}});
  auto step3 = std::make_shared<Step3Asset>();
  // The same asset goes in twice, once as the configuration and once as the switch, so changing
  // its flag changes which source the decorator picks.
  TutorialStep3BalancingScriptableObjDecoratorProvider decorator(std::make_shared<TutorialStep3BalancingStorageProvider>(), step3, step3);
  EXPECT_EQ(decorator.GetTutorialStep3Config()->DelayBefore2aStep(), 42);
  // No new decorator is needed after the flip, since the switch is asked again on the next call.
  step3->useStorage = true;
  EXPECT_EQ(decorator.GetTutorialStep3Config()->DelayBefore2aStep(), 1);

  auto tension = std::make_shared<TensionAsset>();
  auto state2Switch = std::make_shared<TensionAsset>();
  state2Switch->useStorage = true;
  // The state 2 asset is null, which works only because its switch is already on: that getter then
  // goes to the tables and never returns the null pointer.
  TutorialState2AndTensionLimitPullingBalancingScriptableObjDecoratorProvider both(
      std::make_shared<TutorialState2AndTensionLimitPullingBalancingStorageProvider>(), nullptr, state2Switch, tension, tension);
  EXPECT_EQ(both.GetTutorialTensionLimitPullingStateConfig()->MinTension(), 0.5f);
  // A null result would mean the asset branch had been taken.
  EXPECT_NE(both.GetTutorialState2Config(), nullptr);
  // Flips only the tension switch; the two configurations choose their source independently.
  tension->useStorage = true;
  EXPECT_FLOAT_EQ(both.GetTutorialTensionLimitPullingStateConfig()->MinTension(), 0.1f);
}

}  // namespace
}  // namespace game::services::balancing::testing
