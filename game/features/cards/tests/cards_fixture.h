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
#include "game/features/cards/tests/card_tables.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/testing/fake_global_config.h"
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

namespace Common::Protocol::CustomOperations {
class Operations;
}

namespace game::networking::testing {
class LoopbackGameNetwork;
}

namespace game::features::cards::testing {

using ItemType = ::Common::Base::Types::Enums::ItemType;
using ResourcesItemDTO = ::Common::Protocol::Data::ResourcesItemDTO;
using ChangePropertiesDTO = ::Common::Protocol::Data::ChangePropertiesDTO;
using Strings = std::vector<std::string>;

class FixedLocation final : public player_state::ILocationsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<int16_t>& CurrentLocation() const override { return location; }
  int16_t PreviousLocation() const override { return 0; }
  platform::reactive::ReactiveProperty<int16_t> location{1};
};

class CardsTest : public services::balancing::testing::BalancingTest {
 protected:
  CardsTest();
  ~CardsTest() override;
  void SetUp() override;
  void TearDown() override;

  // Writes the tables (the fixture's own unless given), then builds the
  // balancing, the localisation, an inventory holding `items`, the factory
  // and the upgrade system.
  void Build(const std::vector<ResourcesItemDTO>& items, const json& tables = CardTables());

  // The lure cards system over a fresh set; auto-upgrade as given.
  void BuildSystem(bool autoUpgrade = false);

  // One reply's delta as the pipeline delivers it: pre- and post-process.
  void Respond(const ChangePropertiesDTO& delta);
  static ChangePropertiesDTO Changed(std::vector<ResourcesItemDTO> items);

  // Pumps the loopback network until `task` ends (defined beside the
  // network in cards_network.h, for the tests that talk to the server).
  template <class T>
  T Wait(const platform::async::Task<T>& task);
  void Frames(int count);
  void Frames(int count, float deltaTime);

  Strings EngineWarnings() const { return engineLog_->Texts(platform::engine::LogType::Warning); }
  // The game's own warnings; a library channel left without a logger says so
  // on the global log, which is not the game's to answer for here.
  Strings GameWarnings() const;

  // The loopback network by reference: only the tests that talk to the
  // server read its header (cards_network.h).
  std::unique_ptr<networking::testing::LoopbackGameNetwork> network_;
  networking::testing::LoopbackGameNetwork& net;
  std::unique_ptr<::Common::Protocol::CustomOperations::Operations> operations_;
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
