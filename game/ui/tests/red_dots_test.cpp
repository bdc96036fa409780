// The red-dot badges: the pooled dot, its fades and the shake of the element
// it sits on, the service that hands dots out, and the priority shaker.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/ui/red_dots/red_dot_controller.h"
#include "game/ui/red_dots/red_dot_priority_service.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/red_dot_doubles.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using engine::LogType;
using Quellbay::Utils::CoroutineManager;

// Durations are in seconds and the tests step 60 frames a second: fading in takes 12 frames,
// fading out 18, a shake 30 and the pause after it 30, so a looping dot repeats every 60 frames.
std::shared_ptr<RedDotControllerSettings> DotSettings(bool shakeLoop = true) {
  auto settings = std::make_shared<RedDotControllerSettings>();
  settings->AppearDuration = 0.2f;
  settings->DisappearDuration = 0.3f;
  settings->ShakeDuration = 0.5f;
  settings->ShakePause = 0.5f;
  settings->RotateShakeStrength = 20;
  settings->RotateVibrato = 5;
  // When false, a dot of the Loop type still shakes by itself, but only once.
  settings->ShakeLoop = shakeLoop;
  return settings;
}

// Euler angles are read as 0 to 360, so a tilt just below zero would look huge. Anything above 180
// is moved to the negative side: 355 becomes -5.
float ZAngle(const engine::Transform& transform) {
  float z = transform.localEulerAngles().z;
  return z > 180 ? z - 360 : z;
}

// Runs real dots through a real pool and service. The tests mark the element, step frames and then
// read the dot's parts, the element's rotation and the pool's counts.
class RedDots : public testing::UiTest {
 protected:
  RedDots() {
    MakeElement();
    BuildPool(DotSettings());
  }

  // The element rests at 5 degrees and not at 0, so a shake that resets the rotation to zero
  // instead of to where it was would be noticed. The size of 100 by 50 gives the corner positions
  // checked below.
  void MakeElement() {
    element = engine::GameObject::Create("Button");
    auto rect = element->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({100, 50});
    rect->SetLocalEulerAngles({0, 0, 5});
  }
  engine::RectTransform& Element() const { return *element->GetComponent<engine::RectTransform>(); }

  // May be called again to swap the settings for a new pool and service. The settings are stored
  // before Configure because MakeDot reads dotSettings whenever the pool asks for a dot.
  void BuildPool(std::shared_ptr<RedDotControllerSettings> settings) {
    dotSettings = std::move(settings);
    pool = std::make_shared<RedDotControllerPool>();
    pool->SetParent(&poolParent->transform());
    pool->Configure({3, SIZE_MAX, platform::di::PoolExpandMethods::OneAtATime}, [this] { return MakeDot(); });
    decorator = std::make_shared<IRedDotControllerPoolDecorator>(pool);
    service = std::make_shared<RedDotService>(decorator, unloading);
  }

  // A dot as the template has it: a canvas group, both arts and the number.
  std::shared_ptr<RedDotController> MakeDot() {
    auto object = engine::GameObject::Create("RedDot");
    object->AddComponent<engine::RectTransform>();
    auto dot = object->AddComponent<RedDotController>();
    dot->_canvasGroup = object->AddComponent<platform::ui::CanvasGroup>();
    dot->_regularDot = engine::GameObject::Create("Regular", &object->transform());
    dot->_largeDot = engine::GameObject::Create("Large", &object->transform());
    // The number sits on the large art's object, so it disappears with it when the regular dot is
    // chosen.
    dot->_amount = dot->_largeDot->AddComponent<platform::ui::Text>();
    // Comes last, once the canvas group, both arts and the text are in place.
    dot->Construct(dotSettings, coroutines);
    return dot;
  }

