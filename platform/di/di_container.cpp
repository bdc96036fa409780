/*
 * Turns a request for a contract type and id into an object. The BinderCore setters fill in a
 * Binding that NewBinding has indexed by contract; ResolveOne and ResolveMany collect matches from
 * this container and its parents, GetInstance applies the scope, Build creates the object, and
 * Serve casts it to the contract. Requests link to the request that caused them, which gives the
 * cycle check and the graph in error messages. A process-wide generation number, raised when
 * bindings change, tells containers to drop the answers they kept. Built objects that are bound as
 * disposable go to the manager of the container that owns their binding.
 */
#include "platform/di/di_container.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace platform::di {
namespace {

// Containers belong to the main thread, but tests run several at once.
std::atomic<uint64_t> bindingsGeneration{1};

std::string Quoted(const TypeId& type, const BindingId& id) {
  std::string text = "'" + type.Name() + "'";
  if (id.IsSet()) text += " with ID '" + id.Text() + "'";
  return text;
}

// Clears the building mark of a request whether the build returns or throws.
class BuildingMark {
 public:
  BuildingMark(const void*& slot, TypeId& typeSlot, const void* provider, TypeId type)
      : slot_(slot), typeSlot_(typeSlot) {
    slot_ = provider;
    typeSlot_ = type;
  }
  // ResolveMany uses one context for several builds in turn, so the mark is emptied after each; a
  // stale one would look like an unfinished build to ObjectGraph and the cycle check.
  ~BuildingMark() {
    slot_ = nullptr;
    typeSlot_ = TypeId();
  }

 private:
  const void*& slot_;
  TypeId& typeSlot_;
};

}  // namespace

namespace {
// A request for `member` in `container`, made while building `objectType` for
// `parent` (neither at the root).
InjectContext Request(DiContainer& container, TypeId member, BindingId id, const InjectContext* parent = nullptr,
                      TypeId objectType = {}) {
  InjectContext context;
  context.Container = &container;
  context.MemberType = std::move(member);
  context.Id = std::move(id);
  context.ObjectType = std::move(objectType);
  context.ParentContext = parent;
  return context;
}
}  // namespace

// One counter serves all containers because an answer kept in a child may come from a parent's
// binding. Relaxed order is enough: the number is only compared, and no other data is published
// through it.
void detail::BindingsChanged() { bindingsGeneration.fetch_add(1, std::memory_order_relaxed); }

std::string BindingId::EnumText(const std::type_info& type, long long value) {
  // The enum's type name is part of the text, so value 2 of two different enums gives two
  // different ids.
  return platform::DemangledName(type) + "." + std::to_string(value);
}

// ---- the untyped halves of construction ----

std::any& detail::Arguments::Take(const std::type_info& type, const TypeId& objectType) {
  // The build starts with an empty used list, so it is brought to the length of values here; flags
  // already set by earlier calls are kept.
  used.resize(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The type must match exactly, as no conversion is tried: an int does not serve a request for
    // long. Equal types are handed out in order, so with the values int 3, string, int 7 the first
    // request for int gets 3, the second 7, and a third throws.
    if (used[i] || values[i].type() != type) continue;
    used[i] = true;
    return values[i];
  }
  throw AssertException("Unable to find an argument of type '" + TypeId(type).Name() +
                        "' while building object with type '" + objectType.Name() + "'.");
}

std::vector<detail::Dependency> detail::ResolveDependencies(BuildContext& build, const DependencyInfo* infos,
                                                            std::size_t count) {
  std::vector<Dependency> found(count);
  for (std::size_t i = 0; i < count; ++i) {
    const DependencyInfo& info = infos[i];
    // The slot stays empty but still counts, so found[i] keeps belonging to infos[i].
    if (info.kind == DependencyKind::Container) continue;
    if (info.kind == DependencyKind::Argument) {
      // This points into the build's own argument list, so the result must be used before the
      // build context goes away.
      found[i].argument = &build.arguments.Take(*info.type, build.objectType);
      continue;
    }
    // The parent link points at the request being built, which lives on a caller's stack. This is
    // safe to follow because nested resolving ends before that frame returns.
    InjectContext context = Request(build.container, TypeId(*info.type), info.id ? BindingId(std::string_view(info.id)) : BindingId(),
                                    &build.request, build.objectType);
    if (info.kind == DependencyKind::All) {
      found[i].all = build.container.ResolveMany(context, false);
    } else {
      found[i].one = build.container.ResolveOne(context, info.kind == DependencyKind::Optional);
    }
  }
  return found;
}

