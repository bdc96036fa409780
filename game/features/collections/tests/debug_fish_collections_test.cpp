// The debug fish collections of developer builds: the made-up area of every
// fish with its drawn records, the selection by the developer's indices and
// its plain wrap-around neighbours, the card it feeds, and the indices that
// change nothing.
#if ORV_DEVELOPER_TOOLS
#include <gtest/gtest.h>

#include "game/features/collections/fish_card/fish_demonstration_data.h"
#include "game/features/collections/fish_card/fish_demonstration_model.h"
#include "game/features/collections/fish_card/mock_fish_collections.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/balancing/collections/collection_rewards_balancing_storage_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/collection_rewards/testing/quiet_rewards_model.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/ui/view_entry_systems.h"
#include "platform/engine/engine_random.h"

namespace game::features::collections {
namespace {

using services::balancing::testing::Rows;
using platform::engine::Random;
using Draw = Random::Draw;
using Ids = std::vector<int16_t>;


// Serves as both the config and its provider by returning itself. shared_from_this needs an owning
// shared_ptr, so create it with make_shared as MakeCard does. Each unit system offers a single
// step, which leaves the ruler no choice between steps.
class OneStepRuler final : public services::balancing::IFishDemonstrationConfig,
                           public services::balancing::IFishDemonstrationBalancingProvider,
      public std::enable_shared_from_this<OneStepRuler> {
 public:
  float MinRulerLastStep() const override { return 0.1f; }
  int32_t MaxAllowedStepsCount() const override { return 5; }
  std::vector<float> GetAllowedMetricRulerSteps() const override { return {50}; }
  std::vector<float> GetAllowedImperialRulerSteps() const override { return {6}; }
  std::shared_ptr<const services::balancing::IFishDemonstrationConfig> GetFishDemonstrationConfig() const override {
    return shared_from_this();
  }
};

// Runs the debug collections against loaded area and fish rows. The card and the tests share one
// debug object and one cardData, so a selection made on debug can be checked on the card. Areas
// are made only when a test calls MakeUpArea or SetLocationsData.
class DebugFishCollections : public services::balancing::testing::BalancingTest {
 protected:
  // Areas 1 and 2; fish 1 "Pike" of area 2, then 2 "Carp" and 3 "Perch" of area 1.
  void SetUp() override {
    BalancingTest::SetUp();
    Load({{"LocationGSI", Rows({{"1", {{"Name", {{"EN", "Lake"}}}}}, {"2", {{"Name", {{"EN", "River"}}}}}})},
          {"FishGSI", Rows({{"1", {{"Name", {{"EN", "Pike"}}}, {"LocationId", 2}, {"Rarity", "Rare"}}},
                            {"2", {{"Name", {{"EN", "Carp"}}}, {"LocationId", 1}, {"Rarity", "Common"}}},
                            {"3", {{"Name", {{"EN", "Perch"}}}, {"LocationId", 1}, {"Rarity", "Legendary"}}}})}});
    // Switched on before Construct, so construction already runs with the flag set.
    debug->_enabled = true;
    debug->Construct(entries);
  }
  void TearDown() override {
    card.reset();
    BalancingTest::TearDown();
  }
  // Three fish, each drawn as: the reward's unit value, then stars, length,
  // weight, points and catches.
  void MakeUpArea() {
    // Each fish takes one value from the first list and five from the second. Carp gets 0.9 with
    // the highest value of each range, Perch 0.5 with the lowest, Pike 0.51 with values in
    // between. The expected reward flags are true, false and true, so 0.5 itself does not pass
    // while 0.51 does.
    Random::Script script({0.9, 0.5, 0.51}, {12, 299, 9999, 499, 99, 0, 1, 100, 1, 1, 6, 130, 1500, 250, 7});
    debug->SetLocations();
    // The script is local to this method, so its record of draws is copied out for the test to
    // check afterwards.
    draws = script.Draws();
  }
  // Separate from MakeUpArea, so a test can create the card with no area made. The debug object
  // fills two of the card's constructor parameters.
  void MakeCard() {
    card = std::make_shared<FishDemonstrationModel>(
        cardData, std::make_shared<services::collection_rewards::testing::QuietRewardsModel>(), debug, debug, std::make_shared<player_state::testing::FakeCardsSystem>(),
        std::make_shared<OneStepRuler>(), std::make_shared<services::localisation::MeasurementProvider>());
  }
  // Ids in the order previous, current, next. An empty fish counts as id 0.
  Ids Selection() const {
    return {debug->PreviousFish().Value().ID, debug->CurrentSelectedFish().Value().ID, debug->NextFish().Value().ID};
  }
  std::vector<std::string> Errors() const { return log->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error); }

  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> log = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  std::shared_ptr<ui::FishDemonstrationViewEntryData> entry = std::make_shared<ui::FishDemonstrationViewEntryData>();
  std::shared_ptr<ui::FishDemonstrationViewEntrySystem> entries = std::make_shared<ui::FishDemonstrationViewEntrySystem>(entry);
  std::shared_ptr<MockFishCollections> debug = std::make_shared<MockFishCollections>();
  std::shared_ptr<FishDemonstrationData> cardData = std::make_shared<FishDemonstrationData>();
  std::shared_ptr<FishDemonstrationModel> card;
  std::vector<Draw> draws;
};

// SetUp has enabled and constructed the debug object, yet no area exists until one is set. The
// current area's fish list is then null, not an empty vector.
TEST_F(DebugFishCollections, WithNothingRunTheCardSeesNoFish) {
  MakeCard();
  EXPECT_TRUE(cardData->Fish().Value().IsEmpty());
  EXPECT_EQ(debug->CollectionsData().Count(), 0u);
  EXPECT_TRUE(debug->CurrentLocation().Value().FishData == nullptr);
}

TEST_F(DebugFishCollections, TheMadeUpAreaHoldsEveryFishOfEveryAreaWithDrawnRecords) {
  MakeUpArea();
  ASSERT_EQ(debug->CollectionsData().Count(), 1u);
  const auto& area = debug->CollectionsData()[0];
  EXPECT_EQ(area.ID, 1);
  EXPECT_EQ(area.LocationName, "All locations");
  EXPECT_TRUE(area.IsOpened);
  EXPECT_EQ(area.UncollectedFirstCatchRewardsCount, 3);
  ASSERT_NE(area.FishData, nullptr);
  ASSERT_EQ(area.FishData->size(), 3u);
  // Areas in table order, each area's fish in the fish table's order.
  const auto& fish = *area.FishData;
  // Pike is the first row of FishGSI but comes last here, because its area 2 follows area 1 in
  // LocationGSI.
  EXPECT_EQ((CollectionsFishData{2, "Carp", ItemRarity::Common, true, 12, 299, 9999, 499, 99}), fish[0]);
  EXPECT_EQ((CollectionsFishData{3, "Perch", ItemRarity::Legendary, false, 0, 1, 100, 1, 1}), fish[1]);
  EXPECT_EQ((CollectionsFishData{1, "Pike", ItemRarity::Rare, true, 6, 130, 1500, 250, 7}), fish[2]);
  // Each range includes both its ends: the engine's integer range leaves out its maximum.
  const std::vector<Draw> perFish = {{false, 0, 1}, {true, 0, 13}, {true, 1, 300}, {true, 100, 10000}, {true, 1, 500}, {true, 1, 100}};
  // Three fish times six draws. The remainder picks the expected draw: draw 7 gives 7 % 6 = 1, the
  // stars of the second fish, expected as {true, 0, 13}, which yields 0 to 12.
  ASSERT_EQ(draws.size(), 18u);
  for (size_t i = 0; i < draws.size(); ++i) EXPECT_EQ(draws[i], perFish[i % perFish.size()]) << i;
  EXPECT_EQ(debug->_locationsDataDisplay, debug->CollectionsData().Items());
}

TEST_F(DebugFishCollections, TheDevelopersIndicesSelectTheFishAndOpenTheCardOnIt) {
  MakeUpArea();
  MakeCard();
  // SelectLocation and SelectFish take their indices from the developer's fields and ignore their
  // arguments. That is why 99 still selects the only area, and SelectFish(0) selects index 2,
  // Pike.
  debug->_fishIndex = 2;
  debug->SelectLocation(99);
  debug->SelectFish(0);
  EXPECT_EQ(debug->CurrentLocation().Value().LocationName, "All locations");
  // Pike is at index 2 of 3: the previous fish is Perch at index 1, and the next wraps to Carp at
  // index 0.
  EXPECT_EQ(Selection(), (Ids{3, 1, 2}));
  EXPECT_EQ(debug->_currentSelectedFishDisplay.ID, 1);
  EXPECT_EQ(debug->_currentLocationDisplay.ID, 1);
  EXPECT_EQ(cardData->Fish().Value().Name, "Pike");
  EXPECT_EQ(cardData->LocationName(), "All locations");
  // The ruler ends at the fish's own length: 130 is not a multiple of 50 or of 6.
  EXPECT_EQ(cardData->RulerPoints().back().Length, 130);
  // Selecting fills the card but does not show it; the view entry is enabled only by Open.
  EXPECT_FALSE(entry->State().Value().Enabled);
  debug->Open();
  EXPECT_TRUE(entry->State().Value().Enabled);
}

TEST_F(DebugFishCollections, NeighboursWrapAroundBothWaysAndSkipNoFish) {
  // Unlike the player's collections, a fish never caught is a neighbour too.
  CollectionsLocationData area;
  area.ID = 1;
  area.FishData = std::make_shared<std::vector<CollectionsFishData>>(std::vector<CollectionsFishData>{
      {3, "Carp", ItemRarity::Common, false, 1, 10, 100, 1, 4}, {5, "Pike", ItemRarity::Rare, false, 0, 0, 0, 0, 0},
      {4, "Perch", ItemRarity::Legendary, false, 2, 20, 200, 2, 9}});
  debug->SetLocationsData({area});
  debug->ResetLocation();
  debug->SelectFish(0);
  // Index 0 is fish 3, so the previous one wraps to the last, fish 4. The ids are out of numeric
  // order, which shows that neighbours follow list position and not id.
  ASSERT_EQ(Selection(), (Ids{4, 3, 5}));
  Ids forward, backward;
  for (int i = 0; i < 3; ++i) {
    debug->SelectNextFish();
    forward.push_back(debug->CurrentSelectedFish().Value().ID);
  }
  for (int i = 0; i < 3; ++i) {
    debug->SelectPreviousFish();
    backward.push_back(debug->CurrentSelectedFish().Value().ID);
  }
  // Three steps over three fish return to the start: 3 to 5, 4 and back to 3 going forward, and 3
  // to 4, 5 and back to 3 going backward.
  EXPECT_EQ(forward, (Ids{5, 4, 3}));
  EXPECT_EQ(backward, (Ids{4, 5, 3}));
}

TEST_F(DebugFishCollections, ClearingLeavesTheThreeFishEmpty) {
  MakeUpArea();
  MakeCard();
  debug->ResetLocation();
  debug->SelectFish(0);
  debug->ClearSelectedFish();
  EXPECT_TRUE(debug->CurrentSelectedFish().Value().IsEmpty());
  EXPECT_TRUE(debug->PreviousFish().Value().IsEmpty());
  EXPECT_TRUE(debug->NextFish().Value().IsEmpty());
  EXPECT_TRUE(debug->_nextFishDisplay.IsEmpty());
  // The card keeps what it showed.
  EXPECT_TRUE(cardData->Fish().Value().IsEmpty());
  // Clearing empties the card's fish but leaves the area name in place.
  EXPECT_EQ(cardData->LocationName(), "All locations");
}

TEST_F(DebugFishCollections, IndicesOutsideTheAreasOrFishChangeNothingWithAnErrorLine) {
  struct Case {
    const char* name;
    int32_t location;
    int32_t fish;
    // Picks the method under test: SelectFish when true, SelectLocation when false.
    bool selectsFish;
  };
  // The made-up data has one area with three fish, so area 1 and fish 3 are the first indices past
  // the end, and -1 the first below. The other index stays at a valid 0, so only one is wrong in
  // each case.
  const Case cases[] = {{"area past the end", 1, 0, false}, {"area below 0", -1, 0, false},
                        {"fish past the end", 0, 3, true},  {"fish below 0", 0, -1, true}};
  MakeUpArea();
  debug->ResetLocation();
  debug->SelectFish(0);
  const Ids selected = Selection();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so the single error expected below belongs to that case alone.
    log->Clear();
    debug->_locationIndex = c.location;
    debug->_fishIndex = c.fish;
    if (c.selectsFish)
      debug->SelectFish(0);
    else
      debug->SelectLocation(0);
    EXPECT_EQ(Selection(), selected);
    EXPECT_EQ(debug->CurrentLocation().Value().ID, 1);
    EXPECT_EQ(Errors().size(), 1u);
  }
}

TEST_F(DebugFishCollections, AnAreaWithoutFishSelectsNothingWithAnErrorLine) {
  CollectionsLocationData empty;
  empty.ID = 9;
  empty.LocationName = "Empty";
  // An empty list, unlike the null list of an area that was never set.
  empty.FishData = std::make_shared<std::vector<CollectionsFishData>>();
  debug->SetLocationsData({empty});
  debug->ResetLocation();
  for (auto select : {&MockFishCollections::SelectNextFish, &MockFishCollections::SelectPreviousFish}) ((*debug).*select)();
  debug->SelectFish(0);
  EXPECT_EQ(Selection(), (Ids{0, 0, 0}));
  // One error from each of the next, previous and select calls. The log is not cleared first, so
  // setting and resetting the location must log no error.
  EXPECT_EQ(Errors().size(), 3u);
}

}  // namespace
}  // namespace game::features::collections
#endif
