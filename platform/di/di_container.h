#pragma once
// The dependency container. Bindings map contracts (the types consumers ask
// for) to concrete types and a source; scopes decide how often a source
// runs. Containers form a chain: a request a container cannot serve goes to
// its parent. A container and everything it builds belong to the main
// thread.
//
//   container.Bind<IShop, ITickable>().To<Shop>().AsSingle().NonLazy();
//   container.Bind<IConfig>().FromInstance(config);
//   container.BindInterfacesAndSelfTo<Inventory>().AsSingle();
//   auto shop = container.Resolve<IShop>();
//
// Errors are AssertException: a missing binding names the requested type and
// the type being built; a cycle names the chain.
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/di/assert_exception.h"
#include "platform/di/dependencies.h"
#include "platform/di/kernel_interfaces.h"
#include "platform/di/type_id.h"

namespace platform::di {

class DiContainer;
class Binding;

// Tells bindings of one contract apart: a text or an enum value.
class BindingId {
 public:
  BindingId() = default;
  BindingId(const char* text) : text_(text), set_(true) {}
  BindingId(std::string text) : text_(std::move(text)), set_(true) {}
  BindingId(std::string_view text) : text_(text), set_(true) {}
  template <class E>
    requires std::is_enum_v<E>
  BindingId(E value)
      : text_(platform::DemangledName(typeid(E)) + "." + std::to_string(static_cast<long long>(value))), set_(true) {}

  bool IsSet() const { return set_; }
  const std::string& Text() const { return text_; }
  bool operator==(const BindingId&) const = default;

 private:
  std::string text_;
  bool set_ = false;
};

// One request to a container: what is asked for, and who asks.
struct InjectContext {
  DiContainer* Container = nullptr;
  TypeId MemberType;
  BindingId Id;
  // The type whose construction made this request; none at the root.
  TypeId ObjectType;
  const InjectContext* ParentContext = nullptr;

  // The types under construction from the root to this request.
  std::string ObjectGraph() const;

 private:
  friend class DiContainer;
  const void* building_ = nullptr;
  TypeId buildingType_;
};

enum class Scope { Transient, Single, Cached };

namespace detail {
// Called by everything that changes what a request resolves to; every
// container's resolve cache starts again after it.
void BindingsChanged();
}  // namespace detail

// Objects to dispose with their container, in reverse binding order; late
// ones after all others.
class DisposableManager {
 public:
  void Add(std::shared_ptr<IDisposable> disposable);
  void AddLate(std::shared_ptr<ILateDisposable> disposable);
  // Each runs once; a failure does not stop the others and is rethrown
  // after them.
  void Dispose();
  void LateDispose();

 private:
  friend class DiContainer;
  template <class T>
  struct Entry {
    std::size_t order;
    std::size_t sequence;
    std::shared_ptr<T> item;
  };
  void Add(std::shared_ptr<IDisposable> disposable, std::size_t order);
  void AddLate(std::shared_ptr<ILateDisposable> disposable, std::size_t order);
  template <class T, class Call>
  static void RunReversed(std::vector<Entry<T>>& entries, Call call);

  std::vector<Entry<IDisposable>> disposables_;
  std::vector<Entry<ILateDisposable>> lateDisposables_;
  std::size_t sequence_ = 0;
  std::size_t addOrder_ = 0;
};

namespace detail {

// Arguments a construction may take by type (WithArguments, factory Create).
struct Arguments {
  std::vector<std::any> values;
  std::vector<bool> used;

  template <class V>
  V Take(const TypeId& objectType) {
    used.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (used[i]) continue;
      if (auto* value = std::any_cast<V>(&values[i])) {
        used[i] = true;
        return *value;
      }
    }
    throw AssertException("Unable to find an argument of type '" + TypeId::Of<V>().Name() +
                          "' while building object with type '" + objectType.Name() + "'.");
  }
};

// What a source needs to build one object.
struct BuildContext {
  DiContainer& container;
  InjectContext& request;
  TypeId objectType;
  Arguments arguments;
};

template <class D>
struct DepTraits;

template <class C>
struct DepsOf;
template <class... D>
struct DepsOf<Deps<D...>> {
  template <class T>
  static constexpr bool Constructible = !std::is_abstract_v<T> && std::is_constructible_v<T, typename DepTraits<D>::Type...>;
};

template <class... D>
Deps<D...> DepsBase(Deps<D...>*);

template <class T>
using DepsOfT = DepsOf<decltype(DepsBase(static_cast<DependenciesOf<T>*>(nullptr)))>;

template <class T>
inline constexpr bool kConstructible = DepsOfT<T>::template Constructible<T>;

}  // namespace detail

