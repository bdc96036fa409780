/*
 * Builds small bar layouts by hand for the variants B and C and keeps the container they are
 * installed into. `MakeB` and `MakeC` start from the parts of `Common`, let `Default` wire them to
 * the variant's installer and add the variant's own indicator. `Install` then fills the container,
 * and `Tension` and `Energy` resolve the mechanics from it, so they come after an install. Tests
 * with layouts of their own can use the container and these two alone. The fishing state is shared
 * by the container and the indicators, which is how a value set by a test reaches the bars.
 */
#pragma once
// The fight bars' variants installed into a scene-like container: what the
// variants' tests and the shipped layouts' tests share.
#include <gtest/gtest.h>

#include <algorithm>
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

namespace game::fishing::testing::bar_variants {

using platform::engine::GameObject;
using platform::engine::RectTransform;
using platform::engine::Vector2;

// One layout of each variant, installed into a scene-like container.
class Variants : public FightInterfaceTest {
 protected:
  // Handles to the parts a test looks at. Some belong to one variant and stay null in the other:
  // `deltaB` is set by `MakeB`, `deltaC` and `fisherman` by `MakeC`.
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
  // No null check is needed: the constructor has already made a container, and a reset replaces it
  // with another.
  ~Variants() override { container->Disposables().LateDispose(); }

  // A fresh scene container; the last one lets its children go.
  void ResetContainer() {
    // Null only on the first call, from the constructor. Later the old container has to let go
    // before the pointer to it is replaced.
    if (container) container->Disposables().LateDispose();
    container = std::make_shared<platform::di::DiContainer>("Scene");
    // The state, rules and alerts are the fixture's own and outlive a reset, so a tension set for
    // one layout is still in the state when the next is installed.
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
    // Only the tension bar is moved under the layout's root here; the two energy bars stay where
    // `MakeBar` put them.
    l.tension->transform().SetParent(&l.root->transform(), false);
    l.energyMain = MakeBar("EnergyMain", {100, 10});
    // The same bar as the main one turned upright: the sizes are swapped, and the last flag
    // differs from the main bar's default call.
    l.energySecondary = MakeBar("EnergySecondary", {10, 100}, false, true);
    auto alertObject = Child("RedAlert", *l.root);
    l.redAlert = alertObject->AddComponent<RedAlertController>();
    l.redAlert->_animator = alertObject->AddComponent<platform::ui::Animator>();
    l.blinking = Child("Blinking", *l.root);
    l.energyRoot = Child("Energy", *l.root);
    auto overlay = Child("Overlay", *l.root);
    // The overlay gets no handle in `Layout`, so it can be reached only through the object tree;
    // it starts switched off.
    overlay->AddComponent<EnergyPowerBarTutorialOverlayController>();
    overlay->SetActive(false);
    // Still without a variant: `Default` sets it, and `Install` must wait until then.
    l.installer = l.root->AddComponent<CoreMechanicsBarsInstaller>();
    return l;
  }
  // Adds the variant's installer and fills the fields the variants have in common, so it needs a
  // layout that `Common` has already filled. The part map comes from the caller, which lets a test
  // bring its own; its three parts are overwritten here either way.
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
    // The fills start with no width, so a width seen later was set by the mechanics.
    parts->RedZoneProgressFill = ChildRect("Red", *l.root, {0, 20});
    parts->NormalZoneProgressFill = ChildRect("Normal", *l.root, {0, 20});
    variant->_redZonePartsMap = parts;
    variant->_powerBarUiPartsMap = l.root->AddComponent<PowerBarUiPartsMap>();
    variant->_powerBarUiPartsMap->EnergyBarRoot = l.energyRoot;
    // Ties the variant to the installer that `Install` calls; without it the layout's general
    // installer would not know which variant to install.
    l.installer->_coreMechanicsBarInstaller = variant;
    return variant;
  }
  // `duration` goes into the settings as the time for collecting progress, so a test can choose
  // its own in place of 1.
  Layout MakeB(float duration = 1) {
    auto l = Common("ProgressBarB");
    auto b = Default<CoreMechanicsBarInstallerB>(l, l.root->AddComponent<RedZonePartsMap>());
    b->_settings = std::make_shared<CoreBarsMechanicsSettingsB>();
    b->_settings->DeltaProgressCollectingDuration = duration;
    auto indicator = Child("Delta", *l.root);
    l.deltaB = indicator->AddComponent<ProgressDeltaIndicatorControllerB>();
    l.deltaB->_indicatorRect = indicator->GetComponent<RectTransform>();
    l.deltaB->_deltaParticles = Child("Particles", *indicator)->AddComponent<platform::ui::ParticleSystem>();
    // The indicator is constructed by hand with the state that the container also binds, so both
    // see the same changes.
    l.deltaB->Construct(state);
    b->_progressDeltaIndicatorControllerB = l.deltaB;
    return l;
  }
  // `TInstaller` can be another installer as long as it has the fields set here, and `parts`
  // another map; with none given, the layout gets one on its root.
  template <class TInstaller = CoreMechanicsBarInstallerC>
  Layout MakeC(std::shared_ptr<RedZonePartsMap> parts = nullptr) {
    auto l = Common("ProgressBarC");
    if (!parts) parts = l.root->AddComponent<RedZonePartsMap>();
    auto c = Default<TInstaller>(l, parts);
    c->_settings = std::make_shared<CoreBarsMechanicsSettingsC>();
    l.fisherman = Child("Fisherman", *l.root)->AddComponent<FishermanUiController>();
    // The names given to the four figures are what `FishermanShown` returns, so the tests'
    // expected texts depend on them.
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

  // Installs into the current container only; after `ResetContainer` a layout has to be installed
  // again before its mechanics can be resolved.
  void Install(Layout& l) { l.installer->InstallInto(*container); }
  std::shared_ptr<ITensionBarUpdateMechanics> Tension() { return container->Resolve<ITensionBarUpdateMechanics>(); }
  std::shared_ptr<IEnergyBarUpdateMechanics> Energy() { return container->Resolve<IEnergyBarUpdateMechanics>(); }
  // Joins the names of the active figures in the listed order: "Idle" when one is on,
  // "IdlePowerMove" when two are on at once, and an empty text when none is, so an overlap shows
  // in the result. It reads `fisherman`, so it needs a layout from `MakeC`.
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

}  // namespace game::fishing::testing::bar_variants
