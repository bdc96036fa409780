// The collection analytics as its installer builds it, over the real pending
// rewards: a star-track step's first reward when it becomes claimable and
// when it is claimed, a first catch's first currency, and the album and
// fish-card openings, which are recorded and sent nowhere.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/analytics/collections/collection_events.h"
#include "game/analytics/collections/collection_events_data.h"
#include "game/analytics/collections/collection_events_installer.h"
#include "game/analytics/tests/families_rig.h"
#include "game/features/collections/fish_collections_data.h"
#include "game/player_state/currency_accounting.h"
#include "game/services/analytics/collection_event_models.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/collections/collection_rewards_balancing_storage_provider.h"
#include "game/services/collection_rewards/achievements_data.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "game/ui/view_entries.h"

namespace game::analytics::collections {
namespace {

namespace an = services::analytics;
namespace cr = services::collection_rewards;
using an::CollectionFishRewardClaimAnalyticModel;
using an::CollectionRewardAnalyticModel;
using analytics::testing::SentEvent;
using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Base::Types::Enums::ItemType;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using Items = std::vector<ItemValue>;

// Rewards returns a reference into the step. StarTrack makes a new step for each lookup, so a
// caller has to hold the returned pointer for as long as it reads the list.
class Step final : public services::balancing::IUserStarProgressionStep {
 public:
  Step(int32_t stars, Items rewards) : _stars(stars), _rewards(std::move(rewards)) {}
  int32_t StarsForNextStep() const override { return _stars; }
  const Items& Rewards() const override { return _rewards; }

 private:
  int32_t _stars;
  Items _rewards;
};

// Steps 1 to 3 of the star track; step 3 grants nothing.
class StarTrack final : public services::balancing::ICollectionRewardsBalancingProvider {
 public:
  // These fixed answers carry no data; the steps are reachable only through
  // GetStarProgressionStep.
  int32_t GetStarStepByStarsCount(int32_t) const override { return -1; }
  std::optional<Items> GetUnlockedFishRewards(int16_t) const override { return std::nullopt; }
  std::vector<std::shared_ptr<const services::balancing::IUserStarProgressionStep>> GetStarProgressionStepsList() const override {
    return {};
  }
  std::shared_ptr<const services::balancing::IUserStarProgressionStep> GetStarProgressionStep(int16_t stepId) const override {
    switch (stepId) {
      case 1: return std::make_shared<Step>(10, Items{ItemValue(CurrencyItemType::Soft, 50)});
      // The order matters: the currency comes before the rod, and only the first reward of a step
      // is reported.
      case 2: return std::make_shared<Step>(25, Items{ItemValue(CurrencyItemType::Soft, 100), ItemValue{ItemType::Rod, 7, 1}});
      // A step that exists but grants nothing differs from an unknown step, which gives null
      // below. The analytics must cope with both.
      case 3: return std::make_shared<Step>(40, Items{});
      default: return nullptr;
    }
  }
};

// Serves one settable fish. The selected, previous and next lookups share the same property, so
// setting Selected changes all three at once.
class FishCard final : public features::collections::IFishCollectionsData {
 public:
  using Property = platform::reactive::ReactiveProperty<features::collections::CollectionsFishData>;
  const platform::reactive::ReactiveCollection<features::collections::CollectionsLocationData>& CollectionsData() const override {
    return _collections;
  }
  const features::collections::ReadOnlyProperty<features::collections::CollectionsLocationData>& CurrentLocation() const override {
    return _location;
  }
  const features::collections::ReadOnlyProperty<features::collections::CollectionsFishData>& CurrentSelectedFish() const override {
    return Selected;
  }
  const features::collections::ReadOnlyProperty<features::collections::CollectionsFishData>& PreviousFish() const override {
    return Selected;
  }
  const features::collections::ReadOnlyProperty<features::collections::CollectionsFishData>& NextFish() const override {
    return Selected;
  }
  Property Selected{features::collections::CollectionsFishData{}};

