// The collection reward tutorials' state: when the first-reward tutorial is
// ready (the fishing count at its threshold with a step waiting), which
// waiting step grants the location reward the other one shows, the
// completed flag from the tutorial progress bits, and the pass.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/features/collections/fish_collections_tutorial_model.h"
#include "game/features/collections/tests/collections_fixture.h"
#include "game/networking/feature_network_handlers.h"
#include "game/player_state/testing/fake_chests_service.h"
#include "game/player_state/testing/fake_shop.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/collections/collection_rewards_balancing_storage_provider.h"
#include "game/services/collection_rewards/achievements_data.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"

namespace game::features::collections::testing {
namespace {

using player_state::CounterItemType;
using player_state::ItemType;
using player_state::ItemValue;
using player_state::PersonalItemType;
namespace Enums = ::Common::Base::Types::Enums;

// The defaults of 5 and 3 are what the fishing counts in the tests are chosen around. The fields
// are public so that a test can set others.
class Thresholds final : public services::balancing::ICollectionTutorialBalancingProvider {
 public:
  int32_t GetFirstRewardFishingsThreshold() const override { return first; }
  int32_t GeLocationRewardFishingsThreshold() const override { return location; }
  int32_t first = 5;
  int32_t location = 3;
};

// Only the rewards vary; the star count is a fixed filler that these tests do not look at.
class Step final : public services::balancing::IUserStarProgressionStep {
 public:
  explicit Step(std::vector<ItemValue> rewards) : _rewards(std::move(rewards)) {}
  int32_t StarsForNextStep() const override { return 10; }
  const std::vector<ItemValue>& Rewards() const override { return _rewards; }

