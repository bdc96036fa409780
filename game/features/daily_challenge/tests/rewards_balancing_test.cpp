// The prizes of each rewarded place as the balance table gives them.
#include <gtest/gtest.h>

#include <vector>

#include "game/features/daily_challenge/config/daily_challenge_reward_balancing_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "platform/system/exceptions.h"

namespace game::features::daily_challenge {
namespace {

using services::balancing::testing::json;
using services::balancing::testing::Rows;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using ItemType = ::Common::Base::Types::Enums::ItemType;

class RewardBalancingTest : public services::balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    // The override replaces the base version, so that one has to be called explicitly, and before
    // Load uses the fixture.
    BalancingTest::SetUp();
    // Each prize is written as type, id and amount: "Currency,1,100" is read as 100 of currency 1.
    // A place may hold several, kept in the order written.
    Load({{"DailyChallengeRewardGSI", Rows({{"1", {{"TierPrize", json::array({"Chests,4,1", "Currency,1,100"})}}},
                                            {"2", {{"TierPrize", json::array({"Currency,1,500"})}}}})}});
  }
  DailyChallengeRewardBalancingProvider provider;
};

TEST_F(RewardBalancingTest, EachPlaceWithARowHasItsPrizesAndOthersHaveNone) {
  // Place 3 comes right after the last row. Asking whether a reward exists gives false here, while
  // fetching the same place further down throws.
  for (int32_t place : {-1, 0, 3, 256}) {
    SCOPED_TRACE(place);
    EXPECT_FALSE(provider.HasDailyChallengeReward(place));
  }
  ASSERT_TRUE(provider.HasDailyChallengeReward(1));
  const auto first = provider.GetDailyChallengeRewardChest(1);
  EXPECT_EQ(first->Place, 1);
  EXPECT_EQ(first->TierPrize, (std::vector<ItemValue>{{ItemType::Chests, 4, 1}, {ItemType::Currency, 1, 100}}));

  try {
    provider.GetDailyChallengeRewardChest(3);
    // Reached only when nothing was thrown. The try block is used so that the message with the
    // place can be checked as well as the type.
    ADD_FAILURE() << "a place without a row";
  } catch (const platform::KeyNotFoundException& e) {
    EXPECT_STREQ(e.what(), "Reward for place: `3` was not found.");
  }

  const auto all = provider.GetDailyChallengeRewards();
  // One entry for each row, with place 1 ahead of place 2.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->Place, 1);
  EXPECT_EQ(all[1]->Place, 2);
  EXPECT_EQ(all[1]->TierPrize, (std::vector<ItemValue>{{ItemType::Currency, 1, 500}}));
}

}  // namespace
}  // namespace game::features::daily_challenge
