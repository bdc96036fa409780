// The location scene's tutorial overlays, made from the toolkit's designer asset.
#include "game/startup/location_scene.h"

#include <nlohmann/json.hpp>

#include "game/fishing/hud/health_bar.h"
#include "game/fishing/pulling/extra_mechanics.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/stand_ins/tutorial_scene_services.h"
#include "game/startup/bindings/ui_toolkit_bindings.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/location_scene_objects.h"
#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/overlay_installers.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tap_points.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "game/ui/toolkit/tutorial_ok_button.h"
#include "libs/game_utils/easing.h"
#include "platform/engine/camera.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::startup {

using namespace location_objects;
using services::balancing::AssetReader;

namespace {
// Seeds the number with `fallback`, lets the reader overwrite it, then checks the result against
// the easing table before handing it back as an enum. The fallback passes through the same check
// as a value from the asset.
Quellbay::Utils::EasingFunctions ReadEasing(const AssetReader& r, const nlohmann::json& parent, const char* name,
                                            const std::string& at, Quellbay::Utils::EasingFunctions fallback) {
  // The reader works on a plain int32_t, so the enum goes in as its number; if Integer leaves `id`
  // untouched, the fallback comes back out.
  int32_t id = static_cast<int32_t>(fallback);
  r.Integer(parent, name, at, id);
  const auto easing = static_cast<Quellbay::Utils::EasingFunctions>(id);
  try {
    // Called only for its lookup: the returned method is dropped, and KeyNotFoundException is the
    // sign that the number names no easing. The cast above accepts numbers without an enumerator,
    // so it can't catch this itself.
    Quellbay::Utils::EasingFunctionsUtils::GetEasingMethod(easing);
  } catch (const platform::KeyNotFoundException&) {
    // The path is joined from section and key, so a bad number in the shadow section is reported
    // as "Shadow.Easing".
    r.Refuse(at + "." + name, "an easing number");
  }
  return easing;
}
}  // namespace

