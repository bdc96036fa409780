// Rect-transform deltas, placements beside a target and rectangle measures.
#include <cmath>

#include "game/ui/testing/popup_test_support.h"
#include "game/ui/toolkit/rect_transform_delta.h"
#include "game/ui/toolkit/rect_transform_struct.h"
#include "game/ui/toolkit/ui_utils.h"
#include "platform/engine/transform.h"
#include "platform/testing/vector_expectations.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using engine::Quaternion;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Builds small trees of UI rectangles and compares what the geometry helpers compute with values
// worked out by hand. The tests go from copying a rectangle's settings, whole or in part, through
// placing an item beside a target, to measuring sizes, bounds and canvas scale, and end with
// pointer callbacks and a counting text. Results that pass through rotation or scaling are
// compared within this tolerance; values that are merely copied are compared exactly.
constexpr float kTolerance = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what = {}) {
  platform::vector_expectations::ExpectNear(actual, expected, kTolerance, what);
}

class Geometry : public testing::UiTest {
 protected:
  // A UI rectangle of `size` at `position`, under `parent` when given.
  std::shared_ptr<RectTransform> MakeRect(const std::string& name, Vector2 size, Vector3 position = {},
                                          engine::Transform* parent = nullptr) {
    auto object = engine::GameObject::Create(name, parent);
    auto rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    // The position is set in world space after parenting, so a rectangle under a moved parent
    // still lands at the given point. Scaling, turning or moving the parent later carries the
    // child along, so the tests set up a parent first.
    rect->SetPosition(position);
    return rect;
  }
};

TEST_F(Geometry, ADeltaWithOnlyTheMinimumAnchorChangesNothingElse) {
  auto parent = MakeRect("parent", {400, 200});
  auto rect = MakeRect("rect", {50, 30}, {10, 20, 0}, parent.get());
  rect->SetPivot({0.2f, 0.7f});
  rect->SetLocalScale({2, 3, 1});
  // The snapshot is taken before the change and has all its fields filled in, which is why they
  // can be dereferenced below.
  const auto before = IRectTransformDeltaUtils::CreateLocalDelta(*rect);
  RectTransformDelta delta;
  delta.AnchorMin = {0, 0};
  // Fields left empty in the delta are skipped, not reset. The anchored position and the size
  // delta keep their numbers, although the rectangle they describe shifts because they are now
  // measured from another anchor.
  IRectTransformDeltaUtils::SetupRect(delta, *rect);
  EXPECT_EQ(rect->anchorMin(), (Vector2{0, 0}));
  EXPECT_EQ(rect->anchorMax(), *before.AnchorMax);
  EXPECT_EQ(rect->anchoredPosition(), *before.AnchoredPosition);
  EXPECT_EQ(rect->sizeDelta(), *before.SizeDelta);
  EXPECT_EQ(rect->pivot(), *before.Pivot);
  EXPECT_EQ(rect->localScale(), *before.LocalScale);
  EXPECT_EQ(rect->localRotation(), *before.LocalRotation);
}

