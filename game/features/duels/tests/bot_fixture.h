#pragma once
// The bot's throw sources over both sides of a duel: the duel state model,
// the fishing round's blackboard, boosters the test marks, a real inventory
// and tutorial state over the test's balance, and a frame driver whose
// queue is the main thread.
#include <memory>

#include "game/features/duels/tests/duels_fixture.h"
#include "game/networking/api_protocol.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/boosters.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/cancellation.h"
#include "platform/engine/frame_driver.h"

namespace game::features::duels::testing {

class BotInputTest : public DuelsTest {
 protected:
  BotInputTest();
  ~BotInputTest() override;

  // The duels fixture's Build, then the models over its balance.
  void BuildModels(nlohmann::json tables = nlohmann::json::object());
  // A booster record marked active (or not) in the boosters service.
  void SetBooster(player_state::BoosterTypeEnum type, bool active);

  platform::engine::FrameDriver engine;
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<networking::ApiOperationHandlerBinding> binding = std::make_shared<networking::ApiOperationHandlerBinding>();
  std::shared_ptr<platform::async::CancellationTokenSource> tokenSource =
      std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<player_state::testing::FakeGameRulesBalancing> rules =
      std::make_shared<player_state::testing::FakeGameRulesBalancing>();
  std::shared_ptr<player_state::testing::FakeBoostersService> boosters =
      std::make_shared<player_state::testing::FakeBoostersService>();
  std::shared_ptr<player_state::ItemConsts> itemConsts;
  std::shared_ptr<player_state::UserInventory> userInventory;
  std::shared_ptr<player_state::TutorialStateModel> tutorial;
  std::shared_ptr<player_state::DuelStateModel> duel;
  std::shared_ptr<player_state::FishingStateModel> fishing;
};

}  // namespace game::features::duels::testing
