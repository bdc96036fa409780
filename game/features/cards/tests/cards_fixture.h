#pragma once
// Two areas and three lures with levels 1 to 3 (prices in cards and both
// currencies, experience rewards), a rod card, a real inventory fed by
// deltas, the localisation and the balancing over a written store, and the
// lure menu's upgrade over the loopback network. The engine's and the game's
// logs are kept; unobserved failures are collected.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "game/features/cards/cards_upgrade_system.h"
#include "game/features/cards/lure_card_data_factory.h"
#include "game/features/cards/lure_card_sets.h"
#include "game/features/cards/lure_cards_system.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/testing/fake_global_config.h"
#include "game/networking/testing/game_network.h"
#include "game/player_state/inventory_trackers.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/async/error_sink.h"
#include "platform/engine/log_console.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/operations/fishing_operations.h"
#include "shared_model/protocol/operations/operations.h"

namespace game::features::cards::testing {

using services::balancing::testing::json;
using services::balancing::testing::Rows;
using services::balancing::testing::ShippedRows;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using ResourcesItemDTO = ::Common::Protocol::Data::ResourcesItemDTO;
using ChangePropertiesDTO = ::Common::Protocol::Data::ChangePropertiesDTO;
using Strings = std::vector<std::string>;

inline json UpgradeRow(int card, int cards, int soft, int hard, int experience, float zone) {
  json price = json::array({"Card," + std::to_string(card) + "," + std::to_string(cards), "Currency,1," + std::to_string(soft)});
  if (hard) price.push_back("Currency,2," + std::to_string(hard));
  return {{"UpgradePrice", price},
          {"Rewards", json::array({"Currency,1,5", "Personal,2," + std::to_string(experience)})},
          {"FishingDiameterZoneText", zone * 10},
          {"FishingDiameterZone", zone},
          {"FishingDiameterZoneZero", zone / 4},
          {"FishingDiameterDeadZone", zone / 8}};
}

// Lure L: card L; level 1 costs 2 cards and 100 soft, level 2 10 cards and
// 200 soft, level 3 20 cards, 300 soft and 5 hard.
inline json LureUpgrades(std::initializer_list<int> lures) {
  json rows = json::array();
  for (int lure : lures) {
    rows.push_back({{"key", std::to_string(lure) + ",1"}, {"values", UpgradeRow(lure, 2, 100, 0, 5, 1.0f)}});
    rows.push_back({{"key", std::to_string(lure) + ",2"}, {"values", UpgradeRow(lure, 10, 200, 0, 10, 1.5f)}});
    rows.push_back({{"key", std::to_string(lure) + ",3"}, {"values", UpgradeRow(lure, 20, 300, 5, 20, 2.0f)}});
  }
  return {{"rows", rows}};
}

inline json Fish(const std::string& name, int area, const std::string& rarity, int minWeight, int maxWeight) {
  return {{"Name", {{"EN", name}}}, {"Description", {{"EN", name + " text"}}}, {"Rarity", rarity},
          {"LocationId", area},     {"MinWeight", minWeight},                  {"MaxWeight", maxWeight},
          {"Tags", json::array({1, 2})}, {"SpriteId", "fish_" + name}};
}

inline json CardTables() {
  return {
      {"CardGSI", Rows({{"1", {{"CardType", "Lure"}, {"ItemId", 1}}},
                        {"2", {{"CardType", "Lure"}, {"ItemId", 2}}},
                        {"3", {{"CardType", "Lure"}, {"ItemId", 3}}},
                        {"4", {{"CardType", "Rod"}, {"ItemId", 1}}}})},
      {"FishGSI", Rows({{"1", Fish("Perch", 1, "Common", 1, 6)},
                        {"2", Fish("Pike", 1, "Common", 10, 30)},
                        {"3", Fish("Trout", 2, "Rare", 2, 12)}})},
      {"FishTagGSI", Rows({{"1", {{"Name", {{"EN", "Lake fish"}}}}}, {"2", {{"Name", {{"EN", "Night"}}}}}})},
      {"LocationGSI", Rows({{"1", {{"Name", {{"EN", "Misty Lake"}}}, {"LocationCoef", 1.0}, {"SpriteId", "Lake"}}},
                            {"2", {{"Name", {{"EN", "Stone River"}}}, {"LocationCoef", 1.5}, {"SpriteId", "River"}}}})},
      {"LurePercentGSI", Rows({{"1", {{"PercentMin", 0.0}, {"PercentMax", 0.3}}},
                               {"2", {{"PercentMin", 0.25}, {"PercentMax", 0.6}}},
                               {"3", {{"PercentMin", 0.5}, {"PercentMax", 1.0}}}})},
      {"FishingConfigGSI", ShippedRows("FishingConfigGSI", {{"BasePoints", {{"Value", 100}}}})},
      {"RarityCoefsGSI", ShippedRows("RarityCoefsGSI", {{"Common", {{"PointsCoef", 1.0}}}, {"Rare", {{"PointsCoef", 1.5}}}})},
      {"LureUpgradeGSI", LureUpgrades({1, 2, 3})},
  };
}

class FixedLocation final : public player_state::ILocationsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<int16_t>& CurrentLocation() const override { return location; }
  int16_t PreviousLocation() const override { return 0; }
  platform::reactive::ReactiveProperty<int16_t> location{1};
};

