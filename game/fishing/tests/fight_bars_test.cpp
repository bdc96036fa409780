/*
 * Checks the parts of the fight bars one at a time, built directly and without a container. The
 * tests put a rod, a tension or an energy into the shared round state, then call Reset or Update
 * and look at the rectangles, the values or the recorded calls. Reset reads the rod afresh and
 * applies the result at once, while Update passes on only what has changed since, so the order of
 * those calls is part of what is tested. Parts that live on game objects also need frames stepped,
 * for their first drawing and for animation clips.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/hud/bar_layouts.h"
#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/fishing/hud/tension_hints.h"
#include "game/fishing/hud/progress_bars.h"
#include "game/fishing/tests/fight_bars_test_support.h"
#include "game/fishing/tests/fight_interface_support.h"
#include "game/ui/screen_alert_service.h"
#include "platform/di/di_container.h"
#include "platform/engine/time.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_quality.h"
#include "platform/ui/widgets.h"

namespace game::fishing::testing {
namespace {

using platform::engine::GameObject;
using platform::engine::RectTransform;
using platform::engine::Vector2;

// Keeps repeated calls as well as their order, so a test can tell an alarm that was applied twice
// from one that was applied once.
class RecordingActivatable final : public IActivatable {
 public:
  void Activate() override { calls.push_back("on"); }
  void Deactivate() override { calls.push_back("off"); }
  std::vector<std::string> calls;
};


// Clamps to 0 to 1 as the real bars do, so a share above 1, such as 0.55 / 0.1 = 5.5, reads as a
// full bar.
class SimpleBar final : public ISimpleProgressBar {
 public:
  float Progress() const override { return value; }
  void SetProgress(float v) override { value = std::clamp(v, 0.0f, 1.0f); }
  float value = 0;
};

using Bars = FightInterfaceTest;

// The fill is stretched over its bar, so its size delta is the difference from the full size and a
// full bar has a delta of 0.
TEST_F(Bars, ProgressClampsAndSizesTheFillFromEitherEndOnEitherAxis) {
  struct Case {
    bool reverse, vertical;
    float value, stored;
    Vector2 fill;
  };
  // A forward fill has a delta of (value - 1) * size and a reversed one (1 - value) * size, on the
  // bar's axis only. At 0.25 on the 100 high axis that is -0.75 * 100 = -75; reversed at 0.5 it is
  // 50.
  for (const Case& c : {Case{false, false, 1.5f, 1, {0, 0}}, Case{false, false, -2, 0, {-400, 0}},
                        Case{true, false, -2, 0, {400, 0}}, Case{false, true, 0.25f, 0.25f, {0, -75}},
                        Case{true, true, 0.5f, 0.5f, {0, 50}}}) {
    auto bar = MakeBar("Bar", {400, 100}, c.reverse, c.vertical);
    bar->SetProgress(c.value);
    EXPECT_FLOAT_EQ(bar->Progress(), c.stored);
    EXPECT_EQ(bar->_fill->sizeDelta(), c.fill) << c.reverse << c.vertical << c.value;
  }
  auto bar = MakeBar("Bar", {400, 100});
  bar->SetProgress(0.5f);
  // The position depends on the value asked for and not on the bar's progress of 0.5: (0.25 - 1) *
  // 400 = -300, with the sign turned for a reversed bar.
  EXPECT_FLOAT_EQ(bar->GetPositionAtValue(0.25f), -300);
  bar->_reverseFill = true;
  EXPECT_FLOAT_EQ(bar->GetPositionAtValue(0.25f), 300);
  EXPECT_FLOAT_EQ(bar->Progress(), 0.5f);
}

// Inputs from 36 to 68 map evenly onto 0 to 500, so 52 gives 16 / 32 * 500 = 250. Inputs outside
// that range take the nearer end.
TEST_F(Bars, TheRangeMapperClampsAndAnEmptyRangeMapsToItsStart) {
  auto object = GameObject::Create("Green");
  auto mapper = object->AddComponent<RangeToRangeMaper>();
  for (const auto& [in, out] : std::vector<std::pair<float, float>>{{20, 0}, {36, 0}, {52, 250}, {68, 500}, {90, 500}})
    EXPECT_FLOAT_EQ(mapper->MapRangeToRange(in), out) << in;
  // An empty range would divide by zero, so it maps everything to the start of the output.
  mapper->MaxSlider = mapper->MinSlider;
  EXPECT_FLOAT_EQ(mapper->MapRangeToRange(50), 0);

  // The green field's width is the mapped value; without a mapper the value.
  auto sizer = object->AddComponent<RectSizeDeltaController>();
  sizer->_rectTransform = Rect("Field", {7, 30});
  object->SetActive(true);
  engine.Step();
  // The range is still empty here, so the first drawing sets the width to 0 in place of 7. The
  // height of 30 is never touched.
  EXPECT_EQ(sizer->_rectTransform->sizeDelta(), (Vector2{0, 30}));
  mapper->MaxSlider = 68;
  sizer->SetRectSizeDelta(52);
  EXPECT_EQ(sizer->_rectTransform->sizeDelta(), (Vector2{250, 30}));
  // This sizer sits on an object with no mapper, so 52 becomes the width as it is.
  auto plain = GameObject::Create("Plain")->AddComponent<RectSizeDeltaController>();
  plain->_rectTransform = Rect("Field", {1, 30});
  engine.Step();
  plain->SetRectSizeDelta(52);
  EXPECT_FLOAT_EQ(plain->_rectTransform->sizeDelta().x, 52);
}

TEST_F(Bars, TheRedZoneFollowsTheRodAtEveryReset) {
  auto parts = GameObject::Create("Parts")->AddComponent<RedZonePartsMap>();
  parts->RedZoneSeparator = Rect("Separator", {2, 20});
  parts->RedZoneProgressFill = Rect("Red", {0, 20});
  parts->NormalZoneProgressFill = Rect("Normal", {0, 20});
  RedZoneResizerTensionBarMechanics resizer(MakeBar("Tension", {500, 20}), state, parts);
  // The state has no rod yet, and a reset must fail loudly instead of drawing a zone from nothing.
  EXPECT_THROW(resizer.Reset(), platform::InvalidOperationException);
  SetRod(0.8f, 0.95f);
  resizer.Reset();
  // On a bar 500 wide, a zone from 0.8 puts the separator at 400 and leaves 100 for the red fill.
  // That fill runs to the end of the bar, so the rod's 0.95 is not used.
  EXPECT_EQ(parts->RedZoneSeparator->anchoredPosition(), (Vector2{400, 0}));
  EXPECT_EQ(parts->RedZoneProgressFill->sizeDelta(), (Vector2{100, 20}));
  EXPECT_EQ(parts->RedZoneProgressFill->anchoredPosition(), (Vector2{400, 0}));
  EXPECT_EQ(parts->NormalZoneProgressFill->sizeDelta(), (Vector2{400, 20}));
  // The same resizer is reset with a new rod: the normal zone is now 0.5 * 500 = 250, so nothing
  // is kept from the first one.
  SetRod(0.5f, 0.9f);
  resizer.Reset();
  EXPECT_EQ(parts->NormalZoneProgressFill->sizeDelta(), (Vector2{250, 20}));
}

TEST_F(Bars, AlarmsApplyTheirStateAtResetAndOnlyChangesOnUpdate) {
  CoreBarsMechanicsSettingsB settings;
  auto alarm = std::make_shared<RecordingActivatable>();
  auto mechanic = DefaultRedZoneAlarmingMechanicsFactory(alarm, state, settings).Create();
  // Just under the limit of 0.9, which itself counts as an alarm.
  state->SetTensionBar(0.8999f);
  mechanic->Reset();
  mechanic->Reset();
  mechanic->Update();
  state->SetTensionBar(0.9f);
  mechanic->Update();
  mechanic->Update();
  state->SetTensionBar(0.5f);
  mechanic->Update();
  // The two resets give an "off" each, even though nothing changed between them. The four updates
  // give only the two changes: "on" at 0.9 and "off" at 0.5.
  EXPECT_EQ(alarm->calls, (std::vector<std::string>{"off", "off", "on", "off"}));
}

// The high limit is the larger of the settings' start and the rod's zone end, and the low limit
// the smaller of the settings' end and the rod's zone start. A rod can therefore make an alarm
// come later but never earlier.
TEST_F(Bars, RodAwareAlarmsTakeTheRodsZoneOnlyWhereItIsStricter) {
  auto settings = std::make_shared<CoreBarsMechanicsSettingsE>();
  settings->HighTensionStart = 0.9f;
  settings->LowTensionEnd = 0.2f;
  auto sink = std::make_shared<RecordingActivatable>();
  auto high = std::make_shared<HighTensionRodAwareAlarmingMechanicsFactory>(sink, state, settings);
  auto low = std::make_shared<LowTensionRodAwareAlarmingMechanicsFactory>(sink, state, settings);
  struct Case {
    bool hasRod;
    float redZone, redZoneEnd, highThreshold, lowThreshold;
  };
  for (const Case& c : {Case{true, 0.1f, 0.95f, 0.95f, 0.1f}, Case{true, 0.3f, 0.85f, 0.9f, 0.2f}, Case{false, 0, 0, 0.9f, 0.2f}}) {
    // Clears the rod of the previous case, so that the last one really passes a null rod and falls
    // back to the settings.
    state->RodUpgradeConfig.reset();
    if (c.hasRod) SetRod(c.redZone, c.redZoneEnd);
    EXPECT_FLOAT_EQ(high->Threshold(*settings, state->RodUpgradeConfig.get()), c.highThreshold);
    EXPECT_FLOAT_EQ(low->Threshold(*settings, state->RodUpgradeConfig.get()), c.lowThreshold);
  }
  // The condition is rebuilt from the rod of each reset.
  auto alarm = high->Create();
  SetRod(0.5f, 0.95f);
  state->SetTensionBar(0.92f);
  alarm->Reset();
  // The tension stays at 0.92 and only the rod changes. The limit drops from 0.95 to the settings'
  // 0.9, so the second reset turns the alarm on.
  SetRod(0.5f, 0.85f);
  alarm->Reset();
  EXPECT_EQ(sink->calls, (std::vector<std::string>{"off", "on"}));
}

// The main bar fills as the energy goes from 0 to the switch value, and the secondary bar takes
// the rest of the way to 1.
TEST_F(Bars, EnergyIsDrawnAsTwoBarsSplitAtTheSwitchValue) {
  struct Case {
    float switchValue, energy, main, secondary;
    bool blinking;
  };
  // With the switch at 0.1, an energy of 0.05 fills half the main bar, and 0.55 fills (0.55 - 0.1)
  // / 0.9 = 0.5 of the secondary. A switch at 0 or 1 leaves one bar without a range: at 0 the main
  // bar is full as soon as there is energy, and at 1 the secondary stays empty.
  for (const Case& c : {Case{0.1f, 0.05f, 0.5f, 0, false}, Case{0.1f, 0.55f, 1, 0.5f, false}, Case{0.1f, 1, 1, 1, true},
                        Case{0, 0, 0, 0, false}, Case{0, 0.3f, 1, 0.3f, false}, Case{1, 1, 1, 0, true}}) {
    auto settings = std::make_shared<CoreBarsMechanicsSettingsB>();
    settings->_energyValueToSwitchBars = c.switchValue;
    auto main = std::make_shared<SimpleBar>();
    auto secondary = std::make_shared<SimpleBar>();
    auto delta = std::make_shared<SimpleBar>();
    auto blinking = GameObject::Create("Blink");
    EnergyBarUpdateMechanicsDefault energy(main, secondary, delta, state, settings, blinking);
    state->SetEnergyBar(c.energy);
    energy.Update();
    EXPECT_FLOAT_EQ(main->value, c.main) << c.switchValue << " " << c.energy;
    EXPECT_FLOAT_EQ(secondary->value, c.secondary) << c.switchValue << " " << c.energy;
    // The delta bar is given the main bar's value, not the whole energy.
    EXPECT_FLOAT_EQ(delta->value, c.main);
    EXPECT_EQ(blinking->activeSelf(), c.blinking);
  }
}

TEST_F(Bars, AMaskedBarRaisesFilledAtEverySetToFull) {
  auto parent = Rect("Track", {300, 20});
  auto object = GameObject::Create("Masked", &parent->gameObject().transform());
  object->AddComponent<RectTransform>();
  // The object is off while the bar is added and wired, so nothing that runs on activation meets a
  // bar without its mask.
  object->SetActive(false);
  auto bar = object->AddComponent<MaskedProgressBar>();
  bar->_maskRect = Rect("Mask", {0, 0}, parent.get());
  int filled = 0;
  bar->Filled += [&filled] { ++filled; };
  object->SetActive(true);
  bar->SetProgress(0.5f);
  // The mask's width is a share of the track it lies in: 0.5 * 300 = 150.
  EXPECT_EQ(bar->_maskRect->sizeDelta(), (Vector2{150, 0}));
  // 1.2 is clamped to 1 and counts as full. The next call sets 1 again and raises the event once
  // more, so a listener must accept repeats.
  bar->SetProgress(1.2f);
  bar->SetProgress(1);
  EXPECT_FLOAT_EQ(bar->Progress(), 1);
  EXPECT_EQ(bar->_maskRect->sizeDelta(), (Vector2{300, 0}));
  EXPECT_EQ(filled, 2);
}

// The bars view waits for the finish clip's end event before it hides.
TEST_F(Bars, HidingWaitsForTheFinishClipUnlessSkipped) {
  auto object = GameObject::Create("Bars");
  auto view = object->AddComponent<CoreMechanicsBarsViewController>();
  auto finish = object->AddComponent<FinishBarAnimatorController>();
  finish->_animator = object->AddComponent<platform::ui::Animator>();
  finish->_animator->AddState("Idle");
  // The end event sits at 0.5 s, the very end of the clip, and the only transition into the clip
  // starts from Idle.
  finish->_animator->SetClip("Finish", {0.5f, {{0.5f, "OnFinishAnimEnd"}}, "", "Idle"});
  finish->_animator->AddTransition("Idle", "Finish", FinishBarAnimatorController::kFinishTrigger);
  view->_finishAnimatorController = finish;
  view->Show();
  engine.Step();
  view->Hide(false);
  EXPECT_TRUE(finish->InProgress);
  // Ten frames are still inside the clip, so the bars must stay visible; forty more carry it past
  // its end event.
  engine.Step(10);
  EXPECT_TRUE(object->activeSelf());
  engine.Step(40);
  EXPECT_FALSE(finish->InProgress);
  EXPECT_FALSE(object->activeSelf());

  view->Show();
  // Counted after Show, so only a trigger fired by the skipping Hide could change the number. That
  // Hide must switch the object off within the call, with no frame stepped.
  const auto triggers = finish->_animator->TriggerHistory().size();
  view->Hide(true);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(finish->_animator->TriggerHistory().size(), triggers);
}

}  // namespace
}  // namespace game::fishing::testing
