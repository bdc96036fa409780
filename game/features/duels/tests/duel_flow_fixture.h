#pragma once
// The duel entry over the real duel machine, its configurator and the two
// always-attached tutorial companions, a bare fishing round machine (its
// table only), a game session that counts invalidations and the engine log
// captured. Each duel state runs a recording strategy: it logs its start
// and exit, keeps every callbacks object it was started with, and may be
// told what to do on start.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/features/duels/duel_state_tutorial_result_strategy.h"
#include "game/features/duels/duel_tutorial_matchmaking_state_strategy.h"
#include "game/features/duels/flow/duel_analytics_data.h"
#include "game/features/duels/flow/duel_flow_manager.h"
#include "game/features/duels/flow/duel_state_callbacks.h"
#include "game/features/duels/flow/duel_states_configurator.h"
#include "game/features/duels/tests/bot_fixture.h"
#include "game/networking/testing/counting_game_session.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/duel_state_machine.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/log_console.h"

namespace game::features::duels::testing {

using Log = std::vector<std::string>;

// The duel's road from Idle into `state` (a lost duel's for the result
// states, through matchmaking for CleanUp).
std::vector<state_machine::DuelTriggers> RoadTo(state_machine::DuelGameStates state);

template <class TCallbacks>
class RecordingDuelState final : public state_machine::BaseGameState<TCallbacks> {
 public:
  RecordingDuelState(std::string name, Log& log) : _name(std::move(name)), _log(log) {}

  void Start(std::shared_ptr<TCallbacks> callbacks) override {
    state_machine::BaseGameState<TCallbacks>::Start(callbacks);
    _log.push_back(_name + ".Start");
    Started.push_back(callbacks);
    if (OnStart) OnStart(*callbacks);
  }
  void Exit() override { _log.push_back(_name + ".Exit"); }

  TCallbacks& Last() { return *Started.back(); }

  std::vector<std::shared_ptr<TCallbacks>> Started;
  std::function<void(TCallbacks&)> OnStart;

 private:
  std::string _name;
  Log& _log;
};

class DuelFlowTest : public BotInputTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Fires `triggers` on the duel machine in turn.
  void Walk(const std::vector<state_machine::DuelTriggers>& triggers);
  std::vector<std::string> EngineLines(platform::engine::LogType type) const { return engineLog->Texts(type); }

  platform::engine::ScopedLogCapture engineLog;
  Log log;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines;
  std::shared_ptr<state_machine::DuelStateMachine> duelMachine = std::make_shared<state_machine::DuelStateMachine>();
  std::shared_ptr<state_machine::FishingGameStateMachine> round = std::make_shared<state_machine::FishingGameStateMachine>();
  std::shared_ptr<networking::testing::CountingGameSession> session =
      std::make_shared<networking::testing::CountingGameSession>();
  std::shared_ptr<DuelAnalyticsData> analytics = std::make_shared<DuelAnalyticsData>();

  std::shared_ptr<RecordingDuelState<PrepareStateCallbacks>> prepare =
      std::make_shared<RecordingDuelState<PrepareStateCallbacks>>("Prepare", log);
  std::shared_ptr<RecordingDuelState<MatchmakingStateCallbacks>> matchmaking =
      std::make_shared<RecordingDuelState<MatchmakingStateCallbacks>>("Matchmaking", log);
  std::shared_ptr<RecordingDuelState<LureSelectionStateCallbacks>> lureSelection =
      std::make_shared<RecordingDuelState<LureSelectionStateCallbacks>>("LuresSelection", log);
  std::shared_ptr<RecordingDuelState<DuelStateCallbacks>> duelState =
      std::make_shared<RecordingDuelState<DuelStateCallbacks>>("Duel", log);
  std::shared_ptr<RecordingDuelState<DuelResultStateCallbacks>> duelResult =
      std::make_shared<RecordingDuelState<DuelResultStateCallbacks>>("DuelResult", log);
  std::shared_ptr<RecordingDuelState<BasicStateCallbacks>> duelWon =
      std::make_shared<RecordingDuelState<BasicStateCallbacks>>("DuelWon", log);
  std::shared_ptr<RecordingDuelState<BasicStateCallbacks>> duelLost =
      std::make_shared<RecordingDuelState<BasicStateCallbacks>>("DuelLost", log);
  std::shared_ptr<RecordingDuelState<BasicStateCallbacks>> cleanUp =
      std::make_shared<RecordingDuelState<BasicStateCallbacks>>("CleanUp", log);

  std::shared_ptr<DuelStatesConfigurator> configurator;
  std::shared_ptr<DuelFlowManager> flow;
};

}  // namespace game::features::duels::testing
