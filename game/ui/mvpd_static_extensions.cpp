/*
 * Builds child containers whose lifecycle follows the parent's, and looks up the sub-views of a
 * root view. For a child with a kernel, the parent's bindings drive that kernel through a weak
 * pointer, while a separate late-disposal entry owns the child. A presenter factory is bound
 * beside its presenter, and another container that needs it is redirected there. Sub-view entries
 * are bound one by one, gathered into a provider, and reached again through the root's game
 * object.
 */
#include "game/ui/mvpd_static_extensions.h"

#include "platform/di/kernel.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"

namespace game::ui {

namespace di = platform::di;

namespace {

// Runs a child's kernel for its parent without keeping the child alive.
class WeakChildKernel final : public di::IInitializable,
                              public di::ITickable,
                              public di::ILateTickable,
                              public di::IFixedTickable,
                              public platform::IDisposable,
                              public di::ILateDisposable {
 public:
  explicit WeakChildKernel(std::weak_ptr<di::DiContainer> child) : _child(std::move(child)) {}
  void Initialize() override { Run(&di::Kernel::Initialize); }
  void Tick() override { Run(&di::Kernel::Tick); }
  void LateTick() override { Run(&di::Kernel::LateTick); }
  void FixedTick() override { Run(&di::Kernel::FixedTick); }
  void Dispose() override { Run(&di::Kernel::Dispose); }
  void LateDispose() override { Run(&di::Kernel::LateDispose); }

 private:
  void Run(void (di::Kernel::*step)()) {
    // The lock keeps the child alive until the step returns; once the child has been destroyed,
    // the step does nothing.
    if (auto child = _child.lock()) (*child->Resolve<di::Kernel>().*step)();
  }
  std::weak_ptr<di::DiContainer> _child;
};

// At the owner's late disposal, lets the child drop what it holds (its
// own children hold it), then drops the child.
class LateRelease final : public di::ILateDisposable {
 public:
  explicit LateRelease(std::shared_ptr<di::DiContainer> held) : _held(std::move(held)) {}
  void LateDispose() override {
    // The field is emptied first, so a second call, even one made during the disposal, finds null
    // and stops. The local pointer gives up its reference only after the child's own late disposal
    // has returned.
    if (auto held = std::exchange(_held, nullptr)) held->Disposables().LateDispose();
  }

 private:
  std::shared_ptr<di::DiContainer> _held;
};

}  // namespace

std::shared_ptr<di::DiContainer> MvpdStaticExtensions::CreateChildWithKernel(Container& parent) {
  auto child = parent.CreateSubContainer();
  child->Bind<di::Kernel>().AsCached();
  // One object answers all six interfaces, so each kernel step of the parent reaches the same step
  // in the child.
  parent.Bind<di::IInitializable, di::ITickable, di::ILateTickable, di::IFixedTickable, platform::IDisposable,
              di::ILateDisposable>()
      .To<WeakChildKernel>()
      .FromInstance(std::make_shared<WeakChildKernel>(child));
  parent.Disposables().AddLate(std::make_shared<LateRelease>(child));
  return child;
}

std::shared_ptr<IPresenter> ContainerPresenterFactory::Create() {
  auto container = _container.lock();
  if (!container) throw platform::ObjectDisposedException("presenter container");
  // Resolved on each call, so the presenter's binding decides whether the caller gets the same
  // object or a new one.
  auto presenter = container->Resolve<IPresenter>();
  if (!_subView) return presenter;
  // With a single presenter A, the first call wraps A and later calls return that wrapper. If the
  // binding yields a new B, the wrapper of A is replaced by one around B.
  if (presenter != _presenter || !_decorated) {
    _presenter = presenter;
    _decorated = std::make_shared<PresenterSubViewDecorator>(*_subView, presenter);
  }
  return _decorated;
}

PresenterFactories ToPresenterFactories(const std::vector<std::shared_ptr<IPresenterFactory>>& factories) {
  PresenterFactories out;
  out.reserve(factories.size());
  // Captured by value, so each callable keeps its factory alive after the input list is gone.
  for (const auto& factory : factories) out.emplace_back([factory] { return factory->Create(); });
  return out;
}

void MvpdStaticExtensions::BindPresenterFactory(Container& into, const std::shared_ptr<Container>& presenterContainer,
                                                std::optional<PresenterSubViewInfo> subView) {
  // The factory keeps only a weak pointer to the container: it is bound inside that same
  // container, and a strong pointer would form a cycle.
  auto factory = std::make_shared<ContainerPresenterFactory>(presenterContainer, std::move(subView));
  if (&into == presenterContainer.get()) {
    into.Bind<IPresenterFactory>().To<ContainerPresenterFactory>().FromInstance(factory);
    return;
  }
  presenterContainer->Bind<IPresenterFactory>().To<ContainerPresenterFactory>().FromInstance(factory);
  auto binding = into.Bind<IPresenterFactory>();
  Ext::FromSubContainerInstanceCached(binding, presenterContainer);
}

void MvpdStaticExtensions::BindsSubViewsProvider(Container& container) {
  container.Bind<SubviewsProvider>()
      .FromMethod([](platform::di::InjectContext& context) {
        auto binders = std::make_shared<std::vector<SubViewInfoToViewBinder>>();
        // Entries are collected when the provider is built, not when it is bound, so sub-views may
        // still be bound after this call but must be there before the first resolve.
        for (const auto& binder : context.Container->ResolveAll<SubViewInfoToViewBinder>()) binders->push_back(*binder);
        return std::make_shared<SubviewsProvider>(binders);
      })
      .AsSingle();
}

void MvpdStaticExtensions::BindSubViewInfo(Container& container, std::shared_ptr<BaseViewController> view,
                                           std::optional<QuellbayPopups> popupId, std::optional<std::string> nameId,
                                           std::optional<std::type_index> typeId) {
  container.Bind<SubViewInfoToViewBinder>().FromInstance(std::make_shared<SubViewInfoToViewBinder>(
      SubViewInfoToViewBinder{PresenterSubViewInfo{popupId, std::move(nameId), typeId}, std::move(view)}));
}

std::shared_ptr<IPopup> MvpdStaticExtensions::TryGetSubView(const std::shared_ptr<IPopup>& root,
                                                            std::optional<QuellbayPopups> popupId,
                                                            std::optional<std::string> nameId,
                                                            std::optional<std::type_index> typeId) {
  // A null root also ends here, as the cast of a null pointer gives null. The owner is checked
  // before gameObject() is called.
  auto* component = dynamic_cast<platform::engine::Component*>(root.get());
  if (!component || !component->HasOwner()) return nullptr;
  auto context = component->gameObject().GetComponent<platform::engine::ContextComponent>();
  if (!context || !context->Container()) return nullptr;
  auto provider = context->Container()->TryResolve<SubviewsProvider>();
  if (!provider) return nullptr;
  return provider->Create(PresenterSubViewInfo{popupId, std::move(nameId), typeId});
}

}  // namespace game::ui