TEST_F(Geometry, AWorldDeltaLandsOnTheSameSpotUnderAnotherParent) {
  auto first = MakeRect("first parent", {400, 300}, {100, 50, 0});
  auto second = MakeRect("second parent", {200, 200}, {-300, 80, 0});
  // The second parent differs in place, scale and turn, so copying local numbers alone could not
  // bring the copy to the source's spot.
  second->SetLocalScale({0.5f, 2, 1});
  second->SetLocalRotation(Quaternion::Euler(0, 0, 30));
  auto source = MakeRect("source", {60, 40}, {140, 90, 0}, first.get());
  source->SetPivot({0, 1});
  source->SetAnchorMin({0.5f, 0.5f});
  source->SetAnchorMax({0.5f, 0.5f});
  source->SetLocalRotation(Quaternion::Euler(0, 0, 45));
  auto copy = MakeRect("copy", {10, 10}, {}, second.get());

  const auto delta = IRectTransformDeltaUtils::CreateWorldPosAndLocalDelta(*source);
  // The world position stands in for the local and anchored ones. If those were filled in as well,
  // they would compete with it under the new parent.
  EXPECT_FALSE(delta.LocalPosition || delta.AnchoredPosition || delta.Rotation);
  IRectTransformDeltaUtils::SetupFromIRectTransformDelta(*copy, delta);

  ExpectNear(copy->position(), source->position());
  EXPECT_EQ(copy->sizeDelta(), source->sizeDelta());
  EXPECT_EQ(copy->pivot(), source->pivot());
  EXPECT_EQ(copy->anchorMin(), source->anchorMin());
  EXPECT_EQ(copy->anchorMax(), source->anchorMax());
  // The rotation travels as a local value: the copy is turned by 45 degrees inside a parent turned
  // by 30, so its world rotation differs from the source's.
  EXPECT_EQ(copy->localRotation(), source->localRotation());
}

TEST_F(Geometry, AnchorsAppliedLastMoveTheRectByTheirShift) {
  auto parent = MakeRect("parent", {400, 200});
  auto rect = MakeRect("rect", {50, 50}, {}, parent.get());
  RectTransformDelta delta;
  // With the anchors still centred this gives an anchored position of (30, 40). Measured
  // afterwards from the parent's lower left corner at (-200, -100), the same numbers mean (-170,
  // -60).
  delta.Position = Vector3{30, 40, 0};
  delta.AnchorMin = Vector2{0, 0};
  delta.AnchorMax = Vector2{0, 0};
  IRectTransformDeltaUtils::SetupRect(delta, *rect);
  // The anchored position found for the centred anchors is kept, so the rect
  // moves by the anchor shift: half the parent's size.
  ExpectNear(rect->position(), {30 - 200, 40 - 100, 0});
}

TEST_F(Geometry, AStructIsAppliedWithItsWorldRotationLast) {
  auto parent = MakeRect("parent", {400, 200});
  parent->SetLocalRotation(Quaternion::Euler(0, 0, 30));
  auto rect = MakeRect("rect", {50, 50}, {}, parent.get());
  RectTransformStruct s;
  s.Position = {5, 5, 2};
  // The anchored x and y win over the 5, 5 in Position, while the depth comes from Position's 2.
  // The 99 is a marker that must not turn up in the result.
  s.AnchoredPosition = {12, -7, 99};
  s.RotationEuler = {0, 0, 90};
  s.SizeDelta = {70, 20};
  s.Scale = {1, 2, 1};
  s.Pivot = {0, 0};
  s.AnchorMin = {0.5f, 0.5f};
  s.AnchorMax = {0.5f, 0.5f};
  RectTransformStructExtension::ApplyRectTransform(*rect, s);
  EXPECT_EQ(rect->anchoredPosition(), (Vector2{12, -7}));
  EXPECT_FLOAT_EQ(rect->localPosition().z, 2);
  EXPECT_EQ(rect->sizeDelta(), (Vector2{70, 20}));
  EXPECT_NEAR(rect->eulerAngles().z, 90, kTolerance);
  // The struct's 90 degrees are a world angle, so under a parent turned by 30 the local angle has
  // to be 60.
  EXPECT_NEAR(rect->localEulerAngles().z, 60, kTolerance);
}

