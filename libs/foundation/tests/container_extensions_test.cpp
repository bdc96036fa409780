/*
 * Exercises the container extensions on real containers and scenes: where disposal lands, when a
 * deferred resolve happens, how a provider announces instances, when a synced factory sets up its
 * items, and whether a child container's kernel ticks. Each test builds its own container tree
 * from small stub services. Tests that need a scene create its object inactive, add the
 * installers, and activate it last.
 */
#include "libs/foundation/container_extensions.h"

#include <gtest/gtest.h>

#include "libs/foundation/scene_components.h"
#include "libs/foundation/smart_one_shot_action.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"

namespace Quellbay::Utils {
namespace {

using Ext = ContainerQuellbayStaticExtensions;
using platform::engine::GameObject;

// Stand-ins for the start-up flow, balancing and location loader.
struct AppEventsData {
  using Dependencies = di::Deps<>;
  Tracking::SmartOneShotAction OnStorageSynced;
};
struct GlobalConfig {
  int PingInterval = 30;
};
struct GameBalancingProvider {
  using Dependencies = di::Deps<>;
  GlobalConfig Config;
};
// Hands out its event by reference, so a test raises the scene-loaded signal by invoking `loaded`
// directly.
struct LocationLoadingStrategy : ILocationLoadingStrategy {
  using Dependencies = di::Deps<>;
  platform::Event<> loaded;
  platform::Event<>& OnSceneLoaded() override { return loaded; }
};

// Counts the calls, so a test can tell one disposal from none or two.
struct Service : platform::IDisposable {
  using Dependencies = di::Deps<>;
  int disposed = 0;
  void Dispose() override { ++disposed; }
};

// Binds the service in two unnamed children of a named scene, by two different routes, to show
// that the scene ends up disposing both.
TEST(ContainerExtensions, DisposalMovesToTheNearestNamedContainer) {
  auto project = std::make_shared<di::DiContainer>("project");
  auto scene = project->CreateSubContainer("Game scene");
  auto childA = scene->CreateSubContainer();
  auto childB = scene->CreateSubContainer();
  auto bindA = childA->Bind<Service, platform::IDisposable>().To<Service>();
  bindA.AsSingle();
  Ext::SubscribeIDisposableAfterResolve(bindA);
  auto bindB = Ext::BindSelfWithIDisposable<Service>(*childB);
  bindB.AsSingle();
  Ext::SubscribeIDisposableAfterResolve(bindB);
  // The binding was made with IDisposable as a contract; the subscription took it away.
  EXPECT_FALSE(bindA.GetBinding().HasContract(di::TypeId::Of<platform::IDisposable>()));

  const size_t before = Ext::TrackedContainerCount();
  auto a = childA->Resolve<Service>();
  auto b = childB->Resolve<Service>();
  // Two children have resolved, yet the count rises by one, because both services are tracked
  // under the same scene container.
  EXPECT_EQ(Ext::TrackedContainerCount(), before + 1);
  EXPECT_EQ(Ext::NamedContainer(*childA), scene.get());
  // The child's disposal leaves its service alone. The scene's disposal reaches both services and
  // also ends the tracking of the scene.
  childA->Disposables().Dispose();
  EXPECT_EQ(a->disposed, 0);
  scene->Disposables().Dispose();
  EXPECT_EQ(a->disposed, 1);
  EXPECT_EQ(b->disposed, 1);
  EXPECT_EQ(Ext::TrackedContainerCount(), before);

  auto bare = std::make_shared<di::DiContainer>();
  // With the condition false, the service's own type is the one contract left.
  auto onlyContract = Ext::BindIDisposableConditional<Service>(*bare, false);
  EXPECT_EQ(onlyContract.GetBinding().ContractTypes(), (std::vector<di::TypeId>{di::TypeId::Of<Service>()}));
  // With no named container up the chain, the search ends at the root.
  EXPECT_EQ(Ext::NamedContainer(*bare->CreateSubContainer()), bare.get());
}

struct Lazy {
  using Dependencies = di::Deps<>;
  // Shared by the whole process, so the test zeroes it before counting.
  static inline int made = 0;
  Lazy() { ++made; }
};

TEST(ContainerExtensions, AutoResolveWaitsForTheFirstSceneLoadedEvent) {
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  Lazy::made = 0;
  auto loader = std::make_shared<LocationLoadingStrategy>();
  auto object = GameObject::Create("scene");
  object->SetActive(false);
  auto context = object->AddComponent<platform::engine::SceneContextComponent>();
  context->contextName = "Game scene";
  context->AddInstaller([&](di::DiContainer& c) {
    c.Bind<ILocationLoadingStrategy>().To<LocationLoadingStrategy>().FromInstance(loader);
    // Transient, so each resolve constructs another Lazy and `made` counts resolves. A single
    // instance would hide a second one.
    c.Bind<Lazy>().AsTransient();
    Ext::AutoResolveOnSceneLoad<Lazy>(c);
  });
  object->SetActive(true);
  EXPECT_EQ(Lazy::made, 0);
  loader->loaded();
  EXPECT_EQ(Lazy::made, 1);
  loader->loaded();
  EXPECT_EQ(Lazy::made, 1);

  auto plain = std::make_shared<di::DiContainer>();
  // No loading strategy is bound here, so the call throws at once instead of waiting for an event
  // that has no source.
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
  // Records each announcement, so the final comparison checks order as well as repeats.
  provider->OnInstanceUpdated() += [&](std::shared_ptr<Machine> m) { seen.push_back(m); };

  auto scene = project->CreateSubContainer("Game scene");
  auto binding = scene->Bind<Machine>();
  binding.AsSingle();
  // Links the scene's binding to the provider in the parent: resolving Machine in the scene is
  // what publishes it.
  Ext::UpdateCrossSceneProvider<Machine>(binding);
  auto first = scene->Resolve<Machine>();
  EXPECT_EQ(provider->Instance(), first);
  // Setting the instance already held announces nothing, so `first` appears once in `seen`. A
  // different pointer and null both count as changes.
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
  // Counts its calls, so a test sees whether set-up ran too early, not at all or twice.
  void SetupItemOnStorageSync(std::shared_ptr<Observer> item) override {
    item->interval = _gameBalancingProvider->Config.PingInterval;
    ++item->setups;
  }
};

// An item made before the sync waits for the trigger; one made afterwards is set up within Create.
// The second trigger must not repeat the set-up.
TEST(ContainerExtensions, BalancingSyncedFactorySetsUpOnceTheStorageIsSynced) {
  auto container = std::make_shared<di::DiContainer>("project");
  container->Bind<AppEventsData>().AsSingle();
  container->Bind<GameBalancingProvider>().AsSingle();
  container->Bind<ObserverFactory>().AsSingle();
  auto factory = container->Resolve<ObserverFactory>();
  auto events = container->Resolve<AppEventsData>();
  auto early = factory->Create();
  EXPECT_EQ(early->setups, 0);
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
    child = Ext::CreateSubContainerWithKernel(c.shared_from_this());
    // One instance, so the Ticker resolved at the end is the one the kernel ticked.
    child->Bind<Ticker, di::ITickable>().To<Ticker>().AsSingle();
  });
  object->SetActive(true);
  // Nothing here ticks the child directly; both ticks reach it through the scene that the frame
  // driver steps.
  engine.Step(2);
  EXPECT_EQ(child->Resolve<Ticker>()->ticks, 2);
}

}  // namespace
}  // namespace Quellbay::Utils
