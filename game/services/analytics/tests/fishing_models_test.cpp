// The round's three events: their golden parameter tables and the values
// the factories read from the round, the radar, the pull's measurements and
// the boosters when they run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/player_state/fishing_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/analytics/fishing_analytics_faces.h"
#include "game/services/analytics/fishing_event_models.h"
#include "game/services/analytics/tests/player_state_rig.h"
#include "game/services/analytics/tests/sdk_parameter_kinds.h"

namespace game::services::analytics {
namespace {

using player_state::BoosterTypeEnum;
using testing::NamesAndKinds;
using Strings = std::vector<std::string>;

// The thirteen parameters of the fishing additions, after the own ones.
const Strings kFishingSetKinds{"current_location:int", "equiped_items:text",   "player_coins:int",
                               "player_bucks:int",     "player_stars:int",     "active_boosters:text",
                               "player_rating:int",    "fishing_num:int",      "fishing_location_num:int",
                               "duel_id:text",         "chosen_lure:text",     "fishing_id:int",
                               "rod_part_values:text"};

// Gives the expected name list of an event that puts its own parameters in front of the shared
// set. The argument comes in by value, so the append works on a copy and a braced list can be
// passed straight in.
Strings WithFishingSet(Strings own) {
  own.insert(own.end(), kFishingSetKinds.begin(), kFishingSetKinds.end());
  return own;
}

// Cuts the shared set off the tail, which leaves what the event adds itself. The list must hold at
// least thirteen entries, or the end iterator would fall before the beginning. The size is cast to
// a signed type because it serves as an iterator offset.
SdkParameters Own(const SdkParameters& parameters) {
  return SdkParameters(parameters.begin(), parameters.end() - static_cast<std::ptrdiff_t>(kFishingSetKinds.size()));
}

class SetRadarProbability final : public IRadarProbabilityData {
 public:
  float LastProbability() const override { return probability; }
  float probability = 0;
};

class SetPullMeasurements final : public IFinishFishingAnalyticsTrackerData {
 public:
  int32_t PowerMoveActivations() const override { return activations; }
  float EnergySum() const override { return energySum; }
  int32_t activations = 0;
  float energySum = 0;
};

// Wires the three factories to sources that a test can set by hand. The factories are given the
// same objects the test changes, so a change made before Create is picked up, and one made after
// it must not show in a model already returned.
class FishingModelsTest : public testing::PlayerStateRig {
 protected:
  FishingModelsTest() {
    FeedTypicalPlayer();
    // The end event reports these as fish_id 44, stars 2 and score [120,15], points before combo
    // bonus. The pull's values become power_move_activatons 2 and energy_sum 2.75, a number that a
    // float holds exactly.
    fishingState->FishData.ItemId = 44;
    fishingState->FishData.Points = 120;
    fishingState->FishData.CurrentItemLevel = 2;
    fishingState->FishData.BestStars = 1;
    fishingState->ComboBonus = 15;
    pull->activations = 2;
    pull->energySum = 2.75f;
  }

  // Feeds the samples one at a time through the round's model. That model and the end factory
  // share one TensionData, so Min, Max and Average cover the whole sequence since the last
  // ClearData.
  void SampleTensions(const std::vector<float>& values) {
    for (float value : values) fishingState->SetTensionBar(value);
  }

  // The booster of `type`, switched on with `amount` left.
  void Activate(BoosterTypeEnum type, int32_t amount) {
    // A fresh record replaces the map entry instead of changing the one already there, so whoever
    // still holds the earlier record keeps its old amount.
    auto record = std::make_shared<player_state::BoosterData>(player_state::testing::Booster(type, true));
    player_state::BoosterDataWriter::SetAmount(*record, amount);
    boosters->boosters[type] = record;
  }