// Target 100 x 40 at (0, 0), item 20 x 10 with its pivot in the middle.
TEST_F(Geometry, ItemsArePlacedOutsideEachSideOfTheTarget) {
  struct Row {
    OffsetPosition side;
    bool applyRotation;
    Vector3 position;
    float angle;
  };
  // Indent 10 at canvas scale 2 adds 20 beyond edge contact.
  const std::vector<Row> rows{
      {OffsetPosition::Up, false, {0, 20 + 5 + 20, 0}, 180},
      {OffsetPosition::Down, false, {0, -(20 + 5 + 20), 0}, 0},
      {OffsetPosition::Right, false, {50 + 10 + 20, 0, 0}, 90},
      {OffsetPosition::Left, false, {-(50 + 10 + 20), 0, 0}, 270},
      // Turned by 90 degrees, the item's height makes the horizontal gap.
      {OffsetPosition::Right, true, {50 + 5 + 20, 0, 0}, 90},
      {OffsetPosition::Left, true, {-(50 + 5 + 20), 0, 0}, 270},
      {OffsetPosition::Up, true, {0, 20 + 5 + 20, 0}, 180},
      {OffsetPosition::Center, false, {0, 0, 0}, 0},
  };
  // The sizes below are local: at scale 2 the target's 50 x 20 becomes 100 x 40 and the item's 10
  // x 5 becomes 20 x 10. The scaler component is what makes the canvas count towards the indent,
  // so 10 turns into 20.
  auto canvas = MakeRect("canvas", {1000, 1000});
  canvas->gameObject().AddComponent<platform::ui::CanvasScaler>();
  canvas->SetLocalScale({2, 2, 1});
  auto target = MakeRect("target", {50, 20}, {}, canvas.get());
  auto item = MakeRect("item", {10, 5}, {}, canvas.get());
  for (const auto& row : rows) {
    const std::string what = "side " + std::to_string(static_cast<int>(row.side)) + (row.applyRotation ? " turned" : "");
    const auto placed = RectsPositionAlgorithms::ApplyObjectOffsetPosition(*target, *item, row.side, 10, row.applyRotation);
    ExpectNear(placed.Position, row.position, what);
    ExpectNear(placed.RotationEuler, {0, 0, row.angle}, what);
    // The placement fills in position and rotation alone. Its scale and size stay zero, so
    // applying it as a complete struct would also write a zero size to the item.
    EXPECT_EQ(placed.Scale, Vector3{}) << what;
    EXPECT_EQ(placed.SizeDelta, Vector2{}) << what;
  }
}

// The item's present turn must be left out of the measurement. Above the target the gap is half
// the unturned height, 20 + 5; on the left the final turn lays the item on its side, so the height
// counts there too, 50 + 5. Measuring it as it stands at 90 degrees would give 20 + 10 above.
TEST_F(Geometry, AnItemIsMeasuredUnturnedWhateverItsCurrentTurn) {
  auto target = MakeRect("target", {100, 40}, {0, 0, 0});
  auto item = MakeRect("item", {20, 10});
  for (float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
    item->SetLocalRotation(Quaternion::Euler(0, 0, turn));
    const auto up = RectsPositionAlgorithms::ApplyObjectOffsetPosition(*target, *item, OffsetPosition::Up, 0, true);
    ExpectNear(up.Position, {0, 20 + 5, 0}, std::to_string(turn));
    const auto left = RectsPositionAlgorithms::ApplyObjectOffsetPosition(*target, *item, OffsetPosition::Left, 0, true);
    ExpectNear(left.Position, {-(50 + 5), 0, 0}, std::to_string(turn));
  }
}

TEST_F(Geometry, APlacementStartsFromTheTargetsMiddleAndKeepsItsDepth) {
  auto target = MakeRect("target", {100, 40}, {300, 200, 7});
  target->SetPivot({0, 1});  // the rect's middle is (50, -20) from its pivot
  auto item = MakeRect("item", {20, 10});
  const auto placed = RectsPositionAlgorithms::ApplyObjectOffsetPosition(*target, *item, OffsetPosition::Down, 0, false);
  // The target's middle is (350, 180) and its lower edge is at 160, so the item's centre goes to
  // 155. The depth of 7 is the target's; the item itself was at 0.
  ExpectNear(placed.Position, {350, 180 - 20 - 5, 7});
}

