// Arrows beside elements, tap-point markers and the guided-tap dimming
// over the real lock, shadow and arrows.
#include "game/ui/testing/overlay_test_support.h"
#include "game/ui/toolkit/tap_points.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using engine::Quaternion;
using engine::RectTransform;
using engine::Vector2;
using platform::ui::UiRaycaster;

// Compares x and y of the world position to a hundredth of a unit; z is not checked.
void ExpectAt(const engine::Transform& t, Vector2 at, const std::string& what = {}) {
  EXPECT_NEAR(t.position().x, at.x, 1e-2) << what;
  EXPECT_NEAR(t.position().y, at.y, 1e-2) << what;
}

class Arrows : public testing::OverlayTest {
 protected:
  std::shared_ptr<ArrowsUiHighlightController> arrows = MakeArrows();
  // 100 x 40 at (500, 500): arrows of 40 x 60 stand 20 + 30 above or
  // 50 + 30 beside (turned, their height faces the element).
  std::shared_ptr<RectTransform> element = MakeRect("element", {100, 40}, {500, 500});
};

// Arrows are kept per element, not per side: asking for another side reuses the same arrow object
// and its follower. It also shows that an element can be named by its rect or by its game object.
TEST_F(Arrows, ASecondSideMovesTheOneArrowAndKeepsOneFollower) {
  arrows->HighlightUiElement(element, ArrowPosition::Up, false);
  engine.Step();
  auto arrow = arrows->ArrowOf(*element);
  ExpectAt(arrow->transform(), {500, 550}, "up");
  EXPECT_NEAR(arrow->transform().eulerAngles().z, 180, 1e-2);
  arrows->HighlightUiElement(element->gameObject(), ArrowPosition::Left, false);
  engine.Step();
  EXPECT_EQ(arrows->ArrowCount(), 1);
  EXPECT_EQ(arrows->RunningFollowers(), 1);
  EXPECT_EQ(arrows->ArrowOf(*element), arrow);
  // Beside the element the offset is half its width plus half the arrow's height: 500 - 50 - 30 =
  // 420.
  ExpectAt(arrow->transform(), {420, 500}, "left");
  EXPECT_NEAR(arrow->transform().eulerAngles().z, 270, 1e-2);
  EXPECT_EQ(arrows->Pool()->NumActive(), 1u);
}

TEST_F(Arrows, AMovingElementIsFollowedAtOnceAndRePlacedTheNextFrame) {
  arrows->HighlightUiElement(element, ArrowPosition::Down, false);
  engine.Step();
  auto arrow = arrows->ArrowOf(*element);
  ExpectAt(arrow->transform(), {500, 450});
  // Below: 500 - 20 - 30 = 450, from half the element's height of 40.
  element->SetPosition({800, 300, 0});
  element->SetSizeDelta({100, 100});  // a taller element needs a larger offset
  engine.Step();
  // The same frame keeps the old offset; the follower re-placed it already
  // before the late update, so the new offset shows at once too.
  ExpectAt(arrow->transform(), {800, 300 - 50 - 30});
  // Hiding one arrow ends its follower but leaves the overlay object on, while Hide further down
  // also switches the overlay off and returns the arrows to the pool.
  arrows->HideArrow(*element);
  EXPECT_EQ(arrows->RunningFollowers(), 0);
  EXPECT_TRUE(arrows->gameObject().activeSelf());  // the overlay stays
  arrows->HighlightUiElement(element, ArrowPosition::Up, false);
  arrows->Hide(false);
  EXPECT_FALSE(arrows->gameObject().activeSelf());
  EXPECT_EQ(arrows->ArrowCount(), 0);
  EXPECT_EQ(arrows->Pool()->NumActive(), 0u);
}

TEST_F(Arrows, TheStoredTurnKeepsOrTakesOutTheElementsRotation) {
  element->SetLocalRotation(Quaternion::Euler(0, 0, 30));
  arrows->HighlightUiElement(element, ArrowPosition::Down, false);
  EXPECT_NEAR(arrows->ArrowOf(*element)->Model().DeltaRect.RotationEuler.z, 0, 1e-2);
  auto other = MakeRect("other", {10, 10}, {100, 100});
  other->SetLocalRotation(Quaternion::Euler(0, 0, 30));
  arrows->HighlightUiElement(other, ArrowPosition::Up, true);
  // An upward arrow is turned by 180; taking out the element's own 30 leaves 150. The first
  // element, with the flag off and the arrow below, stores 0 despite the same rotation.
  EXPECT_NEAR(arrows->ArrowOf(*other)->Model().DeltaRect.RotationEuler.z, 150, 1e-2);
  EXPECT_NEAR(arrows->ArrowSize().y, 60, 1e-3);
}

