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
//
// The machinery is compiled once, in di_container.cpp: objects travel as
// shared pointers to void, a concrete type is served as a contract through a
// plain function that adjusts the pointer, an object is owned through one
// deleter shape, and constructor parameters are resolved from a constant
// table. What a bound type instantiates is its construction (the new
// expression and its destructor) and those pointer functions; the binders
// are thin typed forms of one untyped binder.
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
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
  BindingId(E value) : BindingId(EnumText(typeid(E), static_cast<long long>(value))) {}

  bool IsSet() const { return set_; }
  const std::string& Text() const { return text_; }
  bool operator==(const BindingId&) const = default;

 private:
  static std::string EnumText(const std::type_info& type, long long value);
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

  // The first value of `type` not taken yet; AssertException naming
  // `objectType` when there is none.
  std::any& Take(const std::type_info& type, const TypeId& objectType);
  template <class V>
  V Take(const TypeId& objectType) {
    return *std::any_cast<V>(&Take(typeid(V), objectType));
  }
};

// What a source needs to build one object.
struct BuildContext {
  DiContainer& container;
  InjectContext& request;
  TypeId objectType;
  Arguments arguments;
};

// One constructor parameter as the resolver reads it.
enum class DependencyKind : std::uint8_t { One, Optional, All, Argument, Container };
struct DependencyInfo {
  const std::type_info* type;
  // The binding id text, or null.
  const char* id;
  DependencyKind kind;
};
// What was found for one parameter.
struct Dependency {
  std::shared_ptr<void> one;
  std::vector<std::shared_ptr<void>> all;
  std::any* argument = nullptr;
};
// Resolves the parameters in order, each as a request made while building
// `build.objectType`.
std::vector<Dependency> ResolveDependencies(BuildContext& build, const DependencyInfo* infos, std::size_t count);

template <class D>
struct DepTraits {
  using Type = std::shared_ptr<D>;
  static constexpr DependencyInfo Info() { return {&typeid(D), nullptr, DependencyKind::One}; }
  static Type Get(BuildContext&, Dependency& found) { return std::static_pointer_cast<D>(std::move(found.one)); }
};
template <class I>
struct DepTraits<Optional<I>> {
  using Type = std::shared_ptr<I>;
  static constexpr DependencyInfo Info() { return {&typeid(I), nullptr, DependencyKind::Optional}; }
  static Type Get(BuildContext&, Dependency& found) { return std::static_pointer_cast<I>(std::move(found.one)); }
};
template <class I>
struct DepTraits<All<I>> {
  using Type = std::vector<std::shared_ptr<I>>;
  static constexpr DependencyInfo Info() { return {&typeid(I), nullptr, DependencyKind::All}; }
  static Type Get(BuildContext&, Dependency& found) {
    Type out;
    out.reserve(found.all.size());
    for (auto& object : found.all) out.push_back(std::static_pointer_cast<I>(std::move(object)));
    return out;
  }
};
template <class I, FixedString Name>
struct DepTraits<Id<I, Name>> {
  using Type = std::shared_ptr<I>;
  static constexpr DependencyInfo Info() { return {&typeid(I), Name.value, DependencyKind::One}; }
  static Type Get(BuildContext&, Dependency& found) { return std::static_pointer_cast<I>(std::move(found.one)); }
};
template <class V>
struct DepTraits<Arg<V>> {
  using Type = V;
  static constexpr DependencyInfo Info() { return {&typeid(V), nullptr, DependencyKind::Argument}; }
  static Type Get(BuildContext&, Dependency& found) { return *std::any_cast<V>(found.argument); }
};
template <>
struct DepTraits<DiContainer> {
  using Type = DiContainer&;
  static constexpr DependencyInfo Info() { return {&typeid(void), nullptr, DependencyKind::Container}; }
  static Type Get(BuildContext& build, Dependency&) { return build.container; }
};

