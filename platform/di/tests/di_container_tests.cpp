/*
 * Checks the container's behaviour with a small chain of fixtures: a Checkout needs a Shop, which
 * needs a clock. Each test fills its own containers, resolves from them and often compares
 * pointers, because identity shows whether an object was reused or built again. Errors are
 * expected as AssertException, in several places with their text, so the fixtures' full type
 * names, anonymous namespace included, are part of the expected results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/di/di_container.h"

namespace platform::di {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class IClock {
 public:
  virtual ~IClock() = default;
  virtual int Now() const = 0;
};
class IReset {
 public:
  virtual ~IReset() = default;
  virtual void Reset() = 0;
};
// One class behind two contracts, so a test can ask through either and compare the object
// underneath. The callback test reads back the starting value 42.
class Clock final : public IClock, public IReset {
 public:
  using Interfaces = Contracts<IClock, IReset>;
  int Now() const override { return now; }
  void Reset() override { now = 0; }
  int now = 42;
};
// The clock is public so that tests can check which instance was injected.
class Shop {
 public:
  using Dependencies = Deps<IClock>;
  explicit Shop(std::shared_ptr<IClock> clock) : clock(std::move(clock)) {}
  std::shared_ptr<IClock> clock;
};
class Checkout {
 public:
  using Dependencies = Deps<Shop>;
  explicit Checkout(std::shared_ptr<Shop> shop) : shop(std::move(shop)) {}
  std::shared_ptr<Shop> shop;
};

TEST(DiContainerTest, ScopesDecideHowOftenASourceRuns) {
  DiContainer container;
  container.Bind<IClock, IReset>().To<Clock>().AsSingle();
  container.Bind<Clock>().AsSingle();
  // The two contracts are separate bases of Clock, with different addresses inside one object. The
  // cast brings both pointers to the same base before they are compared.
  EXPECT_EQ(container.Resolve<IClock>().get(), dynamic_cast<IClock*>(container.Resolve<IReset>().get()));
  // Single is per concrete type: the self binding shares the instance.
  EXPECT_EQ(container.Resolve<Clock>().get(), dynamic_cast<Clock*>(container.Resolve<IClock>().get()));

  container.Bind<Shop>().AsTransient();
  // Both results are alive during the comparison, so a reused address cannot pass for a shared
  // object.
  EXPECT_NE(container.Resolve<Shop>(), container.Resolve<Shop>());
  // A transient Shop is new each time, yet it still receives the one shared clock.
  EXPECT_EQ(container.Resolve<Shop>()->clock, container.Resolve<IClock>());

  // Cached scope belongs to the binding, not to the concrete type. Two bindings to Clock therefore
  // give two clocks, while repeated requests through one binding give the same clock.
  DiContainer cached;
  cached.Bind<IClock>().To<Clock>().AsCached();
  cached.Bind<IReset>().To<Clock>().AsCached();
  EXPECT_NE(dynamic_cast<Clock*>(cached.Resolve<IClock>().get()), dynamic_cast<Clock*>(cached.Resolve<IReset>().get()));
  EXPECT_EQ(cached.Resolve<IClock>(), cached.Resolve<IClock>());
}

TEST(DiContainerTest, MissingBindingNamesTheRequestedTypeAndTheTypeBeingBuilt) {
  DiContainer container;
  // IClock is left unbound on purpose, so the failure occurs two levels down: Checkout asks for
  // Shop, and Shop asks for the clock.
  container.Bind<Checkout>().AsSingle();
  container.Bind<Shop>().AsSingle();
  try {
    container.Resolve<Checkout>();
    FAIL() << "expected an error";
  } catch (const AssertException& e) {
    EXPECT_THAT(e.Message(), HasSubstr("Unable to resolve 'platform::di::(anonymous namespace)::IClock'"));
    EXPECT_THAT(e.Message(), HasSubstr("while building object with type 'platform::di::(anonymous namespace)::Shop'"));
    // The message also shows the path of types under construction, from the outermost to the one
    // that failed.
    EXPECT_THAT(e.Message(), HasSubstr("Checkout -> platform::di::(anonymous namespace)::Shop"));
  }
  // Asked for directly, the clock has no object being built around it. The full stop right after
  // the quoted type name checks that the message adds no such part.
  EXPECT_THAT([&] { container.Resolve<IClock>(); },
              ::testing::ThrowsMessage<AssertException>(HasSubstr("Unable to resolve 'platform::di::(anonymous namespace)::IClock'.")));
}

// Declared ahead because Hen names Egg as a dependency before Egg is defined, and Egg names Hen in
// turn.
class Egg;
class Hen {
 public:
  using Dependencies = Deps<Egg>;
  explicit Hen(std::shared_ptr<Egg>) {}
};
class Egg {
 public:
  using Dependencies = Deps<Hen>;
  explicit Egg(std::shared_ptr<Hen>) {}
};

TEST(DiContainerTest, CycleIsDetectedAndNamed) {
  DiContainer container;
  // Building Hen asks for Egg, which asks for Hen again while the first is still unfinished.
  container.Bind<Hen>().AsSingle();
  container.Bind<Egg>().AsSingle();
  EXPECT_THAT([&] { container.Resolve<Hen>(); },
              ::testing::ThrowsMessage<AssertException>(
                  HasSubstr("circular dependency when creating type 'platform::di::(anonymous namespace)::Hen'")));
  DiContainer self;
  // A type whose source is a request for itself is a cycle of one step.
  self.Bind<Clock>().FromResolve();
  EXPECT_THROW(self.Resolve<Clock>(), AssertException);
}

struct Named {
  std::string name;
};

TEST(DiContainerTest, MultiBindingsIdsConditionsAndLookups) {
  DiContainer container;
  // Two bindings without an id and one with an id share the contract. A request without an id sees
  // only the first two, so ResolveAll gives a and b, while a single Resolve is ambiguous and
  // throws.
  container.Bind<Named>().FromInstance(std::make_shared<Named>(Named{"a"}));
  container.Bind<Named>().FromMethod([] { return std::make_shared<Named>(Named{"b"}); });
  container.Bind<Named>().WithId("special").FromInstance(std::make_shared<Named>(Named{"s"}));
  std::vector<std::string> names;
  for (const auto& n : container.ResolveAll<Named>()) names.push_back(n->name);
  EXPECT_THAT(names, ElementsAre("a", "b"));
  EXPECT_THAT([&] { container.Resolve<Named>(); },
              ::testing::ThrowsMessage<AssertException>(HasSubstr("Found multiple matches")));
  EXPECT_EQ(container.Resolve<Named>("special")->name, "s");
  EXPECT_TRUE(container.HasBinding<Named>("special"));
  EXPECT_FALSE(container.HasBinding<Named>("other"));
  // An unbound type gives null here, where Resolve would throw.
  EXPECT_EQ(container.TryResolve<IClock>(), nullptr);
  // Removes both bindings without an id in one call and leaves the one under an id in place.
  EXPECT_TRUE(container.Unbind<Named>());
  EXPECT_FALSE(container.HasBinding<Named>());
  EXPECT_TRUE(container.HasBinding<Named>("special"));

  // Enumerators serve as ids as well as strings do. They are bound in the opposite order to their
  // values, so a mix-up between order and value would show.
  enum class SplashType { Fish = 0, Hook = 1 };
  container.Bind<Named>().WithId(SplashType::Hook).FromInstance(std::make_shared<Named>(Named{"hook"}));
  container.Bind<Named>().WithId(SplashType::Fish).FromInstance(std::make_shared<Named>(Named{"fish"}));
  EXPECT_EQ(container.Resolve<Named>(SplashType::Hook)->name, "hook");
  EXPECT_EQ(container.Resolve<Named>(SplashType::Fish)->name, "fish");
}

struct Config {
  int value = 0;
};
// Uses each kind of dependency once: plain, optional, all matches, by id, a passed argument and
// the container itself. The constructor parameters follow the order of the list.
class Consumer {
 public:
  using Dependencies = Deps<Config, Optional<IClock>, All<Named>, Id<Named, "x">, Arg<int>, DiContainer>;
  Consumer(std::shared_ptr<Config> c, std::shared_ptr<IClock> clock, std::vector<std::shared_ptr<Named>> all,
           std::shared_ptr<Named> x, int level, DiContainer& container)
      : config(std::move(c)), clock(std::move(clock)), all(std::move(all)), x(std::move(x)), level(level),
        container(&container) {}
  std::shared_ptr<Config> config;
  std::shared_ptr<IClock> clock;
  std::vector<std::shared_ptr<Named>> all;
  std::shared_ptr<Named> x;
  int level;
  DiContainer* container;
};
class OtherConsumer {
 public:
  using Dependencies = Deps<Config>;
  explicit OtherConsumer(std::shared_ptr<Config> c) : config(std::move(c)) {}
  std::shared_ptr<Config> config;
};

TEST(DiContainerTest, DependencyKindsAndWhenInjectedInto) {
  DiContainer container;
  container.Bind<Config>().FromInstance(std::make_shared<Config>(Config{1}));
  // Applies only while a Consumer is being built. There it wins over the unconditional binding
  // instead of clashing with it, so Consumer gets 2 and OtherConsumer gets 1.
  container.Bind<Config>().FromInstance(std::make_shared<Config>(Config{2})).WhenInjectedInto<Consumer>();
  container.Bind<Named>().FromInstance(std::make_shared<Named>(Named{"one"}));
  container.Bind<Named>().WithId("x").FromInstance(std::make_shared<Named>(Named{"ex"}));
  container.Bind<Consumer>().AsTransient().WithArguments(7);
  container.Bind<OtherConsumer>().AsTransient();

  auto consumer = container.Resolve<Consumer>();
  EXPECT_EQ(consumer->config->value, 2);
  // No clock is bound, and an optional dependency then arrives as null instead of raising an
  // error.
  EXPECT_EQ(consumer->clock, nullptr);
  // The binding under the id x is not counted among all matches without an id.
  ASSERT_EQ(consumer->all.size(), 1u);
  EXPECT_EQ(consumer->x->name, "ex");
  EXPECT_EQ(consumer->level, 7);
  EXPECT_EQ(consumer->container, &container);
  EXPECT_EQ(container.Resolve<OtherConsumer>()->config->value, 1);
  // A direct request has no type being injected into, so the conditional binding does not apply
  // and no ambiguity arises.
  EXPECT_EQ(container.Resolve<Config>()->value, 1);
  // Instantiate builds a Consumer without going through its binding, so the 7 given there is not
  // used. The argument must come with the call: 9 is taken, and passing none throws.
  EXPECT_EQ(container.Instantiate<Consumer>(9)->level, 9);
  EXPECT_THROW(container.Instantiate<Consumer>(), AssertException);
}

TEST(DiContainerTest, NonLazyBindingsResolveInBindingOrderAfterBuild) {
  std::vector<std::string> made;
  DiContainer container;
  // Not marked NonLazy, so this source must never run in this test.
  container.Bind<Named>().WithId("lazy").FromMethod([&] {
    made.push_back("lazy");
    return std::make_shared<Named>();
  }).AsSingle();
  container.Bind<Named>().WithId("b").FromMethod([&] {
    made.push_back("b");
    return std::make_shared<Named>();
  }).AsCached().NonLazy();
  container.Bind<Config>().FromMethod([&] {
    made.push_back("a");
    return std::make_shared<Config>();
  }).AsSingle().NonLazy();
  // Binding alone creates nothing, not even for the NonLazy bindings.
  EXPECT_TRUE(made.empty());
  container.ResolveRoots();
  // The order is that of the bindings: b was bound before a.
  EXPECT_THAT(made, ElementsAre("b", "a"));
  // A second call finds the objects already made, so no source runs again.
  container.ResolveRoots();
  EXPECT_THAT(made, ElementsAre("b", "a"));
}

// Has a plain Create and no factory base class, which is enough for FromFactory. The container
// injects the clock into the factory, which passes it on to each Shop.
class ShopFactory {
 public:
  using Dependencies = Deps<IClock>;
  explicit ShopFactory(std::shared_ptr<IClock> clock) : clock_(std::move(clock)) {}
  std::shared_ptr<Shop> Create() { return std::make_shared<Shop>(clock_); }

 private:
  std::shared_ptr<IClock> clock_;
};

TEST(DiContainerTest, FactoryResolveAndSubContainerSources) {
  auto container = std::make_shared<DiContainer>("project");
  container->Bind<IClock>().To<Clock>().AsSingle();
  container->Bind<Shop>().FromFactory<ShopFactory>().AsTransient();
  // The binding is transient, so each request calls Create and gets another Shop.
  EXPECT_NE(container->Resolve<Shop>(), container->Resolve<Shop>());
  EXPECT_EQ(container->Resolve<Shop>()->clock, container->Resolve<IClock>());

  // Forwards the request to whatever is bound as Clock itself. So far Clock is only the target of
  // the IClock binding, so the first attempt throws; it succeeds once Clock is bound below.
  container->Bind<IReset>().To<Clock>().FromResolve();
  EXPECT_THROW(container->Resolve<IReset>(), AssertException);
  container->Bind<Clock>().AsSingle();
  // The single scope goes by concrete type, so all three routes end at one Clock.
  EXPECT_EQ(dynamic_cast<Clock*>(container->Resolve<IReset>().get()), dynamic_cast<Clock*>(container->Resolve<IClock>().get()));
}

TEST(DiContainerTest, SubContainerResolveKeepsPrivateDependenciesInTheChild) {
  auto container = std::make_shared<DiContainer>("project");
  int installs = 0;
  // The id selects which binding the child must answer with, so the child's Checkout has to be
  // bound under the same id.
  container->Bind<Checkout>()
      .FromSubContainerResolve("main")
      .ByMethod([&](DiContainer& child) {
        ++installs;
        child.Bind<IClock>().To<Clock>().AsSingle();
        child.Bind<Shop>().AsSingle();
        child.Bind<Checkout>().WithId("main").AsSingle();
      })
      .AsCached();
  // The installer waits for the first request. The cached scope then keeps the result, so the
  // count stays at 1 after the second request.
  EXPECT_EQ(installs, 0);
  auto checkout = container->Resolve<Checkout>();
  EXPECT_EQ(checkout, container->Resolve<Checkout>());
  EXPECT_EQ(installs, 1);
  // What the installer binds stays in the child and is not visible from outside.
  EXPECT_FALSE(container->HasBinding<Shop>());

  // The binding keeps its child, which must not keep the project in return.
  std::weak_ptr<DiContainer> project = container;
  // The resolved checkout is still held at this point, so neither it nor the child may own the
  // project container.
  container.reset();
  EXPECT_TRUE(project.expired());
}

TEST(DiContainerTest, ChildrenResolveThroughTheParentChain) {
  auto project = std::make_shared<DiContainer>("project");
  project->Bind<IClock>().To<Clock>().AsSingle();
  auto scene = project->CreateSubContainer("Game scene");
  scene->Bind<Shop>().AsSingle();
  // The scene has no clock of its own, so the request climbs to the project and finds its single
  // instance.
  EXPECT_EQ(scene->Resolve<Shop>()->clock, project->Resolve<IClock>());
  EXPECT_FALSE(project->HasBinding<Shop>());
  EXPECT_EQ(scene->Parent(), project.get());
  EXPECT_EQ(scene->Name(), "Game scene");
  // The single scope does not reach across containers: this binding makes a second Clock, although
  // the project already has one.
  scene->Bind<IClock>().To<Clock>().AsSingle();
  EXPECT_NE(scene->Resolve<IClock>(), project->Resolve<IClock>()) << "the nearest container wins";
  // ResolveAll gathers the scene's own match and the project's, one each; the local form stops at
  // the scene.
  EXPECT_EQ(scene->ResolveAll<IClock>().size(), 2u);
  EXPECT_EQ(scene->ResolveAllLocal<IClock>().size(), 1u);
}

TEST(DiContainerTest, InstantiationCallbacksRunInOrderAndMayUnbind) {
  DiContainer container;
  std::vector<std::string> calls;
  // The callbacks receive the concrete Clock although the request is for IClock, so they can read
  // its fields.
  container.Bind<IClock>()
      .To<Clock>()
      .AsSingle()
      .OnInstantiated([&](InjectContext&, const std::shared_ptr<Clock>& clock) {
        calls.push_back("first " + std::to_string(clock->now));
      })
      .OnInstantiated([&](InjectContext& context, const std::shared_ptr<Clock>&) {
        calls.push_back("unbind");
        // Removes the binding while its own callbacks are running. The request under way still
        // completes, and only later ones fail.
        context.Container->Unbind<IClock>();
      });
  auto clock = container.Resolve<IClock>();
  EXPECT_THAT(calls, ElementsAre("first 42", "unbind"));
  EXPECT_FALSE(container.HasBinding<IClock>());
  EXPECT_THROW(container.Resolve<IClock>(), AssertException);
}

// A request without a requester is answered again from what the first
// answer found, until something changes that answer.
TEST(DiContainerTest, AResolvedObjectIsServedAgainOnlyWhileNothingChangesItsAnswer) {
  using Change = std::function<void(DiContainer&, ContractBinder<Named>&)>;
  // Each case makes one change after the first answer and states what the next request must give.
  // The text joins the object's name with the number of times the source ran: built 2 means a
  // second run, while given, built 1 means that the instance replaced the source without running
  // it.
  const struct {
    const char* change;
    Change apply;
    std::string answer;
  } cases[] = {
      {"nothing", [](DiContainer&, ContractBinder<Named>&) {}, "first, built 1"},
      {"a second binding of the contract",
       [](DiContainer& c, ContractBinder<Named>&) { c.Bind<Named>().FromInstance(std::make_shared<Named>(Named{"second"})); },
       "throws"},
      {"the contract unbound", [](DiContainer& c, ContractBinder<Named>&) { c.Unbind<Named>(); }, "throws"},
      {"the id changed", [](DiContainer&, ContractBinder<Named>& b) { b.WithId("other"); }, "throws"},
      {"a condition added", [](DiContainer&, ContractBinder<Named>& b) { b.WhenInjectedInto<Consumer>(); }, "throws"},
      {"made transient", [](DiContainer&, ContractBinder<Named>& b) { b.AsTransient(); }, "first, built 2"},
      {"an instance given", [](DiContainer&, ContractBinder<Named>& b) { b.FromInstance(std::make_shared<Named>(Named{"given"})); },
       "given, built 1"},
      {"the concrete type removed",
       [](DiContainer&, ContractBinder<Named>& b) { b.GetBinding().RemoveConcreteType(TypeId::Of<Named>()); }, "throws"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    DiContainer container;
    int built = 0;
    // Kept so that a case can alter this same binding after it has been resolved.
    auto binder = container.Bind<Named>();
    binder.FromMethod([&] {
      ++built;
      return std::make_shared<Named>(Named{"first"});
    });
    binder.AsCached();
    auto first = container.Resolve<Named>();
    // Confirms that the object is being reused before the change is applied.
    EXPECT_EQ(container.Resolve<Named>(), first);
    c.apply(container, binder);
    std::string answer;
    try {
      const auto named = container.Resolve<Named>();
      answer = named->name + ", built " + std::to_string(built);
    } catch (const AssertException&) {
      answer = "throws";
    }
    EXPECT_EQ(answer, c.answer);
  }
}

TEST(DiContainerTest, AChildsResolvedObjectGivesWayToLaterBindingsInItOrItsParent) {
  auto project = std::make_shared<DiContainer>("project");
  project->Bind<IClock>().To<Clock>().AsSingle();
  auto scene = project->CreateSubContainer("scene");
  const auto fromProject = scene->Resolve<IClock>();
  EXPECT_EQ(scene->Resolve<IClock>(), fromProject);
  // The scene has already answered with the project's clock. A nearer binding made later must
  // replace that answer.
  scene->Bind<IClock>().To<Clock>().AsSingle();
  const auto own = scene->Resolve<IClock>();
  EXPECT_NE(own, fromProject) << "the scene's own binding wins once made";

  auto other = project->CreateSubContainer("other scene");
  EXPECT_EQ(other->Resolve<IClock>(), fromProject);
  // Makes the contract ambiguous in the project. The other scene depends on the project's answer
  // and now throws, even though it resolved before, while the first scene keeps its own clock.
  project->Bind<IClock>().To<Clock>().AsSingle();
  EXPECT_THROW(other->Resolve<IClock>(), AssertException) << "the project now has two";
  EXPECT_EQ(scene->Resolve<IClock>(), own);
}

TEST(DiContainerTest, ContractAndConcreteListsAreEditable) {
  DiContainer container;
  auto binder = container.BindInterfacesAndSelfTo<Clock>().AsSingle();
  auto& binding = binder.GetBinding();
  // The interfaces come first, in the order in which Clock lists them, and the class itself last.
  EXPECT_EQ(binding.ContractTypes(),
            (std::vector<TypeId>{TypeId::Of<IClock>(), TypeId::Of<IReset>(), TypeId::Of<Clock>()}));
  EXPECT_EQ(binding.ConcreteTypes(), (std::vector<TypeId>{TypeId::Of<Clock>()}));
  binding.RemoveContractType(TypeId::Of<IReset>());
  // Clock was never bound under this contract, so removing it changes nothing and raises no error.
  binding.RemoveContractType(TypeId::Of<IDisposable>());
  EXPECT_FALSE(container.HasBinding<IReset>());
  EXPECT_TRUE(container.HasBinding<IClock>());
  // The contract is still bound, but nothing is left to build for it, so the request throws.
  binding.RemoveConcreteType(TypeId::Of<Clock>());
  EXPECT_THROW(container.Resolve<IClock>(), AssertException);
}

}  // namespace
}  // namespace platform::di
