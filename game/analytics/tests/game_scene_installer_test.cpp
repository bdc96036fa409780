/*
 * Runs location scenes through build, load, a played round and teardown, and checks what their
 * analytics send to the bus and record as screens. The event sources, the bus and the screen flow
 * belong to the rig and outlive each scene's container, so a handler left behind by one scene
 * would show up as a doubled event in the next. The analytics hear a round only between the
 * scene-loaded announcement and the scene's end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/analytics/game_scene/game_scene_analytics_installer.h"
#include "game/analytics/tests/game_scene_rig.h"
#include "game/analytics/tutorial/tutorial_analytic_models.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::analytics {
namespace {

using scene_testing::GameSceneRig;
using scene_testing::SceneEnd;
using scene_testing::Strings;
using S = state_machine::FishingGameStates;
using T = state_machine::FishingGameTriggers;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

// Location scenes built one after another over the same application
// objects, each installing the scene's analytics as the location scene does.
class GameSceneInstallerTest : public ::testing::Test {
 protected:
  GameSceneInstallerTest() {
    rig.bus->DeclareSignal<TutorialFishingAnalyticModel>();
    heard = rig.bus->Subscribe<TutorialFishingAnalyticModel>([this] { ++tutorialEvents; });
  }
  ~GameSceneInstallerTest() override { heard->Dispose(); }

  void LoadScene() {
    sceneEnd = std::make_shared<SceneEnd>();
    rig.scene.BuildGameScene([this](platform::di::DiContainer& container) {
      rig.BindScene(container, sceneEnd);
      // The same reel goes into each scene, so HasSubscribers on it would also reveal a handler
      // left by an earlier scene.
      container.Bind<fishing::pulling::ReelInputController>().FromInstance(reel);
      Ext::InstallInIsolatedContainerSceneContext<GameSceneAnalyticsInstaller>(container, true);
    });
    rig.scene.AnnounceSceneLoaded();
  }
  // As the scene host does: the end is announced, then the scene goes.
  void UnloadScene() {
    // sceneEnd is null until a scene is loaded and is replaced on each load, so an unload needs a
    // load before it.
    sceneEnd->destroyed();
    rig.scene.DestroyGameScene();
  }
  // The round as the states configurator drives it: each strategy starts
  // when its state is entered.
  void PlayARound() {
    rig.readyToFishing->OnStarted();
    rig.scene.Advance(S::Pulling);
    rig.pulling->OnStarted();
    reel->OnPointerDown();
    rig.fishingState->EndFishingRequestProcessed(true);
    rig.scene.Advance(S::SuccessfulFishing);
    rig.successfulFishing->OnStarted();
    rig.scene.machine->Fire(T::Claim);
  }

  GameSceneRig rig;
  std::shared_ptr<fishing::pulling::ReelInputController> reel = std::make_shared<fishing::pulling::ReelInputController>();
  std::shared_ptr<SceneEnd> sceneEnd;
  platform::DisposablePtr heard;
  int tutorialEvents = 0;
};

TEST_F(GameSceneInstallerTest, EachSceneHearsTheRoundOnceAndThePassedTutorialIsNotInstalledAgain) {
  LoadScene();
  PlayARound();
  EXPECT_EQ(rig.sent, (Strings{"gp_fishingEnd landed"}));
  EXPECT_EQ(rig.Screens(), (Strings{"main", "end_fishing"}));
  EXPECT_EQ(tutorialEvents, 1);
  UnloadScene();

  // Only sent is cleared. The screen list and tutorialEvents keep growing across scenes, so the
  // second round must take them from two names to four and from 1 to 2; a surviving handler of the
  // first scene would overshoot.
  rig.sent.clear();
  LoadScene();
  PlayARound();
  EXPECT_EQ(rig.sent, (Strings{"gp_fishingEnd landed"}));
  EXPECT_EQ(rig.Screens(), (Strings{"main", "end_fishing", "main", "end_fishing"}));
  EXPECT_EQ(tutorialEvents, 2);

  rig.scene.inventory->UpdateItemCount(
      player_state::UserInventory::PersonalId(player_state::PersonalItemType::TutorialPassed), 1);
  // A precondition for the third scene: without the flag its tutorial analytics would be installed
  // and the checks below would fail for another reason.
  ASSERT_TRUE(rig.scene.Tutorial().TutorialPassed().Value());
  UnloadScene();
  LoadScene();
  rig.scene.Advance(S::Pulling);
  // Nothing tracks the reel: the scene has no tutorial analytics.
  EXPECT_FALSE(reel->OnStateChange.HasSubscribers());
  rig.scene.Advance(S::SuccessfulFishing);
  rig.scene.machine->Fire(T::Claim);
  EXPECT_EQ(tutorialEvents, 2);
  UnloadScene();
}

TEST_F(GameSceneInstallerTest, NothingIsMadeBeforeTheSceneHasLoadedAndNothingHearsAfterItWent) {
  sceneEnd = std::make_shared<SceneEnd>();
  rig.scene.BuildGameScene([this](platform::di::DiContainer& container) {
    rig.BindScene(container, sceneEnd);
    container.Bind<fishing::pulling::ReelInputController>().FromInstance(reel);
    Ext::InstallInIsolatedContainerSceneContext<GameSceneAnalyticsInstaller>(container, true);
  });
  // The same call is made before and after the announcement, so only the announcement can account
  // for the "main" screen.
  rig.readyToFishing->OnStarted();
  EXPECT_TRUE(rig.Screens().empty());
  rig.scene.AnnounceSceneLoaded();
  rig.readyToFishing->OnStarted();
  EXPECT_EQ(rig.Screens(), (Strings{"main"}));

  // The container's disposal alone, without the host's announcement.
  rig.scene.DestroyGameScene();
  // The machine and the strategies still work once the container is gone, so a whole round can be
  // raised; the earlier "main" must remain the only screen.
  PlayARound();
  EXPECT_EQ(rig.Screens(), (Strings{"main"}));
  EXPECT_TRUE(rig.sent.empty());
  // The fixture's own subscription is still live here, so zero means that no tutorial event
  // reached the bus.
  EXPECT_EQ(tutorialEvents, 0);
  EXPECT_FALSE(rig.scene.appEvents->OnAppQuit.HasSubscribers());
}

}  // namespace
}  // namespace game::analytics
