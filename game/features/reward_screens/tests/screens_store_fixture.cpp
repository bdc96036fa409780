/*
 * Builds and takes down the store that the screen tests run on. SetUp puts the log capture, the
 * error sink and the asset catalog in place; BuildStore then turns the areas into balance tables,
 * loads them, and builds the item constants, localisation and inventory over the resulting facade.
 * It relies on SetUp having run, because it clears the captured log at its end. TearDown undoes
 * the global hooks last.
 */
#include "game/features/reward_screens/tests/screens_store_fixture.h"

#include <memory>
#include <string>
#include <utility>

#include "game/player_state/item_consts.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/assets/addressables.h"
#include "platform/async/cancellation.h"
#include "platform/async/error_sink.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/testing/fixture.h"

namespace game::features::reward_screens::testing {

AreaStoreTest::AreaStoreTest() = default;
AreaStoreTest::~AreaStoreTest() = default;

void AreaStoreTest::SetUp() {
  BalancingTest::SetUp();
  gameLog = CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
  // The sink captures this and is global, so TearDown has to replace it before the fixture is
  // gone.
  platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
  platform::assets::Addressables::Initialize(platform::test_data::Fixture("catalog"));
}

void AreaStoreTest::TearDown() {
  // A test may have destroyed some of these already, so those are passed over.
  for (const auto& object : objects)
    if (object && !object->IsDestroyed()) platform::engine::Object::Destroy(object.get());
  // The frame runs while the sink and the logger are still installed, so errors raised by the
  // destruction are still recorded.
  net.engine.Step();
  platform::async::SetErrorSink({});
  Orvendal::Logger::Log::SetLogger(nullptr);
  BalancingTest::TearDown();
}

void AreaStoreTest::BuildStore(const std::vector<Area>& areas, std::vector<ResourcesItemDTO> items) {
  json rows = json::array();
  for (const auto& area : areas)
    rows.push_back({{"key", std::to_string(area.id)},
                    {"values",
                     {{"Name", {{"EN", "Area " + std::to_string(area.id)}}},
                      {"SpriteId", "area_" + std::to_string(area.id)},
                      {"IsImplemented", area.implemented},
                      {"Stars", area.stars}}}});
  json tables = {{"LocationGSI", json{{"rows", rows}}}};
  // A table in extraTables with the same key replaces the one built here, LocationGSI included.
  tables.update(extraTables);
  Load(tables);
  facade = Facade();
  appEvents_->OnStorageSynced.Trigger();
  itemConsts = std::make_shared<ps::ItemConsts>(appEvents_, facade);
  localisation = std::make_shared<services::localisation::LocalisationDataProvider>(
      itemConsts, std::make_shared<services::localisation::StorageLocalisationProvider>(), facade,
      std::make_shared<services::localisation::MeasurementProvider>(), facade);
  // The main-thread runner is passed as a pointer with an empty owner: it refers to net's engine
  // without keeping it alive. That holds because net is declared before inventory and is therefore
  // destroyed after it.
  inventory = std::make_shared<ps::UserInventory>(
      net.binding, facade, std::make_shared<ps::CustomFishValidator>(itemConsts), appEvents_,
      std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &net.engine.MainThread()));
  bool hasLocation = false;
  for (const auto& item : items)
    hasLocation |= item.StorageItemId.ItemType == ItemType::Personal &&
                   item.StorageItemId.ItemId == static_cast<int16_t>(ps::PersonalItemType::CurrentLocation);
  // Items of just Stars(5), for example, gain a CurrentLocation of 1; a list that names its own
  // location is left alone.
  if (!hasLocation) items.push_back(Personal(ps::PersonalItemType::CurrentLocation, 1));
  inventory->UserResourcesItemsGot(std::optional<std::vector<ResourcesItemDTO>>(items));
  // Drops what start-up logged, so a test reads lines from its own actions.
  gameLog->Clear();
}

}  // namespace game::features::reward_screens::testing
