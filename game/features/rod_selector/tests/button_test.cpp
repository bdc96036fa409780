// The floating button over the rod and its presenter: presses that open the
// selector (none while not interactable), hiding while the selector is open
// and showing at once on its close, the red dot outside duels, following the
// scene's rod object, and where flights aimed at it land.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/features/rod_selector/button/rod_selector_button_presenter.h"
#include "game/features/rod_selector/button/rod_selector_button_view.h"
#include "game/features/rod_selector/rod_selector_installers.h"
#include "game/features/rod_selector/rod_selector_layouts.h"
#include "game/features/rod_selector/testing/rod_selector_view_rig.h"
#include "game/features/rod_selector/tests/presenter_rig.h"
#include "game/features/rod_selector/views/follow_object_overlay.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "game/ui/flying_items/fly_destinations.h"
#include "platform/engine/camera.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::rod_selector::testing {
namespace {

// Puts the real floating button, built from its layout, on a canvas beside the fakes and entry
// states inherited from SelectorPresenter. The tests change those inputs and read the button's
// objects; the base's own presenter stays null, as no test here calls Make.
class SelectorButton : public SelectorPresenter {
 protected:
  // The canvas gets its 1080 by 1920 size first, as the position test counts on those numbers.
  // Injection comes last because it works on components the layout has already made.
  SelectorButton() {
    auto canvasObject = platform::engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<platform::engine::RectTransform>()->SetSizeDelta({1080, 1920});
    canvasObject->AddComponent<platform::ui::Canvas>();
    canvas = canvasObject;
    button = BuildRodSelectorButtonLayout(&canvasObject->transform(), nlohmann::json());
    services.Inject(*button);
  }
  // The presenter is disposed while the button and the canvas still exist. The base destructor
  // runs after this body and steps one more frame.
  ~SelectorButton() override {
    if (buttonPresenter) buttonPresenter->Dispose();
    platform::engine::Object::Destroy(canvas.get());
  }
  // Kept out of the constructor so that a test can place a scene rod before the presenter exists
  // or after. Call it once per test: a second call would drop the first presenter without
  // disposing it.
  void MakeButton() {
    buttonPresenter = std::make_shared<RodSelectorButtonPresenter>(button, entrySystem, entry, sceneRods, duel, redDots, dots);
  }
  bool Shown() const { return button->gameObject().activeSelf(); }
  bool Floating() const { return button->_followObjectOverlay->gameObject().activeSelf(); }

