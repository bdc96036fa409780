// The round's blackboard: the guarded bars, the power stage, the stored
// catch and its points, and the rod tuning override chain.
#include <cmath>
#include <limits>

#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/testing/player_state_test.h"

namespace game::player_state::testing {
namespace {

// An override setting the damage zone's lower limit and the power level
// that gains energy; a value left out stays not set.
std::shared_ptr<RodUpgradeConfigData> RodUpgradeConfig(std::optional<float> lowerLimitDamageZone,
                                                       std::optional<float> rodPowerLevelToGainEnergy) {
  auto config = std::make_shared<RodUpgradeConfigData>();
  if (lowerLimitDamageZone) config->SetLowerLimitDamageZone(*lowerLimitDamageZone);
  if (rodPowerLevelToGainEnergy) config->SetRodPowerLevelToGainEnergy(*rodPowerLevelToGainEnergy);
  return config;
}

// A custom fish is recorded under the fish it stands for.
class MapBestFishIds final : public IBestFishIds {
 public:
  // Find gives null for an id without an entry, and the id then stands for itself: 101 becomes 11
  // through the fixture's entry, while 13 stays 13.
  int16_t RecordFishId(int16_t fishId) const override {
    const int16_t* id = custom.Find(fishId);
    return id ? *id : fishId;
  }
  Orvendal::Types::Dictionary<int16_t, int16_t> custom;
};

// Builds the model over fakes that the tests change afterwards through the shared pointers, such
// as `rules->powerMoveEnabled`. The storage milestone fires after the inventory is made and before
// the model is, so the model starts with the balance already announced.
class FishingStateModelTest : public PlayerStateTest {
 protected:
  FishingStateModelTest() {
    inventory = MakeInventory();
    bestFishIds->custom.try_emplace(int16_t{101}, int16_t{11});
    appEvents->OnStorageSynced.Trigger();
    model = std::make_unique<FishingStateModel>(inventory, equippedRod, rules, weights, tension, bestFishIds);
  }
  // The model is destroyed here, while the fakes it was given and the base fixture's objects still
  // exist.
  ~FishingStateModelTest() override { model.reset(); }

