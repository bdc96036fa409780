/*
 * Checks how a level's reward row becomes currency accrual models. The fixture loads a small level
 * grid, and a helper turns what the level factory creates into short "name=amount source" strings.
 * The tests compare those strings, then look at the storage errors collected along the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/analytics/economy_event_models.h"
#include "game/services/balancing/testing/balancing_fixture.h"

namespace game::services::analytics {
namespace {

using balancing::testing::Rows;

class LevelAccrualTest : public balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    Load({{"UserLevelProgressionGSI",
           Rows({{"6", {{"ExperienceForNextLevel", 900}, {"Rewards", {"Currency,1,300"}}}},
                 {"7",
                  {{"ExperienceForNextLevel", 1500},
                   {"Rewards", {"Currency,1,100", "Currency,2,5", "Boosters,2,1", "Currency,1,50"}}}}})}});
  }
  // Flattens the models to text, so one comparison covers currency, amount, source and order.
  std::vector<std::string> Accruals(int32_t level) const {
    std::vector<std::string> out;
    for (const auto& model : factory.Create(level))
      out.push_back(model->CurrencyName + "=" + std::to_string(model->CurrencyAmount) + " " + model->Source);
    return out;
  }
  // Built before SetUp loads the grid, so the rows have to be read when Create runs.
  CurrencyAccrualAnalyticsModel::FactoryFromLevel factory{std::make_shared<CurrencyAccrualAnalyticsModel::Factory>()};
};

TEST_F(LevelAccrualTest, TheLevelsRowRewardsAreEarnedPerCurrency) {
  // The two Currency,1 entries are summed, 100 + 50 = 150 Soft, and the Boosters entry yields no
  // model.
  EXPECT_EQ(Accruals(7), (std::vector<std::string>{"Soft=150 LevelUp", "Hard=5 LevelUp"}));
  EXPECT_EQ(Accruals(6), (std::vector<std::string>{"Soft=300 LevelUp"}));
  EXPECT_TRUE(StorageErrors().empty());
}

TEST_F(LevelAccrualTest, ALevelWithoutARowReadsTheDefaultRowAndEarnsNothing) {
  EXPECT_TRUE(Accruals(9).empty());
  EXPECT_EQ(StorageErrors(),
            (std::vector<std::string>{"Grid 'UserLevelProgressionGSI' not contains key '9', return default."}));
}

}  // namespace
}  // namespace game::services::analytics