// One dependency resolved on its own (method injection).
template <class D>
typename DepTraits<D>::Type ResolveDependency(BuildContext& build) {
  constexpr DependencyInfo info = DepTraits<D>::Info();
  auto found = ResolveDependencies(build, &info, 1);
  return DepTraits<D>::Get(build, found.front());
}

// Owns a built object through the one deleter shape.
std::shared_ptr<void> Own(void* object, void (*destroy)(void*));
template <class C>
void Destroy(void* object) {
  delete static_cast<C*>(object);
}
template <class C>
concept SharesItself = requires(C* object) { object->weak_from_this(); };

// A new C owned as an object of the container. A class that hands out
// shared pointers to itself is made through make_shared, which links it to
// its owner.
template <class C, class... A>
std::shared_ptr<void> New(A&&... args) {
  if constexpr (SharesItself<C>) {
    return std::make_shared<C>(std::forward<A>(args)...);
  } else {
    return Own(new C(std::forward<A>(args)...), &Destroy<C>);
  }
}

template <class C, class... D>
std::shared_ptr<void> CreateFrom(BuildContext& build, Deps<D...>*) {
  if constexpr (sizeof...(D) == 0) {
    return New<C>();
  } else {
    static constexpr DependencyInfo infos[] = {DepTraits<D>::Info()...};
    auto found = ResolveDependencies(build, infos, sizeof...(D));
    return [&]<std::size_t... N>(std::index_sequence<N...>) {
      return New<C>(DepTraits<D>::Get(build, found[N])...);
    }(std::index_sequence_for<D...>{});
  }
}

template <class C>
inline constexpr bool kNamesItsList = detail::DeclaredDependencies<C>::declared;

template <class C>
constexpr void CheckNoOtherList() {
  static_assert(requires { typename DependenciesOf<C>::NamedByTheClass; },
                "DependenciesOf is not specialised: a class names its own Dependencies, or its binding unit states "
                "them with ORV_DI_DEFINE_CONSTRUCTION");
}

template <class D>
struct ConstructibleWith;
template <class... D>
struct ConstructibleWith<Deps<D...>> {
  template <class C>
  static constexpr bool For = std::is_constructible_v<C, typename DepTraits<D>::Type...>;
};

// Whether the container can build C: from the list C names, through the
// construction its binding unit compiled, or with its default constructor.
template <class C>
constexpr bool Constructible() {
  CheckNoOtherList<C>();
  if constexpr (std::is_abstract_v<C>) {
    return false;
  } else if constexpr (kNamesItsList<C>) {
    return ConstructibleWith<typename C::Dependencies>::template For<C>;
  } else if constexpr (ConstructionOf<C>::kInBindingUnit) {
    return true;
  } else {
    return std::is_default_constructible_v<C>;
  }
}
template <class C>
inline constexpr bool kConstructible = Constructible<C>();

template <class C>
std::shared_ptr<void> CreateNew(BuildContext& build);

// The pointer adjustment that serves a From object as a To; null when the
// object is not a To.
using Caster = void* (*)(void*);
void* SameType(void* object);
template <class From, class To>
void* CastPointer(void* object) {
  if constexpr (std::is_convertible_v<From*, To*>) {
    return static_cast<To*>(static_cast<From*>(object));
  } else if constexpr (std::is_polymorphic_v<From>) {
    return dynamic_cast<To*>(static_cast<From*>(object));
  } else {
    static_assert(std::is_convertible_v<From*, To*>, "the concrete type does not implement the contract");
    return nullptr;
  }
}
template <class From, class To>
constexpr Caster CasterOf() {
  if constexpr (std::is_same_v<From, To>) {
    return &SameType;
  } else {
    return &CastPointer<From, To>;
  }
}
struct ContractCaster {
  const std::type_info* contract;
  Caster caster;
};

