/*
 * Checks how container contexts at project, scene and object level build their
 * dependency-injection containers, chain them by parent and feed components made from prefabs. The
 * small services and installers at the top are shared by the tests: an installer binds a greeter,
 * a context runs it, and the test resolves the greeter or receives it through a badge component.
 * Each test creates its own frame driver first, since loading, ticking and destroying are observed
 * by stepping frames. Contexts outlive a scene load in some tests, so the order of creating,
 * loading and stepping matters.
 */
#include "platform/engine/container_contexts.h"

#include <gtest/gtest.h>

#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"

namespace platform::engine {
namespace {

struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string Greet() = 0;
};
// Implements three interfaces so that one bound instance can be followed through resolving,
// ticking and disposing.
struct Greeter : IGreeter, di::ITickable, IDisposable {
  using Dependencies = di::Deps<>;
  int ticks = 0;
  bool disposed = false;
  std::string Greet() override { return "hi"; }
  void Tick() override { ++ticks; }
  void Dispose() override { disposed = true; }
};

class GreeterInstaller : public MonoInstaller {
 public:
  void InstallBindings() override { Container().Bind<IGreeter, di::ITickable, IDisposable>().To<Greeter>().AsSingle(); }
};

class Badge : public Component {
 public:
  std::shared_ptr<IGreeter> greeter;
  int level = 0;
  // Records whether injection came before Awake; checking the greeter after instantiation could
  // not tell the two orders apart.
  bool awakeSawGreeter = false;
  void Construct(std::shared_ptr<IGreeter> g, int l) {
    greeter = std::move(g);
    level = l;
  }
  void Inject(di::DiContainer& container, di::detail::Arguments& arguments) override {
    InjectMethod(*this, &Badge::Construct, container, arguments);
  }

 protected:
  void Awake() override { awakeSawGreeter = greeter != nullptr; }
};

// Takes its services by a dependency list: one by id, one that may be missing.
class ListedBadge : public Component {
 public:
  using Dependencies = di::Deps<di::Id<IGreeter, "loud">, di::Optional<IDisposable>, di::Arg<int>>;
  std::shared_ptr<IGreeter> greeter;
  std::shared_ptr<IDisposable> disposable;
  int level = 0;
  void Init(std::shared_ptr<IGreeter> g, std::shared_ptr<IDisposable> d, int l) {
    greeter = std::move(g);
    disposable = std::move(d);
    level = l;
  }
  void Inject(di::DiContainer& container, di::detail::Arguments& arguments) override {
    // The null pointer is there for its type alone: it tells the call which dependency list to use
    // for the parameters of Init.
    InjectMethodWith(*this, static_cast<Dependencies*>(nullptr), &ListedBadge::Init, container, arguments);
  }
};
struct LoudGreeter : IGreeter {
  using Dependencies = di::Deps<>;
  std::string Greet() override { return "HI"; }
};

TEST(ContainerContexts, AComponentTakesItsServicesByItsDependencyList) {
  FrameDriver engine;
  ScopedLogCapture log;
  auto container = std::make_shared<di::DiContainer>();
  container->Bind<IGreeter>().To<Greeter>().AsSingle();
  // Two bindings of one interface differ by id. The badge asks for "loud" and so gets "HI" rather
  // than "hi". Greeter also implements IDisposable, but it is bound as IGreeter alone, so the
  // optional dependency stays null.
  container->Bind<IGreeter>().To<LoudGreeter>().AsSingle().WithId("loud");
  auto prefab = GameObject::CreateTemplate("badge");
  prefab->AddComponent<ListedBadge>();
  // The trailing 3 is the extra argument that fills the di::Arg<int> place in the list.
  auto badge = InstantiatePrefabForComponent<ListedBadge>(*container, *prefab, nullptr, 3);
  EXPECT_EQ(badge->greeter->Greet(), "HI");
  EXPECT_EQ(badge->disposable, nullptr);
  EXPECT_EQ(badge->level, 3);
}

TEST(ContainerContexts, ASceneContextRunsItsInstallersTicksAndDisposesWithItsObject) {
  FrameDriver engine;
  ScopedLogCapture log;
  auto project = GameObject::Create("project");
  auto projectContext = project->AddComponent<ProjectContextComponent>();
  // The project context has run by the time AddComponent returns, so its container is there to be
  // the parent of the scene's.
  ASSERT_TRUE(projectContext->HasRun());
  EXPECT_EQ(projectContext->Container()->Name(), "project");

  SceneManager::RegisterScene("Game", [](Scene) {
    auto root = GameObject::Create("context");
    root->AddComponent<GreeterInstaller>();
    // The name is set after AddComponent has returned, and the scene's container is still expected
    // to carry it.
    root->AddComponent<SceneContextComponent>()->contextName = "Game scene";
  });
  const Scene scene = SceneManager::LoadScene("Game", LoadSceneMode::Additive);
  auto* context = SceneContextComponent::Find(scene);
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->Container()->Name(), "Game scene");
  EXPECT_EQ(context->Container()->Parent(), projectContext->Container().get());
  // The cast to the concrete type gives access to the counters, and holding the pointer keeps the
  // greeter readable after its scene is unloaded.
  auto greeter = std::dynamic_pointer_cast<Greeter>(context->Container()->Resolve<IGreeter>());
  engine.Step(3);
  EXPECT_EQ(greeter->ticks, 3);

