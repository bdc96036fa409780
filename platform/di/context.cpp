/*
 * Takes a container through its life in a fixed order: installers, install hooks, root resolving,
 * resolve hooks, kernel start. Run and Destroy do their work once, and their flags are set before
 * that work, so a nested call returns at once. Both events use Hooks, which turns a late
 * subscription into an immediate call.
 */
#include "platform/di/context.h"

#include <utility>

namespace platform::di {

struct Context::Hooks {
  bool fired = false;
  std::size_t nextId = 0;
  std::vector<std::pair<std::size_t, std::function<void()>>> callbacks;

  DisposablePtr Add(const std::shared_ptr<Hooks>& self, std::function<void()> callback) {
    if (fired) {
      callback();
      return Disposable::Empty();
    }
    auto id = nextId++;
    callbacks.emplace_back(id, std::move(callback));
    // The handle holds a weak pointer, so it does not keep the hooks alive and does nothing when
    // disposed after they are gone.
    return Disposable::Create([weak = std::weak_ptr<Hooks>(self), id] {
      if (auto hooks = weak.lock()) {
        std::erase_if(hooks->callbacks, [id](const auto& entry) { return entry.first == id; });
      }
    });
  }
};

Context::Context(std::shared_ptr<DiContainer> parent, std::string name)
    : container_(std::make_shared<DiContainer>(std::move(parent), std::move(name))),
      postInstall_(std::make_shared<Hooks>()),
      postResolve_(std::make_shared<Hooks>()) {
  container_->Bind<Kernel>().AsCached();
  kernel_ = container_->Resolve<Kernel>();
}

Context::~Context() = default;

void Context::AddInstaller(std::function<void(DiContainer&)> install) { installers_.push_back(std::move(install)); }

DisposablePtr Context::OnPostResolve(std::function<void()> callback) {
  return postResolve_->Add(postResolve_, std::move(callback));
}

DisposablePtr Context::OnPostInstall(std::function<void()> callback) {
  return postInstall_->Add(postInstall_, std::move(callback));
}

void Context::RunHooks(Hooks& hooks) {
  hooks.fired = true;
  // A hook may detach itself or another one while they run.
  while (!hooks.callbacks.empty()) {
    // Moved out and erased before the call, because the callback may change the vector; one added
    // meanwhile runs at once, since fired is already set.
    auto callback = std::move(hooks.callbacks.front().second);
    hooks.callbacks.erase(hooks.callbacks.begin());
    callback();
  }
}

void Context::Run() {
  if (installed_) return;
  installed_ = true;
  for (const auto& install : installers_) install(*container_);
  RunHooks(*postInstall_);
  container_->ResolveRoots();
  resolved_ = true;
  RunHooks(*postResolve_);
  kernel_->Initialize();
}

void Context::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  kernel_->Dispose();
  kernel_->LateDispose();
}

}  // namespace platform::di
