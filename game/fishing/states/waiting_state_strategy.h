#pragma once
// The line lies in the water until a fish bites: a random real-time wait,
// or in sonar mode the sonar's own wait and the rod cast it defers to here.
// The next-fish button starts the wait anew; the boosters' cancel ends the
// round. Leaving the state cancels the wait, so it never completes outside.
#include <memory>
#include <optional>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "game/fishing/states/booster_panel_faces.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class FishingStateModel;
}
namespace game::state_machine {
class IFishingModelProvider;
}
namespace game::stand_ins {
}  // namespace game::stand_ins

namespace game::fishing::hud {
class CurrentLureInformationController;
}  // namespace game::fishing::hud

namespace game::fishing {

struct WaitingStateSettings;

class WaitingStateStrategy final : public state_machine::BaseGameState<state_machine::WaitingStateCallbacks> {
 public:
  WaitingStateStrategy(std::shared_ptr<WaitingStateSettings> settings,
                       std::shared_ptr<::game::fishing::IBoostersSceneMechanics> boostersSceneMechanics,
                       std::shared_ptr<hud::CurrentLureInformationController> currentLureInformationController,
                       std::shared_ptr<state_machine::IFishingModelProvider> fishingModelProvider,
                       std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                       std::shared_ptr<platform::async::CancellationTokenSource> globalCancellationTokenSource);
  ~WaitingStateStrategy() override;

  void Start(std::shared_ptr<state_machine::WaitingStateCallbacks> callbacks) override;
  void Exit() override;

 private:
  void Restart();
  void Cancel();
  platform::async::Task<> StartInternal();
  platform::async::Task<> SonarFlow(platform::async::CancellationToken token);
  void DropSource(bool cancel);
  void RemoveHandlers();

  std::shared_ptr<WaitingStateSettings> _settings;
  std::shared_ptr<::game::fishing::IBoostersSceneMechanics> _boostersSceneMechanics;
  std::shared_ptr<hud::CurrentLureInformationController> _currentLureInformationController;
  std::shared_ptr<state_machine::IFishingModelProvider> _fishingModelProvider;
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<platform::async::CancellationTokenSource> _globalCancellationTokenSource;
  std::optional<platform::async::CancellationTokenSource> _cancellationTokenSource;
  platform::DisposablePtr _nextFishHandler;
  platform::DisposablePtr _cancelHandler;
};

}  // namespace game::fishing

ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::WaitingStateStrategy);
