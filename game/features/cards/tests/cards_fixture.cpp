/*
 * Assembles a real inventory, factory and upgrade system around written balance tables and a
 * loopback network. SetUp installs the log writer and the error sink, Build loads the tables and
 * creates the objects in dependency order, and BuildSystem adds the lure cards system on top.
 * Tests then change the inventory through Respond, which sends a delta through the network
 * binding's handlers. TearDown releases the main objects and then clears the global hooks.
 */
#include "game/features/cards/tests/cards_fixture.h"
#include "game/networking/testing/game_network.h"
#include "platform/async/cancellation.h"
#include "platform/engine/main_thread_queue.h"
#include "shared_model/protocol/operations/fishing_operations.h"
#include "shared_model/protocol/operations/operations.h"

namespace game::features::cards::testing {

CardsTest::CardsTest()
    : network_(std::make_unique<networking::testing::LoopbackGameNetwork>()),
      net(*network_),
      operations_(std::make_unique<::Common::Protocol::CustomOperations::Operations>()) {}
// Defined here because the header only forward declares the network and the operations, and a
// unique_ptr needs the complete type to delete them.
CardsTest::~CardsTest() = default;

void CardsTest::SetUp() {
  BalancingTest::SetUp();
  gameLog_ = Orvendal::Logger::CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
  // The sink is global and captures this fixture, so TearDown has to clear it before the fixture
  // is destroyed.
  platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
}

void CardsTest::TearDown() {
  // Users go before what they use: the system holds the upgrades and the inventory. The sink is
  // cleared only afterwards, so failures reported during these resets are still collected.
  system.reset();
  upgrades.reset();
  inventory.reset();
  platform::async::SetErrorSink({});
  Orvendal::Logger::Log::SetLogger(nullptr);
  BalancingTest::TearDown();
}

void CardsTest::Build(const std::vector<ResourcesItemDTO>& items, const json& tables) {
  Load(tables);
  facade = Facade();
  appEvents_->OnStorageSynced.Trigger();
  itemConsts = std::make_shared<player_state::ItemConsts>(appEvents_, facade);
  localisation = std::make_shared<services::localisation::LocalisationDataProvider>(
      itemConsts, std::make_shared<services::localisation::StorageLocalisationProvider>(), facade,
      std::make_shared<services::localisation::MeasurementProvider>(), facade);
  validator = std::make_shared<player_state::CustomFishValidator>(itemConsts);
  // The main thread runner is passed as a shared_ptr without an owner: it points into the
  // network's engine and never deletes it. The network therefore has to outlive the inventory.
  inventory = std::make_shared<player_state::UserInventory>(
      net.binding, facade, validator, appEvents_, std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &net.engine.MainThread()));
  // The items go in before the trackers are created, so the trackers start on a filled inventory.
  inventory->UserResourcesItemsGot(std::optional<std::vector<ResourcesItemDTO>>(items));
  currency = std::make_shared<player_state::InventoryCurrencyTracker>(inventory);
  cardsTracker = std::make_shared<player_state::InventoryCardsTracker>(inventory);
  factory = std::make_shared<LureCardDataFactory>(inventory, facade, localisation, itemConsts);
  upgrades = std::make_shared<CardsUpgradeSystem>(currency, std::make_shared<networking::LureMenuNetworkOperations>(net.network),
                                                  factory);
}

// Needs Build first, since it passes on the factory, trackers, inventory and upgrades made there.
// Each call starts with an empty card set.
void CardsTest::BuildSystem(bool autoUpgrade) {
  networking::testing::GlobalConfigValues values;
  values.LureCardAutoUpgrade = autoUpgrade;
  globalConfig = std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>(values);
  lures = std::make_shared<LureCardsData>();
  system = std::make_shared<LureCardsSystem>(lures, factory, cardsTracker, inventory, appEvents_, upgrades, globalConfig,
                                             facade);
}

void CardsTest::Frames(int count) { net.engine.Step(count); }
void CardsTest::Frames(int count, float deltaTime) { net.engine.Step(count, deltaTime); }

void CardsTest::Respond(const ChangePropertiesDTO& delta) {
  // All deltas travel under this one operation, whatever they change; the tests use it only as a
  // carrier.
  const auto& action = *operations_->RodThrowOp;
  net.binding->PreProcessHandler()(action, delta);
  net.binding->PostProcessHandler()(action, delta);
}

ChangePropertiesDTO CardsTest::Changed(std::vector<ResourcesItemDTO> items) {
  ChangePropertiesDTO delta;
  delta.ResourcesItemsChanged = std::move(items);
  return delta;
}

Strings CardsTest::GameWarnings() const {
  Strings warnings;
  for (auto& text : gameLog_->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning))
    if (!text.starts_with("InternalLog not initialized in namespace:")) warnings.push_back(std::move(text));
  return warnings;
}

}  // namespace game::features::cards::testing
