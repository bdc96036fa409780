// The free chest button: its click, its ready look, what it is told to show,
// and the rectangle the hub's red dot sits on.
#include <gtest/gtest.h>

#include <memory>

#include "game/ui/main_screen/free_chest_timer_button_view.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;

// Drives a free chest button that is built without a parent for each test. Presses go through the
// view's own button and come out of OnClick, which the fixture counts in clicks; the tests then
// read the inner objects back after each setter. The members depend on their order: subscription
// is initialised from view, so view has to stay above it. The last test builds a second button
// inside a template to see whether a copy is wired to itself.
class FreeChestButton : public testing::UiTest {
 protected:
  std::shared_ptr<FreeChestTimerButtonView> view = BuildFreeChestTimerButtonView(nullptr);
  int clicks = 0;
  platform::DisposablePtr subscription = view->OnClick.Add(platform::Action([this] { ++clicks; }));
};

TEST_F(FreeChestButton, EveryPressOfAnInteractableButtonRaisesOnClick) {
  EXPECT_TRUE(view->_button->Click());
  EXPECT_TRUE(view->_button->Click());
  EXPECT_EQ(clicks, 2);
  // Click reports whether the press was accepted, so the return value and the unchanged count
  // together show that the press was stopped at the button and not merely lost on the way to
  // OnClick.
  view->SetButtonInteractable(false);
  EXPECT_FALSE(view->_button->Click());
  EXPECT_EQ(clicks, 2) << "a press while not interactable raises nothing";
  view->SetButtonInteractable(true);
  view->_button->Click();
  EXPECT_EQ(clicks, 3);
  // Nobody listening: a press does nothing.
  subscription->Dispose();
  EXPECT_TRUE(view->_button->Click());
  EXPECT_EQ(clicks, 3);
}

TEST_F(FreeChestButton, TheReadyLookSwitchesTheGlowAndTheAnimationTogether) {
  // Both objects must be off before the first call, or a freshly built button would look ready.
  EXPECT_FALSE(view->_vfxChestReadyToOpen->activeSelf());
  EXPECT_FALSE(view->_animationChestReadyToOpen->activeSelf());
  view->SetChestReadyToOpen(true);
  EXPECT_TRUE(view->_vfxChestReadyToOpen->activeSelf());
  EXPECT_TRUE(view->_animationChestReadyToOpen->activeSelf());
  view->SetChestReadyToOpen(false);
  EXPECT_FALSE(view->_vfxChestReadyToOpen->activeSelf());
  EXPECT_FALSE(view->_animationChestReadyToOpen->activeSelf());
}

TEST_F(FreeChestButton, ItShowsWhatItIsToldAndHidesAsAView) {
  auto sprite = std::make_shared<engine::Sprite>("chest_free", engine::Vector2{8, 8});
  view->SetChestSprite(sprite);
  view->SetTimerText("<b>FREE</b> 0:59");
  EXPECT_EQ(view->_chestImage->sprite(), sprite);
  EXPECT_EQ(view->_timerText->text(), "<b>FREE</b> 0:59") << "shown as given";
  view->Hide();
  EXPECT_FALSE(view->gameObject().activeSelf());
  view->Show();
  EXPECT_TRUE(view->gameObject().activeSelf());
  // The red dot's anchor is the button's own rectangle.
  EXPECT_EQ(view->RectTransform(), view->gameObject().GetComponent<engine::RectTransform>());
}

TEST_F(FreeChestButton, ACopyRaisesItsOwnClick) {
  // The button is built under a holder, so instantiating the holder copies the view along with its
  // inner references. If the copy still pointed at the original's button, its press would not
  // reach copyClicks.
  auto holder = engine::GameObject::CreateTemplate("Holder");
  holder->AddComponent<engine::RectTransform>();
  auto original = BuildFreeChestTimerButtonView(&holder->transform());
  auto copy = engine::Instantiate(*holder)->GetComponentInChildren<FreeChestTimerButtonView>(true);
  ASSERT_TRUE(copy);
  int copyClicks = 0;
  auto listener = copy->OnClick.Add(platform::Action([&copyClicks] { ++copyClicks; }));
  EXPECT_NE(copy->_button, original->_button);
  copy->_button->Click();
  EXPECT_EQ(copyClicks, 1);
  listener->Dispose();
}

}  // namespace
}  // namespace game::ui
