// The pending rewards as the markers make them, the star track's answers
// over a loaded table, and the claims over the real request pipeline: what
// is sent, what is journalled and announced, and what a refusal leaves.
#include "game/services/collection_rewards/collection_rewards_model.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/networking/api_protocol.h"
#include "game/networking/testing/scripted_network.h"
#include "game/networking/testing/scripted_pipeline.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/collections/collection_rewards_balancing_storage_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/collection_rewards/achievements_model.h"
#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "platform/async/error_sink.h"
#include "shared_model/protocol/operations/collection_operations.h"

namespace game::services::collection_rewards {
namespace {

namespace Data = ::Common::Protocol::Data;
namespace Records = ::Common::Protocol::RequestAndResponse;
using ::Common::Base::Types::Enums::AchievementType;
using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Protocol::CustomErrorCode;
using balancing::testing::Rows;
using networking::testing::ScriptedNetwork;
using player_state::PersonalItemType;
using player_state::UserInventory;
using Strings = std::vector<std::string>;

ItemValue Soft(int32_t amount) { return ItemValue(CurrencyItemType::Soft, amount); }
ItemValue Hard(int32_t amount) { return ItemValue(CurrencyItemType::Hard, amount); }

// Gives the id and the amount, for example "1x400,2x2" for 400 soft and 2 hard. The kind of item
// is not written, so items of two kinds with one id would look alike.
std::string Text(const std::vector<ItemValue>& items) {
  std::string text;
  for (const auto& item : items) text += (text.empty() ? "" : ",") + std::to_string(item.Id) + "x" + std::to_string(item.Value);
  return text;
}

// Writes into the same log as the sent requests and the claim events, so a single comparison
// proves the order between all three.
class RecordingJournal final : public player_state::ICollectionsCurrencyAccountingModel {
 public:
  explicit RecordingJournal(std::shared_ptr<networking::testing::EventLog> log) : _log(std::move(log)) {}
  void OnStepRewardClaimed(const std::vector<ItemValue>& rewards) override { _log->push_back("journal step " + Text(rewards)); }
  void OnFishRewardClaimed(const std::vector<ItemValue>& rewards) override { _log->push_back("journal fish " + Text(rewards)); }

 private:
  std::shared_ptr<networking::testing::EventLog> _log;
};

Data::AchievementDTO StepMarker(int16_t id) { return {AchievementType::StepStars, id}; }
Data::AchievementDTO FishMarker(int16_t id) { return {AchievementType::NewUnlockedFish, id}; }

// Markers enter through achievements, the model turns them into the pending lists in data, and
// claims run through the real network handler to scripted answers. The tests therefore check the
// chain from a marker or an answer to its effect, not single calls.
class CollectionRewardsModelTest : public balancing::testing::BalancingTest, public networking::testing::ScriptedPipeline {
 public:
  void SetUp() override {
    BalancingTest::SetUp();
    // Collects faults that no caller observed. The sink is set outside the fixture and its handler
    // captures this, so TearDown has to replace it before the fixture is destroyed.
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandledFaults.push_back(error); });
    // Rows 1 to 4: step k needs row k's stars and grants row k + 1's rewards.
    Load({{"UserStarProgressionGSI", Rows({{"1", {{"StarsForNextStep", 10}, {"Rewards", {"Currency,1,1"}}}},
                                           {"2", {{"StarsForNextStep", 25}, {"Rewards", {"Currency,1,200"}}}},
                                           {"3", {{"StarsForNextStep", 50}, {"Rewards", {"Currency,2,5", "Currency,1,300"}}}},
                                           {"4", {{"StarsForNextStep", 80}, {"Rewards", {"Currency,1,400"}}}}})},
          {"FishGSI", Rows({{"1", {{"Rewards", {"Currency,1,50"}}}}})}});
    // Watched from the start, so a test clears the recorded notices before the change it wants to
    // see alone.
    pendingSteps = Watch(data->PendingRewardStarSteps());
    pendingFishes = Watch(data->PendingRewardNewFishes());
    model.OnStepRewardClaimed().Add(
        [this](int32_t step, const std::vector<ItemValue>& items) { log->push_back("claimed step " + std::to_string(step) + " " + Text(items)); });
    model.OnNewFishRewardClaimed().Add(
        [this](int32_t fish, const std::vector<ItemValue>& items) { log->push_back("claimed fish " + std::to_string(fish) + " " + Text(items)); });
  }

