#pragma once
// A location's scene address, whether it still has bytes to download, the
// download of its dependencies and of the location's fish (retried behind
// the bad-connection popup until it succeeds), and the scene's load as the
// only scene of the game, each as a progress state.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/player_state/item_consts.h"
#include "game/player_state/player_state_model.h"
#include "game/services/dynamic_assets/generic_popup_navigator.h"
#include "game/services/location_loading/location_loading_services.h"
#include "game/services/location_loading/location_scene_provider.h"
#include "libs/game_utils/progress_reporters.h"
#include "platform/assets/addressables.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"

namespace game::services::location_loading {

using platform::engine::Routine;

class LocationDependeciesLoader : public std::enable_shared_from_this<LocationDependeciesLoader> {
 public:
  static constexpr std::string_view LogPrefix = "[LocationDependeciesLoader]";
  static constexpr std::string_view RetryText = "Retry";
  static constexpr std::string_view BadConnection = "Bad Connection, please fix your network and try again";
  static constexpr std::string_view ScenesFolderLocation = "Assets/Scenes";
  static constexpr std::string_view ScenesFileFormat = ".scene";
  using Dependencies = platform::di::Deps<player_state::PlayerStateModel, player_state::ItemConsts, ILocationSceneProvider,
                                          IFishPathGetter, startup::AppEventsData, dynamic_assets::IGenericPopupNavigator>;

  LocationDependeciesLoader(std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
                            std::shared_ptr<player_state::ItemConsts> itemConsts,
                            std::shared_ptr<ILocationSceneProvider> locationSceneProvider,
                            std::shared_ptr<IFishPathGetter> fishPathGetter,
                            std::shared_ptr<startup::AppEventsData> appEventsData,
                            std::shared_ptr<dynamic_assets::IGenericPopupNavigator> popupService);
  virtual ~LocationDependeciesLoader() = default;

  Routine UnloadCurrentScene();
  // The scene of the player's current location at the moment of the call.
  ProgressStatePtr LoadLastLocationProgress();
  ProgressStatePtr LoadLocationProgress(int32_t locationId);
  static std::string GenerateScenePath(const std::string& sceneName);
  std::string GetScenePath(int32_t locationId) const;
  // The template of the location's first fish; none, with an error line,
  // for a location without fish.
  std::optional<std::string> GetAssetsPath(int32_t locationId) const;
  bool CheckSceneRequiresDownloading(int32_t locationId) { return CheckAssetRequiresDownloading(GetScenePath(locationId)); }
  // Blocks until the size is known; a failed query is logged and reads as nothing to download.
  bool CheckAssetRequiresDownloading(const std::string& path);
  // Both downloads, without asking for the size first.
  std::shared_ptr<startup::IProgressStateTask> LoadAllDependenciesProgress(int32_t sceneId);
  ProgressStatePtr LoadRemoteSceneProgress(int32_t sceneId);
  ProgressStatePtr LoadDependenciesRoutineProgress(const std::optional<std::string>& path);
  ProgressStatePtr LoadLocalSceneProgress(const std::string& path);

  // Forwards an operation's progress from where it stood at the start:
  // (p - start) / (1 - start), 0 while it started complete, 1 once done.
  static Routine ShowProgress(std::function<float()> percentComplete, std::function<bool()> isDone,
                              std::function<void(float)> report, bool inverse);

 private:
  ProgressStatePtr DownloadSequence(std::function<std::string()> scenePath, std::function<std::optional<std::string>()> assetsPath);
  static Routine DownloadRoutine(std::shared_ptr<LocationDependeciesLoader> self, std::string path, std::function<void(float)> report);
  static Routine SceneLoadRoutine(std::shared_ptr<LocationDependeciesLoader> self, std::string path, std::function<void(float)> report);
  static Routine ConnectionError(std::shared_ptr<LocationDependeciesLoader> self, std::exception_ptr error);

  std::optional<platform::engine::Scene> _lastSceneInstance;
  std::shared_ptr<player_state::PlayerStateModel> _playerStateModel;
  std::shared_ptr<player_state::ItemConsts> _itemConsts;
  std::shared_ptr<ILocationSceneProvider> _locationSceneProvider;
  std::shared_ptr<IFishPathGetter> _fishPathGetter;
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  std::shared_ptr<dynamic_assets::IGenericPopupNavigator> _popupService;
};

}  // namespace game::services::location_loading