  auto prefab = GameObject::CreateTemplate("badge");
  // The badge sits on a child of the prefab, so the call below must look beneath the root to find
  // it.
  GameObject::Create("inner", &prefab->transform())->AddComponent<Badge>();
  auto badge = InstantiatePrefabForComponent<Badge>(*context->Container(), *prefab, nullptr, 7);
  EXPECT_EQ(badge->level, 7);
  EXPECT_TRUE(badge->awakeSawGreeter);
  EXPECT_EQ(badge->greeter->Greet(), "hi");
  // Nothing in the prefab is a ProjectContextComponent, so asking for one throws instead of
  // returning null.
  EXPECT_THROW(InstantiatePrefabForComponent<ProjectContextComponent>(*context->Container(), *prefab, nullptr),
               di::AssertException);

  SceneManager::UnloadSceneAsync(scene);
  // Disposal and the end of the lookup are checked after a frame has passed, as unloading is
  // asynchronous.
  engine.Step();
  EXPECT_TRUE(greeter->disposed);
  EXPECT_EQ(SceneContextComponent::Find(scene), nullptr);
}

}  // namespace
}  // namespace platform::engine

namespace platform::engine {
namespace {

TEST(ContainerContexts, TheProjectTemplateBuildsAProjectContextWhenNoneLives) {
  FrameDriver engine;
  ScopedLogCapture log;
  int built = 0;
  auto projectTemplate = GameObject::CreateTemplate("ProjectContext");
  projectTemplate->AddComponent<GreeterInstaller>();
  projectTemplate->AddComponent<ProjectContextComponent>();
  // The source captures locals of this test by reference, so it has to be cleared before the test
  // returns. `built` counts how often a context asked for a project.
  ProjectContextComponent::SetTemplateSource([&] {
    ++built;
    return Instantiate(*projectTemplate);
  });
  SceneManager::RegisterScene("Startup", [](Scene) { GameObject::Create("context")->AddComponent<SceneContextComponent>(); });

  SceneManager::LoadScene("Startup", LoadSceneMode::Single);
  auto* project = ProjectContextComponent::Instance();
  ASSERT_NE(project, nullptr);
  // The scene context had no project to find when it loaded, so its parent shows that the template
  // was instantiated before its own container was made.
  EXPECT_EQ(SceneContextComponent::Active()->Container()->Parent(), project->Container().get());
  EXPECT_NE(project->Container()->Resolve<IGreeter>(), nullptr);
  // A second scene finds it alive: nothing more is built.
  SceneManager::LoadScene("Startup", LoadSceneMode::Single);
  engine.Step();
  EXPECT_EQ(built, 1);
  EXPECT_EQ(ProjectContextComponent::Instance(), project);

  // A reload destroys it; the next scene builds a new one.
  Object::Destroy(&project->gameObject());
  // The frame between the destroy and the load lets the old project go before the next scene
  // context looks for one.
  engine.Step();
  SceneManager::LoadScene("Startup", LoadSceneMode::Single);
  EXPECT_EQ(built, 2);
  ASSERT_NE(ProjectContextComponent::Instance(), nullptr);
  // Clearing the source drops the references to this test's locals; destroying the second project
  // and stepping keeps it from being found by a later test.
  ProjectContextComponent::SetTemplateSource({});
  Object::Destroy(&ProjectContextComponent::Instance()->gameObject());
  engine.Step();
}

}  // namespace
}  // namespace platform::engine