  // What a pending list announces, in order.
  template <class T>
  std::shared_ptr<Strings> Watch(const platform::reactive::ReactiveCollection<T>& list) {
    // The handlers share ownership of the list, so it stays valid for as long as either they or
    // the test hold it.
    auto seen = std::make_shared<Strings>();
    auto id = [](const T& entry) {
      // Chosen at compile time for the entry type: star steps have StepId, and the branch naming
      // FishId is discarded for them.
      if constexpr (requires { entry.StepId; }) return std::to_string(entry.StepId);
      else return std::to_string(entry.FishId);
    };
    subscriptions.push_back(list.ObserveAdd().Subscribe([seen, id](const auto& e) { seen->push_back("+" + id(e.Value)); }));
    subscriptions.push_back(list.ObserveRemove().Subscribe([seen, id](const auto& e) { seen->push_back("-" + id(e.Value)); }));
    subscriptions.push_back(list.ObserveReset().Subscribe([seen](const auto&) { seen->push_back("reset"); }));
    // The count is recorded as well, so a removal that finds nothing can be told from one that
    // works: it leaves neither a "-" nor a count line.
    subscriptions.push_back(list.ObserveCountChanged().Subscribe([seen](size_t count) { seen->push_back("count " + std::to_string(count)); }));
    return seen;
  }

  void TearDown() override {
    for (const auto& s : subscriptions) s->Dispose();
    platform::async::SetErrorSink({});
    BalancingTest::TearDown();
  }

  // Keeps the order of the pending list, which follows the markers' arrival and is not sorted:
  // markers 5 and 3 give 4, 2.
  std::vector<int32_t> PendingSteps() const {
    std::vector<int32_t> steps;
    for (const auto& entry : data->PendingRewardStarSteps()) steps.push_back(entry.StepId);
    return steps;
  }
  std::vector<int32_t> PendingFishes() const {
    std::vector<int32_t> fishes;
    for (const auto& entry : data->PendingRewardNewFishes()) fishes.push_back(entry.FishId);
    return fishes;
  }

  void Delta(std::vector<Data::AchievementDTO> added, std::vector<Data::AchievementDTO> deleted) {
    Data::ChangePropertiesDTO delta;
    delta.AchievementsAdded = std::move(added);
    delta.AchievementsDeleted = std::move(deleted);
    // Goes to the marker model directly and not through the binding. Deletions are applied before
    // additions, though the parameters come the other way round.
    achievements.UpdateRewards(delta);
  }

  // Frames until every detached call has ended, pressing each popup.
  void Settle() {
    // A fixed number of frames, not a wait for a result: the claims that return void give the test
    // no task to drive. A popup can come up in any frame and holds its request until it is
    // pressed, hence the press after every step.
    for (int frame = 0; frame < 40; ++frame) {
      engine.Step(1, 0.1f);
      view.Press();
    }
  }

  // Keeps only the lines with the model's own prefix, so that errors written by other parts of the
  // pipeline do not disturb the comparison.
  Strings ModelErrors() const {
    Strings lines;
    for (const auto& line : Errors())
      if (line.starts_with(CollectionRewardsModel::LogPrefix)) lines.push_back(line);
    return lines;
  }

