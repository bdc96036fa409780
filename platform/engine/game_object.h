#pragma once
// Scene objects and their components, headless. A GameObject has a name, an
// active flag, a layer, a transform and components; a component's life
// cycle follows the engine's order:
//   Awake      once, when its object is first active in the hierarchy;
//   OnEnable   each time it becomes enabled on an active object;
//   Start      once, before its first Update (at the next frame's update);
//   Update / LateUpdate / FixedUpdate   each frame while enabled and active;
//   OnDisable  when disabled, deactivated or destroyed after OnEnable;
//   OnDestroy  when destroyed, if it was ever awake.
// A failing callback is logged and the rest go on. Components are routine
// owners: their routines stop when the object is deactivated or destroyed.
//
// Templates (objects made with CreateTemplate and their children) belong to
// no scene: they are never active in the hierarchy and their components get
// no callbacks until Instantiate copies them into a scene. Parts hold each
// other by shared pointer; destroying an object drops its parts, which is
// also how a template whose parts refer to each other is released.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/system/exceptions.h"

namespace platform::di {
class DiContainer;
namespace detail {
struct Arguments;
}
}  // namespace platform::di

namespace platform::engine {

class GameObject;
class Transform;
class Scene;

namespace detail {
class World;
}

class Component : public Object, public RoutineOwner {
 public:
  ~Component() override;

  // The owning object; NullReferenceException once the component is
  // removed or its object is gone.
  GameObject& gameObject() const;
  Transform& transform() const;
  bool HasOwner() const { return owner_ != nullptr; }
  const std::string& name() const override;
  void SetName(std::string name) override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  std::shared_ptr<T> GetComponent() const;
  template <class T>
  std::shared_ptr<T> AddComponent() const;

  // Injection by a container when the object is instantiated through one;
  // components that take dependencies override it (see container_contexts.h).
  virtual void Inject(di::DiContainer& container, di::detail::Arguments& arguments);

 protected:
  Component() = default;
  // Copies the component's own values; the copy is not attached anywhere.
  Component(const Component& other);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // On a copy made by Instantiate, after every part of the copy exists and
  // before any callback: remap references into the original to the copy.
  virtual void OnCloned(const CloneMap& map) { (void)map; }

 private:
  friend class GameObject;
  friend class detail::World;
  using Cloner = std::shared_ptr<Component> (*)(const Component&);

  GameObject* owner_ = nullptr;
  Cloner cloner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  int liveIndex_ = -1;
};

class GameObject final : public Object {
 public:
  // A new object at the root of the scene being built or the active scene,
  // or under `parent` (in the parent's scene, or the parent's template).
  static std::shared_ptr<GameObject> Create(std::string name = "New Game Object", Transform* parent = nullptr);
  // A new template root: an asset in no scene, cloned by Instantiate.
  static std::shared_ptr<GameObject> CreateTemplate(std::string name);

  ~GameObject() override;

  Transform& transform() const;
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // Set by DontDestroyOnLoad.
  bool IsPersistent() const;
  bool IsTemplate() const { return sceneHandle_ == 0; }
  Scene scene() const;

  template <class T>
  std::shared_ptr<T> GetComponent() const {
    for (const auto& c : components_)
      if (auto typed = std::dynamic_pointer_cast<T>(c)) return typed;
    return nullptr;
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetComponents() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& c : components_)
      if (auto typed = std::dynamic_pointer_cast<T>(c)) out.push_back(std::move(typed));
    return out;
  }
  // This object and its descendants, depth first; inactive ones only when asked.
  template <class T>
  std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<std::shared_ptr<T>> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  // This object and its ancestors.
  template <class T>
  std::shared_ptr<T> GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto c = o->GetComponent<T>()) return c;
    return nullptr;
  }

  // Adding a RectTransform turns the object's transform into one (keeping
  // its local values and place); a second one is refused with null.
  template <class T>
  std::shared_ptr<T> AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    ThrowIfDestroyed();
    if constexpr (requires { T::kReplacesTransform; }) {
      if (auto existing = GetComponent<T>()) return nullptr;
      auto replacement = std::make_shared<T>();
      ReplaceTransform(replacement, &CloneAs<T>);
      return replacement;
    } else {
      auto component = std::make_shared<T>();
      Attach(component, &CloneAs<T>);
      return component;
    }
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  // Children in sibling order.
  const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
  GameObject* Parent() const { return parent_; }

 private:
  friend class Component;
  friend class Transform;
  friend class Object;
  friend class detail::World;
  struct Token {};

 public:
  GameObject(Token, std::string name, int sceneHandle);

 private:
  template <class T>
  static std::shared_ptr<Component> CloneAs(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
      return std::make_shared<T>(static_cast<const T&>(original));
    } else {
      throw NotSupportedException("Component '" + original.name() + "' cannot be copied.");
    }
  }
  template <class T>
  void CollectInChildren(std::vector<std::shared_ptr<T>>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !IsTemplate()) return;
    for (const auto& c : components_)
      if (auto typed = std::dynamic_pointer_cast<T>(c)) out.push_back(std::move(typed));
    for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }
  void ThrowIfDestroyed() const;
  void Attach(const std::shared_ptr<Component>& component, Component::Cloner cloner);
  void ReplaceTransform(const std::shared_ptr<Transform>& replacement, Component::Cloner cloner);

  std::vector<std::shared_ptr<Component>> components_;
  std::vector<std::shared_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  int sceneHandle_ = 0;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
};

template <class T>
std::shared_ptr<T> Component::GetComponent() const {
  return gameObject().GetComponent<T>();
}
template <class T>
std::shared_ptr<T> Component::AddComponent() const {
  return gameObject().AddComponent<T>();
}

// A deep copy of `original` and its descendants with their components; the
// copy of a root is named "<name>(Clone)". References among the copied parts
// that point into the original are remapped to the copy by each component's
// OnCloned. The copy goes under `parent` (keeping its local values) or to
// the root of the active scene, and its callbacks run when it becomes active.
std::shared_ptr<GameObject> Instantiate(const GameObject& original, Transform* parent = nullptr);
// Copies the component's object and returns the copy's matching component.
template <class T>
  requires std::is_base_of_v<Component, T>
std::shared_ptr<T> Instantiate(const T& original, Transform* parent = nullptr);

namespace detail {
// Instantiate with a step between copying and activation (container
// injection), with `activate` false the copy stays inactive for it.
std::shared_ptr<GameObject> InstantiateWith(const GameObject& original, Transform* parent,
                                            const std::function<void(GameObject& copy)>& beforeActivation);
int IndexOfComponent(const GameObject& object, const Component& component);
}  // namespace detail

template <class T>
  requires std::is_base_of_v<Component, T>
std::shared_ptr<T> Instantiate(const T& original, Transform* parent) {
  const GameObject& source = original.gameObject();
  const int index = detail::IndexOfComponent(source, original);
  auto copy = Instantiate(source, parent);
  return std::dynamic_pointer_cast<T>(copy->Components()[static_cast<size_t>(index)]);
}

}  // namespace platform::engine
