#pragma once
// What every round-end and area screen reads, built as the location scene
// builds it: a balance store with the test's areas, a real inventory fed at
// start-up and the localisation over both, on the loopback server, with the
// game's log and the unhandled errors kept. Built out of line, so that a
// screen's tests compile their own screen's headers and not the others'.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/networking/testing/game_network.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/dynamic_assets/generic_popup_navigator.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/protocol_client/testing/frame_pump.h"
#include "platform/engine/object.h"
#include "shared_model/protocol/data/inventory_records.h"

namespace game::player_state {
class ItemConsts;
}

namespace game::features::reward_screens::testing {

namespace ps = ::game::player_state;
using json = nlohmann::json;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using ResourcesItemDTO = ::Common::Protocol::Data::ResourcesItemDTO;
using Orvendal::Logger::CapturingLogWriter;

// One area row: its stars and whether it is built.
struct Area {
  int16_t id;
  int32_t stars;
  bool implemented = true;
};

// Generic popups are not shown.
class NoGenericPopups final : public services::dynamic_assets::IGenericPopupNavigator {
 public:
  std::shared_ptr<services::dynamic_assets::IShownGenericPopup> SetupAndShowGenericPopup(
      services::dynamic_assets::GenericPopupRequest) override {
    return nullptr;
  }
};

class AreaStoreTest : public services::balancing::testing::BalancingTest {
 protected:
  AreaStoreTest();
  ~AreaStoreTest() override;
  void SetUp() override;
  // Destroys `objects` and lets a frame pass before the store goes.
  void TearDown() override;

  // The store with `areas` in this order and an inventory holding `items`
  // (the player in area 1 unless they say otherwise).
  void BuildStore(const std::vector<Area>& areas, std::vector<ResourcesItemDTO> items);

  static ResourcesItemDTO Personal(ps::PersonalItemType item, int32_t value) {
    return {ItemType::Personal, static_cast<int16_t>(item), value};
  }
  static ResourcesItemDTO Stars(int32_t value) { return Personal(ps::PersonalItemType::Stars, value); }
  // Frames of 1/60 s until `done`, the loopback replies given real time to arrive.
  bool Until(const std::function<bool()>& done) { return TestNet::StepFramesUntil(net.engine, done); }

  // Further balance tables the store is built with.
  json extraTables = json::object();
  networking::testing::LoopbackGameNetwork net;
  std::shared_ptr<CapturingLogWriter> gameLog;
  std::vector<std::exception_ptr> unhandled;
  std::vector<std::shared_ptr<platform::engine::Object>> objects;

  std::shared_ptr<services::balancing::GameBalancingProvider> facade;
  std::shared_ptr<ps::ItemConsts> itemConsts;
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation;
  std::shared_ptr<ps::UserInventory> inventory;
};

}  // namespace game::features::reward_screens::testing