  std::shared_ptr<player_state::SettableEquippedRodCardsData> equippedRod = std::make_shared<player_state::SettableEquippedRodCardsData>();
  std::shared_ptr<testing::FakeGameRulesBalancing> rules = std::make_shared<testing::FakeGameRulesBalancing>();
  std::shared_ptr<testing::FakeFishingResultBalancingProvider> weights =
      std::make_shared<testing::FakeFishingResultBalancingProvider>();
  std::shared_ptr<TensionData> tension = std::make_shared<TensionData>();
  std::shared_ptr<MapBestFishIds> bestFishIds = std::make_shared<MapBestFishIds>();
  std::unique_ptr<FishingStateModel> model;
};

TEST_F(FishingStateModelTest, RoundSetters) {
  // No sample yet: no statistics rather than a made-up 0.
  EXPECT_FALSE(tension->Min() || tension->Max() || tension->Average());
  model->SetTensionBar(0.4f);
  model->SetTensionBar(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(model->TensionBar(), 0.4f);
  EXPECT_FLOAT_EQ(tension->Average().value(), 0.4f) << "a refused NaN adds no sample";
  EXPECT_EQ(Lines(), Strings{"E: TensionBar set to NaN"});
  // The two accepted samples, 0.4 and 0.8, average 0.6. Had the NaN been counted, it would have
  // spoiled the average for good.
  model->SetTensionBar(0.8f);
  EXPECT_FLOAT_EQ(tension->Min().value(), 0.4f);
  EXPECT_FLOAT_EQ(tension->Max().value(), 0.8f);
  EXPECT_FLOAT_EQ(tension->Average().value(), 0.6f);

  struct EnergyCase {
    float limit, value, stored;
  };
  // Energy is held between 0 and EnergyLimit: with limit 1, 1.7 is stored as 1 and -0.2 as 0. With
  // limit 0 the range shrinks to the single value 0, so 0.5 is stored as 0 as well.
  for (const EnergyCase& c : {EnergyCase{1, 1.7f, 1}, {1, -0.2f, 0}, {1, 0.5f, 0.5f}, {0, 0.5f, 0}, {0, -1, 0}}) {
    model->EnergyLimit = c.limit;
    model->SetEnergyBar(c.value);
    EXPECT_FLOAT_EQ(model->EnergyBar(), c.stored) << "limit " << c.limit << ", value " << c.value;
  }

  std::vector<bool> changes;
  model->OnPowerMoveStateChanged += [&](bool active) { changes.push_back(active); };
  rules->powerMoveEnabled = false;
  // The last energy case left the bar at 0 with limit 0. Raising the limit to 1 means that a 0
  // read below comes from the disabled power moves and not from the clamp.
  model->EnergyLimit = 1;
  model->SetEnergyBar(0.3f);
  model->SetPowerMoveIsActive(true);
  EXPECT_FLOAT_EQ(model->EnergyBar(), 0) << "power moves off: the write is ignored";
  EXPECT_FALSE(model->PowerMoveIsActive());
  rules->powerMoveEnabled = true;
  model->SetPowerMoveIsActive(true);
  model->SetPowerMoveIsActive(true);
  model->SetPowerMoveIsActive(false);
  model->SetPowerMoveIsActive(false);
  EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "only real changes are raised";

  // A new cast resets the bars, the fish's health and the samples.
  model->FishData.TotalHealth = 30;
  // Health differs from TotalHealth here, so the 30 read after Retry shows a refill from the
  // total. The energy write that follows takes effect only because power moves were enabled again
  // above.
  model->FishData.Health = 5;
  model->SetEnergyBar(1);
  model->Retry();
  EXPECT_EQ(model->TensionBar(), 0);
  EXPECT_EQ(model->EnergyBar(), 0);
  EXPECT_EQ(model->FishData.Health, 30);
  EXPECT_FALSE(tension->Average());
}

TEST_F(FishingStateModelTest, PowerBarStage) {
  model->SetNewRodUpgrade(RodUpgradeConfig(0.3f, 0.7f));
  struct Case {
    float tension;
    bool powerMove;
    PowerStage stage;
  };
  // Both limits belong to the upper stage: 0.3 is already Low's end and 0.7 is already High, with
  // Medium between them. Any tension above 0 up to 0.3 is Low, so 0.1 is too. An active power move
  // overrides the tension, even at 0.
  for (const Case& c : {Case{0, false, PowerStage::Min}, {0.3f, false, PowerStage::Low}, {0.1f, false, PowerStage::Low},
                        {0.5f, false, PowerStage::Medium}, {0.7f, false, PowerStage::High},
                        {0.9f, false, PowerStage::High}, {0, true, PowerStage::Max}, {0.5f, true, PowerStage::Max}}) {
    model->SetTensionBar(c.tension);
    model->SetPowerMoveIsActive(c.powerMove);
    EXPECT_EQ(model->PowerBarStage(), c.stage) << "tension " << c.tension << (c.powerMove ? ", power move" : "");
  }
  // Tension 0 is Min even when the damage zone's lower limit lies below it.
  model->SetPowerMoveIsActive(false);
  // Tension 0 lies between -0.2 and 0.7, which by the limits alone would be Medium. The test for 0
  // therefore has to come before the comparison with the lower limit.
  model->SetNewRodUpgrade(RodUpgradeConfig(-0.2f, 0.7f));
  model->SetTensionBar(0);
  EXPECT_EQ(model->PowerBarStage(), PowerStage::Min);
}

TEST_F(FishingStateModelTest, CatchAndPoints) {
  inventory->UserFishCollectionsGot(std::vector<UserFishDTO>{{11, 2, 500, 10, 20.0, 30}, {12, 1, 300, 10, 10.0, 20}});
  rules->fishHPCoefficient = 1.5f;
  struct Case {
    int16_t fishId;
    double points;
    int32_t stored;
    bool isNew, isBest;
  };
  // Points are rounded half to even before they are compared with the record, and only a higher
  // value is best. Fish 11 has a record of 20: 20.5 rounds to 20 and is no record, 21 is. Fish 13
  // has no record and is new, yet 0.4 rounds to 0 and does not beat nothing. Fish 101 is judged by
  // the record of fish 11, so 25 is best and 15 is not.
  for (const Case& c : {Case{13, 12.5, 12, true, true}, {13, 13.5, 14, true, true}, {13, 0.4, 0, true, false},
                        {11, 19.5, 20, false, false}, {11, 20.5, 20, false, false}, {11, 21, 21, false, true},
                        {12, 13.5, 14, false, true}, {101, 25, 25, false, true}, {101, 15, 15, false, false}}) {
    int received = 0;
    // The handler holds a reference to this iteration's counter, so it is disposed before the
    // iteration ends. Left in place, it would write to a dead variable on the next catch.
    auto subscription = model->FishReceived.Add([&] { ++received; });
    FishStats stats;
    stats.FishId = c.fishId;
    stats.Points = c.points;
    stats.Hp = 10;
    stats.Weight = 333;
    stats.IsAggressive = true;
    model->SetFromFishStats(stats);
    SCOPED_TRACE(::testing::Message() << "fish " << c.fishId << ", points " << c.points);
    EXPECT_EQ(model->FishData.Points, c.stored);
    EXPECT_EQ(model->FishData.IsNew, c.isNew);
    EXPECT_EQ(model->FishData.IsBest, c.isBest);
    EXPECT_EQ(received, 1);
    subscription->Dispose();
  }
  EXPECT_TRUE(model->IsFish());
  EXPECT_EQ(model->FishData.FishType, FishType::AggressiveFish);
  // The health is the fish's Hp times the balance's coefficient: 10 * 1.5 = 15.
  EXPECT_FLOAT_EQ(model->FishData.TotalHealth, 15);
  EXPECT_EQ(model->FishData.Weight, 333);

  // The landed fish takes the computed weight and its points round half to even.
  inventory->UpdateItemCount(UserInventory::PersonalId(PersonalItemType::CurrentLocation), 4);
  // Gives each argument its own decimal places, so the sum shows what was passed: 12.5 points give
  // 125, fish 101 gives 101000, area 4 gives 400000 and a present lure value adds 7, together
  // 501132. The 125 proves that the points arrive unrounded, and the 101000 that the custom id is
  // used, not the 11 it is recorded under.
  weights->weight = [](double points, int16_t fishId, int16_t location, std::optional<double> lure) {
    return static_cast<int32_t>(points * 10) + fishId * 1000 + location * 100000 + (lure ? 7 : 0);
  };
  model->ProcessSuccessfulRodPull({12.5, 40, 3, 2, 0.25});
  EXPECT_EQ(model->FishData.Points, 12);
  EXPECT_EQ(model->FishData.Weight, 125 + 101000 + 400000 + 7);
  EXPECT_EQ(model->FishData.GoldReward, 40);
  EXPECT_EQ(model->FishData.CurrentItemLevel, 3);
  EXPECT_EQ(model->FishData.BestStars, 2);

  // A failed request releases whoever waits for the pull and keeps the gold.
  model->ProcessFailedRodPull(std::make_exception_ptr(platform::InvalidOperationException()));
  EXPECT_EQ(model->FishData.CurrentItemLevel, 0);
  // Both flags are set on failure too, since a waiter that watches them would otherwise never go
  // on.
  EXPECT_TRUE(model->FishDataGot && model->PullReported);
  EXPECT_EQ(model->FishData.GoldReward, 40);
}

TEST_F(FishingStateModelTest, OverrideStack) {
  const auto base = RodUpgradeConfig(0.1f, 0.5f);
  const auto first = RodUpgradeConfig(std::nullopt, 0.6f);
  const auto second = RodUpgradeConfig(0.2f, 0.7f);
  const auto third = RodUpgradeConfig(0.3f, std::nullopt);
  model->SetNewRodUpgrade(base);
  model->PushRodBalancingOverride(first);
  model->PushRodBalancingOverride(second);
  model->PushRodBalancingOverride(third);
  // The third override leaves this value unset, so the read falls through to the second one's 0.7.
  EXPECT_EQ(model->RodUpgradeConfig->RodPowerLevelToGainEnergy(), 0.7f);

  // Removing the middle one: the third now wraps the first.
  model->RemoveRodBalancingOverride(second);
  const auto& stack = model->RodBalancingStack();
  ASSERT_EQ(stack.size(), 2u);
  // The entry above the removed one is linked to the entry below it. Without that, the 0.7 of the
  // removed override would still show through instead of the first one's 0.6.
  EXPECT_EQ(stack[1]->Original(), stack[0]);
  EXPECT_EQ(model->RodUpgradeConfig, stack[1]);
  EXPECT_EQ(model->RodUpgradeConfig->LowerLimitDamageZone(), 0.3f);
  EXPECT_EQ(model->RodUpgradeConfig->RodPowerLevelToGainEnergy(), 0.6f);

  // One never pushed (an equal copy is another object) changes nothing.
  model->RemoveRodBalancingOverride(RodUpgradeConfig(0.3f, std::nullopt));
  EXPECT_EQ(model->RodBalancingStack().size(), 2u);
  EXPECT_EQ(model->RodUpgradeConfig, stack[1]);

  // The outermost first, then the last: back to the base tuning.
  model->RemoveRodBalancingOverride(third);
  // Only the first override is left and it sets no lower limit, so 0.1 comes from the base.
  EXPECT_EQ(model->RodUpgradeConfig->LowerLimitDamageZone(), 0.1f);
  model->RemoveRodBalancingOverride(first);
  EXPECT_EQ(model->RodUpgradeConfig, base);
  model->PushRodBalancingOverride(first);
  // Setting a base tuning drops the overrides pushed before it, even when the base is the same
  // object as before.
  model->SetNewRodUpgrade(base);
  EXPECT_TRUE(model->RodBalancingStack().empty());
  EXPECT_EQ(model->RodUpgradeConfig, base);
}

}  // namespace
}  // namespace game::player_state::testing
