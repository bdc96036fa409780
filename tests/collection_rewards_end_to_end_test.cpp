// The star track's waiting step against the local server on the shipped
// balance data, with a new player who starts with 10 stars: the Startup
// reply carries its marker, the claim grants the next row's items once and
// the delta that deletes the marker empties the pending list, also when the
// claim's reply is cut after the server granted it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/player_state/currency_accounting.h"
#include "game/services/collection_rewards/achievements_model.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "libs/storage_builder/store_builder.h"
#include "tests/chests_end_to_end_fixture.h"

namespace EndToEnd {
namespace {

namespace CR = game::services::collection_rewards;

// Counts the granted items the claims report.
class CountedClaims final : public PS::ICollectionsCurrencyAccountingModel {
 public:
  void OnStepRewardClaimed(const std::vector<ItemValue>& rewards) override { steps.push_back(rewards); }
  void OnFishRewardClaimed(const std::vector<ItemValue>& rewards) override { fishes.push_back(rewards); }
  std::vector<std::vector<ItemValue>> steps, fishes;
};

// The collection rewards as the project container composes them, on this
// test's network.
struct CollectionRewardsClient {
  CollectionRewardsClient(const std::shared_ptr<game::networking::CustomRequestResultHandlerProvider>& provider,
                          const std::shared_ptr<game::networking::ApiOperationHandlerBinding>& binding,
                          const std::shared_ptr<CustomNetwork>& network,
                          const std::shared_ptr<game::services::balancing::GameBalancingProvider>& facade,
                          const std::shared_ptr<PS::UserInventory>& inventory)
      : achievements(std::make_shared<CR::AchievementsModel>(markers, binding)),
        data(std::make_shared<CR::CollectionRewardsData>(inventory)),
        model(std::make_shared<CR::CollectionRewardsModel>(data, std::make_shared<CR::CollectionRewardsNetworkHandler>(provider, network),
                                                           facade, claims, markers)) {
    model->OnStepRewardClaimed().Add([this](int32_t step, const std::vector<ItemValue>& rewards) {
      claimed.push_back(step);
      granted = rewards;
    });
  }
  ~CollectionRewardsClient() { achievements->Dispose(); }

  // The start-up's two sub-steps in their order.
  void StartUp(const ::Common::Protocol::RequestAndResponse::StartupResponse& startup) const {
    model->ResetRewards();
    achievements->FetchDataAsync(startup.Achievements, startup.QuestCompletedAchievementDTOs,
                                 startup.QuestEventPointReachedAchievementDTOs);
  }
  std::vector<int16_t> Pending() const {
    std::vector<int16_t> steps;
    for (const CR::PendingStarReward& reward : data->PendingRewardStarSteps()) steps.push_back(reward.StepId);
    return steps;
  }

