// The cards menu's small widgets: the indicator that appears only for slow
// loads, the blocker's busy indicator, the animation-event relay, the upgrade
// button that follows its model, and the experience icon's flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "game/features/cards_menu/widgets/animation_trigger_translator.h"
#include "game/features/cards_menu/widgets/button_blocker.h"
#include "game/features/cards_menu/widgets/delayed_loading_indicator.h"
#include "game/features/cards_menu/widgets/experience_icon_mover.h"
#include "game/features/cards_menu/widgets/upgrade_button.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/widgets/button_effects.h"

namespace game::features::cards_menu {
namespace {

namespace engine = platform::engine;
using platform::ui::Button;
using platform::ui::Text;

class Widgets : public ui::testing::UiTest {
 protected:
  std::shared_ptr<engine::GameObject> Child(const char* name, engine::GameObject& parent) {
    return engine::GameObject::Create(name, &parent.transform());
  }
};

// ---- DelayedLoadingIndicator ----

class LoadingIndicator : public Widgets {
 protected:
  // The member initialiser below has already created the indicator when this body runs. With the
  // half-second delay and 60 steps to a second, the spinner is due after about 30 steps.
  LoadingIndicator() {
    indicator->_indicator = Child("Spinner", indicator->gameObject());
    indicator->appearDelay = 0.5f;
  }
  bool Shown() const { return indicator->_indicator->activeSelf(); }

  std::shared_ptr<DelayedLoadingIndicator> indicator =
      engine::GameObject::Create("Loading")->AddComponent<DelayedLoadingIndicator>();
};

TEST_F(LoadingIndicator, AppearsOnlyOnceTheDelayHasPassed) {
  indicator->ToggleActive(true);
  EXPECT_FALSE(Shown());
  engine.Step(27);  // 0.45 s
  EXPECT_FALSE(Shown());
  ASSERT_TRUE(engine.StepUntil([&] { return Shown(); }, 10));
  EXPECT_FALSE(indicator->IsDelayRunning());
}

// Switching off after about 0.33 s must cancel the wait. The next 60 steps run a full second, well
// past the delay, so a timer left running would show the spinner.
TEST_F(LoadingIndicator, ALoadThatEndsWithinTheDelayNeverShowsIt) {
  indicator->ToggleActive(true);
  engine.Step(20);
  indicator->ToggleActive(false);
  EXPECT_FALSE(indicator->IsDelayRunning());
  engine.Step(60);
  EXPECT_FALSE(Shown());
}

// The first delay would have ended at 30 steps. Nothing being shown at 40 steps proves it was
// replaced rather than kept alongside the second.
TEST_F(LoadingIndicator, ASecondRequestRestartsTheDelay) {
  indicator->ToggleActive(true);
  engine.Step(20);
  indicator->ToggleActive(true);
  engine.Step(20);  // 0.67 s after the first, 0.33 s after the second
  EXPECT_FALSE(Shown());
  ASSERT_TRUE(engine.StepUntil([&] { return Shown(); }, 20));
}

// The spinner is switched on first so that "left alone" can be told apart from "hidden". Shown
// reads the spinner's own flag, which an inactive parent does not alter.
TEST_F(LoadingIndicator, OnAnInactiveObjectNoDelayStartsAndTheIndicatorStaysAsItWas) {
  indicator->_indicator->SetActive(true);
  indicator->gameObject().SetActive(false);
  indicator->ToggleActive(true);
  EXPECT_FALSE(indicator->IsDelayRunning());
  EXPECT_TRUE(Shown());
}

// ---- ButtonBlocker ----

class Blocker : public Widgets {
 protected:
  // The object is kept inactive while its references are filled in, so the component first becomes
  // active with its indicator and covers in place.
  Blocker() {
    auto object = engine::GameObject::Create("Blocker");
    object->SetActive(false);
    blocker = object->AddComponent<ButtonBlocker>();
    blocker->_busyIndicator = Child("Busy", *object);
    for (auto* name : {"CoverUpgrade", "CoverEquip"}) blocker->_blockers.push_back(Child(name, *object)->AddComponent<Button>());
    object->SetActive(true);
  }
  // Looks at the whole hierarchy, so it is also false whenever the blocker's own object is
  // inactive.
  bool Busy() const { return blocker->_busyIndicator->activeInHierarchy(); }