  std::shared_ptr<networking::ApiOperationHandlerBinding> binding = std::make_shared<networking::ApiOperationHandlerBinding>();
  // Shares the binding with the marker model. The tests only write and read item counts.
  std::shared_ptr<UserInventory> inventory = std::make_shared<UserInventory>(binding, nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<CollectionRewardsData> data = std::make_shared<CollectionRewardsData>(inventory);
  // Shared by the two models: achievements writes the markers and the rewards model follows them,
  // so both must get this same object.
  std::shared_ptr<AchievementsData> markers = std::make_shared<AchievementsData>();
  AchievementsModel achievements{markers, binding};
  // Built before SetUp loads the tables, and some tests load new ones later. The storage provider
  // has to look the rows up at each call, not once at construction.
  CollectionRewardsModel model{data, std::make_shared<CollectionRewardsNetworkHandler>(provider, scripted.Network()),
                               std::make_shared<balancing::CollectionRewardsBalancingStorageProvider>(),
                               std::make_shared<RecordingJournal>(log), markers};
  std::vector<platform::DisposablePtr> subscriptions;
  std::shared_ptr<Strings> pendingSteps;
  std::shared_ptr<Strings> pendingFishes;
  std::vector<std::exception_ptr> unhandledFaults;
};

TEST_F(CollectionRewardsModelTest, PendingRewardsFollowTheMarkersOneStepBelowTheServersNumber) {
  // No step is pending, and -1 says so because 0 is a possible pending step: it is what marker 1
  // becomes.
  EXPECT_EQ(data->GetFirstUnclaimedStep(), -1);
  EXPECT_FALSE(data->HasAnyPendingReward());

  // Star markers are lowered by one, so 5 and 3 become 4 and 2. Fish ids are kept as they are.
  achievements.FetchDataAsync(std::vector{StepMarker(5), FishMarker(12), StepMarker(3)}, std::nullopt, std::nullopt);
  EXPECT_EQ(PendingSteps(), (std::vector<int32_t>{4, 2}));
  // The smallest pending step, not the first in the list, which is 4.
  EXPECT_EQ(data->GetFirstUnclaimedStep(), 2);
  EXPECT_TRUE(data->HasPendingStarStepReward(4));
  // Marker 3 is held, but the question is put in the client's numbering, where it is step 2.
  EXPECT_FALSE(data->HasPendingStarStepReward(3));
  EXPECT_TRUE(data->HasPendingNewFishReward(12));
  // Step 4 is pending, fish 4 is not: the two lists do not mix.
  EXPECT_FALSE(data->HasPendingNewFishReward(4));
  EXPECT_TRUE(data->HasPendingStarStepReward() && data->HasPendingNewFishReward() && data->HasAnyPendingReward());

  pendingSteps->clear();
  // Both markers are already held. The marker set takes them a second time, while the pending
  // lists keep one entry for each id.
  Delta({StepMarker(3), FishMarker(12)}, {});
  EXPECT_EQ(markers->StepStars().Items().Count(), 3u) << "the marker set holds the repeat";
  EXPECT_TRUE(pendingSteps->empty()) << "a step already pending is not added again";
  EXPECT_EQ(PendingFishes(), std::vector<int32_t>{12});

  // Two equal markers raise two removals. The first drops pending step 2 and the second has
  // nothing left to drop; step 9 and fish 40 were never held.
  Delta({}, {StepMarker(3), StepMarker(9), FishMarker(40)});
  EXPECT_EQ(*pendingSteps, (Strings{"-2", "count 1"})) << "both equal markers go, the second removal finds nothing";
  EXPECT_EQ(PendingSteps(), std::vector<int32_t>{4});
  EXPECT_EQ(PendingFishes(), std::vector<int32_t>{12});

  Delta({}, {FishMarker(12)});
  EXPECT_FALSE(data->HasPendingNewFishReward());
  // Step 4 is still pending, and either list is enough.
  EXPECT_TRUE(data->HasAnyPendingReward());
}

TEST_F(CollectionRewardsModelTest, TheStartUpResetClearsThePendingListsSoOnlyTheNewMarkersRemain) {
  achievements.FetchDataAsync(std::vector{StepMarker(2), FishMarker(12)}, std::nullopt, std::nullopt);
  pendingSteps->clear();
  pendingFishes->clear();

  // Comes before the new fill because the marker sets announce a start-up fill as a reset without
  // removals. Step 1 and fish 12 leave the pending lists here, in one reset each, and not through
  // their markers.
  model.ResetRewards();
  EXPECT_EQ(*pendingSteps, (Strings{"reset", "count 0"}));
  EXPECT_EQ(*pendingFishes, (Strings{"reset", "count 0"}));
  achievements.FetchDataAsync(std::vector{StepMarker(4)}, std::nullopt, std::nullopt);
  EXPECT_EQ(PendingSteps(), std::vector<int32_t>{3});
  EXPECT_TRUE(PendingFishes().empty());
}

// Four rows make three steps: step k takes its stars from row k and its rewards from row k + 1.
// The reward of row 1 and the 80 stars of row 4 therefore appear in no step.
TEST_F(CollectionRewardsModelTest, TheTrackIsReadOneStepPerPairOfRows) {
  std::vector<std::pair<int32_t, std::vector<ItemValue>>> steps;
  for (const auto& step : model.GetAllStarProgressionSteps()) steps.emplace_back(step->StarsForNextStep(), step->Rewards());
  EXPECT_EQ(steps, (std::vector<std::pair<int32_t, std::vector<ItemValue>>>{{10, {Soft(200)}}, {25, {Hard(5), Soft(300)}}, {50, {Soft(400)}}}));
  // Reaching a threshold already counts for the next step: 9 stars are in step 1 and exactly 10 in
  // step 2. With 80 stars even the last row is reached, so there is no step left.
  for (const auto& [stars, step] : std::vector<std::pair<int32_t, int32_t>>{{9, 1}, {10, 2}, {49, 3}, {80, -1}})
    EXPECT_EQ(model.GetStarStepByStarsCount(stars), step) << stars;
  EXPECT_EQ(model.GetStepRewards(1), std::vector<ItemValue>{Soft(200)});
  // Step 4 would need a row 5. Step 0 stays empty too, although row 1 carries a reward, since
  // there is no row 0 to pair it with.
  for (const int16_t missing : {0, 4, -1}) EXPECT_TRUE(model.GetStepRewards(missing).empty()) << missing;
  EXPECT_EQ(model.GetFirstFishRewards(1), std::vector<ItemValue>{Soft(50)});
  // A fish without a row gives no value at all, where a missing step gives an empty list.
  EXPECT_EQ(model.GetFirstFishRewards(2), std::nullopt);
}

TEST_F(CollectionRewardsModelTest, TheMilestoneAnswersFollowTheCurrentStepAndTheFirstPendingOne) {
  struct Row {
    std::string name;
    int32_t currentStep;
    std::vector<Data::AchievementDTO> markers;
    int32_t next;
    std::optional<ItemValue> reward;
    int32_t lastClaimed;
  };
  // The next milestone and its reward come from the current step: step 3 gives 50 stars from row 3
  // and 400 soft from row 4. The last claimed value takes the first pending step, or the current
  // one if none is pending: marker 3 is pending step 2, so 25. A step the track lacks gives 0.
  // 65537 cut to 16 bits would be step 1 and give 10, so the expected 0 shows that it is not
  // wrapped.
  const std::vector<Row> rows{
      {"first step, nothing pending", 1, {}, 10, Soft(200), 10},
      {"a step pending below the current one", 3, {StepMarker(3)}, 50, Soft(400), 25},
      {"the end of the track", 4, {StepMarker(2)}, 0, std::nullopt, 10},
      {"step 0 pending and current", 0, {StepMarker(1)}, 0, std::nullopt, 0},
      {"a pending step the track lacks", 2, {StepMarker(5), StepMarker(6)}, 25, Hard(5), 0},
      {"a step number past any key", 65537, {}, 0, std::nullopt, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The current step is an inventory item, separate from the markers, so a row can combine the
    // two freely.
    inventory->UpdateItemCount(UserInventory::PersonalId(PersonalItemType::StepStars), row.currentStep);
    // Without this the pending steps of the row before would remain and change the last claimed
    // value.
    model.ResetRewards();
    achievements.FetchDataAsync(row.markers, std::nullopt, std::nullopt);
    EXPECT_EQ(model.GetStarsToNextMilestone(), row.next);
    EXPECT_EQ(model.GetNextStarProgressionReward(), row.reward);
    EXPECT_EQ(model.GetStarsToLastClaimedMilestone(), row.lastClaimed);
  }
}

TEST_F(CollectionRewardsModelTest, AStepWithoutRewardsOffersNoItemAndAnEmptyTrackNoStep) {
  // Step 1 takes its rewards from row 2, which has none. The milestone of 10 stars still stands,
  // only the item is missing.
  Load({{"UserStarProgressionGSI", Rows({{"1", {{"StarsForNextStep", 10}}}, {"2", {{"StarsForNextStep", 20}}}})}}, 2);
  inventory->UpdateItemCount(UserInventory::PersonalId(PersonalItemType::StepStars), 1);
  EXPECT_EQ(model.GetStarsToNextMilestone(), 10);
  EXPECT_EQ(model.GetNextStarProgressionReward(), std::nullopt);

  // The inventory still says step 1, but with no rows every answer falls back to its empty value.
  Load({{"UserStarProgressionGSI", Rows({})}}, 3);
  EXPECT_EQ(model.GetStarsToNextMilestone(), 0);
  EXPECT_EQ(model.GetNextStarProgressionReward(), std::nullopt);
  EXPECT_TRUE(model.GetAllStarProgressionSteps().empty());
  EXPECT_EQ(model.GetStarStepByStarsCount(0), -1);
}

TEST_F(CollectionRewardsModelTest, AGrantedClaimIsJournalledOnceThenAnnouncedAndLeavesThePendingEntryToTheDelta) {
  achievements.FetchDataAsync(std::vector{StepMarker(5), FishMarker(12)}, std::nullopt, std::nullopt);
  Records::UserStarsRewardReceiveResponse step;
  // The track has no step 4, so the rewards expected below can only come from this response and
  // not from the table.
  step.Rewards = std::vector<ItemValue>{Soft(400), Hard(2)};
  Records::NewUnlockedFishRewardsReceiveResponse fish;
  fish.Rewards = std::vector<ItemValue>{Soft(50)};
  // Answers are used in the order they are pushed, so the step claim must be made before the fish
  // claim.
  scripted.Push({ScriptedNetwork::Ok(step), ScriptedNetwork::Ok(fish)});

  model.ClaimStarProgressionStepReward(4);
  // The step claim returns nothing to wait on, so it is run to its end here; otherwise the two
  // claims could mix in the log.
  Settle();
  auto granted = model.ClaimNewUnlockedFishReward(12);
  Drive(granted);
  EXPECT_TRUE(granted.Result());

  // The journal line stands before the announcement in both claims, and each appears once.
  EXPECT_EQ(*log, (Strings{"send UserStarsRewardReceive", "journal step 1x400,2x2", "claimed step 4 1x400,2x2",
                           "send NewUnlockedFishRewardsReceive", "journal fish 1x50", "claimed fish 12 1x50"}));
  const auto* sent = scripted.Requests()[0].TryGet<Records::UserStarsRewardReceiveRequest>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->StepId, 5) << "pending step 4 is the server's step 5";
  // The claim itself does not touch the pending lists. An entry goes when a delta deletes its
  // marker, and no delta is sent here.
  EXPECT_EQ(PendingSteps(), std::vector<int32_t>{4});
  EXPECT_EQ(PendingFishes(), std::vector<int32_t>{12});
  EXPECT_TRUE(ModelErrors().empty());
}

TEST_F(CollectionRewardsModelTest, ARefusedClaimIsLoggedRaisesNothingAndKeepsItsEntry) {
  achievements.FetchDataAsync(std::vector{StepMarker(5), FishMarker(12)}, std::nullopt, std::nullopt);
  struct Row {
    std::string name;
    ScriptedNetwork::Answer answer;
    // Returns the claim's answer, or no value for calls that return nothing and show a refusal
    // only in the log.
    std::function<std::optional<bool>(CollectionRewardsModelTest&)> claim;
    std::string error;
  };
  // The missing marker reaches the model as the coded error, so its text "gone" is logged. The
  // other two rows use a code that is not their operation's own; the pipeline cancels the request,
  // and the cancellation is logged in place of the text "no".
  const std::vector<Row> rows{
      {"a first catch whose marker is gone",
       ScriptedNetwork::Code(CustomErrorCode::UnlockedFishAchievementIsNotAvailable, "gone"),
       [](auto& t) -> std::optional<bool> {
         auto granted = t.model.ClaimNewUnlockedFishReward(12);
         t.Drive(granted);
         return granted.Result();
       },
       "[CollectionRewardsModel] NewUnlockedFishRewardsReceiveOperation Fail! error: OperationException: gone"},
      {"a star step refused with a code of another operation",
       ScriptedNetwork::Code(CustomErrorCode::AddItemFailed, "no"),
       [](auto& t) -> std::optional<bool> {
         t.model.ClaimStarProgressionStepReward(4);
         t.Settle();
         return std::nullopt;
       },
       "[CollectionRewardsModel] UserStarsRewardReceiveOperation Fail! error: TaskCanceledException: Request was cancelled automatically"},
      {"the last viewed stars refused",
       ScriptedNetwork::Code(CustomErrorCode::AddItemFailed, "no"),
       [](auto& t) -> std::optional<bool> {
         t.model.UpdateLastViewedStarProgress();
         t.Settle();
         return std::nullopt;
       },
       "[CollectionRewardsModel] LastViewedStarsUpdateOperation Fail! error: TaskCanceledException: Request was cancelled automatically"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Both logs grow through the whole test, so they are emptied for each row.
    logWriter->Clear();
    log->clear();
    scripted.Push(row.answer);
    const std::optional<bool> granted = row.claim(*this);
    if (granted) {
      EXPECT_FALSE(*granted);
    }
    EXPECT_EQ(ModelErrors(), Strings{row.error});
    // The request itself may be logged as sent. Only a journal entry or an announcement would mean
    // that a refusal was treated as a grant.
    for (const auto& line : *log) EXPECT_FALSE(line.starts_with("claimed") || line.starts_with("journal")) << line;
    // The entries stay, so the reward can be claimed again, and the next row can start from the
    // same state.
    EXPECT_EQ(PendingSteps(), std::vector<int32_t>{4});
    EXPECT_EQ(PendingFishes(), std::vector<int32_t>{12});
  }
  // The void calls have no caller to catch for them. Had one let its error escape, the sink from
  // SetUp would have received it.
  EXPECT_TRUE(unhandledFaults.empty());
}

TEST_F(CollectionRewardsModelTest, TheStarValuesFollowTheInventoryAndTheLastViewedReportSendsTheCurrentStars) {
  inventory->UpdateItemCount(UserInventory::PersonalId(PersonalItemType::Stars), 12);
  // Built after the inventory was filled, unlike the fixture's data, to show that the amounts are
  // read at construction and not only on a change.
  CollectionRewardsData late(inventory);
  EXPECT_EQ(late.StarsCount().Value(), 12) << "the amount already held";
  EXPECT_EQ(late.LastViewedStarProgress().Value(), 0) << "an item never written";

  Strings heard;
  // A subscriber gets the current value at once, so 12 is heard before 37.
  auto subscription = data->StarsCount().Subscribe([&](int32_t stars) { heard.push_back(std::to_string(stars)); });
  inventory->UpdateItemCount(UserInventory::PersonalId(PersonalItemType::Stars), 37);
  // This and the next two writes touch other items and must not reach the stars' subscriber.
  inventory->UpdateItemCount(UserInventory::PersonalId(PersonalItemType::StepStars), 3);
  inventory->UpdateItemCount(UserInventory::PersonalId(PersonalItemType::LastViewedStarsInProgressBar), 30);
  inventory->UpdateItemCount(UserInventory::PersonalId(PersonalItemType::StarsTutorialPassed), 1);
  // The handler refers to a local of this test, while data lives on in the fixture.
  subscription->Dispose();
  EXPECT_EQ(heard, (Strings{"12", "37"}));
  EXPECT_EQ(data->StarProgressStep().Value(), 3);
  EXPECT_EQ(data->LastViewedStarProgress().Value(), 30);
  EXPECT_EQ(late.StarsCount().Value(), 37);

  scripted.Push(ScriptedNetwork::Ok(Records::LastViewedStarsUpdateResponse{}));
  model.UpdateLastViewedStarProgress();
  Settle();
  const auto* sent = scripted.Requests().back().TryGet<Records::LastViewedStarsUpdateRequest>();
  ASSERT_TRUE(sent);
  // The stars held now are reported, not the 30 that were last viewed.
  EXPECT_EQ(sent->StarsInProgressBar, 37);
  EXPECT_EQ(data->LastViewedStarProgress().Value(), 30) << "only the inventory moves it";
  EXPECT_TRUE(ModelErrors().empty());
}

}  // namespace
}  // namespace game::services::collection_rewards