// The destroy function travels with the pointer, since a void pointer cannot be deleted by itself.
// If the shared pointer cannot allocate its control block, it calls destroy before throwing.
std::shared_ptr<void> detail::Own(void* object, void (*destroy)(void*)) { return std::shared_ptr<void>(object, destroy); }

void* detail::SameType(void* object) { return object; }

std::shared_ptr<void> detail::MethodResult(std::shared_ptr<void> object, const std::type_info& type) {
  if (!object) throw AssertException("Method returned null while resolving '" + TypeId(type).Name() + "'.");
  return object;
}

void detail::NoSource(const std::type_info& type) {
  throw AssertException("Type '" + TypeId(type).Name() + "' cannot be built: it has no source.");
}

std::shared_ptr<Binding::Concrete> detail::NewConcrete(const std::type_info& type, const ContractCaster* casters,
                                                       std::size_t count, CreateFunction create) {
  auto concrete = std::make_shared<Binding::Concrete>();
  concrete->type = TypeId(type);
  concrete->casters.reserve(count);
  for (std::size_t i = 0; i < count; ++i) concrete->casters.emplace_back(TypeId(*casters[i].contract), casters[i].caster);
  // Without a create function the source is left empty, and Build throws for this concrete unless
  // a later setter supplies a source or an instance.
  if (create) concrete->create = create;
  return concrete;
}

std::string InjectContext::ObjectGraph() const {
  std::vector<std::string> names;
  // The walk goes from the innermost request outwards and the names are then reversed. If A needs
  // B and B needs an unbound C, the text is "A -> B": the request for C has no build under way and
  // is skipped.
  for (const InjectContext* context = this; context; context = context->ParentContext) {
    if (context->building_) names.push_back(context->buildingType_.Name());
  }
  std::string graph;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!graph.empty()) graph += " -> ";
    graph += *it;
  }
  return graph;
}

// ---- DisposableManager ----

void DisposableManager::Add(std::shared_ptr<IDisposable> disposable) {
  // The largest order puts objects added by hand ahead of those from bindings when the list is run
  // in reverse.
  Add(std::move(disposable), std::numeric_limits<std::size_t>::max());
}

void DisposableManager::AddLate(std::shared_ptr<ILateDisposable> disposable) {
  AddLate(std::move(disposable), std::numeric_limits<std::size_t>::max());
}

void DisposableManager::Add(std::shared_ptr<IDisposable> disposable, std::size_t order) {
  if (disposable) disposables_.push_back({order, sequence_++, std::move(disposable)});
}

void DisposableManager::AddLate(std::shared_ptr<ILateDisposable> disposable, std::size_t order) {
  if (disposable) lateDisposables_.push_back({order, sequence_++, std::move(disposable)});
}

