// Aggregate installers: their sources run in order into their container, and
// the searcher runs the active ones of the loaded scenes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/startup/object_installers.h"
#include "game/startup/tests/startup_test_support.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"

namespace game::startup::testing {
namespace {

namespace di = platform::di;
using platform::engine::GameObject;
using platform::engine::SceneManager;

// An installer that records its label and the container it was run into.
template <class Kind>
class RecordingInstaller final : public Kind {
 public:
  // One string carries both checks: a run into the target container logs "a1", a run into any
  // other logs "a1@elsewhere" and fails the comparison with the expected list.
  void InstallBindings() override { log->push_back(label + (&this->Container() == target ? "" : "@elsewhere")); }
  std::string label;
  std::shared_ptr<std::vector<std::string>> log;
  // Not owned: the rig's shared pointer keeps the container alive while its installers run.
  di::DiContainer* target = nullptr;
};
using Recording = RecordingInstaller<platform::engine::MonoInstaller>;
using RecordingConfiguration = RecordingInstaller<platform::engine::ConfigurationInstaller>;

// Template objects with recording installers, all reporting to one log.
struct Rig {
  std::shared_ptr<di::DiContainer> container = std::make_shared<di::DiContainer>("target");
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<GameObject> root = GameObject::CreateTemplate("Root");
  // Kept so that the destructor can empty every installer list and break the ownership cycle of an
  // aggregate that lists itself.
  std::vector<std::shared_ptr<AggregateMonoInstaller>> aggregates;
  // An aggregate that lists itself holds itself.
  ~Rig() {
    for (const auto& aggregate : aggregates) aggregate->installers.clear();
  }

