/*
 * Builds the objects that the start-up steps' tests share, wiring the real inventory and rod cards
 * to a fake balance and one set of app events. Tests fill the record through `data`, hand these
 * members to a step, and read the outcome from the log, session and events.
 */
#include "game/startup/tests/startup_steps_fixture.h"

#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "game/startup/testing/recording_cards.h"
#include "platform/async/cancellation.h"
#include "platform/engine/main_thread_queue.h"

namespace game::startup::testing {

Dto::ChampionshipEventDataDTO Event(int32_t finishTime, std::optional<int32_t> achievementPoints) {
  Dto::ChampionshipEventDataDTO event;
  event.FinishTime = finishTime;
  // Without points the Achievement pointer stays null, which differs from an achievement of 0
  // points.
  if (achievementPoints) {
    event.Achievement = std::make_shared<Dto::ChampionshipAchievementDTO>();
    event.Achievement->UserLeaderboardPoints = *achievementPoints;
  }
  return event;
}

// The inventory needs appEvents and balancing, and the rods need the inventory, so the members
// must stay declared in this order. The main thread runner is an aliasing pointer without an
// owner: the engine keeps ownership.
StartupSteps::StartupSteps()
    : log(std::make_shared<stand_ins::CallLog>()),
      appEvents(std::make_shared<AppEventsData>()),
      data(std::make_shared<AllStartupData>()),
      session(std::make_shared<RecordingGameSession>()),
      balancing(std::make_shared<player_state::testing::FakeGameBalancingProvider>()),
      inventory(std::make_shared<player_state::UserInventory>(
          std::make_shared<networking::ApiOperationHandlerBinding>(), balancing,
          std::make_shared<player_state::CustomFishValidator>(std::make_shared<player_state::ItemConsts>(appEvents, balancing)),
          appEvents, std::make_shared<platform::async::CancellationTokenSource>(),
          std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()))),
      rods(MakeRodsSystemWithoutRods(inventory, appEvents)) {}

StartupSteps::~StartupSteps() { log->AbandonHeld(); }

void StartupSteps::MakeValid() { data->MutableFields().IsValid = true; }

}  // namespace game::startup::testing
