#pragma once
// Matchmaking: the screen shows a simulated search of a random length, then
// the server names the opponent and the found presentation plays before lure
// selection. Until the opponent is found the player may go back, which
// leaves the duel; a search that fails leaves it the same way.
#include <exception>
#include <memory>

#include "game/features/duels/flow/duel_state_callbacks.h"
#include "game/state_machine/base_game_state.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::fishing {
class MixedAudioSystem;
}
namespace game::player_state {
class DuelStateModel;
}
namespace game::services::app_services {
class IVibrationSystem;
}  // namespace game::services::app_services
namespace game::ui {
class ISceneMonoController;
}  // namespace game::ui

namespace game::features::duels {

class DuelManager;
class IMatchmakingScreenController;
class MatchmakingStateSettings;

class MatchmakingStateStrategy final : public state_machine::BaseGameState<MatchmakingStateCallbacks> {
 public:
  static constexpr const char* LogPrefix = "[Duel]";
  using Dependencies =
      platform::di::Deps<DuelManager, MatchmakingStateSettings, IMatchmakingScreenController, player_state::DuelStateModel,
                         ui::ISceneMonoController, fishing::MixedAudioSystem, services::app_services::IVibrationSystem>;

  MatchmakingStateStrategy(std::shared_ptr<DuelManager> duelManager, std::shared_ptr<MatchmakingStateSettings> settings,
                           std::shared_ptr<IMatchmakingScreenController> screen,
                           std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                           std::shared_ptr<ui::ISceneMonoController> sceneMonoController,
                           std::shared_ptr<fishing::MixedAudioSystem> mixedAudioSystem,
                           std::shared_ptr<services::app_services::IVibrationSystem> vibrationsSystem);
  ~MatchmakingStateStrategy() override;

  // Returns at the search's first wait.
  void Start(std::shared_ptr<MatchmakingStateCallbacks> callbacks) override;
  // Leaves the screen and the search as they are.
  void Exit() override;

 private:
  using SourcePtr = std::shared_ptr<platform::async::CancellationTokenSource>;
  platform::async::Task<> StartAsync(std::shared_ptr<MatchmakingStateCallbacks> callbacks);
  platform::async::Task<> SearchAsync(SourcePtr source, std::shared_ptr<MatchmakingStateCallbacks> callbacks);
  void OnBackButtonPressed();
  void OnOpponentsComeTogether();
  // Once per search, whoever asks first: the back button or a failure.
  void LeaveDuel(const SourcePtr& source, const std::shared_ptr<MatchmakingStateCallbacks>& callbacks);
  void Unsubscribe();

  const std::shared_ptr<DuelManager> _duelManager;
  const std::shared_ptr<MatchmakingStateSettings> _settings;
  const std::shared_ptr<IMatchmakingScreenController> _screen;
  const std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  const std::shared_ptr<ui::ISceneMonoController> _sceneMonoController;
  const std::shared_ptr<fishing::MixedAudioSystem> _mixedAudioSystem;
  const std::shared_ptr<services::app_services::IVibrationSystem> _vibrationsSystem;
  SourcePtr _searchSource;
  platform::async::Task<> _startTask;
  platform::DisposablePtr _backSubscription, _togetherSubscription;
};

}  // namespace game::features::duels
