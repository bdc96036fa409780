// The reward icons' flights on the frame clock: the point mover's stagger,
// callbacks and reversal, the circle's point order and its refusals, the
// diagonal fan and the random cloud; and the icons, groups and pools they
// fly: returns one by one and all together, inner groups first, a second
// return refused, the reset on return and the idle limit.
#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/rewards_claim/fly_icon_group.h"
#include "game/ui/rewards_claim/fly_icons.h"
#include "game/ui/rewards_claim/icon_movers.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using engine::GameObject;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Orvendal::Logger::CapturingLogWriter;

// One simulated frame lasts 10 ms. Times below are checked to within 1.5 frames, that is 0.015 s,
// because a start or an arrival can only fall on a frame.
constexpr float kFrame = 0.01f;

// Compares each axis by itself with a tolerance of 0.001, which absorbs the rounding of float
// interpolation.
MATCHER_P(Near, expected, "") {
  return std::abs(arg.x - expected.x) < 1e-3f && std::abs(arg.y - expected.y) < 1e-3f && std::abs(arg.z - expected.z) < 1e-3f;
}

// Records the start of its flight.
class RecordingIcon final : public engine::Component, public IFlyIcon {
 public:
  RecordingIcon() = default;
  // Copies the base alone, so a copied icon starts with empty records. Declaring this constructor
  // removes the implicit default one, hence the line above.
  RecordingIcon(const RecordingIcon& other) : Component(other) {}
  // Adds one entry to each list per call, so the length of starts tells how often the mover gave
  // notice.
  void StartMove(float duration, EasingFunctions ease) override {
    starts.push_back(engine::Time::time());
    durations.push_back(duration);
    eases.push_back(ease);
  }
  std::vector<double> starts;
  std::vector<float> durations;
  std::vector<EasingFunctions> eases;
};

