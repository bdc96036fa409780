// The fishing process values, the tension behaviour draws and the long-hold
// configuration, through the family's container as the balancing builds it.
#include <gmock/gmock.h>

#include "game/services/balancing/fishing_process/fishing_process_settings.h"
#include "game/services/balancing/long_hold/long_hold_mechanics_config.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/engine_random.h"
#include "platform/system/exceptions.h"

namespace game::services::balancing::testing {
namespace {

using Random = platform::engine::Random;

// Keys read "behaviour id,step number": "7,2" is step 2 of behaviour 7. The order of the rows
// matters, since the list of ids follows it.
json Behaviours(std::initializer_list<std::pair<std::string, json>> rows) { return Rows(rows); }
json Step(double speedMin, double speedMax, double timeMin, double timeMax) {
  return {{"TensionSpeedMin", speedMin}, {"TensionSpeedMax", speedMax}, {"TimeMin", timeMin}, {"TimeMax", timeMax}};
}

// Flattens each step to {speed min, speed max, time min, time max}, so one comparison covers a
// whole configuration. The floats are compared exactly, without tolerance.
std::vector<std::vector<float>> StepValues(const IFishTensionBehavioursConfig& config) {
  std::vector<std::vector<float>> values;
  for (const auto& step : config.Steps())
    values.push_back({step->TensionSpeedMin(), step->TensionSpeedMax(), step->TimeMin(), step->TimeMax()});
  return values;
}

// Hands out the facade as this family's interface. Call Load before Provider(), and trigger
// OnStorageSynced where a case needs the configuration or a draw.
class FishingProcessBalancingTest : public BalancingTest {
 protected:
  std::shared_ptr<IFishingProcessBalancingProvider> Provider() { return Facade(); }
};

TEST_F(FishingProcessBalancingTest, BehaviourIdsKeepTheirFirstPlaceAndStepsComeInStepOrder) {
  // Step 2 of behaviour 7 stands before step 1, so order by row and order by step number give
  // different results here.
  Load({{"FishTensionBehaviourGSI", Behaviours({{"7,2", Step(0.5, 0.6, 2, 3)}, {"7,1", Step(0.1, 0.2, 1, 2)},
                                                {"3,1", Step(0.3, 0.4, 4, 4)}, {"-1,1", Step(9, 9, 9, 9)}})}});
  // The sync fires before the provider exists, and the provider still has its items afterwards.
  appEvents_->OnStorageSynced.Trigger();
  FishingProcessBalancingStorageProviderSetup setup(appEvents_);
  const auto provider = setup.Create();
  // Behaviour 7 has two rows but one place in the list. The negative id is listed too, although it
  // has no steps.
  EXPECT_EQ(provider->Items(), (std::vector<int32_t>{7, 3, -1}));
  {
    // The draw picks the index; a new configuration each time.
    Random::Script script({}, {0, 0, 1});
    // Index 0 of {7, 3, -1} is behaviour 7, and its steps come back as 1, 2 although the row of
    // step 2 is first.
    const auto first = provider->GetRandomFishTensionBehavioursConfig();
    EXPECT_EQ(StepValues(*first), (std::vector<std::vector<float>>{{0.1f, 0.2f, 1, 2}, {0.5f, 0.6f, 2, 3}}));
    // Index 0 again, so the values are the same and only the pointers can differ. Holding `first`
    // keeps its address from being reused.
    EXPECT_NE(provider->GetRandomFishTensionBehavioursConfig(), first);
    const auto three = provider->GetRandomFishTensionBehavioursConfig();
    EXPECT_EQ(StepValues(*three), (std::vector<std::vector<float>>{{0.3f, 0.4f, 4, 4}}));
    // One draw for each call; reading the steps takes none.
    EXPECT_EQ(script.Draws().size(), 3u);
  }
  {
    // A step with equal bounds draws that value.
    Random::Script unit({0.37});
    // Behaviour 3 has 4 as both its shortest and longest time, so the scripted 0.37 has no span to
    // move in.
    EXPECT_EQ(IFishTensionBehavioursStepExtensions::GetRandomTime(*FishTensionBehavioursConfigStorageProvider(3).Steps()[0]), 4.0f);
  }
  // A negative id has no steps, whatever the table holds for it.
  EXPECT_TRUE(FishTensionBehavioursConfigStorageProvider(-1).Steps().empty());
}

TEST_F(FishingProcessBalancingTest, TheProcessValuesAreThoseOfTheFirstSync) {
  // Both loads share this table and differ in the price alone. The behaviour row is there so that
  // the error before the sync can't be put down to an empty table.
  const auto table = [](double price) {
    return json{{"FishingConfigGSI", ShippedRows("FishingConfigGSI", {{"ThrowRetryPrice", {{"Value", price}}},
                                                                       {"MaxTapLimit", {{"Value", 6.9}}},
                                                                       {"TapWindow", {{"Value", 0.35}}},
                                                                       {"BasePoints", {{"Value", 21.0}}},
                                                                       {"SwitchToNextState", {{"Value", 1.25}}},
                                                                       {"AggressiveFishMoveSpeed", {{"Value", 2.5}}}})},
                {"FishTensionBehaviourGSI", Behaviours({{"1,1", Step(0.1, 0.2, 1, 2)}})}};
  };
  Load(table(12.9));
  // Taken before the trigger, so that the same object is seen both without and with its
  // configuration.
  const auto provider = Provider();
  // Before the sync there is no configuration and no draw.
  EXPECT_EQ(provider->FishingProcessConfig(), nullptr);
  try {
    // Has to throw; otherwise the next statement records the failure. The catch is written out
    // because the message is checked as well as the type.
    provider->GetRandomFishTensionBehavioursConfig();
    ADD_FAILURE() << "no error";
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Storage has not been synced yet");
  }
  appEvents_->OnStorageSynced.Trigger();
  const auto config = provider->FishingProcessConfig();
  ASSERT_NE(config, nullptr);
  // Whole-number values lose their fraction instead of being rounded: 12.9 gives 12 and 6.9 gives
  // 6, not 13 and 7.
  EXPECT_EQ(config->ThrowRetryPrice(), 12);
  EXPECT_EQ(config->MaxTaps(), 6);
  EXPECT_FLOAT_EQ(config->TapWindow(), 0.35f);
  EXPECT_FLOAT_EQ(config->BasePoints(), 21.0f);
  EXPECT_FLOAT_EQ(config->SwitchToNextStateTime(), 1.25f);
  EXPECT_FLOAT_EQ(config->AggressiveFishMoveSpeed(), 2.5f);
  // A later sync of the session changes nothing.
  Load(table(-0.5), 2);
  // Reset and Trigger together stand for a second sync, now over the table with price -0.5.
  appEvents_->OnStorageSynced.Reset();
  appEvents_->OnStorageSynced.Trigger();
  // Compares pointers: the provider still holds the very object it made at the first sync.
  EXPECT_EQ(provider->FishingProcessConfig(), config);
  EXPECT_EQ(config->ThrowRetryPrice(), 12);
  // Made now, the same table gives the truncation toward zero.
  EXPECT_EQ(FishingProcessConfigStorageProvider().ThrowRetryPrice(), 0);
}

TEST_F(FishingProcessBalancingTest, WithoutAnyBehaviourTheDrawGivesNoStepsAndDrawsNothing) {
  Load({{"FishTensionBehaviourGSI", Rows({})}});
  appEvents_->OnStorageSynced.Trigger();
  const auto provider = Provider();
  // The script holds no values, and the empty record of draws below shows that no index is picked
  // from an empty list.
  Random::Script script({});
  // The result is a configuration without steps, not null, so callers can go straight to Steps().
  EXPECT_TRUE(provider->GetRandomFishTensionBehavioursConfig()->Steps().empty());
  EXPECT_TRUE(script.Draws().empty());
}

TEST_F(FishingProcessBalancingTest, LongHoldIsTheStubsOnesForEveryRodAndTheStorageVariantRefuses) {
  // No rows at all: the ones checked below can't come from a table.
  Load({});
  const std::shared_ptr<ILongHoldMechanicsBalancingProvider> longHold = Facade();
  const auto a = longHold->LongHoldMechanicsConfig(1);
  const auto b = longHold->LongHoldMechanicsConfig(42);
  // Different objects for the two rods, though every value checked in the loop is the same.
  EXPECT_NE(a, b);
  for (const auto& config : {a, b}) {
    EXPECT_EQ(config->HoldTime(), 1);
    EXPECT_EQ(config->InterpolationTime(), 1);
    EXPECT_EQ(config->TensionCheck(), 1);
    EXPECT_EQ(config->Speed(), 1);
    EXPECT_TRUE(config->AiPullerSkipZones().empty());
  }
  try {
    LongHoldMechanicsConfigStorageProvider().LongHoldMechanicsConfig(1);
    ADD_FAILURE() << "no error";
  } catch (const platform::NotImplementedException& e) {
    EXPECT_STREQ(e.what(), "Storage migration, method won't work for now");
  }
}

TEST_F(FishingProcessBalancingTest, TheDecoratorsAnswerFromTheirAssetOnlyWhileItsSwitchIsOn) {
  Load({{"FishTensionBehaviourGSI", Behaviours({{"1,1", Step(0.1, 0.2, 1, 2)}})}});
  appEvents_->OnStorageSynced.Trigger();
  const auto original = Provider();
  auto process = std::make_shared<FishingProcessConfigScriptableObjProvider>();
  auto tensions = std::make_shared<FishTensionBehavioursConfigScriptableObjProvider>();
  // The decorator shares both assets with the test, so switches set later on `process` and
  // `tensions` reach it.
  FishingProcessBalancingScriptableObjDecoratorProvider decorator(original, process, tensions);
  EXPECT_EQ(decorator.FishingProcessConfig(), original->FishingProcessConfig());
  // Behaviour 1 is the only one in the table, so the real draw has one possible result and needs
  // no script.
  EXPECT_EQ(decorator.GetRandomFishTensionBehavioursConfig()->Steps().size(), 1u);
  process->OverrideSettings = true;
  tensions->OverrideSettings = true;
  // The asset itself is the configuration handed out; nothing is copied from it.
  EXPECT_EQ(decorator.FishingProcessConfig(), process);
  EXPECT_EQ(decorator.FishingProcessConfig()->BasePoints(), 14);
  // With the switch on, the answer is the asset and not a behaviour drawn from the table.
  EXPECT_EQ(decorator.GetRandomFishTensionBehavioursConfig(), tensions);

  auto longHoldAsset = std::make_shared<ILongHoldMechanicsConfigScriptableObjProvider>();
  LongHoldMechanicsBalancingScriptableObjDecoratorProvider longHold(std::make_shared<LongHoldMechanicsConfigStub>(), longHoldAsset);
  // The switch is still off, so this 1 is the wrapped stub's. The pointer check after the switch
  // tells the two sources apart.
  EXPECT_EQ(longHold.LongHoldMechanicsConfig(3)->HoldTime(), 1);
  longHoldAsset->OverrideSettings = true;
  EXPECT_EQ(longHold.LongHoldMechanicsConfig(3), longHoldAsset);
}

}  // namespace
}  // namespace game::services::balancing::testing
