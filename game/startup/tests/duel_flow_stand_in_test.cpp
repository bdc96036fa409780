// The duel flow stand-in: a begun duel walks the duel machine one state a
// frame from Prepare to Idle, through the lure selection and a lost result,
// flagged as in the duel states until it is back; a second begin while it
// walks starts nothing.
#include "game/startup/duel_flow_stand_in.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state_machine/duel_state_machine.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/frame_driver.h"

namespace {

namespace sm = game::state_machine;
using Common::Base::Types::Enums::DuelType;
using game::stand_ins::DuelStartSource;

struct WalkedDuel {
  WalkedDuel() {
    subscription = machine->OnTransitionHappen.Add([this](const auto& t) { states.push_back(sm::ToString(t.Destination)); });
  }
  ~WalkedDuel() { subscription->Dispose(); }
  // Steps frames until the machine is back in Idle, at most `frames`.
  void StepUntilIdle(int frames) {
    engine.StepUntil([this] { return machine->State() == sm::DuelGameStates::Idle; }, frames);
  }
  platform::engine::FrameDriver engine;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host = std::make_shared<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<sm::DuelStateMachine> machine = std::make_shared<sm::DuelStateMachine>();
  std::shared_ptr<game::startup::DuelFlowStandIn> flow = std::make_shared<game::startup::DuelFlowStandIn>(machine, host);
  std::vector<std::string> states;
  platform::DisposablePtr subscription;
};

TEST(DuelFlowStandIn, ABegunDuelWalksEveryStateOnceAFrameAndIsLost) {
  WalkedDuel duel;
  duel.flow->BeginDuel(DuelType{}, DuelStartSource::MainScreen);
  EXPECT_TRUE(duel.flow->IsInDuelStates.Value());
  // A state a frame: one frame in, the walk has made its first step only.
  duel.engine.Step(1);
  EXPECT_LE(duel.states.size(), 2u);
  duel.flow->BeginDuel(DuelType{}, DuelStartSource::Popup);
  duel.StepUntilIdle(20);
  EXPECT_EQ(duel.states, (std::vector<std::string>{"Prepare", "Matchmaking", "LuresSelection", "Duel", "DuelResult", "DuelLost",
                                                   "CleanUp", "Idle"}));
  EXPECT_FALSE(duel.flow->IsInDuelStates.Value());

  // Back in Idle, the next duel walks again.
  duel.states.clear();
  duel.flow->BeginDuel(DuelType{}, DuelStartSource::MainScreen);
  duel.StepUntilIdle(20);
  EXPECT_EQ(duel.states.size(), 8u);
  EXPECT_EQ(duel.states.front(), "Prepare");
}

}  // namespace
