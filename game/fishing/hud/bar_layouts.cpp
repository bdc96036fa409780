/*
 * Builds the tension bar layouts and the tension hints layout in code as template objects, with
 * sizes, timings and clips read from designer JSON. RegisterBarLayouts is the way in: it gives
 * Addressables a factory for each address, and a factory builds its layout when it is called with
 * the JSON. A bar factory starts with MakeCommon, passes the resulting Common along, and adds the
 * variant's own installer and parts. The shared installer has to end up pointing at the variant's,
 * which Default does for B, C and D and MakeE does itself.
 */
#include "game/fishing/hud/bar_layouts.h"

#include <type_traits>

#include <nlohmann/json.hpp>

#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/fishing/hud/layout_parts.h"
#include "game/fishing/hud/progress_bars.h"
#include "game/fishing/hud/tension_hints.h"
#include "game/services/balancing/designer_values_reader.h"
#include "platform/assets/addressables.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/system/exceptions.h"
#include "platform/ui/render_quality.h"
#include "platform/ui/widgets.h"

namespace game::fishing::hud {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using engine::GameObject;
using layouts::Child;
using layouts::Part;
using layouts::ReadClips;
using layouts::RectOf;
using nlohmann::json;
using services::balancing::AssetReader;

// Returns the rectangle and not the object, since the part maps store rectangles; callers that
// need the object go through gameObject().
std::shared_ptr<engine::RectTransform> SizedChild(GameObject& parent, const std::string& name, engine::Vector2 size) {
  auto rect = RectOf(*Child(parent, name));
  rect->SetSizeDelta(size);
  return rect;
}

// A bar whose fill is stretched over it.
std::shared_ptr<SimpleUiProgressbarController> Bar(GameObject& parent, const std::string& name, engine::Vector2 size,
                                                    bool vertical) {
  auto rect = SizedChild(parent, name, size);
  auto bar = rect->gameObject().AddComponent<SimpleUiProgressbarController>();
  // The fill needs no size of its own: with its anchors at opposite corners of the bar, a size
  // delta of zero makes it cover the bar exactly, whatever size the bar has.
  bar->_fill = SizedChild(rect->gameObject(), "Fill", {0, 0});
  bar->_fill->SetAnchorMin({0, 0});
  bar->_fill->SetAnchorMax({1, 1});
  bar->_verticalFill = vertical;
  return bar;
}

// The name serves twice: as the key of the clips in the designer values and as the end of the path
// given to ReadClips, for example "the layout._finish".
std::shared_ptr<widgets::Animator> Animated(GameObject& object, const AssetReader& reader, const json& values, const char* name) {
  auto animator = object.AddComponent<widgets::Animator>();
  ReadClips(reader, reader.Object(values, name, "the layout"), std::string("the layout.") + name, *animator);
  return animator;
}

// What the variant builders go on working with after MakeCommon. The pointers are shared, so
// copying the struct does not copy the layout.
struct Common {
  std::shared_ptr<GameObject> root;
  std::shared_ptr<CoreMechanicsBarsInstaller> installer;
  std::shared_ptr<CoreMechanicsBarsViewController> view;
  std::shared_ptr<SimpleUiProgressbarController> tension;
  // The size in place before the reader is given these two fields to fill. The zones and energy
  // bars of the variants take their measures from it.
  engine::Vector2 tensionSize{500, 20};
};

// What every variant shows: the view with its finish clip, the tension bar
// and the installer that runs the variant's own.
Common MakeCommon(const char* name, const AssetReader& reader, const json& values) {
  Common c;
  c.root = GameObject::CreateTemplate(name);
  c.root->AddComponent<engine::RectTransform>();
  c.view = c.root->AddComponent<CoreMechanicsBarsViewController>();
  auto finish = c.root->AddComponent<FinishBarAnimatorController>();
  // The finish animator sits on the root itself, so its clips belong to the whole layout and not
  // to a single bar.
  finish->_animator = Animated(*c.root, reader, values, "_finish");
  c.view->_finishAnimatorController = finish;
  const json& bar = reader.Object(values, "_tensionBar", "the layout");
  // The size has to be read before the bar is built, because Bar takes it by value and would not
  // notice a later change.
  reader.Float(bar, "width", "the layout._tensionBar", c.tensionSize.x);
  reader.Float(bar, "height", "the layout._tensionBar", c.tensionSize.y);
  c.tension = Bar(*c.root, "TensionBar", c.tensionSize, false);
  // The installer has no variant yet at this point; the variant's builder fills in
  // _coreMechanicsBarInstaller.
  c.installer = c.root->AddComponent<CoreMechanicsBarsInstaller>();
  // The tutorial overlay is part of every variant and starts hidden. Common keeps no pointer to
  // it.
  Part<EnergyPowerBarTutorialOverlayController>(*c.root, "EnergyTutorialOverlay")->gameObject().SetActive(false);
  return c;
}

// Takes the settings by their base type, so the same code serves B's settings and those shared by
// C and D. MakeE does not call it.
void ReadBaseSettings(const AssetReader& reader, const json& values, CoreBarsMechanicsSettingsBase& settings) {
  const json& s = reader.Object(values, "_settings", "the layout");
  const std::string at = "the layout._settings";
  reader.Float(s, "_energyValueToSwitchBars", at, settings._energyValueToSwitchBars);
  reader.Float(s, "DeltaProgressCollectingDuration", at, settings.DeltaProgressCollectingDuration);
  reader.Float(s, "_tensionRedZoneLevel", at, settings._tensionRedZoneLevel);
}

// B, C and D: the red zone drawn as a separator and two fills, the alarm,
// two energy bars and the energy root the power-move flag shows.
template <class TInstaller>
std::shared_ptr<TInstaller> Default(Common& c, std::shared_ptr<RedZonePartsMap> parts) {
  // The caller still has to set _settings on the returned variant, because the settings type
  // differs between variants. The parts may be of a derived type with its extra fields already
  // filled, as D passes them.
  auto variant = c.root->AddComponent<TInstaller>();
  variant->_barsController = c.view;
  variant->_tensionSlider = c.tension;
  auto& zone = c.tension->gameObject();
  // The parts take the full height of the bar. The separator is 2 wide, while both fills start
  // with no width at all.
  parts->RedZoneSeparator = SizedChild(zone, "RedZoneSeparator", {2, c.tensionSize.y});
  parts->RedZoneProgressFill = SizedChild(zone, "RedZoneFill", {0, c.tensionSize.y});
  parts->NormalZoneProgressFill = SizedChild(zone, "NormalZoneFill", {0, c.tensionSize.y});
  variant->_redZonePartsMap = std::move(parts);
  auto alert = Child(*c.root, "RedAlert");
  variant->_redAlertController = alert->AddComponent<RedAlertController>();
  // This animator gets no clips from the designer values, unlike those made by Animated.
  variant->_redAlertController->_animator = alert->AddComponent<widgets::Animator>();
  auto energy = Child(*c.root, "Energy");
  // The two bars have the same measures with the sides swapped. For a tension bar of 500 by 20 the
  // horizontal one is 100 by 10 and the vertical one 10 by 100.
  variant->_energySliderHorizontal = Bar(*energy, "EnergyHorizontal", {c.tensionSize.x * 0.2f, c.tensionSize.y * 0.5f}, false);
  variant->_energySliderVertical = Bar(*energy, "EnergyVertical", {c.tensionSize.y * 0.5f, c.tensionSize.x * 0.2f}, true);
  variant->_blinking = Child(*energy, "Blinking");
  variant->_blinking->SetActive(false);
  variant->_powerBarUiPartsMap = c.root->AddComponent<PowerBarUiPartsMap>();
  // Both energy bars and the blinking object are children of this root, so switching it shows or
  // hides them together.
  variant->_powerBarUiPartsMap->EnergyBarRoot = energy;
  c.installer->_coreMechanicsBarInstaller = variant;
  return variant;
}

std::shared_ptr<GameObject> MakeB(const AssetReader& reader, const json& values) {
  auto c = MakeCommon("ProgressBarB", reader, values);
  auto b = Default<CoreMechanicsBarInstallerB>(c, c.root->AddComponent<RedZonePartsMap>());
  b->_settings = std::make_shared<CoreBarsMechanicsSettingsB>();
  ReadBaseSettings(reader, values, *b->_settings);
  // B's indicator hangs under the tension bar and so moves with it, whereas the light of C and D
  // is a child of the root.
  auto delta = Child(c.tension->gameObject(), "Delta");
  b->_progressDeltaIndicatorControllerB = delta->AddComponent<ProgressDeltaIndicatorControllerB>();
  b->_progressDeltaIndicatorControllerB->_indicatorRect = RectOf(*delta);
  b->_progressDeltaIndicatorControllerB->_deltaParticles = Part<widgets::ParticleSystem>(*delta, "Particles");
  return c.root;
}

// C, and D with its zone drawn as one fill between the rod's bounds.
template <class TInstaller, class TParts>
std::shared_ptr<GameObject> MakeCOrD(const char* name, const AssetReader& reader, const json& values) {
  auto c = MakeCommon(name, reader, values);
  auto parts = c.root->AddComponent<TParts>();
  // The block is discarded at compile time for the plain parts map, so the fields used in it need
  // to exist only in RedZonePartsMapD.
  if constexpr (std::is_same_v<TParts, RedZonePartsMapD>) {
    auto& zone = c.tension->gameObject();
    parts->RedZoneBackground = SizedChild(zone, "RedZoneBackground", {0, c.tensionSize.y});
    parts->TensionBoundsRect = RectOf(zone);
    parts->ComboZoneGradient = SizedChild(zone, "ComboZoneGradient", {0, c.tensionSize.y});
  }
  // The move leaves parts empty, so D's extra rectangles have to be filled in before this call.
  auto variant = Default<TInstaller>(c, std::move(parts));
  // C and D share this settings type. Its extra field, FishermanMiddleStateValue, is read
  // separately because ReadBaseSettings sees only the base.
  variant->_settings = std::make_shared<CoreBarsMechanicsSettingsC>();
  ReadBaseSettings(reader, values, *variant->_settings);
  reader.Float(reader.Object(values, "_settings", "the layout"), "FishermanMiddleStateValue", "the layout._settings",
               variant->_settings->FishermanMiddleStateValue);
  auto fisherman = Child(*c.root, "Fisherman");
  variant->_fishermanUiController = fisherman->AddComponent<FishermanUiController>();
  variant->_fishermanUiController->_fishermanIdle = Child(*fisherman, "Idle");
  variant->_fishermanUiController->_fishermanComboStart = Child(*fisherman, "ComboStart");
  variant->_fishermanUiController->_fishermanComboEngaged = Child(*fisherman, "ComboEngaged");
  variant->_fishermanUiController->_fishermanPowerMove = Child(*fisherman, "PowerMove");
  auto light = Child(*c.root, "DeltaLight");
  variant->_progressDeltaIndicatorControllerC = light->AddComponent<ProgressDeltaIndicatorControllerC>();
  variant->_progressDeltaIndicatorControllerC->_light = Child(*light, "Glow");
  return c.root;
}

std::shared_ptr<GameObject> MakeE(const AssetReader& reader, const json& values) {
  auto c = MakeCommon("ProgressBarE", reader, values);
  // E does not go through Default, as it has no energy bars, blinking object or red alert. It
  // therefore connects the view, the tension bar and the shared installer itself.
  auto e = c.root->AddComponent<CoreMechanicsBarInstallerE>();
  e->_barsController = c.view;
  e->_tensionSlider = c.tension;
  auto& zone = c.tension->gameObject();
  const float height = c.tensionSize.y;
  auto parts = c.root->AddComponent<RedZonePartsMapE>();
  parts->TensionBoundsRect = RectOf(zone);
  // The combo zone is a container with its background and gradient as children, so both follow
  // when the container is moved. The zones start without width, at the height of the bar.
  parts->ComboZoneContainer = SizedChild(zone, "ComboZone", {0, height});
  parts->LowTensionZoneContainer = SizedChild(zone, "LowTensionZone", {0, height});
  parts->HighTensionZoneContainer = SizedChild(zone, "HighTensionZone", {0, height});
  parts->ComboZoneBackground = SizedChild(parts->ComboZoneContainer->gameObject(), "Background", {0, height});
  parts->ComboZoneGradient = SizedChild(parts->ComboZoneContainer->gameObject(), "Gradient", {0, height});
  parts->RedZoneSeparator = SizedChild(zone, "RedZoneSeparator", {2, height});
  parts->RedZoneProgressFill = SizedChild(zone, "RedZoneFill", {0, height});
  parts->NormalZoneProgressFill = SizedChild(zone, "NormalZoneFill", {0, height});
  e->_redZonePartsMap = parts;
  e->_settings = std::make_shared<CoreBarsMechanicsSettingsE>();
  const json& s = reader.Object(values, "_settings", "the layout");
  // E reads only these two bounds from "_settings", not the values that ReadBaseSettings takes for
  // the other variants.
  reader.Float(s, "HighTensionStart", "the layout._settings", e->_settings->HighTensionStart);
  reader.Float(s, "LowTensionEnd", "the layout._settings", e->_settings->LowTensionEnd);
  e->_comboZoneArrowsAlarm = Child(*c.root, "ComboZoneArrows");
  // Only the arrows are hidden at the start; the low alert bar is not switched off here.
  e->_comboZoneArrowsAlarm->SetActive(false);
  e->_lowAlertProgressBar = Child(*c.root, "LowAlertBar");
  // Builds one alert object with its controller and an animator without clips. It captures the
  // locals of MakeE by reference, so it must not be kept beyond this function.
  const auto alert = [&](const char* name, const char* field) {
    auto object = Child(*c.root, name);
    auto controller = object->AddComponent<AnimatorAlertController>();
    controller->_animator = object->AddComponent<widgets::Animator>();
    // The parameter name in place before the reader is given the same field to fill from the
    // designer values.
    controller->BoolPropertyName = "Enabled";
    reader.String(reader.Object(values, field, "the layout"), "BoolPropertyName", std::string("the layout.") + field,
                  controller->BoolPropertyName);
    return controller;
  };
  e->_highAlertController = alert("HighAlert", "_highAlert");
  e->_lowAlertController = alert("LowAlert", "_lowAlert");
  c.installer->_coreMechanicsBarInstaller = e;
  return c.root;
}

}  // namespace