// A binding: its contracts, its concrete types with their sources, scope,
// id, condition and callbacks. The contract and concrete-type lists may be
// edited after the binding was made.
class Binding {
 public:
  const std::vector<TypeId>& ContractTypes() const { return contracts_; }
  bool HasContract(const TypeId& type) const;
  // Nothing happens when the type is not a contract.
  void RemoveContractType(const TypeId& type);
  std::vector<TypeId> ConcreteTypes() const;
  // Drops the concrete type and its source; nothing happens when absent.
  void RemoveConcreteType(const TypeId& type);

  Scope GetScope() const { return scope_; }
  bool IsNonLazy() const { return nonLazy_; }
  const BindingId& Id() const { return id_; }
  std::size_t Order() const { return order_; }
  DiContainer& Container() const { return *container_; }

 private:
  friend class DiContainer;
  template <class Self>
  friend class BindingOptions;
  template <class C>
  friend class ConcreteBinder;
  template <class... I>
  friend class ContractBinder;
  template <class C>
  friend class SubContainerBinder;

  using Callback = std::function<void(InjectContext&, const std::shared_ptr<void>&)>;

 public:
  // One concrete type with its source; the container's own bookkeeping.
  using Caster = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);
  using Create = std::function<std::shared_ptr<void>(detail::BuildContext&)>;
  struct Concrete {
    TypeId type;
    std::vector<std::pair<TypeId, Caster>> casters;
    Create create;
    std::shared_ptr<void> cached;
    bool isInstance = false;
    bool instanceSeen = false;
  };

 private:
  Caster FindCaster(const Concrete& concrete, const TypeId& contract) const;

  DiContainer* container_ = nullptr;
  std::size_t order_ = 0;
  std::vector<TypeId> contracts_;
  std::vector<std::shared_ptr<Concrete>> concretes_;
  Scope scope_ = Scope::Transient;
  bool nonLazy_ = false;
  BindingId id_;
  std::vector<TypeId> whenInjectedInto_;
  std::vector<std::any> arguments_;
  std::vector<Callback> onInstantiated_;
};

namespace detail {

template <class From, class To>
std::shared_ptr<void> CastTo(const std::shared_ptr<void>& object) {
  auto typed = std::static_pointer_cast<From>(object);
  if constexpr (std::is_convertible_v<From*, To*>) {
    return std::static_pointer_cast<To>(typed);
  } else if constexpr (std::is_polymorphic_v<From>) {
    auto cast = std::dynamic_pointer_cast<To>(typed);
    if (!cast) throw AssertException("Object of type '" + TypeId::Of<From>().Name() + "' is not a '" + TypeId::Of<To>().Name() + "'.");
    return cast;
  } else {
    static_assert(std::is_convertible_v<From*, To*>, "the concrete type does not implement the contract");
    return nullptr;
  }
}

template <class C>
std::shared_ptr<void> CreateNew(BuildContext& build);

template <class C, class... I>
std::shared_ptr<Binding::Concrete> MakeConcrete();

}  // namespace detail

// The options every binding takes, returned for chaining.
template <class Self>
class BindingOptions {
 public:
  explicit BindingOptions(std::shared_ptr<Binding> binding) : binding_(std::move(binding)) {}

  // One instance per container for the concrete type, shared by every
  // single binding of it.
  Self& AsSingle() { return Set(Scope::Single); }
  // One instance per binding.
  Self& AsCached() { return Set(Scope::Cached); }
  // A new instance per request (the default).
  Self& AsTransient() { return Set(Scope::Transient); }
  // Resolved when the container's roots are resolved, in binding order.
  Self& NonLazy() {
    binding_->nonLazy_ = true;
    return self();
  }
  Self& WithId(BindingId id);
  // Serves only requests made while building one of these types.
  template <class... T>
  Self& WhenInjectedInto() {
    (binding_->whenInjectedInto_.push_back(TypeId::Of<T>()), ...);
    detail::BindingsChanged();
    return self();
  }
  // Values the constructor takes by type through Arg<V>.
  template <class... A>
  Self& WithArguments(A... args) {
    (binding_->arguments_.emplace_back(std::move(args)), ...);
    return self();
  }

