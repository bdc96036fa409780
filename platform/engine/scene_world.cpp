/*
 * Keeps the scene world: which objects exist, which are active, and which component callback runs
 * when. Calls on objects and scenes meet in one World, reached through World::Get(), whose loop
 * attachment drives fixed update, update, late update and end of frame. Creating, cloning,
 * reparenting or loading first links objects together; RefreshActivation then walks down the tree
 * and sends Awake, OnEnable or OnDisable where the state changed. Start waits for an update, and
 * queued destruction for the end of the frame. Callbacks may change the world while it is being
 * walked, so many loops run over copies, fixed counts or nulled slots.
 */
#include "platform/engine/scene_world.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "platform/engine/log_console.h"
#include "platform/engine/time_state.h"
#include "platform/engine/transform.h"
#include "platform/system/type_name.h"

namespace platform::engine {

// ---- Object ----

namespace {
// Ids start at 1, and a copy draws its own as well; the atomic lets objects be built on several
// threads without sharing an id.
std::atomic<int64_t> nextInstanceId{1};
}

Object::Object(std::string name) : name_(std::move(name)), instanceId_(nextInstanceId.fetch_add(1)) {}
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), name_(other.name_), instanceId_(nextInstanceId.fetch_add(1)) {}

void Object::Destroy(Object* object) {
  if (!object || object->destroyed_ || object->destroyQueued_) return;
  if (!dynamic_cast<GameObject*>(object) && !dynamic_cast<Component*>(object)) {
    object->MarkDestroyed();
    return;
  }
  detail::World::Get().QueueDestroy(*object);
}

void Object::DestroyImmediate(Object* object) {
  if (!object || object->destroyed_) return;
  detail::World::Get().DestroyNow(*object);
}

// ---- Component ----

Component::Component(const Component& other) : Object(other), RoutineOwner(), enabled_(other.enabled_) {}

Component::~Component() {
  // live_ holds raw pointers, so a component still listed there has to be taken out before its
  // memory goes.
  if (liveIndex_ >= 0) detail::World::Get().Forget(*this);
}

GameObject& Component::gameObject() const {
  if (!owner_)
    throw NullReferenceException("The component '" + Object::name() + "' (" + DemangledName(typeid(*this)) +
                                 ") is not on an object: it was removed or its object is gone.");
  return *owner_;
}

Transform& Component::transform() const { return gameObject().transform(); }

const std::string& Component::name() const { return owner_ ? owner_->name() : Object::name(); }

void Component::SetName(std::string name) {
  if (owner_)
    owner_->SetName(std::move(name));
  else
    Object::SetName(std::move(name));
}

bool Component::isActiveAndEnabled() const { return owner_ && enabled_ && owner_->activeInHierarchy_; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_) return;
  if (enabled)
    detail::World::Get().EnableComponent(*this);
  else
    detail::World::Get().DisableComponent(*this);
}

void Component::Inject(di::DiContainer&, di::detail::Arguments&) {}

// ---- GameObject ----

GameObject::GameObject(Token, std::string name, int sceneHandle) : Object(std::move(name)), sceneHandle_(sceneHandle) {}

GameObject::~GameObject() {
  // Children and components may be held elsewhere and outlive this object, so their raw back
  // pointers are cleared.
  for (auto& c : components_) c->owner_ = nullptr;
  for (auto& child : children_) child->parent_ = nullptr;
}

std::shared_ptr<GameObject> GameObject::Create(std::string name, Transform* parent) {
  auto& world = detail::World::Get();
  GameObject* parentObject = parent ? &parent->gameObject() : nullptr;
  // A child joins its parent's scene; a root goes to the scene being built, or to the active one
  // when none is.
  const int scene = parentObject ? parentObject->sceneHandle_ : world.TargetSceneHandle();
  auto object = std::make_shared<GameObject>(Token{}, std::move(name), scene);
  // The transform goes in first and stays at index 0, where transform() looks for it without
  // searching. The object is still inactive here, so attaching sends no callback yet.
  object->Attach(std::make_shared<Transform>(), &CloneAs<Transform>);
  if (parentObject) {
    object->parent_ = parentObject;
    parentObject->children_.push_back(object);
  } else {
    world.AddRoot(object, scene);
  }
  world.RefreshActivation(*object);
  return object;
}

std::shared_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
  // Handle 0 matches no scene record and the object is not added to any root list, so a template
  // standing alone stays inactive and its components get no Awake.
  auto object = std::make_shared<GameObject>(Token{}, std::move(name), 0);
  object->Attach(std::make_shared<Transform>(), &CloneAs<Transform>);
  return object;
}

