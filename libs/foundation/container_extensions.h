#pragma once
// The game's conventions on top of the container: disposal with the nearest
// named container, resolution after the first location-scene load, child
// containers with their own kernel, activation-strategy bindings, cross-scene
// providers and factories whose products are set up once the balance storage
// is synced.
//
// The services these rest on belong to later layers and are met through the
// small interfaces below: ILocationLoadingStrategy (the location loader),
// IOverrideInit (activation strategies); the balancing facade and the
// lifecycle hub are template parameters of BaseBalancingSyncedFactory.
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/di/kernel.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/event.h"
#include "platform/system/exceptions.h"

namespace Quellbay::Utils {

namespace di = platform::di;

class ILocationLoadingStrategy {
 public:
  virtual ~ILocationLoadingStrategy() = default;
  // Raised at the end of each location level load.
  virtual platform::Event<>& OnSceneLoaded() = 0;
};

class IOverrideInit {
 public:
  virtual ~IOverrideInit() = default;
  virtual void Init() = 0;
};

template <class T>
class ICrossSceneProvider {
 public:
  virtual ~ICrossSceneProvider() = default;
  virtual std::shared_ptr<T> Instance() const = 0;
  virtual void SetInstance(std::shared_ptr<T> instance) = 0;
  virtual platform::Event<std::shared_ptr<T>>& OnInstanceUpdated() = 0;
};

// Holds the latest instance published by a location scene; nothing clears
// it, so after an unload it still refers to the old object (test it with
// EngineNullable).
template <class T>
class CrossSceneProvider final : public ICrossSceneProvider<T> {
 public:
  using Dependencies = di::Deps<>;
  using Interfaces = di::Contracts<ICrossSceneProvider<T>>;

  std::shared_ptr<T> Instance() const override { return _instance; }
  void SetInstance(std::shared_ptr<T> instance) override {
    if (instance == _instance) return;
    _instance = std::move(instance);
    if (_onInstanceUpdated.HasSubscribers()) _onInstanceUpdated(_instance);
  }
  platform::Event<std::shared_ptr<T>>& OnInstanceUpdated() override { return _onInstanceUpdated; }

 private:
  std::shared_ptr<T> _instance;
  platform::Event<std::shared_ptr<T>> _onInstanceUpdated;
};

class ContainerQuellbayStaticExtensions {
 public:
  template <class T1, class T2>
  static auto Bind(di::DiContainer& container) {
    return container.Bind<T1, T2>();
  }
  template <class T1, class T2, class T3>
  static auto Bind(di::DiContainer& container) {
    return container.Bind<T1, T2, T3>();
  }
  template <class T1>
  static auto BindWithIDisposable(di::DiContainer& container) {
    return container.Bind<T1, platform::IDisposable>();
  }
  template <class T1>
  static auto BindSelfWithIDisposable(di::DiContainer& container) {
    return container.Bind<T1, platform::IDisposable>().template To<T1>();
  }
  // Without `add` the binding has exactly the contract T1.
  template <class T1>
  static auto BindIDisposableConditional(di::DiContainer& container, bool add) {
    auto binder = container.Bind<T1, platform::IDisposable>();
    if (!add) binder.GetBinding().RemoveContractType(di::TypeId::Of<platform::IDisposable>());
    return binder;
  }
  template <class Binder>
  static Binder& SingleOrTransientConditional(Binder& binding, bool isTransient) {
    return isTransient ? binding.AsTransient() : binding.AsSingle();
  }

  // The object is disposed with the nearest named container above the one
  // that resolves it, not by the container that binds it.
  template <class C>
  static di::ConcreteBinder<C>& SubscribeIDisposableAfterResolve(di::ConcreteBinder<C>& binding) {
    binding.GetBinding().RemoveContractType(di::TypeId::Of<platform::IDisposable>());
    binding.GetBinding().RemoveConcreteType(di::TypeId::Of<platform::IDisposable>());
    binding.OnInstantiated([](di::InjectContext& context, const std::shared_ptr<C>& object) {
      std::shared_ptr<platform::IDisposable> disposable;
      if constexpr (std::is_convertible_v<C*, platform::IDisposable*>)
        disposable = object;
      else if constexpr (std::is_polymorphic_v<C>)
        disposable = std::dynamic_pointer_cast<platform::IDisposable>(object);
      if (disposable) DisposalListOf(*NamedContainer(*context.Container)).Add(std::move(disposable));
    });
    return binding;
  }

