#pragma once
// The benchmark player over a real fishing round machine and reel input on
// a frame driver, with the hub's start-fishing button, a success screen and
// the cheats service it sets the fish on. What each press did is logged;
// `PlayTheRound` lets the presses drive the machine as the round's state
// handlers would.
#include <memory>
#include <string>
#include <vector>

#include "game/dev_tools/cheats/benchmark_ai_settings.h"
#include "game/dev_tools/cheats/benchmark_user_ai.h"
#include "game/dev_tools/cheats/fishing_cheats.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/states/result_screens.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/ui/widgets.h"

namespace game::dev_tools::testing {

using Strings = std::vector<std::string>;

class ClaimCountingScreen final : public fishing::SuccessfulFishingController {
 public:
  void ShowAndUpdate(const player_state::FishingStateModel&) override {}
  void Hide() override {}
  void BlockClaimButton() override {}
  void UnblockClaimButton() override {}
  bool StarsAnimationPlayed() const override { return true; }
  void MoveCoins(platform::engine::RectTransform*, int32_t) override {}
  void MovePoints(platform::engine::RectTransform*, int32_t) override {}
};

class BenchmarkRig {
 public:
  BenchmarkRig();
  ~BenchmarkRig();

  // The player's current area.
  void SetArea(int16_t areaId);
  // Into the state through the round's own table, from Idle.
  void EnterReadyToFishing();
  // Presses move the machine as the round's handlers would: the hub's press
  // starts the radar game, the radar's press completes it and the cast runs
  // to the bite; a claim goes back to the hub.
  void PlayTheRound();
  // Seconds of real time in frames of 1/60 s.
  void Seconds(double seconds) { engine.Step(static_cast<int>(seconds * 60 + 0.5)); }
  std::shared_ptr<BenchmarkUserAi> MakePlayer() { return factory->Create(); }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> routines;
  std::shared_ptr<state_machine::FishingGameStateMachine> machine = std::make_shared<state_machine::FishingGameStateMachine>();
  std::shared_ptr<fishing::pulling::ReelInputController> reel = std::make_shared<fishing::pulling::ReelInputController>();
  std::shared_ptr<player_state::FishingStateModel> round;
  std::shared_ptr<platform::ui::Button> startButton;
  std::shared_ptr<fishing::FishingGameInterfaceController> hub;
  std::shared_ptr<ClaimCountingScreen> screen = std::make_shared<ClaimCountingScreen>();
  std::shared_ptr<player_state::UserInventory> inventory;
  std::shared_ptr<BenchmarkAiSettings> settings = std::make_shared<BenchmarkAiSettings>();
  std::shared_ptr<BenchmarkUserAi::Factory> factory = std::make_shared<BenchmarkUserAi::Factory>();
  std::shared_ptr<FishingCheats> cheats;
  // "reel click", "start click", "reel down", "reel up", "claim", in order.
  Strings presses;
  int created = 0;

 private:
  std::vector<platform::DisposablePtr> _subscriptions;
};

}  // namespace game::dev_tools::testing