  // Members are initialised in declaration order, so tension has to stand before fishingState, and
  // the sources before the factories that receive their pointers.
  std::shared_ptr<player_state::TensionData> tension = std::make_shared<player_state::TensionData>();
  std::shared_ptr<player_state::FishingStateModel> fishingState = std::make_shared<player_state::FishingStateModel>(
      inventory, equippedRod, std::make_shared<player_state::testing::FakeGameRulesBalancing>(),
      std::make_shared<player_state::testing::FakeFishingResultBalancingProvider>(), tension, nullptr);
  std::shared_ptr<SetRadarProbability> radar = std::make_shared<SetRadarProbability>();
  std::shared_ptr<SetPullMeasurements> pull = std::make_shared<SetPullMeasurements>();

  FishingStartAnalyticModel::Factory starts{duel, inventory, equippedLure, equippedRod, boosters, cards};
  RodThrowedAnalyticModel::Factory throws{duel, inventory, equippedLure, equippedRod, boosters, cards, radar};
  FinishFishingAnalyticModel::Factory ends{fishingState, pull, boosters, duel, inventory, equippedLure, cards,
                                           equippedRod,  tension};
};

// This event has no parameters of its own, so the whole list must equal the shared set and Own is
// not needed. The first and last entries are also compared by value, which pins both ends of the
// set.
TEST_F(FishingModelsTest, FishingStartSendsTheFishingAdditionsOnly) {
  auto model = starts.Create();
  EXPECT_EQ(model->GetName(), "gp_fishingStart");
  auto parameters = model->GetParameters();
  EXPECT_EQ(NamesAndKinds(parameters), kFishingSetKinds);
  EXPECT_EQ(parameters.front(), IntParam("current_location", 3));
  // Whole numbers keep one decimal in this text, as in 2.0, and the comparison is on the exact
  // characters.
  EXPECT_EQ(parameters.back(), TextParam("rod_part_values", R"({"p":1.5,"s":2.0,"bp":3.0,"mc":1.0})"));
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(FishingModelsTest, RodThrowGoldenParametersAndThePercentage) {
  radar->probability = 0.29f;
  auto model = throws.Create(3.5f);
  // The radar's next game does not reach the snapshot.
  radar->probability = 0.9f;
  EXPECT_EQ(model->GetName(), "gp_rodThrow");
  EXPECT_EQ(model->GetEventName(), "throwing_force");
  auto parameters = model->GetParameters();
  EXPECT_EQ(NamesAndKinds(parameters), WithFishingSet({"throw_probability:int", "throw_multiplier:int"}));
  // 29 comes from the 0.29 in place when Create ran. A model that asked the radar again in
  // GetParameters would give about 90.
  EXPECT_EQ(Own(parameters), (SdkParameters{IntParam("throw_probability", 29), IntParam("throw_multiplier", 0)}));

  // The percentage is cut, not rounded: 0.057 gives 5.7 and is sent as 5, and 0.999 gives 99.9 and
  // stays at 99 instead of reaching 100.
  struct Row {
    float probability;
    int64_t percent;
  };
  // Formed in single precision: 0.29 * 100 rounds up to 29 there (28.99... in double).
  for (const Row& row : {Row{0.29f, 29}, Row{0.5f, 50}, Row{1.f, 100}, Row{0.f, 0}, Row{0.057f, 5}, Row{0.999f, 99}}) {
    SCOPED_TRACE(row.probability);
    radar->probability = row.probability;
    // Own copies the entries out, so they outlive the temporary model made on this line.
    auto own = Own(throws.Create(0.f)->GetParameters());
    EXPECT_EQ(own, (SdkParameters{IntParam("throw_probability", row.percent), IntParam("throw_multiplier", 0)}));
  }
}

TEST_F(FishingModelsTest, FishingEndGoldenParametersAndValues) {
  // 0.12345 has more than three places and is sent as 0.123, while 0.9 is short enough to be
  // written as it is.
  SampleTensions({0.12345f, 0.5f, 0.9f});
  Activate(BoosterTypeEnum::Weight, 3);
  auto model = ends.Create(true);
  // Later changes of the round stay out of the snapshot.
  fishingState->FishData.Points = 999;
  fishingState->ComboBonus = 0;
  pull->activations = 7;
  // One more sample of 0 would pull Min down to 0 and the average to about 0.381 if the model
  // still read the live tension.
  SampleTensions({0.f});
  // A second active booster would show up in used_boosters and active_boosters, so both texts
  // below also guard the moment of reading.
  Activate(BoosterTypeEnum::Sonar, 1);

  EXPECT_EQ(model->GetName(), "gp_fishingEnd");
  EXPECT_EQ(model->GetEventName(), "fish_amount");
  auto parameters = model->GetParameters();
  // Nine own parameters come first, then the shared thirteen. Names are compared letter by letter,
  // so the spellings here have to match what is sent.
  EXPECT_EQ(NamesAndKinds(parameters),
            WithFishingSet({"fish_id:int", "result:int", "score:text", "tension:text", "power_move_activatons:int",
                            "energy_sum:float", "stars:int", "new_stars:int", "used_boosters:text"}));
  // The average 0.50781... goes to 0.508.
  EXPECT_EQ(Own(parameters),
            (SdkParameters{IntParam("fish_id", 44), IntParam("result", 1), TextParam("score", "[120,15]"),
                           TextParam("tension", R"({"Min":0.123,"Max":0.9,"Average":0.508})"),
                           IntParam("power_move_activatons", 2), FloatParam("energy_sum", 2.75f),
                           IntParam("stars", 2), IntParam("new_stars", 1), TextParam("used_boosters", R"({"1":3})")}));
  // The nine own parameters fill indexes 0 to 8 and active_boosters is the sixth of the shared
  // set, which makes 14.
  EXPECT_EQ(parameters[14], TextParam("active_boosters", R"(["wb"])"));
}

TEST_F(FishingModelsTest, FishingEndWithoutBoostersOrTensionSamplesStillGoes) {
  auto model = ends.Create(false);
  auto own = Own(model->GetParameters());
  // Indexes up to 8 are read below, so a wrong size has to stop the test here.
  ASSERT_EQ(own.size(), 9u);
  EXPECT_EQ(own[1], IntParam("result", 0));
  // Without samples there is no minimum or average to report, and the text is an empty object
  // rather than a set of zeros.
  EXPECT_EQ(own[3], TextParam("tension", "{}"));
  EXPECT_EQ(own[8], TextParam("used_boosters", "{}"));
  // A booster owned but switched off is not used.
  boosters->boosters[BoosterTypeEnum::Chance] =
      std::make_shared<player_state::BoosterData>(player_state::testing::Booster(BoosterTypeEnum::Chance, false));
  EXPECT_EQ(Own(ends.Create(false)->GetParameters())[8], TextParam("used_boosters", "{}"));
}

// Three places are kept and an exact half goes to the even digit: 0.0625 is 62.5 thousandths and
// becomes 0.062, 0.1875 is 187.5 and becomes 0.188. Both fractions are exact in binary, so the
// float does not blur the half.
TEST_F(FishingModelsTest, TensionHalvesGoToTheEvenNeighbour) {
  struct Row {
    std::vector<float> samples;
    const char* tension;
  };
  // 0.0625 and 0.1875 are exact halves at the third place; 0.5 and 2 are whole or short.
  for (const Row& row : {Row{{0.0625f}, R"({"Min":0.062,"Max":0.062,"Average":0.062})"},
                         Row{{0.1875f}, R"({"Min":0.188,"Max":0.188,"Average":0.188})"},
                         Row{{0.5f, 2.f}, R"({"Min":0.5,"Max":2.0,"Average":1.25})"}}) {
    SCOPED_TRACE(row.tension);
    // Samples add up from row to row without this: the second row would still have 0.0625 as Min
    // and would get 0.125 as Average.
    tension->ClearData();
    SampleTensions(row.samples);
    EXPECT_EQ(ends.Create(true)->Tension, row.tension);
  }
}

}  // namespace
}  // namespace game::services::analytics
