// The fish collections installer: its bindings in order, the card's model
// made with the container, and the debug collections switching in for the
// card's model alone (developer builds only).
#include <gtest/gtest.h>

#include <algorithm>

#include "game/features/collections/fish_card/fish_demonstration_data.h"
#include "game/features/collections/fish_card/fish_demonstration_model.h"
#include "game/features/collections/fish_card/mock_fish_collections.h"
#include "game/features/collections/fish_collections_installer.h"
#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/features/collections/fish_collections_tutorial_model.h"
#include "game/features/collections/tests/collections_fixture.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/balancing/collections/collection_rewards_balancing_storage_provider.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/collection_rewards/testing/quiet_rewards_model.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/ui/view_entry_systems.h"
#include "platform/di/di_container.h"

namespace game::features::collections {
namespace {

namespace di = platform::di;
using Ids = std::vector<int16_t>;


// Serves as both the provider and the config it provides. It hands itself out through
// shared_from_this, so it must be owned by a shared_ptr; on any other instance that call throws.
class TenCentimetreRuler final : public services::balancing::IFishDemonstrationConfig,
                                 public services::balancing::IFishDemonstrationBalancingProvider,
      public std::enable_shared_from_this<TenCentimetreRuler> {
 public:
  float MinRulerLastStep() const override { return 0.1f; }
  int32_t MaxAllowedStepsCount() const override { return 5; }
  std::vector<float> GetAllowedMetricRulerSteps() const override { return {10}; }
  std::vector<float> GetAllowedImperialRulerSteps() const override { return {6}; }
  std::shared_ptr<const services::balancing::IFishDemonstrationConfig> GetFishDemonstrationConfig() const override {
    return shared_from_this();
  }
};

// Each test calls Install itself, which leaves it time to change the debug set first. The entry
// and the debug set are members as well as bindings, so a test can drive them and look at them
// from outside the container.
class CollectionsInstaller : public testing::CollectionsTest {
 protected:
  // The player has caught Perch (11) of area 1.
  void SetUp() override {
    CollectionsTest::SetUp();
    AddCard(11, 1, "Perch");
    AddCard(12, 1, "Pike");
    Catch(11, 2, 40, 900, 50);
    Give(::Common::Base::Types::Enums::ItemType::Fish, 11, 3);
  }
  void TearDown() override {
    // A test that never called Install has no container, hence the check. The disposables are run
    // before the container is dropped, and both come before the base class tears down the
    // collections that the bindings draw on.
    if (container) container->Disposables().Dispose();
    container.reset();
    CollectionsTest::TearDown();
  }

  void Install() {
    container = std::make_shared<di::DiContainer>("project");
    // From here to the count below come the services the test supplies itself, so that the
    // installer's own bindings have something to resolve.
    BindCollectionsSources(*container);
    container->Bind<services::collection_rewards::ICollectionRewardsModel>().FromInstance(std::make_shared<services::collection_rewards::testing::QuietRewardsModel>());
    container->Bind<player_state::ICardsSystem>().FromInstance(std::make_shared<player_state::testing::FakeCardsSystem>());
    container->Bind<services::balancing::IFishDemonstrationBalancingProvider>().FromInstance(std::make_shared<TenCentimetreRuler>());
    container->Bind<services::localisation::IMeasurementProvider>().FromInstance(
        std::make_shared<services::localisation::MeasurementProvider>());
    container->Bind<ui::FishDemonstrationViewEntryData>().FromInstance(entry);
    container->Bind<ui::FishDemonstrationViewEntrySystem>().FromInstance(entries);
#if ORV_DEVELOPER_TOOLS
    container->Bind<MockFishCollections>().FromInstance(debug);
#endif
    // Taken after the last binding made by the test and before the installer runs, so everything
    // from this index on was added by the installer.
    before = container->Bindings().size();
    container->Install<FishCollectionsInstaller>();
    // The player's model is set up here, before any test selects a location or a fish in it.
    container->Resolve<FishCollectionsModel>()->Setup();
  }
  // The player's collections select Perch in area 1.
  void SelectPlayersPerch() {
    // The location is selected before the fish, since 11 is a fish of area 1.
    auto collections = container->Resolve<IFishCollectionsModel>();
    collections->SelectLocation(1);
    collections->SelectFish(11);
  }
  // Reads through the card's data, not the player's, and returns a copy of the fish as it stands
  // at the call. Tests call it again after each change.
  CollectionsFishData CardFish() { return container->Resolve<IFishDemonstrationData>()->Fish().Value(); }