using CreateFunction = std::shared_ptr<void> (*)(BuildContext&);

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

  using Callback = std::function<void(InjectContext&, const std::shared_ptr<void>&)>;
  // One concrete type with its source; the container's own bookkeeping.
  using Caster = detail::Caster;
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
  friend class DiContainer;
  friend class BinderCore;

  Caster FindCaster(const Concrete& concrete, const TypeId& contract) const;
  // `object` (a concrete's) as the contract.
  std::shared_ptr<void> Serve(const Concrete& concrete, const TypeId& contract, const std::shared_ptr<void>& object) const;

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

// Everything a binder does, untyped; the typed binders below forward to it.
class BinderCore {
 public:
  explicit BinderCore(std::shared_ptr<Binding> binding) : binding_(std::move(binding)) {}
  Binding& GetBinding() const { return *binding_; }

 protected:
  void SetScope(Scope scope);
  void SetNonLazy();
  void SetId(BindingId id);
  void AddWhenInjectedInto(const std::type_info& type);
  void AddArgument(std::any value);
  // The binding's one concrete type; AssertException when it has several.
  Binding::Concrete& SingleConcrete() const;
  void SetCreate(Binding::Create create);
  void SetInstance(std::shared_ptr<void> instance);
  void SetResolveSource(const std::type_info& type, BindingId id);
  void SetSubContainerSource(const std::type_info& type, BindingId id, std::function<void(DiContainer&)> install);
  void AddCallback(Binding::Callback callback);
  void AddContract(const std::type_info& contract, detail::Caster caster);
  void SetConcretes(std::vector<std::shared_ptr<Binding::Concrete>> concretes);

  std::shared_ptr<Binding> binding_;
};

namespace detail {
std::shared_ptr<Binding::Concrete> NewConcrete(const std::type_info& type, const ContractCaster* casters, std::size_t count,
                                               CreateFunction create);
// A method source's object; AssertException naming `type` when null.
std::shared_ptr<void> MethodResult(std::shared_ptr<void> object, const std::type_info& type);
// AssertException: `type` has no constructor the container can call.
[[noreturn]] void NoSource(const std::type_info& type);

template <class C, class... I>
std::shared_ptr<Binding::Concrete> MakeConcrete() {
  static constexpr ContractCaster casters[] = {{&typeid(I), CasterOf<C, I>()}...};
  CreateFunction create = nullptr;
  if constexpr (kConstructible<C>) create = &CreateNew<C>;
  return NewConcrete(typeid(C), casters, sizeof...(I), create);
}
}  // namespace detail

// The options every binding takes, returned for chaining.
template <class Self>
class BindingOptions : public BinderCore {
 public:
  using BinderCore::BinderCore;

  // One instance per container for the concrete type, shared by every
  // single binding of it.
  Self& AsSingle() { return Set(Scope::Single); }
  // One instance per binding.
  Self& AsCached() { return Set(Scope::Cached); }
  // A new instance per request (the default).
  Self& AsTransient() { return Set(Scope::Transient); }
  // Resolved when the container's roots are resolved, in binding order.
  Self& NonLazy() {
    SetNonLazy();
    return self();
  }
  Self& WithId(BindingId id) {
    SetId(std::move(id));
    return self();
  }
  // Serves only requests made while building one of these types.
  template <class... T>
  Self& WhenInjectedInto() {
    (AddWhenInjectedInto(typeid(T)), ...);
    return self();
  }
  // Values the constructor takes by type through Arg<V>.
  template <class... A>
  Self& WithArguments(A... args) {
    (AddArgument(std::any(std::move(args))), ...);
    return self();
  }

 protected:
  Self& self() { return static_cast<Self&>(*this); }
  Self& Set(Scope scope) {
    SetScope(scope);
    return self();
  }
};

// A binding with several concrete types, each built by its constructor.
class MultiBinder final : public BindingOptions<MultiBinder> {
 public:
  using BindingOptions::BindingOptions;
};

template <class C>
class SubContainerBinder;

// A binding with one concrete type C.
template <class C>
class ConcreteBinder : public BindingOptions<ConcreteBinder<C>> {
 public:
  using BindingOptions<ConcreteBinder<C>>::BindingOptions;

