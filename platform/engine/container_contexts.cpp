/*
 * Builds and drives the dependency-injection contexts held by components on scene objects. Run
 * asks the subclass's MakeContext for a context, hands it the installers and runs it; the frame
 * callbacks then pass ticks and destruction on. MakeContext also settles the parent: a scene
 * context may first build a project context from the template, and an object context runs its
 * parent before attaching to it. Two file-level lists, filled in MakeContext and emptied on
 * destruction, let contexts find each other, so Run must tolerate being re-entered.
 */
#include "platform/engine/container_contexts.h"

#include <algorithm>
#include <utility>

#include "platform/engine/transform.h"

namespace platform::engine {

namespace {
// Non-owning, in the order the contexts were made. OnDestroy and the destructor both take an entry
// out, so none outlives its component.
std::vector<ProjectContextComponent*> projects;
std::vector<SceneContextComponent*> sceneContexts;

// The nearest context on an object above `component`'s, or null.
ContextComponent* ContextAbove(const Component& component) {
  // Starting at the parent keeps the component's own object out of the search, so a context cannot
  // become its own parent.
  auto* above = component.gameObject().Parent();
  return above ? above->GetComponentInParent<ContextComponent>().get() : nullptr;
}

// The scene's context that has not run yet, on one of its root objects.
SceneContextComponent* WaitingSceneContext(Scene scene) {
  // Looks at the roots themselves, not at their children; a scene context placed deeper is not
  // found here.
  for (const auto& root : scene.GetRootGameObjects())
    if (auto context = root->GetComponent<SceneContextComponent>(); context && !context->HasRun()) return context.get();
  return nullptr;
}
}  // namespace

namespace {
// Points `target` at `container` while `install` runs; an installer that is
// run again from inside its own run finds its outer container afterwards.
template <class Install>
void RunWith(di::DiContainer*& target, di::DiContainer& container, Install install) {
  // With container A installing and the same installer run into B from inside, the target goes
  // null, A, B, A, null.
  di::DiContainer* outer = target;
  target = &container;
  try {
    install();
  } catch (...) {
    // Restored on failure too, or Container() would go on handing out a container whose install
    // has ended.
    target = outer;
    throw;
  }
  target = outer;
}
}  // namespace

void MonoInstaller::InstallInto(di::DiContainer& container) {
  RunWith(container_, container, [this] { InstallBindings(); });
}

di::DiContainer& MonoInstaller::Container() const {
  if (!container_) throw InvalidOperationException("The installer is not installing.");
  return *container_;
}

void ConfigurationInstaller::InstallIntoContainer(di::DiContainer& container) {
  RunWith(container_, container, [this] { InstallBindings(); });
}

di::DiContainer& ConfigurationInstaller::Container() const {
  if (!container_) throw InvalidOperationException("The installer is not installing.");
  return *container_;
}

// The built context and its error stay behind: a copy of an object whose context has run starts as
// not run and builds its own.
ContextComponent::ContextComponent(const ContextComponent& other)
    : Component(other),
      contextName(other.contextName),
      configurationInstallers(other.configurationInstallers),
      installers_(other.installers_) {}

// Has an effect on this context only before Run, which reads the list once; copies made later take
// the installer along.
void ContextComponent::AddInstaller(std::function<void(di::DiContainer&)> install) {
  installers_.push_back(std::move(install));
}

di::Context& ContextComponent::GetContext() const {
  if (!context_) throw InvalidOperationException("The context of '" + name() + "' has not run yet.");
  return *context_;
}

std::shared_ptr<di::DiContainer> ContextComponent::Container() const { return GetContext().Container(); }

void ContextComponent::Run() {
  if (context_) return;
  auto made = MakeContext();
  // Making it can run the scene's context, which runs the object contexts of
  // its scene, this one among them.
  if (context_) return;
  // Stored before anything installs: object contexts run from inside context_->Run() call Run and
  // GetContext on this one, and must find it already there.
  context_ = std::move(made);
  try {
    for (const auto& installer : configurationInstallers) {
      if (!installer) throw InvalidOperationException("A configuration installer of '" + name() + "' is empty.");
      // The closure holds its own shared_ptr, so the asset lives as long as the context keeps the
      // installer.
      context_->AddInstaller([installer](di::DiContainer& container) { installer->InstallIntoContainer(container); });
    }
    for (const auto& installer : gameObject().GetComponents<MonoInstaller>())
      context_->AddInstaller([installer](di::DiContainer& container) { installer->InstallInto(container); });
    for (const auto& install : installers_) context_->AddInstaller(install);
    context_->Run();
  } catch (...) {
    // context_ stays set after a failure, so HasRun is true and a later Run returns without trying
    // again; BuildError tells the two outcomes apart.
    buildError_ = std::current_exception();
    throw;
  }
}

void ContextComponent::Update() {
  if (context_) context_->Tick();
}
void ContextComponent::LateUpdate() {
  if (context_) context_->LateTick();
}
void ContextComponent::FixedUpdate() {
  if (context_) context_->FixedTick();
}
void ContextComponent::OnDestroy() {
  if (context_) context_->Destroy();
}

// Covers a context that goes without OnDestroy; erasing an absent entry does nothing.
ProjectContextComponent::~ProjectContextComponent() { std::erase(projects, this); }

// One whose object was deactivated on its way out is gone already: a scene
// that starts before its destruction (the start-up scene of a hard reload)
// builds a new one.
ProjectContextComponent* ProjectContextComponent::Instance() {
  // Newest first: with A then B listed and B's object switched off, A is returned. The owner is
  // checked before it is asked for its state.
  for (auto it = projects.rbegin(); it != projects.rend(); ++it)
    if (!(*it)->HasOwner() || (*it)->gameObject().activeSelf()) return *it;
  return nullptr;
}

namespace {
// A function-local static is built on first use, so a source can be set even during static
// initialisation elsewhere.
ProjectContextComponent::TemplateSource& TemplateSourceCell() {
  static ProjectContextComponent::TemplateSource source;
  return source;
}

// The project context from the template source when none lives.
ProjectContextComponent* ProjectFromTemplate() {
  const auto& source = TemplateSourceCell();
  if (!source) return nullptr;
  auto object = source();
  if (!object) return nullptr;
  SceneManager::DontDestroyOnLoad(*object);
  auto project = object->GetComponent<ProjectContextComponent>();
  if (!project) throw InvalidOperationException("The project template '" + object->name() + "' has no project context.");
  // Run here instead of waiting for Awake, because the calling scene context takes the project's
  // container right afterwards.
  project->Run();
  return project.get();
}
}  // namespace

void ProjectContextComponent::SetTemplateSource(TemplateSource source) { TemplateSourceCell() = std::move(source); }

std::unique_ptr<di::Context> ProjectContextComponent::MakeContext() {
  projects.push_back(this);
  return std::make_unique<di::ProjectContext>(contextName);
}

void ProjectContextComponent::OnDestroy() {
  // Unlisted first, so that nothing disposed by the base call can get this context from
  // Instance().
  std::erase(projects, this);
  ContextComponent::OnDestroy();
}

SceneContextComponent::~SceneContextComponent() { std::erase(sceneContexts, this); }

SceneContextComponent* SceneContextComponent::Find(Scene scene) {
  // Holds contexts from MakeContext onwards, including one still installing; one that has not
  // started is WaitingSceneContext's to find.
  for (auto* context : sceneContexts)
    if (context->HasOwner() && context->gameObject().scene() == scene) return context;
  return nullptr;
}

SceneContextComponent* SceneContextComponent::Active() {
  return sceneContexts.empty() ? nullptr : sceneContexts.back();
}

SceneContextComponent* SceneContextComponent::ForContainer(const di::DiContainer* container) {
  // HasRun comes first because Container() throws on a context that has not run.
  for (auto* context : sceneContexts)
    if (context->HasRun() && context->Container().get() == container) return context;
  return nullptr;
}

std::unique_ptr<di::Context> SceneContextComponent::MakeContext() {
  auto* project = ProjectContextComponent::Instance();
  if (!project) project = ProjectFromTemplate();
  // Listed after the project is settled, so a throwing template leaves no entry, and before the
  // installers run, so object contexts started below find their scene through Find.
  sceneContexts.push_back(this);
  auto context = std::make_unique<di::SceneContext>(project && project->HasRun() ? project->Container() : nullptr,
                                                    contextName);
  context->OnPostInstall([this] {
    // Switched on, though not woken yet while the scene loads.
    const auto on = [](const GameObject& object) {
      for (const auto* o = &object; o; o = o->Parent())
        if (!o->activeSelf()) return false;
      return true;
    };
    // Inactive objects are searched too, then filtered by `on`. Contexts that are switched off or
    // sit below another context are left to their own Awake.
    for (const auto& root : gameObject().scene().GetRootGameObjects())
      for (const auto& object : root->GetComponentsInChildren<GameObjectContextComponent>(true))
        if (!object->HasRun() && !ContextAbove(*object) && on(object->gameObject())) object->Run();
  });
  return context;
}

void SceneContextComponent::OnDestroy() {
  std::erase(sceneContexts, this);
  ContextComponent::OnDestroy();
}

void GameObjectContextComponent::RunUnder(std::shared_ptr<di::DiContainer> parent) {
  // If the context has already run, Run returns at once and its first parent stays.
  parent_ = std::move(parent);
  Run();
}

std::unique_ptr<di::Context> GameObjectContextComponent::MakeContext() {
  // An explicit parent wins and is handed over, so the component keeps no reference to it.
  // Otherwise the order is the context above, the scene's started one, its waiting one, then the
  // project.
  if (parent_) return std::make_unique<di::ObjectContext>(std::exchange(parent_, nullptr), contextName);
  ContextComponent* parent = ContextAbove(*this);
  if (!parent) parent = SceneContextComponent::Find(gameObject().scene());
  if (!parent) parent = WaitingSceneContext(gameObject().scene());
  if (!parent) parent = ProjectContextComponent::Instance();
  if (!parent) throw InvalidOperationException("No context above the object context of '" + name() + "'.");
  // GetContext throws before a run, so the parent runs first. For a waiting scene context this may
  // run the present object as well, which Run checks for.
  parent->Run();
  return std::make_unique<di::ObjectContext>(parent->GetContext(), contextName);
}

void GameObjectContextComponent::Awake() {
  // Its scene's context runs it.
  if (!parent_ && !ContextAbove(*this) && !SceneContextComponent::Find(gameObject().scene()) &&
      WaitingSceneContext(gameObject().scene()))
    return;
  Run();
}

void InjectGameObject(di::DiContainer& container, GameObject& object, di::detail::Arguments& arguments,
                      const std::function<bool(const Component&)>& takesArguments) {
  const auto components = object.Components();
  for (const auto& c : components) {
    if (takesArguments && takesArguments(*c)) {
      c->Inject(container, arguments);
    } else {
      // A fresh empty set for each component, so the extra arguments are neither seen nor used up
      // by those not chosen.
      di::detail::Arguments none;
      c->Inject(container, none);
    }
  }
  // Parents are injected before their children, and the same `arguments` object travels down the
  // whole tree.
  const auto children = object.Children();
  for (const auto& child : children) InjectGameObject(container, *child, arguments, takesArguments);
}

std::shared_ptr<GameObject> InstantiatePrefab(di::DiContainer& container, const GameObject& prefab, Transform* parent) {
  // Merely fills the parameter: with a null predicate each component gets its own empty set.
  di::detail::Arguments none;
  return detail::InstantiateWith(prefab, parent,
                                 [&](GameObject& made) { InjectGameObject(container, made, none, nullptr); });
}

}  // namespace platform::engine