Transform& GameObject::transform() const {
  ThrowIfDestroyed();
  return static_cast<Transform&>(*components_.front());
}

void GameObject::SetActive(bool active) {
  ThrowIfDestroyed();
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  detail::World::Get().RefreshActivation(*this);
}

bool GameObject::IsPersistent() const {
  auto& world = detail::World::Get();
  const auto* record = world.FindScene(sceneHandle_);
  return record && record->persistent;
}

Scene GameObject::scene() const { return Scene(sceneHandle_); }

void GameObject::ThrowIfDestroyed() const {
  if (IsDestroyed() || components_.empty())
    throw NullReferenceException("The object '" + name() + "' has been destroyed but is still being accessed.");
}

void GameObject::Attach(const std::shared_ptr<Component>& component, Component::Cloner cloner) {
  component->owner_ = this;
  component->cloner_ = cloner;
  components_.push_back(component);
  if (activeInHierarchy_) detail::World::Get().EnableComponent(*component);
}

void GameObject::ReplaceTransform(const std::shared_ptr<Transform>& replacement, Component::Cloner cloner) {
  auto old = std::static_pointer_cast<Transform>(components_.front());
  // The owner has to be set before the position: a RectTransform turns it into an offset from its
  // parent's rect, and parent() gives null without an owner.
  replacement->owner_ = this;
  replacement->cloner_ = cloner;
  replacement->localRotation_ = old->localRotation_;
  replacement->localScale_ = old->localScale_;
  replacement->SetLocalPosition(old->localPosition());
  components_.front() = replacement;
  old->owner_ = nullptr;
  old->MarkDestroyed();
  if (activeInHierarchy_) detail::World::Get().EnableComponent(*replacement);
}

// ---- Instantiate ----

namespace detail {

int IndexOfComponent(const GameObject& object, const Component& component) {
  const auto& list = object.Components();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &component) return static_cast<int>(i);
  throw ArgumentException("The component is not on its object.");
}

}  // namespace detail

}  // namespace platform::engine