namespace platform::engine {
namespace {

// Binds the greeter into the container above its own, as a popup's context
// hands its presenter to the scene.
class GreeterForParentInstaller : public MonoInstaller {
 public:
  // The parent's binding forwards to this container instead of making a second greeter, so both
  // levels hand out the same instance. The capture is weak because a shared one would let the
  // parent's binding keep this container alive. It is locked when the parent resolves, so this
  // container must still exist then.
  void InstallBindings() override {
    Container().Bind<IGreeter>().To<Greeter>().AsSingle();
    Container().Parent()->Bind<IGreeter>().FromMethod([own = Container().weak_from_this()](const di::InjectContext&) {
      return own.lock()->Resolve<IGreeter>();
    });
  }
};

struct GreeterUser {
  using Dependencies = di::Deps<IGreeter>;
  explicit GreeterUser(std::shared_ptr<IGreeter> g) : greeter(std::move(g)) {}
  std::shared_ptr<IGreeter> greeter;
};

// The popup becomes active while the scene's context is still asleep. It must wait for that
// context rather than settle under the project's container, and must then bind before the scene
// creates its eager objects.
TEST(ContainerContexts, AnObjectContextThatWakesBeforeItsSceneWaitsAndRunsUnderItEachTimeTheSceneLoads) {
  FrameDriver engine;
  ScopedLogCapture log;
  auto project = GameObject::Create("project");
  auto projectContext = project->AddComponent<ProjectContextComponent>();
  // Both pointers are refilled by the loader, so each pass of the loop below looks at the objects
  // of the latest load.
  std::shared_ptr<GameObjectContextComponent> popup;
  SceneContextComponent* sceneContext = nullptr;
  SceneManager::RegisterScene("Level", [&](Scene) {
    auto root = GameObject::Create("context");
    sceneContext = root->AddComponent<SceneContextComponent>().get();
    // Its eager user needs what the popup's context binds.
    sceneContext->AddInstaller([](di::DiContainer& c) { c.Bind<GreeterUser>().AsSingle().NonLazy(); });
    // Deactivating the root inside the loader holds the scene context back until the test
    // activates it.
    root->SetActive(false);
    auto popupObject = GameObject::Create("popup");
    popup = popupObject->AddComponent<GameObjectContextComponent>();
    popupObject->AddComponent<GreeterForParentInstaller>();
  });

  // The second pass shows that waiting works again when a single-mode load replaces the scene,
  // with nothing left over from the first.
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    SceneManager::LoadScene("Level", LoadSceneMode::Single);
    EXPECT_FALSE(popup->HasRun());
    sceneContext->gameObject().SetActive(true);
    ASSERT_TRUE(popup->HasRun());
    EXPECT_EQ(popup->Container()->Parent(), sceneContext->Container().get());
    // Comparing pointers proves that the eager user got the popup's own greeter through the
    // forwarding binding.
    EXPECT_EQ(sceneContext->Container()->Resolve<GreeterUser>()->greeter, popup->Container()->Resolve<IGreeter>());
    // Had the popup run under the project, its installer would have bound the greeter there.
    EXPECT_FALSE(projectContext->Container()->HasBinding<IGreeter>());
  }
}

}  // namespace
}  // namespace platform::engine

