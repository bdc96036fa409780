// The fight bars' variants installed into a scene-like container, and the
// shipped bar layouts.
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
#include "game/player_state/game_balancing_provider.h"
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

// One layout of each variant, installed into a scene-like container.
class Variants : public FightInterfaceTest {
 protected:
  struct Layout {
    std::shared_ptr<GameObject> root;
    std::shared_ptr<CoreMechanicsBarsViewController> view;
    std::shared_ptr<SimpleUiProgressbarController> tension;
    std::shared_ptr<SimpleUiProgressbarController> energyMain;
    std::shared_ptr<SimpleUiProgressbarController> energySecondary;
    std::shared_ptr<RedAlertController> redAlert;
    std::shared_ptr<GameObject> blinking;
    std::shared_ptr<GameObject> energyRoot;
    std::shared_ptr<ProgressDeltaIndicatorControllerB> deltaB;
    std::shared_ptr<ProgressDeltaIndicatorControllerC> deltaC;
    std::shared_ptr<FishermanUiController> fisherman;
    std::shared_ptr<CoreMechanicsBarsInstaller> installer;
  };

  Variants() { ResetContainer(); }
  ~Variants() override { container->Disposables().LateDispose(); }

  // A fresh scene container; the last one lets its children go.
  void ResetContainer() {
    if (container) container->Disposables().LateDispose();
    container = std::make_shared<platform::di::DiContainer>("Scene");
    container->Bind<player_state::FishingStateModel>().FromInstance(state);
    container->Bind<player_state::IGameRulesBalancing>().FromInstance(rules);
    container->Bind<ui::IScreenAlertService>().FromInstance(alerts);
  }

  static std::shared_ptr<GameObject> Child(const char* name, GameObject& parent) {
    auto object = GameObject::Create(name, &parent.transform());
    object->AddComponent<RectTransform>();
    return object;
  }
  static std::shared_ptr<RectTransform> ChildRect(const char* name, GameObject& parent, Vector2 size) {
    return Rect(name, size, &parent.transform());
  }

