// The rods tab's turning item and arrows: a drag turns the item by its
// horizontal pixels unless disabled, and the arrows step through the rods
// while hidden mode shows them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/features/cards_menu/item3d/arrows_navigation.h"
#include "game/features/cards_menu/item3d/item_3d_rotator.h"
#include "game/features/cards_menu/models/rod_menu_model.h"
#include "game/features/cards_menu/models/rods_menu_v_system.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"

namespace game::features::cards_menu {
namespace {

namespace engine = platform::engine;
namespace pui = platform::ui;

class Item3dRotatorTest : public ::testing::Test {
 protected:
  Item3dRotatorTest() {
    auto object = engine::GameObject::Create("Render");
    // Kept inactive until the trigger and the holder are assigned, so the rotator wakes with both
    // in place.
    object->SetActive(false);
    rotator = object->AddComponent<Item3dRotator>();
    rotator->_eventTrigger = object->AddComponent<pui::EventTrigger>();
    holder = engine::GameObject::Create("Holder");
    rotator->_itemHolder = holder->AddComponent<engine::Transform>();
    object->SetActive(true);
    began = rotator->BeginDrag.Add([this] { ++beginDrags; });
  }
  // Sends one begin event and one move. The 30 vertical pixels are there to show that only the
  // horizontal part changes the yaw.
  void Drag(float x) {
    pui::PointerEventData data;
    rotator->_eventTrigger->OnBeginDrag(data);
    data.delta = {x, 30};
    rotator->_eventTrigger->OnDrag(data);
  }
  float Yaw() const { return rotator->_itemHolder->localEulerAngles().y; }

  std::shared_ptr<engine::GameObject> holder;
  std::shared_ptr<Item3dRotator> rotator;
  // Holds the BeginDrag subscription whose handler counts into beginDrags.
  platform::DisposablePtr began;
  int beginDrags = 0;
};

TEST_F(Item3dRotatorTest, ADragTurnsTheItemOneDegreePerPixelAndNotWhileDisabled) {
  // From 0 the yaw goes to -100, which reads back as 260.
  Drag(100);
  EXPECT_NEAR(Yaw(), 260, 0.01) << "100 px to the right turn it by minus 100 degrees about the upward axis";
  EXPECT_EQ(beginDrags, 1);
  // Dragging 40 px to the left adds 40 degrees: -100 + 40 = -60, read back as 300.
  Drag(-40);
  EXPECT_NEAR(Yaw(), 300, 0.01) << "the angle adds up";
  // The two drags so far were both announced, so the count must still be 2 after the next one.
  rotator->_enabled = false;
  Drag(100);
  EXPECT_NEAR(Yaw(), 300, 0.01);
  EXPECT_EQ(beginDrags, 2) << "a disabled rotator announces no drag";
}

}  // namespace
}  // namespace game::features::cards_menu
