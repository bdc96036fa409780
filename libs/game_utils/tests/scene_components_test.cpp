/*
 * Runs the scene components and helpers on real game objects, with a frame driver that advances
 * time only when a test steps it. A typical test builds an object, wires its component's fields,
 * triggers the behaviour and then checks the resulting state. Where wiring must precede
 * activation, the object is kept inactive until its fields are set. Destruction and animation are
 * checked after a step, because their effects are expected once frames have run.
 */
#include "libs/game_utils/scene_components.h"

#include <gtest/gtest.h>

#include "libs/game_utils/collections_extensions.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"

namespace Quellbay::Utils {
namespace {

using platform::engine::GameObject;
using platform::engine::Object;

// GoogleTest builds a new fixture for each test, so frame time starts afresh. The driver is
// declared first and is thus destroyed after the log capture.
class SceneComponentsTest : public ::testing::Test {
 protected:
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
};

// The parts list and callback are set while the object is inactive, so both are in place when it
// becomes active. The callback runs once when the third part completes; further completions are
// ignored until Reset, after which all three must complete again.
TEST_F(SceneComponentsTest, AggregatorFiresOnTheLastCompletionOnly) {
  auto object = GameObject::Create("ui");
  object->SetActive(false);
  std::vector<std::shared_ptr<AnimationEvents>> parts;
  for (int i = 0; i < 3; ++i) parts.push_back(GameObject::Create("part", &object->transform())->AddComponent<AnimationEvents>());
  auto aggregator = object->AddComponent<AnimationEventsAggregator>();
  aggregator->_animationEvents = parts;
  int fired = 0;
  aggregator->Initialize([&] { ++fired; });
  object->SetActive(true);

  parts[0]->OnComplete();
  parts[1]->OnComplete();
  EXPECT_EQ(fired, 0);
  // The last completion arrives as a named animator event instead of a direct call, which shows
  // that the event reaches the AnimationEvents component on the same object.
  parts[2]->gameObject().AddComponent<platform::ui::Animator>()->FireEvent("OnComplete");
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(aggregator->IsAllEventsFired());
  parts[0]->OnComplete();
  EXPECT_EQ(fired, 1);
  aggregator->Reset();
  for (auto& p : parts) p->OnComplete();
  EXPECT_EQ(fired, 2);
}

// Removing an override that was never applied must leave the canvas unchanged. The second
// override, 60, must not replace the remembered state: removal brings back order 3, not 50.
TEST_F(SceneComponentsTest, SortingOverrideRestoresTheObjectAsItWas) {
  auto own = GameObject::Create("own");
  auto canvas = own->AddComponent<platform::ui::Canvas>();
  canvas->SetSortingOrder(3);
  auto overrider = own->AddComponent<SortingOrderOverrider>();
  overrider->RemoveSortingOrderOverride();
  overrider->OverrideSortingOrder(50);
  EXPECT_TRUE(canvas->overrideSorting());
  EXPECT_EQ(canvas->sortingOrder(), 50);
  overrider->OverrideSortingOrder(60);
  overrider->RemoveSortingOrderOverride();
  EXPECT_FALSE(canvas->overrideSorting());
  EXPECT_EQ(canvas->sortingOrder(), 3);

  // With no canvas to borrow, the overrider adds one and reuses it for the second override, so the
  // count stays at 1. Removal takes the added canvas away again, which is checked after a step.
  auto bare = GameObject::Create("bare");
  auto bareOverrider = bare->AddComponent<SortingOrderOverrider>();
  bareOverrider->OverrideSortingOrder(50);
  bareOverrider->OverrideSortingOrder(70);
  EXPECT_EQ(bare->GetComponents<platform::ui::Canvas>().size(), 1u);
  EXPECT_EQ(bare->GetComponent<platform::ui::Canvas>()->sortingOrder(), 70);
  bareOverrider->RemoveSortingOrderOverride();
  engine.Step();
  EXPECT_EQ(bare->GetComponent<platform::ui::Canvas>(), nullptr);
  EXPECT_EQ(bare->GetComponent<platform::ui::GraphicRaycaster>(), nullptr);
}

// After the starting frame, a measurement completes on the 21st frame. Those 21 frames of 0.05 s
// last 1.05 s, so the stopwatch figure is 20 / 1.05 = 19.05, while the delta-time figure is 1 /
// 0.05 = 20.
TEST_F(SceneComponentsTest, FpsOverlayMeasuresEveryPeriodPlusOneFrames) {
  platform::engine::Application::SetVersion("1.2.3");
  auto object = GameObject::Create("fps");
  auto text = object->AddComponent<platform::ui::Text>();
  auto overlay = object->AddComponent<FpsCounterOverlay>();
  overlay->output = text;
  engine.Step(1, 0.1f);  // the first measurement starts the stopwatch
  engine.Step(21, 0.05f);
  EXPECT_FLOAT_EQ(overlay->LastDeltaTimeFps(), 20.0f);
  EXPECT_NEAR(overlay->LastFps(), 20.0f / 1.05f, 0.01f);
  EXPECT_EQ(text->text(), " StopwatchFps:19.05 Fps:20 Build:1.2.3");
  // Twenty faster frames are one short of a new measurement, so the old figure stays. The next
  // frame completes it and gives 1 / 0.025 = 40.
  engine.Step(20, 0.025f);
  EXPECT_FLOAT_EQ(overlay->LastDeltaTimeFps(), 20.0f);
  engine.Step(1, 0.025f);
  EXPECT_NEAR(overlay->LastDeltaTimeFps(), 40.0f, 0.01f);
}

// Paths join the names from the root down with slashes, for a game object or a transform alike.
// The component lookup from leaf climbs past mid, which has no match, to root.
TEST_F(SceneComponentsTest, PathsParentsAndEngineNullable) {
  auto root = GameObject::Create("root");
  auto mid = GameObject::Create("mid", &root->transform());
  auto leaf = GameObject::Create("leaf", &mid->transform());
  auto marker = root->AddComponent<TransformDebugger>();
  EXPECT_EQ(SceneObjectUtils::GetFullScenePath(*root), "root");
  EXPECT_EQ(SceneObjectUtils::GetFullScenePath(leaf->transform()), "root/mid/leaf");
  EXPECT_EQ(SceneObjectUtils::GetComponentInParentsRecursive<TransformDebugger>(*leaf), marker);
  root->AddComponent<TransformDebugger>();
  EXPECT_THROW(SceneObjectUtils::GetComponentInParentsRecursive<TransformDebugger>(*root),
               platform::NullReferenceException);

  // Destroying an object does not clear the shared pointers to it. EngineNullable turns a pointer
  // to a destroyed object into null, returns a live one unchanged and accepts a null pointer.
  EXPECT_EQ(EngineNullable(leaf), leaf);
  Object::Destroy(leaf);
  engine.Step();
  EXPECT_NE(leaf, nullptr);
  EXPECT_EQ(EngineNullable(leaf), nullptr);
  EXPECT_EQ(EngineNullable(std::shared_ptr<GameObject>()), nullptr);
}

// The composite shares the tween list and reads it again on each Dispose, so a tween added after
// the first call is stopped by the second. Null tweens are skipped, and disposing stops a tween
// without running its completion callback.
TEST_F(SceneComponentsTest, CompositeDisposableWalksItsSequenceAnew) {
  int disposed = 0;
  auto tweens = std::make_shared<std::vector<platform::ui::TweenPtr>>();
  tweens->push_back(platform::ui::Tweens::Float(0, 1, 1.0f, [](float) {}));
  tweens->push_back(nullptr);
  int completed = 0;
  tweens->front()->OnComplete([&] { ++completed; });
  auto composite = CompositeDisposableExtensions::ToCompositeDisposable(tweens);
  composite.Dispose();
  EXPECT_FALSE(tweens->front()->IsActive());
  EXPECT_EQ(completed, 0);
  tweens->push_back(platform::ui::Tweens::Float(0, 1, 1.0f, [](float) {}));
  composite.Dispose();
  EXPECT_FALSE(tweens->back()->IsActive());

  CompositeDisposable plain(std::vector<platform::DisposablePtr>{platform::Disposable::Create([&] { ++disposed; })});
  plain.Dispose();
  EXPECT_EQ(disposed, 1);
  // Unlike the tween sequence, a plain list of disposables does not tolerate a null entry.
  EXPECT_THROW(CompositeDisposable(std::vector<platform::DisposablePtr>{nullptr}).Dispose(), platform::NullReferenceException);

  std::vector<platform::ui::TweenPtr> list;
  Track(platform::ui::Tweens::Float(0, 5, 1.0f, [](float) {}), list);
  float last = 0;
  Track(platform::ui::Tweens::Float(0, 5, 1.0f, [&](float v) { last = v; }), list);
  list.push_back(nullptr);
  // Passing true finishes the tweens before they are dropped: the setter receives the end value 5
  // although no frame has run. The null entry is tolerated and the list ends up empty.
  KillTweensAndKill(list, true);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(last, 5);
}

// One state accepts a single subscriber; a second subscription throws and leaves the first
// working. The animator is assigned to both components before the object is activated.
TEST_F(SceneComponentsTest, StateListenerFiresOnEachEntryAndKeeperKeepsState) {
  auto object = GameObject::Create("a");
  object->SetActive(false);
  auto animator = object->AddComponent<platform::ui::Animator>();
  animator->AddTransition("Idle", "Deactivated", "Hide");
  animator->AddTransition("Deactivated", "Idle", "Show");
  auto listener = object->AddComponent<AnimatorStateListener>();
  listener->_animator = animator;
  object->AddComponent<AnimatorStateKeeper>()->_animator = animator;
  int deactivated = 0;
  listener->Subscribe(platform::ui::Animator::StringToHash("Deactivated"), [&] { ++deactivated; });
  EXPECT_THROW(listener->Subscribe(platform::ui::Animator::StringToHash("Deactivated"), [] {}), platform::ArgumentException);
  object->SetActive(true);
  EXPECT_TRUE(animator->keepAnimatorStateOnDisable);

  // The path is Hide, Show, Hide, so Deactivated is entered twice. Resting there for several
  // frames after the first Hide must not count again.
  engine.Step();
  animator->SetTrigger("Hide");
  engine.Step(3);
  animator->SetTrigger("Show");
  engine.Step();
  animator->SetTrigger("Hide");
  engine.Step();
  EXPECT_EQ(deactivated, 2);

  auto trigger = GameObject::Create("t");
  int called = 0;
  trigger->AddComponent<DestroyCallbackTrigger>()->DestroyCallback = [&] { ++called; };
  Object::Destroy(trigger);
  engine.Step();
  EXPECT_EQ(called, 1);
}

// The memento captures the rectangle when constructed, so it has to be created before the pivot,
// scale and rotation are changed.
TEST_F(SceneComponentsTest, RectMementoAndSnapToY) {
  auto view = GameObject::Create("view");
  auto viewRect = view->AddComponent<platform::engine::RectTransform>();
  viewRect->SetSizeDelta({100, 100});
  auto content = GameObject::Create("content", viewRect.get())->AddComponent<platform::engine::RectTransform>();
  content->SetSizeDelta({100, 1000});
  UiRectMemento memento(content);
  content->SetPivot({0, 1});
  content->SetLocalScale({2, 2, 2});
  content->SetLocalEulerAngles({0, 0, 30});
  // The scroll part below depends on this reset: with the scale still at 2 and the rotation in
  // place, the row would no longer lie 300 units straight below the content's origin.
  memento.ResetToDefault();
  EXPECT_EQ(content->pivot(), (platform::engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(content->localScale(), (platform::engine::Vector3{1, 1, 1}));
  EXPECT_NEAR(content->localEulerAngles().z, 0, 1e-4);

  auto scroll = view->AddComponent<platform::ui::ScrollRect>();
  scroll->content = content;
  scroll->viewport = viewRect;
  // Leftover velocity would keep moving the content while it snaps, so the test starts with some
  // and expects zero afterwards.
  scroll->SetVelocity({0, 50});
  auto row = GameObject::Create("row", content.get());
  row->transform().SetLocalPosition({0, -300, 0});
  // The row is 300 below the content's origin, so the content must rise to 300 to bring it level.
  // The task has completed after five frames, or 0.25 s; the final position is checked one second
  // later.
  auto snap = ScrollViewExtensions::SnapToY(scroll, row->transform().position(), 100, 0.5f,
                                            platform::engine::AnimationCurve::Linear(0, 0, 1, 1));
  engine.Step(5, 0.05f);
  EXPECT_TRUE(snap.IsCompletedSuccessfully());
  EXPECT_EQ(scroll->velocity(), (platform::engine::Vector2{}));
  engine.Step(20, 0.05f);
  EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3);
}

}  // namespace
}  // namespace Quellbay::Utils
