/*
 * Builds the collections and their sources anew for each test, in dependency order: loaded balance
 * rows, fake balancing, item constants and validator, inventory, then rewards. A test fills the
 * lure cards with AddCard and feeds the inventory through Give and Catch, then Build creates the
 * model over those same shared objects. Tests that resolve through a container bind the same
 * instances, so both routes see one state. TearDown takes things apart in the opposite direction,
 * starting with the model.
 */
#include "game/features/collections/tests/collections_fixture.h"

#include "game/networking/api_protocol.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/cancellation.h"
#include "platform/di/di_container.h"

namespace game::features::collections::testing {

using services::balancing::testing::Rows;

// The capturing writer is installed here, before SetUp runs, so messages logged while the balance
// rows load are captured too. TearDown takes the global logger off again.
CollectionsTest::CollectionsTest()
    : log(Orvendal::Logger::CapturingLogWriter::InstallGlobal()),
      balancing(std::make_shared<player_state::testing::FakeGameBalancingProvider>()),
      appEvents(std::make_shared<startup::AppEventsData>()),
      binding_(std::make_shared<networking::ApiOperationHandlerBinding>()),
      tokenSource_(std::make_shared<platform::async::CancellationTokenSource>()) {}

CollectionsTest::~CollectionsTest() = default;

void CollectionsTest::SetUp() {
  BalancingTest::SetUp();
  Load({{"LocationGSI", Rows({{"1", {{"Name", {{"EN", "Lake"}}}}},
                              {"2", {{"Name", {{"EN", "River"}}}}},
                              {"3", {{"Name", {{"EN", "Sea"}}}}}})}});
  localisation = std::make_shared<services::localisation::LocalisationDataProvider>(
      nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  // Inserted as 2, 1, 3, so table order and id order differ and a test can tell them apart. The
  // names differ from the loaded rows as well: area 2 is "area_2" here but "River" in LocationGSI,
  // which shows where a displayed name came from.
  for (const int32_t area : {2, 1, 3}) balancing->areas.try_emplace(area, "area_" + std::to_string(area));
  balancing->starsToUnlock.try_emplace(3, 10);
  for (const int16_t fish : {21, 22}) balancing->AddFish(fish, 2);
  for (const int16_t fish : {11, 12, 13}) balancing->AddFish(fish, 1);
  // Area 7 is neither among the areas added above nor in the LocationGSI rows, which gives tests a
  // fish whose area cannot be looked up.
  balancing->AddFish(70, 7);
  itemConsts = std::make_shared<player_state::ItemConsts>(appEvents, balancing);
  validator_ = std::make_shared<player_state::CustomFishValidator>(itemConsts);
  // Triggered only after itemConsts exists, since a handler attached later would miss an event
  // that has already fired.
  appEvents->OnStorageSynced.Trigger();
  // The main-thread runner is passed as a non-owning shared_ptr: the aliasing constructor over an
  // empty owner points at the engine's runner and never deletes it. The engine is a fixture
  // member, so it outlives the inventory released in TearDown.
  inventory = std::make_shared<player_state::UserInventory>(
      binding_, balancing, validator_, appEvents, tokenSource_,
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
  rewards = std::make_shared<services::collection_rewards::CollectionRewardsData>(inventory);
}

// The model is disposed while the rewards and inventory it was given still exist, and the rewards
// go before the inventory they were built on. The null check covers tests that never call Build.
// The logger is removed last, so messages from the base teardown are still captured.
void CollectionsTest::TearDown() {
  if (model) model->Dispose();
  model.reset();
  rewards.reset();
  inventory.reset();
  BalancingTest::TearDown();
  Orvendal::Logger::Log::SetLogger(nullptr);
}

void CollectionsTest::AddCard(int16_t fishId, int32_t locationId, std::string name) {
  cards->lures.Add(fishId, std::make_shared<const player_state::LureCardData>(
                               0, fishId, player_state::ItemRarity::Rare, "", std::move(name), "", "", true, false, 1,
                               locationId, nullptr, 0, "1", "", player_state::LureUpgradeInfo{}, player_state::LureStatsRange{},
                               player_state::LureHighScoresInfo{}, player_state::LureFishingZoneInfo{}));
}

void CollectionsTest::Give(player_state::ItemType type, int16_t id, int32_t value) {
  inventory->UserResourcesItemsGot(std::vector<player_state::ResourcesItemDTO>{{type, id, value}});
}

void CollectionsTest::Catch(int16_t fishId, uint8_t stars, int32_t length, int32_t weight, double points) {
  ::Common::Protocol::Data::UserFishDTO record;
  record.FishStorageId = fishId;
  record.Stars = stars;
  record.Length = length;
  record.Weight = weight;
  record.Points = points;
  inventory->UserFishCollectionsGot(std::vector<::Common::Protocol::Data::UserFishDTO>{record});
}

void CollectionsTest::Build() {
  // The model gets the fixture's own data object, the one Location reads, so tests inspect results
  // there.
  model = std::make_shared<FishCollectionsModel>(data, cards, balancing, localisation, inventory, rewards, itemConsts);
  model->Setup();
}

void CollectionsTest::BindCollectionsSources(platform::di::DiContainer& container) const {
  container.Bind<player_state::ILureCardsData>().FromInstance(cards);
  container.Bind<player_state::IGameBalancingProvider>().FromInstance(balancing);
  container.Bind<services::localisation::LocalisationDataProvider>().FromInstance(localisation);
  BindInventory(container);
  container.Bind<services::collection_rewards::ICollectionRewardsData>().FromInstance(rewards);
  container.Bind<player_state::ItemConsts>().FromInstance(itemConsts);
}

void CollectionsTest::BindInventory(platform::di::DiContainer& container) const {
  container.Bind<player_state::UserInventory>().FromInstance(inventory);
}

// Throws with the id when the area is absent, so the test fails with a readable message instead of
// dereferencing null.
const CollectionsLocationData& CollectionsTest::Location(int32_t id) const {
  const auto* found = data->FindLocation(id);
  if (!found) throw std::runtime_error("no collection of location " + std::to_string(id));
  return *found;
}

}  // namespace game::features::collections::testing
