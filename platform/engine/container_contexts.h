#pragma once
// Containers on scene objects. A context component owns one context of the
// container (project, scene or object) and runs it when its object wakes:
// the installer components on the same object install first, in component
// order, then the installers added in code; the roots resolve, the kernel
// initialises, ticks with the frame and disposes when the object is
// destroyed. Configure a context on an object that is not active yet (a
// scene builder's objects wake only when the scene is loaded).
//
// Components take dependencies by overriding Inject and calling InjectMethod
// with their construction method: a std::shared_ptr<I> parameter is resolved
// (missing is an error), any other parameter is an extra argument of the
// instantiation.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/di/context.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace platform::engine {

// An installer that sits on a scene object.
class MonoInstaller : public Component, public di::IInstaller {
 public:
  // Runs InstallBindings into `container`: its context's, or the one of an
  // installer that runs others.
  void InstallInto(di::DiContainer& container);

 protected:
  // Valid while InstallBindings runs.
  di::DiContainer& Container() const;

 private:
  di::DiContainer* container_ = nullptr;
};

// An installer kept as a settings asset instead of on an object; a context
// runs its configuration installers before the installer components.
class ConfigurationInstaller : public Object, public di::IInstaller {
 public:
  void InstallIntoContainer(di::DiContainer& container);

 protected:
  explicit ConfigurationInstaller(std::string name = {}) : Object(std::move(name)) {}
  // Valid while InstallBindings runs.
  di::DiContainer& Container() const;

 private:
  di::DiContainer* container_ = nullptr;
};

class ContextComponent : public Component {
 public:
  // Editor-set name of the context's container.
  std::string contextName;
  // Editor-set; they install first, in this order.
  std::vector<std::shared_ptr<ConfigurationInstaller>> configurationInstallers;

  void AddInstaller(std::function<void(di::DiContainer&)> install);
  // InvalidOperationException before the context has run.
  di::Context& GetContext() const;
  std::shared_ptr<di::DiContainer> Container() const;
  bool HasRun() const { return context_ != nullptr; }
  // Runs at once instead of waiting for Awake; runs once.
  void Run();
  // What stopped the run from building the container; null otherwise. The
  // engine only logs what Awake throws, so this is how an owner learns of it.
  const std::exception_ptr& BuildError() const { return buildError_; }

 protected:
  ContextComponent() = default;
  ContextComponent(const ContextComponent& other);
  virtual std::unique_ptr<di::Context> MakeContext() = 0;

  void Awake() override { Run(); }
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<di::Context> context_;
  std::vector<std::function<void(di::DiContainer&)>> installers_;
  std::exception_ptr buildError_;
};

// The application-lifetime context; the newest alive is the parent of scene
// contexts.
class ProjectContextComponent final : public ContextComponent {
 public:
  ProjectContextComponent() { contextName = "project"; }
  ProjectContextComponent(const ProjectContextComponent&) = default;
  ~ProjectContextComponent() override;
  static ProjectContextComponent* Instance();

  // Makes the object that holds the project context; null makes nothing.
  using TemplateSource = std::function<std::shared_ptr<GameObject>()>;
  // A scene context that starts while no project context lives builds one
  // from this source first and keeps it across scene loads: on the first
  // activation and again after the project context was destroyed. Empty: none.
  static void SetTemplateSource(TemplateSource source);

 protected:
  std::unique_ptr<di::Context> MakeContext() override;
  void OnDestroy() override;
};

class SceneContextComponent final : public ContextComponent {
 public:
  SceneContextComponent() = default;
  SceneContextComponent(const SceneContextComponent&) = default;
  ~SceneContextComponent() override;
  // The context of a scene (the first one made in it), or null.
  static SceneContextComponent* Find(Scene scene);
  // The newest scene context that has run, or null.
  static SceneContextComponent* Active();
  // The scene context whose container is `container`, or null.
  static SceneContextComponent* ForContainer(const di::DiContainer* container);

 protected:
  std::unique_ptr<di::Context> MakeContext() override;
  void OnDestroy() override;
};

// A context for one object and its children, under the nearest context above
// it or its scene's context. One with no context above it in a scene whose
// context has not run waits for it: a scene context runs those of its active
// objects after its installers and before its eager objects, as a part of the
// scene.
class GameObjectContextComponent final : public ContextComponent {
 public:
  GameObjectContextComponent() = default;
  GameObjectContextComponent(const GameObjectContextComponent& other) : ContextComponent(other) {}