// Starting from a std::string matters: adding a char to a bare literal would move the pointer
// instead of appending the letter. 'B' gives an address ending in "ProgressBarB.prefab". The
// letter is not checked here, so an unknown one also yields an address.
std::string ProgressBarLayoutAddress(char variant) {
  return std::string("Assets/UI/Prefabs/ProgressBars/ProgressBar") + variant + ".prefab";
}

std::shared_ptr<GameObject> MakeProgressBarLayout(char variant, const json& designerValues) {
  // Static, so the character pointers given to AssetReader stay valid after this function returns.
  // The order has to match the indices used in the cases below.
  static const std::string assets[] = {"ProgressBarB", "ProgressBarC", "ProgressBarD", "ProgressBarE"};
  // The letter must be an upper-case B, C, D or E; anything else, 'b' included, throws.
  switch (variant) {
    case 'B':
      return MakeB(AssetReader(assets[0].c_str()), designerValues);
    case 'C':
      return MakeCOrD<CoreMechanicsBarInstallerC, RedZonePartsMap>("ProgressBarC", AssetReader(assets[1].c_str()), designerValues);
    case 'D':
      return MakeCOrD<CoreMechanicsBarInstallerD, RedZonePartsMapD>("ProgressBarD", AssetReader(assets[2].c_str()), designerValues);
    case 'E':
      return MakeE(AssetReader(assets[3].c_str()), designerValues);
    default:
      throw platform::ArgumentException(std::string("No tension bar layout of variant ") + variant);
  }
}