namespace platform::engine::detail {

// ---- World ----

World::World()
    : loop_(
          [this](FrameLoop& loop) {
            return std::vector<DisposablePtr>{loop.OnFixedUpdate.Add([this] { RunFixedUpdate(); }),
                                              loop.OnUpdate.Add([this] { RunUpdate(); }),
                                              loop.OnLateUpdate.Add([this] { RunLateUpdate(); }),
                                              loop.OnEndOfFrame.Add([this] { RunEndOfFrame(); })};
          },
          [this] { Reset(); }) {}

World& World::Get() {
  // Never destroyed: objects may still be released during static teardown.
  static World* world = new World();
  // Checked on every access, so the first use after a new loop appears attaches the world to it.
  world->loop_.Ensure();
  return *world;
}

void World::Reset() {
  // A copy, because OnDestroy callbacks and RemoveRoot change the real lists while the roots are
  // destroyed.
  auto records = scenes;
  for (auto& record : records)
    for (auto& root : record.roots) DestroyNow(*root);
  auto queued = std::move(destroyQueue_);
  for (auto& object : queued) DestroyNow(*object);
  scenes.clear();
  // nextHandle_ and builders keep their values: old handles must not match a scene of the next
  // loop, and registered scenes stay loadable.
  active_ = building_ = persistent_ = 0;
  live_.clear();
  liveHoles_ = false;
  pendingStart_.clear();
  destroyQueue_.clear();
  operations_.clear();
  sceneLoaded.Clear();
  sceneUnloaded.Clear();
  activeSceneChanged.Clear();
}

void World::Call(Component& c, void (Component::*callback)()) {
  try {
    (c.*callback)();
  } catch (...) {
    EngineLog::LogException(std::current_exception());
  }
}

// The pointer reaches into the scenes vector and goes stale once a scene is added or removed, so
// look it up again after anything that may do so.
World::SceneRecord* World::FindScene(int handle) {
  if (handle == 0) return nullptr;
  for (auto& record : scenes)
    if (record.handle == handle) return &record;
  return nullptr;
}

int World::NewScene(std::string name, bool persistent) {
  SceneRecord record;
  record.handle = nextHandle_++;
  record.name = std::move(name);
  record.loaded = true;
  record.persistent = persistent;
  scenes.push_back(std::move(record));
  return scenes.back().handle;
}

int World::ActiveSceneHandle() {
  // Made on demand, so objects can be created before any scene is loaded; an unloaded active scene
  // is replaced the same way.
  if (!FindScene(active_)) active_ = NewScene("Main", false);
  return active_;
}

int World::TargetSceneHandle() { return building_ ? building_ : ActiveSceneHandle(); }

int World::PersistentSceneHandle() {
  if (!FindScene(persistent_)) persistent_ = NewScene("DontDestroyOnLoad", true);
  return persistent_;
}

void World::AddRoot(const std::shared_ptr<GameObject>& object, int sceneHandle) {
  if (auto* record = FindScene(sceneHandle)) record->roots.push_back(object);
}

void World::RemoveRoot(const GameObject& object) {
  if (auto* record = FindScene(object.sceneHandle_))
    std::erase_if(record->roots, [&](const auto& root) { return root.get() == &object; });
}

void World::RefreshActivation(GameObject& object) {
  bool parentActive;
  if (object.parent_) {
    parentActive = object.parent_->activeInHierarchy_;
  } else {
    const auto* record = FindScene(object.sceneHandle_);
    // Roots of a scene still being built count as having an inactive parent, which holds back
    // their Awake until Load has marked the scene loaded.
    parentActive = record && record->loaded;
  }
  const bool now = object.activeSelf_ && parentActive && !object.IsDestroyed();
  // No change here means no change below, so the walk stops. An object with activeSelf_ off under
  // a parent that turns active, for example, keeps its whole subtree untouched.
  if (now == object.activeInHierarchy_) return;
  // Set before the callbacks run, so a component attached by one of them is enabled at once by
  // Attach and a nested refresh sees the new state.
  object.activeInHierarchy_ = now;
  auto keep = SharedOf(object);
  const auto components = object.components_;
  for (const auto& c : components) {
    if (c->owner_ != &object) continue;
    // A callback flipped the object back; the nested call has already dealt with the components
    // and children.
    if (object.activeInHierarchy_ != now) return;
    if (now)
      Activate(*c);
    else
      Deactivate(*c);
  }
  const auto children = object.children_;
  for (const auto& child : children)
    if (child->parent_ == &object) RefreshActivation(*child);
}

void World::Activate(Component& c) {
  // Awake comes once in a component's life, even when the component itself is disabled; OnEnable
  // follows only for an enabled one.
  if (!c.awoken_) {
    c.awoken_ = true;
    Call(c, &Component::Awake);
    // Awake may have removed the component or switched its object off, and then OnEnable must not
    // follow.
    if (!c.owner_ || !c.owner_->activeInHierarchy_) return;
  }
  if (c.enabled_ && !c.enableCalled_) {
    c.enableCalled_ = true;
    AddLive(c);
    Call(c, &Component::OnEnable);
    // startQueued_ keeps a component that is toggled several times before the next update down to
    // one entry.
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      pendingStart_.push_back(std::static_pointer_cast<Component>(c.shared_from_this()));
    }
  }
}

void World::Deactivate(Component& c) {
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    RemoveLive(c);
    Call(c, &Component::OnDisable);
  }
  // Turning the object off ends its routines, while disabling just the component, in
  // DisableComponent, leaves them running.
  c.StopAllRoutines();
}

void World::EnableComponent(Component& c) {
  if (c.owner_ && c.owner_->activeInHierarchy_) Activate(c);
}

void World::DisableComponent(Component& c) {
  if (!c.enableCalled_) {
    if (c.liveIndex_ >= 0) RemoveLive(c);
    return;
  }
  c.enableCalled_ = false;
  RemoveLive(c);
  Call(c, &Component::OnDisable);
}

void World::AddLive(Component& c) {
  if (c.liveIndex_ >= 0) return;
  c.liveIndex_ = static_cast<int>(live_.size());
  live_.push_back(&c);
}

void World::RemoveLive(Component& c) {
  if (c.liveIndex_ < 0) return;
  // The slot is nulled, not erased, because ForLive may be walking the list and the other
  // components' indexes must hold. ForLive closes the gaps.
  live_[static_cast<size_t>(c.liveIndex_)] = nullptr;
  c.liveIndex_ = -1;
  liveHoles_ = true;
}