  std::shared_ptr<ButtonBlocker> blocker;
};

TEST_F(Blocker, ActivationCoversTheButtonsWithoutTheBusyIndicator) {
  // Switched on beforehand so that the later check proves activation hides it, not merely that it
  // was never shown.
  blocker->_busyIndicator->SetActive(true);
  blocker->Activate();
  for (const auto& cover : blocker->_blockers) EXPECT_TRUE(cover->gameObject().activeSelf());
  EXPECT_FALSE(Busy());
  blocker->Deactivate();
  for (const auto& cover : blocker->_blockers) EXPECT_FALSE(cover->gameObject().activeSelf());
  EXPECT_FALSE(blocker->gameObject().activeSelf());
}

// The second tap, on the other cover, must leave the indicator showing, and the 30 steps check
// that it does not vanish by itself.
TEST_F(Blocker, TapsShowOneBusyIndicatorUntilDeactivationAndTheNextActivationStartsAfresh) {
  blocker->Activate();
  ASSERT_TRUE(blocker->_blockers[0]->Click());
  EXPECT_TRUE(Busy());
  ASSERT_TRUE(blocker->_blockers[1]->Click());
  engine.Step(30);
  EXPECT_TRUE(Busy());
  blocker->Deactivate();
  // Reads the indicator's own flag, because Busy would be false here just from the blocker being
  // inactive.
  EXPECT_FALSE(blocker->_busyIndicator->activeSelf());

  // The pending indicator was forgotten: a tap while covering again shows it.
  blocker->Activate();
  // Gives an indicator left over from the previous round a frame in which to appear.
  engine.Step();
  EXPECT_FALSE(Busy());
  ASSERT_TRUE(blocker->_blockers[0]->Click());
  EXPECT_TRUE(Busy());
}

// ---- AnimationTriggerTranslator ----

TEST_F(Widgets, TheTranslatorCallsItsCallbackOnTheAnimatorsEventOnly) {
  auto object = engine::GameObject::Create("Badge");
  auto animator = object->AddComponent<platform::ui::Animator>();
  auto translator = object->AddComponent<AnimationTriggerTranslator>();
  animator->FireEvent("AnimationTrigger");  // no callback yet: nothing happens
  int calls = 0;
  translator->Init([&] { ++calls; });
  // A different event name must not reach the callback; only the matching one below raises the
  // count to 1.
  animator->FireEvent("OnComplete");
  EXPECT_EQ(calls, 0);
  animator->FireEvent("AnimationTrigger");
  EXPECT_EQ(calls, 1);
}

// ---- UpgradeButtonController ----

class UpgradeButton : public Widgets {
 protected:
  // The references are wired before Construct, which gives the controller its first model. The
  // fixture keeps that model, so after a later AssignData the member model still names the old
  // one, while controller->Model() names the new.
  UpgradeButton() {
    auto object = engine::GameObject::Create("Upgrade");
    object->AddComponent<engine::RectTransform>();
    controller = object->AddComponent<UpgradeButtonController>();
    controller->_upgradeLabel = Child("Header", *object)->AddComponent<Text>();
    controller->_priceLabel = Child("Price", *object)->AddComponent<Text>();
    controller->_button = object->AddComponent<Button>();
    controller->_upgradeEffect = Child("Glow", *object);
    controller->_buttonEffects = object->AddComponent<ui::ButtonEffects>();
    controller->_buttonEffects->_effects.push_back(Child("Pulse", *object)->AddComponent<Text>());
    controller->Construct();
    model = controller->Model();
  }
  bool Shown() const { return controller->gameObject().activeSelf(); }
  bool Glow() const { return controller->_upgradeEffect->activeSelf(); }
  bool PriceShown() const { return controller->_priceLabel->gameObject().activeSelf(); }
  bool EffectsOn() const { return controller->_buttonEffects->_effects[0]->enabled(); }