std::shared_ptr<GameObject> MakeTensionHintsComboLayout(const json& designerValues) {
  const AssetReader reader("TensionHintsComboAdvancedLayout");
  const std::string at = "the layout";
  auto root = GameObject::CreateTemplate("TensionHintsComboAdvancedLayout");
  root->AddComponent<engine::RectTransform>();
  auto installer = root->AddComponent<TensionHintsMechanicsInstaller>();
  installer->_settings = std::make_shared<TensionHintsSettings>();
  reader.Float(reader.Object(designerValues, "_settings", at), "HideDeley", at + "._settings", installer->_settings->HideDeley);

  auto hintsObject = Child(*root, "TensionHints");
  auto hints = hintsObject->AddComponent<TensionHintsController>();
  // The hint that is shown is a child, while the controller and the animator sit on the object
  // around it, so hiding the child leaves those two active.
  hints->_parent = Child(*hintsObject, "Hint");
  hints->_text = Part<widgets::Text>(*hints->_parent, "Text");
  hints->_hintAnimator = Animated(*hintsObject, reader, designerValues, "_hint");
  installer->_hintScontroller = hints;

  auto comboObject = Child(*root, "TensionCombo");
  auto combo = comboObject->AddComponent<TensionComboController>();
  const json& comboValues = reader.Object(designerValues, "_combo", at);
  reader.Float(comboValues, "_bonusAnimScale", at + "._combo", combo->_bonusAnimScale);
  reader.Float(comboValues, "_bonusAnimDuration", at + "._combo", combo->_bonusAnimDuration);
  reader.Float(comboValues, "_bonusAnimOutDuration", at + "._combo", combo->_bonusAnimOutDuration);
  // Two animators end up on the same object, and this one gets no clips. Reach them through the
  // fields of the controller, since a lookup by type could not tell them apart.
  combo->_comboAnimator = comboObject->AddComponent<widgets::Animator>();
  // The effect's clip reports the shown bonus: it is the one that plays on
  // every increase.
  combo->_comboVfxAnimator = Animated(*comboObject, reader, designerValues, "_comboVfx");
  combo->_comboText = Part<widgets::Text>(*comboObject, "ComboText");
  combo->_comboTextShadow = Part<widgets::Text>(*comboObject, "ComboTextShadow");
  combo->_masterBonusText = Part<widgets::Text>(*comboObject, "MasterBonus");
  installer->_tensionComboController = combo;
  return root;
}

// No layout is built here, only factories are stored. A new variant needs its letter in this list,
// a case in MakeProgressBarLayout and a name in the asset array there; with the letter alone, its
// factory would throw when called.
void RegisterBarLayouts() {
  using platform::assets::Addressables;
  // Each factory captures its letter by value, because the loop variable is gone by the time a
  // factory runs.
  for (const char variant : {'B', 'C', 'D', 'E'})
    Addressables::RegisterTemplate(ProgressBarLayoutAddress(variant),
                                   [variant](const json& values) { return MakeProgressBarLayout(variant, values); });
  Addressables::RegisterTemplate(TensionHintsComboLayoutAddress, MakeTensionHintsComboLayout);
}

}  // namespace game::fishing::hud