  // Resolves T once, at the first location-scene load after the scene
  // context of `container` has resolved.
  template <class T>
  static void AutoResolveOnSceneLoad(di::DiContainer& container) {
    AutoResolve(container, [](di::DiContainer& c) { c.Resolve<T>(); });
  }

  template <class T>
  static void BindActivationStrategy(di::DiContainer& container) {
    auto binding = container.BindInterfacesAndSelfTo<T>();
    binding.AsSingle();
    binding.OnInstantiated([](di::InjectContext&, const std::shared_ptr<T>& strategy) { strategy->Init(); });
    SubscribeIDisposableAfterResolve(binding);
    AutoResolveOnSceneLoad<T>(container);
  }

  // The child gets its own kernel, run by its parent's kernel.
  static void BindKernelManually(const std::shared_ptr<di::DiContainer>& subContainer);
  static std::shared_ptr<di::DiContainer> CreateSubContainerWithKernel(const std::shared_ptr<di::DiContainer>& parentContainer);

  template <class C>
  static di::ConcreteBinder<C>& UnbindOnResolve(di::ConcreteBinder<C>& binding) {
    binding.OnInstantiated([](di::InjectContext& context, const std::shared_ptr<C>&) { context.Container->Unbind<C>(); });
    return binding;
  }

  template <class T>
  static void BindCrossSceneProvider(di::DiContainer& container) {
    container.BindInterfacesTo<CrossSceneProvider<T>>().AsSingle();
  }
  template <class T, class C>
  static di::ConcreteBinder<C>& UpdateCrossSceneProvider(di::ConcreteBinder<C>& binding) {
    binding.OnInstantiated([](di::InjectContext& context, const std::shared_ptr<C>& object) {
      std::shared_ptr<T> typed;
      if constexpr (std::is_convertible_v<C*, T*>) {
        typed = object;
      } else {
        typed = std::dynamic_pointer_cast<T>(object);
        if (!typed) throw platform::InvalidCastException("Specified cast is not valid.");
      }
      context.Container->Resolve<ICrossSceneProvider<T>>()->SetInstance(std::move(typed));
    });
    return binding;
  }

  // The first container with a name from `container` up, else the top one.
  static di::DiContainer* NamedContainer(di::DiContainer& container);
  // The disposal list of a named container, found once and forgotten when
  // that container disposes it (a new container at a reused address never
  // finds an old list).
  static di::DisposableManager& DisposalListOf(di::DiContainer& named);
  static size_t TrackedContainerCount();

 private:
  static void AutoResolve(di::DiContainer& container, std::function<void(di::DiContainer&)> resolve);
};

// A factory whose products are set up from the balancing facade once the
// balance storage is synced: at once when it already is.
template <class T, class TBalancingProvider, class TAppEvents>
class BaseBalancingSyncedFactory : public di::IFactory<T> {
 public:
  using Dependencies = di::Deps<TBalancingProvider, TAppEvents, di::DiContainer>;
  BaseBalancingSyncedFactory(std::shared_ptr<TBalancingProvider> gameBalancingProvider,
                             std::shared_ptr<TAppEvents> appEventsData, di::DiContainer& diContainer)
      : _gameBalancingProvider(std::move(gameBalancingProvider)),
        _appEventsData(std::move(appEventsData)),
        _diContainer(diContainer) {}

  std::shared_ptr<T> Create() override {
    auto item = _diContainer.Instantiate<T>();
    _appEventsData->OnStorageSynced.SubscribeOrCall(
        [this, alive = std::weak_ptr<bool>(_alive), item] {
          if (!alive.expired()) SetupItemOnStorageSync(item);
        },
        true);
    return item;
  }

 protected:
  virtual void SetupItemOnStorageSync(std::shared_ptr<T> item) = 0;
  std::shared_ptr<TBalancingProvider> _gameBalancingProvider;
  std::shared_ptr<TAppEvents> _appEventsData;
  di::DiContainer& _diContainer;

 private:
  // A milestone after the factory is gone sets nothing up.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quellbay::Utils