  // The parts every layout shares; `Fill` sets the variant's installer.
  Layout Common(const char* name) {
    Layout l;
    l.root = GameObject::Create(name);
    l.root->AddComponent<RectTransform>();
    l.view = l.root->AddComponent<CoreMechanicsBarsViewController>();
    l.tension = MakeBar("Tension", {500, 20});
    l.tension->transform().SetParent(&l.root->transform(), false);
    l.energyMain = MakeBar("EnergyMain", {100, 10});
    l.energySecondary = MakeBar("EnergySecondary", {10, 100}, false, true);
    auto alertObject = Child("RedAlert", *l.root);
    l.redAlert = alertObject->AddComponent<RedAlertController>();
    l.redAlert->_animator = alertObject->AddComponent<platform::ui::Animator>();
    l.blinking = Child("Blinking", *l.root);
    l.energyRoot = Child("Energy", *l.root);
    auto overlay = Child("Overlay", *l.root);
    overlay->AddComponent<EnergyPowerBarTutorialOverlayController>();
    overlay->SetActive(false);
    l.installer = l.root->AddComponent<CoreMechanicsBarsInstaller>();
    return l;
  }
  template <class TInstaller>
  std::shared_ptr<TInstaller> Default(Layout& l, const std::shared_ptr<RedZonePartsMap>& parts) {
    auto variant = l.root->AddComponent<TInstaller>();
    variant->_barsController = l.view;
    variant->_tensionSlider = l.tension;
    variant->_energySliderHorizontal = l.energyMain;
    variant->_energySliderVertical = l.energySecondary;
    variant->_redAlertController = l.redAlert;
    variant->_blinking = l.blinking;
    parts->RedZoneSeparator = ChildRect("Separator", *l.root, {2, 20});
    parts->RedZoneProgressFill = ChildRect("Red", *l.root, {0, 20});
    parts->NormalZoneProgressFill = ChildRect("Normal", *l.root, {0, 20});
    variant->_redZonePartsMap = parts;
    variant->_powerBarUiPartsMap = l.root->AddComponent<PowerBarUiPartsMap>();
    variant->_powerBarUiPartsMap->EnergyBarRoot = l.energyRoot;
    l.installer->_coreMechanicsBarInstaller = variant;
    return variant;
  }
  Layout MakeB(float duration = 1) {
    auto l = Common("ProgressBarB");
    auto b = Default<CoreMechanicsBarInstallerB>(l, l.root->AddComponent<RedZonePartsMap>());
    b->_settings = std::make_shared<CoreBarsMechanicsSettingsB>();
    b->_settings->DeltaProgressCollectingDuration = duration;
    auto indicator = Child("Delta", *l.root);
    l.deltaB = indicator->AddComponent<ProgressDeltaIndicatorControllerB>();
    l.deltaB->_indicatorRect = indicator->GetComponent<RectTransform>();
    l.deltaB->_deltaParticles = Child("Particles", *indicator)->AddComponent<platform::ui::ParticleSystem>();
    l.deltaB->Construct(state);
    b->_progressDeltaIndicatorControllerB = l.deltaB;
    return l;
  }
  template <class TInstaller = CoreMechanicsBarInstallerC>
  Layout MakeC(std::shared_ptr<RedZonePartsMap> parts = nullptr) {
    auto l = Common("ProgressBarC");
    if (!parts) parts = l.root->AddComponent<RedZonePartsMap>();
    auto c = Default<TInstaller>(l, parts);
    c->_settings = std::make_shared<CoreBarsMechanicsSettingsC>();
    l.fisherman = Child("Fisherman", *l.root)->AddComponent<FishermanUiController>();
    l.fisherman->_fishermanIdle = Child("Idle", *l.root);
    l.fisherman->_fishermanComboStart = Child("ComboStart", *l.root);
    l.fisherman->_fishermanComboEngaged = Child("ComboEngaged", *l.root);
    l.fisherman->_fishermanPowerMove = Child("PowerMove", *l.root);
    c->_fishermanUiController = l.fisherman;
    l.deltaC = Child("Light", *l.root)->AddComponent<ProgressDeltaIndicatorControllerC>();
    l.deltaC->_light = Child("Glow", *l.root);
    l.deltaC->Construct(state);
    c->_progressDeltaIndicatorControllerC = l.deltaC;
    return l;
  }

  void Install(Layout& l) { l.installer->InstallInto(*container); }
  std::shared_ptr<ITensionBarUpdateMechanics> Tension() { return container->Resolve<ITensionBarUpdateMechanics>(); }
  std::shared_ptr<IEnergyBarUpdateMechanics> Energy() { return container->Resolve<IEnergyBarUpdateMechanics>(); }
  std::string FishermanShown(const Layout& l) const {
    std::string shown;
    for (const auto& figure : {l.fisherman->_fishermanIdle, l.fisherman->_fishermanComboStart, l.fisherman->_fishermanComboEngaged,
                               l.fisherman->_fishermanPowerMove})
      if (figure->activeSelf()) shown += figure->name();
    return shown;
  }

  std::shared_ptr<platform::di::DiContainer> container;
  std::shared_ptr<RecordingScreenAlerts> alerts = std::make_shared<RecordingScreenAlerts>();
};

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

TEST_F(Variants, BsDeltaRingIsSizedByTheFrameRateAndNeverEmpty) {
  struct Case {
    int rate;
    float duration;
    size_t samples;
  };
  for (const Case& c : {Case{60, 1, 120}, Case{-1, 1, 120}, Case{0, 2, 180}, Case{30, 1, 60}, Case{60, -1, 1}}) {
    platform::engine::Time::SetTargetFrameRate(c.rate);
    auto l = MakeB(c.duration);
    Install(l);
    l.deltaB->Reset();
    EXPECT_EQ(l.deltaB->BufferSize(), c.samples) << c.rate << " " << c.duration;
    ResetContainer();
  }
  platform::engine::Time::SetTargetFrameRate(-1);
}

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
    l.deltaB->SetProgress(0.2f + 0.3f * static_cast<float>(i) / 60);
    engine.Step();
  }
  EXPECT_NEAR(l.deltaB->transform().localScale().x, 0.3f, 0.02f);
  platform::engine::Time::SetTargetFrameRate(-1);
}