  // Reaches the parts behind the interface. The cast to a reference throws when the dot is of
  // another type, so a wrong dot ends the test instead of yielding null.
  static RedDotController& Real(const std::shared_ptr<IRedDotController>& dot) {
    return dynamic_cast<RedDotController&>(*dot);
  }
  // The empty offset and origin leave the placement to the service's defaults, and an amount of -1
  // means a dot without a number.
  std::shared_ptr<IRedDotController> Mark(RedDotAnimatingShakeType type = RedDotAnimatingShakeType::Loop,
                                          int32_t amount = -1) {
    return IRedDotServiceUtils::MarkRectTransform(*service, &Element(), std::nullopt, std::nullopt,
                                                  std::make_shared<RedDotModel>(type, amount));
  }
  // Rising edges of IsAnimating over `seconds`.
  int AnimationStarts(const IRedDotController& dot, float seconds) {
    int starts = 0;
    // Starts as false, so a dot already animating after the first frame counts as a start; the
    // shake that begins at 0 s is counted this way.
    bool was = false;
    // Rounded because the float product may land just under a whole number and lose a frame when
    // cut: 2.9 s gives 174 frames.
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60)); ++frame) {
      engine.Step();
      if (dot.IsAnimating() && !was) ++starts;
      was = dot.IsAnimating();
    }
    return starts;
  }

  std::shared_ptr<CoroutineManager> coroutines = std::make_shared<CoroutineManager>();
  platform::Event<> unloading;
  std::shared_ptr<engine::GameObject> poolParent = engine::GameObject::Create("DotsPool");
  std::shared_ptr<engine::GameObject> element;
  std::shared_ptr<RedDotControllerSettings> dotSettings;
  std::shared_ptr<RedDotControllerPool> pool;
  std::shared_ptr<IRedDotControllerPoolDecorator> decorator;
  std::shared_ptr<RedDotService> service;
};

TEST_F(RedDots, TheAmountPicksTheArtAndTheNumber) {
  struct Case {
    int32_t amount;
    bool large;
    const char* text;
  };
  // The large art begins at 2; 1 and -1 both give the plain dot with no text. A plain case after a
  // large one also checks that no old number stays behind if the same dot is handed out again.
  for (const Case& c : {Case{1, false, ""}, Case{2, true, "2"}, Case{-1, false, ""}, Case{12, true, "12"}}) {
    SCOPED_TRACE(c.amount);
    auto dot = Mark(RedDotAnimatingShakeType::Manual, c.amount);
    auto& real = Real(dot);
    EXPECT_TRUE(dot->Shown());
    EXPECT_TRUE(real.gameObject().activeSelf());
    EXPECT_EQ(real._largeDot->activeSelf(), c.large);
    EXPECT_EQ(real._regularDot->activeSelf(), !c.large);
    EXPECT_EQ(real._amount->text(), c.text);
    service->DotDespawn(dot);
  }
}

TEST_F(RedDots, MarkingARectPlacesTheDotOnItsCornerMirroredAndMoved) {
  struct Case {
    std::optional<engine::Vector2> delta, origin;
    engine::Vector2 expected;
  };
  // The default origin is the top right corner: half of 100 by 50 gives (50, 25), and an offset of
  // (-10, 5) moves it to (40, 30). Origin (1, 0) is the bottom right corner, (50, -25), and the
  // same offset gives (40, -20), so the offset is added as it stands and not mirrored with the
  // corner.
  const Case cases[] = {
      {std::nullopt, std::nullopt, {50, 25}},
      {engine::Vector2{-10, 5}, std::nullopt, {40, 30}},
      {std::nullopt, engine::Vector2{0.5f, 0.5f}, {0, 0}},
      {std::nullopt, engine::Vector2{0, 0}, {-50, -25}},
      {engine::Vector2{-10, 5}, engine::Vector2{1, 0}, {40, -20}},
  };
  for (const auto& c : cases) {
    auto dot = IRedDotServiceUtils::MarkRectTransform(*service, &Element(), c.delta, c.origin);
    auto& real = Real(dot);
    // The dot is a child of the element, so its local position is measured along the element's own
    // axes and the 5-degree tilt does not enter into it.
    EXPECT_EQ(real.transform().parent(), &Element());
    EXPECT_NEAR(real.transform().localPosition().x, c.expected.x, 1e-4);
    EXPECT_NEAR(real.transform().localPosition().y, c.expected.y, 1e-4);
    // No model given: a plain dot that shakes by itself.
    ASSERT_TRUE(real.Model());
    EXPECT_EQ(real.Model()->ShakeType, RedDotAnimatingShakeType::Loop);
    EXPECT_EQ(real.Model()->Amount, -1);
    service->DotDespawn(dot);
  }
}

