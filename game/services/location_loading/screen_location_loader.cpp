/*
 * Runs a location load or a dependency download behind the loading screen and hands the operation
 * back to the caller. Both public methods start the same detached coroutine, which shows the
 * progress, awaits the operation, then hides the screen and runs the callback. A failure skips
 * both of these steps and invalidates the session instead. The coroutine is static and owns shared
 * pointers to the screen and the session, so it never touches the loader, which may be destroyed
 * during a load.
 */
#include "game/services/location_loading/screen_location_loader.h"

#include "platform/engine/log_console.h"

namespace game::services::location_loading {

ScreenLocationLoader::ScreenLocationLoader(std::shared_ptr<ILoadingScreen> loadingViewController,
                                           std::shared_ptr<ILocationLoadingStrategy> locationLoadingStrategy,
                                           std::shared_ptr<LocationDependeciesLoader> locationDependenciesLoader,
                                           std::shared_ptr<startup::ReloadCounter> reloadCounter,
                                           std::shared_ptr<networking::IGameSessionSystem> gameSessionSystem)
    : _loadingViewController(std::move(loadingViewController)),
      _locationLoadingStrategy(std::move(locationLoadingStrategy)),
      _locationDependenciesLoader(std::move(locationDependenciesLoader)),
      _reloadCounter(std::move(reloadCounter)),
      _gameSessionSystem(std::move(gameSessionSystem)) {}

startup::ProgressStatePtr ScreenLocationLoader::LoadLevel(int32_t levelId, std::function<void()> onComplete, bool checkLevel) {
  // Counted before the strategy is asked, so a request for the level already loaded raises the
  // count too.
  _reloadCounter->ReloadHappen();
  // The strategy gets no callback. LoadAndShowProgress runs onComplete itself, once the screen is
  // hidden.
  auto operation = _locationLoadingStrategy->LoadLevelAsync(levelId, nullptr, checkLevel);
  if (!operation) {
    if (onComplete) onComplete();
    return nullptr;
  }
  LoadAndShowProgress(operation, std::move(onComplete), _loadingViewController, _gameSessionSystem).Forget();
  return operation;
}

startup::ProgressStatePtr ScreenLocationLoader::LoadLevelDependencies(int32_t levelId, std::function<void()> onComplete) {
  auto operation = _locationDependenciesLoader->LoadAllDependenciesProgress(levelId);
  LoadAndShowProgress(operation, std::move(onComplete), _loadingViewController, _gameSessionSystem).Forget();
  return operation;
}

platform::async::Task<> ScreenLocationLoader::LoadAndShowProgress(std::shared_ptr<startup::IProgressStateTask> operation,
                                                                  std::function<void()> onComplete,
                                                                  std::shared_ptr<ILoadingScreen> screen,
                                                                  std::shared_ptr<networking::IGameSessionSystem> session) {
  screen->ShowProgressProcess(operation);
  std::exception_ptr failure;
  try {
    co_await operation->RunOperation(nullptr);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // Logged as an unhandled error would be; the reloaded game loads the
    // current location anew rather than leaving the player here.
    platform::engine::EngineLog::LogException(failure);
    session->InvalidateSession(failure);
    co_return;
  }
  // Hidden before the callback, so onComplete can show the screen again without this call hiding
  // it.
  screen->Hide();
  if (onComplete) onComplete();
}

}  // namespace game::services::location_loading
