// The input lock with its holes, its raycaster companion and the
// single-hole blocker, driven by taps through the UI raycast.
#include "game/ui/testing/overlay_test_support.h"
#include "game/ui/toolkit/input_lock.h"
#include "platform/engine/log_console.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using engine::Quaternion;
using engine::RectTransform;
using engine::Vector2;
using platform::ui::InputButton;
using platform::ui::UiRaycaster;

// Each test starts with a 100 by 50 button centred at (400, 300), so it spans x 350 to 450 and y
// 275 to 325, and with a lock that is not yet active. Clicks on the button and outer clicks
// reported by the lock go to separate counters, so a tap can be traced to whichever of the two
// took it.
class InputLock : public testing::OverlayTest {
 protected:
  InputLock() {
    // The list is made before the lock because the lock is built on it. The fixture keeps its own
    // reference so that a test can hand the same holes to a second reader.
    holes = std::make_shared<HoleRects>();
    target = MakeButton("target", {100, 50}, {400, 300}, targetClicks);
    lock = MakeLock(holes);
    pool = lock->Pool();
    lock->OnOuterAreaClick += [this] { ++outerClicks; };
  }
  std::shared_ptr<RectTransform> TargetRect() { return target->gameObject().GetComponent<RectTransform>(); }
  std::vector<std::string> Warnings() const { return engineLog->Texts(engine::LogType::Warning); }

  std::shared_ptr<HoleRects> holes;
  std::shared_ptr<HoleRectsPool> pool;
  int targetClicks = 0;
  int outerClicks = 0;
  std::shared_ptr<platform::ui::Button> target;
  std::shared_ptr<InputLockController> lock;
};

// One hole a target however often it is asked for; no target, no hole and
// no lock over the whole screen.
TEST_F(InputLock, ASecondHoleOnOneTargetKeepsOneHoleAndActivates) {
  // `holes` is compared with both the pool's count and the lock's own count, and `warnings` is the
  // full expected list in order, so an extra warning fails the row as well.
  struct Row {
    const char* name;
    std::function<void()> make;
    size_t holes;
    bool active;
    std::vector<std::string> warnings;
  };
  // The row's lambda captures this pointer by reference, so it has to stay in scope until the loop
  // has run.
  const auto noObject = engine::GameObject::Create("no rect");
  const std::vector<Row> rows{
      {"the same target twice",
       [&] {
         lock->MakeHole(TargetRect());
         lock->Deactivate();  // refused: a hole is open
         lock->MakeHole(TargetRect());
       },
       1, true, {"Cannot deactivate while there are active holes"}},
      {"no rect", [&] { lock->MakeHole(std::shared_ptr<RectTransform>()); }, 0, false, {"Cannot make a hole without a rect"}},
      {"an object without a rect", [&] { lock->MakeHole(*noObject); }, 0, false, {"Cannot make a hole without a rect"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Drops what earlier rows logged, including anything their closing cleanup wrote, because the
    // warnings are compared as a whole list.
    engineLog->Clear();
    row.make();
    // The two counts are checked separately: a second hole taken from the pool for the same target
    // would show here even if the lock still counted one.
    EXPECT_EQ(pool->NumActive(), row.holes);
    EXPECT_EQ(lock->HoleCount(), static_cast<int>(row.holes));
    EXPECT_EQ(lock->IsActive(), row.active);
    EXPECT_EQ(Warnings(), row.warnings);
    // The rows share one lock. Without this the first row's hole would still be open in the
    // second, which expects no holes and an inactive lock.
    lock->RemoveHolesAndDeactivate();
  }
}

// Two different refusals are covered: an open hole blocks only deactivation, while the state lock
// blocks activation and deactivation alike. Each refusal leaves the state as it was and logs a
// warning.
TEST_F(InputLock, DeactivationWaitsForTheHolesAndTheStateLockRefusesBothWays) {
  lock->MakeHole(TargetRect());
  lock->Deactivate();
  EXPECT_TRUE(lock->IsActive());
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Cannot deactivate while there are active holes"}));
  lock->RemoveHole(*MakeRect("other", {10, 10}, {0, 0}));  // no hole: nothing
  EXPECT_EQ(lock->HoleCount(), 1);
  // Removing the holes first is what lets this call succeed where the plain Deactivate above was
  // refused.
  lock->RemoveHolesAndDeactivate();
  EXPECT_FALSE(lock->IsActive());
  EXPECT_EQ(pool->NumActive(), 0u);

  // From here on only the warnings of the state lock are collected.
  engineLog->Clear();
  lock->ToggleLockState(true);
  lock->Activate();
  EXPECT_FALSE(lock->IsActive());
  lock->MakeHole(TargetRect());  // recorded, activation refused
  EXPECT_EQ(lock->HoleCount(), 1);
  EXPECT_FALSE(lock->IsActive());
  lock->ToggleLockState(false);
  lock->Activate();
  // With no hole left, the refusal of the next Deactivate can only come from the state lock.
  // Removing the holes does not itself switch the lock off, as the check after it shows.
  lock->RemoveAllHoles();
  lock->ToggleLockState(true);
  lock->Deactivate();
  EXPECT_TRUE(lock->IsActive());
  // In order: the explicit Activate, the activation that MakeHole attempts by itself, and the last
  // Deactivate.
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Trying to activate input lock controller but its state is locked",
                                                  "Trying to activate input lock controller but its state is locked",
                                                  "Trying to deactivate input lock controller but its state is locked"}));
}

