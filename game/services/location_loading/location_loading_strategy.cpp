/*
 * Takes the game to a location through a sequence of weighted steps: teardown of the previous
 * location, scene load, ambient sound, interface, lure-card atlases and a closing pass that starts
 * the scene's container. LoadLevelAsync assembles the steps, and their lambdas hold a shared
 * reference to the strategy so that it outlives a load in progress. FirstPass reads
 * _prevLoadedScene to know what to tear down, and FinalPass sets it once the new container is
 * active. The coroutines mark their stages on the shared AppEventsData and also wait there for
 * signals raised elsewhere.
 */
#include "game/services/location_loading/location_loading_strategy.h"

#include "game/services/audio/audio_object.h"
#include "game/services/audio/audio_system.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/sequential_progress_state.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/ui/tween.h"

namespace game::services::location_loading {

using platform::assets::Addressables;
using platform::engine::EngineLog;
using startup::CoroutineProgressState;
using startup::ExtendedDataPtr;
using startup::ManualBinaryProgressState;
using startup::SequentialProgressState;
using startup::SubProgress;
using startup::SyncOperationManualBinaryProgressState;

namespace {

// The root of a loaded scene's own container, still inactive.
std::shared_ptr<platform::engine::SceneContextComponent> FindSceneContextRoot() {
  using platform::engine::SceneManager;
  // Walks every loaded scene and includes inactive children in the search, since the wanted
  // context sits on an inactive object. Contexts whose own object is already active are passed
  // over; the first inactive one wins, and null means there is none.
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    for (const auto& root : SceneManager::GetSceneAt(i).GetRootGameObjects())
      for (const auto& context : root->GetComponentsInChildren<platform::engine::SceneContextComponent>(true))
        if (!context->gameObject().activeSelf()) return context;
  return nullptr;
}

}  // namespace

LocationLoadingStrategy::LocationLoadingStrategy(
    std::shared_ptr<LocationDependeciesLoader> locationDependeciesLoader, std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
    std::shared_ptr<dynamic_assets::AddressableSpriteFactory> spriteFactory,
    std::shared_ptr<ILureCardAddressablesLoadDataProvider> lureCardSpriteProvider,
    std::shared_ptr<ILocationChangeOperations> locationNetworkOperations, std::shared_ptr<startup::AppEventsData> appEventsData,
    std::shared_ptr<IAsyncUiBuilder> asyncUiBuilder, std::shared_ptr<IUiRootUiCarcaseModelProvider> uiRootUiCarcaseModelProvider,
    std::shared_ptr<IImplementedAreasProvider> gameBalancingProvider, std::shared_ptr<IScreensData> screensData,
    std::shared_ptr<audio::IAudioSystem> audioSystem, std::shared_ptr<IAmbientAudioSystem> ambientAudioSystem)
    : _locationDependeciesLoader(std::move(locationDependeciesLoader)),
      _playerStateModel(std::move(playerStateModel)),
      _spriteFactory(std::move(spriteFactory)),
      _lureCardSpriteProvider(std::move(lureCardSpriteProvider)),
      _locationNetworkOperations(std::move(locationNetworkOperations)),
      _appEventsData(std::move(appEventsData)),
      _asyncUiBuilder(std::move(asyncUiBuilder)),
      _uiRootUiCarcaseModelProvider(std::move(uiRootUiCarcaseModelProvider)),
      _gameBalancingProvider(std::move(gameBalancingProvider)),
      _screensData(std::move(screensData)),
      _audioSystem(std::move(audioSystem)),
      _ambientAudioSystem(std::move(ambientAudioSystem)) {}

// Only assembles the operation; teardown and loading happen when the caller runs the returned
// state. A null result means there is nothing to run, and onComplete is not called in that case.
std::shared_ptr<startup::IProgressStateTask> LocationLoadingStrategy::LoadLevelAsync(int32_t leveId, std::function<void()> onComplete,
                                                                                   bool checkLevel) {
  // Recorded before the repeat check, so LevelInProgress reports the latest request even when null
  // is returned.
  _levelInProgress = leveId;
  if (leveId == _prevLoadedScene) return nullptr;
  // Happens at the call itself, ahead of the first step, so no tween keeps animating objects that
  // the unloading is about to destroy.
  platform::ui::Tweens::KillAll();
  auto self = shared_from_this();
  auto firstPass = std::make_shared<CoroutineProgressState>(
      "Prepare to load location",
      [self, leveId, checkLevel](CoroutineProgressState::ProgressCallback report) { return FirstPass(self, leveId, checkLevel, report); });
  // The weights add up to 15, the interface build being the largest with 5. The first two states
  // are created right here, while the later steps are lambdas, so the work of creating their
  // states is put off until the sequence asks for them.
  std::vector<ExtendedDataPtr> steps{
      std::make_shared<SubProgress>(1, firstPass, true),
      std::make_shared<SubProgress>(3, _locationDependeciesLoader->LoadLastLocationProgress(), true, "Location loading"),
      std::make_shared<SubProgress>(
          1, [self] { return std::make_shared<CoroutineProgressState>("Load audio", [self] { return LoadAudio(self); }); }, true,
          "LoadingAudio"),
      std::make_shared<SubProgress>(5, [self] { return self->UiBuilding(); }, true, "UI Loading"),
      std::make_shared<SubProgress>(2, [self, leveId] { return self->PreloadLureCards(leveId); }, true, "Creating cards 1/2"),
      std::make_shared<SubProgress>(
          2,
          [self, leveId]() -> ProgressStatePtr {
            // For example, leveId 3 also preloads the cards of 4, provided the player's level is
            // at least 2 and area 4 is implemented.
            const int32_t next = leveId + 1;
            if (self->_playerStateModel->Level() > 1 && self->_gameBalancingProvider->GetAllAreasImplemented().Find(next))
              return self->PreloadLureCards(next);
            // A state that is already complete fills the step when there is no next location to
            // prepare.
            return std::make_shared<ManualBinaryProgressState>(true);
          },
          true, "Creating cards 2/2"),
      std::make_shared<SubProgress>(
          1,
          [self, leveId, onComplete]() -> ProgressStatePtr {
            return std::make_shared<CoroutineProgressState>(
                "Finalisation", [self, leveId, onComplete](CoroutineProgressState::ProgressCallback report) {
                  return FinalPass(self, leveId, onComplete, report);
                });
          },
          true),
  };
  return std::make_shared<SequentialProgressState>("Load Level", std::move(steps));
}

// Tears down the previous location. It is static and takes self by value because a coroutine
// copies its parameters into its frame, which keeps the strategy alive across the suspensions.
Routine LocationLoadingStrategy::FirstPass(std::shared_ptr<LocationLoadingStrategy> self, int32_t leveId, bool checkLevel,
                                           std::function<void(float)> report) {
  auto& events = *self->_appEventsData;
  events.LocationLoading.Start();
  // On the first load nothing has been loaded yet, so there is no scene to unload and no atlas to
  // release. This path also skips the location change, whatever checkLevel says.
  if (self->_prevLoadedScene == -1) {
    report(1);
    co_return;
  }
  self->_sceneLoaded = false;
  events.TriggerLocationSceneUnloadingRequested();
  // The reply is not awaited, and a refusal is not observed by the load.
  if (checkLevel && self->_playerStateModel->CurrentLocation() != leveId)
    self->_locationNetworkOperations->ChangeLocation(static_cast<int16_t>(leveId)).Forget();
  report(0.5f);
  events.TriggerLocationSceneUnloadingStart();
  // The old scene is gone before its sprites are disposed of below, so its objects are no longer
  // there to use them.
  co_yield self->_locationDependeciesLoader->UnloadCurrentScene();
  report(0.7f);
  auto& protectedAtlases = self->_spriteFactory->DisposeProtectItems;
  // The old atlas is removed before the new one is added. If both locations share an atlas, the
  // insert puts it back; in the reverse order the erase would strip its protection. Both must be
  // settled before DisposeItems runs.
  protectedAtlases.erase(self->_lureCardSpriteProvider->GetData(self->_prevLoadedScene, 1, true).Atlas());
  protectedAtlases.insert(self->_lureCardSpriteProvider->GetData(leveId, 1, true).Atlas());
  self->_spriteFactory->DisposeItems();
  // Gives up control once between disposing of the sprites and asking for unused assets to be
  // unloaded.
  co_yield nullptr;
  report(0.9f);
  // Unreferenced assets are destroyed at their last release already, and
  // there is no collector to force.
  Addressables::UnloadUnusedAssets();
}

// Loads the ambient sound and registers it under the same address it was loaded from. A missing
// result is logged and the coroutine ends normally, so the location can still open without its
// ambience.
Routine LocationLoadingStrategy::LoadAudio(std::shared_ptr<LocationLoadingStrategy> self) {
  const std::string address = self->_ambientAudioSystem->CurrentLocation();
  auto handle = Addressables::LoadAssetAsync<audio::AudioObject>(address);
  // The predicate holds its own copy of the handle, so the wait doesn't depend on a reference to a
  // local.
  platform::engine::WaitUntil loaded{[handle] { return handle.IsDone(); }};
  co_yield loaded;
  // The handle is kept: the ambient sound stays loaded.
  if (auto audioObject = handle.Result())
    self->_audioSystem->AddAudioObject(address, audioObject);
  else
    EngineLog::LogError("Failed to load " + address);
}

// Brackets the interface build with the start and end marks of UiBuild. The marks are steps of the
// sequence themselves, so they are set when the build is reached and not when this method is
// called.
ProgressStatePtr LocationLoadingStrategy::UiBuilding() {
  auto self = shared_from_this();
  return std::make_shared<SequentialProgressState>(
      "UI Building",
      std::vector<ExtendedDataPtr>{
          std::make_shared<SubProgress>(1,
                                        [self]() -> ProgressStatePtr {
                                          return std::make_shared<SyncOperationManualBinaryProgressState>(
                                              "", [self] { self->_appEventsData->UiBuild.Start(); });
                                        },
                                        false),
          std::make_shared<SubProgress>(
              1, [self] { return self->_asyncUiBuilder->BuildAsync(self->_uiRootUiCarcaseModelProvider->Provide(), "build ui"); }, false),
          std::make_shared<SubProgress>(1,
                                        [self]() -> ProgressStatePtr {
                                          return std::make_shared<SyncOperationManualBinaryProgressState>(
                                              "", [self] { self->_appEventsData->UiBuild.End(); });
                                        },
                                        false)});
}

// Uses the same arguments to GetData as FirstPass, so the atlas preloaded for the current level is
// the one placed under protection there.
ProgressStatePtr LocationLoadingStrategy::PreloadLureCards(int32_t levelId) {
  return _spriteFactory->StartPreload(_lureCardSpriteProvider->GetData(levelId, 1, true));
}

// Starts the loaded scene and closes the load, marking it finished only after the initial state
// has been entered.
Routine LocationLoadingStrategy::FinalPass(std::shared_ptr<LocationLoadingStrategy> self, int32_t leveId, std::function<void()> onComplete,
                                           std::function<void(float)> report) {
  auto events = self->_appEventsData;
  // All three conditions must hold before the container is activated, because activation starts
  // the scene's own objects. The predicate keeps the events object alive through its shared
  // pointer.
  platform::engine::WaitUntil ready{[events] {
    return events->OnAdditionalDataGot.Triggered() && events->PreloadDisposeProtectedAssets.Ended && events->InitCardSystem.Ended;
  }};
  co_yield ready;
  events->LocationLoadingFinalPass.Start();
  auto root = FindSceneContextRoot();
  // A scene that did not load fails the load here, before anything waits
  // for a fishing round that will never start.
  if (!root)
    throw platform::InvalidOperationException("The scene of level " + std::to_string(leveId) + " has no container root to start.");
  // The container was found inactive; this is the point where the scene comes to life.
  root->gameObject().SetActive(true);
  report(0.3f);
  Addressables::UnloadUnusedAssets();
  report(0.4f);
  co_yield nullptr;
  // Both fields are set before the event and the callback, so a handler already sees SceneLoaded
  // as true and a request for this same level returns null.
  self->_prevLoadedScene = leveId;
  self->_sceneLoaded = true;
  self->_onSceneLoaded();
  // Callers may pass an empty function, and invoking one would throw.
  if (onComplete) onComplete();
  report(0.6f);
  events->WaitForSceneReady.Start();
  // Shared between the event handler and the wait predicate, so the flag stays valid for whichever
  // of them lives longer.
  auto entered = std::make_shared<bool>(false);
  auto subscription = events->OnInitialStateEntered.Add([entered] { *entered = true; });
  platform::engine::WaitUntil initialState{[entered] { return *entered; }};
  co_yield initialState;
  // Without this, every load would leave another handler on an event that outlives it.
  subscription->Dispose();
  self->_screensData->UpdateCurrentScene(leveId);
  // The marks close from the inside out; LocationLoading, opened in FirstPass, therefore spans the
  // whole load.
  events->WaitForSceneReady.End();
  events->LocationLoadingFinalPass.End();
  events->LocationLoading.End();
  report(1);
}

}  // namespace game::services::location_loading