TEST_F(RedDots, ADotReturnedTwiceGoesBackOnceAndUnloadingReturnsTheRest) {
  auto first = Mark();
  auto second = Mark();
  auto third = Mark();
  EXPECT_EQ(pool->NumActive(), 3u);
  service->DotDespawn(first);
  // The second return has to be a no-op. If it reached the pool, the counts below would be off and
  // one dot could be handed out to two owners.
  service->DotDespawn(first);
  EXPECT_EQ(pool->NumActive(), 2u);
  EXPECT_EQ(pool->NumInactive(), 1u);
  EXPECT_FALSE(Real(first).gameObject().activeSelf());
  // Returned dots move back under the pool's parent, so they no longer share the fate of the
  // element they marked.
  EXPECT_EQ(Real(first).transform().parent(), &poolParent->transform());

  // Only the two dots still out are returned. The first must not go back again, which the empty
  // error log further down also confirms.
  unloading();
  EXPECT_EQ(pool->NumActive(), 0u);
  EXPECT_EQ(service->SpawnedCount(), 0u);
  for (const auto& dot : {second, third}) {
    EXPECT_FALSE(Real(dot).gameObject().activeSelf());
    EXPECT_EQ(Real(dot).transform().parent(), &poolParent->transform());
  }
  EXPECT_TRUE(engineLog->Texts(LogType::Error).empty());
  // A fourth dot reuses one of the three.
  Mark();
  EXPECT_EQ(pool->NumTotal(), 3u);
}

TEST_F(RedDots, AForeignOrVanishedDotIsLoggedAndIgnored) {
  // A dot that is not a RedDotController cannot go into the pool, so it is reported and dropped
  // without throwing.
  service->DotDespawn(std::make_shared<testing::FakeRedDot>());
  EXPECT_THAT(engineLog->Texts(LogType::Error), ::testing::ElementsAre("suspicious IRedDotController instance type"));

  // A dot destroyed with its element stays tracked until every dot goes back.
  Mark();
  // The dot is a child of the element and goes with it, while the service still tracks it.
  // Unloading then has to cope with a dead dot: it logs the second error and still empties its
  // list.
  engine::Object::Destroy(element);
  engine.Step();
  unloading();
  EXPECT_EQ(engineLog->Texts(LogType::Error).size(), 2u);
  EXPECT_EQ(service->SpawnedCount(), 0u);
}

TEST_F(RedDots, HidingReportsNotShownAtOnceAndFadesBeforeDeactivating) {
  auto dot = Mark(RedDotAnimatingShakeType::Manual);
  auto& real = Real(dot);
  // Past the 12 frames of the fade in, so the fade out starts from full alpha.
  engine.Step(20);
  EXPECT_FLOAT_EQ(real._canvasGroup->alpha(), 1);

  // Shown turns false within the call, while the object stays active for the fade. Nine of the 18
  // frames leave the alpha between 0 and 1, and 12 more go past the end, when the object is
  // switched off.
  dot->Hide(false);
  EXPECT_FALSE(dot->Shown());
  engine.Step(9);
  EXPECT_TRUE(real.gameObject().activeSelf());
  EXPECT_LT(real._canvasGroup->alpha(), 1);
  EXPECT_GT(real._canvasGroup->alpha(), 0);
  engine.Step(12);
  EXPECT_FALSE(real.gameObject().activeSelf());

  auto skipped = Mark(RedDotAnimatingShakeType::Manual);
  // With the skip flag there is no fade: the object is already inactive before another frame runs.
  skipped->Hide(true);
  EXPECT_FALSE(skipped->Shown());
  EXPECT_FALSE(Real(skipped).gameObject().activeSelf());
}

TEST_F(RedDots, HidingMidShakePutsTheElementBackAtItsRotation) {
  // Every swing at its full size: a random swing near its smallest would
  // leave the element untilted at the moment of hiding.
  const engine::Random::Script fullSwings(std::vector<double>(40, 0.5));
  auto dot = Mark(RedDotAnimatingShakeType::Loop);
  // Twelve frames are 0.2 s, inside the first 0.5 s shake.
  engine.Step(12);
  ASSERT_TRUE(dot->IsAnimating());
  EXPECT_GT(std::abs(ZAngle(Element()) - 5), 0.01f);
  // The rotation is restored during the call itself. The 60 frames afterwards make sure that no
  // leftover tween or later shake tilts the element again.
  dot->Hide(false);
  EXPECT_NEAR(ZAngle(Element()), 5, 1e-3);
  engine.Step(60);
  EXPECT_NEAR(ZAngle(Element()), 5, 1e-3);
}

TEST_F(RedDots, ReturningADotMidShakeLeavesTheElementUntilted) {
  auto dot = Mark(RedDotAnimatingShakeType::Loop);
  engine.Step(12);
  // The element outlives the dot's stay on it, so a return must undo the tilt just as hiding does.
  // The swings are random here, so the tilt before the return is not asserted, only the rest
  // position after it.
  service->DotDespawn(dot);
  EXPECT_NEAR(ZAngle(Element()), 5, 1e-3);
  engine.Step(60);
  EXPECT_NEAR(ZAngle(Element()), 5, 1e-3);
}