class CardsTest : public services::balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    gameLog_ = Orvendal::Logger::CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
  }
  void TearDown() override {
    system.reset();
    upgrades.reset();
    inventory.reset();
    platform::async::SetErrorSink({});
    Orvendal::Logger::Log::SetLogger(nullptr);
    BalancingTest::TearDown();
  }

  // Writes the tables (the fixture's own unless given), then builds the
  // balancing, the localisation, an inventory holding `items`, the factory
  // and the upgrade system.
  void Build(const std::vector<ResourcesItemDTO>& items, const json& tables = CardTables()) {
    Load(tables);
    facade = Facade();
    appEvents_->OnStorageSynced.Trigger();
    itemConsts = std::make_shared<player_state::ItemConsts>(appEvents_, facade);
    localisation = std::make_shared<services::localisation::LocalisationDataProvider>(
        itemConsts, std::make_shared<services::localisation::StorageLocalisationProvider>(), facade,
        std::make_shared<services::localisation::MeasurementProvider>(), facade);
    validator = std::make_shared<player_state::CustomFishValidator>(itemConsts);
    inventory = std::make_shared<player_state::UserInventory>(
        net.binding, facade, validator, appEvents_, std::make_shared<platform::async::CancellationTokenSource>(),
        std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &net.engine.MainThread()));
    inventory->UserResourcesItemsGot(std::optional<std::vector<ResourcesItemDTO>>(items));
    currency = std::make_shared<player_state::InventoryCurrencyTracker>(inventory);
    cardsTracker = std::make_shared<player_state::InventoryCardsTracker>(inventory);
    factory = std::make_shared<LureCardDataFactory>(inventory, facade, localisation, itemConsts);
    upgrades = std::make_shared<CardsUpgradeSystem>(currency, std::make_shared<networking::LureMenuNetworkOperations>(net.network),
                                                    factory);
  }

  // The lure cards system over a fresh set; auto-upgrade as given.
  void BuildSystem(bool autoUpgrade = false) {
    networking::testing::GlobalConfigValues values;
    values.LureCardAutoUpgrade = autoUpgrade;
    globalConfig = std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>(values);
    lures = std::make_shared<LureCardsData>();
    system = std::make_shared<LureCardsSystem>(lures, factory, cardsTracker, inventory, appEvents_, upgrades, globalConfig,
                                               facade);
  }

  // One reply's delta as the pipeline delivers it: pre- and post-process.
  void Respond(const ChangePropertiesDTO& delta) {
    const auto& action = *operations.RodThrowOp;
    net.binding->PreProcessHandler()(action, delta);
    net.binding->PostProcessHandler()(action, delta);
  }
  static ChangePropertiesDTO Changed(std::vector<ResourcesItemDTO> items) {
    ChangePropertiesDTO delta;
    delta.ResourcesItemsChanged = std::move(items);
    return delta;
  }

  template <class T>
  T Wait(const platform::async::Task<T>& task) {
    EXPECT_TRUE(net.Pump(task));
    return task.Result();
  }
  void Frames(int count) {
    net.engine.Step(count);
  }

  Strings EngineWarnings() const { return engineLog_->Texts(platform::engine::LogType::Warning); }
  // The game's own warnings; a library channel left without a logger says so
  // on the global log, which is not the game's to answer for here.
  Strings GameWarnings() const {
    Strings warnings;
    for (auto& text : gameLog_->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning))
      if (!text.starts_with("InternalLog not initialized in namespace:")) warnings.push_back(std::move(text));
    return warnings;
  }

  networking::testing::LoopbackGameNetwork net;
  ::Common::Protocol::CustomOperations::Operations operations;
  platform::engine::ScopedLogCapture engineLog_;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> gameLog_;
  std::vector<std::exception_ptr> unhandled;

  std::shared_ptr<services::balancing::GameBalancingProvider> facade;
  std::shared_ptr<player_state::ItemConsts> itemConsts;
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation;
  std::shared_ptr<player_state::CustomFishValidator> validator;
  std::shared_ptr<player_state::UserInventory> inventory;
  std::shared_ptr<player_state::InventoryCurrencyTracker> currency;
  std::shared_ptr<player_state::InventoryCardsTracker> cardsTracker;
  std::shared_ptr<LureCardDataFactory> factory;
  std::shared_ptr<CardsUpgradeSystem> upgrades;
  std::shared_ptr<networking::testing::FakeGlobalConfigBalancingProvider> globalConfig;
  std::shared_ptr<LureCardsData> lures;
  std::shared_ptr<LureCardsSystem> system;
};

}  // namespace game::features::cards::testing