TEST_F(Variants, BsParticlesRunOnlyWhileNoPowerMoveIsNear) {
  auto l = MakeB();
  Install(l);
  auto& particles = *l.deltaB->_deltaParticles;
  l.deltaB->SetProgress(0.3f);
  EXPECT_TRUE(particles.isPlaying());
  state->SetEnergyBar(1);
  l.deltaB->SetProgress(1);
  EXPECT_FALSE(particles.isPlaying());
  state->SetPowerMoveIsActive(true);
  l.deltaB->SetProgress(0.9f);
  EXPECT_FALSE(particles.isPlaying());
  state->SetPowerMoveIsActive(false);
  state->SetEnergyBar(0.4f);
  l.deltaB->SetProgress(0.4f);
  EXPECT_TRUE(particles.isPlaying());
}

TEST_F(Variants, CsFigureFollowsTensionAndEnergyAndItNeverBlinks) {
  auto l = MakeC();
  Install(l);
  SetRod(0.8f, 0.95f);
  auto energy = Energy();
  struct Case {
    float tension, energy;
    const char* figure;
  };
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
  energy->Update();
  EXPECT_TRUE(l.deltaC->_light->activeSelf());
  energy->Update();
  EXPECT_FALSE(l.deltaC->_light->activeSelf());
}

TEST_F(Variants, BAndCWithPowerMovesOffHideTheEnergyBarAndNeverDrawIt) {
  rules->powerMoveEnabled = false;
  for (bool b : {true, false}) {
    auto l = b ? MakeB() : MakeC();
    Install(l);
    auto energy = Energy();
    EXPECT_NE(std::dynamic_pointer_cast<EmptyEnergyBarUpdateMechanics>(energy), nullptr);
    EXPECT_FALSE(l.energyRoot->activeSelf());
    energy->Update();
    EXPECT_FLOAT_EQ(l.energyMain->Progress(), 0);
    ResetContainer();
  }
}

TEST_F(Variants, DDrawsTheRodsZoneAsOneFillAndRefusesAnotherPartsMap) {
  auto parts = GameObject::Create("Parts")->AddComponent<RedZonePartsMapD>();
  parts->TensionBoundsRect = Rect("Bounds", {500, 20});
  auto l = MakeC<CoreMechanicsBarInstallerD>(parts);
  Install(l);
  SetRod(0.7f, 0.9f);
  Tension()->Reset();
  EXPECT_NEAR(parts->RedZoneProgressFill->sizeDelta().x, 100, 1e-3f);
  EXPECT_NEAR(parts->RedZoneProgressFill->localPosition().x, 350, 1e-3f);

  ResetContainer();
  auto wrong = MakeC<CoreMechanicsBarInstallerD>();
  try {
    Install(wrong);
    FAIL() << "a plain parts map was taken";
  } catch (const platform::InvalidCastException& e) {
    EXPECT_NE(std::string(e.what()).find("RedZonePartsMapD"), std::string::npos);
  }
}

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
    e->_settings->HighTensionStart = 0.9f;
    e->_settings->LowTensionEnd = 0.2f;
    e->_comboZoneArrowsAlarm = Child("Arrows", *layout.root);
    const auto alert = [&](const char* name) {
      auto object = Child(name, *layout.root);
      auto controller = object->AddComponent<AnimatorAlertController>();
      controller->_animator = object->AddComponent<platform::ui::Animator>();
      controller->BoolPropertyName = "Alert";
      return controller;
    };
    e->_highAlertController = alert("High");
    e->_lowAlertController = alert("Low");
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
  EXPECT_NEAR(parts->ComboZoneContainer->sizeDelta().x, 100, 1e-3f);
  EXPECT_NEAR(parts->LowTensionZoneContainer->sizeDelta().x, 300, 1e-3f);
}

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

TEST_F(VariantE, TheEnergyBarIsNeverDrawnWhateverThePowerMoveFlag) {
  auto energy = Energy();
  EXPECT_NE(std::dynamic_pointer_cast<DummyEnergyBarUpdateMechanics>(energy), nullptr);
}

