/*
 * Checks the helpers that extend the dependency container: where disposal happens, when objects
 * are made, which factory makes them and how child containers join their parent. Simple cases
 * build containers by hand. Cases that need a scene create an inactive object, add a context and
 * an installer, then activate the object, which installs the bindings; stepping the engine then
 * runs tickables and carries out destruction. Several small types count their instances or calls
 * in static fields, which outlive a test and are set back where a count starts anew.
 */
#include "libs/game_utils/di_container_extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "libs/game_utils/scene_components.h"
#include "libs/game_utils/smart_one_shot_action.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"

namespace Quellbay::Utils {
namespace {

using Ext = ContainerQuellbayStaticExtensions;
using platform::engine::GameObject;
using di::TypeId;
using Types = std::vector<TypeId>;

// Stand-ins for the start-up flow, balancing and location loader.
struct AppEventsData {
  using Dependencies = di::Deps<>;
  // Can be triggered again, but its handlers run once; the factory test below relies on that.
  Tracking::SmartOneShotAction OnStorageSynced;
};
struct GlobalConfig {
  int PingInterval = 30;
};
struct GameBalancingProvider {
  using Dependencies = di::Deps<>;
  GlobalConfig Config;
};
struct LocationLoadingStrategy : ILocationLoadingStrategy {
  using Dependencies = di::Deps<>;
  // Public, so that a test can raise the scene-loaded event by hand.
  platform::Event<> loaded;
  platform::Event<>& OnSceneLoaded() override { return loaded; }
};

// The message of the container error `action` fails with; empty when none.
std::string AssertMessageOf(const std::function<void()>& action) {
  // Other exception types pass through, so an unexpected failure is not taken for a container
  // error.
  try {
    action();
  } catch (const di::AssertException& e) {
    return e.what();
  }
  return {};
}

struct Service : platform::IDisposable {
  using Dependencies = di::Deps<>;
  // A counter and not a flag, so that a double disposal would show.
  int disposed = 0;
  void Dispose() override { ++disposed; }
};

TEST(ContainerExtensions, DisposalMovesToTheNearestNamedContainer) {
  auto project = std::make_shared<di::DiContainer>("project");
  auto scene = project->CreateSubContainer("Game scene");
  auto childA = scene->CreateSubContainer();
  auto childB = scene->CreateSubContainer();
  auto bindA = childA->Bind<Service, platform::IDisposable>().To<Service>();
  bindA.AsSingle();
  // Takes the IDisposable contract off the binding, so the child no longer disposes of the
  // service. Once resolved, the service is disposed of by the nearest container above that has a
  // name, here "Game scene".
  Ext::SubscribeIDisposableAfterResolve(bindA);
  auto bindB = Ext::BindSelfWithIDisposable<Service>(*childB);
  bindB.AsSingle();
  Ext::SubscribeIDisposableAfterResolve(bindB);
  EXPECT_FALSE(bindA.GetBinding().HasContract(di::TypeId::Of<platform::IDisposable>()));

  const size_t before = Ext::TrackedContainerCount();
  auto a = childA->Resolve<Service>();
  auto b = childB->Resolve<Service>();
  // Two services from two children share one record, because both lead to the same named
  // container. Disposing of that container removes the record again.
  EXPECT_EQ(Ext::TrackedContainerCount(), before + 1);
  EXPECT_EQ(Ext::NamedContainer(*childA), scene.get());
  childA->Disposables().Dispose();
  EXPECT_EQ(a->disposed, 0);
  scene->Disposables().Dispose();
  EXPECT_EQ(a->disposed, 1);
  EXPECT_EQ(b->disposed, 1);
  EXPECT_EQ(Ext::TrackedContainerCount(), before);

  auto bare = std::make_shared<di::DiContainer>();
  // With no name anywhere on the way up, the topmost container is taken.
  EXPECT_EQ(Ext::NamedContainer(*bare->CreateSubContainer()), bare.get());
}

struct Lazy {
  using Dependencies = di::Deps<>;
  static inline int made = 0;
  Lazy() { ++made; }
};

TEST(ContainerExtensions, AutoResolveWaitsForTheFirstSceneLoadedEvent) {
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  // Static, so it still holds the count of earlier tests.
  Lazy::made = 0;
  auto loader = std::make_shared<LocationLoadingStrategy>();
  auto object = GameObject::Create("scene");
  // Kept inactive during the setup: activation runs the installers, so the name and the installer
  // must be in place first.
  object->SetActive(false);
  auto context = object->AddComponent<platform::engine::SceneContextComponent>();
  context->contextName = "Game scene";
  context->AddInstaller([&](di::DiContainer& c) {
    c.Bind<ILocationLoadingStrategy>().To<LocationLoadingStrategy>().FromInstance(loader);
    c.Bind<Lazy>().AsTransient();
    Ext::AutoResolveOnSceneLoad<Lazy>(c);
  });
  object->SetActive(true);
  EXPECT_EQ(Lazy::made, 0);
  loader->loaded();
  EXPECT_EQ(Lazy::made, 1);
  // Lazy is transient, so another resolve would make a second object. The count staying at 1 shows
  // that later loads are ignored.
  loader->loaded();
  EXPECT_EQ(Lazy::made, 1);

  auto plain = std::make_shared<di::DiContainer>();
  // No loader is bound here, so the call fails at once instead of waiting for an event that cannot
  // come.
  EXPECT_THROW(Ext::AutoResolveOnSceneLoad<Lazy>(*plain), di::AssertException);
}

struct Machine {
  using Dependencies = di::Deps<>;
};

TEST(ContainerExtensions, ProvidersKeepTheLatestInstanceByIdentity) {
  auto project = std::make_shared<di::DiContainer>("project");
  Ext::BindCrossSceneProvider<Machine>(*project);
  auto provider = project->Resolve<ICrossSceneProvider<Machine>>();
  EXPECT_EQ(provider->Instance(), nullptr);
  std::vector<std::shared_ptr<Machine>> seen;
  provider->OnInstanceUpdated() += [&](std::shared_ptr<Machine> m) { seen.push_back(m); };

  auto scene = project->CreateSubContainer("Game scene");
  auto binding = scene->Bind<Machine>();
  binding.AsSingle();
  // Links the scene binding to the provider in the project container: resolving Machine in the
  // scene also hands the instance to the provider.
  Ext::UpdateCrossSceneProvider<Machine>(binding);
  auto first = scene->Resolve<Machine>();
  EXPECT_EQ(provider->Instance(), first);
  // The same pointer again raises no event, so `first` appears once in `seen`. A different
  // instance does raise it, and so does null.
  provider->SetInstance(first);
  auto other = std::make_shared<Machine>();
  provider->SetInstance(other);
  provider->SetInstance(nullptr);
  EXPECT_EQ(seen, (std::vector<std::shared_ptr<Machine>>{first, other, nullptr}));
}

struct Observer {
  using Dependencies = di::Deps<>;
  int interval = 0;
  int setups = 0;
};

class ObserverFactory final : public BaseBalancingSyncedFactory<Observer, GameBalancingProvider, AppEventsData> {
 public:
  using BaseBalancingSyncedFactory::BaseBalancingSyncedFactory;