  Binding& GetBinding() const { return *binding_; }

 protected:
  Self& self() { return static_cast<Self&>(*this); }
  Self& Set(Scope scope) {
    binding_->scope_ = scope;
    detail::BindingsChanged();
    return self();
  }
  std::shared_ptr<Binding> binding_;
};

// A binding with several concrete types, each built by its constructor.
class MultiBinder final : public BindingOptions<MultiBinder> {
 public:
  explicit MultiBinder(std::shared_ptr<Binding> binding) : BindingOptions(std::move(binding)) {}
};

template <class C>
class SubContainerBinder;

// A binding with one concrete type C.
template <class C>
class ConcreteBinder : public BindingOptions<ConcreteBinder<C>> {
 public:
  explicit ConcreteBinder(std::shared_ptr<Binding> binding) : BindingOptions<ConcreteBinder<C>>(std::move(binding)) {}

  ConcreteBinder& FromNew() {
    static_assert(detail::kConstructible<C>, "the concrete type cannot be built from its stated dependencies");
    Concrete().create = &detail::CreateNew<C>;
    return *this;
  }
  template <class T>
  ConcreteBinder& FromInstance(std::shared_ptr<T> instance) {
    static_assert(std::is_convertible_v<T*, C*>);
    Assert(instance != nullptr, "FromInstance needs an instance.");
    auto& concrete = Concrete();
    concrete.isInstance = true;
    concrete.cached = std::static_pointer_cast<C>(instance);
    concrete.create = nullptr;
    detail::BindingsChanged();
    return *this;
  }
  // `method` takes the request (InjectContext&) or nothing and returns a
  // shared pointer to a C.
  template <class Method>
  ConcreteBinder& FromMethod(Method method) {
    Concrete().create = [method = std::move(method)](detail::BuildContext& build) -> std::shared_ptr<void> {
      std::shared_ptr<C> object;
      if constexpr (std::is_invocable_v<Method&, InjectContext&>) {
        object = method(build.request);
      } else {
        object = method();
      }
      if (!object) {
        throw AssertException("Method returned null while resolving '" + TypeId::Of<C>().Name() + "'.");
      }
      return object;
    };
    return *this;
  }
  // A factory object built once for the binding, with its own dependencies;
  // each request that the scope lets through calls its Create().
  template <class TFactory>
  ConcreteBinder& FromFactory() {
    auto factory = std::make_shared<std::shared_ptr<TFactory>>();
    Concrete().create = [factory](detail::BuildContext& build) -> std::shared_ptr<void> {
      if (!*factory) *factory = std::static_pointer_cast<TFactory>(detail::CreateNew<TFactory>(build));
      std::shared_ptr<C> object = (*factory)->Create();
      return object;
    };
    return *this;
  }
  // Serves the object that the container itself resolves for C (with `id`).
  ConcreteBinder& FromResolve(BindingId id = {});
  // Serves the object resolved for C (with `id`) from a child container that
  // ByMethod or ByInstaller fills on the first request.
  SubContainerBinder<C> FromSubContainerResolve(BindingId id = {});

  // Runs after each object is built, in the order the callbacks were added.
  template <class Callback>
  ConcreteBinder& OnInstantiated(Callback callback) {
    this->binding_->onInstantiated_.push_back(
        [callback = std::move(callback)](InjectContext& context, const std::shared_ptr<void>& object) {
          callback(context, std::static_pointer_cast<C>(object));
        });
    return *this;
  }
  // Adds a contract served by this binding's object.
  template <class I>
  ConcreteBinder& AddContract();

 private:
  friend class SubContainerBinder<C>;
  Binding::Concrete& Concrete() {
    Assert(this->binding_->concretes_.size() == 1, "The binding has no single concrete type.");
    return *this->binding_->concretes_.front();
  }
};