// The hole takes the target's bounds, so its right edge lies at x 450. A tap at 420 goes through
// to the button and one at 460 is taken by the lock.
TEST_F(InputLock, TapsPassOnlyThroughHolesAndPrimaryTapsBesideThemAreOuterClicks) {
  // Without the lock the button takes the tap.
  UiRaycaster::Tap({400, 300});
  EXPECT_EQ(targetClicks, 1);
  lock->MakeHole(TargetRect());
  // The two counts are what a single tap adds, since both counters are reset before each row.
  struct Row {
    Vector2 at;
    InputButton button;
    int targetClicks;
    int outerClicks;
  };
  const std::vector<Row> rows{
      {{420, 310}, InputButton::Left, 1, 0},    // in the hole: reaches the element
      {{800, 300}, InputButton::Left, 0, 1},    // beside it: one outer click
      {{800, 300}, InputButton::Right, 0, 0},   // secondary button: nothing
      {{460, 300}, InputButton::Left, 0, 1},    // just past the right edge
  };
  for (const auto& row : rows) {
    targetClicks = outerClicks = 0;
    UiRaycaster::Tap(row.at, row.button);
    EXPECT_EQ(targetClicks, row.targetClicks) << row.at.x;
    EXPECT_EQ(outerClicks, row.outerClicks) << row.at.x;
  }
  // A button the lock covers never sees a tap.
  int coveredClicks = 0;
  // A new button comes last among its siblings and would be drawn over the earlier ones. Moved to
  // the front of the list, it lies beneath the lock.
  MakeButton("covered", {50, 50}, {1000, 800}, coveredClicks)->transform().SetAsFirstSibling();
  UiRaycaster::Tap({1000, 800});
  EXPECT_EQ(coveredClicks, 0);
}

TEST_F(InputLock, AHoleFollowsItsTargetFromTheNextFrame) {
  lock->MakeHole(TargetRect());
  auto rect = TargetRect();
  // Width 100 doubled is 200 along the target's own x axis, which the quarter turn makes vertical.
  // The result spans x 1175 to 1225 and y 600 to 800.
  rect->SetPosition({1200, 700, 0});
  rect->SetLocalScale({2, 1, 1});
  rect->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  // Not yet followed: the tap at the new place is swallowed.
  UiRaycaster::Tap({1200, 700});
  EXPECT_EQ(targetClicks, 0);
  // One frame is enough for the hole to take over the new position, scale and rotation together.
  engine.Step();
  // Turned a quarter and doubled in width, the target now spans 50 across
  // and 200 up.
  outerClicks = 0;
  // Both points lie near the ends of the turned shape. A hole that followed the position and scale
  // but not the rotation would span y 675 to 725 and miss them.
  for (Vector2 at : {Vector2{1200, 790}, Vector2{1220, 610}}) UiRaycaster::Tap(at);
  EXPECT_EQ(targetClicks, 2);
  // This is 15 past the right edge at 1225, yet inside the 200 width the hole would have without
  // the turn.
  UiRaycaster::Tap({1240, 700});
  EXPECT_EQ(outerClicks, 1);
}