  std::shared_ptr<CR::AchievementsData> markers = std::make_shared<CR::AchievementsData>();
  std::shared_ptr<CountedClaims> claims = std::make_shared<CountedClaims>();
  std::shared_ptr<CR::AchievementsModel> achievements;
  std::shared_ptr<CR::CollectionRewardsData> data;
  std::shared_ptr<CR::CollectionRewardsModel> model;
  std::vector<int32_t> claimed;
  std::vector<ItemValue> granted;
};

class CollectionRewardsEndToEnd : public ChestsEndToEnd {
 protected:
  void TearDown() override {
    client_.reset();
    ChestsEndToEnd::TearDown();
  }
  // The shipped data, but a new player starts with 10 stars: the track's
  // first threshold, so its next row's reward waits (server step 2).
  void Begin() {
    nlohmann::json description = StorageBuilder::StoreBuilder::ReadFolder(BALANCE_SOURCES).Description;
    description["tables"]["DefaultResourcesItemDGSI"]["rows"].push_back(
        {{"key", "Personal,24"}, {"values", {{"DefaultValue", 10}}}});
    BeginWithStore(description);
    client_ = std::make_unique<CollectionRewardsClient>(provider_, binding_, network_, facade_, inventory_);
    client_->StartUp(startup_);
  }
  // The step claim, the player pressing whatever popup is up, until its
  // event is raised.
  void Claim(int16_t step) {
    const size_t before = client_->claimed.size();
    client_->model->ClaimStarProgressionStepReward(step);
    ASSERT_TRUE(Until([&] { return client_->claimed.size() > before; }));
  }
  int32_t SoftHeld() const { return inventory_->GetInventoryAmount(Enums::Currency, 1); }
  // Whether the server's file still holds the step's marker.
  bool ServerHoldsStep(int16_t serverStep) const {
    const LocalServer::PlayerState player = Player();
    for (const auto& marker : player.Achievements.value_or(std::vector<::Common::Protocol::Data::AchievementDTO>{}))
      if (marker.Type == ::Common::Base::Types::Enums::AchievementType::StepStars && marker.AchievementId == serverStep) return true;
    return false;
  }
  void ExpectNextStartUpHasNoPendingStep() {
    const auto startup = Startup(*network_, storeVersion_);
    ASSERT_TRUE(startup.Success());
    client_->StartUp(*startup.Response());
    EXPECT_TRUE(client_->Pending().empty());
  }

  std::unique_ptr<CollectionRewardsClient> client_;
};

TEST_F(CollectionRewardsEndToEnd, TheWaitingStepIsClaimedOnceAndItsMarkerLeavesWithTheDelta) {
  Begin();
  ASSERT_EQ(client_->Pending(), std::vector<int16_t>{1}) << "server step 2 is the client's step 1";
  ASSERT_TRUE(ServerHoldsStep(2));
  const Rewards expected = client_->model->GetStepRewards(1);
  ASSERT_FALSE(expected.empty());
  const int32_t soft = SoftHeld();

  Claim(1);
  EXPECT_EQ(client_->claimed, std::vector<int32_t>{1});
  EXPECT_EQ(client_->granted, expected);
  EXPECT_EQ(client_->claims->steps, std::vector<Rewards>{expected}) << "accounted once";
  EXPECT_EQ(SoftHeld(), soft + expected.front().Value);
  ExpectInventoryAgrees(expected);
  EXPECT_TRUE(client_->Pending().empty());
  EXPECT_FALSE(ServerHoldsStep(2));
  EXPECT_EQ(Api().ReceivedCount(OpCode::UserStarsRewardReceive), 1);
  EXPECT_TRUE(popups_.Log()->empty()) << popups_.Log()->front();
  ExpectNextStartUpHasNoPendingStep();
}

TEST_F(CollectionRewardsEndToEnd, AClaimWhoseReplyIsCutAfterTheGrantIsSentAgainAndGrantsOnce) {
  Begin();
  const Rewards expected = client_->model->GetStepRewards(1);
  ASSERT_FALSE(expected.empty());
  const int32_t soft = SoftHeld();
  Api().CutReplies(OpCode::UserStarsRewardReceive, 1);

  // The cut reply shows the fatal-error popup; the player closes it and the
  // identical request gets the reply the server kept.
  Claim(1);
  const auto& log = *popups_.Log();
  ASSERT_EQ(log.size(), 2u) << ::testing::PrintToString(log);
  EXPECT_TRUE(log[0].starts_with("popup Error Fatal | ")) << log[0];
  EXPECT_EQ(log[1], "press Retry");
  EXPECT_EQ(Api().ReceivedCount(OpCode::UserStarsRewardReceive), 2);
  EXPECT_EQ(client_->claimed, std::vector<int32_t>{1});
  EXPECT_EQ(SoftHeld(), soft + expected.front().Value) << "granted once";
  ExpectInventoryAgrees(expected);
  EXPECT_TRUE(client_->Pending().empty());
  ExpectNextStartUpHasNoPendingStep();
}

}  // namespace
}  // namespace EndToEnd