 protected:
  // Reads the configuration when it runs and not when the item is created, so an item made early
  // gets the values that hold once the storage is synced.
  void SetupItemOnStorageSync(std::shared_ptr<Observer> item) override {
    item->interval = _gameBalancingProvider->Config.PingInterval;
    ++item->setups;
  }
};

TEST(ContainerExtensions, BalancingSyncedFactorySetsUpOnceTheStorageIsSynced) {
  auto container = std::make_shared<di::DiContainer>("project");
  container->Bind<AppEventsData>().AsSingle();
  container->Bind<GameBalancingProvider>().AsSingle();
  container->Bind<ObserverFactory>().AsSingle();
  auto factory = container->Resolve<ObserverFactory>();
  auto events = container->Resolve<AppEventsData>();
  auto early = factory->Create();
  EXPECT_EQ(early->setups, 0);
  // The item made before the sync is set up by the first trigger, and the second adds nothing. An
  // item made afterwards is already set up when Create returns.
  events->OnStorageSynced.Trigger();
  events->OnStorageSynced.Trigger();
  EXPECT_EQ(early->setups, 1);
  EXPECT_EQ(early->interval, 30);
  auto late = factory->Create();
  EXPECT_EQ(late->setups, 1);
  EXPECT_NE(late, early);
}

struct Ticker : di::ITickable {
  using Dependencies = di::Deps<>;
  int ticks = 0;
  void Tick() override { ++ticks; }
};

TEST(ContainerExtensions, AChildKernelRunsUnderItsParent) {
  platform::engine::FrameDriver engine;
  auto object = GameObject::Create("scene");
  object->SetActive(false);
  auto context = object->AddComponent<platform::engine::SceneContextComponent>();
  std::shared_ptr<di::DiContainer> child;
  context->AddInstaller([&](di::DiContainer& c) {
    // Kept outside the installer so that the ticks can be read later. The ticker is bound in the
    // child alone, so it ticks only if the child's kernel runs under the context's.
    child = Ext::CreateSubContainerWithKernel(c.shared_from_this());
    child->Bind<Ticker, di::ITickable>().To<Ticker>().AsSingle();
  });
  object->SetActive(true);
  engine.Step(2);
  EXPECT_EQ(child->Resolve<Ticker>()->ticks, 2);
}

struct IA {
  virtual ~IA() = default;
};
struct IB {
  virtual ~IB() = default;
};
struct Both : IA, IB, platform::IDisposable {
  using Dependencies = di::Deps<>;
  int disposed = 0;
  void Dispose() override { ++disposed; }
};

template <class... Ts>
di::Binding& BindListed(di::DiContainer& container, bool add) {
  // The binder's type depends on `Ts`, so `template` is needed for `To<Both>` to be read as a
  // template call.
  auto binding = Ext::BindIDisposableConditional(container, add, di::Contracts<Ts...>{}).template To<Both>();
  binding.AsSingle();
  return binding.GetBinding();
}
di::Binding& BindOne(di::DiContainer& container, bool add) {
  auto binding = Ext::BindIDisposableConditional<IA>(container, add).To<Both>();
  binding.AsSingle();
  return binding.GetBinding();
}

TEST(ContainerExtensions, ConditionalDisposableBindingsTakeTheListedContracts) {
  using D = platform::IDisposable;
  struct Row {
    const char* name;
    di::Binding& (*bind)(di::DiContainer&, bool);
    bool add;
    Types contracts;
  };
  // The flag adds IDisposable behind the listed contracts. If the list already names it, true does
  // not add it twice and false does not take it away.
  const Row rows[] = {
      {"list, add", &BindListed<IA, IB>, true, {TypeId::Of<IA>(), TypeId::Of<IB>(), TypeId::Of<D>()}},
      {"list, no add", &BindListed<IA, IB>, false, {TypeId::Of<IA>(), TypeId::Of<IB>()}},
      {"one type, add", &BindOne, true, {TypeId::Of<IA>(), TypeId::Of<D>()}},
      {"one type, no add", &BindOne, false, {TypeId::Of<IA>()}},
      {"list naming it, add", &BindListed<D, IA>, true, {TypeId::Of<D>(), TypeId::Of<IA>()}},
      {"list naming it, no add", &BindListed<D, IA>, false, {TypeId::Of<D>(), TypeId::Of<IA>()}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto container = std::make_shared<di::DiContainer>();
    auto& binding = row.bind(*container, row.add);
    EXPECT_EQ(binding.ContractTypes(), row.contracts);
    auto object = std::dynamic_pointer_cast<Both>(container->Resolve<IA>());
    container->Disposables().Dispose();
    // The container disposes of the object exactly when the binding carries the IDisposable
    // contract, whatever the flag was.
    EXPECT_EQ(object->disposed, binding.HasContract(TypeId::Of<D>()) ? 1 : 0);
  }
}

struct IGlobalConfig {
  virtual ~IGlobalConfig() = default;
};
struct GlobalConfigStorageProvider : IGlobalConfig {
  explicit GlobalConfigStorageProvider(int serial) : serial(serial) {}
  int serial;
};
struct GlobalConfigStorageProviderSetup : di::IFactory<GlobalConfigStorageProvider> {
  using Dependencies = di::Deps<>;
  // Doubles as the serial of the next object, so it tells how many objects this setup has made.
  int made = 0;
  std::shared_ptr<GlobalConfigStorageProvider> Create() override {
    return std::make_shared<GlobalConfigStorageProvider>(++made);
  }
};

TEST(ContainerExtensions, IFactoryInResolveMakesTheObjectThroughTheBoundSetup) {
  using Setup = GlobalConfigStorageProviderSetup;
  for (const bool transient : {false, true}) {
    SCOPED_TRACE(transient ? "transient" : "single");
    auto container = std::make_shared<di::DiContainer>("project");
    container->Bind<Setup>().AsSingle();
    auto binding = container->Bind<IGlobalConfig>().To<GlobalConfigStorageProvider>();
    Ext::SingleOrTransientConditional(Ext::FromIFactoryInResolve<GlobalConfigStorageProvider, Setup>(binding),
                                      transient);
    // A child with a setup of its own still gets the binding container's.
    auto child = container->CreateSubContainer();
    // This setup must stay unused. The binding lives in the parent, so the parent's setup makes
    // the object even when the child asks, and the child's count remains 0.
    child->Bind<Setup>().AsSingle();
    auto first = container->Resolve<IGlobalConfig>();
    auto second = child->Resolve<IGlobalConfig>();
    // As a single, both resolves give one object made by one call. As a transient, each resolve
    // calls the setup again, so `made` is 2.
    EXPECT_EQ(first == second, !transient);
    EXPECT_EQ(container->Resolve<Setup>()->made, transient ? 2 : 1);
    EXPECT_EQ(child->Resolve<Setup>()->made, 0);
  }

  auto unbound = std::make_shared<di::DiContainer>();
  auto binding = unbound->Bind<IGlobalConfig>().To<GlobalConfigStorageProvider>();
  Ext::FromIFactoryInResolve<GlobalConfigStorageProvider, Setup>(binding).AsSingle();
  const auto message = AssertMessageOf([&] { unbound->Resolve<IGlobalConfig>(); });
  // Checked in two halves, which leaves open how the type name between them is qualified.
  EXPECT_THAT(message, ::testing::HasSubstr("Unable to resolve '"));
  EXPECT_THAT(message, ::testing::HasSubstr("GlobalConfigStorageProviderSetup'. Object graph: "));
}

struct CardView {
  int serial = 0;
  std::string text;
};
struct CardViewFactory : di::IFactory<CardView> {
  using Dependencies = di::Deps<>;
  int made = 0;
  std::shared_ptr<CardView> Create() override {
    auto view = std::make_shared<CardView>();
    view->serial = ++made;
    return view;
  }
};
struct CaptionedCardViewFactory : di::IFactory<std::string, CardView> {
  using Dependencies = di::Deps<>;
  std::shared_ptr<CardView> Create(std::string text) override {
    auto view = std::make_shared<CardView>();
    view->text = "resolved " + text;
    return view;
  }
};
class CardPool : public di::MemoryPool<CardView> {};
class CardFactory : public di::PlaceholderFactory<CardView> {};
class CaptionedCardFactory : public di::PlaceholderFactory<std::string, CardView> {};

TEST(ContainerExtensions, FactoryAndPoolItemsComeFromTheResolvedFactory) {
  auto container = std::make_shared<di::DiContainer>();
  container->Bind<CardViewFactory>().AsSingle();
  container->Bind<CaptionedCardViewFactory>().AsSingle();
  auto pool = container->BindMemoryPool<CardPool>();
  // The pool grows by one object for each spawn it cannot serve, so two spawns call the factory
  // twice and the total is 2.
  Ext::FromFactoryInResolve<CardView, CardViewFactory>(pool.ExpandByOneAtATime());
  auto factory = container->BindFactory<CardFactory>();
  Ext::FromFactoryInResolve<CardView, CardViewFactory>(factory);
  auto captioned = container->BindFactory<CaptionedCardFactory>();
  Ext::FromFactoryInResolve<std::string, CardView, CaptionedCardViewFactory>(captioned);

  auto cards = container->Resolve<CardPool>();
  EXPECT_EQ(cards->Spawn()->serial, 1);
  EXPECT_EQ(cards->Spawn()->serial, 2);
  EXPECT_EQ(cards->NumTotal(), 2u);
  // The pool and this factory share the single CardViewFactory, so its count goes on from the
  // pool's two cards to 3.
  EXPECT_EQ(container->Resolve<di::IFactory<CardView>>()->Create()->serial, 3);
  EXPECT_EQ(container->Resolve<CaptionedCardFactory>()->Create("rod")->text, "resolved rod");
}

TEST(ContainerExtensions, SubContainerInstanceIsServedCachedUnderTheSameId) {
  // Runs once without an id and once with "left"; the binding in the child and the one in the
  // parent use the same id.
  for (const di::BindingId& id : {di::BindingId(), di::BindingId("left")}) {
    SCOPED_TRACE(id.Text());
    auto parent = std::make_shared<di::DiContainer>("Game scene");
    auto sub = parent->CreateSubContainer();
    // Transient in the child, so the equal pointers from the parent below come from the parent's
    // cache and not from the child.
    sub->Bind<Machine>().WithId(id).AsTransient();
    auto binding = parent->Bind<Machine>();
    Ext::FromSubContainerInstanceCached(binding, sub, id);
    // The parent keeps the child it is served from.
    std::weak_ptr<di::DiContainer> weakSub = sub;
    sub.reset();
    auto served = parent->Resolve<Machine>(id);
    EXPECT_EQ(parent->Resolve<Machine>(id), served);
    EXPECT_NE(weakSub.lock()->Resolve<Machine>(id), served);
    // Asking without an id finds the parent's binding only in the round where none was set.
    EXPECT_EQ(parent->HasBinding<Machine>(), !id.IsSet());

    // A child without the object would ask the parent's binding again.
    auto empty = parent->CreateSubContainer();
    auto looping = parent->Bind<Machine>().WithId("loop");
    // The child has no Machine of its own under "loop", so the search goes up and meets the
    // binding that is being resolved.
    Ext::FromSubContainerInstanceCached(looping, empty, "loop");
    EXPECT_THAT(AssertMessageOf([&] { parent->Resolve<Machine>("loop"); }),
                ::testing::HasSubstr("Found circular dependency"));

    // Releases the parent's hold on the child, so the weak pointer expires while the parent itself
    // is still alive.
    parent->Disposables().LateDispose();
    EXPECT_TRUE(weakSub.expired());
  }
}

struct Configurator {
  using Dependencies = di::Deps<>;
};
struct Strategy : IOverrideInit, platform::IDisposable {
  using Dependencies = di::Deps<di::IFactory<Configurator>>;
  using Interfaces = di::Contracts<IOverrideInit, platform::IDisposable>;
  static inline int made = 0;
  // The factory is kept so that the test can compare it with the one the container serves.
  explicit Strategy(std::shared_ptr<di::IFactory<Configurator>> factory) : factory(std::move(factory)) { ++made; }
  void Init() override { ++inits; }
  void Dispose() override { ++disposed; }
  std::shared_ptr<di::IFactory<Configurator>> factory;
  int inits = 0;
  int disposed = 0;
};

TEST(ContainerExtensions, RemoteOverridableStrategyGetsAConfiguratorFactoryAndRunsAfterLoad) {
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  Strategy::made = 0;
  auto loader = std::make_shared<LocationLoadingStrategy>();
  auto object = GameObject::Create("scene");
  object->SetActive(false);
  auto context = object->AddComponent<platform::engine::SceneContextComponent>();
  context->contextName = "Game scene";
  std::shared_ptr<di::DiContainer> child;
  context->AddInstaller([&](di::DiContainer& c) {
    c.Bind<ILocationLoadingStrategy>().To<LocationLoadingStrategy>().FromInstance(loader);
    child = c.CreateSubContainer();
    // Bound in an unnamed child of the scene container. The strategy is made at the first scene
    // load, not during installation, and its disposal moves to the named scene container.
    Ext::BindRemoteOverridableActivationStrategy<Strategy, Configurator>(*child);
  });
  object->SetActive(true);
  EXPECT_EQ(Strategy::made, 0);
  loader->loaded();
  // A second load neither makes another strategy nor calls Init again.
  loader->loaded();
  ASSERT_EQ(Strategy::made, 1);
  auto strategy = child->Resolve<Strategy>();
  EXPECT_EQ(strategy->inits, 1);
  // The strategy got the factory served under the IFactory contract; the concrete factory type has
  // no binding of its own.
  EXPECT_EQ(strategy->factory, child->Resolve<di::IFactory<Configurator>>());
  EXPECT_FALSE(child->HasBinding<di::PlaceholderFactory<Configurator>>());
  EXPECT_NE(strategy->factory->Create(), strategy->factory->Create());

  // Disposing of the child leaves the strategy alone. It is disposed of once the scene object is
  // gone, which takes a frame after Destroy.
  child->Disposables().Dispose();
  EXPECT_EQ(strategy->disposed, 0);
  platform::engine::Object::Destroy(object.get());
  engine.Step();
  EXPECT_EQ(strategy->disposed, 1);
}

struct IFlag {
  virtual ~IFlag() = default;
};
struct IOther {
  virtual ~IOther() = default;
};
struct OneShotFlag : IFlag, IOther {
  using Dependencies = di::Deps<>;
  using Interfaces = di::Contracts<IFlag, IOther>;
};

TEST(ContainerExtensions, UnbindOnResolveRemovesTheTypeOrItsInterfaces) {
  struct Row {
    const char* name;
    // Takes the binder and returns one, so the scope calls can be chained on the result.
    di::ConcreteBinder<OneShotFlag>& (*unbind)(di::ConcreteBinder<OneShotFlag>&);
    Types left;
  };
  const Row rows[] = {
      {"the type", &Ext::UnbindOnResolve<OneShotFlag>, {TypeId::Of<IFlag>(), TypeId::Of<IOther>()}},
      {"its interfaces", &Ext::UnbindInterfaceOnResolve<OneShotFlag>, {TypeId::Of<OneShotFlag>()}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto container = std::make_shared<di::DiContainer>();
    auto binding = container->BindInterfacesAndSelfTo<OneShotFlag>();
    // NonLazy makes the binding a root, so ResolveRoots below resolves it and sets off the
    // unbinding.
    row.unbind(binding).AsSingle().NonLazy();
    container->ResolveRoots();
    EXPECT_EQ(binding.GetBinding().ContractTypes(), row.left);
  }
}

// Isolated child containers: their roots resolve after their context's.
struct Greeting {
  using Dependencies = di::Deps<>;
};
// Needs a Greeting, which the tests bind in the parent after the child's installation. Resolving
// it too early would therefore fail.
struct Root {
  using Dependencies = di::Deps<Greeting>;
  static inline int made = 0;
  // Falls back to 0 once the containers holding a Root are gone, which shows that nothing keeps
  // them alive.
  static inline int alive = 0;
  explicit Root(std::shared_ptr<Greeting>) {
    ++made;
    ++alive;
  }
  ~Root() { --alive; }
};
struct IsolatedTicker : di::ITickable {
  using Dependencies = di::Deps<>;
  static inline int ticks = 0;
  void Tick() override { ++ticks; }
};
class IsolatedInstaller : public di::Installer {
 public:
  void InstallBindings() override {
    // A root of the isolated container: made without being asked for, once that container's roots
    // are resolved.
    Container().Bind<Root>().AsSingle().NonLazy();
    Container().Bind<IsolatedTicker, di::ITickable>().To<IsolatedTicker>().AsSingle();
  }
};
// An empty component that gives the helper an object from which to look for the context.
struct Marker : platform::engine::Component {};
// Derives from the general context component and from none of the three kinds used beside it, so
// the helper leaves the isolated roots unresolved.
class OtherContext final : public platform::engine::ContextComponent {
 protected:
  std::unique_ptr<di::Context> MakeContext() override { return std::make_unique<di::SceneContext>(nullptr, "other"); }
};

TEST(ContainerExtensions, IsolatedContainerResolvesAfterTheContextOfItsInstaller) {
  using namespace platform::engine;
  enum class Kind { Scene, Project, Object, Other };
  struct Row {
    const char* name;
    Kind kind;
    // Puts the installer on a child object, so the context has to be found through the parents.
    bool installerBelow;
    bool resolves;
  };
  const Row rows[] = {
      {"scene context on the object", Kind::Scene, false, true},
      {"scene context above the object", Kind::Scene, true, true},
      {"project context", Kind::Project, false, true},
      {"object context", Kind::Object, false, true},
      {"another kind of context", Kind::Other, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Set back for each row, since a row expects exactly one Root or none.
    Root::made = 0;
    {
      // Lives in an inner block with the objects and the context, so that all of them are gone
      // before the check of `Root::alive`.
      FrameDriver engine;
      ScopedLogCapture log;
      std::shared_ptr<GameObject> project;
      // Only the object context is given a project context above it.
      if (row.kind == Kind::Object) project = GameObject::Create("project");
      if (project) project->AddComponent<ProjectContextComponent>();
      auto object = GameObject::Create("context", project ? &project->transform() : nullptr);
      object->SetActive(false);
      std::shared_ptr<ContextComponent> context;
      switch (row.kind) {
        case Kind::Scene: context = object->AddComponent<SceneContextComponent>(); break;
        case Kind::Project: context = object->AddComponent<ProjectContextComponent>(); break;
        case Kind::Object: context = object->AddComponent<GameObjectContextComponent>(); break;
        case Kind::Other: context = object->AddComponent<OtherContext>(); break;
      }
      auto marker = row.installerBelow ? GameObject::Create("installer", &object->transform())->AddComponent<Marker>()
                                       : object->AddComponent<Marker>();
      context->AddInstaller([&](di::DiContainer& c) {
        Ext::InstallInIsolatedContainer<IsolatedInstaller>(c, *marker);
        // Bound after the child's installation: its roots must wait.
        c.Bind<Greeting>().AsSingle();
      });
      object->SetActive(true);
      EXPECT_EQ(Root::made, row.resolves ? 1 : 0);
      // The child sees the parent's bindings but not the other way round: Root is bound in the
      // child alone, so the parent finds nothing.
      EXPECT_EQ(context->Container()->TryResolve<Root>(), nullptr);
      engine.Step();
      // This helper runs no kernel for the isolated container, so its tickable stays still while
      // frames pass.
      EXPECT_EQ(IsolatedTicker::ticks, 0);
    }
    EXPECT_EQ(Root::alive, 0);
  }

  platform::engine::FrameDriver engine;
  auto lone = GameObject::Create("lone")->AddComponent<Marker>();
  auto container = std::make_shared<di::DiContainer>();
  // Neither the object nor a parent has a context to wait for, so the installation is refused.
  EXPECT_THROW(Ext::InstallInIsolatedContainer<IsolatedInstaller>(*container, *lone), platform::InvalidOperationException);
}

TEST(ContainerExtensions, IsolatedSceneContainerRunsItsKernelOnlyWhenAsked) {
  using namespace platform::engine;
  {
    auto container = std::make_shared<di::DiContainer>();
    // A container made by hand belongs to no scene context, and the helper throws.
    EXPECT_THROW(Ext::InstallInIsolatedContainerSceneContext<IsolatedInstaller>(*container, false),
                 platform::InvalidOperationException);
  }
  for (const bool withKernel : {false, true}) {
    SCOPED_TRACE(withKernel ? "with kernel" : "without kernel");
    Root::made = 0;
    IsolatedTicker::ticks = 0;
    FrameDriver engine;
    ScopedLogCapture log;
    auto object = GameObject::Create("scene");
    object->SetActive(false);
    object->AddComponent<SceneContextComponent>()->AddInstaller([&](di::DiContainer& c) {
      // Takes no component, unlike the helper above: the container alone leads to the scene
      // context. The Greeting is again bound afterwards, so Root has to wait for the context.
      Ext::InstallInIsolatedContainerSceneContext<IsolatedInstaller>(c, withKernel);
      c.Bind<Greeting>().AsSingle();
    });
    object->SetActive(true);
    EXPECT_EQ(Root::made, 1);
    engine.Step(2);
    // Two steps give two ticks with a kernel. Without one the container still makes its roots, but
    // nothing ticks.
    EXPECT_EQ(IsolatedTicker::ticks, withKernel ? 2 : 0);
    // Takes effect in the next step. The isolated container must go with the scene object, which
    // the count of living Roots shows.
    Object::Destroy(object.get());
    engine.Step();
    EXPECT_EQ(Root::alive, 0);
  }
}

}  // namespace
}  // namespace Quellbay::Utils

