/*
 * Implements the start-up steps that ready assets, cards, audio and the location, then announces
 * that the game was entered. The catalogue step drives a progress state of its own, while the
 * other steps supply RunOperation to a step base class. An exception from an awaited call leaves
 * the step's coroutine at that point, so whatever follows, such as an End event, runs on success
 * only. AppEventsData carries the milestones, and StartupFlowData supplies the names of the
 * protected atlases.
 */
#include "game/startup/startup_asset_steps.h"

#include "game/services/audio/audio_system.h"
#include "game/services/dynamic_assets/dynamic_assets_settings_model.h"
#include "game/services/audio/sound_packs.h"
#include "libs/game_utils/sequential_progress_state.h"
#include "libs/foundation/log.h"
#include "platform/assets/addressables.h"
#include "platform/async/when_all.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"

namespace game::startup {

using Orvendal::Logger::Log;
using platform::assets::Addressables;
using services::dynamic_assets::DynamicAssetsSettingsModel;

// The progress state is made here and not in Run, so Progress() has an object to return before the
// step starts.
InitAssetCatalogStep::InitAssetCatalogStep(std::shared_ptr<networking::EnvironmentController> environmentController,
                                           std::shared_ptr<AppEventsData> appEventsData)
    : _progressState(std::make_shared<EngineAsyncOperationProgressState>(std::string())),
      _environmentController(std::move(environmentController)),
      _appEventsData(std::move(appEventsData)) {}

std::filesystem::path InitAssetCatalogStep::CatalogFolder() {
  return platform::engine::ApplicationPaths::resourcesPath() / "AssetCatalog";
}

// Fills static settings shared by the whole process. Environment and BuildVersion are overwritten
// on each call, while an address that is already set and not empty is kept.
void InitAssetCatalogStep::InitAssetCatalogStuff(const networking::EnvironmentController& envController) {
  if (!DynamicAssetsSettingsModel::Url || DynamicAssetsSettingsModel::Url->empty())
    DynamicAssetsSettingsModel::Url = std::string(BundlesUrl);
  DynamicAssetsSettingsModel::Environment = envController.Environment();
  DynamicAssetsSettingsModel::BuildVersion = platform::engine::Application::version();
  Log::Info("{0} {1}", LogTag, DynamicAssetsSettingsModel::ToString());
}

Task<> InitAssetCatalogStep::Run() {
  // Holds the step alive across the await below. The step must already be owned by a shared_ptr,
  // or shared_from_this throws.
  auto keep = shared_from_this();
  if (!Addressables::ResourceLocators().empty()) {
    // A handle that is done, so the state reads 1 as well as Completed.
    _progressState->SetHandle(Addressables::CompletedOperation());
  } else {
    // The settings are written before InitializeAsync is called, so anything that reads them
    // during initialisation finds them filled in.
    InitAssetCatalogStuff(*_environmentController);
    auto handle = Addressables::InitializeAsync(CatalogFolder());
    // Attached before the await, so observers can follow the initialisation while it runs and not
    // only its result.
    _progressState->SetHandle(handle);
    co_await handle.Task();
    // The failure is read from the handle and rethrown, so a failed catalogue neither completes
    // the progress nor triggers OnAssetCatalogInited.
    if (auto error = handle.OperationException()) std::rethrow_exception(error);
  }
  _progressState->Complete();
  if (_appEventsData) _appEventsData->OnAssetCatalogInited.Trigger();
}

// Each preload is started before the first wait, so the providers load side by side and none waits
// for the one before it.
Task<> PreloadDynamicAssetsStep::RunOperation() {
  std::vector<Task<>> preloads;
  preloads.reserve(_providers.size());
  for (const auto& provider : _providers) preloads.push_back(provider->PreloadAsync());
  co_await platform::async::WhenAll(std::move(preloads));
}

// Builds one SubProgress for each atlas and each sound pack, then runs them as two nested
// sequences. Both lists are cleared first, so a second run does not add its entries to those of
// the first. With only the default atlas set there is one atlas entry and one protected name.
Task<> PreloadDisposeProtectedAtlasesStep::RunOperation() {
  _atlasProgresses.clear();
  _soundProgresses.clear();
  for (const auto& atlasName : _startupFlowData->DisposePreventAtlases)
    _atlasProgresses.push_back(std::make_shared<SubProgress>(
        atlasName, SubProgress::Factory([factory = _spriteFactory, atlasName]() -> ProgressStatePtr {
          // The preload begins when SubProgress calls this factory, not while the list is built.
          // The lambda holds its own copies of the factory pointer and the name.
          return factory->StartPreload(atlasName);
        })));
  for (const auto& provider : _soundPackProviders)
    _soundProgresses.push_back(
        std::make_shared<SubProgress>(std::string(), SubProgress::Factory([provider]() -> ProgressStatePtr {
                                        return std::make_shared<TaskBinaryProgressState>(provider->Init());
                                      })));
  _appEventsData->PreloadDisposeProtectedAssets.Start();
  // The names are protected before the sequence runs, so an atlas is already on the list when its
  // preload starts.
  for (const auto& atlasName : _startupFlowData->DisposePreventAtlases)
    _spriteFactory->DisposeProtectItems.insert(atlasName);
  auto state = std::make_shared<SequentialProgressState>(
      std::string(StepName),
      std::vector<ProgressStatePtr>{std::make_shared<SequentialProgressState>("Atlases preload", _atlasProgresses),
                                    std::make_shared<SequentialProgressState>("Sounds preload", _soundProgresses)});
  co_await state->RunOperation(TaskProgressReporter());
  _appEventsData->PreloadDisposeProtectedAssets.End();
}

Task<> InitCardSystemStep::RunOperation() {
  _appEventsData->InitCardSystem.Start();
  co_await _cardsSystemInitializer->InitializeCardsSystem();
  _appEventsData->InitCardSystem.End();
}

Task<> InitAudioSystemStep::RunOperation() {
  // The audio objects are awaited first, so the audio system stays untouched if they fail to load.
  // It is then initialised before the objects are added.
  auto audioObjects = co_await _audioObjectProvider->GetLoadedAudioObjects();
  _audioSystem->Initialise();
  _audioSystem->AddAudioObjectsRange(audioObjects);
}

// The location is read when the step runs, so a change made to the player state after construction
// still counts.
Task<> LoadLocationStrategy::RunOperation() {
  // None when the level is loaded already.
  if (auto load = _locationLoadingStrategy->LoadLevelAsync(_playerStateModel->CurrentLocation(), nullptr, true))
    co_await load->RunOperation(TaskProgressReporter());
}

// The task is detached, so the step does not wait for the update information.
void FinalStartupStep::RunOperation() { EnterAndFetchUpdateInfo(_appEventsData, _appUpdateModel).Forget(); }

Task<> FinalStartupStep::EnterAndFetchUpdateInfo(std::shared_ptr<AppEventsData> appEventsData,
                                                 std::shared_ptr<services::app_services::IAppUpdateModel> appUpdateModel) {
  // Triggered before the fetch, so the game counts as entered whatever the update service answers.
  appEventsData->OnGameEntered.Trigger();
  co_await appUpdateModel->FetchAppUpdateInfo();
}

}  // namespace game::startup
