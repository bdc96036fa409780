#pragma once
// How the running game changes or reloads its location behind the loading
// screen, and pre-downloads a location's scene. A load that fails is logged
// and the game session invalidated, so the reloaded game loads the current
// location again instead of staying on the loading screen.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/networking/game_session_system.h"
#include "game/services/location_loading/location_loading_strategy.h"
#include "libs/game_utils/reload_counter.h"

namespace game::services::location_loading {

class IScreenLocationLoaderStrategy {
 public:
  virtual ~IScreenLocationLoaderStrategy() = default;
  // Null when the level is loaded already (onComplete has run then).
  virtual startup::ProgressStatePtr LoadLevel(int32_t levelId, std::function<void()> onComplete, bool checkLevel) = 0;
  virtual startup::ProgressStatePtr LoadLevelDependencies(int32_t levelId, std::function<void()> onComplete) = 0;
};

class ScreenLocationLoader final : public IScreenLocationLoaderStrategy {
 public:
  using Dependencies = platform::di::Deps<ILoadingScreen, ILocationLoadingStrategy, LocationDependeciesLoader, startup::ReloadCounter,
                                          networking::IGameSessionSystem>;

  ScreenLocationLoader(std::shared_ptr<ILoadingScreen> loadingViewController,
                       std::shared_ptr<ILocationLoadingStrategy> locationLoadingStrategy,
                       std::shared_ptr<LocationDependeciesLoader> locationDependenciesLoader,
                       std::shared_ptr<startup::ReloadCounter> reloadCounter,
                       std::shared_ptr<networking::IGameSessionSystem> gameSessionSystem);

  startup::ProgressStatePtr LoadLevel(int32_t levelId, std::function<void()> onComplete, bool checkLevel) override;
  startup::ProgressStatePtr LoadLevelDependencies(int32_t levelId, std::function<void()> onComplete) override;

 private:
  static platform::async::Task<> LoadAndShowProgress(std::shared_ptr<startup::IProgressStateTask> operation,
                                                     std::function<void()> onComplete, std::shared_ptr<ILoadingScreen> screen,
                                                     std::shared_ptr<networking::IGameSessionSystem> session);

  std::shared_ptr<ILoadingScreen> _loadingViewController;
  std::shared_ptr<ILocationLoadingStrategy> _locationLoadingStrategy;
  std::shared_ptr<LocationDependeciesLoader> _locationDependenciesLoader;
  std::shared_ptr<startup::ReloadCounter> _reloadCounter;
  std::shared_ptr<networking::IGameSessionSystem> _gameSessionSystem;
};

}  // namespace game::services::location_loading