  // Runs at once under `parent` instead of the context above the object.
  void RunUnder(std::shared_ptr<di::DiContainer> parent);

 protected:
  std::unique_ptr<di::Context> MakeContext() override;
  void Awake() override;

 private:
  std::shared_ptr<di::DiContainer> parent_;
};

// ---- injection ----

namespace detail {
template <class V>
struct InjectedPointer : std::false_type {};
template <class I>
struct InjectedPointer<std::shared_ptr<I>> : std::true_type {
  using Interface = I;
};
}  // namespace detail

template <class C, class... P>
void InjectMethod(C& self, void (C::*method)(P...), di::DiContainer& container, di::detail::Arguments& arguments) {
  di::InjectContext request;
  request.Container = &container;
  request.MemberType = di::TypeId::Of<C>();
  di::detail::BuildContext build{container, request, di::TypeId::Of<C>(), std::move(arguments)};
  auto get = [&build]<class Param>(std::type_identity<Param>) -> std::decay_t<Param> {
    using V = std::decay_t<Param>;
    if constexpr (detail::InjectedPointer<V>::value)
      return di::detail::ResolveDependency<typename detail::InjectedPointer<V>::Interface>(build);
    else
      return di::detail::ResolveDependency<di::Arg<V>>(build);
  };
  // Braces fix the order: dependencies resolve left to right.
  std::tuple<std::decay_t<P>...> values{get(std::type_identity<P>{})...};
  arguments = std::move(build.arguments);
  std::apply([&](auto&&... v) { (self.*method)(std::forward<decltype(v)>(v)...); }, std::move(values));
}

// InjectMethod with the parameters named by a dependency list, so that a
// component takes ids, optional and multiple bindings as a bound class does:
//   InjectMethodWith(*this, static_cast<Dependencies*>(nullptr), &View::Init, container, arguments);
template <class C, class... D, class... P>
void InjectMethodWith(C& self, di::Deps<D...>*, void (C::*method)(P...), di::DiContainer& container,
                      di::detail::Arguments& arguments) {
  di::InjectContext request;
  request.Container = &container;
  request.MemberType = di::TypeId::Of<C>();
  di::detail::BuildContext build{container, request, di::TypeId::Of<C>(), std::move(arguments)};
  // Braces fix the order: dependencies resolve left to right.
  std::tuple<typename di::detail::DepTraits<D>::Type...> values{di::detail::ResolveDependency<D>(build)...};
  arguments = std::move(build.arguments);
  std::apply([&](auto&&... v) { (self.*method)(std::forward<decltype(v)>(v)...); }, std::move(values));
}

// Injects every component of `object` and its descendants; the components
// for which `takesArguments` holds receive `arguments`.
void InjectGameObject(di::DiContainer& container, GameObject& object, di::detail::Arguments& arguments,
                      const std::function<bool(const Component&)>& takesArguments);

std::shared_ptr<GameObject> InstantiatePrefab(di::DiContainer& container, const GameObject& prefab,
                                              Transform* parent = nullptr);

// Copies `prefab`, injects the copy's components (the T component also gets
// `extraArguments`) before any of them wakes, and returns the T component.
template <class T, class... A>
std::shared_ptr<T> InstantiatePrefabForComponent(di::DiContainer& container, const GameObject& prefab,
                                                 Transform* parent, A... extraArguments) {
  di::detail::Arguments arguments;
  (arguments.values.emplace_back(std::move(extraArguments)), ...);
  std::shared_ptr<GameObject> copy = detail::InstantiateWith(prefab, parent, [&](GameObject& made) {
    InjectGameObject(container, made, arguments,
                     [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
  });
  auto component = copy->GetComponentInChildren<T>(true);
  if (!component)
    throw di::AssertException("Could not find component with type '" + di::TypeId::Of<T>().Name() +
                              "' when instantiating template '" + prefab.name() + "'.");
  return component;
}

// A binding source: the object is a new T component added to `host` on
// the first request (the container's own object, for project services).
template <class T>
std::function<std::shared_ptr<T>()> NewComponentOn(std::shared_ptr<GameObject> host) {
  return [host = std::move(host)] { return host->AddComponent<T>(); };
}

}  // namespace platform::engine