// Builds bare icons and moves game time in fixed frames, so that flights end at predictable
// moments. The tests call a mover once, step the clock and then read positions, scales and
// callbacks.
class RewardFlights : public testing::UiTest {
 protected:
  // With flying false the icon has no IFlyIcon component, so a mover finds nobody to notify.
  UiObject Icon(const std::string& name, bool flying = true) {
    auto icon = GameObject::Create(name);
    icon->AddComponent<engine::RectTransform>();
    if (flying) icon->AddComponent<RecordingIcon>();
    return icon;
  }
  std::vector<UiObject> Icons(int count) {
    std::vector<UiObject> icons;
    for (int i = 0; i < count; ++i) icons.push_back(Icon("Icon" + std::to_string(i)));
    return icons;
  }
  double Since() const { return engine::Time::time() - start; }
  // Gives up after 500 frames, or 5 s of game time, and returns false. Before a dot, engine is the
  // base fixture's member; before a double colon it is the namespace.
  bool StepUntil(const std::function<bool()>& done, int frames = 500) { return engine.StepUntil(done, frames, kFrame); }
  // Rounds to the nearest frame, because a float division may end just below a whole number and a
  // plain cast would lose a frame: 0.3 s has to give 30 frames.
  void StepFor(float seconds) { engine.Step(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

  double start = engine::Time::time();
};

TEST_F(RewardFlights, ThePointMoverStaggersTheIconsAndReportsEachArrivalAndTheLastOnce) {
  auto icons = Icons(3);
  std::vector<std::string> arrivals;
  std::vector<double> arrivalTimes;
  int all = 0;
  FlyData data;
  data.Target = {300, 200, 0};
  // Icon number i starts at i * 0.1 s and flies for 0.5 s, so the arrivals fall at 0.5, 0.6 and
  // 0.7 s. The last value is the final scale in x and y; z stays 1.
  data.FlySettings = {0.5f, EasingFunctions::QuadraticOut, 0.1f, 0.4f};
  data.OnEachFinished = [&](const UiObject& icon) {
    arrivals.push_back(icon->name());
    arrivalTimes.push_back(Since());
  };
  data.OnAllFinished = [&] {
    ++all;
    EXPECT_EQ(arrivals.size(), 3u) << "the last arrival is announced after every icon's own";
  };
  // Restarted right before the flight, so that Since() measures from the call to Move.
  start = engine::Time::time();
  ToPointMover().Move(data, icons);
  ASSERT_TRUE(StepUntil([&] { return all > 0; }));
  // Runs on for 20 frames after the end, so a second announcement would be counted.
  StepFor(0.2f);

  EXPECT_EQ(all, 1);
  EXPECT_THAT(arrivals, ElementsAre("Icon0", "Icon1", "Icon2"));
  const double expectedStarts[] = {0, 0.1, 0.2};
  const double expectedArrivals[] = {0.5, 0.6, 0.7};
  for (size_t i = 0; i < 3; ++i) {
    const auto& flying = *icons[i]->GetComponent<RecordingIcon>();
    ASSERT_EQ(flying.starts.size(), 1u);
    EXPECT_NEAR(flying.starts[0] - start, expectedStarts[i], kFrame * 1.5) << i;
    EXPECT_EQ(flying.durations[0], 0.5f);
    EXPECT_EQ(flying.eases[0], EasingFunctions::QuadraticOut);
    EXPECT_NEAR(arrivalTimes[i], expectedArrivals[i], kFrame * 1.5) << i;
    EXPECT_THAT(icons[i]->transform().position(), Near(Vector3{300, 200, 0}));
    EXPECT_THAT(icons[i]->transform().localScale(), Near(Vector3{0.4f, 0.4f, 1}));
  }
}

TEST_F(RewardFlights, AReversedFlightStartsWithTheLastIconAndLeavesTheCallersListReversed) {
  auto icons = Icons(3);
  std::vector<std::string> arrivals;
  FlyData data;
  // Icon2 lands at 0.2 s, Icon1 at 0.3 s and Icon0 at 0.4 s. OnAllFinished stays unset, so the
  // mover must do without it.
  data.FlySettings = {0.2f, EasingFunctions::Linear, 0.1f, 1};
  data.Reversed = true;
  data.OnEachFinished = [&](const UiObject& icon) { arrivals.push_back(icon->name()); };
  ToPointMover().Move(data, icons);
  EXPECT_EQ(icons.front()->name(), "Icon2");
  EXPECT_EQ(icons.back()->name(), "Icon0");
  ASSERT_TRUE(StepUntil([&] { return arrivals.size() == 3; }));
  EXPECT_THAT(arrivals, ElementsAre("Icon2", "Icon1", "Icon0"));
}

TEST_F(RewardFlights, AFlightOfNoIconsReportsTheLastArrivalAtOnce) {
  std::vector<UiObject> none;
  int all = 0;
  FlyData data;
  data.FlySettings = {0.5f, EasingFunctions::Linear, 0.1f, 1};
  data.OnAllFinished = [&] { ++all; };
  ToPointMover().Move(data, none);
  // No frame has been stepped yet: with an empty list the callback runs inside Move itself. The
  // second after it shows that it does not come again.
  EXPECT_EQ(all, 1);
  StepFor(1);
  EXPECT_EQ(all, 1);
}

TEST_F(RewardFlights, AnIconWithoutTheFlightFaceFliesAndLandsWithoutTheStartNotice) {
  // The plain icon goes first, so a mover that stopped at it would leave the second one without
  // its start notice.
  std::vector<UiObject> icons{Icon("Plain", false), Icon("Flying")};
  int all = 0;
  FlyData data;
  data.Target = {10, 0, 0};
  data.FlySettings = {0.1f, EasingFunctions::Linear, 0, 1};
  data.OnAllFinished = [&] { ++all; };
  ToPointMover().Move(data, icons);
  ASSERT_TRUE(StepUntil([&] { return all == 1; }));
  EXPECT_THAT(icons[0]->transform().position(), Near(Vector3{10, 0, 0}));
  EXPECT_EQ(icons[1]->GetComponent<RecordingIcon>()->starts.size(), 1u);
}

TEST_F(RewardFlights, AnIconDestroyedInFlightStillLetsTheLastArrivalBeAnnounced) {
  auto icons = Icons(2);
  std::vector<std::string> arrivals;
  int all = 0;
  FlyData data;
  data.FlySettings = {0.3f, EasingFunctions::Linear, 0, 1};
  data.OnEachFinished = [&](const UiObject& icon) { arrivals.push_back(icon->name()); };
  data.OnAllFinished = [&] { ++all; };
  ToPointMover().Move(data, icons);
  StepFor(0.1f);
  // Removed 0.1 s into a flight of 0.3 s. It gets no arrival of its own, yet it still counts
  // towards the end, so OnAllFinished cannot depend on the number of OnEachFinished calls.
  engine::Object::Destroy(icons[0].get());
  ASSERT_TRUE(StepUntil([&] { return all == 1; }));
  EXPECT_THAT(arrivals, ElementsAre("Icon1"));
}

TEST_F(RewardFlights, TheCircleGivesTheBottomThenAlternatesLeftAndRightAndRefusesABadAngle) {
  const Vector3 center{100, 100, 5};
  struct Row {
    const char* name;
    float angle;
    int icons;
    std::vector<Vector3> ends;
    bool error;
  };
  // A point on the circle of radius 50, with degrees counted from the right and upwards. at(-90)
  // is (100, 50, 5), the bottom; at(198) and at(-18) are about (52.4, 84.5, 5) and (147.6, 84.5,
  // 5), mirror images of each other.
  auto at = [&](float degrees) {
    const float theta = degrees * 3.14159265f / 180;
    return Vector3{center.x + std::cos(theta) * 50, center.y + std::sin(theta) * 50, center.z};
  };
  // From the bottom at -90 the points step out by 72 degrees to either side: -162, which is 198,
  // then -18, then -234, which is 126, then 54. Icons beyond the last point stay on it, and an
  // angle of zero or less leaves the bottom alone.
  const Row rows[] = {
      {"72 degrees, three icons: bottom, lower left, lower right", 72, 3, {at(-90), at(198), at(-18)}, false},
      {"six icons on five points: the sixth shares the last", 72, 6, {at(-90), at(198), at(-18), at(126), at(54), at(54)}, false},
      {"an angle of 0: one point at the bottom", 0, 2, {at(-90), at(-90)}, true},
      {"a negative angle: the same", -30, 1, {at(-90)}, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Empties the log so that an error from an earlier row is not counted for this one.
    logWriter->Clear();
    auto icons = Icons(row.icons);
    // The delay of 0.3 and the scale of 2 must have no effect here. After 0.3 s every icon is at
    // its end with scale 1, whereas a stagger would have the second one just starting.
    CircleSpreadSettings settings{50, row.angle, {0.2f, EasingFunctions::BackIn, 0.3f, 2}};
    ToCircleMover().Move(settings, center, icons);
    StepFor(0.3f);
    for (size_t i = 0; i < icons.size(); ++i) {
      EXPECT_THAT(icons[i]->transform().position(), Near(row.ends[i])) << i;
      EXPECT_THAT(icons[i]->transform().localScale(), Near(Vector3{1, 1, 1})) << "no scale change";
    }
    const auto errors = Lines(CapturingLogWriter::Op::Error);
    EXPECT_EQ(errors.size(), row.error ? 1u : 0u);
    if (row.error && !errors.empty()) {
      EXPECT_THAT(errors[0], HasSubstr("angle"));
    }
  }
  // 360 / 72 is exactly 5 points, while 360 / 70 is about 5.14 and is rounded up to 6.
  EXPECT_EQ(ToCircleMover::OrderedPoints({50, 72, {}}, center).size(), 5u);
  EXPECT_EQ(ToCircleMover::OrderedPoints({50, 70, {}}, center).size(), 6u) << "360 / 70 is not whole: one more point";
}

TEST_F(RewardFlights, TheDiagonalFansIconsFromOneSpotByTheirIndex) {
  auto parent = GameObject::Create("Grid");
  auto icons = Icons(3);
  for (auto& icon : icons) {
    icon->transform().SetParent(&parent->transform());
    icon->transform().SetLocalPosition({10, 20, 0});
  }
  // Icon i moves by i times (40, -40) from its own local position, so the third goes from (10, 20)
  // to (90, -60) and the first stays. The delay of 0.5 and the scale of 3 are not applied.
  ToDiagonalMover().Move({{40, -40}, {0.25f, EasingFunctions::BackIn, 0.5f, 3}}, icons);
  StepFor(0.3f);
  EXPECT_THAT(icons[0]->transform().localPosition(), Near(Vector3{10, 20, 0}));
  EXPECT_THAT(icons[1]->transform().localPosition(), Near(Vector3{50, -20, 0}));
  EXPECT_THAT(icons[2]->transform().localPosition(), Near(Vector3{90, -60, 0}));
  EXPECT_THAT(icons[2]->transform().localScale(), Near(Vector3{1, 1, 1}));
}

TEST_F(RewardFlights, TheRandomCloudMovesEachIconByItsOwnDrawAndStaggersOnlyTheScale) {
  // Unit directions which the mover multiplies by its radius of 30. There is one for each icon,
  // and a fourth draw would read past the end.
  const std::vector<Vector3> draws = {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
  size_t next = 0;
  auto icons = Icons(3);
  ToRandomCircleMover([&] { return draws[next++]; }).Move({30, {0.2f, EasingFunctions::Linear, 0.1f, 0.5f}}, icons);
  // All the draws are taken before Move returns, one per icon and in list order.
  EXPECT_EQ(next, 3u);
  StepFor(0.2f);
  // The moves all end together; the third icon's scale has only begun.
  EXPECT_THAT(icons[0]->transform().localPosition(), Near(Vector3{30, 0, 0}));
  EXPECT_THAT(icons[1]->transform().localPosition(), Near(Vector3{0, -30, 0}));
  EXPECT_THAT(icons[2]->transform().localPosition(), Near(Vector3{0, 0, 30}));
  EXPECT_THAT(icons[0]->transform().localScale(), Near(Vector3{0.5f, 0.5f, 1}));
  // The scale changes start at 0, 0.1 and 0.2 s. One linear frame out of 20 takes 0.025 off the
  // way from 1 to 0.5, so the third icon may have begun and still pass.
  EXPECT_GT(icons[2]->transform().localScale().x, 0.9f);
  // Reaches 0.4 s, when the third icon's change, begun at 0.2 s, is done.
  StepFor(0.2f);
  EXPECT_THAT(icons[2]->transform().localScale(), Near(Vector3{0.5f, 0.5f, 1}));

  // The engine's source gives points on the unit sphere.
  const Vector3 drawn = ToRandomCircleMover::EngineDirection();
  EXPECT_NEAR(drawn.x * drawn.x + drawn.y * drawn.y + drawn.z * drawn.z, 1, 1e-4);
}

// Pools and groups.

class FlyIconPools : public RewardFlights {
 protected:
  FlyIconPools() {
    auto icon = GameObject::CreateTemplate("Coin");
    icon->AddComponent<engine::RectTransform>();
    icons->ConfigureFromTemplate(icon, &holder->transform());
    auto group = GameObject::CreateTemplate("Group");
    group->AddComponent<engine::RectTransform>();
    group->AddComponent<FlyIconGroup>();
    groups->ConfigureFromTemplate(group, &holder->transform());
  }
  std::shared_ptr<GameObject> holder = GameObject::Create("Holder");
  std::shared_ptr<CurrenciesIconPool> icons = std::make_shared<CurrenciesIconPool>();
  std::shared_ptr<FlyIconGroupPool> groups = std::make_shared<FlyIconGroupPool>();
};

TEST_F(FlyIconPools, AGroupReturnsItsIconsOneByOneOrAllTogetherAndKeepsItsList) {
  auto groupObject = groups->Spawn();
  auto group = groupObject->GetComponent<FlyIconGroup>();
  // Moved away from the origin, so that a local position of zero shows icons placed on their group
  // and not at the world's centre.
  groupObject->transform().SetPosition({5, 5, 0});
  // The result is a reference to the group's own list, not a copy, as the next check shows. The
  // next CreateIcons changes what it holds.
  auto& created = group->CreateIcons(3, icons);
  EXPECT_EQ(&created, &group->Icons());
  ASSERT_EQ(created.size(), 3u);
  for (const auto& icon : created) {
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(icon->transform().parent(), &groupObject->transform());
    EXPECT_THAT(icon->transform().localPosition(), Near(Vector3{0, 0, 0}));
  }
  EXPECT_EQ(icons->NumActive(), 3u);

  group->DespawnIcon(created[1]);
  EXPECT_FALSE(created[1]->activeSelf());
  EXPECT_EQ(group->Icons().size(), 3u) << "the icon stays in the list";
  EXPECT_EQ(icons->NumInactive(), 1u);

  // A new set replaces the list; the returned icon is reused.
  auto kept = created[1];
  auto& again = group->CreateIcons(2, icons);
  EXPECT_EQ(again.size(), 2u);
  // The other two icons of the first set were not returned, so this one is the sole idle object
  // and is handed out first.
  EXPECT_EQ(again[0], kept);
  for (const auto& icon : again) EXPECT_TRUE(icon->activeSelf());
  group->DespawnAllIcons();
  for (const auto& icon : again) EXPECT_FALSE(icon->activeSelf());
  EXPECT_EQ(group->Icons().size(), 2u);
  EXPECT_TRUE(Lines(CapturingLogWriter::Op::Error).empty());
}

TEST_F(FlyIconPools, AGroupOfGroupsReturnsTheInnerIconsBeforeTheInnerGroups) {
  // The order of returns, as the pools see them.
  class Watched final : public FlyingIconPool {
   public:
    // The pool writes into a list it does not own, so that list has to outlive it; returns is
    // declared before both pools for this reason.
    explicit Watched(std::vector<std::string>& log) : log_(log) {}

   protected:
    void OnDespawned(GameObject& item) override {
      log_.push_back(item.name());
      FlyingIconPool::OnDespawned(item);
    }

   private:
    std::vector<std::string>& log_;
  };
  std::vector<std::string> returns;
  auto inner = std::make_shared<Watched>(returns);
  auto outer = std::make_shared<Watched>(returns);
  // One counter numbers groups and icons alike. The two groups are made first and take 0 and 1,
  // then the first group's icons take 2 and 3 and the second's 4 and 5, which gives the names
  // expected below.
  int made = 0;
  inner->Configure([&] { return Icon("icon" + std::to_string(made++), false); });
  outer->Configure([&] {
    auto group = Icon("group" + std::to_string(made++), false);
    group->AddComponent<FlyIconGroup>();
    return group;
  });
  auto top = GameObject::Create("Top")->AddComponent<FlyIconGroup>();
  for (const auto& child : top->CreateIcons(2, outer)) child->GetComponent<FlyIconGroup>()->CreateIcons(2, inner);
  top->DespawnAllIcons();
  EXPECT_THAT(returns, ElementsAre("icon2", "icon3", "group0", "icon4", "icon5", "group1"));
}

TEST_F(FlyIconPools, ASecondReturnIsRefusedWithAnErrorAndThePoolKeepsOneEntry) {
  auto group = groups->Spawn()->GetComponent<FlyIconGroup>();
  auto& created = group->CreateIcons(2, icons);
  group->DespawnIcon(created[0]);
  // Goes over the whole list, including the icon returned a line earlier, because a return does
  // not remove it from the list. The pool refuses that one with an error and still takes the
  // other.
  group->DespawnAllIcons();
  EXPECT_EQ(icons->NumInactive(), 2u);
  const auto errors = Lines(CapturingLogWriter::Op::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("returned"));
  // Each kept object is handed out once.
  const auto first = icons->Spawn();
  const auto second = icons->Spawn();
  EXPECT_NE(first, second);
  icons->Despawn(nullptr);
  EXPECT_EQ(Lines(CapturingLogWriter::Op::Error).size(), 2u);
}

TEST_F(FlyIconPools, AShrunkenIconComesBackAtScaleOne) {
  auto icon = icons->Spawn();
  icon->transform().SetLocalScale({0.3f, 0.3f, 1});
  icons->Despawn(icon);
  // Checked before the next Spawn, so the reset must happen on the return itself.
  EXPECT_THAT(icon->transform().localScale(), Near(Vector3{1, 1, 1}));
  EXPECT_FALSE(icon->activeSelf());
  const auto reused = icons->Spawn();
  EXPECT_EQ(reused, icon);
  EXPECT_TRUE(reused->activeSelf());
}

TEST_F(FlyIconPools, AnIconReturnedAsItLandsStaysAtScaleOneThoughItsScaleChangeEndsThatFrame) {
  auto group = groups->Spawn()->GetComponent<FlyIconGroup>();
  auto& flying = group->CreateIcons(2, icons);
  // A copy of the pointers, independent of the group's list, for the check after the flight.
  const auto landed = flying;
  FlyData data;
  data.FlySettings = {0.2f, EasingFunctions::Linear, 0.05f, 0.3f};
  // The return resets the scale in the same frame in which the flight's own change to 0.3 ends. If
  // that change wrote its last value after the reset, the icon would lie in the pool shrunken.
  data.OnEachFinished = [group](const UiObject& icon) { group->DespawnIcon(icon); };
  ToPointMover().Move(data, flying);
  ASSERT_TRUE(StepUntil([&] { return icons->NumInactive() == 2; }));
  // Leaves ten more frames in which a late scale change would show.
  StepFor(0.1f);
  for (const auto& icon : landed) EXPECT_THAT(icon->transform().localScale(), Near(Vector3{1, 1, 1}));
}

TEST_F(FlyIconPools, PastFiveIdleObjectsAReturnedOneIsDroppedAndStaysOff) {
  std::vector<UiObject> out;
  for (int i = 0; i < 7; ++i) out.push_back(icons->Spawn());
  // Returned in order, so the first five are kept and the pool, already holding five, drops the
  // last two.
  for (const auto& icon : out) icons->Despawn(icon);
  EXPECT_EQ(icons->NumInactive(), 5u);
  EXPECT_EQ(icons->NumActive(), 0u);
  for (const auto& icon : out) EXPECT_FALSE(icon->activeSelf());
  EXPECT_EQ(out[6]->transform().parent(), &holder->transform()) << "left where it was";
  // The five kept come back; the next is new.
  std::vector<UiObject> again;
  for (int i = 0; i < 6; ++i) again.push_back(icons->Spawn());
  // Looks for each object among the first five returned without assuming the order in which the
  // pool hands them out.
  for (int i = 0; i < 5; ++i) EXPECT_NE(std::find(out.begin(), out.begin() + 5, again[static_cast<size_t>(i)]), out.begin() + 5);
  // The list still holds the dropped icons, so their addresses cannot be reused and a match here
  // could only mean the same object.
  EXPECT_EQ(std::find(out.begin(), out.end(), again[5]), out.end());
  EXPECT_TRUE(Lines(CapturingLogWriter::Op::Error).empty());
}

TEST_F(FlyIconPools, AFlyIconShowsItsSpriteWithAHiddenGlowThatFadesInOverTheFlight) {
  auto object = GameObject::Create("Icon");
  auto icon = object->AddComponent<FlyIcon>();
  icon->icon = GameObject::Create("Picture", &object->transform())->AddComponent<platform::ui::Image>();
  icon->highlight = GameObject::Create("Glow", &object->transform())->AddComponent<platform::ui::Image>();
  // Uneven colour values with full alpha, so the check after UpdateData shows that the alpha alone
  // goes to 0.
  icon->highlight->SetColor({0.2f, 0.4f, 0.6f, 1});
  auto sprite = std::make_shared<engine::Sprite>("soft", engine::Vector2{64, 64});
  auto glow = std::make_shared<engine::Material>("glow");
  icon->UpdateData(sprite, glow);
  EXPECT_EQ(icon->icon->sprite(), sprite);
  EXPECT_EQ(icon->highlight->material, glow);
  EXPECT_EQ(icon->highlight->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0}));
  icon->StartMove(0.2f, EasingFunctions::Linear);
  StepFor(0.1f);
  // Half of the 0.2 s gives half the alpha. One frame is worth 0.05, so the tolerance of 0.06
  // allows the fade to be one frame off.
  EXPECT_NEAR(icon->highlight->color().a, 0.5f, 0.06f);
  StepFor(0.15f);
  EXPECT_FLOAT_EQ(icon->highlight->color().a, 1);

  // Without a glow both only change the picture.
  auto bare = GameObject::Create("Bare")->AddComponent<FlyIcon>();
  bare->icon = GameObject::Create("Picture", &bare->transform())->AddComponent<platform::ui::Image>();
  bare->UpdateData(sprite, glow);
  bare->StartMove(0.2f, EasingFunctions::Linear);
  bare->UpdateHighlight(glow, 1);
  EXPECT_EQ(bare->icon->sprite(), sprite);
  // Runs past the 0.2 s of the flight, so an error from a fade without a glow would have reached
  // the list by now.
  StepFor(0.3f);
  EXPECT_TRUE(unhandled.empty());
}

}  // namespace
}  // namespace game::ui
