#pragma once
// The white state: a failed game session destroys the application-lifetime
// container and every detached object, cancels the request pipeline's shared
// source and loads the start-up scene again, so the whole start-up runs anew.
//
// The system lives in the container it destroys, and the destruction lands
// at the end of the frame while the reload goes on. So each reload handler
// holds what it needs (the running mark, the provider, the lifetime token
// and the port) by shared ownership and never touches the system again.
#include <memory>
#include <string>
#include <string_view>

#include "game/networking/custom_request_handler_provider.h"
#include "game/startup/game_session.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace game::startup {

// What the reload does to the scene layer.
class IHardReloadPort {
 public:
  virtual ~IHardReloadPort() = default;
  // Destroys the application-lifetime context's object when there is one; the
  // container goes with it at the end of the frame.
  virtual void DisposeProjectContext() = 0;
  virtual void DestroyDetachedObjects() = 0;
  // Loads the scene at `address` in single mode, activated on load; ends once
  // it is loaded.
  virtual platform::async::Task<> LoadSceneSingle(const std::string& address, int priority) = 0;
};

// The port over the engine's scenes and the asset catalogue. Load priorities
// have no effect headless.
class SceneLayerHardReloadPort final : public IHardReloadPort {
 public:
  using Dependencies = platform::di::Deps<>;

  void DisposeProjectContext() override;
  void DestroyDetachedObjects() override;
  platform::async::Task<> LoadSceneSingle(const std::string& address, int priority) override;
};

class HardReloadingSystem final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<networking::ICustomRequestHandlerProvider,
                                          platform::async::CancellationTokenSource, GameSessionData, IHardReloadPort>;

  // The address of the start-up scene, the one the boot sequence loads.
  static constexpr std::string_view StartupSceneName = "Startup.scene";
  static constexpr int LoadPriority = 100;

  // Every session value starts a handler of its own: it waits (once per
  // frame, bound to the lifetime token) while a reload runs, and reloads
  // when the value is a failed session. A reload's failure clears the mark
  // and goes to the unhandled-error sink.
  HardReloadingSystem(std::shared_ptr<networking::ICustomRequestHandlerProvider> requestHandlerProvider,
                      const std::shared_ptr<platform::async::CancellationTokenSource>& appLifetime,
                      const std::shared_ptr<GameSessionData>& gameSessionData, std::shared_ptr<IHardReloadPort> port);
  ~HardReloadingSystem() override;
  void Dispose() override;

  bool IsReloading() const { return shared_->running; }

 private:
  struct Shared {
    std::shared_ptr<networking::ICustomRequestHandlerProvider> provider;
    std::shared_ptr<IHardReloadPort> port;
    platform::async::CancellationToken lifetime;
    bool running = false;
  };
  static platform::async::Task<> Handle(std::shared_ptr<Shared> shared, GameSession session);

  std::shared_ptr<Shared> shared_;
  platform::DisposablePtr subscription_;
};

}  // namespace game::startup
