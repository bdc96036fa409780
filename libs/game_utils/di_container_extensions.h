#pragma once
// The game's conventions on top of the container: disposal with the nearest
// named container, resolution after the first location-scene load, child
// containers with their own kernel, isolated child containers, bindings whose
// objects come from resolved factories or a sub-container, activation-strategy
// bindings, cross-scene providers and factories whose products are set up once
// the balance storage is synced.
//
// The services these rest on belong to later layers and are met through the
// small interfaces below: ILocationLoadingStrategy (the location loader),
// IOverrideInit (activation strategies); the balancing facade and the
// lifecycle hub are template parameters of BaseBalancingSyncedFactory.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "libs/game_utils/location_loading_strategy.h"
#include "libs/game_utils/override_init.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/di/kernel.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/event.h"
#include "platform/system/exceptions.h"

namespace Quellbay::Utils {

namespace di = platform::di;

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
    return BindIDisposableConditional(container, add, di::Contracts<T1>{});
  }
  // The contracts of `types` in their order, then the disposable contract
  // when `add`. A list that already names it keeps it once, where it stands:
  // a second entry would make it ambiguous to resolve.
  template <class... Ts>
  static auto BindIDisposableConditional(di::DiContainer& container, [[maybe_unused]] bool add,
                                         di::Contracts<Ts...> /*types*/) {
    static_assert(sizeof...(Ts) > 0, "name at least one contract type");
    if constexpr ((std::is_same_v<Ts, platform::IDisposable> || ...)) {
      return container.Bind<Ts...>();
    } else {
      auto binder = container.Bind<Ts..., platform::IDisposable>();
      if (!add) binder.GetBinding().RemoveContractType(di::TypeId::Of<platform::IDisposable>());
      return binder;
    }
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

  template <class T, class TConfigurator>
  static void BindRemoteOverridableActivationStrategy(di::DiContainer& container,
                                                      [[maybe_unused]] std::string_view name = {}) {
    using Factory = di::PlaceholderFactory<TConfigurator>;
    // The strategy takes IFactory<TConfigurator> and makes its configurators
    // through it; the placeholder is not a contract of its own here.
    auto factory = container.BindFactory<Factory>();
    auto& binding = factory.Binding();
    binding.GetBinding().RemoveContractType(di::TypeId::Of<Factory>());
    binding.AsSingle();
    SubscribeIDisposableAfterResolve(binding);
    BindActivationStrategy<T>(container);
  }

  // The child gets its own kernel, run by its parent's kernel.
  static void BindKernelManually(const std::shared_ptr<di::DiContainer>& subContainer);
  static std::shared_ptr<di::DiContainer> CreateSubContainerWithKernel(const std::shared_ptr<di::DiContainer>& parentContainer);

  // Installs TInstaller into a new child of `container`, whose roots resolve
  // after the context that `parentInstaller` sits on (or the nearest one
  // above it) has resolved; with a context of another kind they never do.
  // The child lives until `container` has disposed its objects.
  template <class TInstaller>
  static void InstallInIsolatedContainer(di::DiContainer& container, const platform::engine::Component& parentInstaller) {
    auto& context = ContextOf(parentInstaller.gameObject());
    auto child = CreateIsolatedChild(container, false);
    child->Install<TInstaller>();
    ResolveRootsAfter(context, child);
  }
  // The same under the active scene context, optionally with the child's own
  // kernel run by `container`'s.
  template <class TInstaller>
  static void InstallInIsolatedContainerSceneContext(di::DiContainer& container, bool withKernel) {
    auto& scene = ActiveSceneContext();
    auto child = CreateIsolatedChild(container, withKernel);
    child->Install<TInstaller>();
    ResolveRootsAfter(scene, child);
  }

  // The object comes from TSubFactory, resolved once from the binding's
  // container (so it must be bound there or above); the scope is the
  // caller's.
  template <class TConcrete, class TSubFactory>
  static di::ConcreteBinder<TConcrete>& FromIFactoryInResolve(di::ConcreteBinder<TConcrete>& binding) {
    static_assert(std::is_convertible_v<TSubFactory*, di::IFactory<TConcrete>*>,
                  "the sub-factory must implement IFactory<TConcrete>");
    auto factory = std::make_shared<std::shared_ptr<di::IFactory<TConcrete>>>();
    return binding.FromMethod([factory, owner = &binding.GetBinding().Container()](di::InjectContext& request) {
      if (!*factory) *factory = ResolveFor<TSubFactory>(*owner, request);
      return (*factory)->Create();
    });
  }
  // Factory and pool items come from TSubFactory, resolved once.
  template <class TContract, class TSubFactory, class TFactory>
    requires std::is_same_v<typename TFactory::ProductType, TContract> &&
             std::is_same_v<typename TFactory::ArgsTuple, std::tuple<>>
  static di::FactoryBinder<TFactory>& FromFactoryInResolve(di::FactoryBinder<TFactory>& binding) {
    return binding.template FromResolvedFactory<TSubFactory>();
  }
  template <class TContract, class TSubFactory, class TPool>
    requires std::is_same_v<typename TPool::ProductType, TContract>
  static di::PoolBinder<TPool>& FromFactoryInResolve(di::PoolBinder<TPool>& binding) {
    return binding.template FromResolvedFactory<TSubFactory>();
  }
  template <class TParam, class TContract, class TSubFactory, class TFactory>
    requires std::is_same_v<typename TFactory::ProductType, TContract> &&
             std::is_same_v<typename TFactory::ArgsTuple, std::tuple<TParam>>
  static di::FactoryBinder<TFactory>& FromFactoryInResolve(di::FactoryBinder<TFactory>& binding) {
    return binding.template FromResolvedFactory<TSubFactory>();
  }

  // Served, cached, by the object `subContainer` resolves for T; `id`, when
  // set, goes on the binding and on that lookup. The binding's container
  // keeps `subContainer` until it has disposed its objects.
  template <class T>
  static void FromSubContainerInstanceCached(di::ConcreteBinder<T>& binding,
                                             std::shared_ptr<di::DiContainer> subContainer, di::BindingId id = {}) {
    auto& owner = binding.GetBinding().Container();
    std::weak_ptr<di::DiContainer> source = subContainer;
    HoldUntilLateDisposal(owner, std::move(subContainer));
    if (id.IsSet()) binding.WithId(id);
    binding
        .FromMethod([source, id](di::InjectContext& request) {
          auto sub = source.lock();
          if (!sub)
            throw platform::ObjectDisposedException("The sub-container serving '" + di::TypeId::Of<T>().Name() +
                                                    "' is gone.");
          return ResolveFor<T>(*sub, request, id);
        })
        .AsCached();
  }

  template <class C>
  static di::ConcreteBinder<C>& UnbindOnResolve(di::ConcreteBinder<C>& binding) {
    binding.OnInstantiated([](di::InjectContext& context, const std::shared_ptr<C>&) { context.Container->Unbind<C>(); });
    return binding;
  }

  // Removes the bindings of C's declared interfaces (its Interfaces list)
  // from the resolving container once the object exists.
  template <class C>
  static di::ConcreteBinder<C>& UnbindInterfaceOnResolve(di::ConcreteBinder<C>& binding) {
    static_assert(CountOf(static_cast<di::InterfacesOf<C>*>(nullptr)) > 0,
                  "the class names no interfaces (using Interfaces = Contracts<...>)");
    binding.OnInstantiated([](di::InjectContext& context, const std::shared_ptr<C>&) {
      UnbindEach(*context.Container, static_cast<di::InterfacesOf<C>*>(nullptr));
    });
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
  // The context on `object`, else the nearest one above it.
  static platform::engine::ContextComponent& ContextOf(const platform::engine::GameObject& object);
  static platform::engine::SceneContextComponent& ActiveSceneContext();
  static std::shared_ptr<di::DiContainer> CreateIsolatedChild(di::DiContainer& container, bool withKernel);
  static void ResolveRootsAfter(platform::engine::ContextComponent& context, const std::shared_ptr<di::DiContainer>& child);
  // Dropped after `owner`'s late disposal: a child holds its parent, so the
  // parent may not hold it for longer.
  static void HoldUntilLateDisposal(di::DiContainer& owner, std::shared_ptr<void> held);

  // A request made on behalf of `request`, so cycles and the object graph
  // are reported through it.
  template <class T>
  static std::shared_ptr<T> ResolveFor(di::DiContainer& container, di::InjectContext& request, di::BindingId id = {}) {
    di::InjectContext context;
    context.Container = &container;
    context.MemberType = di::TypeId::Of<T>();
    context.Id = std::move(id);
    context.ObjectType = request.ObjectType;
    context.ParentContext = &request;
    return std::static_pointer_cast<T>(container.ResolveOne(context, false));
  }
  template <class... I>
  static constexpr size_t CountOf(di::Contracts<I...>*) {
    return sizeof...(I);
  }
  template <class... I>
  static void UnbindEach(di::DiContainer& container, di::Contracts<I...>*) {
    (container.Unbind<I>(), ...);
  }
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