  ConcreteBinder& FromNew() {
    static_assert(detail::kConstructible<C>, "the concrete type cannot be built from its stated dependencies");
    this->SetCreate(&detail::CreateNew<C>);
    return *this;
  }
  template <class T>
  ConcreteBinder& FromInstance(std::shared_ptr<T> instance) {
    static_assert(std::is_convertible_v<T*, C*>);
    Assert(instance != nullptr, "FromInstance needs an instance.");
    C* object = instance.get();
    this->SetInstance(std::shared_ptr<void>(std::move(instance), object));
    return *this;
  }
  // `method` takes the request (InjectContext&) or nothing and returns a
  // shared pointer to a C.
  template <class Method>
  ConcreteBinder& FromMethod(Method method) {
    this->SetCreate([method = std::move(method)](detail::BuildContext& build) -> std::shared_ptr<void> {
      std::shared_ptr<C> object;
      if constexpr (std::is_invocable_v<Method&, InjectContext&>) {
        object = method(build.request);
      } else {
        object = method();
      }
      return detail::MethodResult(std::move(object), typeid(C));
    });
    return *this;
  }
  // A factory object built once for the binding, with its own dependencies;
  // each request that the scope lets through calls its Create().
  template <class TFactory>
  ConcreteBinder& FromFactory() {
    auto factory = std::make_shared<std::shared_ptr<TFactory>>();
    this->SetCreate([factory](detail::BuildContext& build) -> std::shared_ptr<void> {
      if (!*factory) *factory = std::static_pointer_cast<TFactory>(detail::CreateNew<TFactory>(build));
      std::shared_ptr<C> object = (*factory)->Create();
      return object;
    });
    return *this;
  }
  // Serves the object that the container itself resolves for C (with `id`).
  ConcreteBinder& FromResolve(BindingId id = {}) {
    this->SetResolveSource(typeid(C), std::move(id));
    return *this;
  }
  // Serves the object resolved for C (with `id`) from a child container that
  // ByMethod or ByInstaller fills on the first request.
  SubContainerBinder<C> FromSubContainerResolve(BindingId id = {}) { return SubContainerBinder<C>(*this, std::move(id)); }

  // Runs after each object is built, in the order the callbacks were added.
  template <class Callback>
  ConcreteBinder& OnInstantiated(Callback callback) {
    this->AddCallback([callback = std::move(callback)](InjectContext& context, const std::shared_ptr<void>& object) {
      callback(context, std::static_pointer_cast<C>(object));
    });
    return *this;
  }
  // Adds a contract served by this binding's object.
  template <class I>
  ConcreteBinder& AddContract() {
    BinderCore::AddContract(typeid(I), detail::CasterOf<C, I>());
    return *this;
  }

 private:
  friend class SubContainerBinder<C>;
};

template <class C>
class SubContainerBinder {
 public:
  SubContainerBinder(ConcreteBinder<C>& binder, BindingId id) : binder_(binder), id_(std::move(id)) {}
  // `install(DiContainer&)` fills the child.
  ConcreteBinder<C>& ByMethod(std::function<void(DiContainer&)> install) {
    binder_.SetSubContainerSource(typeid(C), std::move(id_), std::move(install));
    return binder_;
  }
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
  using ConcreteBinder<typename FirstOf<I...>::type>::ConcreteBinder;