 private:
  std::vector<ItemValue> _rewards;
};

// The track's steps by index; a step it lacks is null.
class Track final : public services::balancing::ICollectionRewardsBalancingProvider {
 public:
  // Apart from GetStarProgressionStep, which looks in the map, the queries give fixed answers
  // meaning that nothing is there.
  int32_t GetStarStepByStarsCount(int32_t) const override { return -1; }
  std::optional<std::vector<ItemValue>> GetUnlockedFishRewards(int16_t) const override { return std::nullopt; }
  std::vector<std::shared_ptr<const services::balancing::IUserStarProgressionStep>> GetStarProgressionStepsList() const override {
    return {};
  }
  std::shared_ptr<const services::balancing::IUserStarProgressionStep> GetStarProgressionStep(int16_t stepId) const override {
    const auto found = steps.find(stepId);
    return found == steps.end() ? nullptr : found->second;
  }
  void Add(int16_t stepId, std::vector<ItemValue> rewards) { steps[stepId] = std::make_shared<Step>(std::move(rewards)); }
  std::map<int16_t, std::shared_ptr<const Step>> steps;
};

// Records the type of each pass in order. The other calls finish without leaving a trace, so a
// test can assert passes only.
class PassRecorder final : public networking::ITutorialNetworkHandler {
 public:
  platform::async::Task<void> CompleteTutorialSteps(Enums::TutorialStepsEnum) override { co_return; }
  platform::async::Task<void> PassTutorial(Enums::TutorialPassingType type) override {
    passed.push_back(type);
    co_return;
  }
  platform::async::Task<void> ForceTutorialComplete() override { co_return; }
  platform::async::Task<void> LureMenuVisit() override { co_return; }
  platform::async::Task<void> StarsTutorialCompleted() override { co_return; }
  platform::async::Task<void> DuelHintShown() override { co_return; }
  platform::async::Task<void> QuestTutorialPassCompleted() override { co_return; }
  platform::async::Task<void> LureUpgradeTutorialCompleted() override { co_return; }
  platform::async::Task<void> DailyChallengeTutorialSteps(Enums::DailyChallengeTutorialSteps) override { co_return; }
  std::vector<Enums::TutorialPassingType> passed;
};

// The id 3 is the area that the location tutorial is expected to report, as in {true, 3, 4}, where
// 4 is the step granting it.
const ItemValue LocationReward3{ItemType::LocationReward, 3, 1};
const ItemValue Soft{ItemType::Currency, 1, 200};

// MakeModel is left to each test, because what happens before it and after it differs: some state
// is read on construction, the rest only on a change.
class CollectionsTutorial : public CollectionsTest {
 protected:
  void SetUp() override {
    CollectionsTest::SetUp();
    // Shares the pending rewards with the fixture and takes the steps' contents from track, so a
    // test decides through track what a waiting step grants.
    rewardsModel = std::make_shared<services::collection_rewards::CollectionRewardsModel>(
        rewards, nullptr, track, nullptr, std::make_shared<services::collection_rewards::AchievementsData>());
  }
  void TearDown() override {
    // The model is null if a test made none. Some tests have already disposed of it, so a second
    // Dispose must do no harm. The models go before the base fixture takes down what they use.
    if (model) model->Dispose();
    model.reset();
    rewardsModel.reset();
    tutorialState.reset();
    CollectionsTest::TearDown();
  }
  // Uses the tutorial object held at this moment, so a test that wants fresh data replaces it
  // first. An earlier model should be disposed of before calling this again, or it would go on
  // following the same inventory.
  void MakeModel() {
    tutorialState = std::make_shared<player_state::TutorialStateModel>(
        inventory, std::make_shared<player_state::testing::FakeShopModel>(),
        std::make_shared<player_state::testing::FakeGameRulesBalancing>(), appEvents,
        std::make_shared<player_state::testing::FakeChestsService>(), network);
    model = std::make_shared<FishCollectionsTutorialModel>(tutorialState, thresholds, tutorial, rewards, rewardsModel, inventory, nullptr);
  }
  // Sets the count to n; it does not add n to it.
  void Fishings(int32_t n) { Give(ItemType::Counter, static_cast<int16_t>(CounterItemType::FishingSuccess), n); }
  void Pend(int16_t step) { rewards->PendingRewardStarStepsAccess().Add({step}); }
  void Unpend(int16_t step) { rewards->PendingRewardStarStepsAccess().Remove({step}); }
  // The step is 0 until something is computed, and -1 once a check has found the tutorial not
  // ready.
  std::pair<bool, int32_t> First() const { return {tutorial->FirstRewardTutorialReady().Value(), tutorial->FirstRewardTutorialStep().Value()}; }
  struct Location {
    bool ready;
    int32_t id, step;
    bool operator==(const Location&) const = default;
  };
  Location Area() const {
    return {tutorial->LocationRewardTutorialReady().Value(), tutorial->LocationRewardTutorialId().Value(),
            tutorial->LocationRewardTutorialStep().Value()};
  }