// The shipped layouts, made from their catalogue files as the scene makes
// them.
class ShippedBarLayouts : public Variants {
 protected:
  static nlohmann::json Values(const std::string& file) {
    std::ifstream in(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog" / "Layouts" / file);
    return nlohmann::json::parse(in);
  }
  static std::shared_ptr<GameObject> Live(const std::shared_ptr<GameObject>& layoutTemplate) {
    return platform::engine::Instantiate(*layoutTemplate);
  }
};

TEST_F(ShippedBarLayouts, EachVariantInstallsItsBarsDrawsTheTensionAndHidesAfterItsFinishClip) {
  for (const char variant : {'B', 'C', 'D', 'E'}) {
    SCOPED_TRACE(variant);
    ResetContainer();
    const auto layout = Live(hud::MakeProgressBarLayout(variant, Values(std::string("ProgressBars/ProgressBar") + variant + ".json")));
    layout->GetComponent<CoreMechanicsBarsInstaller>()->InstallInto(*container);
    const auto view = layout->GetComponent<CoreMechanicsBarsViewController>();
    EXPECT_EQ(container->Resolve<ICoreMechanicsBarsController>().get(), static_cast<ICoreMechanicsBarsController*>(view.get()));
    ASSERT_NE(Energy(), nullptr);

    SetRod(0.8f, 0.95f);
    state->SetTensionBar(0.5f);
    auto tension = Tension();
    tension->Reset();
    tension->Update();
    const auto bar = layout->transform().Find("TensionBar")->gameObject().GetComponent<SimpleUiProgressbarController>();
    EXPECT_FLOAT_EQ(bar->Progress(), 0.5f);
    // The rod's red zone starts at 0.8 of the 500-wide bar: B and C mark it
    // with the separator, D draws the zone as one fill.
    const auto parts = layout->GetComponent<RedZonePartsMap>();
    if (variant == 'B' || variant == 'C') {
      EXPECT_NEAR(parts->RedZoneSeparator->localPosition().x, 400, 1e-3f);
    }
    if (variant == 'D') {
      EXPECT_NEAR(parts->RedZoneProgressFill->localPosition().x, 400, 1e-3f);
      EXPECT_NEAR(parts->RedZoneProgressFill->sizeDelta().x, 75, 1e-3f);
    }

    view->Show();
    engine.Step();
    view->Hide(false);
    EXPECT_TRUE(view->IsAnimating());
    engine.Step(40);
    EXPECT_FALSE(view->IsAnimating());
    EXPECT_FALSE(layout->activeSelf());
  }
}

TEST_F(ShippedBarLayouts, TheHintClipShowsAQueuedHintAtItsEndAndTheComboEffectCountsTheBonus) {
  const auto layout = Live(hud::MakeTensionHintsComboLayout(Values("CoreGame/TensionHintsComboAdvancedLayout.json")));
  const auto installer = layout->GetComponent<TensionHintsMechanicsInstaller>();
  EXPECT_FLOAT_EQ(installer->_settings->HideDeley, 2);
  const auto hints = installer->_hintScontroller;
  hints->Activate();
  hints->ShowText("Good");
  hints->ShowText("Great");
  EXPECT_EQ(hints->ShownText(), "Good");
  engine.Step(80);
  EXPECT_EQ(hints->ShownText(), "Great");
  EXPECT_EQ(hints->QueuedText(), "");

  const auto combo = installer->_tensionComboController;
  int updates = 0;
  combo->OnUpdateComboText += [&updates] { ++updates; };
  combo->ShowText("x3", true);
  engine.Step(30);
  EXPECT_EQ(updates, 1);
}

TEST_F(ShippedBarLayouts, AValueOfTheWrongKindIsRefusedNamingTheLayoutAndTheField) {
  try {
    hud::MakeProgressBarLayout('C', nlohmann::json::parse(R"({"_settings": {"FishermanMiddleStateValue": "half"}})"));
    FAIL() << "a text was taken for a number";
  } catch (const platform::FormatException& e) {
    EXPECT_EQ(std::string(e.what()), "ProgressBarC: the layout._settings.FishermanMiddleStateValue is not a number");
  }
}

}  // namespace
}  // namespace game::fishing::testing
