#pragma once
// Contexts own a named container and run it: install, resolve the roots
// (NonLazy bindings), raise the post-resolve event, initialise the kernel;
// tick while alive; dispose on Destroy. Scene contexts hang under the
// project context, object contexts under a scene context.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/di_container.h"
#include "platform/di/kernel.h"
#include "platform/system/disposable.h"

namespace platform::di {

class Context {
 public:
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  virtual ~Context();

  const std::shared_ptr<DiContainer>& Container() const { return container_; }
  Kernel& GetKernel() const { return *kernel_; }

  // Installers run in the order added, when the context runs.
  void AddInstaller(std::function<void(DiContainer&)> install);
  template <class TInstaller>
  void AddInstaller() {
    AddInstaller([](DiContainer& container) { container.Install<TInstaller>(); });
  }

  // Callbacks run once, right after the roots are resolved; one added after
  // that runs at once.
  DisposablePtr OnPostResolve(std::function<void()> callback);
  DisposablePtr OnPostInstall(std::function<void()> callback);

  void Run();
  bool HasResolved() const { return resolved_; }
  void Tick() { kernel_->Tick(); }
  void LateTick() { kernel_->LateTick(); }
  void FixedTick() { kernel_->FixedTick(); }
  // Disposes the container's objects (late ones last); idempotent.
  void Destroy();

 protected:
  Context(std::shared_ptr<DiContainer> parent, std::string name);

 private:
  struct Hooks;
  void RunHooks(Hooks& hooks);

  std::shared_ptr<DiContainer> container_;
  std::shared_ptr<Kernel> kernel_;
  std::vector<std::function<void(DiContainer&)>> installers_;
  std::shared_ptr<Hooks> postInstall_;
  std::shared_ptr<Hooks> postResolve_;
  bool installed_ = false;
  bool resolved_ = false;
  bool destroyed_ = false;
};

// The application-lifetime context; the hard reload destroys it and a new
// one is made.
class ProjectContext final : public Context {
 public:
  explicit ProjectContext(std::string name = "project") : Context(nullptr, std::move(name)) {}
};

class SceneContext final : public Context {
 public:
  SceneContext(const ProjectContext& project, std::string name = {}) : Context(project.Container(), std::move(name)) {}
  explicit SceneContext(std::shared_ptr<DiContainer> parent, std::string name = {})
      : Context(std::move(parent), std::move(name)) {}
};

// A context for one scene object.
class ObjectContext final : public Context {
 public:
  ObjectContext(const Context& parent, std::string name = {}) : Context(parent.Container(), std::move(name)) {}
  explicit ObjectContext(std::shared_ptr<DiContainer> parent, std::string name = {})
      : Context(std::move(parent), std::move(name)) {}
};

}  // namespace platform::di