template <class T, class Call>
void DisposableManager::RunReversed(std::vector<Entry<T>>& entries, Call call) {
  // Taking the list first makes a second call find nothing to do, and an entry added while the
  // calls run goes to the fresh list and waits for the next call.
  auto taken = std::exchange(entries, {});
  // Later bindings go first, and within one binding the later object. Entries with order and
  // sequence (0,0), (2,1), (2,2) run as (2,2), (2,1), (0,0).
  std::stable_sort(taken.begin(), taken.end(), [](const Entry<T>& a, const Entry<T>& b) {
    return a.order != b.order ? a.order > b.order : a.sequence > b.sequence;
  });
  std::exception_ptr first;
  for (auto& entry : taken) {
    try {
      call(*entry.item);
    } catch (...) {
      // One failing object must not keep the rest from being disposed, so the first exception is
      // held back and rethrown after the loop; later ones are dropped.
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

void DisposableManager::Dispose() {
  RunReversed(disposables_, [](IDisposable& d) { d.Dispose(); });
}

void DisposableManager::LateDispose() {
  RunReversed(lateDisposables_, [](ILateDisposable& d) { d.LateDispose(); });
}

// ---- Binding ----

bool Binding::HasContract(const TypeId& type) const {
  return std::find(contracts_.begin(), contracts_.end(), type) != contracts_.end();
}

// This takes away one way of finding the binding, not the binding itself: its concretes, casters
// and place in bindings_ remain, so a NonLazy binding is still built by ResolveRoots.
void Binding::RemoveContractType(const TypeId& type) {
  auto it = std::find(contracts_.begin(), contracts_.end(), type);
  if (it == contracts_.end()) return;
  contracts_.erase(it);
  container_->UnindexContract(*this, type);
}

std::vector<TypeId> Binding::ConcreteTypes() const {
  std::vector<TypeId> types;
  for (const auto& concrete : concretes_) types.push_back(concrete->type);
  return types;
}

void Binding::RemoveConcreteType(const TypeId& type) {
  // A binding left with no concretes stays in the index but yields no matches.
  std::erase_if(concretes_, [&](const std::shared_ptr<Concrete>& c) { return c->type == type; });
  detail::BindingsChanged();
}

Binding::Caster Binding::FindCaster(const Concrete& concrete, const TypeId& contract) const {
  for (const auto& [type, caster] : concrete.casters) {
    if (type == contract) return caster;
  }
  throw AssertException("Binding of '" + concrete.type.Name() + "' cannot serve '" + contract.Name() + "'.");
}

std::shared_ptr<void> Binding::Serve(const Concrete& concrete, const TypeId& contract,
                                     const std::shared_ptr<void>& object) const {
  // The caster is looked up before the null check, so a contract the concrete cannot serve throws
  // even when the object is null.
  const Caster caster = FindCaster(concrete, contract);
  if (!object) return object;
  void* served = caster(object.get());
  if (!served) throw AssertException("Object of type '" + concrete.type.Name() + "' is not a '" + contract.Name() + "'.");
  // The result shares ownership with the object but points at the contract's part of it, which can
  // lie at another address when a class has several bases.
  return std::shared_ptr<void>(object, served);
}

// ---- BinderCore ----

void BinderCore::SetScope(Scope scope) {
  binding_->scope_ = scope;
  detail::BindingsChanged();
}

// This flag picks roots in ResolveRoots and has no part in matching, so kept answers stay valid
// and the generation is left alone.
void BinderCore::SetNonLazy() { binding_->nonLazy_ = true; }

void BinderCore::SetId(BindingId id) {
  binding_->id_ = std::move(id);
  detail::BindingsChanged();
}

void BinderCore::AddWhenInjectedInto(const std::type_info& type) {
  // Several types are alternatives: LocalMatches accepts the binding if the requester equals one
  // of them.
  binding_->whenInjectedInto_.push_back(TypeId(type));
  detail::BindingsChanged();
}

// Build copies the list for each object, so an argument added after a cached object exists does
// not reach it.
void BinderCore::AddArgument(std::any value) { binding_->arguments_.push_back(std::move(value)); }

Binding::Concrete& BinderCore::SingleConcrete() const {
  Assert(binding_->concretes_.size() == 1, "The binding has no single concrete type.");
  return *binding_->concretes_.front();
}

void BinderCore::SetCreate(Binding::Create create) { SingleConcrete().create = std::move(create); }

void BinderCore::SetInstance(std::shared_ptr<void> instance) {
  auto& concrete = SingleConcrete();
  // From here on GetInstance hands out the cached pointer whatever the scope, so the create
  // function is dropped as well.
  concrete.isInstance = true;
  concrete.cached = std::move(instance);
  concrete.create = nullptr;
  detail::BindingsChanged();
}

void BinderCore::SetResolveSource(const std::type_info& type, BindingId id) {
  SingleConcrete().create = [member = TypeId(type), id = std::move(id)](detail::BuildContext& build) {
    // The original requester is passed on as ObjectType, so bindings limited to a type still see
    // who asked. The parent link lets Build catch two bindings that redirect to each other.
    InjectContext context = Request(build.container, member, id, &build.request, build.request.ObjectType);
    return build.container.ResolveOne(context, false);
  };
}

void BinderCore::SetSubContainerSource(const std::type_info& type, BindingId id, std::function<void(DiContainer&)> install) {
  struct State {
    std::function<void(DiContainer&)> install;
    std::shared_ptr<DiContainer> child;
  };
  // Build copies the create function before calling it, so the child has to live in state shared
  // by the copies; otherwise each build would make a new child.
  auto state = std::make_shared<State>(State{std::move(install), nullptr});
  SingleConcrete().create = [state, member = TypeId(type), id = std::move(id)](detail::BuildContext& build) {
    if (!state->child) {
      auto child = build.container.CreateOwnedChild();
      state->install(*child);
      child->ResolveRoots();
      // Stored only after installing and root resolving have succeeded; if either throws, the next
      // request starts again with a new child.
      state->child = std::move(child);
    }
    InjectContext context = Request(*state->child, member, id, &build.request, build.request.ObjectType);
    return state->child->ResolveOne(context, false);
  };
}

void BinderCore::AddCallback(Binding::Callback callback) { binding_->onInstantiated_.push_back(std::move(callback)); }

void BinderCore::AddContract(const std::type_info& contract, detail::Caster caster) {
  const TypeId type(contract);
  if (binding_->HasContract(type)) return;
  // The caster goes in before the contract is indexed, because Serve needs it for a request that
  // finds the binding under this contract.
  SingleConcrete().casters.emplace_back(type, caster);
  binding_->contracts_.push_back(type);
  binding_->container_->IndexContract(binding_, type);
}

void BinderCore::SetConcretes(std::vector<std::shared_ptr<Binding::Concrete>> concretes) {
  binding_->concretes_ = std::move(concretes);
  detail::BindingsChanged();
}

// ---- DiContainer ----

DiContainer::DiContainer(std::string name) : DiContainer(nullptr, std::move(name)) {}

DiContainer::DiContainer(std::shared_ptr<DiContainer> parent, std::string name)
    : name_(std::move(name)), parent_(std::move(parent)), parentRaw_(parent_.get()) {
  Bind<DisposableManager>().FromInstance(disposables_);
}

DiContainer::~DiContainer() = default;

std::shared_ptr<DiContainer> DiContainer::CreateSubContainer(std::string name) {
  // The lock gives null when no shared pointer owns the container, which includes the time its
  // constructor is still running.
  auto self = weak_from_this().lock();
  Assert(self != nullptr, "A container must be held by a shared pointer to have children.");
  return std::make_shared<DiContainer>(std::move(self), std::move(name));
}

std::shared_ptr<DiContainer> DiContainer::CreateOwnedChild() {
  auto child = std::make_shared<DiContainer>();
  // Only the raw link is set. This container's binding holds the child, so a child that owned its
  // parent would form a cycle and neither would be freed. The parent must therefore outlive the
  // child's use.
  child->parentRaw_ = this;
  return child;
}

std::shared_ptr<Binding> DiContainer::NewBinding(const std::type_info* const* contracts, std::size_t count,
                                                 std::shared_ptr<Binding::Concrete> concrete) {
  auto binding = std::make_shared<Binding>();
  binding->container_ = this;
  // The order must be set before the contracts are indexed, as IndexContract sorts by it. It also
  // decides the order of disposal.
  binding->order_ = nextOrder_++;
  binding->contracts_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) binding->contracts_.emplace_back(*contracts[i]);
  bindings_.push_back(binding);
  for (const auto& contract : binding->contracts_) IndexContract(binding, contract);
  binding->concretes_ = {std::move(concrete)};
  return binding;
}

std::shared_ptr<void> DiContainer::ResolveRoot(const std::type_info& type, BindingId id, bool optional) {
  InjectContext context = Request(*this, TypeId(type), std::move(id));
  return ResolveOne(context, optional);
}

std::vector<std::shared_ptr<void>> DiContainer::ResolveAllRoot(const std::type_info& type, BindingId id, bool localOnly) {
  InjectContext context = Request(*this, TypeId(type), std::move(id));
  return ResolveMany(context, localOnly);
}

std::shared_ptr<void> DiContainer::InstantiateRoot(const std::type_info& type, std::vector<std::any> arguments,
                                                   detail::CreateFunction create) {
  InjectContext context = Request(*this, TypeId(type), {});
  // The create function is called directly, with no binding involved, so scope, instantiation
  // callbacks and disposal registration do not apply here. The type is still passed on, so
  // bindings limited to it match its dependencies.
  detail::BuildContext build{*this, context, TypeId(type), {std::move(arguments), {}}};
  return create(build);
}

void DiContainer::IndexContract(const std::shared_ptr<Binding>& binding, const TypeId& contract) {
  auto& list = byContract_[contract];
  // A contract can be added to an older binding later, so the place is searched for rather than
  // appended: binding 2 goes between 1 and 4. ResolveMany relies on this for its result order.
  auto at = std::upper_bound(list.begin(), list.end(), binding->order_,
                             [](std::size_t order, const std::shared_ptr<Binding>& b) { return order < b->order_; });
  list.insert(at, binding);
  detail::BindingsChanged();
}

void DiContainer::UnindexContract(const Binding& binding, const TypeId& contract) {
  auto it = byContract_.find(contract);
  if (it == byContract_.end()) return;
  std::erase_if(it->second, [&](const std::shared_ptr<Binding>& b) { return b.get() == &binding; });
  detail::BindingsChanged();
}

bool DiContainer::UnbindContract(const TypeId& contract, const BindingId& id) {
  auto it = byContract_.find(contract);
  if (it == byContract_.end()) return false;
  // Collected first because RemoveContractType erases from the very list being walked.
  std::vector<std::shared_ptr<Binding>> matching;
  for (const auto& binding : it->second) {
    if (binding->id_ == id) matching.push_back(binding);
  }
  for (const auto& binding : matching) binding->RemoveContractType(contract);
  return !matching.empty();
}

void DiContainer::LocalMatches(const InjectContext& context, std::vector<Match>& out) const {
  auto it = byContract_.find(context.MemberType);
  if (it == byContract_.end()) return;
  for (const auto& binding : it->second) {
    if (!(binding->id_ == context.Id)) continue;
    const auto& when = binding->whenInjectedInto_;
    if (!when.empty() && std::find(when.begin(), when.end(), context.ObjectType) == when.end()) continue;
    // A binding with several concretes gives one match for each, so it can be ambiguous for
    // ResolveOne all by itself.
    for (const auto& concrete : binding->concretes_) out.push_back({binding, concrete});
  }
}

bool DiContainer::HasMatch(const TypeId& contract, const BindingId& id) const {
  // No requester is set, so bindings limited to certain requesters do not count here. Nothing is
  // built.
  InjectContext context;
  context.MemberType = contract;
  context.Id = id;
  std::vector<Match> matches;
  for (const DiContainer* c = this; c; c = c->parentRaw_) {
    c->LocalMatches(context, matches);
    if (!matches.empty()) return true;
  }
  return false;
}

const std::shared_ptr<void>* DiContainer::FindResolved(const InjectContext& context) {
  const uint64_t generation = bindingsGeneration.load(std::memory_order_relaxed);
  if (generation != resolvedGeneration_) {
    // The whole map goes at once, since the number does not say which binding changed.
    resolved_.clear();
    resolvedGeneration_ = generation;
    return nullptr;
  }
  const auto it = resolved_.find(ResolvedView{context.MemberType.Record(), context.Id.Text(), context.Id.IsSet()});
  return it == resolved_.end() ? nullptr : &it->second;
}

void DiContainer::KeepResolved(const InjectContext& context, const std::shared_ptr<void>& object, uint64_t generation) {
  // A build that changed bindings may have changed the answer too.
  if (generation != bindingsGeneration.load(std::memory_order_relaxed) || generation != resolvedGeneration_) return;
  resolved_.try_emplace(ResolvedKey{context.MemberType.Record(), context.Id.Text(), context.Id.IsSet()}, object);
}

std::shared_ptr<void> DiContainer::ResolveOne(InjectContext& context, bool optional) {
  // A request with no requester is answered the same way until a binding
  // changes, once its object exists; one made while building a type may
  // meet bindings for that type only, and goes the full way.
  const bool cacheable = context.ObjectType.IsNone();
  const uint64_t generation = bindingsGeneration.load(std::memory_order_relaxed);
  if (cacheable) {
    if (const auto* object = FindResolved(context)) return *object;
  }
  std::vector<Match> matches;
  // The search stops at the nearest container with a match, so a local binding hides those of its
  // parents, even one made for this requester.
  for (DiContainer* c = this; c && matches.empty(); c = c->parentRaw_) c->LocalMatches(context, matches);
  auto building = [&context] {
    return context.ObjectType.IsNone() ? std::string()
                                       : " while building object with type '" + context.ObjectType.Name() + "'";
  };
  if (matches.empty()) {
    // Optional covers a missing binding only; an ambiguous one still throws below.
    if (optional) return nullptr;
    std::string message = "Unable to resolve " + Quoted(context.MemberType, context.Id) + building() + ".";
    auto graph = context.ObjectGraph();
    if (!graph.empty()) message += " Object graph: " + graph;
    throw AssertException(message);
  }
  std::vector<Match> general;
  if (matches.size() > 1) {
    general = matches;
    // A binding made for this requester wins over general ones.
    std::erase_if(matches, [](const Match& m) { return m.binding->whenInjectedInto_.empty(); });
    // With one general and one specific match the specific one is left. With two general ones the
    // filter removes both, so they are put back and reported as ambiguous.
    if (matches.empty()) matches.swap(general);
  }
  if (matches.size() > 1) {
    throw AssertException("Found multiple matches when only one was expected for type " +
                          Quoted(context.MemberType, context.Id) + building() + ".");
  }
  const Match& match = matches.front();
  auto object = GetInstance(match, context);
  auto served = match.binding->Serve(*match.concrete, context.MemberType, object);
  // A transient is not kept, as the next request must get a new object. What is kept is the
  // pointer already cast to the contract.
  if (cacheable && (match.concrete->isInstance || match.binding->scope_ != Scope::Transient))
    KeepResolved(context, served, generation);
  return served;
}

std::vector<std::shared_ptr<void>> DiContainer::ResolveMany(InjectContext& context, bool localOnly) {
  // Unlike ResolveOne, this goes on through the parents after a match and does not prefer specific
  // bindings. Local matches come first, and the list is complete before the first build, which may
  // itself add bindings.
  std::vector<Match> matches;
  for (DiContainer* c = this; c; c = c->parentRaw_) {
    c->LocalMatches(context, matches);
    if (localOnly) break;
  }
  std::vector<std::shared_ptr<void>> objects;
  objects.reserve(matches.size());
  for (const auto& match : matches) {
    auto object = GetInstance(match, context);
    objects.push_back(match.binding->Serve(*match.concrete, context.MemberType, object));
  }
  return objects;
}

std::shared_ptr<void> DiContainer::GetInstance(const Match& match, InjectContext& context) {
  auto& binding = *match.binding;
  auto& concrete = *match.concrete;
  if (concrete.isInstance) {
    // An instance is registered for disposal on its first request, and once only; one that is not
    // requested is not registered here.
    if (!concrete.instanceSeen) {
      concrete.instanceSeen = true;
      binding.container_->RegisterDisposal(binding, concrete, concrete.cached);
    }
    return concrete.cached;
  }
  switch (binding.scope_) {
    case Scope::Single: {
      auto& singletons = binding.container_->singletons_;
      // Singles are keyed by concrete type in the binding's container, so two Single bindings of
      // one type share an object. Cached keeps one for each concrete of a binding instead.
      if (auto it = singletons.find(concrete.type); it != singletons.end()) return it->second;
      auto object = Build(match, context);
      // A callback may already have stored one; the first stays.
      return singletons.try_emplace(concrete.type, std::move(object)).first->second;
    }
    case Scope::Cached:
      if (!concrete.cached) {
        auto object = Build(match, context);
        // Checked again because something run during the build may have filled the cache; the
        // first object stays.
        if (!concrete.cached) concrete.cached = std::move(object);
      }
      return concrete.cached;
    case Scope::Transient:
      break;
  }
  return Build(match, context);
}

std::shared_ptr<void> DiContainer::Build(const Match& match, InjectContext& context) {
  auto& binding = *match.binding;
  auto& concrete = *match.concrete;
  // Concretes are compared by address, not by type, so the same type reached through another
  // binding is no cycle. If A needs B and B needs A, the second request for A finds A's mark two
  // steps up and reports "A -> B -> A".
  for (const InjectContext* c = &context; c; c = c->ParentContext) {
    if (c->building_ == &concrete) {
      std::string graph = context.ObjectGraph();
      throw AssertException("Found circular dependency when creating type '" + concrete.type.Name() +
                            "'. Object graph: " + graph + " -> " + concrete.type.Name());
    }
  }
  if (!concrete.create) {
    throw AssertException("Binding of " + Quoted(context.MemberType, context.Id) + " to '" + concrete.type.Name() +
                          "' has no source.");
  }
  BuildingMark mark(context.building_, context.buildingType_, &concrete, concrete.type);
  auto& owner = *binding.container_;
  // Dependencies are looked up from the container that owns the binding, not from the child that
  // asked. The arguments are copied, so each build starts with none of them used.
  detail::BuildContext build{owner, context, concrete.type, {binding.arguments_, {}}};
  // Copied, like the callbacks below, because the code it runs may change the binding and would
  // otherwise replace the function during its own call.
  auto create = concrete.create;
  auto object = create(build);
  // Registered before the callbacks, so an object whose callback throws is still disposed with the
  // container's others.
  owner.RegisterDisposal(binding, concrete, object);
  auto callbacks = binding.onInstantiated_;
  for (const auto& callback : callbacks) callback(context, object);
  return object;
}

void DiContainer::RegisterDisposal(const Binding& binding, const Binding::Concrete& concrete,
                                   const std::shared_ptr<void>& object) {
  // The contract list decides this, not the object's class: a disposable class bound without
  // IDisposable is not registered. A registered object is held by the manager, so even a transient
  // lives until disposal.
  if (binding.HasContract(TypeId::Of<IDisposable>())) {
    auto cast = binding.Serve(concrete, TypeId::Of<IDisposable>(), object);
    disposables_->Add(std::static_pointer_cast<IDisposable>(cast), binding.order_);
  }
  if (binding.HasContract(TypeId::Of<ILateDisposable>())) {
    auto cast = binding.Serve(concrete, TypeId::Of<ILateDisposable>(), object);
    disposables_->AddLate(std::static_pointer_cast<ILateDisposable>(cast), binding.order_);
  }
}

void DiContainer::ResolveRoots() {
  // The position is kept between calls, so a second call handles only newer bindings. The size is
  // read again each round, which picks up bindings added by a build, and a throw leaves the
  // position on the failed binding.
  for (; rootsResolved_ < bindings_.size(); ++rootsResolved_) {
    // A copy, since a build that adds a binding may reallocate the vector.
    auto binding = bindings_[rootsResolved_];
    if (!binding->nonLazy_) continue;
    auto concretes = binding->concretes_;
    for (const auto& concrete : concretes) {
      InjectContext context;
      context.Container = this;
      context.MemberType = binding->contracts_.empty() ? concrete->type : binding->contracts_.front();
      context.Id = binding->id_;
      // Calling GetInstance directly builds this very binding, so neither ambiguity nor a limit on
      // requesters gets in the way.
      GetInstance({binding, concrete}, context);
    }
  }
}

}  // namespace platform::di