 private:
  platform::reactive::ReactiveCollection<features::collections::CollectionsLocationData> _collections;
  platform::reactive::ReactiveProperty<features::collections::CollectionsLocationData> _location{
      features::collections::CollectionsLocationData{}};
};

// The event's own parameters come first and the player's state follows, which is the order in
// which the sent events are expected to hold them.
an::SdkParameters WithPlayerState(an::SdkParameters own) {
  for (auto& parameter : analytics::testing::TypicalPlayerState()) own.push_back(parameter);
  return own;
}

// Installs the collection analytics into a container over a real rewards model and test sources.
// The constructor only prepares the bindings and the lists of sent events; Build starts the
// container. What a test does between the two is state the analytics finds already there, and what
// it does after Build is a change.
class CollectionEventsTest : public analytics::testing::FamiliesRig {
 protected:
  CollectionEventsTest() {
    // The player set up here must be the one TypicalPlayerState describes, since WithPlayerState
    // adds that description to the expected parameters.
    state.SetTypicalPlayer(*inventory);
    BindPlayerState();
    container->Bind<cr::CollectionRewardsModel>().FromInstance(rewardsModel);
    container->Bind<cr::ICollectionRewardsData>().FromInstance(rewardsData);
    container->Bind<services::balancing::ICollectionRewardsBalancingProvider>().FromInstance(track);
    container->Bind<features::collections::IFishCollectionsData>().FromInstance(fishCard);
    container->Bind<ui::FishAlbumViewEntryData>().FromInstance(album);
    container->Bind<ui::FishDemonstrationViewEntryData>().FromInstance(fishCardEntry);
    container->Install<CollectionEventsInstaller>();
    // Both lists are shared pointers, so the last test can still read them after it has let go of
    // the recorder.
    stepRewards = recorder->Sent<CollectionRewardAnalyticModel>();
    fishRewards = recorder->Sent<CollectionFishRewardClaimAnalyticModel>();
  }
  // Built now, with its records heard from the start.
  void Build() {
    // The data object is resolved and listened to before Start, as an album that is already open
    // is recorded at the start and would otherwise be missed.
    auto data = container->Resolve<CollectionEventsData>();
    records.push_back(data->OnCollectionOpenEventTriggered().Add(
        [this](const CollectionOpenEventData& record) { albumOpenings.push_back(record.Location); }));
    records.push_back(data->OnCollectionFishCardOpenEventTriggered().Add(
        [this](const CollectionFishCardOpenEventData& record) { fishCardOpenings.push_back(record.FishId); }));
    Start();
  }
  // The callbacks capture the fixture, so they are detached before its members go away. The last
  // test disposes the same records itself, and then this runs over them a second time.
  ~CollectionEventsTest() override {
    for (auto& record : records) platform::DisposeOf(record);
  }
  // A star-step marker numbers the step one above the pending step's index.
  void MakeClaimable(int16_t step) { markers->StepStars().AddItem(cr::StepStarsAchievementData(static_cast<int16_t>(step + 1))); }

