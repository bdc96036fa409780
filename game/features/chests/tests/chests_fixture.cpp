/*
 * Assembles the chests service with its real collaborators over scripted and recording ends. SetUp
 * makes the parts that do not depend on balancing: the log capture, the popup and error handling
 * chain, the network handler and the routine host. Build then loads the tables and makes the rest
 * in dependency order, ending with the service. The popup service and the test's view share
 * viewData, which is how a press in Drive answers a popup. TearDown undoes the global hooks and
 * drops the service before the inventory it uses.
 */
#include "game/features/chests/tests/chests_fixture.h"

#include <utility>

#include "game/networking/api_protocol.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "libs/foundation/custom_date.h"
#include "platform/async/cancellation.h"
#include "platform/async/error_sink.h"
#include "platform/engine/game_object.h"
#include "platform/engine/main_thread_queue.h"
#include "shared_model/protocol/operations/fishing_operations.h"
#include "shared_model/protocol/operations/operations.h"

namespace game::features::chests::testing {

using services::balancing::testing::Rows;

json ChestTables(int step, int minimumPrice) {
  // Texts and sprite ids derive from the name: "Silver" gives "Silver text" and "sprite_Silver".
  // Unlock times are in seconds, so Iron's 4 * 3600 is 14400.
  const auto chest = [](const std::string& name, int unlockTime, double speedUp, bool doubles) {
    return json{{"Name", {{"EN", name}}},         {"Description", {{"EN", name + " text"}}},
                {"UnlockTime", unlockTime},       {"SpriteId", "sprite_" + name},
                {"SpeedupDuelChestPercent", speedUp}, {"DoubleFeature", doubles}};
  };
  return {
      {"ChestGSI", Rows({{"1", chest("Silver", 3600, 0.25, true)},
                         {"2", chest("Iron", 4 * 3600, 0.3, false)},
                         {"3", chest("Oak", 10 * 3600, 0.1, false)},
                         {"4", chest("Stone", 4 * 3600, 0.0, false)}})},
      {"ChestConfigGSI", Rows({{"1", {{"MinChestOpenPrice", minimumPrice}}}})},
      {"DuelAccumulativeRewardConfigGSI", Rows({{"1", {{"Step", step}}}})},
      {"DuelAccumulativeRewardGSI", Rows({{"1", {{"ChestId", 1}}}, {"2", {{"ChestId", 2}}}})},
  };
}

ChestsTest::ChestsTest() = default;
ChestsTest::~ChestsTest() = default;

void ChestsTest::SetUp() {
  BalancingTest::SetUp();
  gameLog = Orvendal::Logger::CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
  // The sink is global and its lambda holds this fixture, so TearDown must clear it before the
  // fixture is destroyed.
  platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
  popups = std::make_shared<networking::NetworkingErrorHandlingService>(
      std::make_shared<networking::testing::FixedLocalisation>(),
      std::make_shared<networking::BadConnectionViewEntrySystem>(viewData), viewData);
  transport = std::make_shared<networking::CustomNetworkErrorHandler>(popups, popups);
  // The scripted network reports request errors to the same popup service that the result handlers
  // use, so both kinds of popup reach one view.
  scripted.Network()->RequestErrorHandler = transport;
  provider = std::make_shared<networking::CustomRequestResultHandlerProvider>(
      scripted.Network(), popups, std::make_shared<networking::testing::LoggingGameSession>(log));
  handler = std::make_shared<ChestsNetworkHandler>(provider);
  host = platform::engine::GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
}

void ChestsTest::TearDown() {
  service.reset();
  inventory.reset();
  // The view closes whatever is still up, so no wait outlives the test.
  viewData->WriteState().SetValue({});
  // One frame lets work that was waiting on the closed popup run while the error sink and the
  // logger are still installed.
  engine.Step();
  platform::async::SetErrorSink({});
  Orvendal::Logger::Log::SetLogger(nullptr);
  BalancingTest::TearDown();
}

void ChestsTest::Build(const std::vector<ResourcesItemDTO>& items, const json& tables, float pricePerSecond) {
  Load(tables);
  // The tables must be loaded before this, and the facade exists before the synced event is
  // raised.
  facade = Facade();
  appEvents_->OnStorageSynced.Trigger();
  itemConsts = std::make_shared<player_state::ItemConsts>(appEvents_, facade);
  localisation = std::make_shared<services::localisation::LocalisationDataProvider>(
      itemConsts, std::make_shared<services::localisation::StorageLocalisationProvider>(), facade,
      std::make_shared<services::localisation::MeasurementProvider>(), facade);
  validator = std::make_shared<player_state::CustomFishValidator>(itemConsts);
  binding = std::make_shared<networking::ApiOperationHandlerBinding>();
  // The main thread runner is passed as a shared_ptr with no owner, pointing into the engine
  // member. It keeps nothing alive, so the inventory must not outlive the engine.
  inventory = std::make_shared<player_state::UserInventory>(
      binding, facade, validator, appEvents_, std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
  // An empty `items` still arrives as a present but empty list, not as a missing one.
  inventory->UserResourcesItemsGot(std::optional<std::vector<ResourcesItemDTO>>(items));
  networking::testing::GlobalConfigValues values;
  values.ChestAccelerationPricePerSecond = pricePerSecond;
  // The handler and the journal exist before Build, so a test can script answers or clear the
  // journal without rebuilding the service.
  service = std::make_shared<ChestsService>(inventory, host, localisation, handler, facade, journal,
                                            std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>(values));
}

ChestSlotDTO ChestsTest::Slot(uint8_t index, int16_t storageId, std::optional<int32_t> endsIn,
                              std::optional<int32_t> duration) {
  ChestSlotDTO slot;
  slot.Index = index;
  slot.ChestStorageId = storageId;
  // The end is fixed when the record is made: Slot(2, 2, -1) ended a second ago, and without
  // endsIn the field keeps its default. The duration is stored as given, with no time added.
  if (endsIn) slot.AvailableAt = Now() + *endsIn;
  slot.Duration = duration;
  return slot;
}

int32_t ChestsTest::Now() { return Orvendal::Common::CustomDate::Now(); }

void ChestsTest::Advance(int32_t seconds) { clock->Advance(platform::TimeSpan::FromSeconds(seconds)); }

void ChestsTest::Respond(std::vector<ResourcesItemDTO> items) {
  ::Common::Protocol::Data::ChangePropertiesDTO delta;
  // Needs Build to have run, since the binding is made there. The rod throw is just a carrier
  // operation; both passes receive the same action and the same delta, pre-process first.
  delta.ResourcesItemsChanged = std::move(items);
  const ::Common::Protocol::CustomOperations::Operations operations;
  const auto& action = *operations.RodThrowOp;
  binding->PreProcessHandler()(action, delta);
  binding->PostProcessHandler()(action, delta);
}

Strings ChestsTest::Errors() const { return gameLog->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error); }

Strings ChestsTest::Sends() const {
  Strings sends;
  // Whole lines are kept in log order. The log builds up through a test, so a test that counts
  // sends per case clears it first.
  for (const auto& line : *log)
    if (line.starts_with("send ")) sends.push_back(line);
  return sends;
}

}  // namespace game::features::chests::testing
