// The tap-or-hold control, the on/off switch and the user id copier.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/ui/testing/popup_test_support.h"
#include "game/ui/widgets/interactive_widgets.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/tween.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using ::testing::ElementsAre;
using State = ExtendedButton::InternalStates;

// The three events write into one log, so the tests check their order as well as their number.
// Down and Up call the handlers directly, without a raycast.
class TapOrHold : public testing::UiTest {
 protected:
  TapOrHold() {
    button = engine::GameObject::Create("Button")->AddComponent<ExtendedButton>();
    button->OnTap += [this] { log.push_back("tap"); };
    button->OnPress += [this](bool pressed) { log.push_back(pressed ? "press" : "release"); };
    button->OnHold += [this](bool held) { log.push_back(held ? "hold" : "hold end"); };
    engine.Step();
  }
  void Down() {
    platform::ui::PointerEventData data;
    button->OnPointerDown(data);
  }
  void Up() {
    platform::ui::PointerEventData data;
    button->OnPointerUp(data);
  }
  std::shared_ptr<ExtendedButton> button;
};

// The threshold lies at 30 frames, as the second half shows. The 18 frame press stays below it and
// ends in a tap, while the 42 frame press crosses it and ends the hold instead. In both cases the
// release is reported before the closing event.
TEST_F(TapOrHold, AShortPressTapsAndALongOneHoldsWithoutATap) {
  struct Case {
    int frames;
    std::vector<std::string> expected;
  };
  for (const Case& c : {Case{18, {"press", "release", "tap"}}, Case{42, {"press", "hold", "release", "hold end"}}}) {
    log.clear();
    Down();
    engine.Step(c.frames);
    Up();
    EXPECT_EQ(log, c.expected) << c.frames;
    // Being back at Ready is also what lets the next case press the same button again.
    EXPECT_EQ(button->State(), State::Ready);
  }
  // The hold starts at the threshold itself.
  log.clear();
  Down();
  // One frame short of the threshold only the press has been reported, and the single frame after
  // it adds the hold.
  engine.Step(29);
  EXPECT_THAT(log, ElementsAre("press"));
  engine.Step(1);
  EXPECT_THAT(log, ElementsAre("press", "hold"));
  // Leaving the control ends it like a release.
  platform::ui::PointerEventData data;
  EXPECT_TRUE(platform::ui::EventSystem::SendPointerExit(button->gameObject(), data));
  EXPECT_THAT(log, ElementsAre("press", "hold", "release", "hold end"));
}

// The change is picked up on the next frame, which drops the press silently. Listeners that wait
// for a release to undo a press do not get one in this case.
TEST_F(TapOrHold, LosingInteractabilityWhilePressedDisablesWithoutARelease) {
  Down();
  button->SetInteractable(false);
  engine.Step();
  EXPECT_EQ(button->State(), State::Disabled);
  Up();
  // Twice the hold threshold passes, so a press that was still being timed would have logged a
  // hold by now.
  engine.Step(60);
  EXPECT_THAT(log, ElementsAre("press"));
  button->SetInteractable(true);
  engine.Step();
  EXPECT_EQ(button->State(), State::Ready);
}

// The knob is placed at x 30, which the switch takes as its on position, with the mirrored x -30
// as off. The nonzero y shows that moving leaves the height alone.
class Switch : public testing::UiTest {
 protected:
  Switch() {
    auto object = engine::GameObject::Create("Switch");
    knob = engine::GameObject::Create("Knob", &object->transform());
    knob->transform().SetLocalPosition({30, 4, 0});
    handler = object->AddComponent<SwitchHandler>();
    // The parts are assigned before the first frame, by which time the switch needs them to place
    // its knob.
    handler->_switchBtn = engine::SharedOf(knob->transform());
    handler->_button = object->AddComponent<platform::ui::Button>();
    engine.Step();
  }
  std::shared_ptr<engine::GameObject> knob;
  std::shared_ptr<SwitchHandler> handler;
};

// The second identical call must not start another move, so one tween is active, not two. The
// button is not interactable during the move and becomes so again at its end.
TEST_F(Switch, StartsOffAndMovesOnceForTheSameValueTwice) {
  EXPECT_FLOAT_EQ(knob->transform().localPosition().x, -30);
  EXPECT_FLOAT_EQ(knob->transform().localPosition().y, 4);
  handler->SetEnabled(true);
  handler->SetEnabled(true);
  EXPECT_EQ(platform::ui::Tweens::ActiveCount(), 1);
  EXPECT_FALSE(handler->Button()->interactable());
  engine.Step(14);
  EXPECT_FLOAT_EQ(knob->transform().localPosition().x, 30);
  EXPECT_TRUE(handler->Button()->interactable());
  EXPECT_TRUE(handler->Enabled());
}

// The end of a move must not simply enable the button: one that was locked beforehand has to come
// out of it still locked.
TEST_F(Switch, ALockedButtonStaysLockedAfterTheMove) {
  handler->Button()->SetInteractable(false);
  auto object = engine::GameObject::Create("Locked");
  auto lockedKnob = engine::GameObject::Create("Knob", &object->transform());
  lockedKnob->transform().SetLocalPosition({30, 0, 0});
  auto locked = object->AddComponent<SwitchHandler>();
  locked->_switchBtn = engine::SharedOf(lockedKnob->transform());
  locked->_button = object->AddComponent<platform::ui::Button>();
  // Locked before the first frame, so the switch has never seen this button interactable.
  locked->_button->SetInteractable(false);
  engine.Step();
  locked->SetEnabled(true);
  engine.Step(14);
  EXPECT_FALSE(locked->Button()->interactable());
}

class Copier : public testing::UiTest {
 protected:
  Copier() {
    // The clipboard is shared by the whole process, so it is emptied here and again in the
    // destructor to keep writes from reaching other tests.
    platform::ui::Clipboard::Reset();
    // Wired before it wakes, as the scene has it.
    auto object = engine::GameObject::Create("Copier");
    object->SetActive(false);
    copier = object->AddComponent<UserIdCopier>();
    copier->_targetText = object->AddComponent<platform::ui::Text>();
    copier->_targetText->SetText("user-17");
    copier->_copyButton = object->AddComponent<platform::ui::Button>();
    copier->_idCopiedHint = engine::GameObject::Create("Hint", &object->transform());
    copier->_idCopiedHint->SetActive(false);
    object->SetActive(true);
    engine.Step();
  }
  ~Copier() override { platform::ui::Clipboard::Reset(); }
  std::shared_ptr<UserIdCopier> copier;
};

TEST_F(Copier, AClickCopiesTheIdAndTheFirstWaitToEndHidesTheHint) {
  copier->_copyButton->Click();
  EXPECT_EQ(platform::ui::Clipboard::Text(), "user-17");
  EXPECT_TRUE(copier->_idCopiedHint->activeSelf());
  engine.Step(60);
  copier->_copyButton->Click();
  // Each click writes again even though the text is the same.
  EXPECT_THAT(platform::ui::Clipboard::Writes(), ElementsAre("user-17", "user-17"));
  // The second click came at frame 60, so this search ends at frame 150 after the first click. The
  // hint has to go by then, which the wait begun by the first click achieves and a wait restarted
  // by the second would not.
  EXPECT_TRUE(engine.StepUntil([&] { return !copier->_idCopiedHint->activeSelf(); }, 90));
  // Two seconds after the first click, not the second.
  engine.Step(30);
  EXPECT_FALSE(copier->_idCopiedHint->activeSelf());
}

}  // namespace
}  // namespace game::ui