TEST_F(Geometry, NextPowerOfTwoIsCappedForTextures) {
  // A value that is already a power of two moves on to the next one, 2 to 4 and 1024 to 2048. The
  // result stays within 2 and 2048, so zero and negative numbers give 2 and 3000 gives 2048.
  const std::vector<std::pair<int, int>> rows{{0, 2}, {1, 2}, {2, 4}, {1000, 1024}, {1024, 2048}, {2048, 2048}, {3000, 2048}, {-5, 2}};
  for (const auto& [value, expected] : rows) EXPECT_EQ(PowerOfTwoUtils::GetNextPowerOfTwoValue(value), expected) << value;
}

TEST_F(Geometry, CanvasScaleMultipliesEveryScalerAboveTheRect) {
  auto outer = MakeRect("outer", {100, 100});
  outer->gameObject().AddComponent<platform::ui::CanvasScaler>();
  outer->SetLocalScale({0.5f, 0.5f, 0.5f});
  auto plain = MakeRect("plain", {100, 100}, {}, outer.get());
  plain->SetLocalScale({3, 3, 3});  // not a scaler: left out
  auto inner = MakeRect("inner", {100, 100}, {}, plain.get());
  inner->gameObject().AddComponent<platform::ui::CanvasScaler>();
  inner->SetLocalScale({2, 4, 1});
  auto leaf = MakeRect("leaf", {10, 10}, {}, inner.get());
  // The scalers give 0.5 * 2, 0.5 * 4 and 0.5 * 1 for the three axes. With no scaler above it, a
  // rectangle gets a scale of one and not zero.
  ExpectNear(UiUtils::GetCanvasScale(*leaf), {1, 2, 0.5f});
  ExpectNear(UiUtils::GetCanvasScale(*MakeRect("alone", {1, 1})), {1, 1, 1});
}

TEST_F(Geometry, MeasuresFollowScaleAndRotation) {
  auto parent = MakeRect("parent", {100, 100});
  parent->SetLocalScale({2, 2, 1});
  auto rect = MakeRect("rect", {40, 20}, {}, parent.get());
  // The world size is 80 x 40, so this pivot splits it into 20 to the left and 60 to the right, 10
  // below and 30 above. The pivot lies at the world origin, which puts the rectangle's lower left
  // corner at (-20, -10).
  rect->SetPivot({0.25f, 0.25f});
  const Vector2 size = UiUtils::GetWorldSizeRect(*rect);
  EXPECT_NEAR(size.x, 80, kTolerance);
  EXPECT_NEAR(size.y, 40, kTolerance);
  const Vector2 topLeft = UiUtils::GetTopLeftPivotSize(*rect);
  EXPECT_NEAR(topLeft.x, 20, kTolerance);
  EXPECT_NEAR(topLeft.y, 30, kTolerance);
  const Vector2 bottomRight = UiUtils::GetBottomRightPivotSize(*rect);
  EXPECT_NEAR(bottomRight.x, 60, kTolerance);
  EXPECT_NEAR(bottomRight.y, 10, kTolerance);
  const auto world = UiUtils::GetWorldRect(*rect);
  EXPECT_NEAR(world.x, -20, kTolerance);
  EXPECT_NEAR(world.y, -10, kTolerance);
  EXPECT_NEAR(world.width, 80, kTolerance);

  // Turned a quarter, the world size swaps its axes' signs and roles.
  rect->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  // The size is a signed difference between opposite corners. The 80 wide edge now points up and
  // the 40 high edge points left, giving (-40, 80); code that needs lengths has to take absolute
  // values.
  const Vector2 turned = UiUtils::GetWorldSizeRect(*rect);
  EXPECT_NEAR(turned.x, -40, kTolerance);
  EXPECT_NEAR(turned.y, 80, kTolerance);
}

