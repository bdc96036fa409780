/*
 * Runs the boot component frame by frame, from its splash pictures to the activation of the
 * start-up scene. The fixture registers a project template and a scene whose builders leave marks
 * in its fields, and the tests read those marks to tell how far the boot came. One test follows
 * the whole path, the other a boot that stops at its first picture.
 */
#include <gtest/gtest.h>

#include "game/startup/boot.h"
#include "game/startup/tests/startup_test_support.h"
#include "platform/assets/addressables.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/scene.h"

namespace game::startup::testing {
namespace {

using platform::engine::GameObject;
using platform::ui::AspectRatioFitter;
using platform::ui::Image;

class BootTest : public StartupTest {
 protected:
  BootTest() {
    platform::engine::ApplicationPaths::SetResourcesPath(ORV_TEST_DATA_DIR);
    platform::engine::Application::SetVersion("1.2.3");
    platform::assets::Addressables::RegisterTemplate("ProjectContext", [this](const nlohmann::json&) {
      ++projectsBuilt;
      auto project = GameObject::CreateTemplate("ProjectContext");
      project->AddComponent<platform::engine::ProjectContextComponent>();
      return project;
    });
    platform::engine::SceneManager::RegisterScene("Startup", [this](platform::engine::Scene) {
      // The builder runs as the scene is activated, so it catches the logo's alpha at that moment.
      // It reads the fixture's boot pointer, which StartBoot must have filled by then.
      logoAlphaAtActivation = boot->_logo->color().a;
      GameObject::Create("context")->AddComponent<platform::engine::SceneContextComponent>();
    });
  }
  ~BootTest() override {
    // The template source and the project instance are static and would carry over into the next
    // test. The source is cleared, the instance destroyed if one was built, and a frame is run
    // after that.
    platform::engine::ProjectContextComponent::SetTemplateSource({});
    if (auto* project = platform::engine::ProjectContextComponent::Instance())
      platform::engine::Object::Destroy(&project->gameObject());
    engine.Step();
  }

  void StartBoot() {
    bootObject = GameObject::Create("boot");
    // The object stays inactive while its component is added and the image fields are filled, so
    // the boot does not begin before its pictures have somewhere to go. Activating it last sets it
    // off.
    bootObject->SetActive(false);
    auto background = GameObject::Create("background", &bootObject->transform());
    auto logo = GameObject::Create("logo", &bootObject->transform());
    boot = bootObject->AddComponent<Boot>();
    boot->_background = background->AddComponent<Image>();
    boot->_backgroundFitter = background->AddComponent<AspectRatioFitter>();
    boot->_logo = logo->AddComponent<Image>();
    boot->_logoFitter = logo->AddComponent<AspectRatioFitter>();
    bootObject->SetActive(true);
  }

  std::shared_ptr<GameObject> bootObject;
  std::shared_ptr<Boot> boot;
  // Below any real alpha, so -1 means that the scene has not been activated.
  float logoAlphaAtActivation = -1;
  int projectsBuilt = 0;
};

TEST_F(BootTest, TheStartupSceneIsActivatedOnlyAfterTheLogoFadedOut) {
  StartBoot();
  // Twenty frames are enough for the pictures to be in place but not for the scene to be
  // activated, which the check for -1 further down relies on.
  engine.Step(20);
  EXPECT_FLOAT_EQ(boot->_logoFitter->aspectRatio(), 2.0f);
  EXPECT_FLOAT_EQ(boot->_backgroundFitter->aspectRatio(), 2.0f);
  const auto sprite = boot->_logo->sprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_FLOAT_EQ(sprite->size().x, 512);
  EXPECT_FLOAT_EQ(sprite->pivot().x, 0.5f);
  EXPECT_FLOAT_EQ(sprite->pivot().y, 0.5f);
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100);
  // The scene has long been loaded, held back until the fade-out.
  EXPECT_EQ(logoAlphaAtActivation, -1);
  // The alpha turns non-negative only in the scene's builder, so this waits for the activation,
  // for at most 400 frames.
  ASSERT_TRUE(engine.StepUntil([&] { return logoAlphaAtActivation >= 0; }, 400));
  EXPECT_FLOAT_EQ(logoAlphaAtActivation, 0);
  EXPECT_EQ(platform::engine::SceneManager::GetActiveScene().name(), "Startup");
  EXPECT_EQ(projectsBuilt, 1);
  EXPECT_NE(platform::engine::ProjectContextComponent::Instance(), nullptr);
  EXPECT_FALSE(boot->FailureLine());
}

TEST_F(BootTest, AMissingPictureEndsTheBootWithTheStageAndTheFileNamed) {
  // Replaces the folder set by the fixture, and has to come before StartBoot, which sets the boot
  // going.
  platform::engine::ApplicationPaths::SetResourcesPath(std::filesystem::path(ORV_TEST_DATA_DIR) / "none");
  StartBoot();
  ASSERT_TRUE(engine.StepUntil([&] { return boot->Finished(); }, 20));
  ASSERT_TRUE(boot->FailureLine());
  const std::string file = (std::filesystem::path(ORV_TEST_DATA_DIR) / "none" / "StreamingAssets" / "Back.png").string();
  EXPECT_EQ(*boot->FailureLine(),
            "Boot failed at the stage splash pictures: Could not read the texture '" + file + "'.");
  // The failure is logged exactly once, with the same text that the boot reports.
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Error), std::vector<std::string>{*boot->FailureLine()});
  // Many further frames show that the failed boot stays ended: no scene is activated and no
  // project is built.
  engine.Step(200);
  EXPECT_EQ(logoAlphaAtActivation, -1);
  EXPECT_EQ(projectsBuilt, 0);
}

}  // namespace
}  // namespace game::startup::testing