template <class C>
class SubContainerBinder {
 public:
  SubContainerBinder(ConcreteBinder<C>& binder, BindingId id) : binder_(binder), id_(std::move(id)) {}
  // `install(DiContainer&)` fills the child.
  ConcreteBinder<C>& ByMethod(std::function<void(DiContainer&)> install);
  template <class TInstaller>
  ConcreteBinder<C>& ByInstaller();

 private:
  ConcreteBinder<C>& binder_;
  BindingId id_;
};

template <class TFactory>
class FactoryBinder;
template <class TPool>
class PoolBinder;

template <class... I>
struct FirstOf;
template <class F, class... R>
struct FirstOf<F, R...> {
  using type = F;
};

// What Bind<I...>() returns: on its own a binding of the first contract to
// itself; To<> names other concrete types.
template <class... I>
class ContractBinder final : public ConcreteBinder<typename FirstOf<I...>::type> {
 public:
  explicit ContractBinder(std::shared_ptr<Binding> binding)
      : ConcreteBinder<typename FirstOf<I...>::type>(std::move(binding)) {}

  template <class C>
  ConcreteBinder<C> To() {
    this->binding_->concretes_ = {detail::MakeConcrete<C, I...>()};
    detail::BindingsChanged();
    return ConcreteBinder<C>(this->binding_);
  }
  template <class C1, class C2, class... Cs>
  MultiBinder To() {
    this->binding_->concretes_ = {detail::MakeConcrete<C1, I...>(), detail::MakeConcrete<C2, I...>(),
                                  detail::MakeConcrete<Cs, I...>()...};
    detail::BindingsChanged();
    return MultiBinder(this->binding_);
  }
};

// Runs bindings into a container.
class IInstaller {
 public:
  virtual ~IInstaller() = default;
  virtual void InstallBindings() = 0;
};

class Installer : public IInstaller {
 protected:
  DiContainer& Container() const { return *container_; }

 private:
  friend class DiContainer;
  DiContainer* container_ = nullptr;
};

class DiContainer : public std::enable_shared_from_this<DiContainer> {
 public:
  explicit DiContainer(std::string name = {});
  DiContainer(std::shared_ptr<DiContainer> parent, std::string name = {});
  DiContainer(const DiContainer&) = delete;
  DiContainer& operator=(const DiContainer&) = delete;
  ~DiContainer();

  // A child whose unserved requests go to this container; this container
  // must be held by a shared pointer.
  std::shared_ptr<DiContainer> CreateSubContainer(std::string name = {});
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  DiContainer* Parent() const { return parentRaw_; }

  template <class... I>
  ContractBinder<I...> Bind() {
    static_assert(sizeof...(I) > 0);
    auto binding = NewBinding({TypeId::Of<I>()...});
    using First = typename FirstOf<I...>::type;
    binding->concretes_ = {detail::MakeConcrete<First, I...>()};
    return ContractBinder<I...>(std::move(binding));
  }
  template <class T>
  ConcreteBinder<T> BindInterfacesTo() {
    return BindFromContracts<T, false>(static_cast<InterfacesOf<T>*>(nullptr));
  }
  template <class T>
  ConcreteBinder<T> BindInterfacesAndSelfTo() {
    return BindFromContracts<T, true>(static_cast<InterfacesOf<T>*>(nullptr));
  }

  // A factory binding (factory.h): TFactory and its IFactory contract,
  // cached; the binder chooses how products are made.
  template <class TFactory>
  FactoryBinder<TFactory> BindFactory();
  // A memory pool binding (memory_pool.h), cached.
  template <class TPool>
  PoolBinder<TPool> BindMemoryPool();

  // Removes contract T (with `id`) from this container's bindings; true when
  // something was removed. Safe from inside an instantiation callback.
  template <class T>
  bool Unbind(BindingId id = {}) {
    return UnbindContract(TypeId::Of<T>(), id);
  }
  template <class T>
  bool HasBinding(BindingId id = {}) const {
    return HasMatch(TypeId::Of<T>(), id);
  }