template <class F>
void World::ForLive(F call) {
  ++iterating_;
  // Components added by a callback sit past this count and wait for the next pass.
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_[i];
    // Holding back components that have not started keeps FixedUpdate and LateUpdate from coming
    // before Start.
    if (c && c->started_) call(*c);
  }
  --iterating_;
  if (iterating_ == 0 && liveHoles_) {
    // Closes the holes in order: [A, null, C] becomes [A, C] and C's index goes from 2 to 1.
    size_t out = 0;
    for (Component* c : live_) {
      if (!c) continue;
      c->liveIndex_ = static_cast<int>(out);
      live_[out++] = c;
    }
    live_.resize(out);
    liveHoles_ = false;
  }
}

void World::RunFixedUpdate() {
  ForLive([](Component& c) { Call(c, &Component::FixedUpdate); });
}

void World::RunUpdate() {
  // Scene loads come first, so enabled components they wake get Start and their first Update in
  // this same frame.
  RunSceneOperations();
  // Taken as a batch: a component woken by one of these Start calls is started in the next frame.
  auto starting = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& weak : starting) {
    auto c = weak.lock();
    if (!c) continue;
    c->startQueued_ = false;
    // Disabled again before its turn; with startQueued_ cleared, the next enable queues it afresh.
    if (c->started_ || !c->enableCalled_) continue;
    c->started_ = true;
    Call(*c, &Component::Start);
  }
  ForLive([](Component& c) { Call(c, &Component::Update); });
}

void World::RunLateUpdate() {
  ForLive([](Component& c) { Call(c, &Component::LateUpdate); });
}

void World::RunEndOfFrame() {
  // OnDestroy may queue further objects, so this repeats until the queue stays empty and they go
  // in the same frame.
  while (!destroyQueue_.empty()) {
    auto queued = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& object : queued) DestroyNow(*object);
  }
}

void World::QueueDestroy(Object& object) {
  if (auto* c = dynamic_cast<Transform*>(&object)) {
    (void)c;
    EngineLog::LogError("Destroying the transform component is not permitted. Destroy the object instead.");
    return;
  }
  if (!loop_.Attached()) {
    DestroyNow(object);
    return;
  }
  object.destroyQueued_ = true;
  destroyQueue_.push_back(object.shared_from_this());
}

void World::DestroyNow(Object& object) {
  if (object.IsDestroyed()) return;
  if (auto* go = dynamic_cast<GameObject*>(&object))
    DestroyObjectTree(*go);
  else if (auto* c = dynamic_cast<Component*>(&object))
    DestroyComponent(*c);
  else
    object.MarkDestroyed();
}

void World::DestroyObjectTree(GameObject& object) {
  auto keep = SharedOf(object);
  // Everything below goes inactive first, then every awake part is told.
  std::vector<GameObject*> objects;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    objects.push_back(&o);
    for (const auto& child : o.children_) collect(*child);
  };
  collect(object);
  // Callbacks below may drop the last references, so the objects and their components are held
  // here to the end.
  std::vector<std::shared_ptr<GameObject>> keepAll;
  std::vector<std::shared_ptr<Component>> all;
  for (auto* o : objects) {
    keepAll.push_back(SharedOf(*o));
    all.insert(all.end(), o->components_.begin(), o->components_.end());
  }
  for (auto* o : objects) {
    if (o->activeInHierarchy_) {
      o->activeInHierarchy_ = false;
      for (const auto& c : o->components_) Deactivate(*c);
    } else {
      // Routines can be started on an inactive object too, and Deactivate is not called for it.
      for (const auto& c : o->components_) c->StopAllRoutines();
    }
  }
  // Marked all together before the first OnDestroy, so each callback finds the whole tree already
  // destroyed, whichever component comes first.
  for (auto* o : objects) o->MarkDestroyed();
  for (const auto& c : all) {
    if (c->awoken_) Call(*c, &Component::OnDestroy);
    c->MarkDestroyed();
    c->StopAllRoutines();
  }
  if (object.parent_) {
    std::erase_if(object.parent_->children_, [&](const auto& child) { return child.get() == &object; });
    object.parent_ = nullptr;
  } else {
    RemoveRoot(object);
  }
  // Dropping the parts breaks reference cycles among them.
  for (auto* o : objects) {
    for (auto& c : o->components_) c->owner_ = nullptr;
    o->components_.clear();
    for (auto& child : o->children_) child->parent_ = nullptr;
    o->children_.clear();
  }
}

