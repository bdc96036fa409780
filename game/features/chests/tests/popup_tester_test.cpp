// The developer's preview shows the positioned popups it was given at its own
// place, every frame: the chest popup with the accumulative chest's picture
// and the plain one with its sample text.
#include <gtest/gtest.h>

#if ORV_DEVELOPER_TOOLS
#include "game/features/chests/tests/chest_view_rigs.h"
#include "game/features/chests/tests/chests_fixture.h"
#include "game/features/chests/views/popup_tester.h"
#include "game/ui/popups/positioned_popup.h"
#include "platform/ui/widgets.h"

namespace game::features::chests {
namespace {

namespace engine = platform::engine;

class PopupTesterTest : public testing::ChestsTest {
 protected:
  // The tester asks for a picture each frame: it stops before the loads end.
  void TearDown() override {
    canvas->SetActive(false);
    sprites->EndAll();
    engine.Step(2);
    ChestsTest::TearDown();
  }
  template <class T>
  std::shared_ptr<T> Copy(const std::shared_ptr<engine::GameObject>& prefab) {
    auto copy = engine::Instantiate(*prefab->GetComponent<T>(), &canvas->transform());
    return copy;
  }
  std::shared_ptr<testing::ControlledSprites> sprites = std::make_shared<testing::ControlledSprites>();
  std::shared_ptr<engine::GameObject> canvas = [] {
    auto made = engine::GameObject::Create("Canvas");
    made->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 500});
    made->AddComponent<platform::ui::Canvas>();
    return made;
  }();
};

TEST_F(PopupTesterTest, ShowsBothPopupsAtItsPlaceWithTheAccumulativeChestAndTheSampleText) {
  Build();
  auto chestPopup = Copy<ChestPositionedPopupController>(MakeChestPositionedPopupTemplate());
  testing::ProvideSprites(chestPopup->gameObject(), sprites);
  auto plainPopup = Copy<ui::PositionedPopupController>(ui::MakePositionedPopupTemplate());
  auto testerObject = engine::GameObject::Create("PopupTester", &canvas->transform());
  testerObject->transform().SetPosition({120, 80, 0});
  auto tester = testerObject->AddComponent<PopupTester>();
  tester->_chestPositionedPopupController = chestPopup;
  tester->_positionedPopupController = plainPopup;
  tester->Construct(facade);

  engine.Step(1);
  EXPECT_TRUE(chestPopup->gameObject().activeSelf());
  EXPECT_TRUE(plainPopup->gameObject().activeSelf());
  ASSERT_FALSE(sprites->requests.empty());
  EXPECT_EQ(sprites->requests.back().identifier.Asset, "sprite_Oak") << "chest 3, the accumulative chest type's number";
  EXPECT_EQ(plainPopup->_text->text(), "Some text");
  EXPECT_NEAR(plainPopup->_positionController->_window->position().x, 120, 1e-3);
  EXPECT_NEAR(chestPopup->_positionController->_window->position().x, 120, 1e-3);

  // It follows its own place from frame to frame.
  testerObject->transform().SetPosition({300, 80, 0});
  engine.Step(1);
  EXPECT_NEAR(plainPopup->_positionController->_window->position().x, 300, 1e-3);
}

TEST_F(PopupTesterTest, WithoutPopupsItDoesNothing) {
  Build();
  auto tester = engine::GameObject::Create("PopupTester", &canvas->transform())->AddComponent<PopupTester>();
  tester->Construct(facade);
  engine.Step(2);
  EXPECT_TRUE(sprites->requests.empty());
}

}  // namespace
}  // namespace game::features::chests
#endif