TEST_F(RedDots, ALoopDotShakesByItselfOnceOrEveryPeriod) {
  for (const bool loop : {true, false}) {
    SCOPED_TRACE(loop);
    // Dots receive their settings when they are constructed, so changing the loop flag takes a new
    // pool.
    BuildPool(DotSettings(loop));
    auto dot = Mark(RedDotAnimatingShakeType::Loop);
    // The fade in runs straight into the first shake; shakes start at 0, 1
    // and 2 s: 0.5 s of shaking, 0.5 s of pause.
    EXPECT_EQ(AnimationStarts(*dot, 2.9f), loop ? 3 : 1);
    EXPECT_NEAR(ZAngle(Element()), 5, 1e-3);
    service->DotDespawn(dot);
  }
}

TEST_F(RedDots, AManualDotShakesOnlyWhenAskedAndALoopDotRefusesTheRequest) {
  auto manual = Mark(RedDotAnimatingShakeType::Manual);
  // These 1.5 s are longer than a whole loop period, so a dot that shook by itself would be
  // caught. Every frame is checked, since a shake in between would leave no trace at the end.
  for (int frame = 0; frame < 90; ++frame) {
    engine.Step();
    ASSERT_NEAR(ZAngle(Element()), 5, 1e-3) << frame;
  }
  // The shake starts within the call, and 40 frames outlast its 30.
  manual->TriggerShake();
  EXPECT_TRUE(manual->IsAnimating());
  engine.Step(40);
  EXPECT_FALSE(manual->IsAnimating());
  EXPECT_NEAR(ZAngle(Element()), 5, 1e-3);
  EXPECT_TRUE(engineLog->Texts(LogType::Warning).empty());

  auto loop = Mark(RedDotAnimatingShakeType::Loop);
  // A looping dot keeps its own rhythm, so the request is answered with a warning and not with an
  // exception.
  loop->TriggerShake();
  EXPECT_THAT(engineLog->Texts(LogType::Warning),
              ::testing::ElementsAre("This red dot is not set to manual. Skipping the manual shake"));
}

// A dot that records the shakes asked of it.
class CountingDot final : public IRedDotController {
 public:
  // Counts how often the dot is asked, which shows whether a pass looked at it even when no shake
  // followed. The counter is mutable because Shown is const.
  bool Shown() const override {
    ++checks;
    return shown;
  }
  void TriggerShake() override { ++shakes; }
  void Parent(engine::RectTransform*, engine::Vector2) override {}
  void Activate() override {}
  void Deactivate() override {}
  void Show() override { shown = true; }
  void Hide(bool) override { shown = false; }
  bool IsAnimating() const override { return false; }
  void UpdateModel(std::shared_ptr<RedDotModel>) override {}
  bool shown = true;
  int shakes = 0;
  mutable int checks = 0;
};

// Uses counting dots, so passes of the loop can be told by shakes and checks without drawing
// anything. Chest ranks above Shop in the list, and the wait with nothing to shake is 2 s, or 120
// frames.
class PriorityShaker : public testing::UiTest {
 protected:
  PriorityShaker() {
    settings->CategoryPriorityList = {RedDotCategory::Chest, RedDotCategory::Shop};
    settings->MinimumWaitTimeWithoutAnyDots = 2;
  }
  std::shared_ptr<CoroutineManager> coroutines = std::make_shared<CoroutineManager>();
  std::shared_ptr<RedDotPrioritySettings> settings = std::make_shared<RedDotPrioritySettings>();
  // Member initialisers run before the constructor's body, so the service is built while the list
  // is still unfilled. It sees the values only because it shares the settings object; copying them
  // on construction would miss them.
  std::shared_ptr<RedDotPriorityService> service =
      std::make_shared<RedDotPriorityService>(settings, DotSettings(), coroutines);
  std::shared_ptr<CountingDot> chest = std::make_shared<CountingDot>();
  std::shared_ptr<CountingDot> shop = std::make_shared<CountingDot>();
};