  std::shared_ptr<UpgradeButtonController> controller;
  std::shared_ptr<UpgradeButtonModel> model;
};

TEST_F(UpgradeButton, StartsWithAnEmptyModelHidden) {
  ASSERT_NE(model, nullptr);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Glow());
  EXPECT_FALSE(PriceShown());
  EXPECT_FALSE(controller->_button->interactable());
  EXPECT_FALSE(EffectsOn());
}

// One controller goes through all four cases, so each must also undo the one before: "Max level"
// has to clear the glow and price left by the 1200 case. The third case hides a button that is
// interactable, and the fourth shows a price without a glow. The checks follow Setup with no
// engine step, so the widgets must update at once.
TEST_F(UpgradeButton, FollowsEachValueOfItsModel) {
  struct Case {
    const char* header;
    const char* price;
    bool interactable, visible, glow, priceVisible;
  };
  for (const Case& c : {Case{"Upgrade", "1200", true, true, true, true}, Case{"Max level", "", false, true, false, false},
                        Case{"Upgrade", "50", true, false, true, true}, Case{"Upgrade", "50", false, true, false, true}}) {
    SCOPED_TRACE(std::string(c.header) + " / " + c.price);
    model->Setup(c.header, c.price, c.interactable, c.visible, c.glow, c.priceVisible);
    EXPECT_EQ(controller->_upgradeLabel->text(), c.header);
    EXPECT_EQ(controller->_priceLabel->text(), c.price);
    EXPECT_EQ(controller->_button->interactable(), c.interactable);
    EXPECT_EQ(EffectsOn(), c.interactable);
    EXPECT_EQ(Shown(), c.visible);
    EXPECT_EQ(Glow(), c.glow);
    EXPECT_EQ(PriceShown(), c.priceVisible);
  }
}

// After the switch, the first model is given values opposite to the second's in visibility, glow
// and price. If the controller still listened to it, the label would read "Stale" and the button
// would be hidden.
TEST_F(UpgradeButton, APressRaisesOnClickAndAnotherModelReleasesTheFirst) {
  model->Setup("Upgrade", "10", true, true, true, true);
  int clicks = 0;
  controller->OnClick += [&] { ++clicks; };
  ASSERT_TRUE(controller->_button->Click());
  EXPECT_EQ(clicks, 1);

  auto next = std::make_shared<UpgradeButtonModel>();
  next->Setup("Equip", "", true, true, false, false);
  controller->AssignData(next);
  model->Setup("Stale", "99", false, false, true, true);
  EXPECT_EQ(controller->_upgradeLabel->text(), "Equip");
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(Glow());
  EXPECT_FALSE(PriceShown());
}

// A new model is assigned after the effects are removed, so binding itself also runs without them.
// Setup then asks for glow and interactability, the values that would drive the two missing
// objects.
TEST_F(UpgradeButton, WorksWithoutTheOptionalEffects) {
  controller->_upgradeEffect = nullptr;
  controller->_buttonEffects = nullptr;
  controller->AssignData(std::make_shared<UpgradeButtonModel>());
  controller->Model()->Setup("Upgrade", "5", true, true, true, true);
  EXPECT_TRUE(controller->_button->interactable());
}

// ---- ExperienceIconMover ----

class IconFlight : public Widgets {
 protected:
  // The mover and its icon start inactive, so a test can see that starting a flight activates
  // both. A flight of 0.5 s takes about 30 steps. The avatar is added to the bar before its type
  // is selected, and the bar is complete before the mover receives it.
  IconFlight() {
    auto object = engine::GameObject::Create("Mover");
    object->SetActive(false);
    mover = object->AddComponent<ExperienceIconMover>();
    mover->_icon = Child("Icon", *object)->AddComponent<engine::RectTransform>();
    mover->_icon->gameObject().SetActive(false);
    mover->animationDuration = 0.5f;
    // The bar's one avatar variant, reduced to its level icon.
    ui::ResourcesModelViewController::Avatar avatar;
    avatar.AvatarType = ui::AvatarTypes::Default;
    avatar.Root = Child("Avatar", bar->gameObject());
    avatar.LevelIcon = Child("Level", *avatar.Root)->AddComponent<engine::RectTransform>();
    avatar.LevelIcon->SetPosition({100, 40, 0});
    bar->_avatars.push_back(avatar);
    bar->SetAvatarType(ui::AvatarTypes::Default);
    mover->Construct(bar);
  }