  std::shared_ptr<GameObject> Child(const std::string& name, GameObject& parent) {
    return GameObject::Create(name, &parent.transform());
  }
  // Returns the very reference it was given, so the result must be copied before the caller's
  // pointer dies. On and Configuration do this by returning a new shared pointer by value.
  template <class T>
  const std::shared_ptr<T>& Labelled(const std::shared_ptr<T>& installer, std::string label) {
    installer->label = std::move(label);
    installer->log = log;
    installer->target = container.get();
    return installer;
  }
  // The component is added first and switched on or off afterwards, so its place among the
  // object's components follows the order of the calls to this helper.
  std::shared_ptr<Recording> On(GameObject& object, std::string label, bool enabled = true) {
    auto installer = object.AddComponent<Recording>();
    installer->SetEnabled(enabled);
    return Labelled(installer, std::move(label));
  }
  std::shared_ptr<RecordingConfiguration> Configuration(std::string label) {
    return Labelled(std::make_shared<RecordingConfiguration>(), std::move(label));
  }
  std::shared_ptr<AggregateMonoInstaller> Aggregate(GameObject& object) {
    return aggregates.emplace_back(object.AddComponent<AggregateMonoInstaller>());
  }
};

class AggregateInstallers : public StartupTest {};

// Each row builds its objects in a fresh rig, so its log starts empty, and then installs once. A
// row's name states the rule it covers, and the expected labels give both the selection and the
// order.
TEST_F(AggregateInstallers, RunTheirSourcesInOrderIntoTheirContainer) {
  struct Row {
    const char* name;
    std::function<std::shared_ptr<AggregateMonoInstaller>(Rig&)> make;
    std::vector<std::string> expected;
  };
  const std::vector<Row> rows = {
      {"the installers beside it, never itself",
       [](Rig& rig) {
         rig.On(*rig.root, "before");
         auto aggregate = rig.Aggregate(*rig.root);
         // Disabled, and still expected in the log: installers beside the aggregate are run
         // whatever their enabled state.
         rig.On(*rig.root, "after", false);
         aggregate->installAllInstallersOnThisObject = true;
         return aggregate;
       },
       {"before", "after"}},
      {"the installers beside it only when asked",
       [](Rig& rig) {
         // The flag keeps its default here, so an installer on the same object is not picked up.
         rig.On(*rig.root, "beside");
         return rig.Aggregate(*rig.root);
       },
       {}},
      {"listed installers enabled or not, in their order, then the configuration installers",
       [](Rig& rig) {
         auto aggregate = rig.Aggregate(*rig.root);
         auto other = rig.Child("Other", *rig.root);
         // The aggregate stands between two others in its own list. It must skip itself and go on,
         // since running itself would recurse without end, and "enabled" must still follow
         // "disabled".
         aggregate->installers = {rig.On(*other, "disabled", false), aggregate, rig.On(*other, "enabled")};
         aggregate->configurationInstallers = {rig.Configuration("first settings"), rig.Configuration("second settings")};
         return aggregate;
       },
       {"disabled", "enabled", "first settings", "second settings"}},
      {"the enabled installers of the direct children of each root",
       [](Rig& rig) {
         auto aggregate = rig.Aggregate(*rig.root);
         auto first = rig.Child("FirstRoot", *rig.root);
         auto second = rig.Child("SecondRoot", *rig.root);
         auto a = rig.Child("A", *first);
         rig.On(*a, "a1");
         // Unlike the listed and neighbouring installers, those found through roots must be
         // enabled, so "a2 disabled" is missing from the result while "a1" and "a3" on the same
         // object remain.
         rig.On(*a, "a2 disabled", false);
         rig.On(*a, "a3");
         // Two levels below FirstRoot, so out of reach: the search covers direct children only.
         rig.On(*rig.Child("Grandchild", *a), "grandchild");
         rig.On(*rig.Child("B", *first), "b");
         rig.On(*rig.Child("C", *second), "c");
         // Sits on a root, not on a child of one, so it must not run either.
         rig.On(*first, "the root itself");
         aggregate->_installFromChildOfRoots = true;
         // The second root is listed first, so "c" is expected before "a1", "a3" and "b". The
         // order comes from this list and not from the order in which the objects were created.
         aggregate->_roots = {platform::engine::SharedOf(second->transform()), platform::engine::SharedOf(first->transform())};
         return aggregate;
       },
       {"c", "a1", "a3", "b"}},
      {"roots are skipped unless asked",
       [](Rig& rig) {
         auto aggregate = rig.Aggregate(*rig.root);
         auto first = rig.Child("Root", *rig.root);
         rig.On(*rig.Child("A", *first), "a");
         // A filled list of roots does nothing on its own, as the flag beside it is left at its
         // default.
         aggregate->_roots = {platform::engine::SharedOf(first->transform())};
         return aggregate;
       },
       {}},
      {"all four sources in their order",
       [](Rig& rig) {
         auto aggregate = rig.Aggregate(*rig.root);
         rig.On(*rig.root, "beside");
         auto other = rig.Child("Other", *rig.root);
         auto child = rig.Child("Child", *other);
         rig.On(*child, "child");
         aggregate->installAllInstallersOnThisObject = true;
         // Other holds the listed installer and also serves as a root. Since a root's own
         // installers are not run, "listed" appears once, through this list, and only "child"
         // comes from the root.
         aggregate->installers = {rig.On(*other, "listed")};
         aggregate->configurationInstallers = {rig.Configuration("settings")};
         aggregate->_installFromChildOfRoots = true;
         aggregate->_roots = {platform::engine::SharedOf(other->transform())};
         return aggregate;
       },
       {"beside", "listed", "settings", "child"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Rig rig;
    row.make(rig)->InstallForContainer(*rig.container);
    EXPECT_EQ(*rig.log, row.expected);
  }
}

TEST_F(AggregateInstallers, TheSearcherRunsTheActiveOnesOfTheLoadedScenes) {
  Rig rig;
  // The builder captures the rig by reference and runs as part of the load, so the rig has to stay
  // alive until the scene has been built.
  SceneManager::RegisterScene("Aggregates", [&](platform::engine::Scene) {
    auto on = GameObject::Create("On");
    rig.Aggregate(*on)->installers = {rig.On(*on, "on")};
    auto off = GameObject::Create("Off");
    rig.Aggregate(*off)->installers = {rig.On(*off, "off")};
    // The aggregate's object is inactive by the time of the search, so "off" must not appear
    // although its list is filled in just like the others.
    off->SetActive(false);
    // An aggregate below a parent object shows that the search goes deeper than the top objects of
    // a scene.
    auto nested = GameObject::Create("Nested", &GameObject::Create("Parent")->transform());
    rig.Aggregate(*nested)->installers = {rig.On(*nested, "nested")};
  });
  SceneManager::LoadScene("Aggregates");
  engine.Step();
  // The searcher sits on the template root, which has no aggregate on it or below it in this test,
  // so what it runs can only have been found through the loaded scene.
  auto searcher = rig.root->AddComponent<AggregateMonoInstallerSearcher>();
  searcher->InstallInto(*rig.container);
  EXPECT_EQ(*rig.log, (std::vector<std::string>{"on", "nested"}));
}

}  // namespace
}  // namespace game::startup::testing