TEST_F(Geometry, BoundsAndRealSizeIncludeChildRects) {
  auto rect = MakeRect("rect", {40, 20}, {500, 500, 0});
  rect->SetPivot({0, 0});
  // The bounds are in the rectangle's own space: the centre is half the size from the pivot
  // corner, and the world position of 500 plays no part.
  const auto bounds = UiUtils::GetBounds(*rect);
  ExpectNear(bounds.center, {20, 10, 0});
  ExpectNear(bounds.size, {40, 20, 0});

  auto child = MakeRect("child", {10, 10}, {}, rect.get());
  // MakeRect places things in world space, so the local position is set separately here.
  child->SetLocalPosition({60, 5, 0});  // spans 55 to 65 across, 0 to 10 up
  const Vector2 real = UiUtils::GetRealSize(*rect);
  EXPECT_NEAR(real.x, 65, kTolerance);  // from 0 to 65
  EXPECT_NEAR(real.y, 20, kTolerance);
}

TEST_F(Geometry, FitToCoversTheTargetWhateverTheParents) {
  auto a = MakeRect("a", {300, 300}, {40, -20, 0});
  a->SetLocalScale({2, 2, 1});
  a->SetLocalRotation(Quaternion::Euler(0, 0, 20));
  auto target = MakeRect("target", {30, 10}, {70, 30, 0}, a.get());
  target->SetPivot({0, 1});
  target->SetLocalScale({1.5f, 1, 1});
  auto b = MakeRect("b", {500, 500}, {-100, 100, 0});
  b->SetLocalScale({0.5f, 0.5f, 1});
  auto rt = MakeRect("rt", {1, 1}, {}, b.get());
  // The anchors start stretched across the parent's width, which would tie the rectangle's size to
  // its parent. FitTo has to bring them to the centre before a size can match the target.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 0});

  UiUtils::FitTo(*rt, *target);
  ExpectNear(rt->position(), target->position());
  ExpectNear(rt->lossyScale(), target->lossyScale());
  EXPECT_NEAR(rt->eulerAngles().z, target->eulerAngles().z, kTolerance);
  EXPECT_EQ(rt->anchorMin(), UiUtils::s_Center);
  EXPECT_EQ(rt->anchorMax(), UiUtils::s_Center);
  rt->GetWorldCorners(UiUtils::s_Corners);
  Vector3 rtCorners[4];
  // Both corner queries write to the same static array, so the first result is copied out before
  // the second overwrites it.
  std::copy(std::begin(UiUtils::s_Corners), std::end(UiUtils::s_Corners), rtCorners);
  target->GetWorldCorners(UiUtils::s_Corners);
  for (int i = 0; i < 4; ++i) ExpectNear(rtCorners[i], UiUtils::s_Corners[i], "corner " + std::to_string(i));
}

TEST_F(Geometry, PointerCallbacksAndCountingTexts) {
  auto object = engine::GameObject::Create("trigger");
  auto trigger = object->AddComponent<platform::ui::EventTrigger>();
  std::vector<std::string> calls;
  UiUtils::AddPointerCallback(*trigger, platform::ui::EventTriggerType::PointerDown, [&](auto&) { calls.push_back("down"); });
  UiUtils::AddPointerCallback(*trigger, platform::ui::EventTriggerType::PointerClick, [&](auto&) { calls.push_back("click"); });
  // The events are sent in the opposite order to the registrations, so the recorded order shows
  // that each callback answers its own event type.
  platform::ui::EventSystem::SendPointerClick(*object);
  platform::ui::EventSystem::SendPointerDown(*object);
  EXPECT_EQ(calls, (std::vector<std::string>{"click", "down"}));

  auto text = object->AddComponent<platform::ui::Text>();
  UiUtils::DOCountText(*text, "x{0}", 0, 10, 1.0f);
  // Here engine is the fixture's member, while engine:: still names the namespace. The count runs
  // evenly over one second, so 0.35 of it gives 3.5.
  engine.Step(1, 0.35f);
  EXPECT_EQ(text->text(), "x3");  // 3.5 truncated
  // This step runs past the end of the count, 1.35 seconds in all, and the text must stop at the
  // final value.
  engine.Step(1, 1.0f);
  EXPECT_EQ(text->text(), "x10");
}

}  // namespace
}  // namespace game::ui