  // The initialiser runs before the constructor body, which already hangs the avatar under this
  // bar.
  std::shared_ptr<ui::ResourcesModelViewController> bar =
      engine::GameObject::Create("Bar")->AddComponent<ui::ResourcesModelViewController>();
  std::shared_ptr<ExperienceIconMover> mover;
  // Returns a reference to the bar's own entry, because the avatar was copied into the list;
  // through it a test can move the icon or set it to null.
  std::shared_ptr<engine::RectTransform>& LevelIcon() { return bar->_avatars[0].LevelIcon; }
};

// With linear pace, 15 of about 30 steps put the icon near x = 50, and the bounds of 30 and 70
// allow for frame timing. Had it followed the icon moved to x = -300, x would be negative by then.
TEST_F(IconFlight, LandsOnTheLevelIconAsItWasAtTheStartThenDisappears) {
  mover->_paceCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  mover->_sizeCurve = engine::AnimationCurve::Constant(0, 1, 1);
  int completions = 0;
  mover->MoveToTargetFromPosition({0, 0, 0}, [&] { ++completions; });
  EXPECT_TRUE(mover->gameObject().activeSelf());
  EXPECT_TRUE(mover->_icon->gameObject().activeSelf());
  EXPECT_EQ(mover->_icon->position(), (engine::Vector3{0, 0, 0}));
  LevelIcon()->SetPosition({-300, 0, 0});  // a target that moves later is not followed
  engine.Step(15);
  const auto halfway = mover->_icon->position();
  EXPECT_GT(halfway.x, 30);
  EXPECT_LT(halfway.x, 70);
  ASSERT_TRUE(engine.StepUntil([&] { return completions > 0; }, 60));
  EXPECT_EQ(mover->_icon->position(), (engine::Vector3{100, 40, 0}));
  EXPECT_FALSE(mover->_icon->gameObject().activeSelf());
  EXPECT_FALSE(mover->gameObject().activeSelf());
  // Further frames after landing must not run the callback a second time.
  engine.Step(5);
  EXPECT_EQ(completions, 1);
}

// The pace line runs from -0.5 to 1.5, so it crosses 0 at a quarter of the flight and 1 at three
// quarters. Held to that range, x stays at 0, travels to 100 and stays there. The size line runs
// from -1 to 3 and is used as it is, so the scale starts negative and passes 2.5 in the last
// eighth.
TEST_F(IconFlight, AnOvershootingPaceStaysBetweenStartAndTargetWhileTheSizeCurveIsNotClamped) {
  mover->_paceCurve = engine::AnimationCurve::Linear(0, -0.5f, 1, 1.5f);
  mover->_sizeCurve = engine::AnimationCurve::Linear(0, -1, 1, 3);
  // The extremes are seeded the wrong way round on purpose, so the first sample replaces both. The
  // scale pair below copies the same seeds.
  float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
  float minScale = minX, maxScale = maxX;
  bool done = false;
  mover->MoveToTargetFromPosition({0, 40, 0}, [&] { done = true; });
  ASSERT_TRUE(engine.StepUntil(
      [&] {
        // Sampling stops at completion, so the recorded extremes come from the flight itself and
        // not from the final placement.
        if (!done) {
          const auto position = mover->_icon->position();
          minX = std::min(minX, position.x);
          maxX = std::max(maxX, position.x);
          const float scale = mover->_icon->localScale().x;
          minScale = std::min(minScale, scale);
          maxScale = std::max(maxScale, scale);
        }
        return done;
      },
      60));
  EXPECT_FLOAT_EQ(minX, 0);
  EXPECT_FLOAT_EQ(maxX, 100);
  EXPECT_LT(minScale, 0);
  EXPECT_GT(maxScale, 2.5f);
}

// With no level icon, the bar's own position becomes the target. The icon must be cleared and the
// bar moved before the flight begins, since the target is taken at the start.
TEST_F(IconFlight, WithoutALevelIconItFliesToTheBar) {
  LevelIcon() = nullptr;
  bar->transform().SetPosition({7, 8, 0});
  mover->_paceCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool done = false;
  mover->MoveToTargetFromPosition({0, 0, 0}, [&] { done = true; });
  ASSERT_TRUE(engine.StepUntil([&] { return done; }, 60));
  EXPECT_EQ(mover->_icon->position(), (engine::Vector3{7, 8, 0}));
}

}  // namespace
}  // namespace game::features::cards_menu
