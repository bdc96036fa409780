/*
 * Runs the container through whole scenarios: contexts that install bindings and drive kernel
 * calls, then factories, memory pools and the signal bus. The lifecycle and signal tests collect
 * strings as calls arrive and compare the complete list, so a missing, repeated or reordered call
 * fails. The factory and pool tests look at object identity, counters and AssertException instead.
 * The last test fires signals while other threads change the subscriptions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/di/context.h"
#include "platform/di/memory_pool.h"
#include "platform/di/signal_bus.h"

namespace platform::di {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Journal = std::vector<std::string>;

// Records every kernel call under its name.
class Service : public IInitializable, public ITickable, public ILateTickable, public IFixedTickable,
                public IDisposable, public ILateDisposable {
 public:
  using Dependencies = Deps<Journal, Arg<std::string>>;
  // The journal is resolved from the container and the name comes from WithArguments, matched to
  // Dependencies.
  Service(std::shared_ptr<Journal> journal, std::string name) : journal_(std::move(journal)), name_(std::move(name)) {}
  void Initialize() override { Write("init"); }
  void Tick() override { Write("tick"); }
  void LateTick() override { Write("late"); }
  void FixedTick() override { Write("fixed"); }
  void Dispose() override { Write("dispose"); }
  void LateDispose() override { Write("late-dispose"); }

 private:
  void Write(const char* what) { journal_->push_back(std::string(what) + " " + name_); }
  std::shared_ptr<Journal> journal_;
  std::string name_;
};
// A, B and C differ only in type, which lets BindService bind three separate singles under the
// same contracts.
class A final : public Service {
 public:
  using Service::Service;
};
class B final : public Service {
 public:
  using Service::Service;
};
class C final : public Service {
 public:
  using Service::Service;
};

// Binds one T under six kernel contracts, so a single object gets every phase. The name is wrapped
// in std::string because Dependencies asks for Arg<std::string>, not a character pointer.
template <class T>
void BindService(DiContainer& container, const char* name) {
  container.Bind<IInitializable, ITickable, ILateTickable, IFixedTickable, IDisposable, ILateDisposable>()
      .To<T>()
      .AsSingle()
      .WithArguments(std::string(name));
}

TEST(KernelTest, InitialisesAndTicksInBindingOrderAndDisposesInReverse) {
  auto journal = std::make_shared<Journal>();
  ProjectContext project;
  project.AddInstaller([&](DiContainer& container) {
    container.Bind<Journal>().FromInstance(journal);
    BindService<A>(container, "a");
    BindService<B>(container, "b");
    BindService<C>(container, "c");
  });
  project.Run();
  project.Tick();
  project.LateTick();
  project.FixedTick();
  project.Destroy();
  // The second Destroy must add nothing: the list below has one dispose and one late-dispose per
  // service.
  project.Destroy();
  // Initialisation and the ticks go a, b, c, while both disposal passes go c, b, a. The dispose
  // pass finishes for all three services before late-dispose starts.
  EXPECT_THAT(*journal, ElementsAre("init a", "init b", "init c", "tick a", "tick b", "tick c", "late a", "late b",
                                    "late c", "fixed a", "fixed b", "fixed c", "dispose c", "dispose b", "dispose a",
                                    "late-dispose c", "late-dispose b", "late-dispose a"));
}

class Holder final : public IDisposable {
 public:
  using Dependencies = Deps<Journal, Arg<std::string>>;
  Holder(std::shared_ptr<Journal> journal, std::string name) : journal_(std::move(journal)), name_(std::move(name)) {}
  void Dispose() override { journal_->push_back("dispose " + name_); }

 private:
  std::shared_ptr<Journal> journal_;
  std::string name_;
};
// Implements IDisposable but is bound below under its own type alone, so "dispose other" must not
// reach the journal.
class Other final : public IDisposable {
 public:
  using Dependencies = Deps<Journal>;
  explicit Other(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  void Dispose() override { journal_->push_back("dispose other"); }

 private:
  std::shared_ptr<Journal> journal_;
};

TEST(KernelTest, OnlyCreatedObjectsUnderTheDisposableContractAreDisposed) {
  auto journal = std::make_shared<Journal>();
  auto container = std::make_shared<DiContainer>("scene");
  container->Bind<Journal>().FromInstance(journal);
  container->Bind<Holder, IDisposable>().To<Holder>().AsTransient().WithArguments(std::string("first"));
  container->Bind<Other>().AsSingle();  // disposable, but not bound under the contract
  auto single = container->Bind<Holder, IDisposable>().To<Holder>().AsSingle().WithArguments(std::string("single"));
  auto moved = container->Bind<Holder, IDisposable>().To<Holder>().AsCached().WithArguments(std::string("moved"));
  // The binding stays reachable as Holder but no longer as IDisposable, so "moved" is created
  // below and yet not disposed.
  moved.GetBinding().RemoveContractType(TypeId::Of<IDisposable>());
  (void)single;

  // Creates one object for each of the three Holder bindings: "first", "single" and "moved".
  auto first = container->ResolveAll<Holder>();
  ASSERT_EQ(first.size(), 3u);
  container->Resolve<Other>();
  // Instantiate builds a Holder outside any binding, so the test registers it for disposal by
  // hand.
  auto late = container->Instantiate<Holder>(std::string("added"));
  container->Disposables().Add(late);
  container->Disposables().Dispose();
  // Disposal runs newest first: "added" joined last, then "single", then "first". The lines for
  // "moved" and "other" must be absent.
  EXPECT_THAT(*journal, ElementsAre("dispose added", "dispose single", "dispose first"));
}

TEST(ContextTest, PostResolveRunsAfterRootsAndObjectContextsSeeTheirScene) {
  std::vector<std::string> order;
  ProjectContext project;
  project.AddInstaller([&](DiContainer& container) {
    // Nothing in the test resolves this binding before Run, so the "root" entry shows that NonLazy
    // made Run create it.
    container.Bind<std::string>().WithId("name").FromMethod([&] {
      order.push_back("root");
      return std::make_shared<std::string>("project value");
    }).AsSingle().NonLazy();
  });
  auto hook = project.OnPostResolve([&] { order.push_back("post-resolve"); });
  // Registered after the post-resolve hook but expected before it: the phase decides the order,
  // not the registration.
  project.OnPostInstall([&] { order.push_back("post-install"); });
  project.Run();
  EXPECT_THAT(order, ElementsAre("post-install", "root", "post-resolve"));
  // Run has already passed this phase, so the hook is called inside OnPostResolve itself.
  project.OnPostResolve([&] { order.push_back("late hook runs at once"); });
  EXPECT_EQ(order.back(), "late hook runs at once");

  SceneContext scene(project, "Game scene");
  ObjectContext popup(scene, "popup");
  scene.Run();
  popup.Run();
  // Neither the popup nor the scene binds this id, so the lookup has to climb through the scene to
  // the project container.
  EXPECT_EQ(*popup.Container()->Resolve<std::string>("name"), "project value");
  EXPECT_EQ(popup.Container()->Parent(), scene.Container().get());
  EXPECT_EQ(scene.Container()->Name(), "Game scene");
}

// A product built by the container with a creation argument.
class Enemy {
 public:
  using Dependencies = Deps<Journal, Arg<int>>;
  // The journal is resolved from the container, and the level is the value given to Create.
  Enemy(std::shared_ptr<Journal> journal, int level) : journal(std::move(journal)), level(level) {}
  std::shared_ptr<Journal> journal;
  int level;
  class Factory : public PlaceholderFactory<int, Enemy> {};
};

TEST(FactoryTest, PlaceholderFactoryBuildsProductsThroughTheContainer) {
  auto journal = std::make_shared<Journal>();
  auto container = std::make_shared<DiContainer>();
  container->Bind<Journal>().FromInstance(journal);
  container->BindFactory<Enemy::Factory>();
  auto factory = container->Resolve<Enemy::Factory>();
  auto enemy = factory->Create(3);
  EXPECT_EQ(enemy->level, 3);
  EXPECT_EQ(enemy->journal, journal);
  // The first enemy is still held, so a newly built one cannot have the same address.
  EXPECT_NE(factory->Create(3), enemy);
  // BindFactory also makes the factory available under its interface, as the same object. The
  // extra parentheses keep the comma between template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((container->Resolve<IFactory<int, Enemy>>().get()), factory.get());

  // The id keeps this factory apart from the unnamed one, and the method replaces the default
  // construction: level 2 gives 2 * 10 = 20.
  container->BindFactory<Enemy::Factory>().WithId("boss").FromMethod(
      [](DiContainer& c, int level) { return std::make_shared<Enemy>(c.Resolve<Journal>(), level * 10); });
  EXPECT_EQ(container->Resolve<Enemy::Factory>("boss")->Create(2)->level, 20);

  // A factory made directly, without a container behind it, must refuse to create.
  Enemy::Factory unbound;
  EXPECT_THROW(unbound.Create(1), AssertException);
}

struct Card {
  int shown = 0;
  bool spawned = false;
};
// Despawning clears the flag but leaves the counter, so a reused card remembers how often it was
// shown.
class CardPool final : public MemoryPool<Card> {
 protected:
  void OnSpawned(Card& card) override {
    card.spawned = true;
    ++card.shown;
  }
  void OnDespawned(Card& card) override { card.spawned = false; }
};

TEST(MemoryPoolTest, SpawnsReusesAndKeepsItsLimits) {
  auto container = std::make_shared<DiContainer>();
  // Two cards exist once the pool is resolved; the third Spawn finds none free and grows the pool
  // by one, to 3.
  container->BindMemoryPool<CardPool>().WithInitialSize(2).ExpandByOneAtATime();
  auto pool = container->Resolve<CardPool>();
  EXPECT_EQ(pool->NumTotal(), 2u);
  auto first = pool->Spawn();
  auto second = pool->Spawn();
  auto third = pool->Spawn();
  EXPECT_EQ(pool->NumTotal(), 3u);
  EXPECT_EQ(pool->NumActive(), 3u);
  pool->Despawn(second);
  EXPECT_FALSE(second->spawned);
  EXPECT_THROW(pool->Despawn(second), AssertException);
  // With first and third still out, second is the one free card. It comes back with shown at 2,
  // one for each spawn.
  auto again = pool->Spawn();
  EXPECT_EQ(again, second);
  EXPECT_EQ(again->shown, 2);

  container->BindMemoryPool<CardPool>().WithId("fixed").WithFixedSize(1);
  auto fixed = container->Resolve<CardPool>("fixed");
  auto only = fixed->Spawn();
  // The one card is out and a fixed pool may not grow, so Spawn throws until the card is returned.
  EXPECT_THROW(fixed->Spawn(), AssertException);
  fixed->Despawn(only);
  EXPECT_EQ(fixed->Spawn(), only);
}

struct SwitchLayoutSignal {
  int Mode = 0;
};
struct UndeclaredSignal {};

TEST(SignalBusTest, DeclareSubscribeFireAndUnsubscribe) {
  auto project = std::make_shared<DiContainer>("project");
  SignalBus::Install(*project);
  auto bus = project->Resolve<SignalBus>();
  bus->DeclareSignal<SwitchLayoutSignal>();
  // Declaring the same signal again must be accepted.
  bus->DeclareSignal<SwitchLayoutSignal>();
  std::vector<std::string> heard;
  // Declared ahead of the first handler, which captures it by reference and reads it after it has
  // been assigned below.
  DisposablePtr second;
  auto first = bus->Subscribe<SwitchLayoutSignal>([&](const SwitchLayoutSignal& s) {
    heard.push_back("first " + std::to_string(s.Mode));
    if (s.Mode == 1) bus->Unsubscribe(second);
  });
  second = bus->Subscribe<SwitchLayoutSignal>([&] { heard.push_back("second"); });
  bus->Fire(SwitchLayoutSignal{0});
  bus->Fire(SwitchLayoutSignal{1});
  bus->Fire(SwitchLayoutSignal{2});
  // Signal 0 reaches both handlers. During signal 1 the first handler removes the second, which
  // must be skipped in that same firing as well as for signal 2.
  EXPECT_THAT(heard, ElementsAre("first 0", "second", "first 1", "first 2"));

  EXPECT_THAT([&] { bus->Fire(UndeclaredSignal{}); },
              ::testing::ThrowsMessage<AssertException>(HasSubstr("undeclared signal")));
  EXPECT_THROW(bus->Subscribe<UndeclaredSignal>([] {}), AssertException);
  // Where Fire throws for an undeclared signal, TryFire reports false.
  EXPECT_FALSE(bus->TryFire(UndeclaredSignal{}));

  auto scene = project->CreateSubContainer("scene");
  SignalBus::Install(*scene);
  auto sceneBus = scene->Resolve<SignalBus>();
  EXPECT_NE(sceneBus, bus);
  int fromScene = 0;
  auto sub = sceneBus->Subscribe<SwitchLayoutSignal>([&] { ++fromScene; });
  // The scene has a bus of its own, yet its subscriber hears signal 3 fired on the project's bus
  // as well as signal 4 fired on its own, making 2.
  bus->Fire(SwitchLayoutSignal{3});
  sceneBus->Fire(SwitchLayoutSignal{4});
  EXPECT_EQ(fromScene, 2);
}

TEST(SignalBusTest, SubscribersComeAndGoOnOtherThreadsWhileFiring) {
  SignalBus bus;
  bus.DeclareSignal<SwitchLayoutSignal>();
  std::atomic<int> total{0};
  std::atomic<bool> stop{false};
  auto kept = bus.Subscribe<SwitchLayoutSignal>([&](const SwitchLayoutSignal& s) { total += s.Mode; });
  std::vector<std::thread> threads;
  // Each thread keeps adding and removing a handler that adds 0, so the total depends on the kept
  // subscriber alone.
  for (int t = 0; t < 3; ++t) {
    threads.emplace_back([&] {
      while (!stop) bus.Unsubscribe(bus.Subscribe<SwitchLayoutSignal>([&] { total += 0; }));
    });
  }
  for (int i = 0; i < 10000; ++i) bus.Fire(SwitchLayoutSignal{1});
  // Must be set before the joins, since the threads loop until they see it.
  stop = true;
  for (auto& t : threads) t.join();
  // 10000 firings of Mode 1 each reach the kept subscriber exactly once; a lost or doubled call
  // changes the sum.
  EXPECT_EQ(total.load(), 10000);
}

}  // namespace
}  // namespace platform::di
