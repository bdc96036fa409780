/*
 * Decides how long child containers are kept and when they start working, and tracks which named
 * containers dispose objects for others. A child's kernel is run through an object bound in the
 * parent, and late disposal in the parent is what lets a child go. Delayed callbacks hold
 * containers weakly and resolve nothing once the container is gone. An isolated child is created
 * and held first, then optionally given a kernel; the caller installs into it and only then queues
 * the resolution of its roots.
 */
#include "libs/game_utils/di_container_extensions.h"

namespace Quellbay::Utils {

namespace {

struct Tracked {
  std::weak_ptr<di::DiContainer> owner;
};

// Keyed by address but checked against the owner's control block, so an
// entry of a freed container never answers for a new one at its address.
std::unordered_map<const di::DiContainer*, Tracked>& ContainerToDisposbleManager() {
  // Never freed, so a disposal callback that runs late in process exit still finds a live map.
  static auto* map = new std::unordered_map<const di::DiContainer*, Tracked>();
  return *map;
}

// Compares control blocks, not pointers. A weak pointer keeps its control block allocated even
// after the container is freed, so a new container cannot be mistaken for the old one.
bool SameOwner(const std::weak_ptr<di::DiContainer>& a, const std::weak_ptr<di::DiContainer>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

// Runs the kernel of a child container from its parent's kernel; holds the
// child until the parent's late disposal, then lets it go.
class ChildKernel final : public di::IInitializable,
                          public di::ITickable,
                          public di::ILateTickable,
                          public di::IFixedTickable,
                          public platform::IDisposable,
                          public di::ILateDisposable {
 public:
  explicit ChildKernel(std::shared_ptr<di::DiContainer> child) : child_(std::move(child)) {}
  void Initialize() override {
    if (auto* k = Get()) k->Initialize();
  }
  void Tick() override {
    if (auto* k = Get()) k->Tick();
  }
  void LateTick() override {
    if (auto* k = Get()) k->LateTick();
  }
  void FixedTick() override {
    if (auto* k = Get()) k->FixedTick();
  }
  void Dispose() override {
    if (auto* k = Get()) k->Dispose();
  }
  // The child's kernel finishes its own late disposal before anything is released. The parent's
  // binding holds this object and the child holds its parent, so dropping the child here breaks
  // that cycle.
  void LateDispose() override {
    if (auto* k = Get()) k->LateDispose();
    kernel_.reset();
    child_.reset();
  }

 private:
  // Resolves the kernel on first use, so creating the binding resolves nothing in the child. After
  // late disposal both pointers are null and every forwarded call does nothing.
  di::Kernel* Get() {
    if (!kernel_ && child_) kernel_ = child_->Resolve<di::Kernel>();
    return kernel_.get();
  }
  std::shared_ptr<di::DiContainer> child_;
  std::shared_ptr<di::Kernel> kernel_;
};

// Lets go of what it holds at its container's late disposal.
class LateRelease final : public di::ILateDisposable {
 public:
  explicit LateRelease(std::shared_ptr<void> held) : held_(std::move(held)) {}
  void LateDispose() override { held_.reset(); }

 private:
  std::shared_ptr<void> held_;
};

}  // namespace

di::DiContainer* ContainerQuellbayStaticExtensions::NamedContainer(di::DiContainer& container) {
  di::DiContainer* current = &container;
  while (current->Name().empty() && current->Parent()) current = current->Parent();
  return current;
}

di::DisposableManager& ContainerQuellbayStaticExtensions::DisposalListOf(di::DiContainer& named) {
  auto& map = ContainerToDisposbleManager();
  const std::weak_ptr<di::DiContainer> owner = named.weak_from_this();
  auto it = map.find(&named);
  // An entry counts only if its owner is alive and is this very container; otherwise it is dropped
  // and made anew below.
  if (it != map.end() && (owner.expired() || !SameOwner(it->second.owner, owner))) {
    map.erase(it);
    it = map.end();
  }
  if (it == map.end()) {
    map.emplace(&named, Tracked{owner});
    // Disposed along with the container's own list, this removes the map entry. The captured
    // address serves only as a key and is not dereferenced, and the owner check spares an entry
    // that a later container made at the same address.
    named.Disposables().Add(platform::Disposable::Create([key = &named, owner] {
      auto& m = ContainerToDisposbleManager();
      auto found = m.find(key);
      if (found != m.end() && SameOwner(found->second.owner, owner)) m.erase(found);
    }));
  }
  return named.Disposables();
}

size_t ContainerQuellbayStaticExtensions::TrackedContainerCount() { return ContainerToDisposbleManager().size(); }

// Takes the nearest scene context going up from the container, then waits in two stages: for that
// context to resolve, and after that for the next scene load. The loading strategy is looked up
// only in the first callback, when the context has resolved its bindings.
void ContainerQuellbayStaticExtensions::AutoResolve(di::DiContainer& container,
                                                   std::function<void(di::DiContainer&)> resolve) {
  platform::engine::SceneContextComponent* scene = nullptr;
  for (di::DiContainer* c = &container; c && !scene; c = c->Parent())
    scene = platform::engine::SceneContextComponent::ForContainer(c);
  if (!scene)
    throw di::AssertException("Unable to resolve the scene context while building the container '" + container.Name() +
                              "'.");
  struct SceneContextObjects {
    std::shared_ptr<ILocationLoadingStrategy> LocationLoadingStrategy;
  };
  auto record = std::make_shared<SceneContextObjects>();
  std::weak_ptr<di::DiContainer> weak = container.weak_from_this();
  scene->GetContext().OnPostResolve([record, weak, resolve = std::move(resolve)] {
    auto owner = weak.lock();
    if (!owner) return;
    if (!record->LocationLoadingStrategy) record->LocationLoadingStrategy = owner->Resolve<ILocationLoadingStrategy>();
    // The handler has to dispose a subscription that exists only once Add has returned, so both
    // share a holder that is filled afterwards. It stays empty until then, hence the check before
    // disposing.
    auto subscription = std::make_shared<platform::DisposablePtr>();
    *subscription = record->LocationLoadingStrategy->OnSceneLoaded().Add([weak, resolve, subscription] {
      if (auto alive = weak.lock()) resolve(*alive);
      if (*subscription) (*subscription)->Dispose();
    });
  });
}

void ContainerQuellbayStaticExtensions::BindKernelManually(const std::shared_ptr<di::DiContainer>& subContainer) {
  di::DiContainer* parent = subContainer->Parent();
  // Checked before any binding is made, so a container without a parent is left unchanged.
  if (!parent) throw platform::InvalidOperationException("The sub-container has no parent.");
  subContainer->Bind<di::Kernel>().AsCached();
  parent
      ->Bind<di::IInitializable, di::ITickable, di::ILateTickable, di::IFixedTickable, platform::IDisposable,
             di::ILateDisposable>()
      .To<ChildKernel>()
      .FromInstance(std::make_shared<ChildKernel>(subContainer));
}

// The runner bound in the parent holds the child, so the child outlives the returned pointer even
// if the caller drops it.
std::shared_ptr<di::DiContainer> ContainerQuellbayStaticExtensions::CreateSubContainerWithKernel(
    const std::shared_ptr<di::DiContainer>& parentContainer) {
  auto child = parentContainer->CreateSubContainer();
  BindKernelManually(child);
  return child;
}

platform::engine::ContextComponent& ContainerQuellbayStaticExtensions::ContextOf(
    const platform::engine::GameObject& object) {
  auto context = object.GetComponentInParent<platform::engine::ContextComponent>();
  if (!context)
    throw platform::InvalidOperationException("No context on '" + object.name() + "' or on an object above it.");
  return *context;
}

platform::engine::SceneContextComponent& ContainerQuellbayStaticExtensions::ActiveSceneContext() {
  auto* scene = platform::engine::SceneContextComponent::Active();
  if (!scene) throw platform::InvalidOperationException("No scene context is loaded.");
  return *scene;
}

std::shared_ptr<di::DiContainer> ContainerQuellbayStaticExtensions::CreateIsolatedChild(di::DiContainer& container,
                                                                                       bool withKernel) {
  auto child = container.CreateSubContainer();
  // This hold keeps the child alive after the installing caller drops its pointer, with or without
  // a kernel; the queued root resolution refers to it only weakly.
  HoldUntilLateDisposal(container, child);
  if (withKernel) BindKernelManually(child);
  return child;
}

void ContainerQuellbayStaticExtensions::ResolveRootsAfter(platform::engine::ContextComponent& context,
                                                          const std::shared_ptr<di::DiContainer>& child) {
  using namespace platform::engine;
  // The casts also accept classes derived from these three kinds; for another kind the call
  // returns without queuing anything.
  const bool known = dynamic_cast<SceneContextComponent*>(&context) || dynamic_cast<ProjectContextComponent*>(&context) ||
                     dynamic_cast<GameObjectContextComponent*>(&context);
  if (!known) return;
  context.GetContext().OnPostResolve([weak = std::weak_ptr<di::DiContainer>(child)] {
    if (auto alive = weak.lock()) alive->ResolveRoots();
  });
}

// The void pointer keeps the original deleter, so an object of any type can be held here and is
// still destroyed correctly when this was its last reference.
void ContainerQuellbayStaticExtensions::HoldUntilLateDisposal(di::DiContainer& owner, std::shared_ptr<void> held) {
  owner.Disposables().AddLate(std::make_shared<LateRelease>(std::move(held)));
}

}  // namespace Quellbay::Utils