void World::DestroyComponent(Component& component) {
  if (dynamic_cast<Transform*>(&component)) {
    EngineLog::LogError("Destroying the transform component is not permitted. Destroy the object instead.");
    return;
  }
  auto keep = SharedOf(component);
  Deactivate(component);
  if (component.awoken_) Call(component, &Component::OnDestroy);
  component.MarkDestroyed();
  if (auto* owner = component.owner_) {
    std::erase_if(owner->components_, [&](const auto& c) { return c.get() == &component; });
    component.owner_ = nullptr;
  }
}

// ---- scenes ----

Scene World::Load(const std::string& name, LoadSceneMode mode) {
  auto it = builders.find(name);
  if (it == builders.end())
    throw ArgumentException("Scene '" + name + "' couldn't be loaded because it has not been registered.");
  if (mode == LoadSceneMode::Single) {
    detail::CurrentTime().levelLoadTime = detail::CurrentTime().time.load();
    // Handles are collected first because Unload erases from the list being read.
    std::vector<int> handles;
    for (const auto& record : scenes)
      if (!record.persistent) handles.push_back(record.handle);
    for (int handle : handles) Unload(handle);
  }
  const int handle = NewScene(name, false);
  FindScene(handle)->loaded = false;
  // While building_ is set, new root objects land in this scene. The old value is put back because
  // a builder may itself load a scene.
  const int previous = std::exchange(building_, handle);
  try {
    it->second(Scene(handle));
  } catch (...) {
    building_ = previous;
    throw;
  }
  building_ = previous;
  // Looked up afresh: the builder may have added scenes and moved the records.
  auto* record = FindScene(handle);
  record->loaded = true;
  // Has to follow loaded = true, as SetActive refuses a scene that is not loaded.
  if (mode == LoadSceneMode::Single || !FindScene(active_)) SetActive(handle);
  const auto roots = record->roots;
  // The objects wake only now, after the whole scene is built, so an Awake can find any other
  // object the builder made.
  for (const auto& root : roots) RefreshActivation(*root);
  sceneLoaded(Scene(handle), mode);
  return Scene(handle);
}

void World::Unload(int handle) {
  auto* record = FindScene(handle);
  if (!record) return;
  const auto roots = record->roots;
  for (const auto& root : roots) DestroyNow(*root);
  std::erase_if(scenes, [&](const SceneRecord& r) { return r.handle == handle; });
  if (active_ == handle) {
    active_ = 0;
    // The first loaded scene in load order takes over; with none left, handle 0 is reported and a
    // new active scene is made on demand.
    for (const auto& r : scenes)
      if (!r.persistent && r.loaded) {
        active_ = r.handle;
        break;
      }
    activeSceneChanged(Scene(handle), Scene(active_));
  }
  sceneUnloaded(Scene(handle));
}

bool World::SetActive(int handle) {
  auto* record = FindScene(handle);
  if (!record || !record->loaded || record->persistent) return false;
  if (active_ == handle) return true;
  const int previous = std::exchange(active_, handle);
  activeSceneChanged(Scene(previous), Scene(handle));
  return true;
}

std::shared_ptr<AsyncOperation> World::LoadAsync(const std::string& name, LoadSceneMode mode) {
  if (!builders.contains(name))
    throw ArgumentException("Scene '" + name + "' couldn't be loaded because it has not been registered.");
  auto operation = std::make_shared<AsyncOperation>();
  operations_.push_back({operation, name, mode, 0, false});
  return operation;
}

std::shared_ptr<AsyncOperation> World::UnloadAsync(Scene scene) {
  auto* record = FindScene(scene.handle());
  if (!record || record->persistent) throw ArgumentException("Scene to unload is invalid.");
  int loaded = 0;
  for (const auto& r : scenes)
    if (!r.persistent && r.loaded) ++loaded;
  if (loaded <= 1) throw InvalidOperationException("Unloading the last loaded scene is not supported.");
  auto operation = std::make_shared<AsyncOperation>();
  operations_.push_back({operation, {}, LoadSceneMode::Single, scene.handle(), false});
  return operation;
}

void World::RunSceneOperations() {
  while (!operations_.empty()) {
    auto& head = operations_.front();
    auto operation = head.operation;
    std::exception_ptr error;
    if (head.unloadHandle) {
      Unload(head.unloadHandle);
    } else {
      if (!head.prepared) {
        head.prepared = true;
        operation->progress_ = 0.9f;
      }
      // A load held back by allowSceneActivation also holds back everything queued after it, which
      // keeps operations in request order.
      if (!operation->allowActivation_) return;
      try {
        operation->scene_ = Load(head.name, head.mode);
      } catch (...) {
        error = std::current_exception();
        EngineLog::LogException(error);
      }
    }
    // Removed before completion is signalled, so a continuation or handler that queues another
    // operation finds this one gone.
    operations_.erase(operations_.begin());
    operation->progress_ = 1;
    operation->done_ = true;
    if (error)
      operation->doneSource_.TrySetException(error);
    else
      operation->doneSource_.TrySetResult();
    operation->Completed();
  }
}

}  // namespace platform::engine::detail

