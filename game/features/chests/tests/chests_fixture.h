#pragma once
// The chests service over a written store, a real inventory, the request
// pipeline over a scripted exchange (sends, popups, presses and white-state
// requests in one ordered log), a journal that records each booking, a
// device clock the test moves and a routine host on the frame loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/chests_network_handler.h"
#include "game/features/chests/chests_service.h"
#include "game/networking/custom_network_error_handler.h"
#include "game/networking/custom_request_result_handler_provider.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/testing/fake_global_config.h"
#include "game/networking/testing/pipeline_fakes.h"
#include "game/networking/testing/scripted_network.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/recording_chests_journal.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/custom_date.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/url_opener.h"
#include "platform/system/device_clock.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::features::chests::testing {

using ItemType = ::Common::Base::Types::Enums::ItemType;
using ResourcesItemDTO = ::Common::Protocol::Data::ResourcesItemDTO;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using Code = ::Common::Protocol::CustomErrorCode;
using Answer = networking::testing::ScriptedNetwork::Answer;
using networking::testing::ScriptedNetwork;
using player_state::ChestState;
using Strings = std::vector<std::string>;
using nlohmann::json;

using player_state::testing::RecordingChestsJournal;

// Chests 1 Silver (1 h, a quarter off by ad, doubles), 2 Iron (4 h, 0.3),
// 3 Oak (10 h, 0.1) and 4 Stone (4 h, none); the duel accumulative rewards
// give chest 1, then chest 2.
json ChestTables(int step = 10, int minimumPrice = 5);

// Scripted replies that carry a slot record or a reward list.
template <class TResponse>
Answer WithChest(const ChestSlotDTO& slot) {
  TResponse response;
  response.Chest = std::make_shared<ChestSlotDTO>(slot);
  return ScriptedNetwork::Ok(response);
}
template <class TResponse>
Answer WithRewards(std::vector<ItemValue> rewards) {
  TResponse response;
  response.Rewards = std::move(rewards);
  return ScriptedNetwork::Ok(response);
}

class ChestsTest : public services::balancing::testing::BalancingTest {
 protected:
  ChestsTest();
  ~ChestsTest() override;
  void SetUp() override;
  void TearDown() override;

  // Writes the tables, then builds the balancing, the localisation, an
  // inventory holding `items` and the service; Setup is left to the test.
  void Build(const std::vector<ResourcesItemDTO>& items = {}, const json& tables = ChestTables(),
             float pricePerSecond = 0.25f);

  // A slot record; the end and the duration are seconds from now when given.
  static ChestSlotDTO Slot(uint8_t index, int16_t storageId, std::optional<int32_t> endsIn = std::nullopt,
                           std::optional<int32_t> duration = std::nullopt);
  static int32_t Now();
  void Advance(int32_t seconds);
  // One reply's delta: the pre- and post-process passes.
  void Respond(std::vector<ResourcesItemDTO> items);

  // Steps frames until `task` ends, pressing the popup's button whenever
  // one is up; false when it is still running after `maxFrames`.
  template <class T>
  bool Drive(const platform::async::Task<T>& task, int maxFrames = 40) {
    for (int frame = 0; frame < maxFrames && !task.IsCompleted(); ++frame) {
      engine.Step(1, 0.1f);
      if (!task.IsCompleted()) view.Press();
    }
    return task.IsCompleted();
  }
  // The game's error lines.
  Strings Errors() const;
  // The sends of the exchange's log, "send <operation>".
  Strings Sends() const;

  platform::engine::FrameDriver engine;
  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>();
  platform::ScopedDeviceClock clockScope{clock};
  platform::engine::ScopedLogCapture console;
  platform::sdk::ScopedUrlOpener opener;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> gameLog;
  std::vector<std::exception_ptr> unhandled;

  std::shared_ptr<networking::testing::EventLog> log = std::make_shared<networking::testing::EventLog>();
  ScriptedNetwork scripted{log};
  std::shared_ptr<networking::BadConnectionViewEntryData> viewData =
      std::make_shared<networking::BadConnectionViewEntryData>();
  networking::testing::PopupView view{viewData, log};
  std::shared_ptr<networking::NetworkingErrorHandlingService> popups;
  std::shared_ptr<networking::CustomNetworkErrorHandler> transport;
  std::shared_ptr<networking::CustomRequestResultHandlerProvider> provider;
  std::shared_ptr<ChestsNetworkHandler> handler;

  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
  std::shared_ptr<RecordingChestsJournal> journal = std::make_shared<RecordingChestsJournal>();
  std::shared_ptr<services::balancing::GameBalancingProvider> facade;
  std::shared_ptr<player_state::ItemConsts> itemConsts;
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation;
  std::shared_ptr<player_state::CustomFishValidator> validator;
  std::shared_ptr<networking::ApiOperationHandlerBinding> binding;
  std::shared_ptr<player_state::UserInventory> inventory;
  std::shared_ptr<ChestsService> service;
};

}  // namespace game::features::chests::testing