  RodSelectorViewServices services;
  std::shared_ptr<platform::engine::GameObject> canvas;
  std::shared_ptr<RodSelectorButtonView> button;
  std::shared_ptr<RodSelectorButtonPresenter> buttonPresenter;
};

TEST_F(SelectorButton, APressOpensTheSelectorAndRaisesNothingWhileNotInteractable) {
  // The button floats over a rod object, and is off without one.
  sceneRods->rod.SetValue(MakeSceneRod());
  MakeButton();
  int heard = 0;
  // A second listener beside the presenter, so the test sees that a blocked press is stopped
  // before the event is raised, and not merely ignored by the presenter.
  const auto lesson = button->OnClickedEvent.Add([&] { ++heard; });
  button->SetInteractable(false);
  button->_openButton->Click();
  EXPECT_EQ(heard, 0) << "not even the lesson hears it";
  EXPECT_FALSE(entry->State().Value().Enabled);
  button->SetInteractable(true);
  button->_openButton->Click();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(entry->State().Value(), (ui::RodSelectorViewEntryState{true, true}));
}

TEST_F(SelectorButton, TheButtonHidesWhileTheSelectorIsOpenAndShowsAtOnceOnItsClose) {
  sceneRods->rod.SetValue(MakeSceneRod());
  MakeButton();
  EXPECT_TRUE(Shown());
  auto wheel = BuildRodSelectorLayout(&canvas->transform(), nlohmann::json());
  services.Inject(*wheel);
  entrySystem->ShowRodSelector();
  // No selector presenter runs here, so the entry state does not move this wheel; the test opens
  // and closes it by hand next to each entry change.
  wheel->SetState(true, true);
  EXPECT_FALSE(Shown());
  // Thirty frames of 0.05 s give the opening 1.5 s, so that the close starts from an opened wheel.
  engine.Step(30, 0.05f);
  entrySystem->HideRodSelector();
  wheel->SetState(false, true);
  // No frame has run since the close, so the button is back before the closing animation ends.
  EXPECT_TRUE(wheel->IsAnimating() && wheel->gameObject().activeSelf()) << "the wheel is still closing";
  EXPECT_TRUE(Shown());
  button->_openButton->Click();
  EXPECT_TRUE(entry->State().Value().Enabled) << "and takes presses again";
}

// No scene rod is set, so the dot does not depend on one. Each duel change shows without a frame
// being stepped.
TEST_F(SelectorButton, TheRedDotIsOffOnlyInADuel) {
  MakeButton();
  ASSERT_EQ(dots->dots.size(), 1u);
  EXPECT_EQ(dots->dots[0]->parent, button->RedDotTarget());
  EXPECT_TRUE(dots->dots[0]->Active);
  duel->IsDuelUiActive.SetValue(true);
  EXPECT_FALSE(dots->dots[0]->Active);
  duel->IsDuelUiActive.SetValue(false);
  EXPECT_TRUE(dots->dots[0]->Active);
}

TEST_F(SelectorButton, TheFloatingPartFollowsTheSceneRodsCentreAndIsOffWithoutARod) {
  MakeButton();
  EXPECT_FALSE(Floating());
  const auto first = MakeSceneRod();
  sceneRods->rod.SetValue(first);
  EXPECT_TRUE(Floating());
  EXPECT_EQ(button->_followObjectOverlay->Target(), &first->centre->transform());
  const auto second = MakeSceneRod();
  // Only the parent object is moved; the centre, being its child, moves with it.
  second->object->transform().SetPosition({2, 1, 12});
  sceneRods->rod.SetValue(second);
  // The target is there as soon as the rod changes, as the first rod showed, but the position is
  // written on a frame.
  engine.Step();
  EXPECT_EQ(button->_followObjectOverlay->Target(), &second->centre->transform());
  const auto rect = button->_followObjectOverlay->gameObject().GetComponent<platform::engine::RectTransform>();
  const auto v = services.camera->WorldToViewportPoint(second->centre->transform().position());
  const auto offset = button->_followObjectOverlay->Offset;
  // Viewport coordinates run from 0 to 1 with the centre at 0.5: a rod at v.x = 0.75 puts the
  // button 1080 * 0.25 = 270 units right of the canvas centre, plus the offset.
  EXPECT_NEAR(rect->anchoredPosition().x, offset.x + 1080 * (v.x - 0.5f), 1e-3f);
  EXPECT_NEAR(rect->anchoredPosition().y, offset.y + 1920 * (v.y - 0.5f), 1e-3f);
  sceneRods->rod.SetValue(nullptr);
  EXPECT_FALSE(Floating());
}

TEST_F(SelectorButton, ItsInstallerServesTheFloatingPartAsTheFlightsTargetAndItselfToTheDuel) {
  auto installer = button->gameObject().AddComponent<RodSelectorButtonInstaller>();
  installer->_rodSelectorButtonView = button;
  platform::di::DiContainer container;
  installer->Install(container);
  EXPECT_EQ(container.Resolve<ui::IRodSelectorButtonView>().get(), static_cast<ui::IRodSelectorButtonView*>(button.get()));
  // The four other targets are null, as the lookup below asks for the rods button alone.
  const ui::UiElementTransformProvider provider(nullptr, nullptr, nullptr, nullptr, container.Resolve<ui::IRodSelectorFlyTarget>());
  ui::FlyingElementUiDestinationData data;
  data.SetDestinationUiElementId(ui::UiElementDestination::RodsButton);
  EXPECT_EQ(provider.Get(data), button->FloatingChild());
  EXPECT_EQ(button->FloatingChild(), button->_followObjectOverlay->gameObject().GetComponent<platform::engine::RectTransform>().get());
}

}  // namespace
}  // namespace game::features::rod_selector::testing