  std::shared_ptr<cr::AchievementsData> markers = std::make_shared<cr::AchievementsData>();
  std::shared_ptr<cr::CollectionRewardsData> rewardsData = std::make_shared<cr::CollectionRewardsData>(inventory);
  std::shared_ptr<StarTrack> track = std::make_shared<StarTrack>();
  std::shared_ptr<cr::CollectionRewardsModel> rewardsModel =
      std::make_shared<cr::CollectionRewardsModel>(rewardsData, nullptr, track, nullptr, markers);
  std::shared_ptr<FishCard> fishCard = std::make_shared<FishCard>();
  std::shared_ptr<ui::FishAlbumViewEntryData> album = std::make_shared<ui::FishAlbumViewEntryData>();
  std::shared_ptr<ui::FishDemonstrationViewEntryData> fishCardEntry = std::make_shared<ui::FishDemonstrationViewEntryData>();
  std::shared_ptr<std::vector<SentEvent>> stepRewards, fishRewards;
  std::vector<platform::DisposablePtr> records;
  std::vector<int32_t> albumOpenings, fishCardOpenings;
};

TEST_F(CollectionEventsTest, AStepsFirstRewardIsSentWhenItBecomesClaimableAndWhenItIsClaimed) {
  Build();
  // The marker carries no reward and no star count. The 25 stars come from step 2 of the track,
  // here and for the claim alike.
  MakeClaimable(2);
  rewardsModel->OnStepRewardClaimed().Invoke(2, Items{ItemValue(CurrencyItemType::Soft, 100), ItemValue{ItemType::Rod, 7, 1}});

  ASSERT_EQ(stepRewards->size(), 2u);
  // Id 1 is the soft currency. The rod that step 2 also grants appears in neither event.
  const auto reward = an::TextParam("reward", "{\"type\":\"Currency\",\"id\":1,\"amount\":100}");
  EXPECT_EQ((*stepRewards)[0].Name, "gp_collectionsReward");
  EXPECT_EQ((*stepRewards)[0].Parameters, WithPlayerState({an::TextParam("action", "unlock"), an::IntParam("reward_num", 2),
                                                           an::IntParam("stars_for_reward", 25), reward}));
  EXPECT_EQ((*stepRewards)[1].Parameters, WithPlayerState({an::TextParam("action", "claim"), an::IntParam("reward_num", 2),
                                                           an::IntParam("stars_for_reward", 25), reward}));
  EXPECT_TRUE(fishRewards->empty());
}

TEST_F(CollectionEventsTest, PendingBeforeTheStartEmptyRewardsAndUnknownStepsSendNothing) {
  // Already claimable when the analytics starts, so it is not reported as newly unlocked.
  MakeClaimable(1);
  Build();
  MakeClaimable(3);
  // Step 1 does have a reward in the track, but the claim brings an empty list and is judged by
  // that list, so nothing is sent.
  rewardsModel->OnStepRewardClaimed().Invoke(1, Items{});
  // The track has no step 9, so there is no star count to report and the claim is dropped although
  // it brings a currency.
  rewardsModel->OnStepRewardClaimed().Invoke(9, Items{ItemValue(CurrencyItemType::Soft, 5)});
  EXPECT_TRUE(stepRewards->empty());
  // The inputs above log one warning in total. The test does not fix which of them it belongs to.
  EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(CollectionEventsTest, AFirstCatchIsSentWithItsFirstCurrencyOnly) {
  Build();
  // A card and a rod hold no currency, so this catch sends no event at all.
  rewardsModel->OnNewFishRewardClaimed().Invoke(21, Items{{ItemType::Card, 5, 2}, {ItemType::Rod, 7, 1}});
  rewardsModel->OnNewFishRewardClaimed().Invoke(
      22, Items{{ItemType::Card, 5, 2}, ItemValue(CurrencyItemType::Hard, 20), ItemValue(CurrencyItemType::Soft, 300)});

  // The one event belongs to fish 22: the card is passed over, the 20 hard currency with id 2 is
  // the first currency found, and the 300 soft currency after it is left out.
  ASSERT_EQ(fishRewards->size(), 1u);
  EXPECT_EQ((*fishRewards)[0].Name, "gp_collectionsFishRewardClaim");
  EXPECT_EQ((*fishRewards)[0].Parameters,
            WithPlayerState({an::TextParam("reward", "{\"type\":\"Currency\",\"id\":2,\"amount\":20}")}));
}

TEST_F(CollectionEventsTest, EachOpeningOfTheAlbumAndOfAFishCardIsRecordedAndSentNowhere) {
  // Open before the start, and still counted: this gives the first 3 in the album list, and the
  // reopening after the close gives the second.
  album->WriteState().SetValue({true});
  Build();
  album->WriteState().SetValue({false});
  album->WriteState().SetValue({true});
  features::collections::CollectionsFishData fish;
  fish.ID = 21;
  // The fish is selected before its card opens, because the record takes the id of the fish
  // selected at that moment.
  fishCard->Selected.SetValue(fish);
  fishCardEntry->WriteState().SetValue(ui::FishDemonstrationViewEntryState::MakeEnabled());
  // Neither way of closing the card adds an opening, with or without the move to the lure screen.
  fishCardEntry->WriteState().SetValue(ui::FishDemonstrationViewEntryState::MakeDisabledWithTransitionToLureScreen());
  fishCardEntry->WriteState().SetValue(ui::FishDemonstrationViewEntryState::MakeDisabled());
  // Reporting a close directly on the model adds no opening either and sends no event.
  container->Resolve<CollectionEventsModel>()->AddCollectionFishCardCloseEventData(21, "lure_screen");

  EXPECT_EQ(albumOpenings, (std::vector<int32_t>{3, 3}));
  EXPECT_EQ(fishCardOpenings, std::vector<int32_t>{21});
  EXPECT_TRUE(stepRewards->empty());
  EXPECT_TRUE(fishRewards->empty());
}

TEST_F(CollectionEventsTest, AStoppedContainerLeavesNothingSubscribed) {
  Build();
  // The test's own listeners and its recorder are let go first, so that the container is stopped
  // with none of them attached.
  for (auto& record : records) platform::DisposeOf(record);
  recorder.reset();
  Stop();
  // The markers, the rewards model and the album belong to the fixture and outlive the container.
  // A subscription left behind by the analytics would still be called from here on.
  MakeClaimable(2);
  rewardsModel->OnStepRewardClaimed().Invoke(2, Items{ItemValue(CurrencyItemType::Soft, 100)});
  rewardsModel->OnNewFishRewardClaimed().Invoke(21, Items{ItemValue(CurrencyItemType::Hard, 20)});
  album->WriteState().SetValue({true});
  EXPECT_TRUE(stepRewards->empty());
  EXPECT_TRUE(fishRewards->empty());
  EXPECT_TRUE(albumOpenings.empty());
}

}  // namespace
}  // namespace game::analytics::collections
