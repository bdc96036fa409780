// The fight bars' variants installed into a scene-like container (the
// shipped bar layouts: fight_bar_layouts_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/tests/fight_bar_variants_fixture.h"

namespace game::fishing::testing {
namespace {

using platform::engine::GameObject;
using platform::engine::RectTransform;
using bar_variants::Variants;

// The tension mechanics are checked by position because the composite's order is part of the
// contract: slider first, then the red zone resizer, then the alarm. Resolving the tension
// mechanics a second time must give the same composite, so a reset and the updates after it reach
// the same alarm state.
TEST_F(Variants, BServesTheFourFacesAndRunsBarRedZoneAndAlarmInOrder) {
  auto l = MakeB();
  Install(l);
  EXPECT_EQ(container->Resolve<ICoreMechanicsBarsController>().get(), static_cast<ICoreMechanicsBarsController*>(l.view.get()));
  EXPECT_NE(container->Resolve<EnergyPowerBarTutorialOverlayController>(), nullptr);
  auto composite = std::dynamic_pointer_cast<CompositeTensionBarUpdateMechanics>(Tension());
  ASSERT_NE(composite, nullptr);
  ASSERT_EQ(composite->Mechanics().size(), 3u);
  EXPECT_NE(std::dynamic_pointer_cast<SliderUpdateTensionBarMechanics>(composite->Mechanics()[0]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<RedZoneResizerTensionBarMechanics>(composite->Mechanics()[1]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ConditionalActivationTensionBarMechanics>(composite->Mechanics()[2]), nullptr);
  EXPECT_EQ(Tension(), composite);

  // The rod is set before the reset because the red zone resizer throws when it is reset without
  // one. The alarm is on at a tension of 0.95 and off again at 0.3.
  SetRod(0.8f, 0.95f);
  state->SetTensionBar(0.95f);
  composite->Reset();
  composite->Update();
  EXPECT_FLOAT_EQ(l.tension->Progress(), 0.95f);
  EXPECT_TRUE(l.redAlert->_animator->GetBool("Enabled"));
  state->SetTensionBar(0.3f);
  composite->Update();
  EXPECT_FALSE(l.redAlert->_animator->GetBool("Enabled"));
}

// The ring holds the target frame rate times one second more than the duration, so 60 frames and 1
// s give 60 * (1 + 1) = 120 samples.
TEST_F(Variants, BsDeltaRingIsSizedByTheFrameRateAndNeverEmpty) {
  struct Case {
    int rate;
    float duration;
    size_t samples;
  };
  // A rate of -1 or 0 counts as 60, which is why a rate of 0 with 2 s gives 60 * 3 = 180. A
  // duration of -1 would give no samples at all, and the size is then held at 1.
  for (const Case& c : {Case{60, 1, 120}, Case{-1, 1, 120}, Case{0, 2, 180}, Case{30, 1, 60}, Case{60, -1, 1}}) {
    platform::engine::Time::SetTargetFrameRate(c.rate);
    auto l = MakeB(c.duration);
    Install(l);
    l.deltaB->Reset();
    EXPECT_EQ(l.deltaB->BufferSize(), c.samples) << c.rate << " " << c.duration;
    ResetContainer();
  }
  // The target frame rate is global, so it is put back to -1 to keep the last case's 60 from
  // reaching later tests.
  platform::engine::Time::SetTargetFrameRate(-1);
}

// At 60 frames a second and the 1 s window, the delta bar's x scale is the main bar's present
// value less its value about a second ago. It stays at 0 while that older value is not yet there.
TEST_F(Variants, BsDeltaShowsTheMainBarsGrowthOverTheLastSecond) {
  platform::engine::Time::SetTargetFrameRate(60);
  auto l = MakeB();
  Install(l);
  l.deltaB->Reset();
  // Filling for the first second: the window is not full yet.
  for (int i = 0; i < 60; ++i) {
    l.deltaB->SetProgress(0.2f);
    engine.Step();
    EXPECT_FLOAT_EQ(l.deltaB->transform().localScale().x, 0) << i;
  }
  // Then the bar rises from 0.2 to 0.5 over a second.
  for (int i = 1; i <= 60; ++i) {
    // The last pass reaches exactly 0.2 + 0.3 = 0.5, and each frame adds 0.005.
    l.deltaB->SetProgress(0.2f + 0.3f * static_cast<float>(i) / 60);
    engine.Step();
  }
  // The tolerance of 0.02 is four frames of growth, so the test does not depend on which exact
  // frame the window compares with.
  EXPECT_NEAR(l.deltaB->transform().localScale().x, 0.3f, 0.02f);
  platform::engine::Time::SetTargetFrameRate(-1);
}

// No frame is stepped between a SetProgress and its check, so the particles must start or stop
// without waiting for the next frame. The state is always changed before the progress is set.
TEST_F(Variants, BsParticlesRunOnlyWhileNoPowerMoveIsNear) {
  auto l = MakeB();
  Install(l);
  auto& particles = *l.deltaB->_deltaParticles;
  l.deltaB->SetProgress(0.3f);
  EXPECT_TRUE(particles.isPlaying());
  state->SetEnergyBar(1);
  l.deltaB->SetProgress(1);
  EXPECT_FALSE(particles.isPlaying());
  // The energy is still 1 while the move runs. The particles start again after the flag is cleared
  // and the energy has dropped to 0.4.
  state->SetPowerMoveIsActive(true);
  l.deltaB->SetProgress(0.9f);
  EXPECT_FALSE(particles.isPlaying());
  state->SetPowerMoveIsActive(false);
  state->SetEnergyBar(0.4f);
  l.deltaB->SetProgress(0.4f);
  EXPECT_TRUE(particles.isPlaying());
}

// The figure is picked when the energy mechanics update, though it depends on the tension too, so
// both values are set before that one call. The blinking object stays off even at full energy,
// where EnergyBarUpdateMechanicsDefault turns its own on.
TEST_F(Variants, CsFigureFollowsTensionAndEnergyAndItNeverBlinks) {
  auto l = MakeC();
  Install(l);
  SetRod(0.8f, 0.95f);
  auto energy = Energy();
  struct Case {
    float tension, energy;
    const char* figure;
  };
  // With the red zone starting at 0.8, a tension of 0.85 is inside it and shows the engaged
  // figure, while 0.5 shows only the start of the combo. Full energy wins over the tension: at 0.1
  // the figure is still the power move's.
  for (const Case& c : {Case{0.2f, 0, "Idle"}, Case{0.5f, 0, "ComboStart"}, Case{0.85f, 0.5f, "ComboEngaged"},
                        Case{0.1f, 1, "PowerMove"}}) {
    state->SetTensionBar(c.tension);
    state->SetEnergyBar(c.energy);
    energy->Update();
    EXPECT_EQ(FishermanShown(l), c.figure) << c.tension;
    EXPECT_FALSE(l.blinking->activeSelf());
  }
  // The light is on while the main bar moves.
  state->SetEnergyBar(0.05f);
  // The energy falls from 1 to 0.05, so this update moves the main bar and lights the delta.
  energy->Update();
  EXPECT_TRUE(l.deltaC->_light->activeSelf());
  // Nothing changed since the last update, so the bar stands still and the light goes out.
  energy->Update();
  EXPECT_FALSE(l.deltaC->_light->activeSelf());
}

TEST_F(Variants, BAndCWithPowerMovesOffHideTheEnergyBarAndNeverDrawIt) {
  // The rule is switched off before either layout is installed, because the kind of energy
  // mechanics that gets resolved depends on it.
  rules->powerMoveEnabled = false;
  for (bool b : {true, false}) {
    auto l = b ? MakeB() : MakeC();
    Install(l);
    auto energy = Energy();
    EXPECT_NE(std::dynamic_pointer_cast<EmptyEnergyBarUpdateMechanics>(energy), nullptr);
    EXPECT_FALSE(l.energyRoot->activeSelf());
    energy->Update();
    // Progress still at 0 after an update shows that the empty mechanics leave the main bar alone.
    EXPECT_FLOAT_EQ(l.energyMain->Progress(), 0);
    ResetContainer();
  }
}

// D draws the zone between the rod's two bounds, unlike the plain map, whose red fill runs from
// the zone's start to the end of the bar.
TEST_F(Variants, DDrawsTheRodsZoneAsOneFillAndRefusesAnotherPartsMap) {
  auto parts = GameObject::Create("Parts")->AddComponent<RedZonePartsMapD>();
  parts->TensionBoundsRect = Rect("Bounds", {500, 20});
  auto l = MakeC<CoreMechanicsBarInstallerD>(parts);
  Install(l);
  SetRod(0.7f, 0.9f);
  Tension()->Reset();
  // On bounds 500 wide, the zone from 0.7 to 0.9 is 0.2 * 500 = 100 wide and placed at 0.7 * 500 =
  // 350.
  EXPECT_NEAR(parts->RedZoneProgressFill->sizeDelta().x, 100, 1e-3f);
  EXPECT_NEAR(parts->RedZoneProgressFill->localPosition().x, 350, 1e-3f);

  ResetContainer();
  // Without an argument the layout gets a plain parts map, which D cannot use. The install must
  // fail at once, with the name of the map type it wants in the message.
  auto wrong = MakeC<CoreMechanicsBarInstallerD>();
  try {
    Install(wrong);
    FAIL() << "a plain parts map was taken";
  } catch (const platform::InvalidCastException& e) {
    EXPECT_NE(std::string(e.what()).find("RedZonePartsMapD"), std::string::npos);
  }
}

// Builds E's layout by hand and installs it in the constructor, so each test starts from its own
// installed layout. The rod and the tension can still be set afterwards, because the mechanics
// read them from the state on reset and update.
class VariantE : public Variants {
 protected:
  VariantE() {
    layout.root = GameObject::Create("ProgressBarE");
    layout.root->AddComponent<RectTransform>();
    layout.view = layout.root->AddComponent<CoreMechanicsBarsViewController>();
    layout.installer = layout.root->AddComponent<CoreMechanicsBarsInstaller>();
    e = layout.root->AddComponent<CoreMechanicsBarInstallerE>();
    e->_barsController = layout.view;
    e->_tensionSlider = layout.tension = MakeBar("Tension", {500, 20});
    parts = layout.root->AddComponent<RedZonePartsMapE>();
    parts->TensionBoundsRect = Rect("Bounds", {500, 20});
    parts->ComboZoneContainer = ChildRect("Combo", *layout.root, {0, 20});
    parts->LowTensionZoneContainer = ChildRect("Low", *layout.root, {0, 20});
    parts->ComboZoneBackground = ChildRect("ComboBackground", *layout.root, {0, 20});
    parts->ComboZoneGradient = ChildRect("ComboGradient", *layout.root, {0, 20});
    parts->RedZoneSeparator = ChildRect("Separator", *layout.root, {2, 20});
    parts->RedZoneProgressFill = ChildRect("Red", *layout.root, {0, 20});
    parts->NormalZoneProgressFill = ChildRect("Normal", *layout.root, {0, 20});
    e->_redZonePartsMap = parts;
    e->_settings = std::make_shared<CoreBarsMechanicsSettingsE>();
    // These limits hold unless the rod is stricter: a rod whose zone ends at 0.95 moves the high
    // alarm from 0.9 to 0.95.
    e->_settings->HighTensionStart = 0.9f;
    e->_settings->LowTensionEnd = 0.2f;
    e->_comboZoneArrowsAlarm = Child("Arrows", *layout.root);
    // Each alarm gets its own object and animator, so the high and low alarms can share the
    // property name "Alert" without switching each other.
    const auto alert = [&](const char* name) {
      auto object = Child(name, *layout.root);
      auto controller = object->AddComponent<AnimatorAlertController>();
      controller->_animator = object->AddComponent<platform::ui::Animator>();
      controller->BoolPropertyName = "Alert";
      return controller;
    };
    e->_highAlertController = alert("High");
    e->_lowAlertController = alert("Low");
    // The install comes last, when all the parts, settings and alarms are wired.
    layout.installer->_coreMechanicsBarInstaller = e;
    Install(layout);
  }
  Layout layout;
  std::shared_ptr<CoreMechanicsBarInstallerE> e;
  std::shared_ptr<RedZonePartsMapE> parts;
};

TEST_F(VariantE, ArrowsShowOnlyForAWideZoneAndTheGreenZoneWithinIt) {
  auto tension = Tension();
  struct Case {
    float redZone, redZoneEnd, tension;
    bool arrows, green;
  };
  // Both bounds of the green zone count as inside: 0.6 and 0.8 light it, 0.59 does not. The arrows
  // show up to and including the zone's start, so for a zone from 0.5 they are on at 0.49 and 0.5
  // and off at 0.51. A zone 0.35 wide shows them, one 0.2 wide does not.
  for (const Case& c : {Case{0.6f, 0.8f, 0.3f, false, false}, Case{0.5f, 0.85f, 0.5f, true, true},
                        Case{0.5f, 0.85f, 0.51f, false, true}, Case{0.5f, 0.85f, 0.49f, true, false}, Case{0.6f, 0.8f, 0.6f, false, true},
                        Case{0.6f, 0.8f, 0.8f, false, true}, Case{0.6f, 0.8f, 0.59f, false, false}}) {
    SetRod(c.redZone, c.redZoneEnd);
    state->SetTensionBar(c.tension);
    tension->Reset();
    EXPECT_EQ(e->_comboZoneArrowsAlarm->activeSelf(), c.arrows) << c.redZone << "-" << c.redZoneEnd << " at " << c.tension;
    EXPECT_EQ(parts->ComboZoneBackground->gameObject().activeSelf(), c.green) << c.tension;
    EXPECT_EQ(parts->ComboZoneGradient->gameObject().activeSelf(), c.green) << c.tension;
  }
  // The zones are placed inside the bounds.
  SetRod(0.6f, 0.8f);
  tension->Reset();
  // The combo zone is (0.8 - 0.6) * 500 = 100 wide. The low zone reaches up to the rod's 0.6,
  // which makes 300; the settings' low limit of 0.2 plays no part in its width.
  EXPECT_NEAR(parts->ComboZoneContainer->sizeDelta().x, 100, 1e-3f);
  EXPECT_NEAR(parts->LowTensionZoneContainer->sizeDelta().x, 300, 1e-3f);
}

// The rod's end of 0.95 is above the settings' 0.9, so 0.92 is not yet an alarm, and 0.95 itself
// already is.
TEST_F(VariantE, TheHighAlarmStartsAtTheRodsStricterEndAndRaisesTheScreenAlert) {
  auto tension = Tension();
  SetRod(0.3f, 0.95f);
  state->SetTensionBar(0.92f);
  tension->Reset();
  EXPECT_FALSE(e->_highAlertController->_animator->GetBool("Alert"));
  state->SetTensionBar(0.95f);
  tension->Update();
  EXPECT_TRUE(e->_highAlertController->_animator->GetBool("Alert"));
  // At reset the high alarm is applied before the low one.
  EXPECT_EQ(alerts->calls, (std::vector<std::string>{"alert off", "alert off", "alert on"}));
}

// E resolves a mechanics type of its own, not the EmptyEnergyBarUpdateMechanics that B and C use
// when power moves are off.
TEST_F(VariantE, TheEnergyBarIsNeverDrawnWhateverThePowerMoveFlag) {
  auto energy = Energy();
  EXPECT_NE(std::dynamic_pointer_cast<DummyEnergyBarUpdateMechanics>(energy), nullptr);
}

}  // namespace
}  // namespace game::fishing::testing
