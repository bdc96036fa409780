#pragma once
// Stand-ins of the location loader and of a location scene, until the asset
// subsystem loads locations from their templates. The loader loads the one
// scene built here, announces the load once the scene's container has
// resolved (the scene's late objects are resolved then) and ends when the
// fishing round's initial state has announced itself, or is cancelled when
// the application quits before that.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/stand_ins/startup_services.h"
#include "libs/game_utils/location_loading_strategy.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/event.h"

namespace platform::engine {
class GameObject;
class GameObjectContextComponent;
class SceneContextComponent;
}  // namespace platform::engine

namespace game::startup {

class AppEventsData;
class BadConnectionInstaller;
class EditorGameSettingsInstaller;
class GameAudioSystemsInstaller;
class GameRodInstaller;
class GameSceneInstaller;
class GameUiInstaller;
class ServerResponseLoaderInstaller;

// A location scene: the scene context with the scene's settings, interface,
// audio and scene installers, and the rod and the two popups with object
// contexts of their own. Every editor field is filled.
struct StandInLocationScene {
  std::shared_ptr<platform::engine::SceneContextComponent> context;
  std::shared_ptr<EditorGameSettingsInstaller> settings;
  std::shared_ptr<GameUiInstaller> ui;
  std::shared_ptr<GameAudioSystemsInstaller> audio;
  std::shared_ptr<GameSceneInstaller> scene;
  std::shared_ptr<platform::engine::GameObject> controllers;
  std::shared_ptr<GameRodInstaller> rod;
  std::shared_ptr<platform::engine::GameObjectContextComponent> rodContext;
  std::shared_ptr<ServerResponseLoaderInstaller> loader;
  std::shared_ptr<platform::engine::GameObjectContextComponent> loaderContext;
  std::shared_ptr<BadConnectionInstaller> badConnection;
  std::shared_ptr<platform::engine::GameObjectContextComponent> badConnectionContext;

  // In the scene being built; nothing wakes before the scene is activated.
  void Build();
};

class StandInLocationLoadingStrategy final : public stand_ins::ILocationLoadingStrategy,
                                             public Quellbay::Utils::ILocationLoadingStrategy {
 public:
  using Dependencies = platform::di::Deps<AppEventsData, platform::async::CancellationTokenSource>;
  using Interfaces = platform::di::Contracts<stand_ins::ILocationLoadingStrategy, Quellbay::Utils::ILocationLoadingStrategy>;
  static constexpr const char* SceneName = "StandInLocation";

  StandInLocationLoadingStrategy(std::shared_ptr<AppEventsData> appEventsData,
                                 std::shared_ptr<platform::async::CancellationTokenSource> appLifetime);

  // Every location is the same scene, loaded beside the start-up scene.
  platform::async::Task<> LoadLevelAsync(int32_t locationId, std::function<void()> onCompleted, bool checkLevel) override;
  platform::Event<>& OnSceneLoaded() override { return _onSceneLoaded; }

 private:
  std::shared_ptr<AppEventsData> _appEventsData;
  std::shared_ptr<platform::async::CancellationTokenSource> _appLifetime;
  platform::Event<> _onSceneLoaded;
};

}  // namespace game::startup
