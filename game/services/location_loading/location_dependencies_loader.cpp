/*
 * Builds the progress states that bring a location's scene onto the device and then open it. A
 * location load runs two steps in order: a remote step, which downloads the scene and the
 * location's additional assets if the scene needs downloading, and a local step, which loads the
 * scene in single mode. The steps wrap coroutines that share one progress reporter, and a failed
 * download waits for the player to press retry before it starts again. Steps and coroutines hold a
 * shared pointer to the loader, so it must itself be owned by one.
 */
#include "game/services/location_loading/location_dependencies_loader.h"

#include <algorithm>

#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/sequential_progress_state.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"

namespace game::services::location_loading {

using platform::assets::Addressables;
using platform::assets::AsyncOperationStatus;
using platform::engine::EngineLog;
using startup::ManualBinaryProgressState;
using startup::SequentialProgressState;
using startup::SubProgress;

LocationDependeciesLoader::LocationDependeciesLoader(std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
                                                     std::shared_ptr<player_state::ItemConsts> itemConsts,
                                                     std::shared_ptr<ILocationSceneProvider> locationSceneProvider,
                                                     std::shared_ptr<IFishPathGetter> fishPathGetter,
                                                     std::shared_ptr<startup::AppEventsData> appEventsData,
                                                     std::shared_ptr<dynamic_assets::IGenericPopupNavigator> popupService)
    : _playerStateModel(std::move(playerStateModel)),
      _itemConsts(std::move(itemConsts)),
      _locationSceneProvider(std::move(locationSceneProvider)),
      _fishPathGetter(std::move(fishPathGetter)),
      _appEventsData(std::move(appEventsData)),
      _popupService(std::move(popupService)) {}

Routine LocationDependeciesLoader::UnloadCurrentScene() {
  // The next single-mode load replaces the scene; only the record goes.
  _lastSceneInstance.reset();
  // Nothing is waited for here; this statement is what makes the function a coroutine.
  co_return;
}

// The current location is read at the call, so a later change of location does not redirect a
// progress state already handed out.
ProgressStatePtr LocationDependeciesLoader::LoadLastLocationProgress() {
  return LoadLocationProgress(_playerStateModel->CurrentLocation());
}

// The order matters: the local step expects the bundles that the remote step fetches. Each step
// captures the id by value and builds its own state through a callback.
ProgressStatePtr LocationDependeciesLoader::LoadLocationProgress(int32_t locationId) {
  auto self = shared_from_this();
  return std::make_shared<SequentialProgressState>(
      std::string(), std::vector<startup::ExtendedDataPtr>{
                         std::make_shared<SubProgress>(1, [self, locationId] { return self->LoadRemoteSceneProgress(locationId); }, false),
                         std::make_shared<SubProgress>(
                             1, [self, locationId] { return self->LoadLocalSceneProgress(self->GetScenePath(locationId)); }, false)});
}

std::string LocationDependeciesLoader::GenerateScenePath(const std::string& sceneName) {
  return std::string(ScenesFolderLocation) + "/" + sceneName + std::string(ScenesFileFormat);
}

std::string LocationDependeciesLoader::GetScenePath(int32_t locationId) const {
  return GenerateScenePath(_locationSceneProvider->GetLocationSceneName(locationId));
}

// Takes the first fish listed for the location and returns its prefab path as the address of the
// additional assets. Without fish it logs an error and returns nothing, which the download step
// treats as already done. The lookup key is 16 bits wide, so ids must fit that range.
std::optional<std::string> LocationDependeciesLoader::GetAssetsPath(int32_t locationId) const {
  const auto fishes = _itemConsts->FishIdByLocation.Find(static_cast<int16_t>(locationId));
  if (!fishes || fishes->empty()) {
    EngineLog::LogError(std::string(LogPrefix) + " Location " + std::to_string(locationId) +
                        " has no fish: no additional assets to download");
    return std::nullopt;
  }
  return _fishPathGetter->GetPrefabPath(FishLoadData(fishes->front(), true));
}

// True only when the size query has completed successfully with more than zero bytes. A faulted or
// still unfinished query is logged and leaves the size at 0, so the answer is then false.
bool LocationDependeciesLoader::CheckAssetRequiresDownloading(const std::string& path) {
  auto size = Addressables::GetDownloadSizeAsync(path);
  int64_t bytes = 0;
  if (size.IsCompletedSuccessfully()) {
    bytes = size.Result();
  } else {
    const auto error = size.IsFaulted() ? size.Exception() : nullptr;
    EngineLog::LogError("GetDownloadSizeAsync status: " + std::string(size.IsFaulted() ? "Failed" : "None") +
                        " exception: " + (error ? platform::ExceptionToString(error) : std::string()));
  }
  return bytes > 0;
}

// Takes functions instead of paths, so the caller decides whether an address is fixed beforehand
// or worked out inside the step. The scene comes first, the additional assets second.
ProgressStatePtr LocationDependeciesLoader::DownloadSequence(std::function<std::string()> scenePath,
                                                            std::function<std::optional<std::string>()> assetsPath) {
  auto self = shared_from_this();
  return std::make_shared<SequentialProgressState>(
      std::string(),
      std::vector<startup::ExtendedDataPtr>{
          std::make_shared<SubProgress>(1, [self, scenePath] { return self->LoadDependenciesRoutineProgress(scenePath()); }, true,
                                        "Download scene"),
          std::make_shared<SubProgress>(1, [self, assetsPath] { return self->LoadDependenciesRoutineProgress(assetsPath()); }, true,
                                        "Download additional assets")});
}

// Unlike the remote step of a location load, this asks for no download size first: both downloads
// are started whatever is already on the device.
std::shared_ptr<startup::IProgressStateTask> LocationDependeciesLoader::LoadAllDependenciesProgress(int32_t sceneId) {
  auto self = shared_from_this();
  // Both addresses are resolved when their step is reached.
  return std::dynamic_pointer_cast<startup::IProgressStateTask>(DownloadSequence(
      [self, sceneId] { return self->GetScenePath(sceneId); }, [self, sceneId] { return self->GetAssetsPath(sceneId); }));
}

// Resolves both addresses at once, so a location without fish logs its error even if nothing is
// downloaded. The scene's size alone decides: when it needs no download, the additional assets are
// skipped as well and a finished state is returned.
ProgressStatePtr LocationDependeciesLoader::LoadRemoteSceneProgress(int32_t sceneId) {
  const auto scenePath = GetScenePath(sceneId);
  auto assetsPath = GetAssetsPath(sceneId);
  if (!CheckAssetRequiresDownloading(scenePath)) return std::make_shared<ManualBinaryProgressState>(true);
  return DownloadSequence([scenePath] { return scenePath; }, [assetsPath] { return assetsPath; });
}

ProgressStatePtr LocationDependeciesLoader::LoadDependenciesRoutineProgress(const std::optional<std::string>& path) {
  if (!path) return std::make_shared<ManualBinaryProgressState>(true);
  auto self = shared_from_this();
  // The path is copied into the callback because the parameter is a reference that may be gone by
  // the time the coroutine starts.
  return std::make_shared<startup::CoroutineProgressState>(
      "Load scene dependencies",
      [self, path = *path](startup::CoroutineProgressState::ProgressCallback report) { return DownloadRoutine(self, path, report); });
}

ProgressStatePtr LocationDependeciesLoader::LoadLocalSceneProgress(const std::string& path) {
  auto self = shared_from_this();
  return std::make_shared<startup::CoroutineProgressState>(
      "Load scene bundle",
      [self, path](startup::CoroutineProgressState::ProgressCallback report) { return SceneLoadRoutine(self, path, report); });
}

// Reports once per pass until the operation is done, rescaling so that the bar starts at 0 even if
// part was already complete. Starting at 0.2, a current value of 0.6 reports (0.6 - 0.2) / 0.8 =
// 0.5. Done covers failure too, so callers must check the outcome themselves.
Routine LocationDependeciesLoader::ShowProgress(std::function<float()> percentComplete, std::function<bool()> isDone,
                                                std::function<void(float)> report, bool inverse) {
  const float startValue = percentComplete();
  while (true) {
    if (isDone()) {
      report(1);
      co_return;
    }
    const float p = inverse ? 1 - percentComplete() : percentComplete();
    // A start value of 1 would divide by zero, so 0 is reported until the operation is done.
    report(startValue == 1 ? 0 : std::clamp((p - startValue) / (1 - startValue), 0.0f, 1.0f));
    co_yield nullptr;
  }
}

// Tries the download until it succeeds, with no limit on attempts. Each pass starts a fresh
// operation, so the reported progress begins again after a failure. The loader and path are taken
// by value to stay alive in the coroutine across its suspensions.
Routine LocationDependeciesLoader::DownloadRoutine(std::shared_ptr<LocationDependeciesLoader> self, std::string path,
                                                   std::function<void(float)> report) {
  co_yield nullptr;
  while (true) {
    auto handle = Addressables::DownloadDependenciesAsync(path);
    std::function<float()> percent = [handle] { return handle.PercentComplete(); };
    std::function<bool()> done = [handle] { return handle.IsDone(); };
    co_yield ShowProgress(percent, done, report, false);
    if (handle.Status() == AsyncOperationStatus::Failed) co_yield ConnectionError(self, handle.OperationException());
    // The status is read before the release, since the handle must not be used afterwards.
    const bool succeeded = handle.Status() == AsyncOperationStatus::Succeeded;
    // A failed download is given back too, before the next attempt.
    Addressables::Release(handle);
    if (succeeded) co_return;
    co_yield nullptr;
  }
}

Routine LocationDependeciesLoader::ConnectionError(std::shared_ptr<LocationDependeciesLoader> self, std::exception_ptr error) {
  // The flag is shared because the button's callback sets it while this coroutine waits on it, and
  // either may outlive the other.
  auto retry = std::make_shared<bool>(false);
  dynamic_assets::GenericPopupRequest request;
  request.Text = std::string(BadConnection);
  request.Buttons.push_back({std::string(RetryText), [retry] { *retry = true; }});
  request.Layer = 1;
  auto popup = self->_popupService->SetupAndShowGenericPopup(std::move(request));
  EngineLog::LogError(std::string(LogPrefix) + " Load dependencies failed: " + (error ? platform::ExceptionToString(error) : std::string()));
  platform::engine::WaitUntil pressed{[retry] { return *retry; }};
  co_yield pressed;
  if (popup) popup->Hide();
}

// Brackets the scene load with the start and end of its app event. A load that throws on starting
// leaves no operation, so the wait is skipped, the previously recorded scene stays, and the end is
// still signalled.
Routine LocationDependeciesLoader::SceneLoadRoutine(std::shared_ptr<LocationDependeciesLoader> self, std::string path,
                                                    std::function<void(float)> report) {
  self->_appEventsData->LoadSceneBundle.Start();
  std::shared_ptr<platform::engine::AsyncOperation> load;
  try {
    load = Addressables::LoadSceneAsync(path, platform::engine::LoadSceneMode::Single, true);
  } catch (const std::exception& e) {
    // Not inspected here: the load's final pass finds no scene to start.
    EngineLog::LogException(e);
  }
  if (load) {
    std::function<float()> percent = [load] { return load->progress(); };
    std::function<bool()> done = [load] { return load->isDone(); };
    co_yield ShowProgress(percent, done, report, false);
    // The scene is recorded only after the wait, once the operation reports that it is done.
    self->_lastSceneInstance = load->scene();
  }
  self->_appEventsData->LoadSceneBundle.End();
}

}  // namespace game::services::location_loading