  std::shared_ptr<Thresholds> thresholds = std::make_shared<Thresholds>();
  std::shared_ptr<Track> track = std::make_shared<Track>();
  std::shared_ptr<PassRecorder> network = std::make_shared<PassRecorder>();
  std::shared_ptr<FishCollectionsTutorialData> tutorial = std::make_shared<FishCollectionsTutorialData>();
  std::shared_ptr<services::collection_rewards::CollectionRewardsModel> rewardsModel;
  std::shared_ptr<player_state::TutorialStateModel> tutorialState;
  std::shared_ptr<FishCollectionsTutorialModel> model;
};

TEST_F(CollectionsTutorial, TheFirstRewardTutorialIsReadyOnlyAtItsThresholdWithTheSmallestWaitingStep) {
  // The larger step is added first, so the expected 2 is the smallest waiting step and not merely
  // the first in the list.
  Pend(4);
  Pend(2);
  Fishings(3);
  MakeModel();
  EXPECT_EQ(First(), std::make_pair(false, 0)) << "nothing is computed before a change";

  struct Case {
    const char* name;
    std::function<void()> act;
    std::pair<bool, int32_t> expected;
  };
  // The cases run in order on one model, each building on the one before: removing step 2 leaves
  // 4. The threshold must be met exactly, so at 6 the tutorial is no longer ready although step 4
  // still waits.
  const Case cases[] = {
      {"below the threshold", [this] { Fishings(4); }, {false, -1}},
      {"at the threshold", [this] { Fishings(5); }, {true, 2}},
      {"the smallest step claimed", [this] { Unpend(2); }, {true, 4}},
      {"past the threshold", [this] { Fishings(6); }, {false, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    EXPECT_EQ(First(), c.expected);
  }
  // The flags in the second message belong to a check with a step waiting and the count off the
  // threshold, as at 4 or 6.
  const auto debug = log->Texts(Orvendal::Logger::CapturingLogWriter::Op::Debug);
  EXPECT_NE(std::find(debug.begin(), debug.end(), "[FishCollectionsTutorialData] SetFirstTutorialReady True"), debug.end());
  EXPECT_NE(std::find(debug.begin(), debug.end(),
                      "[FishCollectionsTutorialModel] CheckFirstTutorialReady thresholdMatched:False hasRewards:True"),
            debug.end());
}

TEST_F(CollectionsTutorial, AStepArrivingWhileTheCountIsAtTheThresholdMakesItReady) {
  Fishings(5);
  MakeModel();
  Fishings(5);
  // The count matches, but no step waits; both are needed.
  EXPECT_FALSE(tutorial->FirstRewardTutorialReady().Value());
  Pend(1);
  EXPECT_EQ(First(), std::make_pair(true, 1));
  // Clearing the steps is followed here, unlike a reset of the pending fish, which leaves their
  // flags in the collections.
  rewards->PendingRewardStarStepsAccess().Clear();
  EXPECT_EQ(First(), std::make_pair(false, -1)) << "a cleared list is a count change too";
}

TEST_F(CollectionsTutorial, TheLocationTutorialShowsTheFirstWaitingStepWhoseFirstRewardIsAnArea) {
  struct Case {
    const char* name;
    std::function<void(Track&)> tracks;
    std::vector<int16_t> pending;
    Location expected;
  };
  // Only a step's first reward decides. With 2 and 4 waiting, 2 grants currency and is passed
  // over, so step 4 and its area 3 are shown. With 9, 2 and 6, the track lacks 9 and 2 has no
  // rewards, which leaves 6. If none fits, the id and the step are both -1.
  const Case cases[] = {
      {"only the second step grants an area", [](Track& t) { t.Add(2, {Soft}); t.Add(4, {LocationReward3, Soft}); }, {2, 4}, {true, 3, 4}},
      {"an area only in second place", [](Track& t) { t.Add(2, {Soft, LocationReward3}); }, {2}, {false, -1, -1}},
      {"steps the track lacks or without rewards are skipped",
       [](Track& t) { t.Add(2, {}); t.Add(6, {LocationReward3}); }, {9, 2, 6}, {true, 3, 6}},
      {"no such step at all", [](Track& t) { t.Add(2, {}); }, {9, 2}, {false, -1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The track, the pending steps and the tutorial data are shared by the cases. The first two
    // are emptied here; the data is not, so a case that is not ready must end at -1 even after one
    // that was.
    track->steps.clear();
    c.tracks(*track);
    rewards->PendingRewardStarStepsAccess().Clear();
    for (const int16_t step : c.pending) Pend(step);
    // Starts below the threshold of 3, so that the step to 3 after MakeModel is a change for the
    // new model to act on.
    Fishings(2);
    MakeModel();
    Fishings(3);
    EXPECT_EQ(Area(), c.expected);
    // The next case changes the inventory and the pending steps before it makes its own model, and
    // this one must no longer react to them.
    model->Dispose();
  }
}

TEST_F(CollectionsTutorial, TheLocationTutorialWaitsForItsThresholdAndLastsWhileTheStepWaits) {
  track->Add(4, {LocationReward3});
  Fishings(1);
  MakeModel();
  // The step waits, but the count of 1 is below 3, so its arrival alone is not enough.
  Pend(4);
  EXPECT_EQ(Area(), (Location{false, -1, -1}));
  Fishings(3);
  EXPECT_EQ(Area(), (Location{true, 3, 4}));
  // Well past the threshold and still ready: this tutorial takes any count from 3 up, whereas the
  // first-reward one ends as soon as its count is passed.
  Fishings(9);
  EXPECT_EQ(Area(), (Location{true, 3, 4})) << "from the threshold on";
  Unpend(4);
  EXPECT_EQ(Area(), (Location{false, -1, -1}));
}

TEST_F(CollectionsTutorial, TheFirstRewardTutorialIsCompletedWhenItsBitIsInTheProgress) {
  struct Case {
    int32_t progress;
    bool completed;
  };
  // The bit of value 1 decides, whatever else is set: 5 and 1 are completed, 4 is not.
  for (const auto& c : {Case{1 | 4, true}, Case{4, false}, Case{1, true}}) {
    SCOPED_TRACE(c.progress);
    // The completed flag is never taken back, so without fresh data the case of 4 would inherit
    // true from the one before it.
    tutorial = std::make_shared<FishCollectionsTutorialData>();
    Give(ItemType::Personal, static_cast<int16_t>(PersonalItemType::TutorialProgress), c.progress);
    MakeModel();
    EXPECT_EQ(tutorial->FirstRewardTutorialCompleted().Value(), c.completed) << "read at once";
    model->Dispose();
  }
  tutorial = std::make_shared<FishCollectionsTutorialData>();
  Give(ItemType::Personal, static_cast<int16_t>(PersonalItemType::TutorialProgress), 4);
  MakeModel();
  // From 4 to 5 the bit appears while the model is running, and the flag follows. Going back to 4
  // afterwards must leave it set.
  Give(ItemType::Personal, static_cast<int16_t>(PersonalItemType::TutorialProgress), 5);
  EXPECT_TRUE(tutorial->FirstRewardTutorialCompleted().Value()) << "and followed";
  Give(ItemType::Personal, static_cast<int16_t>(PersonalItemType::TutorialProgress), 4);
  EXPECT_TRUE(tutorial->FirstRewardTutorialCompleted().Value()) << "never undone";
}

TEST_F(CollectionsTutorial, PassingTheFirstClaimSetsTheBitAtOnceAndSendsItWhileTheLocationPassSendsNothing) {
  // Starts with another bit set, so the 5 expected below shows that the pass adds its own bit to 4
  // and keeps the rest.
  Give(ItemType::Personal, static_cast<int16_t>(PersonalItemType::TutorialProgress), 4);
  MakeModel();
  model->SetFirstClaimTutorialInProgress();
  model->SetLocationClaimTutorialInProgress();
  EXPECT_TRUE(tutorial->FirstRewardTutorialArmed().Value());
  EXPECT_TRUE(tutorial->LocationRewardTutorialArmed().Value());

  // The task is held but not awaited, so the checks below see what the pass has done by the time
  // the call returns.
  auto pass = model->SetFirstClaimTutorialPassed();
  // Starts at 0, so a lookup that finds nothing cannot pass for the expected 5.
  int32_t progress = 0;
  inventory->TryGetItemAmount(player_state::UserInventory::PersonalId(PersonalItemType::TutorialProgress), progress);
  EXPECT_EQ(progress, 5);
  EXPECT_TRUE(tutorial->FirstRewardTutorialCompleted().Value());
  EXPECT_EQ(network->passed, std::vector<Enums::TutorialPassingType>{Enums::TutorialPassingType::FirstRewardClaim});

  // Only disarms the tutorial: the network still holds the single pass of the first claim.
  model->SetLocationClaimTutorialPassed();
  EXPECT_FALSE(tutorial->LocationRewardTutorialArmed().Value());
  EXPECT_EQ(network->passed.size(), 1u);
}

}  // namespace
}  // namespace game::features::collections::testing
