#pragma once
// The automatic player of the benchmark: once made it plays rounds on its
// own, endlessly, pressing what a player would press. It rides on the
// fishing round machine: actions it attaches to four states start its
// routines (the delayed cast press, the pull, the claim) and its stop
// detaches them. Before each hub round it sets the next fish of the area as
// the cheats' fish override. Made through the active scene's container, so
// it takes that scene's round objects; main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/di/dependencies.h"
#include "platform/di/factory.h"
#include "platform/engine/routine.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace platform::ui {
class Button;
}
namespace game::player_state {
class FishingStateModel;
class PlayerStateModel;
}  // namespace game::player_state
namespace game::state_machine {
class FishingGameStateMachine;
}
namespace game::fishing {
class FishingGameInterfaceController;
class SuccessfulFishingController;
}  // namespace game::fishing
namespace game::fishing::pulling {
class ReelInputController;
}

namespace game::dev_tools {

class BenchmarkAiSettings;
class FishingCheats;

class BenchmarkUserAi final {
 public:
  // Makes a player through the container of the scene active at the call.
  class Factory : public platform::di::PlaceholderFactory<BenchmarkUserAi> {};

  using Dependencies =
      platform::di::Deps<fishing::pulling::ReelInputController, player_state::FishingStateModel, Quellbay::Utils::CoroutineManager,
                         fishing::FishingGameInterfaceController, state_machine::FishingGameStateMachine,
                         fishing::SuccessfulFishingController, FishingCheats, BenchmarkAiSettings, player_state::PlayerStateModel>;

  // Starts at once: attaches its actions and presses cast a second later.
  // InvalidCastException when the hub's start-fishing element is not an
  // engine button.
  BenchmarkUserAi(std::shared_ptr<fishing::pulling::ReelInputController> reelInput,
                  std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                  std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                  std::shared_ptr<fishing::FishingGameInterfaceController> interfaceController,
                  std::shared_ptr<state_machine::FishingGameStateMachine> stateMachine,
                  std::shared_ptr<fishing::SuccessfulFishingController> successfulFishingController,
                  std::shared_ptr<FishingCheats> fishingCheats, std::shared_ptr<BenchmarkAiSettings> settings,
                  std::shared_ptr<player_state::PlayerStateModel> playerStateModel);
  ~BenchmarkUserAi();
  BenchmarkUserAi(const BenchmarkUserAi&) = delete;
  BenchmarkUserAi& operator=(const BenchmarkUserAi&) = delete;

  // Stops its routines and detaches its actions; the player is not used again.
  void StopBenchmark();
  bool Stopped() const { return _stopped; }

  // The fish of the player's area when it was made, in table order.
  const std::vector<int16_t>& FishIds() const { return _fishIds; }
  size_t NextFishIndex() const { return _nextFishIndex; }

 private:
  void OverrideFish();
  void DelayedCastPress();
  void StartPull();
  void StartClaim();
  void StopRoutines();
  platform::engine::Routine DelayedCastPressRoutine();
  platform::engine::Routine PullRoutine();
  platform::engine::Routine ClaimRoutine();

  std::shared_ptr<fishing::pulling::ReelInputController> _reelInput;
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<fishing::FishingGameInterfaceController> _interfaceController;
  std::shared_ptr<platform::ui::Button> _startFishingButton;
  std::shared_ptr<state_machine::FishingGameStateMachine> _stateMachine;
  std::shared_ptr<fishing::SuccessfulFishingController> _successfulFishingController;
  // Weak: the cheats keep their last player.
  std::weak_ptr<FishingCheats> _fishingCheats;
  std::shared_ptr<BenchmarkAiSettings> _settings;
  platform::engine::RoutineHandle _pullRoutine;
  platform::engine::RoutineHandle _delayedCastRoutine;
  platform::engine::RoutineHandle _claimRoutine;
  std::vector<int16_t> _fishIds;
  size_t _nextFishIndex = 0;
  bool _warnedNoFish = false;
  bool _stopped = false;
};

}  // namespace game::dev_tools
