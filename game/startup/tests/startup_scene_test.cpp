/*
 * Loads the start-up scene through the asset catalogue in the test data folder and checks what
 * stands in it: the loading screen, the popup pieces, the object pool and the scene context. The
 * fixture's constructor points the resources path and Addressables at that folder and registers a
 * scene callback before a test loads anything; the callback's counter then tells how often the
 * scene was configured. The last test needs no scene load: it builds an image object by hand and
 * looks at the sprite its loader finds.
 */
#include <gtest/gtest.h>

#include "game/startup/boot.h"
#include "game/startup/resource_image_loader.h"
#include "game/startup/startup_scene.h"
#include "game/startup/tests/startup_test_support.h"
#include "game/ui/popup_stack.h"
#include "game/ui/system_popups/error_popup_controller.h"
#include "platform/assets/addressables.h"
#include "platform/engine/application_paths.h"
#include "platform/ui/widgets.h"

namespace game::startup::testing {
namespace {

using platform::engine::GameObject;
using platform::engine::SceneManager;

// Visits the active scene's roots in order, and the layer checks rely on that order when they
// index the result. The returned shared pointers keep the components reachable after their scene
// is replaced.
template <class T>
std::vector<std::shared_ptr<T>> InActiveScene() {
  std::vector<std::shared_ptr<T>> found;
  for (const auto& root : SceneManager::GetActiveScene().GetRootGameObjects())
    for (const auto& component : root->GetComponentsInChildren<T>(true)) found.push_back(component);
  return found;
}

class StartupSceneTest : public StartupTest {
 protected:
  StartupSceneTest() {
    platform::engine::ApplicationPaths::SetResourcesPath(ORV_TEST_DATA_DIR);
    platform::assets::Addressables::Initialize(std::filesystem::path(ORV_TEST_DATA_DIR) / "AssetCatalog");
    // Must be registered before Load. It is called while the context has not run yet, so HasRun is
    // false here and true once the scene is up.
    StartupScene::Register([this](platform::engine::SceneContextComponent& context) {
      ++configured;
      EXPECT_FALSE(context.HasRun());
    });
  }

  // Loads the scene at its address, as the boot and the hard reload do.
  void Load() {
    auto load = platform::assets::Addressables::LoadSceneAsync(std::string(StartupScene::Address),
                                                               platform::engine::LoadSceneMode::Single, true);
    ASSERT_TRUE(engine.StepUntil([&] { return load->isDone(); }, 10));
    engine.Step(1);
  }

  int configured = 0;
};

TEST_F(StartupSceneTest, TheSceneAtTheBootsAddressHoldsTheLoadingScreenThePopupPiecesAndThePool) {
  EXPECT_EQ(Boot::StartupSceneAddress, HardReloadingSystem::StartupSceneName);
  Load();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), StartupScene::Name);
  const auto screens = InActiveScene<LoadingViewObject>();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_TRUE(screens[0]->View->Hints().Visible());
  EXPECT_EQ(screens[0]->View->Hints().HintText(), "");
  const auto layers = InActiveScene<ui::PopupsLayerRoot>();
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0]->Layer, 0);
  EXPECT_EQ(layers[1]->Layer, 1);
  const auto errorPopups = InActiveScene<ui::ErrorPopupController>();
  ASSERT_EQ(errorPopups.size(), 1u);
  EXPECT_FALSE(errorPopups[0]->_canvas->activeSelf()) << "the panel waits for an error";
  int pools = 0;
  // Adds 1 for a root that has the pool's name and is active; a pool left inactive would keep the
  // count at 0.
  for (const auto& root : SceneManager::GetActiveScene().GetRootGameObjects())
    pools += root->name() == StartupScene::ObjectPoolName && root->activeSelf();
  EXPECT_EQ(pools, 1);
  const auto contexts = InActiveScene<platform::engine::SceneContextComponent>();
  ASSERT_EQ(contexts.size(), 1u);
  EXPECT_TRUE(contexts[0]->HasRun());
  EXPECT_EQ(configured, 1);

  // A reload builds it all anew.
  Load();
  const auto again = InActiveScene<LoadingViewObject>();
  ASSERT_EQ(again.size(), 1u);
  // `screens` still holds the first load's component, so its View can be compared with the new
  // one.
  EXPECT_NE(again[0]->View, screens[0]->View);
  EXPECT_EQ(configured, 2);
}

TEST_F(StartupSceneTest, AResourceImageTakesItsPictureFromTheBuiltInResources) {
  const struct {
    const char* name;
    float width;  // 0: no sprite
  } cases[] = {{"StreamingAssets/Logo", 512}, {"StreamingAssets/None", 0}, {"", 0}};
  for (const auto& c : cases) {
    auto object = GameObject::Create("image");
    // The object stays inactive while the loader is added and named, so SpriteName is in place
    // before activation.
    object->SetActive(false);
    auto image = object->AddComponent<platform::ui::Image>();
    object->AddComponent<ResourceImageLoader>()->SpriteName = c.name;
    object->SetActive(true);
    if (c.width == 0) {
      EXPECT_EQ(image->sprite(), nullptr) << c.name;
      continue;
    }
    ASSERT_NE(image->sprite(), nullptr) << c.name;
    EXPECT_FLOAT_EQ(image->sprite()->size().x, c.width);
    // The logo is twice as wide as it is high: 512 by 256.
    EXPECT_FLOAT_EQ(image->sprite()->size().y, c.width / 2);
    EXPECT_FLOAT_EQ(image->sprite()->pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(image->sprite()->pixelsPerUnit(), 100);
  }
}

}  // namespace
}  // namespace game::startup::testing
