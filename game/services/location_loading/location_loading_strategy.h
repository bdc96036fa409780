/*
 * Declares the contract for moving to a location and the class that carries it out. A caller
 * obtains an operation from LoadLevelAsync and runs it, while others follow the load through
 * OnSceneLoaded, SceneLoaded and LevelInProgress. The private coroutines and state factories are
 * the steps of that operation, and they pass information between them through the fields for the
 * loaded flag and the previous level.
 */
#pragma once
// The one weighted operation that takes the game to a playable location:
// the previous location torn down, the scene downloaded and loaded, the
// ambient sound, the interface, the lure-card atlases of this and the next
// location, and the scene's own container started and its fishing round in
// its initial state. Built by LoadLevelAsync, run by the caller.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/location_loading/location_dependencies_loader.h"
#include "libs/game_utils/location_loading_strategy.h"
#include "platform/di/dependencies.h"
#include "platform/system/event.h"

namespace game::services::audio {
// A forward declaration is enough here, as the header only names the type and holds it by shared
// pointer; the source file includes the full definition.
class IAudioSystem;
}  // namespace game::services::audio

namespace game::services::location_loading {

// What other services may ask of the load without knowing its steps.
class ILocationLoadingStrategy {
 public:
  virtual ~ILocationLoadingStrategy() = default;
  // Raised in the closing pass, after the scene's container is activated and before its initial
  // state is awaited.
  virtual platform::Event<>& OnSceneLoaded() = 0;
  // False until the first scene is started, and again from the teardown of one location until the
  // container of the next is active.
  virtual bool SceneLoaded() const = 0;
  virtual void SetSceneLoaded(bool value) = 0;
  // The level most recently requested, which may still be loading, may be finished, or may have
  // been refused as a repeat.
  virtual int32_t LevelInProgress() const = 0;
  // Null when `leveId` is the level loaded last; `onComplete` runs right
  // after OnSceneLoaded, before the scene is ready for play.
  virtual std::shared_ptr<startup::IProgressStateTask> LoadLevelAsync(int32_t leveId, std::function<void()> onComplete,
                                                                      bool checkLevel) = 0;
};

// Serves two interfaces of the same name from different namespaces, so inside the class the bare
// name is ambiguous and has to be qualified. Instances must be owned by a shared_ptr, because
// LoadLevelAsync and UiBuilding call shared_from_this.
class LocationLoadingStrategy final : public ILocationLoadingStrategy,
                                      public Quellbay::Utils::ILocationLoadingStrategy,
                                      public std::enable_shared_from_this<LocationLoadingStrategy> {
 public:
  static constexpr std::string_view LogPrefix = "[LocationLoadingStrategy]";
  using Dependencies =
      platform::di::Deps<LocationDependeciesLoader, player_state::PlayerStateModel, dynamic_assets::AddressableSpriteFactory,
                         ILureCardAddressablesLoadDataProvider, ILocationChangeOperations, startup::AppEventsData,
                         IAsyncUiBuilder, IUiRootUiCarcaseModelProvider, IImplementedAreasProvider, IScreensData, audio::IAudioSystem,
                         IAmbientAudioSystem>;
  using Interfaces = platform::di::Contracts<location_loading::ILocationLoadingStrategy, Quellbay::Utils::ILocationLoadingStrategy>;

  // The parameters follow the types and order of Dependencies above; a new collaborator belongs in
  // both lists.
  LocationLoadingStrategy(std::shared_ptr<LocationDependeciesLoader> locationDependeciesLoader,
                          std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
                          std::shared_ptr<dynamic_assets::AddressableSpriteFactory> spriteFactory,
                          std::shared_ptr<ILureCardAddressablesLoadDataProvider> lureCardSpriteProvider,
                          std::shared_ptr<ILocationChangeOperations> locationNetworkOperations,
                          std::shared_ptr<startup::AppEventsData> appEventsData, std::shared_ptr<IAsyncUiBuilder> asyncUiBuilder,
                          std::shared_ptr<IUiRootUiCarcaseModelProvider> uiRootUiCarcaseModelProvider,
                          std::shared_ptr<IImplementedAreasProvider> gameBalancingProvider,
                          std::shared_ptr<IScreensData> screensData, std::shared_ptr<audio::IAudioSystem> audioSystem,
                          std::shared_ptr<IAmbientAudioSystem> ambientAudioSystem);

  platform::Event<>& OnSceneLoaded() override { return _onSceneLoaded; }
  bool SceneLoaded() const override { return _sceneLoaded; }
  void SetSceneLoaded(bool value) override { _sceneLoaded = value; }
  int32_t LevelInProgress() const override { return _levelInProgress; }
  std::shared_ptr<startup::IProgressStateTask> LoadLevelAsync(int32_t leveId, std::function<void()> onComplete,
                                                              bool checkLevel) override;

 private:
  // The coroutines are static and take self by value, since a member coroutine would keep only a
  // raw this across its suspensions.
  static Routine FirstPass(std::shared_ptr<LocationLoadingStrategy> self, int32_t leveId, bool checkLevel,
                           std::function<void(float)> report);
  static Routine LoadAudio(std::shared_ptr<LocationLoadingStrategy> self);
  static Routine FinalPass(std::shared_ptr<LocationLoadingStrategy> self, int32_t leveId, std::function<void()> onComplete,
                           std::function<void(float)> report);
  // Both factories return a state to be run as one step of the load, and are called from lambdas
  // so that their work begins in its turn.
  ProgressStatePtr UiBuilding();
  ProgressStatePtr PreloadLureCards(int32_t levelId);

  platform::Event<> _onSceneLoaded;
  // Cleared in FirstPass when a previous location exists, set in FinalPass, and open to change
  // from outside through SetSceneLoaded.
  bool _sceneLoaded = false;
  // Written on each LoadLevelAsync call; 0 before the first.
  int32_t _levelInProgress = 0;
  std::shared_ptr<LocationDependeciesLoader> _locationDependeciesLoader;
  std::shared_ptr<player_state::PlayerStateModel> _playerStateModel;
  std::shared_ptr<dynamic_assets::AddressableSpriteFactory> _spriteFactory;
  std::shared_ptr<ILureCardAddressablesLoadDataProvider> _lureCardSpriteProvider;
  std::shared_ptr<ILocationChangeOperations> _locationNetworkOperations;
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  std::shared_ptr<IAsyncUiBuilder> _asyncUiBuilder;
  std::shared_ptr<IUiRootUiCarcaseModelProvider> _uiRootUiCarcaseModelProvider;
  // Consulted only for whether the next area exists, which decides if its cards are preloaded.
  std::shared_ptr<IImplementedAreasProvider> _gameBalancingProvider;
  std::shared_ptr<IScreensData> _screensData;
  std::shared_ptr<audio::IAudioSystem> _audioSystem;
  // Supplies the address under which the ambient sound is both loaded and registered.
  std::shared_ptr<IAmbientAudioSystem> _ambientAudioSystem;
  // The level whose scene was last activated, or -1 before the first. It serves as the repeat
  // check, tells FirstPass whether there is anything to tear down, and identifies the old
  // lure-card atlas.
  int32_t _prevLoadedScene = -1;
};

}  // namespace game::services::location_loading
