// The location scene's own screen alert, made from its layout, and its
// activatable tracker; the project binds neither.
#include <gtest/gtest.h>

#include <memory>

#include "game/fishing/hud/screen_alert_service.h"
#include "game/fishing/states/pulling/classic_pulling_state_strategy.h"
#include "game/startup/location_scene.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/tests/scene_fixture.h"
#include "game/ui/activatables/activatable_tracker_service.h"
#include "game/ui/screen_alert_service.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup::testing {
namespace {

TEST_F(SceneInstallers, TheSceneHasTheRealScreenAlertAndTrackerAndTheProjectNeither) {
  Load();
  auto scene = Scene();
  const auto alert = scene->Resolve<ui::IScreenAlertService>();
  ASSERT_NE(std::dynamic_pointer_cast<fishing::ScreenAlertService>(alert), nullptr);
  EXPECT_EQ(scene->Resolve<ui::IScreenAlertService>(), alert);
  // The pulling state switches this one off when the fight ends.
  EXPECT_EQ(scene->Resolve<fishing::PullingInterface>()->screenAlert, alert);

  // It switches the layout's alert under the scene's canvas, on the scene's frames.
  ASSERT_NE(location.screenAlertLayout, nullptr);
  EXPECT_EQ(location.screenAlertLayout->transform().parent(), &location.ui->_mainCanvas->transform());
  auto& object = location.screenAlertLayout->transform().Find("Alert")->gameObject();
  EXPECT_FALSE(object.activeSelf());
  alert->Activate();
  EXPECT_TRUE(object.activeInHierarchy());
  alert->Deactivate();
  engine.Step();
  EXPECT_TRUE(object.activeSelf()) << "on through the fade";
  engine.Step(60);
  EXPECT_FALSE(object.activeSelf());

  const auto tracker = scene->Resolve<ui::IActivatableTrackerService>();
  ASSERT_NE(dynamic_cast<ui::ActivatableTrackerService*>(tracker.get()), nullptr);
  EXPECT_EQ(dynamic_cast<ui::ActivatableTrackerService*>(scene->Resolve<ui::IActivatableTrackerManager>().get()),
            dynamic_cast<ui::ActivatableTrackerService*>(tracker.get()));

  EXPECT_EQ(Project()->TryResolve<ui::IScreenAlertService>(), nullptr);
  EXPECT_EQ(Project()->TryResolve<ui::IActivatableTrackerService>(), nullptr);
  EXPECT_EQ(Project()->TryResolve<ui::IActivatableTrackerManager>(), nullptr);
}

}  // namespace
}  // namespace game::startup::testing
