/*
 * Binds the services that live as long as the application, in steps the caller runs one by one.
 * BindAppLifetime comes with the exception sink, the cancellation, the object pool and the game
 * session, and the smaller functions add the app events, the signal bus and the main-thread
 * services. The signal bus step has to come before the analytics installer, which resolves the bus
 * while it installs.
 */
#include "game/startup/bindings/app_lifetime_bindings.h"

#include "game/stand_ins/call_log.h"
#include "game/startup/build_version_model.h"
#include "game/startup/cancellation_service.h"
#include "game/startup/game_session.h"
#include "game/startup/hard_reloading_system.h"
#include "game/startup/loaded_objects.h"
#include "libs/game_utils/reload_counter.h"
#include "game/startup/time_limited_game_session_system.h"
#include "game/startup/unobserved_exceptions_sink.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/detached_objects.h"
#include "libs/game_utils/frame_updates_manager.h"
#include "platform/async/cancellation.h"
#include "platform/async/clock_timers.h"
#include "platform/di/signal_bus.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup {

namespace di = platform::di;
namespace si = game::stand_ins;

namespace {

// Gives the transform that pooled objects hang under, reusing a loaded object named "Object Pool"
// if there is one and creating it otherwise.
std::shared_ptr<platform::engine::Transform> ObjectPoolRoot() {
  using platform::engine::GameObject;
  constexpr std::string_view PoolName = "Object Pool";
  std::shared_ptr<GameObject> pool;
  ForEachLoadedObject([&](const std::shared_ptr<GameObject>& root) {
    for (const auto& transform : root->GetComponentsInChildren<platform::engine::Transform>(false)) {
      if (transform->gameObject().name() == PoolName) {
        pool = platform::engine::SharedOf(transform->gameObject());
        // Ends the search at the first match, so with two objects of that name the first one
        // visited becomes the pool.
        return true;
      }
    }
    return false;
  });
  if (!pool) {
    pool = GameObject::Create(std::string(PoolName));
    // Headless there is nothing to scale; the overlay canvas is what pooled
    // interface objects hang under.
    pool->AddComponent<platform::ui::Canvas>();
  }
  // Applies to a found pool as well as a new one: whatever is parented under an inactive object is
  // inactive too, so pooled objects rest until they are taken out.
  pool->SetActive(false);
  // The binding keeps one transform for the whole run, so its object has to survive scene changes.
  platform::engine::SceneManager::DontDestroyOnLoad(*pool);
  Quellbay::Utils::DetachedObjects::Register(pool);
  return platform::engine::SharedOf(pool->transform());
}

}  // namespace

void CancellationsServiceInstaller::InstallBindings() {
  // Created at once because two bindings share it: whoever resolves the token source gets the one
  // this service holds, so a cancellation through either reaches both.
  auto service = std::make_shared<CancellationService>();
  Container().Bind<CancellationService>().FromInstance(service);
  Container().Bind<platform::async::CancellationTokenSource>().FromInstance(service->AppLifetimeToken());
}

namespace bindings {

void BindAppLifetime(di::DiContainer& container, const std::string& versionText) {
  container.BindInterfacesAndSelfTo<UnobservedExceptionsSink>().FromInstance(std::make_shared<UnobservedExceptionsSink>()).NonLazy();
  container.Install<CancellationsServiceInstaller>();
  // The one record of what the stand-ins of later subsystems were asked.
  container.Bind<si::CallLog>().AsSingle();
  // The id keeps this apart from other Transform bindings; resolve it with "Pool". NonLazy has the
  // pool looked up or created without waiting for a first user.
  container.Bind<platform::engine::Transform>().WithId("Pool").FromMethod(&ObjectPoolRoot).AsSingle().NonLazy();
  container.Bind<std::string>().WithId("AppStringVersion").FromInstance(std::make_shared<std::string>(versionText));

  // Game session.
  container.BindInterfacesAndSelfTo<GameSessionData>().AsSingle();
  container.Bind<IGameSessionSystem>().To<GameSessionSystem>().AsSingle();
  container.BindInterfacesAndSelfTo<TimeLimitedGameSessionSystem>().AsSingle().NonLazy();
  container.Bind<IHardReloadPort>().To<SceneLayerHardReloadPort>().AsSingle();
  container.Bind<HardReloadingSystem, platform::IDisposable>().To<HardReloadingSystem>().AsSingle().NonLazy();

  container.Bind<BuildVersionModel>()
      .FromMethod([](di::InjectContext& c) {
        // Reads the text bound above under the same id, so the two strings must stay equal.
        return std::make_shared<BuildVersionModel>(*c.Container->Resolve<std::string>("AppStringVersion"));
      })
      .AsSingle();
  container.Bind<ReloadCounter>().AsSingle();
}

void BindAppEvents(di::DiContainer& container) { container.Bind<AppEventsData>().AsSingle().NonLazy(); }

void BindSignalBus(di::DiContainer& container) { di::SignalBus::Install(container); }

// Both managers become components of the same host object. The coroutine manager is one component
// behind three contracts, so work queued through any of them lands in the same place.
void BindMainThreadServices(di::DiContainer& container, const std::shared_ptr<platform::engine::GameObject>& host) {
  container.Bind<Quellbay::Utils::CoroutineManager, Quellbay::Utils::IMainThreadRunner, Quellbay::Utils::ICoroutineManager>()
      .FromMethod(platform::engine::NewComponentOn<Quellbay::Utils::CoroutineManager>(host))
      .AsSingle();
  container.Bind<Quellbay::Utils::FrameUpdatesManager>()
      .FromMethod(platform::engine::NewComponentOn<Quellbay::Utils::FrameUpdatesManager>(host))
      .AsSingle();
  // The live events' timers, on the device clock over the shared pool.
  container.Bind<platform::async::IClockTimers>()
      .FromMethod([](di::InjectContext&) { return std::make_shared<platform::async::PoolClockTimers>(); })
      .AsSingle();
}

}  // namespace bindings
}  // namespace game::startup