TEST_F(InputLock, AHoleWhoseTargetIsDestroyedGoesBackToThePool) {
  auto doomed = MakeRect("doomed", {40, 40}, {100, 100});
  lock->MakeHole(doomed);
  lock->MakeHole(TargetRect());
  engine::Object::Destroy(&doomed->gameObject());
  // The test gives up its own reference too, so nothing here keeps the destroyed target's rect
  // alive.
  doomed.reset();
  // The frames give the destruction time to take effect and the lock time to notice it and return
  // the hole.
  engine.Step(2);
  EXPECT_EQ(lock->HoleCount(), 1);
  EXPECT_EQ(pool->NumActive(), 1u);
  // The remaining hole still works, and the gone one lets nothing through.
  UiRaycaster::Tap({100, 100});
  EXPECT_EQ(outerClicks, 1);
  lock->RemoveHolesAndDeactivate();
  EXPECT_FALSE(lock->IsActive());
}

// The lock itself is not activated here, so the companion alone decides whether the full-screen
// blocker takes a tap. With an empty list it lets everything by, and with a hole it blocks all but
// the hole.
TEST_F(InputLock, TheRaycasterCompanionBlocksOnlyOutsideTheSharedHoles) {
  int blockerClicks = 0;
  auto blocker = MakeButton("blocker", {1920, 1080}, {960, 540}, blockerClicks);
  blocker->gameObject().AddComponent<InputLockControllerRaycaster>()->Construct(holes);
  // No hole: every raycast passes the blocker.
  UiRaycaster::Tap({400, 300});
  UiRaycaster::Tap({900, 900});
  EXPECT_EQ(blockerClicks, 0);
  EXPECT_EQ(targetClicks, 1);
  // The entry is written straight into the shared list, pairing the target with a hole rect of the
  // same size and place. The companion must read the list at the tap, because it was constructed
  // while the list was empty.
  holes->Entries().push_back({TargetRect(), MakeRect("hole", {100, 50}, {400, 300})});
  UiRaycaster::Tap({400, 300});
  UiRaycaster::Tap({900, 900});
  EXPECT_EQ(blockerClicks, 1);
  EXPECT_EQ(targetClicks, 2);
}

TEST_F(InputLock, TheSingleHoleBlockerReportsClicksBesideItsHole) {
  int blockerOuter = 0;
  auto object = engine::GameObject::Create("blocker", canvas.get());
  auto rect = object->AddComponent<RectTransform>();
  rect->SetSizeDelta({1920, 1080});
  object->AddComponent<platform::ui::Image>();
  auto button = object->AddComponent<platform::ui::Button>();
  // Its size and place are only a start, since FitTo lays it over the target below.
  auto holeRect = MakeRect("own hole", {1, 1}, {0, 0});
  auto hole = object->AddComponent<UiRaycastHole>();
  // The hole's rect and the button are handed over before FitTo, which needs a rect to fit.
  hole->Setup(holeRect, button);
  hole->OnOuterAreaClick += [&] { ++blockerOuter; };
  hole->FitTo(*TargetRect());
  UiRaycaster::Tap({400, 300});
  UiRaycaster::Tap({1500, 200});
  EXPECT_EQ(targetClicks, 1);
  EXPECT_EQ(blockerOuter, 1);
}

// Three cases in turn: without a holder the element's own rect is returned, a holder with no
// reference falls back to the same rect, and a set reference replaces it.
TEST_F(InputLock, ElementsShowTheirHolderReferenceToOverlays) {
  auto element = MakeRect("element", {200, 200}, {500, 500});
  EXPECT_EQ(HighlightRectHolderUtils::GetHighlightRect(element->gameObject()), element);
  auto holder = element->gameObject().AddComponent<HighlightRectHolder>();
  EXPECT_EQ(HighlightRectHolderUtils::GetHighlightRect(*holder), element);  // reference unset
  auto frame = MakeRect("frame", {50, 50}, {500, 500}, element.get());
  holder->RectTransformReference = frame;
  EXPECT_EQ(HighlightRectHolderUtils::GetHighlightRect(element->gameObject()), frame);
}

}  // namespace
}  // namespace game::ui