  template <class T>
  std::shared_ptr<T> Resolve(BindingId id = {}) {
    InjectContext context = RootContext<T>(std::move(id));
    return std::static_pointer_cast<T>(ResolveOne(context, false));
  }
  // Null when nothing is bound; several matches are still an error.
  template <class T>
  std::shared_ptr<T> TryResolve(BindingId id = {}) {
    InjectContext context = RootContext<T>(std::move(id));
    return std::static_pointer_cast<T>(ResolveOne(context, true));
  }
  // Every match, this container's first (in binding order), then the
  // parents'.
  template <class T>
  std::vector<std::shared_ptr<T>> ResolveAll(BindingId id = {}) {
    InjectContext context = RootContext<T>(std::move(id));
    return Typed<T>(ResolveMany(context, false));
  }
  template <class T>
  std::vector<std::shared_ptr<T>> ResolveAllLocal(BindingId id = {}) {
    InjectContext context = RootContext<T>(std::move(id));
    return Typed<T>(ResolveMany(context, true));
  }

  // Builds a T that is not bound, with its dependencies from this container
  // and `args` for its Arg<V> entries.
  template <class T, class... A>
  std::shared_ptr<T> Instantiate(A... args) {
    InjectContext context = RootContext<T>({});
    detail::BuildContext build{*this, context, TypeId::Of<T>(), {}};
    (build.arguments.values.emplace_back(std::move(args)), ...);
    return std::static_pointer_cast<T>(detail::CreateNew<T>(build));
  }
  // Builds the installer (an Installer subclass or any IInstaller) and runs it.
  template <class TInstaller, class... A>
  void Install(A... args) {
    auto installer = Instantiate<TInstaller>(std::move(args)...);
    if constexpr (std::is_base_of_v<Installer, TInstaller>) installer->container_ = this;
    installer->InstallBindings();
  }

  // Resolves every NonLazy binding, in binding order; later calls resolve
  // only bindings added since.
  void ResolveRoots();
  DisposableManager& Disposables() { return *disposables_; }
  std::vector<std::shared_ptr<Binding>> Bindings() const { return bindings_; }

  // Internal entry points used by the sources.
  std::shared_ptr<void> ResolveOne(InjectContext& context, bool optional);
  std::vector<std::shared_ptr<void>> ResolveMany(InjectContext& context, bool localOnly);

 private:
  friend class Binding;
  template <class Self>
  friend class BindingOptions;
  template <class C>
  friend class ConcreteBinder;