TEST_F(Arrows, AGoneElementIsNoLongerFollowed) {
  arrows->HighlightUiElement(element, ArrowPosition::Up, false);
  engine.Step();
  engine::Object::Destroy(&element->gameObject());
  // The fixture's own reference goes too, so the test itself no longer keeps the destroyed element
  // alive.
  element.reset();
  engine.Step(2);
  EXPECT_EQ(arrows->RunningFollowers(), 0);
}

class TapPoints : public testing::OverlayTest {
 protected:
  TapPoints() {
    auto object = engine::GameObject::Create("points", canvas.get());
    object->AddComponent<RectTransform>();
    points = object->AddComponent<TapPointHighlightController>();
    auto* parent = &object->transform();
    // The pool makes its markers on demand, as children of the controller's object, and each
    // starts inactive. Being children is what lets the test find them from the controller.
    points->Construct(MakePool<TapPointsPool>([this, parent] {
      auto point = MakeRect("point", {30, 30}, {0, 0}, parent);
      point->gameObject().SetActive(false);
      return point->gameObject().AddComponent<TapPointHighlight>();
    }));
    // The controller starts hidden, so the test can see that showing a point switches it on.
    object->SetActive(false);
  }
  std::shared_ptr<TapPointHighlightController> points;
};

TEST_F(TapPoints, OneMarkerPerElementKeptOnItAndTheControllerHiddenWithAll) {
  auto a = MakeRect("a", {50, 50}, {100, 100});
  auto b = MakeRect("b", {50, 50}, {300, 100});
  points->ShowPoint(a);
  // A repeat for the same element adds no marker and only logs, so three calls leave two points.
  points->ShowPoint(a);
  points->ShowPoint(b);
  EXPECT_EQ(points->PointCount(), 2);
  EXPECT_EQ(engineLog->Texts(engine::LogType::Log), (std::vector<std::string>{"Transform already has point highlight"}));
  a->SetPosition({150, 120, 0});
  engine.Step();
  // Markers are matched by position, as the test has no handle on the one that belongs to this
  // element. Exactly one must have followed it to (150, 120).
  int onA = 0;
  for (const auto& p : points->gameObject().GetComponentsInChildren<TapPointHighlight>())
    if (std::abs(p->transform().position().x - 150) < 1e-3 && std::abs(p->transform().position().y - 120) < 1e-3) ++onA;
  EXPECT_EQ(onA, 1);
  points->HidePoint(*a);
  points->HidePoint(*b);
  // Hiding the points one by one leaves the controller on even with none left; only HideAllPoints
  // is seen to switch it off.
  EXPECT_TRUE(points->gameObject().activeSelf());
  points->ShowPoint(a);
  points->HideAllPoints();
  EXPECT_FALSE(points->gameObject().activeSelf());
  EXPECT_EQ(points->PointCount(), 0);
}

// Sets the dimming up over a target button and collects its three events in order. The button
// covers x from 860 to 1060 and y from 160 to 240, so taps at (200, 900) and (1500, 900) land
// beside it.
class Dimming : public TapPoints {
 protected:
  Dimming() {
    target = MakeButton("start", {200, 80}, {960, 200}, targetClicks);
    lock = MakeLock(std::make_shared<HoleRects>());
    auto host = engine::GameObject::Create("routines")->AddComponent<Quellbay::Utils::CoroutineManager>();
    mechanics = std::make_unique<TutorialScreenDimmingMechanics>(arrows, shadow, lock, points, host);
    mechanics->Dimmed += [this] { events.push_back("Dimmed"); };
    mechanics->Undimmed += [this] { events.push_back("Undimmed"); };
    mechanics->Stopped += [this] { events.push_back("Stopped"); };
  }
  std::shared_ptr<RectTransform> TargetRect() { return target->gameObject().GetComponent<RectTransform>(); }
  // Needs both: an arrow kept for the target and an overlay that is switched on.
  bool ArrowShown() { return arrows->gameObject().activeSelf() && arrows->ArrowOf(*TargetRect()) != nullptr; }

  std::shared_ptr<ShadowsUiHighlightController> shadow = MakeShadow(0.7f, 0.5f);
  std::shared_ptr<ArrowsUiHighlightController> arrows = MakeArrows();
  int targetClicks = 0;
  std::shared_ptr<platform::ui::Button> target;
  std::shared_ptr<InputLockController> lock;
  std::unique_ptr<TutorialScreenDimmingMechanics> mechanics;
  std::vector<std::string> events;
};