  template <class C>
  ConcreteBinder<C> To() {
    this->SetConcretes({detail::MakeConcrete<C, I...>()});
    return ConcreteBinder<C>(this->binding_);
  }
  template <class C1, class C2, class... Cs>
  MultiBinder To() {
    this->SetConcretes(
        {detail::MakeConcrete<C1, I...>(), detail::MakeConcrete<C2, I...>(), detail::MakeConcrete<Cs, I...>()...});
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
    const std::type_info* contracts[] = {&typeid(I)...};
    auto binding = NewBinding(contracts, sizeof...(I), detail::MakeConcrete<typename FirstOf<I...>::type, I...>());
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
    return std::static_pointer_cast<T>(ResolveRoot(typeid(T), std::move(id), false));
  }
  // Null when nothing is bound; several matches are still an error.
  template <class T>
  std::shared_ptr<T> TryResolve(BindingId id = {}) {
    return std::static_pointer_cast<T>(ResolveRoot(typeid(T), std::move(id), true));
  }
  // Every match, this container's first (in binding order), then the
  // parents'.
  template <class T>
  std::vector<std::shared_ptr<T>> ResolveAll(BindingId id = {}) {
    return Typed<T>(ResolveAllRoot(typeid(T), std::move(id), false));
  }
  template <class T>
  std::vector<std::shared_ptr<T>> ResolveAllLocal(BindingId id = {}) {
    return Typed<T>(ResolveAllRoot(typeid(T), std::move(id), true));
  }

  // Builds a T that is not bound, with its dependencies from this container
  // and `args` for its Arg<V> entries.
  template <class T, class... A>
  std::shared_ptr<T> Instantiate(A... args) {
    std::vector<std::any> values;
    (values.emplace_back(std::move(args)), ...);
    return std::static_pointer_cast<T>(InstantiateRoot(typeid(T), std::move(values), &detail::CreateNew<T>));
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
  friend class BinderCore;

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

  std::shared_ptr<void> ResolveRoot(const std::type_info& type, BindingId id, bool optional);
  std::vector<std::shared_ptr<void>> ResolveAllRoot(const std::type_info& type, BindingId id, bool localOnly);
  std::shared_ptr<void> InstantiateRoot(const std::type_info& type, std::vector<std::any> arguments,
                                        detail::CreateFunction create);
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

  std::shared_ptr<DiContainer> CreateOwnedChild();
  std::shared_ptr<Binding> NewBinding(const std::type_info* const* contracts, std::size_t count,
                                      std::shared_ptr<Binding::Concrete> concrete);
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

template <class C>
std::shared_ptr<void> CreateNew(BuildContext& build) {
  if constexpr (!kConstructible<C>) {
    NoSource(typeid(C));
  } else if constexpr (kNamesItsList<C>) {
    return CreateFrom<C>(build, static_cast<typename C::Dependencies*>(nullptr));
  } else if constexpr (ConstructionOf<C>::kInBindingUnit) {
    return ConstructionOf<C>::Create(build);
  } else {
    return CreateFrom<C>(build, static_cast<Deps<>*>(nullptr));
  }
}

}  // namespace detail

template <class C>
template <class TInstaller>
ConcreteBinder<C>& SubContainerBinder<C>::ByInstaller() {
  return ByMethod([](DiContainer& child) { child.Install<TInstaller>(); });
}

}  // namespace platform::di

// The construction of T from the listed dependencies, compiled in this unit
// only; T's header (or its binding unit's) declares it with
// ORV_DI_DECLARE_CONSTRUCTION(T). A class with a default constructor is
// built with it everywhere and takes no list here.
#define ORV_DI_DEFINE_CONSTRUCTION(T, ...)                                                                       \
  static_assert(!std::is_default_constructible_v<T>,                                                            \
                "a class with a default constructor is built with it wherever it is bound; name the list in "   \
                "the class instead");                                                                            \
  static_assert(::platform::di::ConstructionOf<T>::kInBindingUnit,                                              \
                "declare the construction with ORV_DI_DECLARE_CONSTRUCTION where the units that bind it see it"); \
  static_assert(::platform::di::detail::ConstructibleWith<::platform::di::Deps<__VA_ARGS__>>::For<T>,           \
                "the class cannot be built from these dependencies");                                           \
  std::shared_ptr<void> platform::di::ConstructionOf<T>::Create(::platform::di::detail::BuildContext& build) {  \
    return ::platform::di::detail::CreateFrom<T>(build, static_cast<::platform::di::Deps<__VA_ARGS__>*>(nullptr)); \
  }