  struct Match {
    std::shared_ptr<Binding> binding;
    std::shared_ptr<Binding::Concrete> concrete;
  };
  // A request for an object that is built already: its contract's type
  // record and its id; looked up by a view of the request's own id.
  struct ResolvedKey {
    const std::type_info* type;
    std::string id;
    bool idSet;
  };
  struct ResolvedView {
    const std::type_info* type;
    std::string_view id;
    bool idSet;
  };
  struct ResolvedKeyOps {
    using is_transparent = void;
    static ResolvedView View(const ResolvedKey& key) { return {key.type, key.id, key.idSet}; }
    static ResolvedView View(const ResolvedView& view) { return view; }
    template <class K>
    std::size_t operator()(const K& key) const {
      const ResolvedView view = View(key);
      return std::hash<const void*>()(view.type) ^ (view.idSet ? std::hash<std::string_view>()(view.id) * 31 : 0);
    }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const ResolvedView x = View(a), y = View(b);
      return x.type == y.type && x.idSet == y.idSet && x.id == y.id;
    }
  };
  const std::shared_ptr<void>* FindResolved(const InjectContext& context);
  void KeepResolved(const InjectContext& context, const std::shared_ptr<void>& object, uint64_t generation);

  template <class T>
  InjectContext RootContext(BindingId id) {
    InjectContext context;
    context.Container = this;
    context.MemberType = TypeId::Of<T>();
    context.Id = std::move(id);
    return context;
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> Typed(std::vector<std::shared_ptr<void>> objects) {
    std::vector<std::shared_ptr<T>> out;
    out.reserve(objects.size());
    for (auto& object : objects) out.push_back(std::static_pointer_cast<T>(std::move(object)));
    return out;
  }
  template <class T, bool Self, class... I>
  ConcreteBinder<T> BindFromContracts(Contracts<I...>*) {
    if constexpr (Self) {
      return Bind<I..., T>().template To<T>();
    } else {
      static_assert(sizeof...(I) > 0, "the class names no interfaces (using Interfaces = Contracts<...>)");
      return Bind<I...>().template To<T>();
    }
  }

  template <class C>
  friend class SubContainerBinder;
  std::shared_ptr<DiContainer> CreateOwnedChild();
  std::shared_ptr<Binding> NewBinding(std::vector<TypeId> contracts);
  void IndexContract(const std::shared_ptr<Binding>& binding, const TypeId& contract);
  void UnindexContract(const Binding& binding, const TypeId& contract);
  bool UnbindContract(const TypeId& contract, const BindingId& id);
  bool HasMatch(const TypeId& contract, const BindingId& id) const;
  void LocalMatches(const InjectContext& context, std::vector<Match>& out) const;
  std::shared_ptr<void> GetInstance(const Match& match, InjectContext& context);
  std::shared_ptr<void> Build(const Match& match, InjectContext& context);
  void RegisterDisposal(const Binding& binding, const Binding::Concrete& concrete, const std::shared_ptr<void>& object);

  std::string name_;
  // Children keep their parent alive, except those a parent's own binding
  // holds (sub-container sources), which would otherwise form a cycle.
  std::shared_ptr<DiContainer> parent_;
  DiContainer* parentRaw_ = nullptr;
  std::vector<std::shared_ptr<Binding>> bindings_;
  std::unordered_map<TypeId, std::vector<std::shared_ptr<Binding>>, TypeIdHash> byContract_;
  std::unordered_map<TypeId, std::shared_ptr<void>, TypeIdHash> singletons_;
  // Requests with no requester served by an object that exists already
  // (single, cached or instance), as the full lookup answered them while no
  // binding anywhere changed since resolvedGeneration_.
  std::unordered_map<ResolvedKey, std::shared_ptr<void>, ResolvedKeyOps, ResolvedKeyOps> resolved_;
  uint64_t resolvedGeneration_ = 0;
  std::shared_ptr<DisposableManager> disposables_ = std::make_shared<DisposableManager>();
  std::size_t nextOrder_ = 0;
  std::size_t rootsResolved_ = 0;
};

// ---- templates that need the container ----

namespace detail {

template <class I>
struct DepTraits {
  using Type = std::shared_ptr<I>;
  static Type Get(BuildContext& build, InjectContext& context) {
    return std::static_pointer_cast<I>(build.container.ResolveOne(context, false));
  }
  static TypeId Member() { return TypeId::Of<I>(); }
  static BindingId Id() { return {}; }
};
template <class I>
struct DepTraits<Optional<I>> {
  using Type = std::shared_ptr<I>;
  static Type Get(BuildContext& build, InjectContext& context) {
    return std::static_pointer_cast<I>(build.container.ResolveOne(context, true));
  }
  static TypeId Member() { return TypeId::Of<I>(); }
  static BindingId Id() { return {}; }
};
template <class I>
struct DepTraits<All<I>> {
  using Type = std::vector<std::shared_ptr<I>>;
  static Type Get(BuildContext& build, InjectContext& context) {
    Type out;
    for (auto& object : build.container.ResolveMany(context, false)) out.push_back(std::static_pointer_cast<I>(object));
    return out;
  }
  static TypeId Member() { return TypeId::Of<I>(); }
  static BindingId Id() { return {}; }
};
template <class I, FixedString Name>
struct DepTraits<Id<I, Name>> {
  using Type = std::shared_ptr<I>;
  static Type Get(BuildContext& build, InjectContext& context) {
    return std::static_pointer_cast<I>(build.container.ResolveOne(context, false));
  }
  static TypeId Member() { return TypeId::Of<I>(); }
  static BindingId Id() { return BindingId(std::string_view(Name.value)); }
};
template <class V>
struct DepTraits<Arg<V>> {
  using Type = V;
  static Type Get(BuildContext& build, InjectContext&) { return build.arguments.Take<V>(build.objectType); }
  static TypeId Member() { return TypeId::Of<V>(); }
  static BindingId Id() { return {}; }
};
template <>
struct DepTraits<DiContainer> {
  using Type = DiContainer&;
  static Type Get(BuildContext& build, InjectContext&) { return build.container; }
  static TypeId Member() { return TypeId::Of<DiContainer>(); }
  static BindingId Id() { return {}; }
};

template <class D>
typename DepTraits<D>::Type ResolveDependency(BuildContext& build) {
  InjectContext context;
  context.Container = &build.container;
  context.MemberType = DepTraits<D>::Member();
  context.Id = DepTraits<D>::Id();
  context.ObjectType = build.objectType;
  context.ParentContext = &build.request;
  return DepTraits<D>::Get(build, context);
}

template <class C, class... D>
std::shared_ptr<void> CreateWith(BuildContext& build, Deps<D...>*) {
  // Braces fix the order: dependencies resolve left to right.
  std::tuple<typename DepTraits<D>::Type...> args{ResolveDependency<D>(build)...};
  return std::apply([](auto&&... a) { return std::make_shared<C>(std::forward<decltype(a)>(a)...); }, std::move(args));
}

template <class C>
std::shared_ptr<void> CreateNew(BuildContext& build) {
  if constexpr (kConstructible<C>) {
    return CreateWith<C>(build, static_cast<DependenciesOf<C>*>(nullptr));
  } else {
    throw AssertException("Type '" + TypeId::Of<C>().Name() + "' cannot be built: it has no source.");
  }
}

template <class C, class... I>
std::shared_ptr<Binding::Concrete> MakeConcrete() {
  auto concrete = std::make_shared<Binding::Concrete>();
  concrete->type = TypeId::Of<C>();
  (concrete->casters.emplace_back(TypeId::Of<I>(), &CastTo<C, I>), ...);
  if constexpr (kConstructible<C>) concrete->create = &CreateNew<C>;
  return concrete;
}

}  // namespace detail