  std::shared_ptr<di::DiContainer> container;
  size_t before = 0;
  std::shared_ptr<ui::FishDemonstrationViewEntryData> entry = std::make_shared<ui::FishDemonstrationViewEntryData>();
  // Built from the entry above. Members are initialised in the order they are declared, so the
  // entry has to stay first or this would receive a null pointer.
  std::shared_ptr<ui::FishDemonstrationViewEntrySystem> entries = std::make_shared<ui::FishDemonstrationViewEntrySystem>(entry);
#if ORV_DEVELOPER_TOOLS
  std::shared_ptr<MockFishCollections> debug = std::make_shared<MockFishCollections>();
#endif
};

// True when T is among the types the binding is registered under. T cannot be deduced from the
// argument, so callers name it.
template <class T>
bool Serves(const di::Binding& binding) {
  const auto& contracts = binding.ContractTypes();
  return std::find(contracts.begin(), contracts.end(), di::TypeId::Of<T>()) != contracts.end();
}

TEST_F(CollectionsInstaller, BindsInItsOrderWithTheCardsAndTheTutorialsModelsMadeWithTheContainer) {
  Install();
  const auto bindings = container->Bindings();
  // Ends the test on a wrong count, because the checks below index the entries 0 to 5 directly.
  ASSERT_EQ(bindings.size() - before, 6u);
  // The slice is a temporary vector; binding it to a const reference keeps it alive to the end of
  // the test.
  const auto& mine = std::vector<std::shared_ptr<di::Binding>>(bindings.begin() + static_cast<std::ptrdiff_t>(before), bindings.end());
  EXPECT_TRUE(Serves<FishCollectionsData>(*mine[0]) && Serves<IFishCollectionsData>(*mine[0]));
  EXPECT_TRUE(Serves<FishCollectionsModel>(*mine[1]) && Serves<IFishCollectionsModel>(*mine[1]));
  EXPECT_TRUE(Serves<IFishDemonstrationModel>(*mine[2]));
  EXPECT_TRUE(Serves<IFishDemonstrationData>(*mine[3]) && Serves<IFishDemonstrationMutableData>(*mine[3]));
  EXPECT_TRUE(Serves<FishCollectionsTutorialData>(*mine[4]));
  EXPECT_TRUE(Serves<FishCollectionsTutorialModel>(*mine[5]));
  std::vector<bool> eager;
  for (const auto& binding : mine) {
    eager.push_back(binding->IsNonLazy());
    EXPECT_EQ(binding->GetScope(), di::Scope::Single);
  }
  // The two that are not lazy are numbers 2 and 5, the card's model and the tutorial's model; the
  // data and the player's model wait until something asks for them.
  EXPECT_EQ(eager, (std::vector<bool>{false, false, true, false, false, true}));
  // One card model and one data under both faces.
  const auto data = container->Resolve<IFishDemonstrationData>();
  // Two interface pointers to one object may hold different addresses. A dynamic_cast to void
  // gives the address of the complete object, so this compares the objects themselves.
  EXPECT_EQ(dynamic_cast<const void*>(data.get()),
            dynamic_cast<const void*>(container->Resolve<IFishDemonstrationMutableData>().get()));
  EXPECT_EQ(container->Resolve<IFishDemonstrationModel>(), container->Resolve<IFishDemonstrationModel>());
}

#if ORV_DEVELOPER_TOOLS
TEST_F(CollectionsInstaller, WithTheDebugFlagClearTheCardFollowsThePlayersCollections) {
  Install();
  // Resolved for the effect of making the model before anything is selected. The returned pointer
  // can be dropped because the binding is Single and the container keeps the instance.
  container->Resolve<IFishDemonstrationModel>();
  SelectPlayersPerch();
  EXPECT_EQ(CardFish().Name, "Perch");
  // The debug set was never given the card's entry.
  debug->Open();
  // The same call does enable the entry when the flag is set, as the next test shows, so a false
  // here means the two were never connected.
  EXPECT_FALSE(entry->State().Value().Enabled);
}

TEST_F(CollectionsInstaller, WithTheDebugFlagSetOnlyTheCardFollowsTheDebugSet) {
  // Set before Install and before the card's model is made, so the flag is already up at whichever
  // of the two reads it.
  debug->_enabled = true;
  Install();
  container->Resolve<IFishDemonstrationModel>();
  // Nothing run yet: the card sees no fish, whatever the player selects.
  SelectPlayersPerch();
  // The player's selection of Perch has just been made and must not reach the card, which stays
  // empty until the debug set selects a fish of its own.
  EXPECT_TRUE(CardFish().IsEmpty());
  // The player's collections still serve everything else.
  EXPECT_EQ(container->Resolve<IFishCollectionsData>()->CurrentSelectedFish().Value().Name, "Perch");

  CollectionsLocationData area;
  // The same ID as the player's area, so it is the names that tell the two sets apart in the
  // checks below.
  area.ID = 1;
  area.LocationName = "All locations";
  area.FishData = std::make_shared<std::vector<CollectionsFishData>>(
      std::vector<CollectionsFishData>{{30, "Made-up", ItemRarity::Rare, true, 3, 77, 500, 9, 2}});
  debug->SetLocationsData({area});
  debug->ResetLocation();
  // The 0 is a position in the area's list, not an id: it picks the first fish, whose id is 30.
  // The player's collections are given the id instead, as in SelectPlayersPerch.
  debug->SelectFish(0);
  EXPECT_EQ(CardFish().Name, "Made-up");
  EXPECT_EQ(container->Resolve<IFishDemonstrationData>()->LocationName(), "All locations");
  // It was given the card's entry, and opens it.
  debug->Open();
  EXPECT_TRUE(entry->State().Value().Enabled);
}
#else
// In a build without the tools neither the debug set nor its binding exists, so this checks that
// the installer resolves without them and the card still follows the player.
TEST_F(CollectionsInstaller, WithoutDeveloperToolsTheCardFollowsThePlayersCollections) {
  Install();
  container->Resolve<IFishDemonstrationModel>();
  SelectPlayersPerch();
  EXPECT_EQ(CardFish().Name, "Perch");
}
#endif

}  // namespace
}  // namespace game::features::collections