namespace platform::engine::detail {

// Copies depth first and records each original with its copy in map. Nothing is linked to the
// scene and no Awake runs until the caller has the whole tree. Only the top object gets the
// suffix, so "Sword" with a child "Blade" gives "Sword(Clone)" and "Blade".
std::shared_ptr<GameObject> World::CloneTree(const GameObject& source, int scene, CloneMap& map,
                                             std::vector<std::shared_ptr<Component>>& clones, bool root) {
  auto copy = std::make_shared<GameObject>(GameObject::Token{}, root ? source.name() + "(Clone)" : source.name(), scene);
  copy->activeSelf_ = source.activeSelf_;
  copy->layer_ = source.layer_;
  map.Add(&source, copy);
  for (const auto& c : source.components_) {
    if (!c->cloner_) throw NotSupportedException("Component '" + c->name() + "' cannot be copied.");
    auto clone = c->cloner_(*c);
    clone->owner_ = copy.get();
    clone->cloner_ = c->cloner_;
    copy->components_.push_back(clone);
    map.Add(c.get(), clone);
    clones.push_back(std::move(clone));
  }
  for (const auto& child : source.children_) {
    auto childCopy = CloneTree(*child, scene, map, clones, false);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

std::shared_ptr<GameObject> World::Instantiate(const GameObject& original, Transform* parent,
                                               const std::function<void(GameObject&)>& beforeActivation) {
  original.ThrowIfDestroyed();
  auto& world = *this;
  GameObject* parentObject = parent ? &parent->gameObject() : nullptr;
  const int scene = parentObject ? parentObject->sceneHandle_ : world.TargetSceneHandle();
  CloneMap map;
  std::vector<std::shared_ptr<Component>> clones;
  auto copy = CloneTree(original, scene, map, clones, true);
  // Runs after the whole tree exists, so a component can remap a reference to any object in it,
  // also to one copied later than itself.
  for (const auto& c : clones) c->OnCloned(map);
  if (parentObject) {
    copy->parent_ = parentObject;
    parentObject->children_.push_back(copy);
  } else {
    world.AddRoot(copy, scene);
  }
  // The last point at which the caller can set up the copy before any Awake sees it.
  if (beforeActivation) beforeActivation(*copy);
  world.RefreshActivation(*copy);
  return copy;
}

}  // namespace platform::engine::detail

namespace platform::engine {

namespace detail {
std::shared_ptr<GameObject> InstantiateWith(const GameObject& original, Transform* parent,
                                            const std::function<void(GameObject&)>& beforeActivation) {
  return World::Get().Instantiate(original, parent, beforeActivation);
}
}  // namespace detail

std::shared_ptr<GameObject> Instantiate(const GameObject& original, Transform* parent) {
  return detail::InstantiateWith(original, parent, nullptr);
}

// ---- Transform ----

Transform* Transform::parent() const {
  if (!HasOwner()) return nullptr;
  auto* p = gameObject().parent_;
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& object = gameObject();
  GameObject* parentObject = newParent ? &newParent->gameObject() : nullptr;
  if (parentObject == object.parent_) return;
  // Climbs from the new parent to its root; meeting this object on the way would close a loop in
  // the tree.
  for (GameObject* x = parentObject; x; x = x->parent_)
    if (x == &object) throw InvalidOperationException("An object cannot be made a child of itself or of its descendants.");
  // Read while the old parent is still linked, because all three are computed through it.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  auto& world = detail::World::Get();
  // The parent's list or the scene's roots may be the only owner, and the object is about to leave
  // it.
  auto keep = SharedOf(object);
  if (object.parent_)
    std::erase_if(object.parent_->children_, [&](const auto& c) { return c.get() == &object; });
  else
    world.RemoveRoot(object);
  if (parentObject) {
    object.parent_ = parentObject;
    parentObject->children_.push_back(keep);
    std::function<void(GameObject&)> move = [&](GameObject& o) {
      o.sceneHandle_ = parentObject->sceneHandle_;
      for (auto& child : o.children_) move(*child);
    };
    // The handle is stored on every object, so crossing scenes has to update the whole subtree.
    if (object.sceneHandle_ != parentObject->sceneHandle_) move(object);
  } else {
    object.parent_ = nullptr;
    world.AddRoot(keep, object.sceneHandle_);
  }
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
    // Divides per axis: a world scale of 6 under a parent scale of 2 gives a local 3. An axis on
    // which the parent scale is 0 gets 0 to avoid the division.
    localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                   parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                   parentScale.z != 0 ? worldScale.z / parentScale.z : 0};
  }
  // Callbacks run only now, with the links and position in place: moving below an inactive parent,
  // or out of one, can switch the object.
  world.RefreshActivation(object);
}

Transform& Transform::root() const {
  const GameObject* o = &gameObject();
  while (o->parent_) o = o->parent_;
  return o->transform();
}

int Transform::childCount() const { return static_cast<int>(gameObject().children_.size()); }

Transform& Transform::GetChild(int index) const {
  const auto& children = gameObject().children_;
  if (index < 0 || static_cast<size_t>(index) >= children.size()) throw IndexOutOfRangeException("Transform child out of bounds");
  return children[static_cast<size_t>(index)]->transform();
}

namespace {
// The list that orders the object: its parent's children, or its scene's roots when it has no
// parent. Null for a template root, which is in neither.
std::vector<std::shared_ptr<GameObject>>* Siblings(GameObject& object, detail::World& world) {
  if (auto* p = object.Parent()) return const_cast<std::vector<std::shared_ptr<GameObject>>*>(&p->Children());
  if (auto* record = world.FindScene(object.scene().handle())) return &record->roots;
  return nullptr;
}
}  // namespace

int Transform::GetSiblingIndex() const {
  auto& object = gameObject();
  auto* siblings = Siblings(object, detail::World::Get());
  if (!siblings) return 0;
  for (size_t i = 0; i < siblings->size(); ++i)
    if ((*siblings)[i].get() == &object) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto& object = gameObject();
  auto* siblings = Siblings(object, detail::World::Get());
  if (!siblings) return;
  auto it = std::find_if(siblings->begin(), siblings->end(), [&](const auto& s) { return s.get() == &object; });
  if (it == siblings->end()) return;
  auto keep = *it;
  siblings->erase(it);
  // The index counts after removal: in [A, B, C], moving A to 1 leaves [B, C] and gives [B, A, C].
  // Negative values go to the front, too large ones to the end.
  const size_t at = std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, siblings->size());
  siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(at), keep);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const GameObject* o = &gameObject(); o; o = o->parent_)
    if (&o->transform() == &ancestor) return true;
  return false;
}