// The tutorial overlays over the whole interface, each off until a step
// uses it, with the templates their pools copy and their installers. A
// value of the wrong kind refuses the scene, naming the asset and the value.
void LocationScene::BuildTutorialOverlays(GameObject& root) {
  using platform::engine::Vector2;
  // Kept in a local for the whole function, because the section references taken below may point
  // into it.
  const auto values = bindings::ReadUiToolkitAsset(bindings::TutorialOverlaysAsset);
  const AssetReader r(bindings::TutorialOverlaysAsset);
  // Checked before any section is looked up, since the lookups below go by key and need an object
  // at the top.
  if (!values.is_object()) r.Refuse("the asset", "an object");
  auto overlays = UiObject("TutorialOverlays", &ui->_mainCanvas->transform());
  // A borrowed pointer: `overlays` holds the object while the sections below hang their own
  // objects under it.
  auto* at = &overlays->transform();

  // The pattern for the sections that follow: installers are components of `root`, while the views
  // they point to sit on objects under TutorialOverlays. Switching a view's object off therefore
  // leaves its installer's object alone.
  const auto& shadowValues = r.Object(values, "Shadow", "the asset");
  auto shadowObject = UiObject("Shadow", at);
  shadow = root.AddComponent<ui::ShadowUiHighlightInstaller>();
  auto shadowView = shadowObject->AddComponent<ui::ShadowsUiHighlightController>();
  shadowView->_overlay = shadowObject->AddComponent<platform::ui::Image>();
  shadowView->_overlay->SetColor(r.Color(shadowValues, "OverlayColor", "Shadow", {0, 0, 0, 0.7f}));
  // The view's own initial easing is the fallback, and the appearing time is read straight into
  // its field, so those defaults live in the view class and not here.
  shadowView->_easing = ReadEasing(r, shadowValues, "Easing", "Shadow", shadowView->_easing);
  r.Float(shadowValues, "AppearingTime", "Shadow", shadowView->_appearingTime);
  // Off by itself, apart from the Shadow object around it, so switching Shadow on doesn't switch
  // the label on too.
  auto tapLabel = UiObject("TapToContinue", &shadowObject->transform(), false)->AddComponent<platform::ui::Text>();
  std::string tapText;
  r.String(shadowValues, "TapToContinueText", "Shadow", tapText);
  tapLabel->SetText(tapText);
  tapLabel->SetColor(r.Color(shadowValues, "TapToContinueColor", "Shadow", {1, 1, 1, 1}));
  shadowView->_tapToContinue = tapLabel;
  // CutOuts is a sibling of Shadow, not a child, so switching Shadow off below doesn't reach it.
  // SharedOf turns the transform reference into a shared pointer for the field.
  shadowView->_poolRoot = platform::engine::SharedOf(UiObject("CutOuts", at)->transform());
  auto cutOut = UiObject("CutOut", at, false)->AddComponent<ui::ImageMaskBridge>();
  cutOut->_image = cutOut->gameObject().AddComponent<platform::ui::Image>();
  // The mask takes its shape from the same Image the bridge holds, so the Image has to be added
  // first.
  cutOut->gameObject().AddComponent<platform::ui::SoftMask>()->source = cutOut->_image;
  shadow->_unmaskPrototype = cutOut;
  // Off deactivates the component's whole object and returns the component, so one line both hides
  // the overlay and fills the installer's field. It comes last, once the view's fields are set.
  shadow->_highlightController = Off(shadowView);

  const auto& arrowValues = r.Object(values, "Arrows", "the asset");
  const Vector2 arrowSize = r.Vector2(arrowValues, "ArrowSize", "Arrows", {96, 96});
  auto arrowsObject = UiObject("Arrows", at);
  arrows = root.AddComponent<ui::ArrowUiHighlightInstaller>();
  auto arrowsView = arrowsObject->AddComponent<ui::ArrowsUiHighlightController>();
  // The bounds and the arrow prototype share one size, 96 by 96 by default, so a change to
  // ArrowSize moves both together.
  arrowsView->_arrowBoundsRect = Sized(UiObject("ArrowBounds", &arrowsObject->transform()), arrowSize);
  auto arrowObject = UiObject("Arrow", &arrowsObject->transform(), false);
  // Sized dereferences the rectangle it looks up, so it needs an object made by UiObject, which
  // always adds one.
  Sized(arrowObject, arrowSize);
  arrows->_arrowPrototype = arrowObject->AddComponent<ui::ArrowViewController>();
  arrows->_arrowsUiHighlightController = Off(arrowsView);

  auto pointsObject = UiObject("TapPoints", at);
  tapPoints = root.AddComponent<ui::TapPointHighlightInstaller>();
  // The prototype starts off on its own account; the parent is switched off separately through its
  // controller below.
  auto pointObject = UiObject("TapPoint", &pointsObject->transform(), false);
  Sized(pointObject, r.Vector2(r.Object(values, "TapPoints", "the asset"), "PointSize", "TapPoints", {120, 120}));
  tapPoints->_pointHighlight = pointObject->AddComponent<ui::TapPointHighlight>();
  tapPoints->_controller = Off(pointsObject->AddComponent<ui::TapPointHighlightController>());
  root.AddComponent<ui::DimmingInstaller>();

  auto okObject = UiObject("OkButton", at);
  okButton = root.AddComponent<ui::ButtonUiHighlightControllerInstaller>();
  auto okView = okObject->AddComponent<ui::ButtonUiHighlightController>();
  auto okButtonObject = UiObject("Button", &okObject->transform());
  Sized(okButtonObject, r.Vector2(r.Object(values, "OkButton", "the asset"), "ButtonSize", "OkButton", {240, 96}));
  okView->_button = okButtonObject->AddComponent<ui::ButtonUiHighlightViewController>();
  // The button component and the label are made inside the argument list, where C++ doesn't fix
  // the order; neither needs the other, so either may come first.
  okView->_button->Setup(okButtonObject->AddComponent<platform::ui::Button>(),
                         UiObject("Label", &okButtonObject->transform())->AddComponent<platform::ui::Text>());
  okView->_overlay = UiObject("Blocker", &okObject->transform());
  okButton->_buttonUiHighlightController = Off(okView);

  const auto& hintValues = r.Object(values, "Hints", "the asset");
  auto hintsObject = UiObject("Hints", at);
  hints = root.AddComponent<ui::HintInstaller>();
  auto layer = hintsObject->AddComponent<ui::ViewHighlightComponent>();
  layer->_border = Sized(UiObject("Border", &hintsObject->transform()), r.Vector2(hintValues, "BorderSize", "Hints", {80, 80}));
  // Starting value for the reader to overwrite; 32 stays if Float leaves it untouched.
  float hintFontSize = 32;
  r.Float(hintValues, "FontSize", "Hints", hintFontSize);
  const Vector2 hintArrowSize = r.Vector2(hintValues, "ArrowSize", "Hints", {48, 32});
  // Builds one hint prototype, already off, with its background, text and arrow as children. It
  // captures locals by reference, so it must not outlive this function. Font and arrow size are
  // read once above and shared by both prototypes.
  auto bubble = [&](const char* name) {
    auto object = UiObject(name, &hintsObject->transform(), false);
    auto view = object->AddComponent<ui::HintItemView>();
    view->_background = UiObject("Background", &object->transform())->AddComponent<platform::ui::Image>();
    view->_text = UiObject("Text", &object->transform())->AddComponent<platform::ui::Text>();
    view->_text->fontSize = hintFontSize;
    view->_arrow = Sized(UiObject("Arrow", &object->transform()), hintArrowSize);
    return view;
  };
  // The light and dark prototypes are built identically here and differ only in object name.
  hints->_lightPrototype = bubble("LightHint");
  hints->_darkPrototype = bubble("DarkHint");
  hints->_viewHighlightComponent = Off(layer);
  indents = root.AddComponent<ui::IntentsInstaller>();
  // No view component to pass through Off here, so the object is created inactive; its rectangle
  // can still be sized and handed to the installer.
  indents->_rectTransform =
      Sized(UiObject("Indents", at, false), r.Vector2(r.Object(values, "Indents", "the asset"), "Size", "Indents", {60, 60}));

  // The remaining overlays read the same asset values and hang under the same TutorialOverlays
  // object.
  BuildGuideOverlays(root, values, *at);
}

}  // namespace game::startup
