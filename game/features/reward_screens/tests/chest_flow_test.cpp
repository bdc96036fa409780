// The chest claim popup under the real claim system: what it hands to the
// chest opening (the chest's id, the rest of the list, the source, no price,
// the claim system as opener), how a claimed chest reward ends its wait, a
// cancellation before the hand-over, and the view's destruction mid-wait.
#include <gmock/gmock.h>

#include "game/features/reward_screens/tests/claim_flows_fixture.h"

namespace game::features::reward_screens::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ChestFlowTest : public ClaimFlowsTest {
 protected:
  ps::FlowInput ChestFrom(ps::ChestSource source) { return std::make_shared<ps::ChestFlowInputData>(Spot(), source); }
  bool Handed(size_t count = 1) {
    return StepUntil([&] { return chests->received.size() >= count; });
  }
};

TEST_F(ChestFlowTest, TheChestGoesToTheOpeningWithTheRestOfTheListAsItsContents) {
  const RewardList list = {Chest(12), Soft(300), Lure(7), Lure(9)};
  const double start = engine::Time::time();
  const auto claim = system->Show(list, ChestFrom(ps::ChestSource::QuestEventsRewardChest));
  ASSERT_TRUE(Handed());
  // After the pause over the spot.
  EXPECT_GE(engine::Time::time() - start, 0.3 - 1e-3);
  const auto& handed = chests->received[0];
  EXPECT_EQ(handed.chestId, 12);
  EXPECT_EQ(Text(handed.rewards), Text({Soft(300), Lure(7), Lure(9)}));
  EXPECT_EQ(handed.source, ps::ChestSource::QuestEventsRewardChest);
  EXPECT_EQ(handed.state, state_machine::FishingGameStates::PreFishingCeremonies);
  EXPECT_EQ(handed.price, 0);
  EXPECT_EQ(handed.openSource, ps::ChestOpenSource::RewardClaimSystem);
  // The claimed chest lit up over its spot with the spot's picture.
  EXPECT_EQ(chestView->_rewardClaimedIcon->_icon->sprite()->name(), "chest_12");
  EXPECT_THAT(chestView->_rewardClaimedIcon->_highlight->TriggerHistory(), ElementsAre("Highlight"));

  // It waits, whatever the time, until a chest reward is claimed.
  engine.Step(300);
  EXPECT_FALSE(claim.IsCompleted());
  EXPECT_TRUE(chestView->gameObject().activeSelf());
  chests->RewardClaimed();
  ASSERT_TRUE(Done(claim));
  EXPECT_FALSE(chestView->gameObject().activeSelf());
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ChestFlowTest, AChestAloneHasNoContentsAndASimpleInputKeepsTheSourceOfThePreviousChest) {
  const auto first = system->Show({Chest(4)}, ChestFrom(ps::ChestSource::DailyChallengeChest));
  ASSERT_TRUE(Handed());
  EXPECT_THAT(chests->received[0].rewards, IsEmpty());
  chests->RewardClaimed();
  ASSERT_TRUE(Done(first));
  const auto second = system->Show({Chest(5)}, From(Spot()));
  ASSERT_TRUE(Handed(2));
  EXPECT_EQ(chests->received[1].source, ps::ChestSource::DailyChallengeChest);
  chests->RewardClaimed();
  ASSERT_TRUE(Done(second));
}

TEST_F(ChestFlowTest, ThroughTheFlowViewContractTheChestHasNoSource) {
  chestView->gameObject().SetActive(true);
  const auto play = chestView->PlayFlowAsync({Chest(8), Hard(2)}, Spot(), lifetime->Token());
  ASSERT_TRUE(Handed());
  EXPECT_EQ(chests->received[0].source, ps::ChestSource::None);
  chestView->FinishFlow();
  ASSERT_TRUE(Done(play));
  // Outside a play a finish changes nothing.
  chestView->FinishFlow();
  EXPECT_TRUE(play.IsCompletedSuccessfully());
}

TEST_F(ChestFlowTest, AnyClaimedChestRewardEndsTheWaitAndTheHandlerIsOneAmongOthers) {
  int others = 0;
  const auto other = chests->OnRewardClaimed.Add(platform::Action([&] { ++others; }));
  EXPECT_EQ(chests->OnRewardClaimed.Count(), 2u);
  const auto claim = system->Show({Chest(12)}, From(Spot()));
  ASSERT_TRUE(Handed());
  // The opening says nothing of which chest was claimed.
  chests->RewardClaimed();
  ASSERT_TRUE(Done(claim));
  EXPECT_EQ(others, 1);
  // A presenter adds its handler beside the others and removes only its own.
  {
    auto view = MakeView<ChestFlowView>("AnotherChestPopup");
    ChestRewardsClaimPresenter presenter(lifetime, view, container->Resolve<ps::ChestRewardsClaimFlowData>(),
                                         container->Resolve<ps::ChestRewardsClaimFlow>(), chests);
    EXPECT_EQ(chests->OnRewardClaimed.Count(), 3u);
  }
  EXPECT_EQ(chests->OnRewardClaimed.Count(), 2u);
  chests->RewardClaimed();
  EXPECT_EQ(others, 2);
  other->Dispose();
}

TEST_F(ChestFlowTest, ACancellationDuringThePauseHandsNothingOver) {
  const auto claim = system->Show({Chest(12), Soft(1)}, From(Spot()));
  engine.Step(3);
  lifetime->Cancel();
  ASSERT_TRUE(Done(claim));
  engine.Step(60);
  EXPECT_THAT(chests->received, IsEmpty());
  EXPECT_FALSE(chestView->gameObject().activeSelf());
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ChestFlowTest, TheViewDestroyedWhileWaitingEndsThePlayAndTheNextClaimPlays) {
  const auto claim = system->Show({Chest(12), Soft(1)}, From(Spot()));
  ASSERT_TRUE(Handed());
  engine::Object::Destroy(&chestView->gameObject());
  ASSERT_TRUE(Done(claim));
  EXPECT_TRUE(claim.IsCompletedSuccessfully());
  // A claim that comes later finds no play waiting.
  chests->RewardClaimed();
  // The permit is free again.
  const auto next = system->Show({Soft(5)}, From(Spot()));
  ASSERT_TRUE(Done(next));
  EXPECT_EQ(scripted[P::CurrenciesRewardsClaim]->played.size(), 1u);
  EXPECT_TRUE(unhandled.empty());
}

}  // namespace
}  // namespace game::features::reward_screens::testing
