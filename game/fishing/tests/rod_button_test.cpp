/*
 * Runs the installed rod button in a real container and engine, one frame at a time, and looks
 * only at what it publishes. The fixture builds canvas, camera and slot as game objects, binds
 * them, lets the installer wire the rest and resolves the model with its data and events. The
 * tests drive the model with Start and Stop, let time pass with engine.Step, then read the canvas
 * position or the count of effects. The bindings come before the resolves, so the model finds its
 * dependencies when it is built.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/fishing/rod/rod_button.h"
#include "game/services/balancing/rod_reward/rod_button_settings.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/di_container.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::fishing {
namespace {

using platform::engine::GameObject;

// A camera at the origin looking along +z, a 1000 × 500 canvas at the
// origin and the rod's slot 10 in front of the camera.
class RodButton : public ::testing::Test {
 protected:
  RodButton() {
    auto canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<platform::engine::RectTransform>()->SetSizeDelta({1000, 500});
    auto canvas = canvasObject->AddComponent<platform::ui::Canvas>();
    slot = GameObject::Create("Rod")->AddComponent<RodButtonSlotProvider>();
    slot->_point = &GameObject::Create("Slot", &slot->transform())->transform();
    slot->_point->SetPosition({0, 0, 10});
    settings->_effectPeriod = 0.5f;
    container.Bind<platform::engine::Camera>().FromInstance(
        GameObject::Create("Camera")->AddComponent<platform::engine::Camera>());
    container.Bind<platform::ui::Canvas>().FromInstance(canvas);
    container.Bind<RodButtonSlotProvider>().FromInstance(slot);
    container.Bind<services::balancing::IRodButtonSettings>().FromInstance(settings);
    container.Bind<Quellbay::Utils::CoroutineManager>().FromInstance(
        GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>());
    container.Install<RodButtonInstaller>();
    model = container.Resolve<IRodButtonModel>();
    data = container.Resolve<IRodButtonData>();
    container.Resolve<IRodButtonEvents>()->OnEffectRequested.Add([this] { ++effects; });
  }
  // Runs in the destructor's body, while the engine, the container and the slot still exist;
  // members are destroyed only after it.
  ~RodButton() override { container.Disposables().LateDispose(); }

  platform::engine::FrameDriver engine;
  platform::di::DiContainer container{"Scene"};
  std::shared_ptr<services::balancing::RodButtonSettings> settings = std::make_shared<services::balancing::RodButtonSettings>();
  std::shared_ptr<RodButtonSlotProvider> slot;
  std::shared_ptr<IRodButtonModel> model;
  std::shared_ptr<IRodButtonData> data;
  int effects = 0;
};

TEST_F(RodButton, StopBeforeStartIsHarmlessAndNothingRuns) {
  model->Stop();
  engine.Step(60, 0.05f);
  EXPECT_EQ(effects, 0);
  EXPECT_EQ(data->WorldCanvasPosition().Value(), (Vector3{0, 0, 0}));
}

TEST_F(RodButton, TheEffectRepeatsOncePeriodEvenAfterTwoStarts) {
  model->Start();
  model->Start();
  // 34 steps of 0.05 s make 1.7 s, which holds the effects due at 0.5, 1.0 and 1.5 s. A second
  // loop left by the second Start would double the count to 6.
  engine.Step(34, 0.05f);
  EXPECT_EQ(effects, 3) << "1.7 s at one effect per 0.5 s";
  model->Stop();
  // Two more seconds would hold four further effects if Stop left the loop running.
  engine.Step(40, 0.05f);
  EXPECT_EQ(effects, 3);
}

TEST_F(RodButton, TheSlotIsFollowedOnTheCanvasAndAPointOffScreenIsPublishedAsIs) {
  model->Start();
  engine.Step(1, 0.05f);
  EXPECT_NEAR(data->WorldCanvasPosition().Value().x, 0, 1e-3) << "the view's centre is the canvas's";
  EXPECT_NEAR(data->WorldCanvasPosition().Value().y, 0, 1e-3);
  // Far to the right of the view.
  slot->_point->SetPosition({100, 0, 10});
  engine.Step(1, 0.05f);
  // The canvas is 1000 wide and centred on the origin, so its right edge is at x = 500. A position
  // clamped to the canvas could not exceed that.
  EXPECT_GT(data->WorldCanvasPosition().Value().x, 500) << "off the canvas";
  model->Stop();
  slot->_point->SetPosition({0, 0, 10});
  engine.Step(2, 0.05f);
  EXPECT_GT(data->WorldCanvasPosition().Value().x, 500) << "a stopped model publishes nothing";
}

}  // namespace
}  // namespace game::fishing
