#pragma once
// The application's own lifetime services in the project container: the
// unobserved-exception sink, the lifetime cancellation, the stand-ins' call
// log, the object pool, the version texts, the game session and the hard
// reload; later the app events, the signal bus and the main-thread services.
#include <memory>
#include <string>

#include "platform/di/di_container.h"

namespace platform::engine {
class GameObject;
}

namespace game::startup {

class CancellationsServiceInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

namespace bindings {
void BindAppLifetime(platform::di::DiContainer& container, const std::string& versionText);
void BindAppEvents(platform::di::DiContainer& container);
void BindSignalBus(platform::di::DiContainer& container);
// The coroutine and frame-update managers, components of `host`.
void BindMainThreadServices(platform::di::DiContainer& container, const std::shared_ptr<platform::engine::GameObject>& host);
}  // namespace bindings

}  // namespace game::startup
