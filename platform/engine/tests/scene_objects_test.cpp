/*
 * Drives game objects, components, transforms and scenes through a hand-stepped frame driver and
 * compares the callbacks they receive with exact lists. Recorder writes "tag.callback" strings
 * through a namespace-level pointer, which the fixture aims at its own vector while it lives. Take
 * empties that vector, so a comparison covers what happened since the previous Take. Checks placed
 * before and after a Step tell effects that are immediate from those that wait for the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"

namespace platform::engine {
namespace {

// Null while no fixture is alive; Note tests for that, so a Recorder may outlive the list it wrote
// to.
std::vector<std::string>* trace = nullptr;

class Recorder : public Component {
 public:
  std::string tag = "r";

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const char* what) {
    if (trace) trace->push_back(tag + "." + what);
  }
};

// Holds references to parts of its own hierarchy and one outside it.
class Linker : public Component {
 public:
  std::shared_ptr<Transform> child;
  std::shared_ptr<GameObject> self;
  std::shared_ptr<Recorder> outside;

 protected:
  // Remap is called for all three alike: the map, not this component, decides which references
  // point into the copied tree.
  void OnCloned(const CloneMap& map) override {
    map.Remap(child);
    map.Remap(self);
    map.Remap(outside);
  }
};

class SceneObjectsTest : public ::testing::Test {
 protected:
  SceneObjectsTest() { trace = &calls; }
  // This body runs before the members are destroyed. Clearing the pointer here keeps callbacks
  // fired by the engine's teardown from writing into `calls`, which is gone by then.
  ~SceneObjectsTest() override { trace = nullptr; }

  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  // Declared first, so it is built before and destroyed after the log capture and the call list.
  FrameDriver engine;
  ScopedLogCapture log;
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(SceneObjectsTest, LifeCycleRunsInEngineOrder) {
  auto object = GameObject::Create("hero");
  auto recorder = object->AddComponent<Recorder>();
  // No Step has run yet: Awake and OnEnable come with AddComponent, while Start waits for the
  // first frame.
  EXPECT_EQ(Take(), (Calls{"r.Awake", "r.OnEnable"}));

  engine.Step();
  EXPECT_EQ(Take(), (Calls{"r.Start", "r.Update", "r.LateUpdate"}));

  recorder->SetEnabled(false);
  engine.Step();
  recorder->SetEnabled(true);
  engine.Step();
  // Two Steps leave a single Update because the first one ran while the component was disabled.
  // Start is absent since enabling again does not repeat it.
  EXPECT_EQ(Take(), (Calls{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));

  object->SetActive(false);
  EXPECT_FALSE(recorder->isActiveAndEnabled());
  object->SetActive(true);
  EXPECT_EQ(Take(), (Calls{"r.OnDisable", "r.OnEnable"}));

  Object::Destroy(object);
  // Destroy defers the work: the object still gets its Update and LateUpdate in the next Step, and
  // OnDisable and OnDestroy follow them.
  EXPECT_FALSE(object->IsDestroyed());
  engine.Step();
  EXPECT_TRUE(object->IsDestroyed());
  EXPECT_TRUE(recorder->IsDestroyed());
  EXPECT_EQ(Take(), (Calls{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(SceneObjectsTest, InactiveObjectsWaitForAwakeAndNeverAwakeOnesGetNoDestroy) {
  auto parent = GameObject::Create("parent");
  // Deactivated before the child exists, so the Recorder below is added under an inactive parent
  // and its Awake is held back, although the child itself is active.
  parent->SetActive(false);
  auto child = GameObject::Create("child", &parent->transform());
  auto recorder = child->AddComponent<Recorder>();
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());

  auto idle = GameObject::Create("idle");
  idle->SetActive(false);
  idle->AddComponent<Recorder>()->tag = "idle";
  // This Recorder has never been awake. It is destroyed in the Step below, yet the list expected
  // there holds no "idle.OnDestroy".
  Object::Destroy(idle);

  parent->SetActive(true);
  EXPECT_EQ(Take(), (Calls{"r.Awake", "r.OnEnable"}));
  engine.Step();
  EXPECT_EQ(Take(), (Calls{"r.Start", "r.Update", "r.LateUpdate"}));
  EXPECT_TRUE(idle->IsDestroyed());
}

TEST_F(SceneObjectsTest, DestroyingAComponentLeavesItsObject) {
  auto object = GameObject::Create("o");
  auto recorder = object->AddComponent<Recorder>();
  Take();
  Object::Destroy(recorder);
  // A repeated Destroy in the same frame has no further effect; the list below holds one OnDisable
  // and one OnDestroy.
  Object::Destroy(recorder);
  EXPECT_EQ(object->GetComponent<Recorder>(), recorder);
  engine.Step();
  // Start still runs for a component marked before its first frame, because the removal comes
  // after LateUpdate.
  EXPECT_EQ(Take(), (Calls{"r.Start", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
  EXPECT_FALSE(object->IsDestroyed());
  // The shared pointer keeps the C++ object in memory, but a destroyed component no longer has a
  // game object to return.
  EXPECT_THROW(recorder->gameObject(), NullReferenceException);

  // An object cannot lose its transform: the request ends in one logged error and the transform
  // stays.
  Object::Destroy(&object->transform());
  engine.Step();
  EXPECT_EQ(log->Texts(LogType::Error).size(), 1u);
  EXPECT_FALSE(object->transform().IsDestroyed());
}

TEST_F(SceneObjectsTest, ComponentRoutinesStopWithTheirObject) {
  auto object = GameObject::Create("o");
  auto recorder = object->AddComponent<Recorder>();
  int ticks = 0;
  // The counter comes in as a parameter because a coroutine copies its parameters into its frame.
  // A capture would live in the lambda object instead and would have to outlast the routine.
  auto loop = [](int* n) -> Routine {
    for (;;) {
      ++*n;
      co_yield nullptr;
    }
  };
  recorder->StartRoutine(loop(&ticks));
  engine.Step(2);
  // Three ticks from two frames: one run up to the first co_yield on starting, then one resumption
  // per Step.
  EXPECT_EQ(ticks, 3);
  object->SetActive(false);
  engine.Step(2);
  EXPECT_EQ(ticks, 3);
}

TEST_F(SceneObjectsTest, LookupsFollowTheHierarchy) {
  auto root = GameObject::Create("root");
  auto a = GameObject::Create("a", &root->transform());
  auto b = GameObject::Create("b", &a->transform());
  auto hidden = GameObject::Create("hidden", &root->transform());
  auto ra = a->AddComponent<Recorder>();
  auto rb = b->AddComponent<Recorder>();
  auto rh = hidden->AddComponent<Recorder>();
  hidden->SetActive(false);

  // Inactive objects are skipped unless the argument is true. In the full list `rb` precedes `rh`,
  // so a child's subtree is finished before its next sibling is visited.
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<std::shared_ptr<Recorder>>{ra, rb}));
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<std::shared_ptr<Recorder>>{ra, rb, rh}));
  // The search upwards begins at the object itself, so it finds `rb` and not the parent's `ra`.
  EXPECT_EQ(b->GetComponentInParent<Recorder>(), rb);
  EXPECT_EQ(root->transform().Find("a/b"), &b->transform());
  EXPECT_EQ(root->transform().Find("a/x"), nullptr);
  EXPECT_EQ(&b->transform().root(), &root->transform());
  EXPECT_EQ(hidden->transform().GetSiblingIndex(), 1);
  hidden->transform().SetAsFirstSibling();
  EXPECT_EQ(&root->transform().GetChild(0), &hidden->transform());
  // `b` lies below `root`, so this parent would close a cycle.
  EXPECT_THROW(root->transform().SetParent(&b->transform()), InvalidOperationException);
}

TEST_F(SceneObjectsTest, InstantiateCopiesTheTreeAndRemapsInternalReferences) {
  auto outsider = GameObject::Create("outsider")->AddComponent<Recorder>();
  auto prefab = GameObject::CreateTemplate("prefab");
  auto child = GameObject::Create("child", &prefab->transform());
  child->transform().SetLocalPosition({1, 2, 3});
  child->SetActive(false);
  auto linker = prefab->AddComponent<Linker>();
  linker->child = SharedOf(child->transform());
  linker->self = prefab;
  linker->outside = outsider;
  auto recorder = prefab->AddComponent<Recorder>();
  recorder->tag = "copied";
  // Discards the outsider's "r.Awake" and "r.OnEnable", so the next list shows what Instantiate
  // causes.
  Take();
  EXPECT_FALSE(prefab->activeInHierarchy());

  auto parent = GameObject::Create("parent");
  auto copy = Instantiate(*prefab, &parent->transform());
  // The first entry already carries the copied tag, so fields are copied before Awake runs on the
  // clone.
  EXPECT_EQ(Take(), (Calls{"copied.Awake", "copied.OnEnable"}));
  // The suffix goes to the root of the copy; the child below keeps its plain name.
  EXPECT_EQ(copy->name(), "prefab(Clone)");
  ASSERT_EQ(copy->transform().childCount(), 1);
  auto& childCopy = copy->transform().GetChild(0);
  EXPECT_EQ(childCopy.name(), "child");
  EXPECT_FALSE(childCopy.gameObject().activeSelf());
  EXPECT_EQ(childCopy.localPosition(), (Vector3{1, 2, 3}));

  auto copiedLinker = copy->GetComponent<Linker>();
  // References into the prefab's tree now point at the matching parts of the copy, the one to the
  // outsider is unchanged, and the prefab's own links are untouched.
  EXPECT_EQ(copiedLinker->child.get(), &childCopy);
  EXPECT_EQ(copiedLinker->self, copy);
  EXPECT_EQ(copiedLinker->outside, outsider);
  EXPECT_EQ(linker->child.get(), &child->transform());
  EXPECT_NE(copy->GetInstanceID(), prefab->GetInstanceID());

  // Cloning a component clones its whole object and returns the matching component. Without a
  // parent argument the copy is a root.
  auto byComponent = Instantiate(*recorder);
  EXPECT_EQ(byComponent->tag, "copied");
  EXPECT_EQ(byComponent->gameObject().transform().parent(), nullptr);
  // The template refers to itself; destroying it releases the cycle.
  Object::DestroyImmediate(prefab.get());
  EXPECT_TRUE(child->IsDestroyed());
}

TEST_F(SceneObjectsTest, WorldAndLocalPositionsCompose) {
  auto parent = GameObject::Create("parent");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  auto child = GameObject::Create("child", &parent->transform());
  child->transform().SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), turns to (0, 2, 0) and
  // moves to (10, 2, 0).
  const Vector3 world = child->transform().position();
  EXPECT_NEAR(world.x, 10, 1e-5);
  EXPECT_NEAR(world.y, 2, 1e-5);
  const Vector3 back = parent->transform().InverseTransformPoint(world);
  EXPECT_NEAR(back.x, 1, 1e-5);
  EXPECT_NEAR(back.y, 0, 1e-5);

  // Keeping the world placement without a parent turns the world values into the local ones: y 2,
  // scale 2, 90 degrees about z.
  child->transform().SetParent(nullptr, true);
  EXPECT_NEAR(child->transform().localPosition().y, 2, 1e-5);
  EXPECT_NEAR(child->transform().localScale().x, 2, 1e-5);
  EXPECT_NEAR(child->transform().localEulerAngles().z, 90, 1e-3);
  // With false the local values stay and the world ones change: local (10, 2, 0) now lands at (6,
  // 20, 0).
  child->transform().SetParent(&parent->transform(), false);
  EXPECT_NEAR(child->transform().localPosition().y, 2, 1e-5);
}

TEST_F(SceneObjectsTest, RectTransformLaysOutInsideItsParent) {
  auto canvas = GameObject::Create("canvas");
  auto root = canvas->AddComponent<RectTransform>();
  // The RectTransform takes the place of the plain Transform, and an object holds one at most, so
  // the second request returns null.
  EXPECT_EQ(&canvas->transform(), root.get());
  EXPECT_EQ(canvas->AddComponent<RectTransform>(), nullptr);
  root->SetSizeDelta({800, 600});

  auto panel = GameObject::Create("panel", root.get());
  auto rect = panel->AddComponent<RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetSizeDelta({-100, 50});
  rect->SetAnchoredPosition({0, 20});
  // The anchors span the parent's full width and none of its height: 800 * 1 - 100 = 700 wide and
  // 600 * 0 + 50 = 50 high. The pivot at half the width puts the left edge at -350.
  EXPECT_EQ(rect->rect(), (Rect{-350, 0, 700, 50}));
  // The parent's bottom edge is at -300 from its central pivot; the anchored offset of 20 gives
  // -280.
  EXPECT_EQ(rect->localPosition(), (Vector3{0, -280, 0}));
  // Setting the local position works backwards: -200 less the anchor reference of -300 leaves an
  // anchored y of 100.
  rect->SetLocalPosition({10, -200, 5});
  EXPECT_EQ(rect->anchoredPosition(), (Vector2{10, 100}));
}

TEST_F(SceneObjectsTest, ScenesLoadSinglyOrAdditivelyWithDeferredActivation) {
  // The tag is assigned after AddComponent returns, yet the test expects "a.Awake": during a load,
  // Awake waits until this function has built its objects.
  SceneManager::RegisterScene("A", [](Scene) { GameObject::Create("a")->AddComponent<Recorder>()->tag = "a"; });
  SceneManager::RegisterScene("B", [](Scene) { GameObject::Create("b")->AddComponent<Recorder>()->tag = "b"; });
  std::vector<std::string> events;
  SceneManager::sceneLoaded() += [&](Scene s, LoadSceneMode) { events.push_back("loaded " + s.name()); };
  SceneManager::sceneUnloaded() += [&](Scene) { events.push_back("unloaded"); };

  auto keeper = GameObject::Create("keeper");
  // Takes the object out of reach of the single loads below, which destroy what belongs to the
  // scenes they replace.
  SceneManager::DontDestroyOnLoad(*keeper);
  EXPECT_TRUE(keeper->IsPersistent());

  const Scene a = SceneManager::LoadScene("A");
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
  EXPECT_EQ(SceneManager::GetActiveScene(), a);

  auto op = SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
  // Holds the load at 0.9 progress: B is not counted as a scene until activation is allowed and
  // another Step has run.
  op->SetAllowSceneActivation(false);
  engine.Step();
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  Take();
  op->SetAllowSceneActivation(true);
  engine.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->AsTask().IsCompletedSuccessfully());
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  // An additive load leaves the active scene as it was; the role passes to B once A is unloaded.
  EXPECT_EQ(SceneManager::GetActiveScene(), a);
  EXPECT_EQ(op->scene().name(), "B");

  auto unload = SceneManager::UnloadSceneAsync(a);
  engine.Step();
  EXPECT_TRUE(unload->isDone());
  EXPECT_FALSE(a.IsValid());
  EXPECT_EQ(SceneManager::GetActiveScene(), op->scene());
  // B is now the last scene, and the last one may not be unloaded.
  EXPECT_THROW(SceneManager::UnloadSceneAsync(op->scene()), InvalidOperationException);

  SceneManager::LoadScene("A");
  EXPECT_FALSE(keeper->IsDestroyed());
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  // A single load reports the old scene's unloading first. The opening "unloaded" is the scene
  // that existed before A; the last two belong to A's explicit unload and to B being replaced.
  EXPECT_EQ(events, (Calls{"unloaded", "loaded A", "loaded B", "unloaded", "unloaded", "loaded A"}));
  EXPECT_THROW(SceneManager::LoadScene("missing"), ArgumentException);
}

// Uses no fixture because the driver itself has to end within the test. Its end destroys the
// scene's objects even while a shared pointer holds one, and the next driver starts with an empty
// scene.
TEST(SceneWorld, BelongsToTheFrameLoop) {
  std::shared_ptr<GameObject> survivor;
  {
    FrameDriver engine;
    survivor = GameObject::Create("x");
  }
  EXPECT_TRUE(survivor->IsDestroyed());
  FrameDriver engine;
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

}  // namespace
}  // namespace platform::engine
