/*
 * Drives the joystick interface directly, without a pulling state. Touches go in through the
 * joystick's pointer events and come out as a direction in the stick model; in the other
 * direction, values set on the model reach the handle, arrow, combo bar and hint only when
 * UpdateUI is called. The fixture therefore has to construct the controller, place the stick's
 * centre and hand over the model with InitUI before a test can touch or update anything.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "game/fishing/hud/progress_bars.h"
#include "game/fishing/pulling/pulling_stick_mechanics.h"
#include "game/fishing/states/pulling/pulling_stick_ui.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::fishing {
namespace {

using platform::engine::GameObject;
using platform::engine::Vector3;

// A 1000 × 500 screen and canvas; the joystick's centre at a quarter of
// both, its radius a tenth of the canvas height.
class StickInterface : public ::testing::Test {
 protected:
  StickInterface() {
    platform::engine::Screen::SetResolution(1000, 500);
    auto canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<platform::engine::RectTransform>()->SetSizeDelta({1000, 500});
    canvas = canvasObject->AddComponent<platform::ui::Canvas>();
    const auto layout = MakePullingStickLayout(
        nlohmann::json::parse(R"({"_radius": 50, "_followRate": 1, "_maxAllowedCombo": 10, "_arrowFollowRate": 1})"));
    object = platform::engine::Instantiate(*layout, &canvas->transform());
    ui = object->GetComponent<PullingStickUIController>();
    ui->Construct(canvas);
    ui->_hint->Construct(host, nullptr);
    // Canvas positions count from its middle and screen positions from a corner: 500 - 250 = 250
    // and 250 - 125 = 125, so the stick's centre lies at (250, 125) on the screen.
    ui->_joystick->_stickCenter->SetPosition({-250, -125, 0});
    // Subscribed before InitUI, so no show of the hint can be missed.
    ui->_hint->OnStartShow().Add([this] { ++hintShows; });
    ui->InitUI(model);
  }
  // Takes screen coordinates and presses there, then returns what the press left in the model
  // rather than anything the joystick itself reports.
  Vector2 Touch(float x, float y) {
    platform::ui::PointerEventData data;
    data.position = {x, y};
    ui->_joystick->OnPointerDown(data);
    return model->StickDirection();
  }

  // Declared first, so it exists before the host's object is created and is destroyed after the
  // members below.
  platform::engine::FrameDriver engine;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host = GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<platform::ui::Canvas> canvas;
  std::shared_ptr<GameObject> object;
  std::shared_ptr<PullingStickUIController> ui;
  std::shared_ptr<pulling::PullingStickMechanicsModel> model = std::make_shared<pulling::PullingStickMechanicsModel>();
  int hintShows = 0;
};

TEST_F(StickInterface, ATouchSteersWithinTheRadiusAndAtFullDeflectionBeyondIt) {
  // (260, 130) is (10, 5) from the centre; divided by the radius of 50 that is (0.2, 0.1).
  const Vector2 inside = Touch(260, 130);
  EXPECT_NEAR(inside.x, 0.2f, 1e-4);
  EXPECT_NEAR(inside.y, 0.1f, 1e-4);
  // (350, 175) is (100, 50) from the centre, a length of about 112 and so beyond the radius. Only
  // the direction is kept, at length 1: about (0.894, 0.447).
  const Vector2 beyond = Touch(350, 175);
  EXPECT_NEAR(beyond.x, 2 / std::sqrt(5.0f), 1e-4);
  EXPECT_NEAR(beyond.y, 1 / std::sqrt(5.0f), 1e-4);
  platform::ui::PointerEventData up;
  ui->_joystick->OnPointerUp(up);
  EXPECT_EQ(model->StickDirection(), (Vector2{0, 0})) << "released: out of any zone";
  EXPECT_EQ(model->NormalizedStickDirection(), (Vector2{0, 0}));
}

TEST_F(StickInterface, TheHandleTheArrowAndTheComboBarFollowTheModel) {
  Touch(260, 130);
  // Deliberately different from the bar's own largest combo of 10. A bar that used the model's
  // value would show 2.7 / 20 = 0.135 instead of 0.27.
  model->SetMaxCombo(20);
  model->SetComboBonus(2.7f);
  model->SetFishDirection({0, -1});
  ui->UpdateUI(model, model);
  const Vector3 handle = ui->_joystick->_handle->transform().position();
  // The deflection of (0.2, 0.1) times the radius of 50 moves the handle by (10, 5) from the
  // centre at (-250, -125).
  EXPECT_NEAR(handle.x, -240, 1e-2);
  EXPECT_NEAR(handle.y, -120, 1e-2);
  // Turning the up vector by the arrow's rotation gives the way it points, which avoids comparing
  // angles that may differ by a full turn.
  const Vector3 pointing = ui->_directionArrow->transform().rotation() * Vector3{0, 1, 0};
  EXPECT_NEAR(pointing.x, 0, 1e-4);
  EXPECT_NEAR(pointing.y, -1, 1e-4);
  EXPECT_FLOAT_EQ(ui->_comboBar->_progressBar->Progress(), 0.27f) << "of the bar's own largest combo";
  // The text drops the fraction: 2.7 reads as 2, not 3.
  EXPECT_EQ(ui->_comboBar->_text->text(), "x2");
}

// The bar is the combo's share of the bar's own largest combo; a largest
// combo of 0 leaves nothing to fill and the bar reads empty.
TEST_F(StickInterface, TheComboBarIsTheShareOfItsLargestCombo) {
  struct Case {
    int32_t maxAllowed;
    float combo;
    float progress;
    const char* text;
  };
  model->SetMaxCombo(20);
  // The last two rows have a largest combo of 0, where a plain division would give infinity for
  // 2.7 and not a number for 0. The text does not depend on the largest combo and still shows x2
  // and x0.
  for (const Case c : {Case{10, 2.7f, 0.27f, "x2"}, Case{10, 0, 0, "x0"}, Case{0, 2.7f, 0, "x2"}, Case{0, 0, 0, "x0"}}) {
    SCOPED_TRACE(::testing::Message() << "largest " << c.maxAllowed << ", combo " << c.combo);
    // Replaces the 10 that came from the layout, so each row sets its own limit.
    ui->_comboBar->_maxAllowedCombo = c.maxAllowed;
    model->SetComboBonus(c.combo);
    ui->UpdateUI(model, model);
    EXPECT_FLOAT_EQ(ui->_comboBar->_progressBar->Progress(), c.progress);
    EXPECT_EQ(ui->_comboBar->_text->text(), c.text);
  }
}

TEST_F(StickInterface, TheHintShowsOncePerStretchAndGoesAtReset) {
  model->SetHintNeeded(true);
  ui->UpdateUI(model, model);
  // The flag is still set, so this second update belongs to the same stretch and must not show the
  // hint again.
  ui->UpdateUI(model, model);
  EXPECT_EQ(hintShows, 1);
  EXPECT_TRUE(ui->HintShown());
  EXPECT_EQ(ui->_hint->_hintText->text(), "Pull in this direction. Otherwise you deal a reduced damage!");
  EXPECT_TRUE(ui->_hint->Tracking());
  model->SetHintNeeded(false);
  ui->UpdateUI(model, model);
  EXPECT_FALSE(ui->HintShown());
  EXPECT_FALSE(ui->_hint->Tracking());
  model->SetHintNeeded(true);
  ui->UpdateUI(model, model);
  EXPECT_EQ(hintShows, 2) << "a new stretch";
  // The model still asks for the hint at this point, so it is the reset itself that hides it. The
  // joystick also lets go of the model, so InitUI is needed before it can steer again.
  ui->ResetUI();
  EXPECT_FALSE(ui->HintShown());
  EXPECT_EQ(ui->_joystick->Model(), nullptr);
}

}  // namespace
}  // namespace game::fishing
