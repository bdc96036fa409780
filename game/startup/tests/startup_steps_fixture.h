#pragma once
// What the start-up steps' tests share: the start-up record, the app events
// and a session that keeps its invalidations, the real inventory and rod
// cards over a fake balance, and the additional data step over recording
// features.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/networking/game_session_system.h"
#include "game/stand_ins/call_log.h"
#include "game/startup/all_startup_data.h"
#include "game/startup/tests/startup_test_support.h"
#include "libs/game_utils/app_events_data.h"

namespace game::player_state {
class UserInventory;
}
namespace game::player_state::testing {
class FakeGameBalancingProvider;
}
namespace game::features::cards {
class BoostersService;
class RodCardsSystem;
}  // namespace game::features::cards

namespace game::startup {
class FetchAdditionalDataStep;
}

namespace game::startup::testing {

class RecordingGameSession final : public networking::IGameSessionSystem {
 public:
  void NewSession() override {}
  void SuspendSession() override {}
  void ResumeSession() override {}
  void InvalidateSession(std::exception_ptr exception) override { invalidations.push_back(MessageOf(exception)); }
  std::vector<std::string> invalidations;
};

// A championship event finishing at `finishTime`, with an achievement of
// `achievementPoints` when given.
Dto::ChampionshipEventDataDTO Event(int32_t finishTime, std::optional<int32_t> achievementPoints);

class StartupSteps : public StartupTest {
 protected:
  StartupSteps();
  ~StartupSteps() override;

  template <class Step>
  Task<> Run(const std::shared_ptr<Step>& step) {
    return step->Run();
  }
  // The real boosters service; it says what the step handed it in its
  // set-up line.
  std::shared_ptr<features::cards::BoostersService> MakeBoosters();
  std::shared_ptr<FetchAdditionalDataStep> MakeFetchAdditionalDataStep();
  void MakeValid();

  std::shared_ptr<stand_ins::CallLog> log;
  std::shared_ptr<AppEventsData> appEvents;
  std::shared_ptr<AllStartupData> data;
  std::shared_ptr<RecordingGameSession> session;
  std::shared_ptr<player_state::testing::FakeGameBalancingProvider> balancing;
  std::shared_ptr<player_state::UserInventory> inventory;
  std::shared_ptr<features::cards::RodCardsSystem> rods;
};

}  // namespace game::startup::testing
