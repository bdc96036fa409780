/*
 * Checks how a proxy passes show and hide calls on to the scene controller registered with it.
 * Each controller writes what it is told into a log, and the tests compare the logs after
 * registering, replacing, clearing or destroying controllers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/scene_mono_controller.h"
#include "game/ui/testing/screens_test_rig.h"

namespace game::ui {
namespace {

using Log = std::vector<std::string>;

TEST(SceneMonoControllerProxy, ForwardsToTheRegisteredSceneWhileItExists) {
  Log log;
  SceneMonoControllerProxy proxy;
  proxy.SetGameSceneVisibility(false);  // nothing registered yet
  auto scene = std::make_shared<testing::LoggingSceneController>(log);
  proxy.AddSceneMonoController(scene);
  proxy.SetGameSceneVisibility(false);
  proxy.SetGameSceneVisibility(true);
  EXPECT_EQ(log, (Log{"scene hidden", "scene shown"}));
  // Drops the last owner: the proxy does not keep a registered scene alive, and later calls have
  // no effect.
  scene.reset();
  proxy.SetGameSceneVisibility(false);
  EXPECT_EQ(log.size(), 2u) << "a scene that is gone counts as none";
}

TEST(SceneMonoControllerProxy, AControllerClearsOnlyItsOwnRegistration) {
  Log oldLog, newLog;
  SceneMonoControllerProxy proxy;
  auto old = std::make_shared<testing::LoggingSceneController>(oldLog);
  auto next = std::make_shared<testing::LoggingSceneController>(newLog);
  proxy.AddSceneMonoController(old);
  proxy.AddSceneMonoController(next);
  // Clearing with a controller that has already been replaced leaves the newer one registered, so
  // an old scene may clear itself late.
  proxy.ClearCurrenSceneMonoController(*old);
  proxy.SetGameSceneVisibility(false);
  EXPECT_EQ(newLog, Log{"scene hidden"});
  EXPECT_EQ(oldLog, Log{});
  proxy.ClearCurrenSceneMonoController(*next);
  proxy.SetGameSceneVisibility(true);
  EXPECT_EQ(newLog, Log{"scene hidden"});
  proxy.AddSceneMonoController(next);
  // Without an argument the current registration is cleared, whichever controller holds it.
  proxy.ClearCurrenSceneMonoController();
  proxy.SetGameSceneVisibility(true);
  EXPECT_EQ(newLog, Log{"scene hidden"});
}

}  // namespace
}  // namespace game::ui