TEST_F(PriorityShaker, OnlyTheFirstShownCategoryShakesEachPass) {
  // Shop is registered first on purpose: the order of the list decides, not the order of
  // registration.
  service->RegisterDot(RedDotCategory::Shop, shop);
  service->RegisterDot(RedDotCategory::Chest, chest);
  service->RunPriorityShakeLoop();
  // The first pass runs inside RunPriorityShakeLoop, before any frame is stepped.
  EXPECT_EQ(chest->shakes, 1);
  // The next pass is due after one shake and its pause, 60 frames: not yet at 59, done by 61.
  engine.Step(59);
  EXPECT_EQ(chest->shakes, 1);
  engine.Step(2);
  EXPECT_EQ(chest->shakes, 2);
  EXPECT_EQ(shop->shakes, 0);

  // Visibility is looked up anew on each pass. The pass near frame 120 finds Chest hidden and
  // moves on to Shop.
  chest->shown = false;
  engine.Step(60);
  EXPECT_EQ(chest->shakes, 2);
  EXPECT_EQ(shop->shakes, 1);

  service->StopPriorityShakeLoop();
  // Four seconds, enough for several more passes if the loop had not stopped.
  engine.Step(240);
  EXPECT_EQ(shop->shakes, 1);
}

TEST_F(PriorityShaker, WithNothingShownItChecksAgainAfterTheWait) {
  chest->shown = false;
  service->RegisterDot(RedDotCategory::Chest, chest);
  // Shown, but not in the list: never shaken by the loop.
  auto duel = std::make_shared<CountingDot>();
  service->RegisterDot(RedDotCategory::Duel, duel);
  service->RunPriorityShakeLoop();
  EXPECT_EQ(chest->checks, 1);
  // With nothing to shake, the loop waits the configured 2 s and not the 1 s shake period: no
  // second check at 119 frames, one by 121.
  engine.Step(119);
  EXPECT_EQ(chest->checks, 1);
  engine.Step(2);
  EXPECT_EQ(chest->checks, 2);
  engine.Step(600);
  EXPECT_EQ(duel->shakes, 0);
  // A category outside the list is not even asked whether it is shown, so registering it has no
  // effect on the loop.
  EXPECT_EQ(duel->checks, 0);
}

TEST_F(PriorityShaker, ASecondRegistrationIsRefusedAndTheFirstStays) {
  service->RegisterDot(RedDotCategory::Chest, chest);
  try {
    service->RegisterDot(RedDotCategory::Chest, shop);
    FAIL() << "registered twice";
  } catch (const platform::ArgumentException& error) {
    // The message names the category by its number; Chest is 1, as in the JSON list further down.
    EXPECT_THAT(error.what(), ::testing::HasSubstr("Key: 1"));
  }
  service->RunPriorityShakeLoop();
  // The refused call must leave the first entry in place: Chest still shakes, and the dot offered
  // second does not.
  EXPECT_EQ(chest->shakes, 1);
  EXPECT_EQ(shop->shakes, 0);
  // Restarting runs a fresh pass at once; unregistered dots are left alone.
  service->UnregisterDot(RedDotCategory::Chest);
  // Called while the first loop is still running. If the removed dot were still known, the pass
  // made at once would raise its count to 2.
  service->RunPriorityShakeLoop();
  EXPECT_EQ(chest->shakes, 1);
}

TEST(RedDotSettingsJson, ReadsTheListAndRefusesWrongValues) {
  const auto priorities = RedDotPrioritySettings::FromJson(
      nlohmann::json::parse(R"({"CategoryPriorityList":[1,5,0],"MinimumWaitTimeWithoutAnyDots":3})"));
  // The numbers become categories in the order written, unsorted, because the position in the list
  // is the priority.
  EXPECT_THAT(priorities->CategoryPriorityList,
              ::testing::ElementsAre(RedDotCategory::Chest, RedDotCategory::Shop, RedDotCategory::LureCard));
  EXPECT_FLOAT_EQ(priorities->MinimumWaitTimeWithoutAnyDots, 3);
  // A number that matches no category is refused while reading, so it cannot travel on as an
  // invalid enum value.
  EXPECT_THROW(RedDotPrioritySettings::FromJson(nlohmann::json::parse(R"({"CategoryPriorityList":[9]})")),
               platform::FormatException);
  // Settings left out of the text are no error. RotateEase is optional, so the test makes sure
  // that a given value is really there.
  const auto dots = RedDotControllerSettings::FromJson(nlohmann::json::parse(R"({"ShakeLoop":false,"RotateEase":5})"));
  EXPECT_FALSE(dots->ShakeLoop);
  ASSERT_TRUE(dots->RotateEase);
  // An unknown easing number is refused in the same way as an unknown category.
  EXPECT_THROW(RedDotControllerSettings::FromJson(nlohmann::json::parse(R"({"RotateEase":999})")),
               platform::FormatException);
}

}  // namespace
}  // namespace game::ui
