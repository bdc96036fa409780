// The collections' star track, first-catch rewards, ruler steps and tutorial
// counts; the chests' per-chest values and the chest reward values.
#include <gmock/gmock.h>

#include "game/services/balancing/chests/chest_balancing_storage_provider.h"
#include "game/services/balancing/collections/collection_rewards_balancing_storage_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/storage/storage.h"
#include "platform/system/exceptions.h"

namespace game::services::balancing::testing {
namespace {

namespace Enums = ::Common::Base::Types::Enums;

ItemValue Soft(int32_t amount) { return ItemValue(Enums::CurrencyItemType::Soft, amount); }

// Flattens the shared pointers into plain pairs of threshold and rewards, in list order, so that
// EXPECT_EQ compares the contents of the steps and not their addresses.
std::vector<std::pair<int32_t, std::vector<ItemValue>>> Steps(const std::vector<std::shared_ptr<const IUserStarProgressionStep>>& steps) {
  std::vector<std::pair<int32_t, std::vector<ItemValue>>> values;
  for (const auto& step : steps) values.emplace_back(step->StarsForNextStep(), step->Rewards());
  return values;
}

class CollectionBalancingTest : public BalancingTest {
 protected:
  // Constructed with the fixture, before a test calls Load, so the provider has to read the
  // storage when it is asked and not in its constructor.
  CollectionRewardsBalancingStorageProvider rewards;
};

TEST_F(CollectionBalancingTest, AStepsRewardsAreThoseOfTheNextRow) {
  Load({{"UserStarProgressionGSI", Rows({{"1", {{"StarsForNextStep", 10}, {"Rewards", {"Currency,1,1"}}}},
                                         {"2", {{"StarsForNextStep", 25}, {"Rewards", {"Currency,1,2"}}}},
                                         {"3", {{"StarsForNextStep", 50}, {"Rewards", {"Currency,1,3"}}}}})}});
  // Three rows make two steps. Step 1 joins the 10 stars of row 1 to the reward of row 2, and step
  // 2 joins the 25 stars of row 2 to the reward of row 3. The reward of row 1 appears in no step.
  EXPECT_EQ(Steps(rewards.GetStarProgressionStepsList()),
            (std::vector<std::pair<int32_t, std::vector<ItemValue>>>{{10, {Soft(2)}}, {25, {Soft(3)}}}));
  const auto one = rewards.GetStarProgressionStep(1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->StarsForNextStep(), 10);
  EXPECT_EQ(one->Rewards(), std::vector<ItemValue>{Soft(2)});
  // Row 3 is the last one and has no following row to take rewards from, so it gives null.
  EXPECT_EQ(rewards.GetStarProgressionStep(3), nullptr);
  // The answer is the first row whose threshold is above the star count: 9 is below 10 and gives
  // 1, while 10 itself already gives 2. At 25 the answer is 3, although row 3 has no step object,
  // and at 50 no threshold is left, which gives -1.
  const std::pair<int32_t, int32_t> starsToStep[] = {{0, 1}, {9, 1}, {10, 2}, {24, 2}, {25, 3}, {50, -1}};
  for (const auto& [stars, step] : starsToStep) EXPECT_EQ(rewards.GetStarStepByStarsCount(stars), step) << stars;
}

TEST_F(CollectionBalancingTest, OneRowOrNoneMakesNoStep) {
  Load({{"UserStarProgressionGSI", Rows({{"1", {{"StarsForNextStep", 10}}}})}});
  EXPECT_TRUE(rewards.GetStarProgressionStepsList().empty());
  Load({{"UserStarProgressionGSI", Rows({})}}, 2);
  EXPECT_TRUE(rewards.GetStarProgressionStepsList().empty());
  // An empty table has no threshold above 0, so it answers with the same -1 as a count past the
  // last row.
  EXPECT_EQ(rewards.GetStarStepByStarsCount(0), -1);
}

TEST_F(CollectionBalancingTest, RulerStepsPerUnitSystemInTableOrderAndTheTutorialCountsTruncated) {
  // The imperial row sits between two metric ones, so each list shows both the filtering and the
  // kept order. The value 4.99 tells truncation from rounding, which would give 5; 4.0 alone could
  // not.
  Load({{"FishRulerGSI", Rows({{"1", {{"MeasurementSystem", "Metric"}, {"StepLength", 1.0}}},
                               {"2", {{"MeasurementSystem", "Imperial"}, {"StepLength", 0.5}}},
                               {"3", {{"MeasurementSystem", "Metric"}, {"StepLength", 5.0}}}})},
        {"FishRulerConfigGSI", Rows({{"1", {{"MaxStepsCount", 6}, {"MinLengthOfLastStep", 0.25}}}})},
        {"TutorialConfigGSI", ShippedRows("TutorialConfigGSI", {{"FishingNumberFirstRewardClaim", {{"Value", 4.99}}},
                                                                 {"FishingNumberLocationRewardClaim", {{"Value", 4.0}}}})},
        {"FishGSI", Rows({{"1", {{"Rewards", {"Currency,1,7"}}}}})}});
  const auto facade = Facade();
  const auto demonstration = facade->GetFishDemonstrationConfig();
  EXPECT_EQ(demonstration->GetAllowedMetricRulerSteps(), (std::vector<float>{1.0f, 5.0f}));
  EXPECT_EQ(demonstration->GetAllowedImperialRulerSteps(), (std::vector<float>{0.5f}));
  EXPECT_EQ(demonstration->MaxAllowedStepsCount(), 6);
  EXPECT_FLOAT_EQ(demonstration->MinRulerLastStep(), 0.25f);
  EXPECT_EQ(facade->GetFirstRewardFishingsThreshold(), 4);
  EXPECT_EQ(facade->GeLocationRewardFishingsThreshold(), 4);
  EXPECT_EQ(facade->GetUnlockedFishRewards(1), std::vector<ItemValue>{Soft(7)});
  // Drops the lines logged so far, so the check below covers the lookup of fish 9 alone: a missing
  // fish gives no rewards here and logs no error.
  ClearStorageErrors();
  EXPECT_EQ(facade->GetUnlockedFishRewards(9), std::nullopt);
  EXPECT_TRUE(StorageErrors().empty());
}

class ChestBalancingTest : public BalancingTest {};

TEST_F(ChestBalancingTest, TheRewardValuesAreZeroUntilTheSyncAndCopiedAtOnceWhenMadeAfterIt) {
  Load({{"ChestConfigGSI", Rows({{"1", {{"MinChestOpenPrice", 7}, {"NumberOfDropsOfNonRareCards", 200},
                                        {"ProbabilityOfDroppingExceptionalOrLegendaryCard", 0.05}}}})}});
  const auto facade = Facade();
  // The store is already loaded at this point, yet the values stay 0 until OnStorageSynced fires.
  EXPECT_EQ(facade->ChestsOpenMinPrice(), 0);
  EXPECT_EQ(facade->NumberOfDropsOfNonRareCards(), 0);
  appEvents_->OnStorageSynced.Trigger();
  EXPECT_EQ(facade->ChestsOpenMinPrice(), 7);
  EXPECT_EQ(facade->NumberOfDropsOfNonRareCards(), 200);
  EXPECT_FLOAT_EQ(facade->ProbabilityOfDroppingExceptionalOrLegendaryCard(), 0.05f);
  // This provider is created after the trigger and gets 7 without a second one, so a late creation
  // must not wait for the next sync.
  EXPECT_EQ(ChestRewardStorageProviderSetup(appEvents_).Create()->ChestsOpenMinPrice(), 7);
}

TEST_F(ChestBalancingTest, AChestsValuesFromItsRowAndAnUnknownChestIsAMissingKeyForAllFour) {
  Load({{"ChestGSI", Rows({{"1", {{"SpriteId", "chest_1"}}},
                           {"2", {{"SpriteId", "chest_2"}, {"Name", {{"EN", "Wooden"}, {"DE", "Holz"}}},
                                  {"DoubleFeature", true}, {"SpeedupDuelChestPercent", 0.25}}}})}});
  ChestBalancingStorageProvider chests;
  EXPECT_EQ(chests.GetChestSpriteId(2), "chest_2");
  EXPECT_EQ(chests.GetChestName(2), "Wooden");
  // The same provider object answers in the new language, so a name must not be kept from an
  // earlier call. The language is set through a static call and not on the provider, hence the
  // return to EN afterwards.
  Orvendal::BalanceStorage::Storage::SetLanguage("DE");
  EXPECT_EQ(chests.GetChestName(2), "Holz");
  Orvendal::BalanceStorage::Storage::SetLanguage("EN");
  EXPECT_TRUE(chests.GetChestDoubledEnabled(2));
  EXPECT_EQ(chests.GetSpeedUpDuelPercent(2), 0.25f);
  // An unknown chest throws, where an unknown fish reads a default row; callers must pass an id
  // that the table holds.
  EXPECT_THROW(chests.GetChestSpriteId(5), platform::KeyNotFoundException);
  EXPECT_THROW(chests.GetChestName(5), platform::KeyNotFoundException);
  EXPECT_THROW(chests.GetChestDoubledEnabled(5), platform::KeyNotFoundException);
  EXPECT_THROW(chests.GetSpeedUpDuelPercent(5), platform::KeyNotFoundException);
}

}  // namespace
}  // namespace game::services::balancing::testing