TEST_F(Dimming, ATapBesideTheTargetDimsForTwoSecondsOfGameTimeAndIgnoresTapsMeanwhile) {
  // The first flag shows the arrow from the start and the second puts a tap point on the target;
  // here only the point is wanted.
  mechanics->Start(TargetRect(), ArrowPosition::Up, false, true, false);
  // A tap on the target passes through the lock's hole to the button and does not dim.
  UiRaycaster::Tap({960, 200});
  EXPECT_EQ(targetClicks, 1);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(ArrowShown());
  EXPECT_EQ(points->PointCount(), 1);

  UiRaycaster::Tap({200, 900});
  EXPECT_EQ(events, (std::vector<std::string>{"Dimmed"}));
  EXPECT_TRUE(ArrowShown());
  EXPECT_EQ(shadow->CutOutCount(), 1);
  UiRaycaster::Tap({200, 900});
  engine.Step(10, 0.1f);
  // One second in, this tap must not restart the timer: the later steps add only 1.1 s of game
  // time, too little for a fresh two seconds.
  UiRaycaster::Tap({1500, 900});
  EXPECT_EQ(events, (std::vector<std::string>{"Dimmed"}));
  // Slow motion stretches the dimming: game time runs at half speed.
  engine::Time::SetTimeScale(0.5f);
  // Game time so far is 1.0 + 10 × 0.05 = 1.5 s, still short of two. The next 12 steps add 0.6 s
  // and pass it at 2.1 s.
  engine.Step(10, 0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"Dimmed"}));
  engine.Step(12, 0.1f);
  // The time scale is global, so it goes back to 1 for the steps and tests that follow.
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(events, (std::vector<std::string>{"Dimmed", "Undimmed"}));
  EXPECT_FALSE(arrows->gameObject().activeSelf());
  // Undimmed is reported before the shadow has gone; these frames let it finish fading.
  engine.Step(10, 0.1f);
  EXPECT_FALSE(shadow->gameObject().activeSelf());
  // Armed again.
  UiRaycaster::Tap({200, 900});
  EXPECT_EQ(events, (std::vector<std::string>{"Dimmed", "Undimmed", "Dimmed"}));
}

TEST_F(Dimming, AnArrowShownAtOnceStaysThroughTheDimming) {
  mechanics->Start(TargetRect(), ArrowPosition::Right, true, false, false);
  EXPECT_TRUE(ArrowShown());
  EXPECT_EQ(points->PointCount(), 0);
  UiRaycaster::Tap({200, 900});
  // 2.5 s is past the two-second dimming, so the arrow is checked after Undimmed.
  engine.Step(25, 0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"Dimmed", "Undimmed"}));
  EXPECT_TRUE(ArrowShown());
}

TEST_F(Dimming, StopWhileDimmedCancelsTheTimerFadesAndThenReportsStopped) {
  auto others = MakeRect("someone else's hole", {10, 10}, {50, 50});
  // A hole made outside the mechanics; Stop is expected to clear it along with the target's own.
  lock->MakeHole(others);
  mechanics->Start(TargetRect(), ArrowPosition::Up, false, true, false);
  UiRaycaster::Tap({200, 900});
  engine.Step(5, 0.1f);
  mechanics->Stop(true);
  EXPECT_FALSE(lock->IsActive());
  EXPECT_EQ(lock->HoleCount(), 0);
  EXPECT_EQ(points->PointCount(), 0);
  // Stopped is held back while the shadow still fades, so it is not in the list yet.
  EXPECT_EQ(events, (std::vector<std::string>{"Dimmed"}));
  EXPECT_TRUE(shadow->gameObject().activeSelf());  // still fading out
  // Three seconds outlast the 1.5 s the dimming had left, so a timer still running would have
  // added Undimmed to the list.
  engine.Step(30, 0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"Dimmed", "Stopped"}));
  EXPECT_FALSE(shadow->gameObject().activeSelf());
}

TEST_F(Dimming, StopWithTheShadowHiddenReportsStoppedAtOnce) {
  mechanics->Start(TargetRect(), ArrowPosition::Up, false, false, false);
  mechanics->Stop(false);
  EXPECT_EQ(events, (std::vector<std::string>{"Stopped"}));
  // Further frames must not report Stopped a second time.
  engine.Step(10, 0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"Stopped"}));
  // Disarmed: a tap lands on nothing of the lock's.
  UiRaycaster::Tap({200, 900});
  EXPECT_EQ(events, (std::vector<std::string>{"Stopped"}));
  // Lock works after Stop as well, and leaves no hole, not even for the target.
  mechanics->Lock();
  EXPECT_TRUE(lock->IsActive());
  EXPECT_EQ(lock->HoleCount(), 0);
}

}  // namespace
}  // namespace game::ui