// Descends one name per step, so "Arm/Hand" is a child Hand of a child Arm. The first child with a
// matching name is taken without trying later ones, and an empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const GameObject* current = &gameObject();
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_)
      if (child->name() == part) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return &current->transform();
}

Vector3 Transform::position() const {
  auto* p = parent();
  return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 world) {
  auto* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  auto* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
  auto* p = parent();
  localRotation_ = p ? Quaternion::Inverse(p->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
  auto* p = parent();
  // Multiplies the scales along the chain axis by axis and leaves rotation out, so under rotated,
  // unevenly scaled parents it is only an approximation.
  return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation_, localScale_);
  auto* p = parent();
  return p ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotation, then offset: with scale 2, no rotation and local position (1, 0, 0), the
  // point (3, 0, 0) becomes (7, 0, 0) in the parent, which then applies its own.
  const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, local) + localPosition();
  auto* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  auto* p = parent();
  // Undoes the outermost ancestor first, then this transform's steps in reverse: (7 - 1) / 2 gives
  // back the 3 of the example in TransformPoint.
  const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
  const Vector3 d = Quaternion::Inverse(localRotation_) * (inParent - localPosition());
  return {d.x / localScale_.x, d.y / localScale_.y, d.z / localScale_.z};
}

Vector3 Transform::TransformVector(Vector3 local) const {
  // As TransformPoint but without the offset: a direction does not change when the object moves,
  // so (3, 0, 0) at scale 2 gives (6, 0, 0).
  const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, local);
  auto* p = parent();
  return p ? p->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
  auto* p = parent();
  const Vector3 inParent = p ? p->InverseTransformVector(world) : world;
  const Vector3 d = Quaternion::Inverse(localRotation_) * inParent;
  return {d.x / localScale_.x, d.y / localScale_.y, d.z / localScale_.z};
}

