#pragma once
// What the player-state tests share: a frame driver stepped by hand (its
// queue is the main-thread runner), both logs captured, unobserved failures
// collected, the balance fixture, and an inventory wired to a handler
// binding as the composition root wires it. The storage-synced milestone is
// left to each test.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/async/error_sink.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/testing/fixture.h"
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
  PlayerStateTest() : logWriter(CapturingLogWriter::InstallGlobal()) {
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
  }
  ~PlayerStateTest() override {
    inventory.reset();
    platform::async::SetErrorSink({});
    Orvendal::Logger::Log::SetLogger(nullptr);
  }

  std::shared_ptr<UserInventory> MakeInventory() {
    return std::make_shared<UserInventory>(binding, balancing, validator, appEvents, tokenSource,
                                           std::shared_ptr<platform::engine::IMainThreadRunner>(
                                               std::shared_ptr<void>(), &engine.MainThread()));
  }

  // One response: the pre-process pass, then the post-process pass.
  void Respond(const ChangePropertiesDTO& delta) {
    const auto& action = *operations.RodThrowOp;
    binding->PreProcessHandler()(action, delta);
    binding->PostProcessHandler()(action, delta);
  }

  // Info and Error lines of the game's log, "I: " / "E: " in front.
  Strings Lines() const {
    Strings out;
    for (const auto& e : logWriter->Entries()) {
      if (e.op == CapturingLogWriter::Op::Info) out.push_back("I: " + e.text);
      if (e.op == CapturingLogWriter::Op::Error) out.push_back("E: " + e.text);
    }
    return out;
  }

  std::vector<std::pair<std::string, int32_t>> ItemsOf(const UserInventory& inv) const {
    std::vector<std::pair<std::string, int32_t>> out;
    for (const auto& [id, count] : inv.Items) out.emplace_back(Key(id), count);
    return out;
  }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture engineLog;
  std::shared_ptr<CapturingLogWriter> logWriter;
  std::vector<std::exception_ptr> unhandled;

  ::Common::Protocol::CustomOperations::Operations operations;
  std::shared_ptr<networking::ApiOperationHandlerBinding> binding = std::make_shared<networking::ApiOperationHandlerBinding>();
  std::shared_ptr<testing::FakeGameBalancingProvider> balancing =
      testing::FakeGameBalancingProvider::FromJsonFile(platform::test_data::Fixture("balance.json").string());
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<ItemConsts> itemConsts = std::make_shared<ItemConsts>(appEvents, balancing);
  std::shared_ptr<CustomFishValidator> validator = std::make_shared<CustomFishValidator>(itemConsts);
  std::shared_ptr<platform::async::CancellationTokenSource> tokenSource =
      std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<UserInventory> inventory;
};

}  // namespace game::player_state::testing