template <class Self>
Self& BindingOptions<Self>::WithId(BindingId id) {
  binding_->id_ = std::move(id);
  detail::BindingsChanged();
  return self();
}

template <class C>
ConcreteBinder<C>& ConcreteBinder<C>::FromResolve(BindingId id) {
  Concrete().create = [id](detail::BuildContext& build) {
    InjectContext context;
    context.Container = &build.container;
    context.MemberType = TypeId::Of<C>();
    context.Id = id;
    context.ObjectType = build.request.ObjectType;
    context.ParentContext = &build.request;
    return build.container.ResolveOne(context, false);
  };
  return *this;
}

template <class C>
SubContainerBinder<C> ConcreteBinder<C>::FromSubContainerResolve(BindingId id) {
  return SubContainerBinder<C>(*this, std::move(id));
}

template <class C>
template <class I>
ConcreteBinder<C>& ConcreteBinder<C>::AddContract() {
  auto& binding = this->binding_;
  if (binding->HasContract(TypeId::Of<I>())) return *this;
  Concrete().casters.emplace_back(TypeId::Of<I>(), &detail::CastTo<C, I>);
  binding->contracts_.push_back(TypeId::Of<I>());
  binding->container_->IndexContract(binding, TypeId::Of<I>());
  return *this;
}

template <class C>
ConcreteBinder<C>& SubContainerBinder<C>::ByMethod(std::function<void(DiContainer&)> install) {
  struct State {
    std::function<void(DiContainer&)> install;
    std::shared_ptr<DiContainer> child;
  };
  auto state = std::make_shared<State>(State{std::move(install), nullptr});
  binder_.Concrete().create = [state, id = id_](detail::BuildContext& build) {
    if (!state->child) {
      auto child = build.container.CreateOwnedChild();
      state->install(*child);
      child->ResolveRoots();
      state->child = std::move(child);
    }
    InjectContext context;
    context.Container = state->child.get();
    context.MemberType = TypeId::Of<C>();
    context.Id = id;
    context.ObjectType = build.request.ObjectType;
    context.ParentContext = &build.request;
    return state->child->ResolveOne(context, false);
  };
  return binder_;
}

template <class C>
template <class TInstaller>
ConcreteBinder<C>& SubContainerBinder<C>::ByInstaller() {
  return ByMethod([](DiContainer& child) { child.Install<TInstaller>(); });
}

}  // namespace platform::di
