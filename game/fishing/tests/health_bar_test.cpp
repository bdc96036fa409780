/*
 * Checks how the health bar turns health, maximum and power stage into a fill, a number and a
 * short damage animation, and how the mover places and scales a bar over a world position. Both
 * fixtures build their widgets on an inactive object, fill the fields directly, then activate it
 * and step the engine once, so activation finds the fields set. The bar remembers its last health
 * between calls, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/fishing/hud/health_bar.h"
#include "game/fishing/tests/fight_interface_support.h"
#include "game/fishing/scene/location_anchors.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/camera.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::fishing::testing {
namespace {

using platform::engine::GameObject;
using platform::engine::RectTransform;
using platform::engine::Vector2;
using platform::engine::Vector3;
using Log = Orvendal::Logger::CapturingLogWriter;

// The values keep the expected results easy to compute: the gradient runs from pure red at 0 to
// pure green at 1, and the curve is the straight line from 0 to 1. Only Low and High have a level,
// which the test of the Max stage relies on. The key Intesity must keep this spelling, because the
// parser reads it so.
std::shared_ptr<HealthBarSettings> Settings() {
  return HealthBarSettings::FromJson(nlohmann::json::parse(R"({
    "HealthGradient": {"colorKeys": [{"color": [1, 0, 0, 1], "time": 0}, {"color": [0, 1, 0, 1], "time": 1}]},
    "DamageLevels": [{"Intesity": "Low", "Color": [0, 0, 1, 1], "Scale": 0.5},
                     {"Intesity": "High", "Color": [1, 1, 0, 1], "Scale": 2}],
    "MaxShowDamageTime": 1,
    "DamageTextAnimationCurve": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                 {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}],
    "DamageTextAnimationPositionDelta": [0, 100],
    "DamageTextAnimationTargetScale": 2,
    "DamageTextAnimationTargetAlpha": 0
  })"));
}

class HealthBars : public FightInterfaceTest {
 protected:
  HealthBars() {
    auto object = GameObject::Create("FishHealthBar");
    object->AddComponent<RectTransform>()->SetSizeDelta({200, 40});
    object->SetActive(false);
    bar = object->AddComponent<HealthBar>();
    bar->_fill = GameObject::Create("Fill", &object->transform())->AddComponent<platform::ui::Image>();
    bar->_healthText = Text("Health", *object);
    bar->_damageText = Text("Damage", *object);
    host = GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
    bar->Construct(host, Settings());
    object->SetActive(true);
    engine.Step();
  }
  static std::shared_ptr<platform::ui::Text> Text(const char* name, GameObject& parent) {
    auto object = GameObject::Create(name, &parent.transform());
    object->AddComponent<RectTransform>();
    return object->AddComponent<platform::ui::Text>();
  }

  // Initialised before the constructor body builds the bar, so errors logged during Construct
  // would be captured and counted too.
  std::shared_ptr<Log> log = Log::InstallGlobal();
  std::shared_ptr<HealthBar> bar;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
};

TEST_F(HealthBars, TheFillAndNumberFollowTheHealthOfTheMaximum) {
  struct Case {
    int32_t max, health;
    float fill;
  };
  // 150 of 200 fills 0.75, a maximum of 0 gives an empty fill, and -5 and 300 clamp the fill to 0
  // and 1. The text is not clamped and shows -5 or 300 as given. The Min stage starts no damage
  // animation.
  for (const Case& c : {Case{200, 150, 0.75f}, Case{0, 10, 0}, Case{200, -5, 0}, Case{200, 300, 1}}) {
    bar->SetMaxHealth(c.max);
    bar->ApplyDamage(c.health, player_state::PowerStage::Min);
    EXPECT_FLOAT_EQ(bar->_fill->fillAmount(), c.fill) << c.max << " " << c.health;
    EXPECT_EQ(bar->_healthText->text(), std::to_string(c.health));
    EXPECT_FALSE(bar->AnimatingDamage());
    EXPECT_FALSE(bar->_damageText->gameObject().activeSelf());
  }
  bar->SetMaxHealth(200);
  bar->ApplyDamage(100, player_state::PowerStage::Min);
  // 100 of 200 is halfway between the red and green keys, so both channels come to 0.5.
  EXPECT_NEAR(bar->_fill->color().r, 0.5f, 1e-5f);
  EXPECT_NEAR(bar->_fill->color().g, 0.5f, 1e-5f);
}

TEST_F(HealthBars, ADamageNumberShowsByStageAndRestartsOnlyWhenTheHealthChanges) {
  bar->SetMaxHealth(200);
  bar->ApplyDamage(200, player_state::PowerStage::Low);
  ASSERT_TRUE(bar->AnimatingDamage());
  // Going from 200 to 200 loses nothing, yet a stage with a level still starts the animation, with
  // a plain 0 and no minus sign.
  EXPECT_EQ(bar->_damageText->text(), "0");
  EXPECT_EQ(bar->_damageText->color(), (platform::engine::Color{0, 0, 1, 1}));
  engine.Step(30);
  const Vector2 halfway = bar->_damageText->GetComponent<RectTransform>()->anchoredPosition();
  EXPECT_GT(halfway.y, 10);
  // The same health while it runs starts nothing new.
  bar->ApplyDamage(200, player_state::PowerStage::Low);
  EXPECT_EQ(bar->_damageText->GetComponent<RectTransform>()->anchoredPosition(), halfway);
  // A loss restarts it from the start with the stage's style.
  bar->ApplyDamage(180, player_state::PowerStage::High);
  EXPECT_EQ(bar->_damageText->text(), "- 20");
  EXPECT_EQ(bar->_damageText->color(), (platform::engine::Color{1, 1, 0, 1}));
  EXPECT_EQ(bar->_damageText->GetComponent<RectTransform>()->anchoredPosition(), (Vector2{0, 0}));
  // Seventy more frames outlast the animation. Its end hides the text and puts position and scale
  // back to (0, 0) and 1, though both the High level and the animation target use a scale of 2.
  engine.Step(70);
  EXPECT_FALSE(bar->AnimatingDamage());
  EXPECT_FALSE(bar->_damageText->gameObject().activeSelf());
  EXPECT_EQ(bar->_damageText->GetComponent<RectTransform>()->anchoredPosition(), (Vector2{0, 0}));
  EXPECT_FLOAT_EQ(bar->_damageText->transform().localScale().x, 1);
}

TEST_F(HealthBars, AStageWithoutALevelIsNamedOnceAndTheNumberKeepsItsStyle) {
  bar->SetMaxHealth(100);
  bar->_damageText->SetColor({0.3f, 0.3f, 0.3f, 1});
  // Max has no level in the settings, so the text keeps the grey set above. The second call still
  // shows the loss, 90 - 80 = 10, and the two calls together log a single error.
  bar->ApplyDamage(90, player_state::PowerStage::Max);
  bar->ApplyDamage(80, player_state::PowerStage::Max);
  EXPECT_EQ(bar->_damageText->text(), "- 10");
  EXPECT_EQ(bar->_damageText->color(), (platform::engine::Color{0.3f, 0.3f, 0.3f, 1}));
  const auto errors = log->Texts(Log::Op::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Max"), std::string::npos);
}

TEST_F(HealthBars, AHiddenBarUpdatesItsFillButShowsNoDamage) {
  bar->SetMaxHealth(100);
  // With the object inactive no animation may start, but fill and number must still be current for
  // when the bar shows again: 40 of 100 is 0.4.
  bar->gameObject().SetActive(false);
  bar->ApplyDamage(40, player_state::PowerStage::High);
  EXPECT_FALSE(bar->AnimatingDamage());
  EXPECT_FLOAT_EQ(bar->_fill->fillAmount(), 0.4f);
  EXPECT_EQ(bar->_healthText->text(), "40");
}

TEST(HealthBarSettingsJson, RefusesValuesOfTheWrongKindAndASecondLevelForAStage) {
  // In turn: text where a number belongs, an unknown stage name, the same stage twice, and a
  // colour of two components.
  for (const char* bad : {R"({"TopOffset": "high"})", R"({"DamageLevels": [{"Intesity": "Huge"}]})",
                          R"({"DamageLevels": [{"Intesity": "Low"}, {"Intesity": "Low"}]})",
                          R"({"HealthGradient": {"colorKeys": [{"color": [1, 0], "time": 0}]}})"}) {
    EXPECT_THROW(HealthBarSettings::FromJson(nlohmann::json::parse(bad)), platform::FormatException) << bad;
  }
  const auto defaults = HealthBarSettings::FromJson(nlohmann::json::object());
  EXPECT_FLOAT_EQ(defaults->TopOffset, 100);
  EXPECT_FLOAT_EQ(defaults->PerspectiveFactor, 2);
  EXPECT_FLOAT_EQ(defaults->HealthTextAnimationTargetScale, 1.5f);
}

class Mover : public FightInterfaceTest {
 protected:
  Mover() {
    camera = GameObject::Create("Camera")->AddComponent<platform::engine::Camera>();
    // A 90 degree view with aspect 1 sees as far sideways as it is deep: at depth 20 the edges lie
    // 20 units from the centre.
    camera->fieldOfView = 90;
    camera->aspect = 1;
    camera->transform().SetPosition({0, 0, -20});
    area = GameObject::Create("FishArea")->AddComponent<Area>();
    auto object = GameObject::Create("Bar");
    object->SetActive(false);
    object->AddComponent<RectTransform>()->SetSizeDelta({200, 40});
    mover = object->AddComponent<HealthBarMover>();
    mover->_canvasRect = Rect("Canvas", {1000, 2000});
    mover->_camera = camera;
    mover->_fishingArea = area;
    mover->_settings = std::make_shared<HealthBarSettings>();
    object->SetActive(true);
    engine.Step();
  }
  Vector3 Scale() const { return mover->transform().localScale(); }
  Vector2 Position() const { return mover->RectTransform()->anchoredPosition(); }

  std::shared_ptr<platform::engine::Camera> camera;
  std::shared_ptr<Area> area;
  std::shared_ptr<HealthBarMover> mover;
};

TEST_F(Mover, ScalesWithDistanceFromTheReferenceAndKeepsScaleBehindTheCamera) {
  EXPECT_FLOAT_EQ(mover->ReferenceDistanceForMaxScale(), 20);
  // At the reference distance the ratio is 1, and 1 to any power is 1, so the factor must not
  // matter here.
  for (const float factor : {1.0f, 2.0f, 3.0f}) {
    mover->_settings->PerspectiveFactor = factor;
    mover->Move({0, 0, 0});
    EXPECT_NEAR(Scale().x, 1, 1e-5f) << factor;
  }
  mover->_settings->PerspectiveFactor = 2;
  // The point is now 40 from the camera, twice the reference, so the scale is (20 / 40) squared =
  // 0.25. Only the plane of the bar is scaled; z stays 1.
  mover->Move({0, 0, 20});
  EXPECT_NEAR(Scale().x, 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(Scale().z, 1);
  // The camera sits at z = -20 looking towards positive z, so -30 is behind it and the 0.25 of the
  // previous move must survive.
  mover->Move({0, 0, -30});
  EXPECT_NEAR(Scale().x, 0.25f, 1e-5f);
}

TEST_F(Mover, TheBarStaysInsideTheCanvasAtTheScreensEdges) {
  mover->Move({0, 0, 0});
  EXPECT_EQ(Position(), (Vector2{0, 100}));
  // Far right and above the view: clamped to the canvas less the bar.
  mover->Move({500, 500, 0});
  // Half the canvas width less half the bar width: 500 - 100 = 400. Upwards, half the height of
  // 1000 gives up half the bar, 20, and the top offset of 100, which leaves 880.
  EXPECT_FLOAT_EQ(Position().x, 400);
  EXPECT_FLOAT_EQ(Position().y, 1000 - 20 - 100);
  mover->Move({-500, -500, 0});
  EXPECT_FLOAT_EQ(Position().x, -400);
  EXPECT_FLOAT_EQ(Position().y, -1000);
}

}  // namespace
}  // namespace game::fishing::testing
