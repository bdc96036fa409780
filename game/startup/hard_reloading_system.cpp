/*
 * Rebuilds the running game when its session fails. Each session value starts a detached
 * coroutine, which waits out a reload in progress and returns unless its own value is a failed
 * one. The reload then tears down the project context and the detached objects, resets the request
 * handlers and loads the start-up scene, in that order. The coroutines share one running mark,
 * which is how they take turns.
 */
#include "game/startup/hard_reloading_system.h"

#include "libs/foundation/log.h"
#include "libs/game_utils/detached_objects.h"
#include "platform/assets/addressables.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/container_contexts.h"

namespace game::startup {

using Orvendal::Logger::Log;
using platform::async::Task;

void SceneLayerHardReloadPort::DisposeProjectContext() {
  auto* project = platform::engine::ProjectContextComponent::Instance();
  if (!project || !project->HasOwner()) return;
  // Deactivated first: it goes only at the end of the frame, and the start-up
  // scene must not hang its context under it meanwhile.
  project->gameObject().SetActive(false);
  platform::engine::Object::Destroy(&project->gameObject());
}

void SceneLayerHardReloadPort::DestroyDetachedObjects() { Quellbay::Utils::DetachedObjects::DestroyDetachedObjects(); }

Task<> SceneLayerHardReloadPort::LoadSceneSingle(const std::string& address, int) {
  auto load = platform::assets::Addressables::LoadSceneAsync(address, platform::engine::LoadSceneMode::Single, true);
  co_await load->AsTask();
}

HardReloadingSystem::HardReloadingSystem(
    std::shared_ptr<networking::ICustomRequestHandlerProvider> requestHandlerProvider,
    const std::shared_ptr<platform::async::CancellationTokenSource>& appLifetime,
    const std::shared_ptr<GameSessionData>& gameSessionData, std::shared_ptr<IHardReloadPort> port)
    : shared_(std::make_shared<Shared>(Shared{std::move(requestHandlerProvider), std::move(port), appLifetime->Token()})) {
  // Captures the shared part and not this, as the handler outlives the system it was started from.
  subscription_ = gameSessionData->CurrentSession().Subscribe(
      [shared = shared_](const GameSession& session) { Handle(shared, session).Forget(); });
}

HardReloadingSystem::~HardReloadingSystem() { Dispose(); }

void HardReloadingSystem::Dispose() {
  // Stops new handlers only; those already started run on with their own share.
  if (subscription_) subscription_->Dispose();
}

// Both parameters are taken by value: the coroutine may be suspended long after the callback's
// session reference has gone.
Task<> HardReloadingSystem::Handle(std::shared_ptr<Shared> shared, GameSession session) {
  shared->lifetime.ThrowIfCancellationRequested();
  if (shared->running) {
    // A named predicate: g++ 12 destroys a closure built inside the co_await expression twice.
    std::function<bool()> cleared = [shared] { return !shared->running; };
    co_await platform::async::WaitUntil(std::move(cleared), platform::async::FramePhase::Update, shared->lifetime);
  }
  // Judged by the value this handler was started with, not the current one. A Starting session
  // that arrives during a reload waits and then ends here.
  if (session.State != GameSessionState::Failed) co_return;

  // Set before the teardown and with no suspension since the state check, so a handler started by
  // the teardown itself already waits.
  shared->running = true;
  try {
    if (session.LastFatalException)
      Log::Warn("Reloading project because session is failed due to the fatal exception:\r\n{0}",
                session.LastFatalException);
    else
      Log::Warn("Reloading project because session is failed without fatal exception");
    Log::Debug("HardReloadingSystem DisposeProjectContext");
    shared->port->DisposeProjectContext();
    Log::Debug("HardReloadingSystem DisposeDetachedObjects");
    shared->port->DestroyDetachedObjects();
    Log::Debug("HardReloadingSystem ClearStaticSystems");
    shared->provider->ResetToWhiteState();
    Log::Debug("HardReloadingSystem ReloadStartupSceneAsync");
    // The temporary address string lives until the whole awaited expression is done, which keeps
    // the reference inside the load valid.
    co_await shared->port->LoadSceneSingle(std::string(StartupSceneName), LoadPriority);
  } catch (...) {
    // Without this a failed load would leave the mark set, and later handlers would wait until the
    // lifetime token is cancelled.
    shared->running = false;
    throw;
  }
  shared->running = false;
}

}  // namespace game::startup
