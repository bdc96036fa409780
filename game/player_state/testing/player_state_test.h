#pragma once
// What the player-state tests share: a frame driver stepped by hand (its
// queue is the main-thread runner), both logs captured, unobserved failures
// collected, the balance fixture, and an inventory wired to a handler
// binding as the composition root wires it. The storage-synced milestone is
// left to each test. Compiled once here: every test unit that derives from
// it would otherwise build the fixture's members and their control blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/networking/api_protocol.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/async/cancellation.h"
#include "platform/async/error_sink.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "shared_model/protocol/operations/fishing_operations.h"
#include "shared_model/protocol/operations/operations.h"

namespace game::player_state::testing {

using Orvendal::Logger::CapturingLogWriter;
using Strings = std::vector<std::string>;

inline ItemTypeItemId Id(ItemType type, int16_t id) { return {type, id}; }
inline ResourcesItemDTO Item(ItemType type, int16_t id, int32_t value) { return {type, id, value}; }

// "Currency/1" for the item (Currency, 1).
inline std::string Key(const ItemTypeItemId& id) {
  return Orvendal::EnumToString(id.ItemType) + "/" + std::to_string(id.ItemId);
}

class PlayerStateTest : public ::testing::Test {
 protected:
  // The balance is the test binary's fixture "balance.json".
  PlayerStateTest();
  ~PlayerStateTest() override;

  std::shared_ptr<UserInventory> MakeInventory();

  // One response: the pre-process pass, then the post-process pass.
  void Respond(const ChangePropertiesDTO& delta);

  // Info and Error lines of the game's log, "I: " / "E: " in front.
  Strings Lines() const;

  std::vector<std::pair<std::string, int32_t>> ItemsOf(const UserInventory& inv) const;

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture engineLog;
  std::shared_ptr<CapturingLogWriter> logWriter;
  std::vector<std::exception_ptr> unhandled;

  ::Common::Protocol::CustomOperations::Operations operations;
  std::shared_ptr<networking::ApiOperationHandlerBinding> binding;
  std::shared_ptr<testing::FakeGameBalancingProvider> balancing;
  std::shared_ptr<startup::AppEventsData> appEvents;
  std::shared_ptr<ItemConsts> itemConsts;
  std::shared_ptr<CustomFishValidator> validator;
  std::shared_ptr<platform::async::CancellationTokenSource> tokenSource;
  std::shared_ptr<UserInventory> inventory;
};

}  // namespace game::player_state::testing