// ---- RectTransform ----

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  // The rect is measured from the pivot, which is the local origin. The corners go around from the
  // one at x and y, next the one a height above it.
  const Rect r = rect();
  corners[0] = TransformPoint({r.x, r.y, 0});
  corners[1] = TransformPoint({r.x, r.y + r.height, 0});
  corners[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
  corners[3] = TransformPoint({r.x + r.width, r.y, 0});
}

Rect RectTransform::rect() const {
  Vector2 parentSize;
  if (auto* p = dynamic_cast<RectTransform*>(parent())) parentSize = p->rect().size();
  // Anchors are fractions of the parent size: under a parent 800 wide, anchors 0 to 1 with a
  // sizeDelta of -100 give 700, while equal anchors leave sizeDelta alone as the size.
  const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  Rect parentRect;
  if (auto* p = dynamic_cast<RectTransform*>(parent())) parentRect = p->rect();
  // The pivot picks the point between the two anchors: 0.25 and 0.75 with a pivot of 0.5 give 0.5,
  // the middle of the parent's rect.
  const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return parentRect.min() + Vector2::Scale(parentRect.size(), anchor);
}

Vector3 RectTransform::localPosition() const {
  // x and y are derived each time, so the object follows when the parent is resized; only z is
  // read from localPosition_.
  const Vector2 p = AnchorReference() + anchoredPosition_;
  return {p.x, p.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
  // The inverse of localPosition(): with the reference at 400, a position of 390 is stored as -10.
  anchoredPosition_ = Vector2{position.x, position.y} - AnchorReference();
  localPosition_.z = position.z;
}

// ---- Scene and SceneManager ----

bool Scene::IsValid() const { return detail::World::Get().FindScene(handle_) != nullptr; }
bool Scene::isLoaded() const {
  auto* record = detail::World::Get().FindScene(handle_);
  return record && record->loaded;
}
std::string Scene::name() const {
  auto* record = detail::World::Get().FindScene(handle_);
  return record ? record->name : std::string();
}
std::vector<std::shared_ptr<GameObject>> Scene::GetRootGameObjects() const {
  auto* record = detail::World::Get().FindScene(handle_);
  return record ? record->roots : std::vector<std::shared_ptr<GameObject>>{};
}
int Scene::rootCount() const {
  auto* record = detail::World::Get().FindScene(handle_);
  return record ? static_cast<int>(record->roots.size()) : 0;
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
  detail::World::Get().builders[std::move(name)] = std::move(builder);
}
bool SceneManager::IsRegistered(const std::string& name) { return detail::World::Get().builders.contains(name); }
Scene SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { return detail::World::Get().Load(name, mode); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  return detail::World::Get().LoadAsync(name, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  return detail::World::Get().UnloadAsync(scene);
}
Scene SceneManager::GetActiveScene() { return Scene(detail::World::Get().ActiveSceneHandle()); }
bool SceneManager::SetActiveScene(Scene scene) { return detail::World::Get().SetActive(scene.handle()); }
int SceneManager::sceneCount() {
  int count = 0;
  for (const auto& r : detail::World::Get().scenes)
    if (!r.persistent && r.loaded) ++count;
  return count;
}
Scene SceneManager::GetSceneAt(int index) {
  int i = 0;
  // The counter moves only past loaded, non-persistent scenes, because && evaluates it last.
  for (const auto& r : detail::World::Get().scenes)
    if (!r.persistent && r.loaded && i++ == index) return Scene(r.handle);
  throw ArgumentException("The scene index is out of range.");
}
Scene SceneManager::GetSceneByName(const std::string& name) {
  for (const auto& r : detail::World::Get().scenes)
    if (r.name == name) return Scene(r.handle);
  return Scene();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->Parent()) root = root->Parent();
  if (root->IsTemplate()) return;
  auto& world = detail::World::Get();
  const int persistent = world.PersistentSceneHandle();
  if (root->scene().handle() == persistent) return;
  // Keeps the object alive between leaving one root list and entering the other.
  auto keep = SharedOf(*root);
  world.RemoveRoot(*root);
  std::function<void(GameObject&)> move = [&](GameObject& o) {
    world.SetSceneHandle(o, persistent);
    for (const auto& child : o.Children()) move(*child);
  };
  move(*root);
  world.AddRoot(keep, persistent);
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return detail::World::Get().sceneLoaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return detail::World::Get().sceneUnloaded; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return detail::World::Get().activeSceneChanged; }

}  // namespace platform::engine
